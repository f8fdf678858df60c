// The quotation editor's winners and the closing of a participant's quotation: every click
// compares what the screen believes with the database first, since another buyer may have
// acted on the same process meanwhile.
#include "outro_usuario.h"
#include "purchasing/common/consulta.h"
#include "purchasing/common/edicao.h"
#include "purchasing/quotation/apuracao_vencedor.h"
#include "purchasing/quotation/editor/cotacao_compra_detalhe.h"
#include "purchasing/quotation/editor/statements.h"
#include "rtl/exceptions.h"
#include "shell/mensagens.h"
#include "shell/transacao.h"
#include "ui/cx_grid.h"
#include "ui/speed_button.h"

namespace purchasing {

namespace sql = quotation::editor::statements;

namespace {

using shell::Confirma;
using shell::Erro;

}  // namespace

void TF_CotacaoCompraDetalhe::b_vencedorClick(ui::TObject*) {
    bool seguiu;
    if (!vencedorNaTela_) {
        if (ExisteVencedor()) {
            Erro(kVencedorApuradoPorOutro);
            return;
        }
        seguiu = ApuraVencedor();
    } else {
        if (!VencedorAindaApurado())
            return;
        seguiu = CancelaApuracaoVencedor();
    }
    if (seguiu)
        AtualizaGradesFornecedores();
}

bool TF_CotacaoCompraDetalhe::ApuraVencedor() {
    const ApuracaoVencedor apuracao(IdCotacao());
    if (const auto recusa = apuracao.RecusaParticipantesAbertos()) {
        Erro(*recusa);
        return false;
    }
    if (!Confirma("Deseja apurar o vencedor deste processo de compra ?"))
        return true;
    AtualizaDadosMateriais();
    AtualizaDadosFornecedor(0);
    for (const auto& recusa :
         {apuracao.RecusaParticipantesAbertos(), apuracao.RecusaMaterialSemValor()}) {
        if (recusa) {
            Erro(*recusa);
            return false;
        }
    }
    if (const auto recusa = apuracao.RecusaMinimoParticipantes(
            Q_Parametros->FieldByName("ID_PARAMETRO_MATERIAIS").AsFloat()))
        throw rtl::Exception(*recusa);
    const bool brc = Q_Parametros->FieldByName("UTILIZA_NORMATIVA_BRC").AsInteger() == 1;
    try {
        shell::EmTransacao([&] {
            Executa(sql::ApuraVencedores,
                    {{"ID_COTACAO_COMPRA", IdCotacao()},
                     {"DATA_BASE", MainTable->FieldByName("DATA_ABERTURA").Value()},
                     {"CONVERTER", converter_}});
            MontarAbrirQueryMaterial();
            if (brc && FItensRastreados > 0)
                if (const auto recusa = ApuracaoVencedor::RecusaItemSemVencedorBRC(*Q_Material))
                    throw rtl::Exception(*recusa);
        });
    } catch (...) {
        // The pivot was read inside the transaction rolled back: read again, it shows no
        // winner.
        MontarAbrirQueryMaterial();
        throw;
    }
    HabilitaBotoes();
    return true;
}

bool TF_CotacaoCompraDetalhe::CancelaApuracaoVencedor() {
    if (!Confirma("Deseja cancelar o processo de apuração do vencedor deste processo de compra ?"))
        return true;
    shell::EmTransacao([&] {
        Executa(sql::CancelaApuracao, {{"ID_COTACAO_COMPRA", IdCotacao()}});
        MontarAbrirQueryMaterial();
    });
    HabilitaBotoes();
    return true;
}

void TF_CotacaoCompraDetalhe::AtualizaGradesFornecedores() {
    for (int n = 1; n <= participantes_; ++n)
        CopiaDoParticipante(n).cxGridFor()->RefreshData();
}

// The panel's state (Q_Fornecedor_n, as its button shows it) says whether the click closes
// or reopens; the database says whether another buyer did it first. The participant's save
// stores the flag with its rules: a closed quotation's validity date, and no change once
// winners exist.
void TF_CotacaoCompraDetalhe::EncerrarCotacao(int n) {
    AtualizaDadosMateriais();
    AtualizaDadosFornecedor(n);
    std::unique_ptr<data::TQuery> participante =
        Consulta(sql::ParticipanteAEncerrar, {{"ID_COTACAO_COMPRA", IdCotacao()}, {"ORDEM", n}});
    auto* painel = CopiaDoParticipante(n).Q_Fornecedor();
    if (participante->IsEmpty() || painel == nullptr || !painel->Active() || painel->IsEmpty())
        return;
    if (SemCodigo(participante->FieldByName("ID_CONDICAO_PAGAMENTO_COMPRA")) ||
        participante->FieldByName("PRAZO_ENTREGA").IsNull()) {
        Erro("É necessário informar os Prazos! ");
        return;
    }
    const data::Variant id = participante->FieldByName("ID_COTACAO_COMPRA_FORNECEDOR").Value();
    const bool encerradaNoBanco = participante->FieldByName("ENCERRADA").AsInteger() != 0;
    const bool reabre = painel->FieldByName("ENCERRADA").AsInteger() != 0;
    if (reabre) {
        if (!encerradaNoBanco) {
            Erro(kCotacaoDesfeitaPorOutro);
            return;
        }
    } else {
        const double comValor =
            Consulta(sql::ItensComValor, {{"ID", id}})->FieldByName("TOTAL").AsFloat();
        if (comValor == 0) {
            Erro("É necessário digitar os valores dos materiais !");
            return;
        }
        if (encerradaNoBanco) {
            Erro(kCotacaoEncerradaPorOutro);
            return;
        }
        ValorTotalFornecedor(n);
    }
    if (!Editando(*painel))
        painel->Edit();
    painel->FieldByName("ENCERRADA").SetAsInteger(reabre ? 0 : 1);
    painel->Post();
    OpenQueryFornecedor();
    HabilitaBotoes();
}

}  // namespace purchasing
