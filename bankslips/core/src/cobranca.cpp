// The driver of remittance and return files. It knows of the layouts only what tells them
// apart: the length of a return file's first line, its return mark and where it names its bank.
//
//   layout   first line   return mark                   bank code
//   CNAB240  240          position 143 is "2"           positions 1-3
//   CNAB400  400          1-19 "02RETORNO01COBRANCA"    positions 77-79
#include "bankslips/core/cobranca.h"

#include <algorithm>
#include <filesystem>

#include "bankslips/core/arquivo_texto.h"
#include "bankslips/core/despacho_bancos.h"
#include "bankslips/core/erro_boleto.h"
#include "bankslips/core/registro_arquivo.h"
#include "rtl/ascii.h"
#include "rtl/strings.h"

namespace bankslips {

namespace {

constexpr int kLinhasMinimasRetorno = 3;

// The layout of a return file by its first line, and the bank code the line names.
std::string BancoDoRetorno(TbsCobranca& cobranca, const rtl::TStringList& linhas) {
    const RegistroLido cabecalho(linhas[0], 1);
    const std::string naoE = cobranca.NomeArquivo + " não é um arquivo de retorno de cobrança";
    if (cabecalho.Tamanho() == 240) {
        cobranca.LayoutArquivo = laCNAB240;
        if (cabecalho.Texto(143, 143) != "2") {
            throw EBoleto(naoE + " com layout CNAB240");
        }
        return cabecalho.Texto(1, 3);
    }
    if (cabecalho.Tamanho() == 400) {
        cobranca.LayoutArquivo = laCNAB400;
        if (cabecalho.Texto(1, 19) != "02RETORNO01COBRANCA") {
            throw EBoleto(naoE + " com layout CNAB400");
        }
        return cabecalho.Texto(77, 79);
    }
    cobranca.LayoutArquivo = laOutro;
    throw EBoleto(naoE + " com layout CNAB240 ou CNAB400");
}

// The nosso número as it compares: trimmed and, when it is all digits, without leading zeros.
std::string NossoNumeroComparado(std::string_view nossoNumero) {
    std::string texto = rtl::Trim(nossoNumero);
    if (!texto.empty() && std::all_of(texto.begin(), texto.end(), rtl::ascii::IsDigit)) {
        texto.erase(0, std::min(texto.find_first_not_of('0'), texto.size() - 1));
    }
    return texto;
}

}  // namespace

bool TbsCobranca::GerarRemessa() {
    if (Titulos.Count() == 0) {
        throw EBoleto("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia");
    }
    if (TipoMovimento != tmRemessa && TipoMovimento != tmRemessaTeste) {
        TipoMovimento = tmRemessa;
    }
    rtl::TStringList linhas;
    const std::string banco = CodigoBancoDoTitulo(Titulos.GetItem(0));
    if (!GerarRemessaNoBanco(banco, *this, linhas)) {
        return false;
    }
    GravaArquivoTexto(NomeArquivo, linhas);
    return true;
}

bool TbsCobranca::LerRetorno() {
    Titulos = TbsTituloList();
    std::error_code erro;
    if (std::filesystem::status(NomeArquivo, erro).type() ==
        std::filesystem::file_type::not_found) {
        throw EBoleto("O arquivo " + NomeArquivo + " não foi localizado");
    }
    const rtl::TStringList linhas = LeArquivoTexto(NomeArquivo);
    if (linhas.Count() < kLinhasMinimasRetorno) {
        return false;
    }
    const std::string banco = BancoDoRetorno(*this, linhas);
    TipoMovimento = tmRetorno;
    // A file is applied whole or not at all: after a failure at any line the batch holds no slip
    // of it, nor its number or date, so no caller settles the slips read before the bad line.
    const int numero = NumeroArquivo;
    const rtl::TDateTime data = DataArquivo;
    try {
        LerRetornoNoBanco(banco, *this, linhas);
    } catch (...) {
        Titulos = TbsTituloList();
        NumeroArquivo = numero;
        DataArquivo = data;
        throw;
    }
    return true;
}

int IndiceDoNossoNumero(const TbsTituloList& titulos, std::string_view nossoNumero) {
    const std::string procurado = NossoNumeroComparado(nossoNumero);
    for (int i = 0; i < titulos.Count(); ++i) {
        if (NossoNumeroComparado(titulos.GetItem(i).NossoNumero) == procurado) {
            return i;
        }
    }
    return -1;
}

}  // namespace bankslips
