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

// A new empty file beside the target, hidden, that no one else made, with the mode a new file
// gets (the umask applies).
std::string CriaTemporario(const std::filesystem::path& alvo) {
    std::random_device aleatorio;
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        const std::filesystem::path temporario =
            alvo.parent_path() /
            ("." + alvo.filename().string() + "." + std::to_string(aleatorio()) + ".tmp");
        const int descritor =
            ::open(temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descritor >= 0) {
            ::close(descritor);
            return temporario.string();
        }
        if (errno != EEXIST)
            throw std::runtime_error(Erro(alvo.string(), errno));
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
    // A file there is replaced as writing over it would: only when it may be written, and
    // keeping its mode.
    struct stat existente {};
    const bool existe = ::stat(arquivo.c_str(), &existente) == 0;
    if (existe && ::access(arquivo.c_str(), W_OK) != 0)
        throw std::runtime_error(Erro(arquivo, errno));
    const std::string temporario = CriaTemporario(arquivo);
    try {
        grava(temporario);
    } catch (const std::exception& erro) {
        ::unlink(temporario.c_str());
        throw std::runtime_error(TrocaNome(erro.what(), temporario, arquivo));
    }
    if ((existe && ::chmod(temporario.c_str(), existente.st_mode & 07777) != 0) ||
        std::rename(temporario.c_str(), arquivo.c_str()) != 0) {
        const int codigo = errno;
        ::unlink(temporario.c_str());
        throw std::runtime_error(Erro(arquivo, codigo));
    }
}

}  // namespace orderstatus
