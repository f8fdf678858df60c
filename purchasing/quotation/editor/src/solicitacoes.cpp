// The quotation editor after its request items change: every participant's grand total
// computed again and the list's process row read again and put back into edit.
#include "purchasing/quotation/editor/cotacao_compra_detalhe.h"
#include "purchasing/quotation/situacao_compra.h"
#include "shell/clausula_in.h"
#include "shell/zevra_record.h"

namespace purchasing {

namespace {

// The situation a process reaches when its requests change ("Liberado Aprovação"), added to
// the list's situations.
constexpr double kLiberadoAprovacao = 2;

}  // namespace

// The panels were read before the totals were stored: they read them again, so a participant
// that joined with the requests (by its contract) shows its total at once.
void TF_CotacaoCompraDetalhe::AtualizaValoresTotaisFornecedores() {
    for (const ParticipanteCotacao& participante : LeParticipantesCotacao(IdCotacao()))
        AtualizaValorTotalFornecedor(participante);
    OpenQueryFornecedor();
}

void TF_CotacaoCompraDetalhe::RelocalizaProcesso() {
    data::TDataSet& lista = *MainTable;
    // Reading the list again drops the row's edits: they are saved first.
    if (lista.State() == data::TDataSetState::dsEdit && shell::RegistroAlterado(&lista))
        Grava();
    const std::vector<data::Variant> processo = {lista.FieldByName("NUMERO_PROCESSO").Value(),
                                                 lista.FieldByName("ANO_PROCESSO").Value()};
    bool achou = false;
    lista.DisableControls();
    try {
        shell::InsereClausulaIn(kChaveSituacoes, kLiberadoAprovacao);
        lista.Close();
        lista.Open();
        achou = lista.Locate("NUMERO_PROCESSO;ANO_PROCESSO", processo);
    } catch (...) {
        lista.EnableControls();
        throw;
    }
    lista.EnableControls();
    if (achou && lista.State() != data::TDataSetState::dsEdit)
        lista.Edit();
}

}  // namespace purchasing
