/*
 * Asks the buyer for a written reason and stores it, either for giving a material another winner
 * or for a quantity that differs from the one requested. The flags, Item and QueryFornecedor have
 * to be set before the window is used, since the caption, the questions and the statements' keys
 * come from them. OK picks its path from the flags; a refused text keeps the window open,
 * otherwise the base class's OK handler runs last.
 */
#include "purchasing/quotation/cotacao_compra_detalhe_justificativa.h"

#include "data/dataset.h"
#include "purchasing/common/consulta.h"
#include "purchasing/quotation/statements.h"
#include "rtl/strings.h"
#include "rtl/unicode.h"
#include "shell/transacao.h"
#include "shell/zevra_audit.h"
#include "shell/zevra_query.h"
#include "ui/dialogs.h"

namespace purchasing {

namespace sql = quotation::statements;

namespace {

// Compared with a count of characters, not bytes, so an accented letter counts once. The messages
// passed to JustificativaAceita spell out the same 15 and must change with it.
constexpr std::size_t kMinimoCaracteres = 15;
constexpr const char* kSemJustificativa = "É necessário informar a justificativa!";

// Any answer but Yes counts as no.
bool Pergunta(const std::string& texto) {
    return ui::MessageDlg(texto, ui::TMsgDlgType::mtConfirmation, ui::mbYesNo) == ui::mrYes;
}

// An empty or too short text is refused with its message; the blanks around it do not count.
bool JustificativaAceita(const std::string& texto, const char* muitoCurta) {
    // The trimmed copy serves only for measuring; the callers store the memo's text as typed.
    // Fourteen letters between blanks are refused, fifteen pass.
    const std::string aparado = rtl::Trim(texto);
    // Emptiness is tested first, since an empty text is also below the minimum and would otherwise
    // get the message about length.
    const char* recusa = aparado.empty()                                ? kSemJustificativa
                         : rtl::Utf8Length(aparado) < kMinimoCaracteres ? muitoCurta
                                                                        : nullptr;
    if (recusa != nullptr)
        ui::MessageDlg(recusa, ui::TMsgDlgType::mtError, ui::mbOK);
    return recusa == nullptr;
}

}  // namespace

TF_CotacaoCompraDetalheJustificativa::TF_CotacaoCompraDetalheJustificativa(ui::TComponent* owner)
    : framework::TFilter(owner) {
    BuildComponents();
    shell::ConnectToModule(*this);
    SetBorderIcons(0);
    B_OK->SetHint("Grava e fecha a tela");
    B_Cancela->SetHint("Fechar a tela sem gravar");
    Memo1->SetText("");
}

void TF_CotacaoCompraDetalheJustificativa::FormShow(ui::TObject*) {
    Memo1->SetEnabled(true);
    // The caption is chosen on showing, so vencedor must have its value before then.
    Label1->SetCaption(
        vencedor ? "Digite a justificativa para mudar o vencedor da proposta de compra"
                 : "Digite a justificativa para informar quantidade diferente da solicitada");
    B_Cancela->SetVisible(true);
}

// Reads the current row of QueryFornecedor, which must be open and standing on the participant
// concerned.
double TF_CotacaoCompraDetalheJustificativa::Participante(const char* campo) const {
    return QueryFornecedor->FieldByName(campo).AsFloat();
}

void TF_CotacaoCompraDetalheJustificativa::B_OKClick(ui::TObject* Sender) {
    if (vencedor) {
        if (Pergunta("Deseja mudar o vencedor do material " + Item.nomeMaterial + " ?")) {
            if (!JustificativaAceita(Memo1->Text(),
                                     "A justificativa deve ter no minimo 15 caracteres"))
                return;
            MudaVencedor();
        }
        // The callback is optional; calling an unset std::function would throw.
        if (RecarregaItens)
            RecarregaItens();
        informouJustificativa = true;
    } else if (alteracaoJustificativa) {
        // This path writes without a question first; a refused text leaves the window open for
        // correction.
        if (!GravarJustificativaQuantidade())
            return;
    } else if (Pergunta(
                   "Deseja realmente informar uma quantidade diferente da solicitada do material " +
                   Item.nomeMaterial + " ?") &&
               !GravarJustificativaQuantidade()) {
        // Reached only after a Yes with a refused text; a No writes nothing and goes on to the
        // base handler.
        return;
    }
    framework::TFilter::B_OKClick(Sender);
}

// In a transaction of its own, as the editor determines and closes: its write lock is taken
// before the routine checks that the purchase has no orders, so a closing by another buyer
// either comes first and the change is refused, or waits and closes on the new winner.
void TF_CotacaoCompraDetalheJustificativa::MudaVencedor() {
    shell::EmTransacao([&] {
        Executa(sql::MudaVencedor,
                {{"ID_COTACAO_COMPRA", Participante("ID_COTACAO_COMPRA")},
                 {"ID_COTACAO_COMPRA_FORNECEDOR", Participante("ID_COTACAO_COMPRA_FORNECEDOR")},
                 {"CODIGO_MATERIAL", Item.codigoMaterial},
                 {"JUSTIFICATIVA", Memo1->Text()}});
        // Comes after the change, so an exception from the statement leaves no audit entry for a
        // winner that was not changed.
        shell::GravaLogAuditoria(
            "(Alteração) Alterado o Vencedor do Processo de Compra: " + Item.processoCompra +
                " (Material: " + Codigo(Item.codigoMaterial) +
                " - Vencedor Anterior: " + Item.fornecedorAnterior +
                " - Vencedor Atual: " + Codigo(Participante("CODIGO_FORNECEDOR")) + ")",
            "UPDATE", "F_CotacaoCompraDetalheJustificativa");
    });
}

bool TF_CotacaoCompraDetalheJustificativa::GravarJustificativaQuantidade() {
    if (!JustificativaAceita(Memo1->Text(), "A justificativa deve ter no mínimo 15 caracteres"))
        return false;
    Executa(sql::GravaJustificativaDaQuantidade,
            {{"JUSTIFICATIVA", Memo1->Text()},
             {"ID_COTACAO_COMPRA_FORNECEDOR", Participante("ID_COTACAO_COMPRA_FORNECEDOR")},
             {"CODIGO_MATERIAL", Item.codigoMaterial}});
    // Set only once the statement has run, so a refused text or an exception leaves it as it was.
    informouJustificativa = true;
    return true;
}

// The caller owns the dataset returned, and no check is made here that it holds a row.
std::unique_ptr<data::TDataSet> ConsultaParticipante(double idCotacao, int ordem) {
    return Consulta(sql::ParticipanteNaOrdem, {{"ID_COTACAO_COMPRA", idCotacao}, {"ORDEM", ordem}});
}

}  // namespace purchasing
