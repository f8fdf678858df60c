#include "substituicao_arquivo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <stdexcept>

namespace orderstatus {

namespace {

std::string Erro(const std::string& arquivo, int codigo) {
    return "cannot write the file '" + arquivo + "': " + std::strerror(codigo);
}

// A new empty file beside the target, hidden, that no one else made: made with the mode a new
// file gets (the umask applies), or the target's when it exists, as replacing keeps it.
std::string CriaTemporario(const std::filesystem::path& alvo) {
    struct stat existente {};
    const bool existe = ::stat(alvo.c_str(), &existente) == 0;
    std::random_device aleatorio;
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        const std::filesystem::path temporario =
            alvo.parent_path() /
            ("." + alvo.filename().string() + "." + std::to_string(aleatorio()) + ".tmp");
        const int descritor =
            ::open(temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descritor < 0 && errno == EEXIST)
            continue;
        if (descritor < 0)
            throw std::runtime_error(Erro(alvo.string(), errno));
        const bool modoCopiado = !existe || ::fchmod(descritor, existente.st_mode & 07777) == 0;
        const int codigo = errno;
        ::close(descritor);
        if (!modoCopiado) {
            ::unlink(temporario.c_str());
            throw std::runtime_error(Erro(alvo.string(), codigo));
        }
        return temporario.string();
    }
    throw std::runtime_error(Erro(alvo.string(), EEXIST));
}

std::string TrocaNome(std::string texto, const std::string& de, const std::string& para) {
    for (std::size_t em = texto.find(de); em != std::string::npos;
         em = texto.find(de, em + para.size()))
        texto.replace(em, de.size(), para);
    return texto;
}

}  // namespace

void GravaSubstituindo(const std::string& arquivo,
                       const std::function<void(const std::string& temporario)>& grava) {
    const std::string temporario = CriaTemporario(arquivo);
    try {
        grava(temporario);
    } catch (const std::exception& erro) {
        ::unlink(temporario.c_str());
        throw std::runtime_error(TrocaNome(erro.what(), temporario, arquivo));
    }
    if (std::rename(temporario.c_str(), arquivo.c_str()) != 0) {
        const int codigo = errno;
        ::unlink(temporario.c_str());
        throw std::runtime_error(Erro(arquivo, codigo));
    }
}

}  // namespace orderstatus
