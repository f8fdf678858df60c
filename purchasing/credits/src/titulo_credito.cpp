/*
 * Reads from the database what paying a title out of a supplier credit needs, and refuses what
 * does not fit. LocalizaTitulo turns the user's text into a title key, LeFigurasTitulo loads that
 * title's amounts and dates, and LeParametrosFinanceiros supplies the flags that PropoePagamento
 * combines with them. The account functions share one query by company and account number, and
 * ContaParaGravar applies the rules for storing an account. Refusals travel as PagamentoRecusado
 * with a message for the user, while an absent optional means that there is nothing to use.
 */
#include "purchasing/credits/titulo_credito.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "data/query.h"
#include "purchasing/credits/statements.h"
#include "rtl/ascii.h"
#include "rtl/strings.h"
#include "shell/zevra_query.h"

namespace purchasing {

namespace {

constexpr const char* kTituloInexistente = "Título pagar inexistente nesta empresa!";
constexpr const char* kMoedaDiferente = "Título pagar de moeda diferente do crédito !";
constexpr const char* kOutroFornecedor = "Este título não pertence ao fornecedor do crédito !";

// The column each criterion compares; the value always travels as :VALOR.
const char* ColunaDoCriterio(CriterioTitulo criterio) {
    switch (criterio) {
        case CriterioTitulo::Chave:
            return "T.SEQUENCIAL_TITULO_PAGAR";
        case CriterioTitulo::NumeroTitulo:
            return "T.NUMERO_TITULO";
        case CriterioTitulo::CodigoBarras:
            return "T.NUMERO_TITULO_BANCO";
    }
    // Reached only by a value outside the enumeration, which is then searched as a key.
    return "T.SEQUENCIAL_TITULO_PAGAR";
}

// A title key is a whole number; anything else names no title.
std::optional<double> ChaveDoTexto(const std::string& texto) {
    // The empty test is needed because all_of accepts an empty text and stod would then throw.
    // Checking every character refuses "12a", which stod alone would read as 12, as well as signs
    // and decimals. Ten digits at most keep the number exact in a double.
    if (texto.empty() || texto.size() > 10 ||
        !std::all_of(texto.begin(), texto.end(), [](char c) { return rtl::ascii::IsDigit(c); }))
        return std::nullopt;
    return std::stod(texto);
}

// Keeps a null date apart from a real one; the proposal reads an absent date as no deadline.
std::optional<rtl::TDateTime> Data(const data::TField& field) {
    if (field.IsNull())
        return std::nullopt;
    return field.AsDateTime();
}

bool Sim(const data::TQuery& query, const std::string& flag) {
    return query.FieldByName(flag).AsInteger() == 1;
}

// Hands the caller an already opened query, which is empty when the company has no such account,
// so callers test IsEmpty before reading a field.
std::unique_ptr<data::TQuery> AbreConta(double empresa, double numero) {
    auto query = shell::NewQuery(credits::statements::ContaDoNumero);
    query->ParamByName("CONTA").SetAsFloat(numero);
    query->ParamByName("EMPRESA").SetAsFloat(empresa);
    query->Open();
    return query;
}

}  // namespace

// The order is the slot number: 0 and 1 are the additions, 2 and 3 the discounts. kPadroes in
// LeParametrosFinanceiros follows the same order, so reordering one without the other would give a
// slot another slot's default account. The last text is the name that ContaParaGravar puts into
// its messages.
const std::array<ContaDoSlot, kSlots> kContasPagamento{{
    {"CONTA_CA1", "CONTA_ACRESCIMO1", "ACRESCIMO1", "DESCRICAO_CONTA_CA1", "acréscimo 1"},
    {"CONTA_CA2", "CONTA_ACRESCIMO2", "ACRESCIMO2", "DESCRICAO_CONTA_CA2", "acréscimo 2"},
    {"CONTA_CD1", "CONTA_DESCONTO1", "DESCONTO1", "DESCRICAO_CONTA_CD1", "desconto 1"},
    {"CONTA_CD2", "CONTA_DESCONTO2", "DESCONTO2", "DESCRICAO_CONTA_CD2", "desconto 2"},
}};

double LocalizaTitulo(const CreditoPagador& credito, CriterioTitulo criterio,
                      const std::string& texto) {
    const std::string valor = rtl::Trim(texto);
    // Only a fixed column name from ColunaDoCriterio is joined into the statement; what the user
    // typed is bound as a parameter below.
    auto query = shell::NewQuery(credits::statements::TitulosEmAbertoDaEmpresa + std::string(" ") +
                                 ColunaDoCriterio(criterio) + credits::statements::TituloPeloValor);
    query->ParamByName("EMPRESA").SetAsFloat(credito.empresa);
    // The key is bound as a number and the other two criteria as text. Text that cannot be a key
    // gets the same message as a title that was not found, without running the query.
    if (criterio == CriterioTitulo::Chave) {
        const std::optional<double> chave = ChaveDoTexto(valor);
        if (!chave)
            throw PagamentoRecusado(kTituloInexistente);
        query->ParamByName("VALOR").SetAsFloat(*chave);
    } else {
        query->ParamByName("VALOR").SetAsString(valor);
    }
    query->Open();
    // The checks go from existence to currency to supplier, and the first that fails gives the
    // message: a title of another supplier in another currency is reported for its currency.
    if (query->IsEmpty())
        throw PagamentoRecusado(kTituloInexistente);
    if (query->FieldByName("CODIGO_INDICE").AsFloat() != credito.indice)
        throw PagamentoRecusado(kMoedaDiferente);
    if (query->FieldByName("CODIGO_FORNECEDOR").AsFloat() != credito.fornecedor)
        throw PagamentoRecusado(kOutroFornecedor);
    return query->FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat();
}

// Loads the figures as of dataBase, which goes into the query and is also kept in the result, so
// that the amounts can be matched to the date they were read for. A title that is not found is
// refused and does not come back as zeros.
FigurasTitulo LeFigurasTitulo(double titulo, rtl::TDateTime dataBase) {
    auto query = shell::NewQuery(credits::statements::FigurasDoTitulo);
    query->ParamByName("DATA_BASE").SetAsDateTime(dataBase);
    query->ParamByName("TITULO").SetAsFloat(titulo);
    query->Open();
    if (query->IsEmpty())
        throw PagamentoRecusado(kTituloInexistente);
    // Captures the query by reference and reads its current row, so it is valid only while the
    // query lives in this function.
    const auto valor = [&](const char* campo) { return query->FieldByName(campo).AsCurrency(); };
    FigurasTitulo figuras;
    TituloProposta& p = figuras.proposta;
    p.valorAberto = valor("VALOR_ABERTO");
    p.despesas = valor("DESPESAS");
    p.valorJuros = valor("VALOR_JUROS");
    p.multa = valor("MULTA");
    p.moraDiaria = valor("MORA_DIARIA");
    p.abatimento = valor("ABATIMENTO");
    p.descontoDiario = valor("DESCONTO_DIARIO");
    p.desconto = valor("DESCONTO");
    p.tipoDesconto = query->FieldByName("TIPO_DESCONTO").AsString();
    // These two dates may be null and pass through Data, because the proposal treats a missing one
    // as a case of its own.
    p.dataDesconto = Data(query->FieldByName("DATA_DESCONTO"));
    p.dataVencimentoOriginal = Data(query->FieldByName("DATA_VENCIMENTO_ORIGINAL"));
    p.fatorIndice = query->FieldByName("FATOR_INDICE").AsFloat();
    figuras.codigoEspecie = query->FieldByName("CODIGO_ESPECIE").AsString();
    figuras.numeroTitulo = query->FieldByName("NUMERO_TITULO").AsString();
    figuras.dataVencimento = query->FieldByName("DATA_VENCIMENTO").AsDateTime();
    figuras.valor = valor("VALOR");
    figuras.valorAbertoDia = valor("VALOR_ABERTO_DIA");
    figuras.dataBase = dataBase;
    figuras.dataDia = query->FieldByName("DATA_DIA").AsDateTime();
    return figuras;
}

std::optional<ParametrosFinanceiros> LeParametrosFinanceiros(double empresa) {
    namespace sql = credits::statements;
    std::string texto = sql::ParametrosFinanceiros;
    // One list drives both the columns asked for and the fields read back, in slot order.
    const char* const kPadroes[kSlots] = {"PAG_ACRESCIMO1", "PAG_ACRESCIMO2", "PAG_DESCONTO1",
                                          "PAG_DESCONTO2"};
    // Adds one column per slot to the select list before ParametrosDaEmpresa completes the
    // statement. The name goes in twice, first to pick the default account and then to name the
    // column; for slot 0 the value is read back below as NUMERO_PAG_ACRESCIMO1.
    for (int slot = 0; slot < kSlots; ++slot)
        texto += sql::NumeroDaContaPadrao + std::string(kPadroes[slot]) +
                 sql::NumeroDaContaPadraoComo + kPadroes[slot];
    texto += std::string("\n") + sql::ParametrosDaEmpresa;
    auto query = shell::NewQuery(texto);
    query->ParamByName("EMPRESA").SetAsFloat(empresa);
    query->Open();
    // A company without a parameter row gives no parameters at all, which the caller can tell
    // apart from flags that are all off.
    if (query->IsEmpty())
        return std::nullopt;
    ParametrosFinanceiros parametros;
    for (int n = 0; n < 2; ++n) {
        // Column names count from 1 and the arrays from 0: n = 0 reads PAG_ACRESCIMO1_MULTA into
        // acrescimo[0].
        const std::string acrescimo = "PAG_ACRESCIMO" + std::to_string(n + 1);
        const std::string desconto = "PAG_DESCONTO" + std::to_string(n + 1);
        parametros.proposta.acrescimo[n] = {.multa = Sim(*query, acrescimo + "_MULTA"),
                                            .mora = Sim(*query, acrescimo + "_MORA"),
                                            .outros = Sim(*query, acrescimo + "_OUTROS")};
        parametros.proposta.desconto[n] = {
            .abatimento = Sim(*query, desconto + "_ABATIMENTO"),
            .descontoAte = Sim(*query, desconto + "_DESCONTO_ATE"),
            .descontoDiario = Sim(*query, desconto + "_DESCONTO_DIARIO")};
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        const std::string padrao = kPadroes[slot];
        parametros.contaPadrao[slot] = query->FieldByName("NUMERO_" + padrao).AsFloat();
        parametros.permiteConta[slot] = Sim(*query, padrao + "_PERMITE_CONTA");
        parametros.permiteValor[slot] = Sim(*query, padrao + "_PERMITE_VALOR");
    }
    return parametros;
}

std::string SqlPesquisaTitulos(const CreditoPagador& credito) {
    namespace sql = credits::statements;
    // std::to_string on a double would write 12 as "12.000000", so the code is rounded to an
    // integer first. Only digits and a possible minus sign can therefore enter the statement,
    // which carries its values in the text and not as parameters.
    const auto inteiro = [](double valor) { return std::to_string(std::llround(valor)); };
    return sql::PesquisaTitulosDoFornecedor + (" " + inteiro(credito.fornecedor)) + "\n" +
           sql::TituloNoIndice + " " + inteiro(credito.indice) + "\n" + sql::TituloDaEmpresaLocal +
           " " + inteiro(credito.empresa) + "\n" + sql::TitulosPorVencimento;
}

std::string DescricaoConta(double empresa, double numero) {
    auto query = AbreConta(empresa, numero);
    // An unknown account gives an empty description and no error; refusing it is left to
    // ContaParaGravar.
    return query->IsEmpty() ? std::string() : query->FieldByName("DESCRICAO").AsString();
}

// Reports what the account is without judging it: an account with children is returned too, and
// the caller decides.
std::optional<ContaContabil> ValidaConta(double empresa, double numero) {
    auto query = AbreConta(empresa, numero);
    if (query->IsEmpty())
        return std::nullopt;
    return ContaContabil{.codigo = query->FieldByName("CODIGO_CONTA_CONTABIL").AsFloat(),
                         .possuiFilhos = query->FieldByName("POSSUI_FILHOS").AsInteger() != 0};
}

// Gives the internal code to store for the account number typed in a slot, or nothing when no
// account is to be stored. Number 0 means that none was entered, whatever the amount.
std::optional<double> ContaParaGravar(double empresa, SlotConta slot, double numero,
                                      rtl::Currency valor) {
    if (numero == 0)
        return std::nullopt;
    const std::string nome = kContasPagamento[slot].nome;
    const std::optional<ContaContabil> conta = ValidaConta(empresa, numero);
    // An account with children is refused even when the amount is zero, since only accounts of the
    // last level may be used.
    if (conta && conta->possuiFilhos)
        throw PagamentoRecusado("A conta " + nome + " não é do último nível !");
    // An unknown account matters only when it would receive money: with 10,00 in the slot it is
    // refused, with zero it is dropped and nothing is stored.
    if (!conta && valor != rtl::Currency())
        throw PagamentoRecusado("A conta " + nome + " não existe nesta empresa !");
    if (!conta)
        return std::nullopt;
    return conta->codigo;
}

}  // namespace purchasing
