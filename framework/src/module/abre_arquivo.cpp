// The stored document written under its own name into a private temporary folder and opened,
// and a file of the disk read whole.
#include "framework/abre_arquivo.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "db/session.h"
#include "rtl/exceptions.h"
#include "ui/shell_open.h"

namespace framework {

namespace {

// Made once with mode 0700, so that no other user can read or replace what is written there.
const std::filesystem::path& PastaPrivada() {
    // A local static is initialised on the first call, once even with several threads; if the
    // lambda throws, the next call tries again.
    static const std::filesystem::path pasta = [] {
        std::string modelo = (std::filesystem::temp_directory_path() / "zevra-XXXXXX").string();
        // mkdtemp replaces the six X in modelo itself, so afterwards modelo holds the real path.
        if (mkdtemp(modelo.data()) == nullptr)
            throw rtl::Exception("Não foi possível criar a pasta temporária em " + modelo);
        return std::filesystem::path(modelo);
    }();
    return pasta;
}

// Why a file could not be read, in the user's words.
std::string Motivo(int erro) {
    switch (erro) {
        case EACCES:
        case EPERM:
            return "sem permissão de leitura";
        case ENOENT:
            return "o arquivo não existe mais";
        // Opening a folder read-only succeeds; it is read() that fails with EISDIR.
        case EISDIR:
            return "é uma pasta";
        case EIO:
            return "erro de leitura do disco";
        default:
            return "erro " + std::to_string(erro) + " do sistema";
    }
}

// LeArquivo counts on this not returning: after a failed open it would go on with a negative
// descriptor.
[[noreturn]] void RecusaLeitura(const std::string& caminho, const std::string& motivo) {
    throw rtl::Exception("Não foi possível ler o arquivo " + caminho + ": " + motivo + ".");
}

}  // namespace

// Cuts at the last slash of either kind: C:\docs\nota.pdf gives nota.pdf, while docs/ leaves
// nothing and is refused. Dot and dot-dot are refused because they name folders.
std::string NomeBaseArquivo(const std::string& nome) {
    const std::size_t barra = nome.find_last_of("/\\");
    std::string base = barra == std::string::npos ? nome : nome.substr(barra + 1);
    if (base.empty() || base == "." || base == "..")
        throw rtl::Exception("Nome de arquivo inválido: \"" + nome + "\"");
    return base;
}

std::string GravaArquivoTemporario(const std::string& nome, const db::Bytes& conteudo) {
    const std::filesystem::path caminho = PastaPrivada() / NomeBaseArquivo(nome);
    std::ofstream arquivo(caminho, std::ios::binary | std::ios::trunc);
    arquivo.write(reinterpret_cast<const char*>(conteudo.data()),
                  static_cast<std::streamsize>(conteudo.size()));
    // Closing flushes the buffer, so the test after it catches failures to open, write and flush
    // alike.
    arquivo.close();
    if (!arquivo)
        throw rtl::Exception("Não foi possível gravar o arquivo " + caminho.string());
    return caminho.string();
}

void AbreArquivo(const std::string& nome, const db::Bytes& conteudo) {
    const std::string caminho = GravaArquivoTemporario(nome, conteudo);
    if (!ui::OpenDocument(caminho))
        throw rtl::Exception("Não foi possível abrir o arquivo " + caminho);
}

db::Bytes LeArquivo(const std::string& caminho) {
    // Tested before the open: on POSIX, closing any descriptor of a file drops the record locks
    // the process holds on it.
    if (db::Session::holdsFile(caminho))
        RecusaLeitura(caminho, "é o banco de dados em uso");
    const int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        RecusaLeitura(caminho, Motivo(errno));
    db::Bytes conteudo;
    unsigned char bloco[65536];
    for (;;) {
        // A read may return less than the block, and only 0 means the end: 150000 bytes can arrive
        // as 65536, 65536 and 18928.
        const ssize_t lidos = ::read(fd, bloco, sizeof bloco);
        if (lidos == 0)
            break;
        // A signal interrupted the call before it read anything, so it is repeated.
        if (lidos < 0 && errno == EINTR)
            continue;
        if (lidos < 0) {
            // Saved first because close() may overwrite errno.
            const int erro = errno;
            ::close(fd);
            RecusaLeitura(caminho, Motivo(erro));
        }
        conteudo.insert(conteudo.end(), bloco, bloco + lidos);
    }
    ::close(fd);
    return conteudo;
}

}  // namespace framework
