// The item editor's group "Distribuição Financeira": shown for an item of direct application,
// with the item's distribution rows, their buttons, the distribution table and its generation;
// the window keeps its height as made with it and loses the group's height without it, however
// often the application is left. No pending event is run here: during the opening it would
// reach the controls before they follow the order's state. The rows' rules are
// DistribuicaoDoItem's; the row being typed is the distribution editor's, made anew for each
// item of direct application.
#include <utility>

#include "data/fields.h"
#include "directorders/orders/editor/ordem_compra_direta_detalhe_item.h"
#include "directorders/orders/editor/ordem_compra_direta_detalhe_item_distribuicao.h"
#include "directorders/orders/editor/tabela_rateio.h"
#include "directorders/orders/editor/validacao_distribuicao.h"
#include "rtl/exceptions.h"
#include "shell/transacao.h"
#include "ui/form.h"

namespace directorders {

void TF_OrdemCompraDiretaDetalheItem::DeclaraDistribuicao() {
    distribuicao_ = std::make_unique<DistribuicaoDoItem>(*Q_Distrib, *Q_TotalDistrib, [this] {
        TF_OrdemCompraDiretaDetalheItemDistribuicao& editor = EditorDistribuicao();
        return ContextoDistribuicao{
            .empresa = editor.Empresa,
            .planoContasUnificado = editor.plano_contas_unificado,
            .tipoAplicacao = Item().FieldByName("TIPO_APLICACAO").AsString(),
            .empresaDaLista = Ordem().CabecalhoDaOrdem().FieldByName("CODIGO_EMPRESA").Value(),
            .verificaContaContabil =
                [&editor](const data::Variant& empenho) {
                    return editor.verifica_conta_contabil(empenho);
                },
            .dispensaValidacao = [this] { vNaoValidarDistribuicao = true; },
            .confereOrdem = [this] { Ordem().ConfereSituacao(); },
        };
    });
    Adiciona1->OnClick = [this](ui::TObject* sender) { B_AdicionaClick(sender); };
    Modifica1->OnClick = [this](ui::TObject* sender) { B_AlteraClick(sender); };
    Exclui1->OnClick = [this](ui::TObject* sender) { B_ExcluiClick(sender); };
    edtTabelaDistribuicao->OnKeyDown = [this](ui::TObject*, ui::Word& key, ui::TShiftState) {
        if (key != ui::VK_F3)
            return;
        key = 0;
        btnTabelaDistribuicaoClick(btnTabelaDistribuicao);
    };
}

TF_OrdemCompraDiretaDetalheItemDistribuicao& TF_OrdemCompraDiretaDetalheItem::EditorDistribuicao()
    const {
    if (F_OrdemCompraDiretaDetalheItemDistribuicao == nullptr)
        throw rtl::Exception("O item não é de aplicação direta: não tem distribuição financeira");
    return *F_OrdemCompraDiretaDetalheItemDistribuicao;
}

void TF_OrdemCompraDiretaDetalheItem::LiberaEditorDistribuicao() {
    if (F_OrdemCompraDiretaDetalheItemDistribuicao == nullptr)
        return;
    F_OrdemCompraDiretaDetalheItemDistribuicao->Free();
    F_OrdemCompraDiretaDetalheItemDistribuicao = nullptr;
}

void TF_OrdemCompraDiretaDetalheItem::AjustaDistribuicao() {
    const bool direta = rgAplicacao->ItemIndex() == 1;
    LiberaEditorDistribuicao();
    if (direta) {
        distribuicao_->Abre(Item().FieldByName("ID_ITEM_COMPRA").Value());
        F_OrdemCompraDiretaDetalheItemDistribuicao =
            ui::CreateForm<TF_OrdemCompraDiretaDetalheItemDistribuicao>(nullptr);
        F_OrdemCompraDiretaDetalheItemDistribuicao->Liga(*distribuicao_, Item(),
                                                         Ordem().CabecalhoDaOrdem());
    }
    gbDistribuicao->SetVisible(direta);
    SetHeight(direta ? tamanhoOriginalTela
                     : tamanhoOriginalTela - tamanhoOriginalGrupoDistribuicao);
}

void TF_OrdemCompraDiretaDetalheItem::AtualizaTotalDistribuicao() {
    distribuicao_->AtualizaTotal();
}

bool TF_OrdemCompraDiretaDetalheItem::ValidaDistribuicao() {
    return directorders::ValidaDistribuicao({
        .idItemCompra = Item().FieldByName("ID_ITEM_COMPRA").Value(),
        .valorTotal = Item().FieldByName("VALOR_TOTAL").AsFloat(),
        .aplicacaoDireta = rgAplicacao->ItemIndex() == 1,
        .permiteAlteracao = Ordem().PermiteAlteracao(),
    });
}

void TF_OrdemCompraDiretaDetalheItem::FormCloseQuery(ui::TObject*, bool& CanClose) {
    CanClose = vNaoValidarDistribuicao || ValidaDistribuicao();
}

void TF_OrdemCompraDiretaDetalheItem::rgAplicacaoExit(ui::TObject*) {
    AjustaDistribuicao();
}

void TF_OrdemCompraDiretaDetalheItem::rgAplicacaoClick(ui::TObject*) {
    rgAplicacao->DataLink().UpdateRecord();
    AjustaDistribuicao();
}

// The item is stored before its first row, so that the rows have it.
void TF_OrdemCompraDiretaDetalheItem::GravaItemEmEdicao() {
    if (!EditandoItem())
        return;
    Grava();
    Altera();
}

void TF_OrdemCompraDiretaDetalheItem::B_AdicionaClick(ui::TObject*) {
    if (!B_Adiciona->Enabled())
        return;
    GravaItemEmEdicao();
    AtualizaTotalDistribuicao();
    EditorDistribuicao().NovoRegistro(*Q_Distrib);
}

void TF_OrdemCompraDiretaDetalheItem::B_AlteraClick(ui::TObject*) {
    if (!B_Altera->Enabled() || Q_Distrib->IsEmpty())
        return;
    GravaItemEmEdicao();
    AtualizaTotalDistribuicao();
    EditorDistribuicao().AlteraRegistro(*Q_Distrib);
}

void TF_OrdemCompraDiretaDetalheItem::B_ExcluiClick(ui::TObject*) {
    if (!B_Exclui->Enabled() || Q_Distrib->IsEmpty())
        return;
    EditorDistribuicao().ExcluiRegistro(*Q_Distrib, true, ui::mrNone);
    AtualizaTotalDistribuicao();
}

void TF_OrdemCompraDiretaDetalheItem::btnTabelaDistribuicaoClick(ui::TObject*) {
    if (!btnTabelaDistribuicao->Enabled())
        return;
    if (edtTabelaDistribuicao->CanFocus())
        edtTabelaDistribuicao->SetFocus();
    const data::Variant tabela =
        framework::NaPesquisaGlobalXE([] { return PesquisaTabelaRateioSql(); }, 1, 2, 1)();
    if (data::VarIsNull(tabela))
        return;
    edtTabelaDistribuicao->SetText(data::VarToStr(tabela));
    edtTabelaDistribuicaoExit(edtTabelaDistribuicao);
}

// Never refuses the exit: whatever fails leaves the description empty, and only a number that
// names no table is told.
void TF_OrdemCompraDiretaDetalheItem::edtTabelaDistribuicaoExit(ui::TObject*) {
    if (!btnTabelaDistribuicao->Enabled())
        return;
    txtTabelaDistribuicao->SetCaption("");
    const std::string texto = edtTabelaDistribuicao->Text();
    if (!NumeroDaTabela(texto))
        return;
    data::Variant descricao;
    try {
        descricao = DescricaoDaTabela(texto);
    } catch (const std::exception&) {
        return;
    }
    if (data::VarIsNull(descricao))
        ui::MessageDlg(kTabelaNaoLocalizada, ui::TMsgDlgType::mtError, ui::mbOK);
    else
        txtTabelaDistribuicao->SetCaption(data::VarToStr(descricao));
}

// The question comes first, so that no dialog waits while the save holds the write lock.
void TF_OrdemCompraDiretaDetalheItem::btnGerarDistribuicaoClick(ui::TObject*) {
    if (!btnGerarDistribuicao->Enabled())
        return;
    const std::optional<long long> tabela = TabelaConfirmada(edtTabelaDistribuicao->Text());
    if (!tabela) {
        GravaItemEmEdicao();
        return;
    }
    GravaItemComDistribuicao(*tabela);
    distribuicao_->Abre(Item().FieldByName("ID_ITEM_COMPRA").Value());
}

// The rows are made from the item's value inside its save's transaction, before the commit:
// the item and its distribution are stored together or not at all.
void TF_OrdemCompraDiretaDetalheItem::GravaItemComDistribuicao(long long tabela) {
    const data::Variant idItem = Item().FieldByName("ID_ITEM_COMPRA").Value();
    const auto gera = [&] {
        Ordem().ConfereSituacao();
        GeraDistribuicao(tabela, idItem);
    };
    if (!EditandoItem()) {
        shell::NaTransacao(MainTable->Database(), gera);
        return;
    }
    const std::function<void(bool)> anterior = std::exchange(OnCommit, [&](bool) { gera(); });
    try {
        Grava();
    } catch (...) {
        OnCommit = anterior;
        throw;
    }
    OnCommit = anterior;
    Altera();
}

}  // namespace directorders
