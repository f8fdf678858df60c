/*
 * Gives a send a private temporary folder for its files and removes it with the object, so the
 * paths handed out hold only while the PastaEnvio lives. The constructor first clears folders left
 * by ended processes, which it recognises by the process number in their names.
 */
#include "orders/pasta_envio.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <fstream>
#include <string_view>

#include "framework/abre_arquivo.h"
#include "rtl/exceptions.h"

namespace orders {

namespace {

// A send's folder carries its process's number, "zevra-envio-4711-Ab3xYz".
constexpr std::string_view kPrefixoPasta = "zevra-envio-";

// Signal 0 delivers nothing and just tests for the process. A failure other than ESRCH, such as
// EPERM for another user's process, still means that it exists.
bool ProcessoVivo(pid_t pid) {
    return kill(pid, 0) == 0 || errno != ESRCH;
}

// A send killed before it could remove its folder leaves it behind (a whole order's PDF and
// attachments); the next send removes those of this user whose process has ended. Only this
// user's own folders, not links, are looked at.
void RemovePastasDeEnviosEncerrados(const std::filesystem::path& temporaria) {
    std::error_code erro;
    for (const auto& entrada : std::filesystem::directory_iterator(temporaria, erro)) {
        const std::string nome = entrada.path().filename().string();
        if (!nome.starts_with(kPrefixoPasta))
            continue;
        pid_t pid = 0;
        const char* inicio = nome.data() + kPrefixoPasta.size();
        const auto [fim, falha] = std::from_chars(inicio, nome.data() + nome.size(), pid);
        struct stat info {};
        // "zevra-envio-4711-Ab3xYz" gives pid 4711 with fim on the hyphen. A name ending in digits
        // is refused too, as *fim is then the string's closing null. Zero and negative numbers
        // must not reach kill, where they stand for process groups.
        if (falha != std::errc() || fim == inicio || *fim != '-' || pid <= 0 ||
            lstat(entrada.path().c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
            info.st_uid != geteuid() || ProcessoVivo(pid))
            continue;
        std::filesystem::remove_all(entrada.path(), erro);
    }
}

}  // namespace

PastaEnvio::PastaEnvio() {
    const std::filesystem::path temporaria = std::filesystem::temp_directory_path();
    RemovePastasDeEnviosEncerrados(temporaria);
    std::string modelo =
        (temporaria / (std::string(kPrefixoPasta) + std::to_string(getpid()) + "-XXXXXX")).string();
    // mkdtemp replaces the X's inside modelo itself, so the folder's real name is known only after
    // the call.
    if (mkdtemp(modelo.data()) == nullptr)
        throw rtl::Exception("Não foi possível criar a pasta temporária em " + modelo);
    pasta_ = modelo;
}

PastaEnvio::~PastaEnvio() {
    std::error_code ignorado;
    std::filesystem::remove_all(pasta_, ignorado);
}

std::string PastaEnvio::NovoArquivo(const std::string& nome) {
    const std::string base = framework::NomeBaseArquivo(nome);
    // A numbered subfolder per file lets two attachments share a name: "1/a.pdf" and "2/a.pdf".
    const std::filesystem::path lugar = pasta_ / std::to_string(++arquivos_);
    std::filesystem::create_directory(lugar);
    return (lugar / base).string();
}

std::string PastaEnvio::Grava(const std::string& nome, const db::Bytes& conteudo) {
    const std::string caminho = NovoArquivo(nome);
    std::ofstream arquivo(caminho, std::ios::binary | std::ios::trunc);
    arquivo.write(reinterpret_cast<const char*>(conteudo.data()),
                  static_cast<std::streamsize>(conteudo.size()));
    if (!arquivo)
        throw rtl::Exception("Não foi possível gravar o arquivo " + caminho);
    return caminho;
}

}  // namespace orders
