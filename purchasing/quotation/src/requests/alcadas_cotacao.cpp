// The tier statements: the tiers of the new request minus those of the first one must be none.
#include "purchasing/quotation/alcadas_cotacao.h"

#include "data/fields.h"
#include "purchasing/common/consulta.h"
#include "purchasing/quotation/statements.h"

namespace purchasing {

namespace sql = quotation::statements;
namespace {

// The double quotes belong to the text the user reads, so messages built with these two names need
// none of their own.
constexpr const char* kEstoque = "\"Estoque\"";
constexpr const char* kAplicacaoDireta = "\"Aplicação Direta\"";
constexpr const char* kNaoIncluida =
    "Essa solicitação não pode ser incluída no processo de compras porque ";

// Compares the new row with the first request of the process under one of four statements, picked
// by two flags. A stock row with porValor false runs NiveisDivergentesDoGrupo, and with porValor
// true NiveisPorValorDivergentesDoGrupo; direct application has its own pair. The result is true
// when the two rules disagree.
bool Diverge(bool estoque, bool porValor, double empresa, const SolicitacaoAlcada& linha,
             const SolicitacaoAlcada& primeira) {
    // The levels of the new request's side that the first one's lacks: none when they agree.
    const char* const diverge =
        estoque ? (porValor ? sql::NiveisPorValorDivergentesDoGrupo : sql::NiveisDivergentesDoGrupo)
                : (porValor ? sql::NiveisPorValorDivergentesDoObjetoCusto
                            : sql::NiveisDivergentesDoObjetoCusto);
    // The parameter list has to match the statement picked above. F and PF carry the family in the
    // stock statements but the cost object in the others, where G and PG are not passed at all.
    auto q =
        estoque
            ? Consulta(diverge, {{"E", empresa},
                                 {"F", linha.familia},
                                 {"G", linha.grupo},
                                 {"PF", primeira.familia},
                                 {"PG", primeira.grupo}})
            : Consulta(diverge,
                       {{"E", empresa}, {"F", linha.objetoCusto}, {"PF", primeira.objetoCusto}});
    return q->FieldByName("N").AsInteger() > 0;
}

}  // namespace

// Serves two sources, the row under the cursor in the pending list and the first request read from
// the process, so both statements must return these seven columns under the same names. The values
// are placed by position and must keep the order of the struct's fields.
SolicitacaoAlcada SolicitacaoAlcadaDaLinha(const data::TDataSet& linha) {
    return {linha.FieldByName("TIPO").AsInteger(),
            linha.FieldByName("CODIGO_FAMILIA").AsFloat(),
            linha.FieldByName("NOME_FAMILIA").AsString(),
            linha.FieldByName("CODIGO_GRUPO").AsFloat(),
            linha.FieldByName("NOME_GRUPO").AsString(),
            linha.FieldByName("CODIGO_OBJETO_CUSTO_ORCAMENTO").AsFloat(),
            linha.FieldByName("DESCRICAO_OBJETO_CUSTO").AsString()};
}

// Tiers count as switched on only by a value of exactly 1; a company with no row has them off.
bool AtivarAlcadasCompras(double empresa) {
    auto q = Consulta(sql::AlcadasAtivas, {{"EMPRESA", empresa}});
    return !q->IsEmpty() && q->FieldByName("ATIVAR").AsInteger() == 1;
}

// When the process has no request yet, the answer is false and `primeira` is left as the caller
// passed it, so it must not be read then.
bool PrimeiraSolicitacao(const ProcessoCotacao& processo, SolicitacaoAlcada& primeira) {
    auto q = Consulta(sql::PrimeiraSolicitacaoDoProcesso,
                      {{"ANO", processo.ano}, {"NUMERO", processo.numero}});
    if (q->IsEmpty())
        return false;
    primeira = SolicitacaoAlcadaDaLinha(*q);
    return true;
}

// Returns the reason for refusing the row, or an empty string when it may enter. The tests run
// from general to particular: same type as the first request, a tier rule for the row itself, then
// agreement with the first request's rule. The later comparison relies on the first test, since it
// reads both rows as being of the same type.
std::string RegraAlcadas(double empresa, const ProcessoCotacao& processo,
                         const SolicitacaoAlcada& linha) {
    SolicitacaoAlcada primeira;
    const bool temPrimeira = PrimeiraSolicitacao(processo, primeira);
    if (temPrimeira && primeira.tipo != linha.tipo)
        return std::string("Não é permitido misturar solicitações de compras de ") +
               kAplicacaoDireta + " e " + kEstoque + "  no memso processo de compras";
    // Type 2 is direct application; every other value follows the stock path, by family and group.
    const bool estoque = linha.tipo != 2;
    if (estoque) {
        if (Consulta(sql::AlcadasDoGrupo,
                     {{"E", empresa}, {"F", linha.familia}, {"G", linha.grupo}})
                ->IsEmpty())
            return std::string(kNaoIncluida) + "não possui Regras de Alçada de compras tipo " +
                   kEstoque + " para a Família: " + Codigo(linha.familia) + " - " +
                   linha.nomeFamilia + " e o " + "Grupo: " + Codigo(linha.grupo) + " - " +
                   linha.nomeGrupo;
    } else if (Consulta(sql::AlcadasDoObjetoCusto, {{"E", empresa}, {"C", linha.objetoCusto}})
                   ->IsEmpty()) {
        return std::string(kNaoIncluida) + "não possui Regras de Alçada de compras tipo " +
               kAplicacaoDireta + " para o " + "\r" +
               "Objeto de Custo: " + Codigo(linha.objetoCusto) + " - " + linha.descricaoObjetoCusto;
    }
    // The first request of a process has nothing to agree with, so having a rule of its own is
    // enough.
    if (!temPrimeira)
        return "";
    const std::string alvo =
        estoque
            ? "a Família " + Codigo(linha.familia) + " - " + linha.nomeFamilia + " e Grupo " +
                  Codigo(linha.grupo) + " - " + linha.nomeGrupo
            : "o Objeto de Custo " + Codigo(linha.objetoCusto) + " - " + linha.descricaoObjetoCusto;
    // The plain rule is compared before the one by value, and the first difference ends the
    // search. If both differ, the user therefore reads the message without "(POR VALOR)".
    for (const bool porValor : {false, true})
        if (Diverge(estoque, porValor, empresa, linha, primeira))
            return std::string(kNaoIncluida) + "a Regra de Alçada " +
                   (porValor ? "(POR VALOR) " : "") + "para " + alvo +
                   " diverge da regra dos ítens já incluídos!";
    return "";
}

}  // namespace purchasing
