// A commitment's conditions and lookups are put together from the drawer's parts
// (statements/contas.sql): a bind in a check, a number in a lookup, after a part ending in "=".
#include "directorders/orders/editor/empenho_distribuicao.h"

#include <cmath>

#include "directorders/orders/editor/conta_contabil_distribuicao.h"
#include "directorders/orders/editor/statements.h"
#include "shell/zevra_query.h"

namespace directorders {

namespace sql = orders::editor::statements;

namespace {

// Rounds to a whole number because std::to_string of a double would write 12 as "12.000000". An
// empty value becomes NULL, and an SQL comparison with "= NULL" is never true.
std::string Numero(const data::Variant& valor) {
    return data::VarIsClear(valor) ? "NULL" : std::to_string(std::llround(valor.ToDouble()));
}

// The three ways a material's group allows a commitment: its own one, one linked to its family
// and group when it has none, or every one.
std::string CondicaoAplicacaoDireta(const std::string& material, bool soDespesaOuInvestimento) {
    // The expense or investment part is added for the lookup alone; EmpenhoAceito passes false and
    // tests without it. The material is a bind there and a number in the lookup.
    return sql::EmpenhoAtivo +
           std::string(soDespesaOuInvestimento ? sql::EmpenhoDeDespesaOuInvestimento : "") +
           sql::EmpenhoDoGrupoDoMaterial + " " + material + sql::EmpenhoPermitidoNoGrupo;
}

std::string CondicaoFuncionario(const std::string& empresa) {
    return sql::EmpenhoDoFuncionario + (" " + empresa) + sql::FuncionarioDoUsuario;
}

}  // namespace

// Only "E" leads to the stock variants; any other type, an empty one included, is direct
// application and the plan flag is ignored. With "E", a flag of 0 gives EstoqueFuncionario and any
// other number gives EstoquePlanoUnificado.
VarianteEmpenho VarianteDoEmpenho(const std::string& tipoAplicacao, int planoContasUnificado) {
    if (tipoAplicacao != "E")
        return VarianteEmpenho::AplicacaoDireta;
    return planoContasUnificado != 0 ? VarianteEmpenho::EstoquePlanoUnificado
                                     : VarianteEmpenho::EstoqueFuncionario;
}

// Accepts a code when the statement that looks it up, narrowed by the variant's condition, still
// returns a row. The variants are the same ones PesquisaEmpenhoSql chooses from, so a new one
// needs its case in both.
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
    // The condition built above names either :MATERIAL or :EMPRESA, never both, and the parameters
    // must follow the same choice. A variant bound to something else would need its own set here.
    const bool direta = contexto.variante == VarianteEmpenho::AplicacaoDireta;
    const auto q = shell::Consulta(
        sql::EmpenhoDoCodigo + (" " + condicao),
        direta
            ? shell::Parametros{{"EMPENHO", codigo}, {"MATERIAL", contexto.codigoMaterial}}
            : shell::Parametros{{"EMPENHO", codigo}, {"EMPRESA", data::Variant(contexto.empresa)}});
    return !q->IsEmpty();
}

// The employee variant leaves the switch and takes the text at the end, which therefore also
// answers for a value outside the enumeration.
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
    // Two variants list accounting accounts; only the employee one replaces this opening with the
    // list of commitments.
    const char* cabeca = sql::PesquisaContasContabeis;
    switch (contexto.variante) {
        case VarianteEmpenho::AplicacaoDireta:
            // A missing material is written as NULL, so the text stays valid SQL even before the
            // item has a material.
            condicao = CondicaoAplicacaoDireta(Numero(contexto.codigoMaterial), true);
            break;
        case VarianteEmpenho::EstoquePlanoUnificado:
            condicao = CondicaoContaUnificada(empresa);
            break;
        case VarianteEmpenho::EstoqueFuncionario:
            condicao = CondicaoFuncionario(empresa);
            cabeca = sql::PesquisaEmpenhosDoFuncionario;
            break;
    }
    // The ordering part has to come last, after whichever condition was chosen.
    return cabeca + (" " + condicao) + sql::EmpenhosPorDescricao;
}

}  // namespace directorders
