/*
 * Collects the reasons for a change of winners, for quantities above the request, or for both, and
 * saves them together. The flags in the winners' window decide which memos are shown, required and
 * written. OK checks the texts before the transaction begins, and lowers the flags and reloads the
 * items once it has ended. The winners' window is held by reference and must outlive this one.
 */
#include "purchasing/quotation/cotacao_compra_detalhe_vencedores_justificativa.h"

#include "purchasing/common/consulta.h"
#include "purchasing/quotation/cotacao_compra_detalhe_vencedores.h"
#include "purchasing/quotation/statements.h"
#include "rtl/strings.h"
#include "shell/transacao.h"
#include "shell/zevra_audit.h"
#include "shell/zevra_query.h"
#include "ui/dialogs.h"
#include "ui/memo.h"

namespace purchasing {

namespace {

namespace sql = quotation::statements;

// The message with the focus on the memo to fill in; false when the memo is empty.
bool Preenchido(ui::TMemo& memo, const char* mensagem) {
    // Blanks alone count as empty; no minimum length is asked for here.
    if (!rtl::Trim(memo.Text()).empty())
        return true;
    ui::MessageDlg(mensagem, ui::TMsgDlgType::mtError, ui::mbOK);
    memo.SetFocus();
    return false;
}

}  // namespace

TF_CotacaoCompraDetalheVencedoresJustificativa::TF_CotacaoCompraDetalheVencedoresJustificativa(
    ui::TComponent* owner, TF_CotacaoCompraDetalheVencedores& vencedores)
    : framework::TFilter(owner), vencedores_(vencedores) {
    BuildComponents();
    shell::ConnectToModule(*this);
    SetBorderIcons(0);
}

void TF_CotacaoCompraDetalheVencedoresJustificativa::FormShow(ui::TObject*) {
    GroupBox1->SetVisible(vencedores_.vencedor);
    GroupBox2->SetVisible(vencedores_.quantidade);
    SetHeight(vencedores_.quantidade ? 228 : 150);
    // Cancel is hidden while a quantity reason is due: the typed quantities are already stored by
    // the time this window opens.
    B_Cancela->SetVisible(!vencedores_.quantidade);
}

void TF_CotacaoCompraDetalheVencedoresJustificativa::B_OKClick(ui::TObject* Sender) {
    // Both texts are checked before anything is written, so a missing second reason cannot leave
    // the first one saved alone.
    if (vencedores_.vencedor &&
        !Preenchido(*Memo1,
                    "É necessário informar a justificativa por adicionar/remover "
                    "vencedores no Processo de Compra!"))
        return;
    if (vencedores_.quantidade &&
        !Preenchido(*Memo2,
                    "É necessário informar a justificativa por informar quantidade "
                    "maior que a solicitada!"))
        return;
    const ItemVencedores& item = vencedores_.Item;
    // One transaction, taken before the routine checks that the purchase has no orders, so a
    // closing by another buyer either comes first or waits for the new winners; the audit
    // entry, which commits, comes last.
    shell::EmTransacao([&] {
        if (vencedores_.vencedor)
            Executa(sql::AdicionaVencedorJustificado, {{"ID_COTACAO_COMPRA", item.idCotacao},
                                                       {"CODIGO_MATERIAL", item.codigoMaterial},
                                                       {"JUSTIFICATIVA", Memo1->Text()}});
        // Written in the same transaction as the winners, so a failure here also keeps the audit
        // entry below from being reached.
        if (vencedores_.quantidade)
            GravarJustificativaQuantidadeVencedores();
        // A quantity reason on its own leaves no audit entry.
        if (vencedores_.vencedor)
            shell::GravaLogAuditoria(
                "(Alteração) Adicionado/Removido Vencedor no Processo de Compra: " +
                    item.processoCompra + " (Material: " + Codigo(item.codigoMaterial) +
                    " - Vencedor(es) Anterior(es): " + vencedores_.vencedores_anteriores +
                    " - Vencedores Atuais: " + vencedores_.vencedores_atuais + ")",
                "UPDATE", "F_CotacaoCompraDetalheVencedoresJustificativa");
    });
    // Lowered only after the transaction has ended without an exception; otherwise they stay up,
    // and another OK makes the same checks and writes.
    vencedores_.vencedor = false;
    vencedores_.quantidade = false;
    if (vencedores_.RecarregaItens)
        vencedores_.RecarregaItens();
    framework::TFilter::B_OKClick(Sender);
}

// Runs inside the transaction B_OKClick opens. The text is the only value bound here; neither the
// item nor the winners are passed.
void TF_CotacaoCompraDetalheVencedoresJustificativa::GravarJustificativaQuantidadeVencedores() {
    Executa(sql::GravaJustificativaQuantidade, {{"JUSTIFICATIVA", Memo2->Text()}});
}

}  // namespace purchasing
