// The quotation editor's guard against writing over another buyer's work: the window keeps the
// process's state as its buttons show it (orders, winners) and each participant's as its panel
// read it; before the header, the prices or a participant's terms are written, the database
// is read again, and a state the window does not show refuses the write. The header's columns
// are none of what winners fix, so only orders made meanwhile refuse it: the closing road
// still closes on winners another buyer determined.
#include "outro_usuario.h"

#include <memory>

#include "purchasing/common/consulta.h"
#include "purchasing/quotation/editor/cotacao_compra_detalhe.h"
#include "purchasing/quotation/editor/statements.h"
#include "rtl/exceptions.h"
#include "shell/mensagens.h"
#include "ui/speed_button.h"

namespace purchasing {

namespace sql = quotation::editor::statements;

namespace {

const lang::Texts kObterVencedor{"&Obter Vencedor", "&Obtener Ganador", "&Get Winner"};
const lang::Texts kLimparVencedor{"Limpar Venced&or", "Limpiar Ganad&or", "Clear Winn&er"};
const lang::Texts kFecharCompra{"&Fechar Compra", "&Cerrar Compra", "&Close Purchase"};
const lang::Texts kReabrirCompra{"&Reabrir Compra", "&Reabrir Compra", "&Reopen Purchase"};

using shell::Recusa;

}  // namespace

void TF_CotacaoCompraDetalhe::MostraEstadoProcesso(bool ordens, bool vencedor) {
    ordensNaTela_ = ordens;
    vencedorNaTela_ = ordens || vencedor;
    b_vencedor->SetCaption(NoIdioma(vencedorNaTela_ ? kLimparVencedor : kObterVencedor));
    b_FecharCotacao->SetCaption(NoIdioma(ordens ? kReabrirCompra : kFecharCompra));
}

void TF_CotacaoCompraDetalhe::VerificaProcessoNaTela(bool comVencedores) {
    if (!ordensNaTela_) {
        AbreNoProcesso(*Q_ExisteOrdemCompra);
        if (!Q_ExisteOrdemCompra->IsEmpty())
            Recusa(kCompraFechadaPorOutro);
    }
    if (comVencedores && !vencedorNaTela_ && ExisteVencedor())
        Recusa(kVencedorApuradoPorOutro);
}

void TF_CotacaoCompraDetalhe::VerificaParticipanteNaTela(const data::TDataSet& fornecedor) {
    const std::unique_ptr<data::TQuery> lido =
        Consulta(sql::ParticipanteEncerrado,
                 {{"ID", fornecedor.FieldByName("ID_COTACAO_COMPRA_FORNECEDOR").Value()}});
    if (lido->IsEmpty())
        return;
    const bool encerradaNoBanco = lido->FieldByName("ENCERRADA").AsInteger() != 0;
    const data::Variant lida = fornecedor.FieldByName("ENCERRADA").OldValue();
    const bool encerradaNaTela = !lida.IsNull() && lida.ToDouble() != 0;
    if (encerradaNoBanco != encerradaNaTela)
        Recusa(encerradaNoBanco ? kCotacaoEncerradaPorOutro : kCotacaoDesfeitaPorOutro);
}

void TF_CotacaoCompraDetalhe::Grava() {
    VerificaProcessoNaTela(false);
    TF_DetailGrid2::Grava();
}

}  // namespace purchasing
