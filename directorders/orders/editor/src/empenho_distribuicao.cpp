#include "directorders/orders/editor/empenho_distribuicao.h"

#include <cmath>

#include "directorders/orders/editor/conta_contabil_distribuicao.h"
#include "shell/zevra_query.h"

namespace directorders {

namespace {

std::string Numero(const data::Variant& valor) {
    return data::VarIsClear(valor) ? "NULL" : std::to_string(std::llround(valor.ToDouble()));
}

// The three ways a material's group allows a commitment: its own one, one linked to its family
// and group when it has none, or every one.
std::string CondicaoAplicacaoDireta(const std::string& material, bool soDespesaOuInvestimento) {
    const std::string tipoDoGrupo = soDespesaOuInvestimento
                                        ? " AND EXISTS (SELECT 1 FROM ZEVRA_GER.GRUPO_EMPENHO GE "
                                          "WHERE GE.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO "
                                          "AND GE.TIPO IN ('D', 'I'))"
                                        : "";
    return "E.ATIVO = 1" + tipoDoGrupo +
           " AND EXISTS (SELECT 1 FROM ZEVRA_MAT.MATERIAL M JOIN ZEVRA_MAT.GRUPO G "
           "ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO "
           "WHERE M.CODIGO_MATERIAL = " +
           material +
           " AND ((G.CODIGO_EMPENHO = E.CODIGO_EMPENHO AND G.PERMITE_TODAS_CONTAS_CONSUMO = 0) "
           "OR (G.CODIGO_EMPENHO IS NULL AND G.PERMITE_TODAS_CONTAS_CONSUMO = 0 AND EXISTS "
           "(SELECT 1 FROM ZEVRA_MAT.GRUPO_OBJETO_EMPENHO GO WHERE GO.CODIGO_FAMILIA = "
           "G.CODIGO_FAMILIA AND GO.CODIGO_GRUPO = G.CODIGO_GRUPO "
           "AND GO.CODIGO_EMPENHO = E.CODIGO_EMPENHO)) "
           "OR G.PERMITE_TODAS_CONTAS_CONSUMO = 1))";
}

std::string CondicaoFuncionario(const std::string& empresa) {
    return "E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND EXISTS (SELECT 1 "
           "FROM ZEVRA_GER.GRUPO_EMPENHO GE WHERE GE.CODIGO_GRUPO_EMPENHO = "
           "E.CODIGO_GRUPO_EMPENHO AND GE.TIPO IN ('D', 'I')) AND EXISTS (SELECT 1 "
           "FROM ZEVRA_GER.EMPENHO_CONTA EC JOIN ZEVRA_GER.OBJETO_CUSTO_FUNCIONARIO OCF "
           "ON OCF.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO JOIN ZEVRA_RH.FUNCIONARIO F "
           "ON F.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO "
           "WHERE EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = " +
           empresa + " AND F.USERNAME = USER)";
}

}  // namespace

VarianteEmpenho VarianteDoEmpenho(const std::string& tipoAplicacao, int planoContasUnificado) {
    if (tipoAplicacao != "E")
        return VarianteEmpenho::AplicacaoDireta;
    return planoContasUnificado != 0 ? VarianteEmpenho::EstoquePlanoUnificado
                                     : VarianteEmpenho::EstoqueFuncionario;
}

bool EmpenhoAceito(const ContextoEmpenho& contexto, const data::Variant& codigo) {
    std::string condicao;
    switch (contexto.variante) {
        case VarianteEmpenho::AplicacaoDireta:
            condicao = CondicaoAplicacaoDireta(":MATERIAL", false);
            break;
        case VarianteEmpenho::EstoquePlanoUnificado:
            condicao = CondicaoContaUnificada(":EMPRESA");
            break;
        case VarianteEmpenho::EstoqueFuncionario:
            condicao = CondicaoFuncionario(":EMPRESA");
            break;
    }
    const bool direta = contexto.variante == VarianteEmpenho::AplicacaoDireta;
    const auto q = shell::Consulta(
        "SELECT 1 FROM ZEVRA_GER.EMPENHO E WHERE E.CODIGO_EMPENHO = :EMPENHO AND " + condicao,
        direta
            ? shell::Parametros{{"EMPENHO", codigo}, {"MATERIAL", contexto.codigoMaterial}}
            : shell::Parametros{{"EMPENHO", codigo}, {"EMPRESA", data::Variant(contexto.empresa)}});
    return !q->IsEmpty();
}

const char* MensagemEmpenhoRecusado(VarianteEmpenho variante) {
    switch (variante) {
        case VarianteEmpenho::AplicacaoDireta:
            return "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou pode "
                   "não estar no grupo famila deste material! Verifique o cadastro de Conta "
                   "Contábil!";
        case VarianteEmpenho::EstoquePlanoUnificado:
            return "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não "
                   "estar marcada como visível para o módulo financeiro! Verifique o cadastro de "
                   "Conta Contábil!";
        case VarianteEmpenho::EstoqueFuncionario:
            break;
    }
    return "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode "
           "não estar ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!";
}

std::string PesquisaEmpenhoSql(const ContextoEmpenho& contexto) {
    // The lookup's statement holds no parameters: the numbers are written into it.
    const std::string empresa = std::to_string(contexto.empresa);
    std::string condicao;
    const char* coluna = "Conta Contábil";
    switch (contexto.variante) {
        case VarianteEmpenho::AplicacaoDireta:
            condicao = CondicaoAplicacaoDireta(Numero(contexto.codigoMaterial), true);
            break;
        case VarianteEmpenho::EstoquePlanoUnificado:
            condicao = CondicaoContaUnificada(empresa);
            break;
        case VarianteEmpenho::EstoqueFuncionario:
            condicao = CondicaoFuncionario(empresa);
            coluna = "Código Empenho";
            break;
    }
    return std::string("SELECT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"") + coluna +
           "\" FROM ZEVRA_GER.EMPENHO E WHERE " + condicao + " ORDER BY E.DESCRICAO";
}

}  // namespace directorders
