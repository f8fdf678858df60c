/*
 * Edits one row of an item's financial distribution: its commitment or ledger account, its cost
 * object and its value. Liga must come first, handing over the rows, the item and the header,
 * which stay owned by others. FormShow then reads the company and the account plan setting, on
 * which the later lookups depend. Under the unified plan, the chosen account decides whether the
 * cost object is fixed, free or empty, and the same decision enables or locks its field and search
 * button. Outside that plan the cost object stays open to the user.
 */
#include "directorders/orders/editor/ordem_compra_direta_detalhe_item_distribuicao.h"

#include "data/fields.h"
#include "directorders/orders/editor/empenho_distribuicao.h"
#include "directorders/orders/editor/habilitacao_campos.h"
#include "directorders/orders/editor/objeto_custo_distribuicao.h"
#include "directorders/orders/editor/statements.h"
#include "rtl/exceptions.h"
#include "shell/zevra_lookups.h"
#include "ui/types.h"

namespace directorders {

namespace sql = orders::editor::statements;

namespace {

bool Editando(const data::TDataSet& linha) {
    return linha.State() == data::TDataSetState::dsEdit ||
           linha.State() == data::TDataSetState::dsInsert;
}

}  // namespace

TF_OrdemCompraDiretaDetalheItemDistribuicao::TF_OrdemCompraDiretaDetalheItemDistribuicao(
    ui::TComponent* owner)
    : framework::TCF_DetailGridXE(owner) {
    BuildComponents();
}

TF_OrdemCompraDiretaDetalheItemDistribuicao::~TF_OrdemCompraDiretaDetalheItemDistribuicao() =
    default;

// The three references are kept as addresses and must outlive this window. The item editor calls
// this right after creating the window and makes a new one whenever the group is adjusted, so a
// window is not carried over to another item.
void TF_OrdemCompraDiretaDetalheItemDistribuicao::Liga(DistribuicaoDoItem& distribuicao,
                                                       data::TDataSet& item,
                                                       data::TDataSet& cabecalho) {
    distribuicao_ = &distribuicao;
    item_ = &item;
    cabecalho_ = &cabecalho;
    DS_Distrib->SetDataSet(&distribuicao.Linhas());
    DS_TotalDistrib->SetDataSet(&distribuicao.Total());
}

data::TDataSet& TF_OrdemCompraDiretaDetalheItemDistribuicao::Linha() const {
    if (distribuicao_ == nullptr)
        throw rtl::Exception("A janela " + Name() +
                             " não tem a distribuição do item: Liga primeiro");
    return distribuicao_->Linhas();
}

data::TDataSet& TF_OrdemCompraDiretaDetalheItemDistribuicao::Item() const {
    // Called only for its check: Liga sets the three pointers together, so once the distribution
    // is present the item is too.
    Linha();
    return *item_;
}

// Built anew on each call, so a material or application changed in the item is seen at once. The
// search, the acceptance test and the refusal message all start from this context and therefore
// follow the same variant.
ContextoEmpenho TF_OrdemCompraDiretaDetalheItemDistribuicao::ContextoDoEmpenho() const {
    return ContextoEmpenho{
        .variante = VarianteDoEmpenho(Item().FieldByName("TIPO_APLICACAO").AsString(),
                                      plano_contas_unificado),
        .empresa = Empresa,
        .codigoMaterial = Item().FieldByName("CODIGO_MATERIAL").Value(),
    };
}

void TF_OrdemCompraDiretaDetalheItemDistribuicao::EmpenhoPesquisa(ui::TObject*, std::string& sql) {
    sql = PesquisaEmpenhoSql(ContextoDoEmpenho());
}

void TF_OrdemCompraDiretaDetalheItemDistribuicao::EmpenhoDescreve(ui::TObject*,
                                                                  const data::Variant& codigo,
                                                                  data::Variant& descricao) {
    // A refused code leaves descricao as the caller passed it; only an accepted one is looked up.
    if (!EmpenhoAceito(ContextoDoEmpenho(), codigo))
        return;
    descricao = shell::ValorDaChave(sql::DescricaoEmpenhoAtivo, codigo);
}

void TF_OrdemCompraDiretaDetalheItemDistribuicao::EmpenhoMensagem(ui::TObject*,
                                                                  std::string& mensagem) {
    mensagem = MensagemEmpenhoRecusado(ContextoDoEmpenho().variante);
}

void TF_OrdemCompraDiretaDetalheItemDistribuicao::EmpenhoDescrito(ui::TObject*,
                                                                  const data::Variant& descricao) {
    data::TField& campo = Linha().FieldByName("DESCRICAO_EMPENHO");
    if (data::VarIsNull(descricao))
        campo.Clear();
    else
        campo.SetValue(descricao);
}

void TF_OrdemCompraDiretaDetalheItemDistribuicao::EmpenhoConfereConta(ui::TObject*,
                                                                      const data::Variant& codigo) {
    // Only the unified plan ties the cost object to an account; otherwise the code is not examined
    // here and the cost object stays as typed.
    if (plano_contas_unificado == 1)
        verifica_conta_contabil(codigo);
}

void TF_OrdemCompraDiretaDetalheItemDistribuicao::dbObjCustoExit(ui::TObject*) {
    VerificaObjetoCusto();
}

void TF_OrdemCompraDiretaDetalheItemDistribuicao::dbObjCustoKeyDown(ui::TObject*, ui::Word& Key,
                                                                    ui::TShiftState) {
    if (Key != ui::VK_F3)
        return;
    // Zeroing the key consumes F3, so the control does not process it again after the search.
    Key = 0;
    PesquisaObjetoCusto();
}

void TF_OrdemCompraDiretaDetalheItemDistribuicao::b_ObjCustoClick(ui::TObject*) {
    PesquisaObjetoCusto();
}

void TF_OrdemCompraDiretaDetalheItemDistribuicao::FormShow(ui::TObject* Sender) {
    FirstTabField = dbValor;
    TCF_DetailGridXE::FormShow(Sender);
    Empresa = cabecalho_ == nullptr ? 0 : cabecalho_->FieldByName("CODIGO_EMPRESA").AsInteger();
    // A missing setting counts as 0, the separate plan. The setting and Empresa must both be
    // loaded before the account check below, which uses them.
    const data::Variant plano = shell::ValorConfiguracao("plano_contas_unificado");
    plano_contas_unificado = data::VarIsClear(plano) ? 0 : static_cast<int>(plano.ToDouble());
    // Unlocked first, because an earlier account may have locked the field. An existing row under
    // the unified plan is then checked again and may lock it; a new row has no account yet and
    // stays open.
    HabilitaObjetoCusto(true);
    if (Linha().State() == data::TDataSetState::dsEdit && plano_contas_unificado == 1)
        verifica_conta_contabil(Linha().FieldByName("CODIGO_EMPENHO").Value());
    lblEmpenho->SetCaption(plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");
}

void TF_OrdemCompraDiretaDetalheItemDistribuicao::B_NovoClick(ui::TObject* Sender) {
    TCF_DetailGridXE::B_NovoClick(Sender);
    // The total is read again only after the base handler has done its work, so that it reflects
    // what that handler changed.
    distribuicao_->AtualizaTotal();
}

// The button's state is also the gate for the search: PesquisaObjetoCusto returns when it is
// disabled, which blocks F3 along with the click.
void TF_OrdemCompraDiretaDetalheItemDistribuicao::HabilitaObjetoCusto(bool habilitado) {
    b_ObjCusto->SetEnabled(habilitado);
    HabilitaCampo(*dbObjCusto, habilitado);
}

// Applies the account's rule to the current row and returns the account, which PesquisaObjetoCusto
// uses to build its search and the distribution's rules receive through a callback. The row is put
// in edit whatever the outcome, even when no field is written.
ContaDaDistribuicao TF_OrdemCompraDiretaDetalheItemDistribuicao::verifica_conta_contabil(
    const data::Variant& codigo_empenho) {
    const ContaDaDistribuicao conta = LeContaContabil(codigo_empenho, Empresa);
    data::TDataSet& linha = Linha();
    if (!Editando(linha))
        linha.Edit();
    switch (ObjetoCustoDaConta(conta)) {
        case ObjetoDaConta::Fixo:
            linha.FieldByName("CODIGO_OBJETO_CUSTO").SetValue(conta.codigoObjetoCusto);
            linha.FieldByName("DESCRICAO_OBJ").SetValue(conta.descricaoObjeto);
            HabilitaObjetoCusto(false);
            break;
        // The cost object already on the row is kept; the user may change it.
        case ObjetoDaConta::Livre:
            HabilitaObjetoCusto(true);
            break;
        // Any earlier cost object is removed as well as locked, so one chosen for another account
        // does not remain on the row.
        case ObjetoDaConta::Vazio:
            linha.FieldByName("CODIGO_OBJETO_CUSTO").Clear();
            linha.FieldByName("DESCRICAO_OBJ").Clear();
            HabilitaObjetoCusto(false);
            break;
    }
    return conta;
}

// Only a warning: leaving the field is never refused.
void TF_OrdemCompraDiretaDetalheItemDistribuicao::VerificaObjetoCusto() {
    data::TField& codigo = Linha().FieldByName("CODIGO_OBJETO_CUSTO");
    data::TField& descricao = Linha().FieldByName("DESCRICAO_OBJ");
    // An empty code is accepted without a warning. The old description goes with it, but only if
    // the row is in edit, so leaving the field never starts an edit.
    if (codigo.IsNull() || codigo.AsString().empty()) {
        if (Editando(Linha()))
            descricao.Clear();
        return;
    }
    const ObjetoCusto objeto = LeObjetoCusto(codigo.Value());
    if (objeto.situacao == ObjetoCusto::Situacao::Ativo) {
        if (Editando(Linha()))
            descricao.SetValue(objeto.descricao);
        return;
    }
    AvisaObjetoCusto(objeto);
    if (dbObjCusto->CanFocus())
        dbObjCusto->SetFocus();
}

void TF_OrdemCompraDiretaDetalheItemDistribuicao::PesquisaObjetoCusto() {
    if (!b_ObjCusto->Enabled())
        return;
    if (dbObjCusto->CanFocus())
        dbObjCusto->SetFocus();
    std::optional<ContaDaDistribuicao> conta;
    // The account is read again so the search follows the row's present code. Without the unified
    // plan conta stays empty and the search receives a null pointer.
    if (plano_contas_unificado == 1)
        conta = verifica_conta_contabil(Linha().FieldByName("CODIGO_EMPENHO").Value());
    // The search is run within this same statement, so the lambda's reference to the local conta
    // remains valid.
    const data::Variant escolhido = framework::NaPesquisaGlobalXE(
        [&conta] { return PesquisaObjetoCustoSql(conta ? &*conta : nullptr); }, 1, 2, 1)();
    // Nothing was chosen: the row keeps its cost object and description.
    if (data::VarIsNull(escolhido))
        return;
    data::TDataSet& linha = Linha();
    if (!Editando(linha))
        linha.Edit();
    linha.FieldByName("CODIGO_OBJETO_CUSTO").SetValue(escolhido);
    linha.FieldByName("DESCRICAO_OBJ")
        .SetValue(shell::ValorDaChave(sql::DescricaoObjetoCustoAtivo, escolhido));
}

}  // namespace directorders
