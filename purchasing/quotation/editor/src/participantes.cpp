// The quotation editor's participants: the supplier picker adds them one by one through
// InsereFornecedor, a panel's remove button and name label lead here with the panel's number.
#include <optional>

#include "framework/loading.h"
#include "purchasing/common/janela_de_uso.h"
#include "purchasing/quotation/cotacao_compra_detalhe_fornecedor.h"
#include "purchasing/quotation/cotacao_compra_detalhe_participante.h"
#include "purchasing/quotation/editor/cotacao_compra_detalhe.h"
#include "purchasing/quotation/participante_cotacao.h"
#include "ui/button.h"
#include "ui/dialogs.h"
#include "ui/panel.h"

namespace purchasing {

namespace {

constexpr const char* kExcluindo = "Excluindo participante. Por favor aguarde...";

}  // namespace

// A process row with unsaved changes is saved first, so the participant's statements and the
// rebuilt panels see it, and stays in edit.
void TF_CotacaoCompraDetalhe::SalvaProcessoEmEdicao() {
    const data::TDataSetState estado = MainTable->State();
    if (estado != data::TDataSetState::dsEdit && estado != data::TDataSetState::dsInsert)
        return;
    Grava();
    MainTable->Edit();
}

void TF_CotacaoCompraDetalhe::btnAdicionaFornecedorClick(ui::TObject*) {
    IncluiParticipante();
}

// The panels and the pivot are built again also when the picker ends with an error, since the
// suppliers added before it stay added.
// Without update rights participants are neither added nor removed.
void TF_CotacaoCompraDetalhe::IncluiParticipante() {
    if (SomenteLeitura())
        return;
    AtualizaDadosMateriais();
    SalvaProcessoEmEdicao();
    auto reconstroi = [this] {
        FInserindoFornecedor = false;
        RecarregaItensParticipantes();
        AplicaRegraFrete();
    };
    FInserindoFornecedor = true;
    try {
        JanelaDeUso<TF_CotacaoCompraDetalheParticipante> picker =
            CriaJanelaDeUso<TF_CotacaoCompraDetalheParticipante>(this);
        picker->editor = this;
        picker->ShowModal();
    } catch (...) {
        reconstroi();
        throw;
    }
    reconstroi();
}

void TF_CotacaoCompraDetalhe::InsereFornecedor(double codigoFornecedor, double codigoMaterial) {
    const std::optional<ParticipanteInserido> novo =
        InsereParticipante(ProcessoDaCotacao(MainTable->FieldByName("ID_COTACAO_COMPRA").AsFloat()),
                           codigoFornecedor, codigoMaterial);
    if (!novo)
        return;
    SalvaProcessoEmEdicao();
    participantes_ = TotalFornecedores();
    CriaComponentesFornecedor(novo->ordem);
    const int n = novo->ordem;
    // Its grand total is stored with its rows, so that its panel shows one from the start.
    ValorTotalFornecedor(n);
    CopiaDoParticipante(n).btnVencedor()->SetEnabled(false);
    CopiaDoParticipante(n).btnAlteraVencedor()->SetEnabled(false);
    CopiaDoParticipante(n).btnEncerrarCotacao()->SetEnabled(true);
    CopiaDoParticipante(n).PanelFornecedorBotoes()->SetEnabled(true);
}

void TF_CotacaoCompraDetalhe::ExcluiParticipante(int n) {
    if (SomenteLeitura())
        return;
    if (MainTable->State() == data::TDataSetState::dsInsert)
        SalvaProcessoEmEdicao();
    const double idCotacao = MainTable->FieldByName("ID_COTACAO_COMPRA").AsFloat();
    const std::optional<Participante> participante = ParticipanteNaOrdem(idCotacao, n);
    if (!participante)
        return;
    if (ParticipanteVencedor(participante->id))
        VerificaCotacaoEncerrada();
    if (ui::MessageDlg(
            "Deseja excluir o participante " + participante->razaoSocialFornecedor + " ?",
            ui::TMsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo) != ui::mrYes)
        return;
    // Typed prices of the current item are kept before the pivot is built again.
    AtualizaDadosMateriais();
    {
        framework::EsperaLoading espera(this, FLoading, kExcluindo);
        ExcluiParticipanteCotacao(idCotacao, participante->id);
    }
    RecarregaItensParticipantes();
}

void TF_CotacaoCompraDetalhe::AlteraParticipante(int n) {
    AtualizaDadosMateriais();
    const std::optional<Participante> participante =
        ParticipanteNaOrdem(MainTable->FieldByName("ID_COTACAO_COMPRA").AsFloat(), n);
    if (!participante)
        return;
    MostraDetalheFornecedor(this, participante->fornecedor);
    OpenQueryFornecedor();
}

}  // namespace purchasing
