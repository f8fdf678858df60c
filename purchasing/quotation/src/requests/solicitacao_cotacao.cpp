// The statements and rules of binding pending requests to a quotation's process.
#include "purchasing/quotation/solicitacao_cotacao.h"

#include "purchasing/common/consulta.h"
#include "purchasing/quotation/statements.h"
#include "rtl/exceptions.h"

namespace purchasing {

namespace sql = quotation::statements;
namespace {

std::string Solicitacao(const SolicitacaoEscolhida& linha) {
    return Codigo(linha.ano) + "/" + Codigo(linha.numero);
}

}  // namespace

// Hands the quotation over to the database routine. How chave is read depends on tipo; the callers
// below pass "M" with a material code.
void GeraCotacao(const ProcessoCotacao& processo, const char* tipo, double chave) {
    Executa(
        sql::GeraCotacaoMaterial,
        {{"ID_COTACAO_COMPRA", processo.idCotacao}, {"TIPO", std::string(tipo)}, {"CHAVE", chave}});
}

// Throws when the quotation is not found, so callers use the result without testing it. The
// company comes from the same row as the process keys.
ProcessoCotacao ProcessoDaCotacao(double idCotacaoCompra) {
    auto q = Consulta(sql::ProcessoDaCotacao, {{"ID", idCotacaoCompra}});
    if (q->IsEmpty())
        throw rtl::Exception("A cotação de compra " + Codigo(idCotacaoCompra) + " não existe.");
    return {idCotacaoCompra, q->FieldByName("ANO_PROCESSO").AsFloat(),
            q->FieldByName("NUMERO_PROCESSO").AsFloat(),
            q->FieldByName("CODIGO_EMPRESA").AsFloat()};
}

// Copies the row the dataset stands on and does not move it, so the caller positions it first.
SolicitacaoEscolhida SolicitacaoDaLinha(const data::TDataSet& linha) {
    return {linha.FieldByName("ANO_SOLICITACAO").AsFloat(),
            linha.FieldByName("NUMERO_SOLICITACAO").AsFloat(),
            linha.FieldByName("CODIGO_MATERIAL").AsFloat(),
            linha.FieldByName("ID_TIPO_MATERIAL_BRC").AsFloat(),
            linha.FieldByName("DESC_TIPO_MATERIAL_BRC").AsString(),
            linha.FieldByName("CHAVE").AsFloat()};
}

// Returns -1 for a process with no items, which differs from 0, items present but none tracked.
// RegraRastreabilidade relies on this: an empty process accepts either kind as its first item.
int ItensRastreados(const ProcessoCotacao& processo) {
    auto q = Consulta(sql::ItensRastreadosDoProcesso,
                      {{"ANO", processo.ano}, {"NUMERO", processo.numero}});
    if (q->FieldByName("ITENS").AsInteger() == 0)
        return -1;
    return q->FieldByName("RASTREADOS").AsInteger();
}

// A company with no parameter row counts as not using the standard.
bool UtilizaNormativaBrc(const ProcessoCotacao& processo) {
    auto q = Consulta(sql::UtilizaNormativaBrc, {{"EMPRESA", processo.empresa}});
    return !q->IsEmpty() && q->FieldByName("BRC").AsInteger() == 1;
}

// Returns the refusal message, or an empty string when the row may enter. The mixing checks come
// first because they need no query; the suppliers are looked up just for a tracked row.
std::string RegraRastreabilidade(const ProcessoCotacao& processo, int itensRastreados,
                                 const SolicitacaoEscolhida& linha) {
    const bool rastreado = linha.tipoBrc > 0;
    // With 2 tracked items, a row of tipoBrc 0 is refused here. With 0 tracked, a row of tipoBrc 7
    // is refused by the next check. With -1 neither applies.
    if (itensRastreados > 0 && !rastreado)
        return "ATENÇÃO! Já existe(m) item(s) rastreado(s) e não é permitido inserir um item não "
               "rastreado. Por favor verifique.";
    if (itensRastreados == 0 && rastreado)
        return "ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido inserir um item "
               "rastreado. Por favor verifique.";
    if (!rastreado)
        return "";
    // Each participant with its homologation in force (0 = none) and whether that
    // homologation covers the row's material type.
    auto q = Consulta(sql::HomologacoesDosParticipantes,
                      {{"ID", processo.idCotacao}, {"TIPO", linha.tipoBrc}});
    // A full pass of its own, so a supplier without a homologation in force is reported before one
    // that merely lacks this material type. With no participants both loops do nothing and the row
    // is accepted.
    for (q->First(); !q->Eof(); q->Next())
        if (q->FieldByName("HOMOLOGACAO").AsFloat() == 0)
            return "ATENÇÃO! Não é permitido inserir um item rastreado pois existe(m) "
                   "fornecedor(es) com homologação BRC não vigente (" +
                   Codigo(q->FieldByName("CODIGO_FORNECEDOR").Value()) + " - " +
                   q->FieldByName("RAZAO_SOCIAL").AsString() +
                   "). Um item rastreado só entra num processo cujos participantes tenham "
                   "homologação BRC vigente. Por favor verifique.";
    // First() rewinds the result, which the loop above left at its end.
    for (q->First(); !q->Eof(); q->Next())
        if (q->FieldByName("HOMOLOGADO").AsInteger() == 0)
            return "ATENÇÃO! O Tipo de Material " + Codigo(linha.tipoBrc) + " - " +
                   linha.descricaoTipoBrc + " não está homologado para o fornecedor " +
                   Codigo(q->FieldByName("CODIGO_FORNECEDOR").Value()) + " - " +
                   q->FieldByName("RAZAO_SOCIAL").AsString() + ". Por favor verifique.";
    return "";
}

void VinculaSolicitacao(const ProcessoCotacao& processo, const SolicitacaoEscolhida& linha) {
    // The number of rows changed tells whether the request was still free, so no separate check is
    // made beforehand.
    const std::int64_t vinculadas =
        Executa(sql::VinculaSolicitacao, {{"ANO_PROCESSO", processo.ano},
                                          {"NUMERO_PROCESSO", processo.numero},
                                          {"ANO_SOLICITACAO", linha.ano},
                                          {"NUMERO_SOLICITACAO", linha.numero}});
    // Another buyer may have taken it since the list was read: it stays in that process.
    if (vinculadas == 0)
        throw rtl::Exception("A solicitação " + Solicitacao(linha) +
                             " já foi incluída em outro processo de compras. Atualize a lista.");
    // Reached only when the request was bound; a lost request has already thrown.
    GeraCotacao(processo, "M", linha.material);
}

// Binds a whole lot in one statement. Unlike VinculaSolicitacao it does not look at the count, so
// a lot with nothing left to bind raises no exception.
void VinculaLote(const ProcessoCotacao& processo, double idLote) {
    Executa(
        sql::VinculaLote,
        {{"ANO_PROCESSO", processo.ano}, {"NUMERO_PROCESSO", processo.numero}, {"LOTE", idLote}});
    // Read after the binding, because the query is also given the process the requests have just
    // joined.
    auto materiais =
        Consulta(sql::MateriaisDoLote,
                 {{"LOTE", idLote}, {"ANO", processo.ano}, {"NUMERO", processo.numero}});
    for (; !materiais->Eof(); materiais->Next())
        GeraCotacao(processo, "M", materiais->FieldByName("CODIGO_MATERIAL").AsFloat());
}

// Lists the suppliers that could join through a contract for the material, and how many places are
// left for them. With no supplier available it returns early and vagas is not computed.
FornecedoresContrato FornecedoresComContrato(const ProcessoCotacao& processo, double material,
                                             double empresaSelecionada) {
    FornecedoresContrato resultado;
    // One row a supplier: two contract items of one supplier are one participant.
    auto disponiveis =
        Consulta(sql::FornecedoresComContrato,
                 {{"CODIGO_MATERIAL", material}, {"ID_COTACAO_COMPRA", processo.idCotacao}});
    for (; !disponiveis->Eof(); disponiveis->Next())
        resultado.disponiveis.push_back(disponiveis->FieldByName("CODIGO_FORNECEDOR").AsFloat());
    if (resultado.disponiveis.empty())
        return resultado;
    auto ocupadas =
        Consulta(sql::ParticipantesPorContrato, {{"ID_COTACAO_COMPRA", processo.idCotacao},
                                                 {"CODIGO_MATERIAL", material},
                                                 {"EMPRESA", empresaSelecionada}});
    // The places left are the maximum less the ORDEM read: with ORDEM 3, kMaximoParticipantes - 3
    // remain. The list may be longer than vagas, so the caller has to compare the two.
    resultado.vagas = kMaximoParticipantes - ocupadas->FieldByName("ORDEM").AsInteger();
    return resultado;
}

}  // namespace purchasing
