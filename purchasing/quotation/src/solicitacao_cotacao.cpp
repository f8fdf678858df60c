// The statements and rules of binding pending requests to a quotation's process.
#include "purchasing/quotation/solicitacao_cotacao.h"

#include "purchasing/common/consulta.h"
#include "rtl/exceptions.h"

namespace purchasing {
namespace {

// The bind names here must match the ones GeraCotacao fills in.
constexpr const char* kGeraCotacao =
    "BEGIN ZEVRA_MAT.PKG_COTACAO_COMPRA_MATERIAL.GERA_COTACAO_MATERIAL(:ID_COTACAO_COMPRA, "
    ":TIPO, :CHAVE); END;";

std::string Solicitacao(const SolicitacaoEscolhida& linha) {
    return Codigo(linha.ano) + "/" + Codigo(linha.numero);
}

}  // namespace

// TIPO says what CHAVE identifies. Both callers below pass "M" and a material code, once for each
// material they bring in.
void GeraCotacao(const ProcessoCotacao& processo, const char* tipo, double chave) {
    Executa(
        kGeraCotacao,
        {{"ID_COTACAO_COMPRA", processo.idCotacao}, {"TIPO", std::string(tipo)}, {"CHAVE", chave}});
}

ProcessoCotacao ProcessoDaCotacao(double idCotacaoCompra) {
    // An inner join: a quotation whose process row is missing also comes back empty and ends in
    // the exception below.
    auto q = Consulta(
        "SELECT C.ANO_PROCESSO, C.NUMERO_PROCESSO, P.CODIGO_EMPRESA\n"
        "  FROM ZEVRA_MAT.COTACAO_COMPRA C\n"
        "  JOIN ZEVRA_MAT.PROCESSO_COMPRA P ON P.ANO_PROCESSO = C.ANO_PROCESSO\n"
        "   AND P.NUMERO_PROCESSO = C.NUMERO_PROCESSO\n"
        " WHERE C.ID_COTACAO_COMPRA = :ID",
        {{"ID", idCotacaoCompra}});
    if (q->IsEmpty())
        throw rtl::Exception("A cotação de compra " + Codigo(idCotacaoCompra) + " não existe.");
    return {idCotacaoCompra, q->FieldByName("ANO_PROCESSO").AsFloat(),
            q->FieldByName("NUMERO_PROCESSO").AsFloat(),
            q->FieldByName("CODIGO_EMPRESA").AsFloat()};
}

// Depends on the dataset's current row and on its having all six columns, CHAVE included.
SolicitacaoEscolhida SolicitacaoDaLinha(const data::TDataSet& linha) {
    return {linha.FieldByName("ANO_SOLICITACAO").AsFloat(),
            linha.FieldByName("NUMERO_SOLICITACAO").AsFloat(),
            linha.FieldByName("CODIGO_MATERIAL").AsFloat(),
            linha.FieldByName("ID_TIPO_MATERIAL_BRC").AsFloat(),
            linha.FieldByName("DESC_TIPO_MATERIAL_BRC").AsString(),
            linha.FieldByName("CHAVE").AsFloat()};
}

int ItensRastreados(const ProcessoCotacao& processo) {
    // A material with a null or zero BRC type falls to the ELSE and counts as untracked. Three
    // requests, two of them for typed materials, give ITENS 3 and RASTREADOS 2.
    auto q = Consulta(
        "SELECT COUNT(*) ITENS, SUM(CASE WHEN M.ID_TIPO_MATERIAL_BRC > 0 THEN 1 ELSE 0 END) "
        "RASTREADOS\n"
        "  FROM ZEVRA_MAT.SOLICITACAO_COMPRA S\n"
        "  JOIN ZEVRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = S.CODIGO_MATERIAL\n"
        " WHERE S.ANO_PROCESSO = :ANO AND S.NUMERO_PROCESSO = :NUMERO",
        {{"ANO", processo.ano}, {"NUMERO", processo.numero}});
    // Tested before RASTREADOS is read: over no rows COUNT gives 0 but SUM gives null, which could
    // pass for "none tracked". The -1 keeps an empty process apart.
    if (q->FieldByName("ITENS").AsInteger() == 0)
        return -1;
    return q->FieldByName("RASTREADOS").AsInteger();
}

bool UtilizaNormativaBrc(const ProcessoCotacao& processo) {
    // NVL covers a null setting and the IsEmpty test covers a missing row; both count as not used,
    // and only the value 1 turns the rule on.
    auto q = Consulta(
        "SELECT NVL(UTILIZA_NORMATIVA_BRC, 0) BRC FROM ZEVRA_MAT.PARAMETRO_MATERIAIS "
        "WHERE CODIGO_EMPRESA = :EMPRESA",
        {{"EMPRESA", processo.empresa}});
    return !q->IsEmpty() && q->FieldByName("BRC").AsInteger() == 1;
}

// A process holds only tracked or only untracked items, and this keeps it so. The result is the
// text to show the user, empty when the row is accepted; nothing is changed here.
std::string RegraRastreabilidade(const ProcessoCotacao& processo, int itensRastreados,
                                 const SolicitacaoEscolhida& linha) {
    const bool rastreado = linha.tipoBrc > 0;
    // itensRastreados is expected from ItensRastreados. Its -1 for an empty process passes both
    // this check and the next, so the first item sets the kind for the rest.
    if (itensRastreados > 0 && !rastreado)
        return "ATENÇÃO! Já existe(m) item(s) rastreado(s) e não é permitido inserir um item não "
               "rastreado. Por favor verifique.";
    if (itensRastreados == 0 && rastreado)
        return "ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido inserir um item "
               "rastreado. Por favor verifique.";
    // An untracked row puts no demand on the suppliers, so the query below is skipped.
    if (!rastreado)
        return "";
    // Each participant with its homologation in force (0 = none) and whether that
    // homologation covers the row's material type.
    auto q = Consulta(
        "SELECT F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, NVL(H.ID_HOMOLOG_FORNECEDOR, 0) HOMOLOGACAO,\n"
        "       (SELECT COUNT(*) FROM ZEVRA_MAT.BRC_HOMOLOG_FORNEC_MATERIAL HM\n"
        "         WHERE HM.ID_HOMOLOG_FORNECEDOR = H.ID_HOMOLOG_FORNECEDOR\n"
        "           AND HM.ID_TIPO_MATERIAL_BRC = :TIPO) HOMOLOGADO\n"
        "  FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF\n"
        "  JOIN ZEVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = CF.CODIGO_FORNECEDOR\n"
        "  LEFT JOIN ZEVRA_MAT.V_BRC_HOMOLOGACAO_VIGENTE H\n"
        "    ON H.CODIGO_FORNECEDOR = CF.CODIGO_FORNECEDOR\n"
        " WHERE CF.ID_COTACAO_COMPRA = :ID\n"
        " ORDER BY CF.ORDEM",
        {{"ID", processo.idCotacao}, {"TIPO", linha.tipoBrc}});
    // The LEFT JOIN keeps participants with no homologation in force, which NVL turns into 0. Rows
    // come by ORDEM, so the first such participant is the one named in the message.
    for (q->First(); !q->Eof(); q->Next())
        if (q->FieldByName("HOMOLOGACAO").AsFloat() == 0)
            return "ATENÇÃO! Não é permitido inserir um item rastreado pois existe(m) "
                   "fornecedor(es) com homologação BRC não vigente (" +
                   Codigo(q->FieldByName("CODIGO_FORNECEDOR").Value()) + " - " +
                   q->FieldByName("RAZAO_SOCIAL").AsString() +
                   "). Um item rastreado só entra num processo cujos participantes tenham "
                   "homologação BRC vigente. Por favor verifique.";
    // A participant without a homologation would have a HOMOLOGADO of 0 too, so this check must
    // stay after the other, or the message would blame the material type.
    for (q->First(); !q->Eof(); q->Next())
        if (q->FieldByName("HOMOLOGADO").AsInteger() == 0)
            return "ATENÇÃO! O Tipo de Material " + Codigo(linha.tipoBrc) + " - " +
                   linha.descricaoTipoBrc + " não está homologado para o fornecedor " +
                   Codigo(q->FieldByName("CODIGO_FORNECEDOR").Value()) + " - " +
                   q->FieldByName("RAZAO_SOCIAL").AsString() + ". Por favor verifique.";
    return "";
}

void VinculaSolicitacao(const ProcessoCotacao& processo, const SolicitacaoEscolhida& linha) {
    // The two IS NULL conditions check and take the request in a single statement: of two buyers,
    // the second matches no row and gets 0. A request already in this same process gives 0 as
    // well.
    const std::int64_t vinculadas = Executa(
        "UPDATE ZEVRA_MAT.SOLICITACAO_COMPRA SET ANO_PROCESSO = :ANO_PROCESSO,\n"
        "       NUMERO_PROCESSO = :NUMERO_PROCESSO\n"
        " WHERE ANO_SOLICITACAO = :ANO_SOLICITACAO AND NUMERO_SOLICITACAO = :NUMERO_SOLICITACAO\n"
        "   AND ANO_PROCESSO IS NULL AND NUMERO_PROCESSO IS NULL",
        {{"ANO_PROCESSO", processo.ano},
         {"NUMERO_PROCESSO", processo.numero},
         {"ANO_SOLICITACAO", linha.ano},
         {"NUMERO_SOLICITACAO", linha.numero}});
    // Another buyer may have taken it since the list was read: it stays in that process.
    if (vinculadas == 0)
        throw rtl::Exception("A solicitação " + Solicitacao(linha) +
                             " já foi incluída em outro processo de compras. Atualize a lista.");
    // Runs after the binding, so the routine is never called for a request that went to another
    // process.
    GeraCotacao(processo, "M", linha.material);
}

// Brings in the requests of a lot that are still free. Those already in a process do not match the
// IS NULL conditions and stay there without a message.
void VinculaLote(const ProcessoCotacao& processo, double idLote) {
    Executa(
        "UPDATE ZEVRA_MAT.SOLICITACAO_COMPRA SET ANO_PROCESSO = :ANO_PROCESSO,\n"
        "       NUMERO_PROCESSO = :NUMERO_PROCESSO\n"
        " WHERE ID_SOLICITACAO_LOTE = :LOTE AND ANO_PROCESSO IS NULL AND NUMERO_PROCESSO IS NULL",
        {{"ANO_PROCESSO", processo.ano}, {"NUMERO_PROCESSO", processo.numero}, {"LOTE", idLote}});
    // Filtering by process leaves out requests of the lot held elsewhere, which is why the update
    // has to come first. DISTINCT gives one call for each material: three requests for two
    // materials make two calls.
    auto materiais = Consulta(
        "SELECT DISTINCT CODIGO_MATERIAL FROM ZEVRA_MAT.V_SOLICITACAO_COMPRA_USUARIO\n"
        " WHERE ID_SOLICITACAO_LOTE = :LOTE AND ANO_PROCESSO = :ANO AND NUMERO_PROCESSO = :NUMERO\n"
        " ORDER BY CODIGO_MATERIAL",
        {{"LOTE", idLote}, {"ANO", processo.ano}, {"NUMERO", processo.numero}});
    for (; !materiais->Eof(); materiais->Next())
        GeraCotacao(processo, "M", materiais->FieldByName("CODIGO_MATERIAL").AsFloat());
}

// Answers two questions about a material: which suppliers with a contract are not yet in the
// quotation, and how many more may join.
FornecedoresContrato FornecedoresComContrato(const ProcessoCotacao& processo, double material,
                                             double empresaSelecionada) {
    // A contract that ends today still counts, because DATA_VALIDADE is compared with the start of
    // the day. Suppliers already in the quotation are left out, so adding the listed ones repeats
    // no participant.
    FornecedoresContrato resultado;
    // One row a supplier: two contract items of one supplier are one participant.
    auto disponiveis = Consulta(
        "SELECT DISTINCT C.CODIGO_FORNECEDOR\n"
        "  FROM ZEVRA_MAT.CONTRATO_FORNECEDOR C\n"
        "  JOIN ZEVRA_MAT.CONTRATO_FORNECEDOR_ITEM CI\n"
        "    ON CI.ID_CONTRATO_FORNECEDOR = C.ID_CONTRATO_FORNECEDOR\n"
        " WHERE CI.CODIGO_MATERIAL = :CODIGO_MATERIAL AND C.DATA_VALIDADE >= TRUNC(SYSDATE)\n"
        "   AND C.CODIGO_FORNECEDOR NOT IN (SELECT CF.CODIGO_FORNECEDOR\n"
        "         FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF\n"
        "        WHERE CF.ID_COTACAO_COMPRA = :ID_COTACAO_COMPRA)\n"
        " ORDER BY C.CODIGO_FORNECEDOR",
        {{"CODIGO_MATERIAL", material}, {"ID_COTACAO_COMPRA", processo.idCotacao}});
    for (; !disponiveis->Eof(); disponiveis->Next())
        resultado.disponiveis.push_back(disponiveis->FieldByName("CODIGO_FORNECEDOR").AsFloat());
    // With nobody to add, the second query is spared and vagas keeps its default, so callers
    // should look at disponiveis first.
    if (resultado.disponiveis.empty())
        return resultado;
    // Takes the highest ORDEM, not a count: participants at 1 and 4 give 4. Only those quoting
    // this material under an active contract of the selected company are considered. MAX without
    // GROUP BY returns one row even when nothing matches, and NVL makes it 0, so no IsEmpty test
    // is needed.
    auto ocupadas = Consulta(
        "SELECT NVL(MAX(CF.ORDEM), 0) ORDEM\n"
        "  FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF\n"
        "  JOIN ZEVRA_MAT.COTACAO_COMPRA_MATERIAL CM\n"
        "    ON CM.ID_COTACAO_COMPRA_FORNECEDOR = CF.ID_COTACAO_COMPRA_FORNECEDOR\n"
        "  JOIN ZEVRA_MAT.CONTRATO_FORNECEDOR_ITEM CI\n"
        "    ON CI.ID_CONTRATO_FORNECEDOR_ITEM = CM.ID_CONTRATO_FORNECEDOR_ITEM\n"
        "  JOIN ZEVRA_MAT.CONTRATO_FORNECEDOR C ON C.ID_CONTRATO_FORNECEDOR = "
        "CI.ID_CONTRATO_FORNECEDOR\n"
        " WHERE CF.ID_COTACAO_COMPRA = :ID_COTACAO_COMPRA AND CM.CODIGO_MATERIAL = "
        ":CODIGO_MATERIAL\n"
        "   AND C.SITUACAO = 'A' AND C.DATA_BAIXA IS NULL AND C.DATA_VALIDADE >= TRUNC(SYSDATE)\n"
        "   AND C.CODIGO_EMPRESA = :EMPRESA",
        {{"ID_COTACAO_COMPRA", processo.idCotacao},
         {"CODIGO_MATERIAL", material},
         {"EMPRESA", empresaSelecionada}});
    // With no such participant ORDEM is 0 and all kMaximoParticipantes places are free; with 4
    // there are four fewer.
    resultado.vagas = kMaximoParticipantes - ocupadas->FieldByName("ORDEM").AsInteger();
    return resultado;
}

}  // namespace purchasing
