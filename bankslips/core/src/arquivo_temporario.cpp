#include "arquivo_temporario.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

namespace bankslips {

namespace {

constexpr std::size_t kDigitosDoSufixo = 8;

bool EHexadecimalMinusculo(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// "<name>.<eight lowercase hexadecimal digits>~", as ArquivoTemporario names its files.
bool ENomeDeTemporario(std::string_view nome) {
    const std::size_t sufixo = 1 + kDigitosDoSufixo + 1;
    if (nome.size() <= sufixo || nome.back() != '~' || nome[nome.size() - sufixo] != '.') {
        return false;
    }
    const std::string_view digitos = nome.substr(nome.size() - sufixo + 1, kDigitosDoSufixo);
    return std::all_of(digitos.begin(), digitos.end(), EHexadecimalMinusculo);
}

bool MesmoArquivo(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the path still names the file open on the descriptor.
bool CaminhoEDoDescritor(const std::string& caminho, int descritor) {
    struct stat doCaminho {};
    struct stat doDescritor {};
    return ::stat(caminho.c_str(), &doCaminho) == 0 && ::fstat(descritor, &doDescritor) == 0 &&
           MesmoArquivo(doCaminho, doDescritor);
}

bool Trava(int descritor) {
    int resultado;
    do {
        resultado = ::flock(descritor, LOCK_EX);
    } while (resultado != 0 && errno == EINTR);
    return resultado == 0;
}

// Removes the file when it is a regular file that nobody holds locked.
void RemoveSeAbandonado(const std::string& caminho) {
    const int descritor = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (descritor < 0) {
        return;
    }
    struct stat estado {};
    if (::fstat(descritor, &estado) == 0 && S_ISREG(estado.st_mode) &&
        ::flock(descritor, LOCK_EX | LOCK_NB) == 0 && CaminhoEDoDescritor(caminho, descritor)) {
        ::unlink(caminho.c_str());
    }
    ::close(descritor);
}

}  // namespace

ArquivoTemporario::ArquivoTemporario(const std::string& destino) : destino_(destino) {
    std::random_device aleatorio;
    for (int tentativa = 0; tentativa < 100 && descritor_ < 0; ++tentativa) {
        char sufixo[16];
        std::snprintf(sufixo, sizeof sufixo, ".%08x~", static_cast<unsigned>(aleatorio()));
        caminho_ = destino + sufixo;
        descritor_ = ::open(caminho_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descritor_ < 0) {
            if (errno != EEXIST) {
                break;
            }
            continue;
        }
        // Between its creation and its lock another write may have taken the file for one
        // abandoned and removed it: then another name. A file system without locks writes
        // unlocked, and no write takes its files for abandoned either.
        if (Trava(descritor_) && !CaminhoEDoDescritor(caminho_, descritor_)) {
            ::close(descritor_);
            descritor_ = -1;
        }
    }
    if (descritor_ < 0) {
        caminho_.clear();
    }
}

ArquivoTemporario::~ArquivoTemporario() {
    if (!caminho_.empty()) {
        ::unlink(caminho_.c_str());
    }
    if (descritor_ >= 0) {
        ::close(descritor_);
    }
}

bool ArquivoTemporario::Substitui(std::string_view conteudo) {
    if (descritor_ < 0) {
        return false;
    }
    while (!conteudo.empty()) {
        const ssize_t gravados = ::write(descritor_, conteudo.data(), conteudo.size());
        if (gravados < 0 && errno == EINTR) {
            continue;
        }
        if (gravados <= 0) {
            return false;
        }
        conteudo.remove_prefix(static_cast<std::size_t>(gravados));
    }
    if (::fsync(descritor_) != 0 || std::rename(caminho_.c_str(), destino_.c_str()) != 0) {
        return false;
    }
    // Renamed while locked, so no other write took it for abandoned; the content is on disk
    // since the sync, so closing has nothing left to report.
    caminho_.clear();
    ::close(descritor_);
    descritor_ = -1;
    return true;
}

void RemoveTemporariosAbandonados(const std::string& destino) {
    const std::filesystem::path alvo(destino);
    const std::filesystem::path pasta = alvo.has_parent_path() ? alvo.parent_path() : ".";
    std::error_code erro;
    for (std::filesystem::directory_iterator entrada(pasta, erro), fim; !erro && entrada != fim;
         entrada.increment(erro)) {
        const std::filesystem::path& caminho = entrada->path();
        if (caminho.filename() != alvo.filename() &&
            ENomeDeTemporario(caminho.filename().native())) {
            RemoveSeAbandonado(caminho.string());
        }
    }
}

}  // namespace bankslips
