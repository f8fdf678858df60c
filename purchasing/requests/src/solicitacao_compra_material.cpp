// The material rules of the purchase-request editor.
#include "purchasing/requests/solicitacao_compra_material.h"

#include "purchasing/common/consulta.h"
#include "purchasing/requests/solicitacao_compra_regras.h"
#include "purchasing/requests/statements.h"
#include "rtl/exceptions.h"
#include "rtl/strings.h"
#include "shell/zevra_lookups.h"

namespace purchasing {

namespace {

// Applies the material rules to the request row in contexto_. Verifica is the main path: it tests
// the user's permission and the warehouse, settles the account, copies the material's descriptive
// columns, tests whether it can be bought, and finally sets the forecast date. A failed test
// leaves through Recusa, which aborts the rest. TIPO 1 marks a stock request, which changes both
// the choice of account and the materials accepted. The context's callbacks are optional and are
// tested before use.
bool Inserindo(const data::TDataSet& registro) {
    return registro.State() == data::TDataSetState::dsInsert;
}

bool Configurado(const char* coluna) {
    return shell::ValorConfiguracao(coluna).ToInteger() == 1;
}

}  // namespace

bool RegrasMaterial::RequisicaoEstoque() const {
    return contexto_.registro.FieldByName("TIPO").AsInteger() == 1;
}

void RegrasMaterial::Bloqueio(const data::Variant& codigo) const {
    if (Material_Bloqueado(codigo))
        Recusa("Não é possível realizar esta operação com um material bloqueado !");
}

// Only a row being inserted loses its forecast; a saved request keeps its date when the material
// is emptied.
void RegrasMaterial::AoEsvaziar() const {
    if (Inserindo(contexto_.registro))
        contexto_.registro.FieldByName("PREVISAO_ENTREGA").Clear();
}

// Null means that the material cannot be requested under this type and warehouse, even if it
// exists; the name is looked up only after that test.
data::Variant RegrasMaterial::Descricao(const data::Variant& codigo) const {
    const data::Variant almoxarifado =
        contexto_.registro.FieldByName("CODIGO_ALMOXARIFADO").Value();
    if (!MaterialSolicitavel(codigo, RequisicaoEstoque(), almoxarifado))
        return data::Variant::Null();
    return shell::BuscaValor("ZEVRA_MAT.MATERIAL", "NOME", "CODIGO_MATERIAL", "", codigo);
}

std::string RegrasMaterial::MensagemNaoEncontrado() {
    return Configurado("UTILIZA_BAIXA_SOLICIT_COMPRA")
               ? "Material não cadastrado para o almoxarifado informado ou não Existente !"
               : "Material não Existente !";
}

// Permission is tested before anything is written to the row. The later steps depend on the
// material's data read here, since its family and group lead to the account.
void RegrasMaterial::Verifica(const data::Variant& codigo) {
    data::TDataSet& registro = contexto_.registro;
    const auto permissao =
        Consulta(requests::statements::MaterialPermitidoAoUsuario,
                 {{"USUARIO", rtl::Trim(shell::UsuarioAtual())}, {"MATERIAL", codigo}});
    if (permissao->IsEmpty())
        Recusa(
            "Usuário conectado não tem permissão para solicitar compra deste Material. Verificar "
            "permissão \"Solicitar Compra\" no cadastro de grupos de Família! !");

    const auto material = Consulta(requests::statements::DadosDoMaterial, {{"MATERIAL", codigo}});
    auto coluna = [&](const char* nome) -> data::TField& { return material->FieldByName(nome); };
    // This is the material's own default warehouse, and it is required even when the request
    // already names another one.
    if (coluna("CODIGO_ALMOXARIFADO").IsNull())
        Recusa("ATENÇÃO: O Material informado não possui um estoque padrão cadastrado !");
    // A request without a warehouse yet skips this test.
    if (!registro.FieldByName("CODIGO_ALMOXARIFADO").IsNull())
        ValidaAlmoxarifado(registro.FieldByName("CODIGO_ALMOXARIFADO").Value(),
                           registro.FieldByName("CODIGO_EMPRESA").Value(), codigo);
    // The account comes before the cost-object check, so that the check sees the row with the
    // account already chosen.
    DefineConta(coluna("CODIGO_FAMILIA").Value(), coluna("CODIGO_GRUPO").Value());
    if (contexto_.verificaObjetoCusto)
        contexto_.verificaObjetoCusto();
    // Only stock requests turn away direct-application materials; other types accept both kinds.
    if (RequisicaoEstoque() && coluna("APLICACAO_DIRETA").AsInteger() == 1)
        Recusa(
            "Material imcompatível com o tipo de solicitação!\nPara o tipo de soliticação "
            "ESTOQUE, somente serão aceitos materiais de estoque.");

    registro.FieldByName("MATERIAL").SetValue(coluna("NOME").Value());
    registro.FieldByName("FAMILIA").SetValue(coluna("FAMILIA").Value());
    registro.FieldByName("GRUPO").SetValue(coluna("GRUPO").Value());
    registro.FieldByName("UNIDADE_MEDIDA").SetValue(coluna("UNIDADE").Value());
    if (coluna("COMPRA").AsInteger() == 0)
        Recusa(
            "ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para "
            "compra ! ");
    if (coluna("ATIVO").AsInteger() == 0)
        Recusa(
            "Não será possível comprar este material, pois o grupo do mesmo está desativado! \n"
            "(FAMILIA = " +
            coluna("CODIGO_FAMILIA").AsString() + " - " + coluna("FAMILIA").AsString() +
            "; GRUPO = " + coluna("CODIGO_GRUPO").AsString() + " - " + coluna("GRUPO").AsString() +
            ")");
    if (contexto_.atualizaEstoque)
        contexto_.atualizaEstoque();
    // Codes 10, 10 and 12 in a row give true, false and true: the first call counts as a change
    // because nothing is remembered yet. Checking the same material again thus leaves the forecast
    // date alone.
    const bool mudou =
        data::VarIsNull(ultimoMaterial_) || ultimoMaterial_.ToDouble() != codigo.ToDouble();
    // Reached only when no test refused, so a refused material is not remembered and a later
    // accepted one is compared with the last accepted.
    ultimoMaterial_ = codigo;
    if (mudou)
        DataPrevista(codigo);
}

// Without rules of its own the group's single allowed account is the request's; a stock
// request always takes the first one. An empty list keeps the account the row has.
void RegrasMaterial::DefineConta(const data::Variant& familia, const data::Variant& grupo) const {
    const auto regras =
        Consulta(requests::statements::RegrasDoGrupo, {{"FAMILIA", familia}, {"GRUPO", grupo}});
    const bool estoque = RequisicaoEstoque();
    if (regras->FieldByName("QUANTIDADE").AsInteger() != 0 && !estoque)
        return;
    const std::vector<ContaPermitida> contas =
        ContasPermitidas(contexto_.registro.FieldByName("CODIGO_EMPRESA").Value(), familia, grupo);
    // With no rules and two allowed accounts, an ordinary request keeps its account while a stock
    // request takes the first. With one account, both take it.
    if (contas.empty() || (contas.size() != 1 && !estoque))
        return;
    contexto_.registro.FieldByName("CODIGO_EMPENHO").SetValue(contas.front().codigo);
    // Lets the account's own checks run on the value just written; when the account was left alone
    // they are not called from here.
    if (contexto_.verificaConta)
        contexto_.verificaConta();
}

// Works only on a row being inserted, so a saved request keeps its forecast date.
void RegrasMaterial::DataPrevista(const data::Variant& codigo) const {
    data::TDataSet& registro = contexto_.registro;
    if (!Inserindo(registro))
        return;
    const bool leadTime = Configurado("UTILIZA_LEAD_TIME");
    // The date is open to typing exactly when it is not calculated from the lead time.
    if (contexto_.habilitaPrevisao)
        contexto_.habilitaPrevisao(!leadTime);
    if (!leadTime) {
        registro.FieldByName("PREVISAO_ENTREGA").Clear();
        return;
    }
    const auto lead = Consulta(requests::statements::LeadTimeDoMaterial, {{"MATERIAL", codigo}});
    // Adding an integer to a date value adds whole days: a DATA of 45000 and a lead time of 15
    // give 45015. DATA must therefore be filled before the material is checked.
    registro.FieldByName("PREVISAO_ENTREGA")
        .SetAsDateTime(registro.FieldByName("DATA").AsDateTime() +
                       lead->FieldByName("LEAD_TIME").AsInteger());
}

}  // namespace purchasing
