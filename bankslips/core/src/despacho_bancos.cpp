// One row per place that asks a bank, with the operation it calls and its two messages.
#include "bankslips/core/despacho_bancos.h"

#include "bankslips/core/erro_boleto.h"
#include "bankslips/core/textos.h"
#include "bankslips/core/titulo.h"

namespace bankslips {

namespace {

// `semClasse` is the message when no class is registered for the bank, `semOperacao` when its
// class lacks the operation. Each has one %s, filled with the bank code.
struct Local {
    OperacaoBanco operacao;
    bool codigoMapeado;  // the messages name the code as the bar code writes it
    const char* semClasse;
    const char* semOperacao;
};

constexpr const char* kSemBoletos = "Os boletos para o banco %s não estão disponíveis";
constexpr const char* kSemArquivos =
    "Processamento de arquivos remessa / retorno para o banco %s não está disponível";

// clang-format off
constexpr Local kNome{OperacaoBanco::GetNomeBanco, false,
    "O banco %s não está disponível",
    "O nome do banco %s não está disponível"};
constexpr Local kDigitoNossoNumero{OperacaoBanco::CalcularDigitoNossoNumero, true,
    kSemBoletos,
    "O cálculo do dígito do nosso número para o banco %s não está disponível"};
constexpr Local kCodigoBarra{OperacaoBanco::GetCampoLivreCodigoBarra, true,
    kSemBoletos,
    "A geração de código de barras para títulos do banco %s não está disponível"};
constexpr Local kRemessa{OperacaoBanco::GerarRemessa, false,
    kSemArquivos,
    "A geração de arquivo remessa para o banco %s não está disponível"};
constexpr Local kRetorno{OperacaoBanco::LerRetorno, false,
    kSemArquivos,
    "O processamento de arquivo retorno do banco %s não está disponível"};
// clang-format on

std::string Ajustado(std::string_view codigo) {
    // The lookup and the mapping below both compare codes in this three-character form, so a raw
    // code has to pass through here first.
    return FormatarCampo(codigo, 3, false, '0');
}

// Code "237" is looked up as "TbsBanco237". The result is null when no such class is registered,
// which both callers test before using it.
const ClasseRegistrada* ClasseDe(std::string_view codigoAjustado) {
    std::string nome = "TbsBanco";
    return ProcuraClasseBanco(nome.append(codigoAjustado));
}

// The class of a code already fitted to three digits.
const ClasseBanco& ClassePara(const Local& local, const std::string& ajustado) {
    // The mapping changes only the text of the messages: 229 is still looked up as TbsBanco229,
    // though a bar-code message names it 237.
    const std::string nomeado = local.codigoMapeado ? CodigoBancoMapeado(ajustado) : ajustado;
    const ClasseRegistrada* registrada = ClasseDe(ajustado);
    if (registrada == nullptr) {
        throw EBoleto(PreencheMensagem(local.semClasse, {nomeado}));
    }
    // Asked before the class is handed out, so callers can call the operation of their row on the
    // result without a test of their own.
    if (!registrada->operacoes.Contem(local.operacao)) {
        throw EBoleto(PreencheMensagem(local.semOperacao, {nomeado}));
    }
    return *registrada->classe;
}

}  // namespace

std::string CodigoBancoDoTitulo(const TbsTitulo& titulo) {
    return Ajustado(titulo.Cedente.ContaBancaria.Banco.Codigo());
}

// Expects a code already fitted to three digits. Bank 229 goes into the bar code as 237; other
// codes are unchanged.
std::string CodigoBancoMapeado(std::string_view codigoAjustado) {
    return codigoAjustado == "229" ? "237" : std::string(codigoAjustado);
}

std::string NomeDoBanco(std::string_view codigo) {
    return ClassePara(kNome, Ajustado(codigo)).GetNomeBanco();
}

std::string DigitoNossoNumeroDe(const TbsTitulo& titulo) {
    return ClassePara(kDigitoNossoNumero, CodigoBancoDoTitulo(titulo))
        .CalcularDigitoNossoNumero(titulo);
}

// The field is returned as the bank class built it; TbsTitulo::CodigoBarra checks its 25
// characters and that they are digits.
std::string CampoLivreDe(const TbsTitulo& titulo) {
    return ClassePara(kCodigoBarra, CodigoBancoDoTitulo(titulo)).GetCampoLivreCodigoBarra(titulo);
}

// The one optional request: a bank without a class, or whose class does not format slips, leaves
// `textos` as it came instead of throwing.
void FormatarTextosBoleto(const TbsTitulo& titulo, TextosBoleto& textos) {
    const ClasseRegistrada* registrada = ClasseDe(CodigoBancoDoTitulo(titulo));
    if (registrada != nullptr && registrada->operacoes.Contem(OperacaoBanco::FormatarBoleto)) {
        registrada->classe->FormatarBoleto(titulo, textos);
    }
}

// False comes from the bank class itself and makes TbsCobranca::GerarRemessa return without
// writing the file; a missing class or operation throws instead.
bool GerarRemessaNoBanco(std::string_view codigo, TbsCobranca& cobranca, rtl::TStringList& linhas) {
    return ClassePara(kRemessa, Ajustado(codigo)).GerarRemessa(cobranca, linhas);
}

// `cobranca` is filled in place, so an exception can leave it half filled; TbsCobranca::LerRetorno
// then empties the slips and restores the number and date.
bool LerRetornoNoBanco(std::string_view codigo, TbsCobranca& cobranca,
                       const rtl::TStringList& linhas) {
    return ClassePara(kRetorno, Ajustado(codigo)).LerRetorno(cobranca, linhas);
}

}  // namespace bankslips
