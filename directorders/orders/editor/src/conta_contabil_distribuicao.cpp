#include "directorders/orders/editor/conta_contabil_distribuicao.h"

#include "data/fields.h"
#include "shell/zevra_query.h"

namespace directorders {

namespace {

std::string DaEmpresaOuMatriz(const std::string& alias, const std::string& empresa) {
    return "(" + alias + ".CODIGO_EMPRESA = " + empresa + " OR " + alias +
           ".CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZEVRA_FIS.FILIAL F "
           "WHERE F.CODIGO_EMPRESA_FILIAL = " +
           empresa + "))";
}

}  // namespace

ContaDaDistribuicao LeContaContabil(const data::Variant& codigoEmpenho, int empresa) {
    // The company's own account before its head office's.
    const auto q = shell::Consulta(
        "SELECT C.CODIGO_CONTA_CONTABIL, C.POSSUI_CENTRO_CUSTO, "
        "(SELECT COUNT(*) FROM ZEVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO P "
        "WHERE P.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO, "
        "O.CODIGO_OBJETO_CUSTO, O.DESCRICAO "
        "FROM ZEVRA_FIS.CONTA_CONTABIL C "
        "JOIN ZEVRA_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CONTA "
        "LEFT JOIN ZEVRA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = "
        "(SELECT MAX(P.CODIGO_OBJETO_CUSTO) FROM ZEVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO P "
        "WHERE P.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL HAVING COUNT(*) = 1) "
        "WHERE C.CONTA = :EMPENHO AND " +
            DaEmpresaOuMatriz("C", ":EMPRESA") +
            " ORDER BY CASE WHEN C.CODIGO_EMPRESA = :EMPRESA THEN 0 ELSE 1 END",
        {{"EMPENHO", codigoEmpenho}, {"EMPRESA", data::Variant(empresa)}});
    ContaDaDistribuicao conta;
    if (q->IsEmpty())
        return conta;
    conta.encontrada = true;
    conta.codigoContaContabil = q->FieldByName("CODIGO_CONTA_CONTABIL").Value();
    conta.possuiCentroCusto = q->FieldByName("POSSUI_CENTRO_CUSTO").AsInteger();
    conta.possuiObjetoCusto = q->FieldByName("POSSUI_OBJETO_CUSTO").AsInteger();
    conta.codigoObjetoCusto = q->FieldByName("CODIGO_OBJETO_CUSTO").Value();
    conta.descricaoObjeto = q->FieldByName("DESCRICAO").Value();
    return conta;
}

ObjetoDaConta ObjetoCustoDaConta(const ContaDaDistribuicao& conta) {
    if (conta.possuiCentroCusto == 1 && conta.possuiObjetoCusto == 1)
        return ObjetoDaConta::Fixo;
    if (conta.possuiCentroCusto != 0)
        return ObjetoDaConta::Livre;
    return ObjetoDaConta::Vazio;
}

bool ObjetoPermitidoNaConta(const ContaDaDistribuicao& conta, const data::Variant& codigoObjeto) {
    return !shell::Consulta(
                "SELECT 1 FROM ZEVRA_GER.OBJETO_CUSTO O "
                "JOIN ZEVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO P "
                "ON P.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO "
                "WHERE P.CODIGO_CONTA_CONTABIL = :CONTA "
                "AND O.CODIGO_OBJETO_CUSTO = :OBJETO AND O.ATIVO = 1",
                {{"CONTA", conta.codigoContaContabil}, {"OBJETO", codigoObjeto}})
                ->IsEmpty();
}

std::string CondicaoContaUnificada(const std::string& empresa) {
    return "E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND EXISTS (SELECT 1 "
           "FROM ZEVRA_GER.GRUPO_EMPENHO G JOIN ZEVRA_FIS.CONTA_CONTABIL C "
           "ON C.CODIGO_GRUPO_EMPENHO = G.CODIGO_GRUPO_EMPENHO "
           "WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('D', 'I') "
           "AND C.CONTA = E.CODIGO_EMPENHO AND " +
           DaEmpresaOuMatriz("C", empresa) +
           " AND ZEVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0)";
}

bool ContaValidaNoPlanoUnificado(const data::Variant& codigoEmpenho, int empresa) {
    return !shell::Consulta(
                "SELECT 1 FROM ZEVRA_GER.EMPENHO E WHERE E.CODIGO_EMPENHO = :EMPENHO "
                "AND " +
                    CondicaoContaUnificada(":EMPRESA"),
                {{"EMPENHO", codigoEmpenho}, {"EMPRESA", data::Variant(empresa)}})
                ->IsEmpty();
}

}  // namespace directorders
