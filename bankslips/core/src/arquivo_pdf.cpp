#include "bankslips/core/arquivo_pdf.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "bankslips/core/erro_boleto.h"
#include "bankslips/core/titulo.h"
#include "rtl/ascii.h"
#include "rtl/date_format.h"

namespace bankslips {

namespace {

// The slips' text as a part of a file name: a character other than an ASCII letter, a digit,
// '-' or '_' (a slash, a dot, a blank, a letter with an accent) becomes one '_'.
std::string ParteSegura(const std::string& texto) {
    std::string parte;
    for (const char c : texto) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) == 0x80) {
            continue;  // the rest of a character already written as '_'
        }
        parte += rtl::ascii::IsLetterOrDigit(c) || c == '-' || c == '_' ? c : '_';
    }
    return parte;
}

std::string SoDigitos(const std::string& texto) {
    std::string digitos;
    for (const char c : texto) {
        if (rtl::ascii::IsDigit(c)) {
            digitos += c;
        }
    }
    return digitos;
}

// Made once per process by mkdtemp, which creates it with mode 0700 under a name nobody could
// have taken before.
const std::filesystem::path& PastaPrivada() {
    static const std::filesystem::path pasta = [] {
        std::string modelo =
            (std::filesystem::temp_directory_path() / "zevra-boletos-XXXXXX").string();
        if (mkdtemp(modelo.data()) == nullptr) {
            throw EBoleto("Não foi possível criar a pasta dos boletos " + modelo + ": " +
                          std::strerror(errno));
        }
        return std::filesystem::path(modelo);
    }();
    return pasta;
}

std::string NomeNumerado(const std::string& nome, int numero) {
    if (numero == 1) {
        return nome;
    }
    const std::size_t ponto = nome.rfind(".pdf");
    return nome.substr(0, ponto) + "_" + std::to_string(numero) + nome.substr(ponto);
}

}  // namespace

std::string NomeArquivoPDF(const TbsTitulo& titulo, rtl::TDateTime momento) {
    return "Tit" + ParteSegura(titulo.NossoNumero) + ParteSegura(titulo.NumeroDocumento) +
           SoDigitos(rtl::DateToStr(momento) + rtl::TimeToStr(momento)) + ".pdf";
}

std::string CriaArquivoPDF(const std::string& nome) {
    for (int numero = 1;; ++numero) {
        const std::string caminho = (PastaPrivada() / NomeNumerado(nome, numero)).string();
        const int arquivo = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (arquivo >= 0) {
            ::close(arquivo);
            return caminho;
        }
        if (errno != EEXIST) {
            throw EBoleto("Não foi possível criar o arquivo " + caminho + ": " +
                          std::strerror(errno));
        }
    }
}

}  // namespace bankslips
