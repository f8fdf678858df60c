// The quotation editor's closing of the purchase: the orders generated from the winners, the
// closing window shown on them, and the list read again with the process's new situation.
#include "outro_usuario.h"
#include "purchasing/common/consulta.h"
#include "purchasing/quotation/apuracao_vencedor.h"
#include "purchasing/quotation/editor/cotacao_compra_detalhe.h"
#include "purchasing/quotation/editor/statements.h"
#include "shell/mensagens.h"
#include "shell/transacao.h"
#include "ui/check_box.h"
#include "ui/dialogs.h"
#include "ui/speed_button.h"

namespace purchasing {

namespace sql = quotation::editor::statements;

namespace {

using shell::Erro;

}  // namespace

// Turns the determined winners into orders, or brings existing orders back, and holds the closing
// window open on them. The button handler reads the orders again and compares them with the state
// its caption shows, refusing when the two disagree. FechaCompra then generates what is missing in
// one transaction, and fills the tabs and shows the window in a second step. The closing window is
// created at first use and kept, so its tabs are rebuilt each time. It calls back into this editor
// to read the orders again and to reset the buttons after an undo.
TF_CotacaoCompraDetalheFechamento& TF_CotacaoCompraDetalhe::Fechamento() {
    if (FFechamento == nullptr)
        FFechamento = ui::CreateForm<TF_CotacaoCompraDetalheFechamento>(this, *this);
    return *FFechamento;
}

void TF_CotacaoCompraDetalhe::LeOrdensCompra() {
    AbreNoProcesso(*Q_ExisteOrdemCompra);
}

void TF_CotacaoCompraDetalhe::AposDesfazerFechamento() {
    HabilitaBotoes();
}

void TF_CotacaoCompraDetalhe::b_FecharCotacaoClick(ui::TObject*) {
    // Pending edits are saved first, because the orders are generated in the database from what is
    // stored there.
    SalvaProcessoEmEdicao();
    LeOrdensCompra();
    const bool ordens = !Q_ExisteOrdemCompra->IsEmpty();
    const bool vencedor = ExisteVencedor();
    // The action the button offers, taken from the screen and not from the database. After the
    // three tests below, two cases remain: no orders, a winner and an offer to close, or orders
    // present and an offer to reopen.
    const bool fechar = !ordensNaTela_;
    if (!ordens && !vencedor && fechar) {
        Erro(
            "Não é possível Fechar a Compra sem antes Apurar o Vencedor! Por favor, saia e entre "
            "novamente neste Processo de Compra para Atualizar sua tela! ");
        return;
    }
    if (!ordens && !fechar) {
        Erro(
            "Esta Compra já foi reaberta por outro usuário! Por favor, saia e entre novamente "
            "neste Processo de Compra para Atualizar sua tela! ");
        return;
    }
    if (ordens && fechar) {
        Erro(kCompraFechadaPorOutro);
        return;
    }
    // Here the orders found and the button's offer agree, so the question matches the caption the
    // user clicked.
    if (ui::MessageDlg(ordens ? "Deseja reabrir a compra?" : "Deseja fechar a compra?",
                       ui::TMsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo) == ui::mrYes) {
        // Participants still open refuse a reopening as well as a closing; the test for items
        // below applies to closing alone.
        if (const auto recusa = ApuracaoVencedor(IdCotacao()).RecusaParticipantesAbertos()) {
            Erro(*recusa);
            return;
        }
        if (Q_Material->IsEmpty() && fechar) {
            Erro("! Atenção! Não é possível fechar a compra sem os itens informados! ");
            return;
        }
        FechaCompra();
    }
    // Also reached when the user answers no, but not after a refusal. It follows the state on
    // screen, which FechaCompra may have changed.
    DBCkB_Redespacho->SetEnabled(!ordensNaTela_);
}

// With orders already there ("&Reabrir Compra") no routine runs: the closing window shows
// them again.
void TF_CotacaoCompraDetalhe::FechaCompra() {
    shell::EmTransacao([&] {
        // Relies on the orders read by the button handler just before. If this ran with orders
        // present, it would generate them a second time.
        if (Q_ExisteOrdemCompra->IsEmpty())
            Executa(sql::GeraOrdensDeCompra,
                    {{"ANO", MainTable->FieldByName("ANO_PROCESSO").Value()},
                     {"NUMERO", MainTable->FieldByName("NUMERO_PROCESSO").Value()}});
        MontarAbrirQueryMaterial();
    });
    // Declared outside the block because the list needs it after the window closes; it stays false
    // when there are no orders.
    bool aprovado = false;
    // The closing window's own saves decide their transactions: none is started around it.
    shell::EmTransacao(
        [&] {
            LeOrdensCompra();
            // Leaves only this block: the list is still updated and the process is still located
            // again below.
            if (Q_ExisteOrdemCompra->IsEmpty())
                return;
            TF_CotacaoCompraDetalheFechamento& fechamento = Fechamento();
            // The window is reused, so tabs from an earlier closing would otherwise remain beside
            // the new ones.
            fechamento.tabOC->ClearTabs();
            std::string texto;
            for (; !Q_ExisteOrdemCompra->Eof(); Q_ExisteOrdemCompra->Next()) {
                const std::string ordem =
                    Q_ExisteOrdemCompra->FieldByName("ORDEM_COMPRA").AsString();
                fechamento.tabOC->AddTab(ordem);
                texto += (texto.empty() ? "" : "; ") + ordem;
            }
            // The loop ended past the last row. Approval is taken from the first order alone.
            Q_ExisteOrdemCompra->First();
            aprovado = Q_ExisteOrdemCompra->FieldByName("APROVADO").AsString() == "S";
            if (MainTable->State() == data::TDataSetState::dsBrowse)
                MainTable->Edit();
            MainTable->FieldByName("ORDEM_COMPRA").SetAsString(texto);
            // The order list is saved before the window opens, so it is stored whatever the user
            // does there.
            MainTable->Post();
            gbOrdensCompras->SetVisible(true);
            for (int n = 1; n <= participantes_; ++n)
                CopiaDoParticipante(n).PanelFornecedorBotoes()->SetEnabled(false);
            // Marks the orders as on screen, so the next click on the button is treated as a
            // reopening.
            MostraEstadoProcesso(true, true);
            b_vencedor->SetEnabled(false);
            // Blocks until the window closes; a release or an undo happens inside this call, and
            // the lines after the block run on its result.
            fechamento.ShowModal();
        },
        false);
    if (lista_ != nullptr)
        lista_->MostraCompraFechada(aprovado);
    RelocalizaProcesso();
}

}  // namespace purchasing
