// The purchase-request editor's code-field rules: the lookups that follow the record and the
// checks that run when a field is left (the fields are declared in the form).
#include "purchasing/common/consulta.h"
#include "purchasing/requests/detalhe_solicitacao_compra2_novo.h"
#include "purchasing/requests/solicitacao_compra_regras.h"
#include "purchasing/requests/statements.h"
#include "rtl/exceptions.h"
#include "shell/zevra_lookups.h"
#include "ui/dialogs.h"

namespace purchasing {

namespace statements = requests::statements;

// The search text is built from statement pieces. The first one must end where a company code can
// follow, since the code is written into the SQL as text and not bound as a parameter.
void TF_Detalhe_Solicitacao_Compra2_Novo::AlmoxarifadoPesquisa(ui::TObject*, std::string& sql) {
    sql = std::string(statements::CampoAlmoxarifadoPesquisa) + " " +
          Codigo(Registro().FieldByName("CODIGO_EMPRESA").Value());
    // The material condition is added only when the record has a material, so without one the
    // search is narrowed by company alone. No space is put between the company code and this
    // piece, so the statement must bring its own.
    if (!SemCodigo(Registro().FieldByName("CODIGO_MATERIAL")))
        sql += std::string(statements::CampoAlmoxarifadoDoMaterial) + " " +
               Codigo(Registro().FieldByName("CODIGO_MATERIAL").Value());
}

// The code being checked arrives as an argument, while company and material are read from the
// record. With no material in the record there is no pair to validate, and the code passes here.
void TF_Detalhe_Solicitacao_Compra2_Novo::AlmoxarifadoConfere(ui::TObject*,
                                                              const data::Variant& codigo) {
    if (!SemCodigo(Registro().FieldByName("CODIGO_MATERIAL")))
        ValidaAlmoxarifado(codigo, Registro().FieldByName("CODIGO_EMPRESA").Value(),
                           Registro().FieldByName("CODIGO_MATERIAL").Value());
}

// Clearing leaves the field null rather than zero, the state MaterialPesquisa tests with IsNull
// before it narrows by warehouse.
void TF_Detalhe_Solicitacao_Compra2_Novo::AlmoxarifadoDesconhecido(ui::TObject*) {
    Registro().FieldByName("CODIGO_ALMOXARIFADO").Clear();
}

// The materials offered depend on two values of the record: TIPO equal to 1 asks for the stock
// variant, and a null warehouse is passed on as empty text instead of a code.
void TF_Detalhe_Solicitacao_Compra2_Novo::MaterialPesquisa(ui::TObject*, std::string& sql) {
    const bool estoque = Registro().FieldByName("TIPO").AsInteger() == 1;
    const data::TField& almoxarifado = Registro().FieldByName("CODIGO_ALMOXARIFADO");
    // The pieces are joined with a literal AND, so MaterialNaoBloqueadoSql must give a bare
    // condition, and the text before it must end where a further condition can follow.
    sql = std::string(statements::CampoMaterialPesquisa) + " " +
          MateriaisSolicitaveisSql(estoque,
                                   almoxarifado.IsNull() ? "" : Codigo(almoxarifado.Value())) +
          " AND " + MaterialNaoBloqueadoSql();
}

// The description goes back through the output argument; EmpenhoConfere, by contrast, writes its
// label itself.
void TF_Detalhe_Solicitacao_Compra2_Novo::MaterialDescreve(ui::TObject*,
                                                           const data::Variant& codigo,
                                                           data::Variant& descricao) {
    descricao = regrasMaterial_->Descricao(codigo);
}

void TF_Detalhe_Solicitacao_Compra2_Novo::MaterialMensagem(ui::TObject*, std::string& mensagem) {
    mensagem = RegrasMaterial::MensagemNaoEncontrado();
}

void TF_Detalhe_Solicitacao_Compra2_Novo::MaterialConfere(ui::TObject*,
                                                          const data::Variant& codigo) {
    regrasMaterial_->Verifica(codigo);
}

void TF_Detalhe_Solicitacao_Compra2_Novo::MaterialBloqueio(ui::TObject*,
                                                           const data::Variant& codigo) {
    regrasMaterial_->Bloqueio(codigo);
}

void TF_Detalhe_Solicitacao_Compra2_Novo::MaterialVazio(ui::TObject*) {
    regrasMaterial_->AoEsvaziar();
}

// The text returned here and the binding in EmpenhoLigaPesquisa come from the same rules object. A
// parameter added to one must be handled in the other.
void TF_Detalhe_Solicitacao_Compra2_Novo::EmpenhoPesquisa(ui::TObject*, std::string& sql) {
    sql = regrasClassificacao_->PesquisaContaSql();
}

void TF_Detalhe_Solicitacao_Compra2_Novo::EmpenhoLigaPesquisa(ui::TObject*,
                                                              data::TQuery& pesquisa) {
    regrasClassificacao_->LigaPesquisaConta(pesquisa);
}

// The wording follows plano_contas_unificado: with 1 the field is presented as an accounting
// account, with any other value as an empenho.
void TF_Detalhe_Solicitacao_Compra2_Novo::EmpenhoMensagem(ui::TObject*, std::string& mensagem) {
    mensagem =
        plano_contas_unificado == 1 ? "Conta contábil inexistente !" : "Empenho Inexistente !";
}

void TF_Detalhe_Solicitacao_Compra2_Novo::EmpenhoConfere(ui::TObject*,
                                                         const data::Variant& codigo) {
    Label18->SetCaption(
        shell::BuscaValor("ZEVRA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", "", codigo)
            .ToString());
    // The label already shows the description when the account is checked. A refusal by abort
    // empties it, and the rethrow lets the caller see the refusal; swallowing it would make the
    // code look accepted.
    try {
        regrasClassificacao_->VerificaConta(codigo);
    } catch (const rtl::EAbort&) {
        Label18->SetCaption("");
        throw;
    }
}

// Under the unified plan the account in the record is checked before the search is built. If that
// check throws, sql keeps the value it came with.
void TF_Detalhe_Solicitacao_Compra2_Novo::ObjetoCustoPesquisa(ui::TObject*, std::string& sql) {
    if (plano_contas_unificado == 1)
        regrasClassificacao_->VerificaContaContabil(
            Registro().FieldByName("CODIGO_EMPENHO").Value());
    sql = regrasClassificacao_->PesquisaObjetoCustoSql();
}

void TF_Detalhe_Solicitacao_Compra2_Novo::ObjetoCustoLigaPesquisa(ui::TObject*,
                                                                  data::TQuery& pesquisa) {
    regrasClassificacao_->LigaPesquisaObjetoCusto(pesquisa);
}

// This check needs only the code itself, so it is called on the class and reads nothing from the
// record.
void TF_Detalhe_Solicitacao_Compra2_Novo::ObjetoCustoConfere(ui::TObject*,
                                                             const data::Variant& codigo) {
    RegrasClassificacao::VerificaObjetoCusto(codigo);
}

// An unknown code is not an active one either.
void TF_Detalhe_Solicitacao_Compra2_Novo::ObjetoCustoDesconhecido(ui::TObject*) {
    ui::MessageDlg(RegrasClassificacao::MensagemObjetoInativo(), ui::TMsgDlgType::mtWarning,
                   ui::mbOK);
}

}  // namespace purchasing
