// The consumption classification's rules over the request row.
#include "purchasing/requests/solicitacao_compra_classificacao.h"

#include "purchasing/common/consulta.h"
#include "purchasing/requests/solicitacao_compra_regras.h"
#include "purchasing/requests/statements.h"
#include "rtl/exceptions.h"
#include "shell/zevra_lookups.h"
#include "ui/dialogs.h"

namespace purchasing {

namespace {

// Checks the account and cost object of the request row in contexto_, and fills or clears the cost
// object that an account implies. Unificado() splits the work: when true, the account's own
// classification decides the cost object, otherwise the rule of the material's group does. The
// account search is a pair of methods, one giving the SQL text and the other binding its
// parameters, so both must see the same Unificado() answer. Refusals leave through Adverte, which
// shows a warning and aborts, so nothing after it runs in the caller.
[[noreturn]] void Adverte(const std::string& mensagem) {
    ui::MessageDlg(mensagem, ui::TMsgDlgType::mtWarning, ui::mbOK);
    rtl::Abort();
}

// Both members stay Null when the material has no row, and the queries that follow are then bound
// with Null.
struct FamiliaGrupo {
    data::Variant familia = data::Variant::Null();
    data::Variant grupo = data::Variant::Null();
};

FamiliaGrupo DoMaterial(const data::Variant& codigoMaterial) {
    const auto q =
        Consulta(requests::statements::FamiliaGrupoDoMaterial, {{"MATERIAL", codigoMaterial}});
    if (q->IsEmpty())
        return {};
    return {q->FieldByName("CODIGO_FAMILIA").Value(), q->FieldByName("CODIGO_GRUPO").Value()};
}

}  // namespace

data::Variant RegrasClassificacao::Valor(const char* campo) const {
    return contexto_.registro.FieldByName(campo).Value();
}

// Turns the account's two flags into the state of the cost object. Flags 1 and 1 write the
// account's own object and give Fixo; a cost-centre flag of 0 clears the object and gives Vazio.
// Other pairs, such as 1 and 2, leave the row's object alone and give Livre.
ObjetoCustoDaConta RegrasClassificacao::VerificaContaContabil(
    const data::Variant& codigoEmpenho) const {
    const ClassificacaoConta conta = LeClassificacaoConta(codigoEmpenho, Valor("CODIGO_EMPRESA"));
    data::TDataSet& registro = contexto_.registro;
    // Fields can be written only in an editing state; a row already being inserted or edited stays
    // as it is.
    if (registro.State() == data::TDataSetState::dsBrowse)
        registro.Edit();
    data::TField& objeto = registro.FieldByName("CODIGO_OBJETO_CUSTO_ORCAMENTO");
    ObjetoCustoDaConta estado = ObjetoCustoDaConta::Livre;
    data::Variant descricao = data::Variant::Null();
    if (conta.possuiCentroCusto == 1 && conta.possuiObjetoCusto == 1) {
        objeto.SetValue(conta.codigoObjetoCusto);
        descricao = shell::BuscaValor("ZEVRA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO",
                                      "", conta.codigoObjetoCusto);
        estado = ObjetoCustoDaConta::Fixo;
    } else if (conta.possuiCentroCusto == 0) {
        objeto.Clear();
        estado = ObjetoCustoDaConta::Vazio;
    }
    // The callback is optional. It also runs for Livre and Vazio, with a Null description, so that
    // what was shown for an earlier account can be replaced.
    if (contexto_.mostraObjetoCusto)
        contexto_.mostraObjetoCusto(estado, descricao);
    return estado;
}

void RegrasClassificacao::VerificaConta(const data::Variant& codigoEmpenho) const {
    if (Unificado())
        VerificaContaContabil(codigoEmpenho);
    // An account without a row here passes; the refusal needs a row found with ATIVO 0.
    const auto ativo = Consulta(requests::statements::EmpenhoAtivo, {{"EMPENHO", codigoEmpenho}});
    if (!ativo->IsEmpty() && ativo->FieldByName("ATIVO").AsInteger() == 0)
        Adverte("Empenho Desativado!!");
    // The list of allowed accounts is checked only in the unified case and for TIPO 2; other
    // unified requests end with the active test above.
    if (!Unificado())
        ObjetoDaRegraDoGrupo(codigoEmpenho);
    else if (contexto_.registro.FieldByName("TIPO").AsInteger() == 2)
        ContaPermitidaAoGrupo(codigoEmpenho);
}

// The group's rule for the account fills an empty cost object, never replaces one.
void RegrasClassificacao::ObjetoDaRegraDoGrupo(const data::Variant& codigoEmpenho) const {
    const FamiliaGrupo material = DoMaterial(Valor("CODIGO_MATERIAL"));
    const auto regra = Consulta(
        requests::statements::ObjetoDaRegraDoGrupo,
        {{"FAMILIA", material.familia}, {"GRUPO", material.grupo}, {"EMPENHO", codigoEmpenho}});
    data::TField& objeto = contexto_.registro.FieldByName("CODIGO_OBJETO_CUSTO_ORCAMENTO");
    if (regra->IsEmpty() || !objeto.IsNull())
        return;
    objeto.SetValue(regra->FieldByName("CODIGO_OBJETO_CUSTO").Value());
    // Runs only when the object was really filled here, since both early exits come before it.
    if (contexto_.verificaObjetoCusto)
        contexto_.verificaObjetoCusto();
}

// Asks twice: first for this one account, where a single row is enough to accept it, then for the
// group's whole list, which serves just to choose the message. Past the first return, every path
// ends in Adverte.
void RegrasClassificacao::ContaPermitidaAoGrupo(const data::Variant& codigoEmpenho) const {
    const FamiliaGrupo material = DoMaterial(Valor("CODIGO_MATERIAL"));
    const data::Variant empresa = Valor("CODIGO_EMPRESA");
    if (!ContasPermitidas(empresa, material.familia, material.grupo, codigoEmpenho).empty())
        return;
    const std::vector<ContaPermitida> lista =
        ContasPermitidas(empresa, material.familia, material.grupo);
    if (lista.empty())
        Adverte("Código conta contábil informado não existe");
    // The first row speaks for the whole list: "1" leads to the message about the material's
    // group, and another value to the one about the company.
    if (lista.front().mensagem != "1")
        Adverte("Conta contábil inválida para esta empresa");
    Adverte(
        "Conta contábil inválida para o material informado (Material: " + contexto_.nomeMaterial() +
        ").\nSó serão permitidas o uso das contas contábeis configuradas na aba \"Consumo\" "
        "do cadastro do grupo deste material(Grupo: " +
        contexto_.nomeGrupo() + ").");
}

void RegrasClassificacao::VerificaObjetoCusto(const data::Variant& codigoObjetoCusto) {
    const auto q = Consulta(requests::statements::ObjetoAtivo, {{"OBJETO", codigoObjetoCusto}});
    if (q->IsEmpty())
        Adverte(MensagemObjetoInativo());
}

// The unified text wraps the same list of accounts that ContasPermitidas runs, here with the word
// filter switched on. A change to that list therefore reaches both the search and the check.
std::string RegrasClassificacao::PesquisaContaSql() const {
    if (!Unificado())
        return requests::statements::PesquisaEmpenhos;
    return requests::statements::PesquisaContasPermitidas + ContasPermitidasSql(true) +
           requests::statements::FimDaPesquisaContasPermitidas;
}

void RegrasClassificacao::LigaPesquisaConta(data::TQuery& pesquisa) const {
    // The plain search gets no parameters here, so the material is not even read.
    if (!Unificado())
        return;
    const FamiliaGrupo material = DoMaterial(Valor("CODIGO_MATERIAL"));
    pesquisa.ParamByName("EMPRESA").SetValue(Valor("CODIGO_EMPRESA"));
    pesquisa.ParamByName("FAMILIA").SetValue(material.familia);
    pesquisa.ParamByName("GRUPO").SetValue(material.grupo);
    // The shared list text has an account parameter as well; Null is bound because the search is
    // not about one given account.
    pesquisa.ParamByName("CODIGO_EMPENHO").SetValue(data::Variant::Null());
}

// The user name is compared without case, as every employee look-up does.
std::string RegrasClassificacao::PesquisaObjetoCustoSql() const {
    return requests::statements::PesquisaObjetosDoUsuario;
}

void RegrasClassificacao::LigaPesquisaObjetoCusto(data::TQuery& pesquisa) const {
    data::Variant conta = data::Variant::Null();
    if (Unificado()) {
        const ClassificacaoConta classificacao =
            LeClassificacaoConta(Valor("CODIGO_EMPENHO"), Valor("CODIGO_EMPRESA"));
        // A flag of 2 binds the ledger account and so ties the search to it. With 0 or 1, or
        // outside the unified case, CONTA stays Null.
        if (classificacao.possuiObjetoCusto > 1)
            conta = classificacao.codigoContaContabil;
    }
    pesquisa.ParamByName("CONTA").SetValue(conta);
}

}  // namespace purchasing
