// What the status window's filters allow together. The period can be taken from the approval
// date only for approved or rejected orders, so choosing "Todas" or "Aguardando Aprovação"
// takes the issue date, and choosing the approval date leaves those two for "Aprovada". A
// single order and a list of requisitions are modes of their own that exclude each other; each
// searches every situation and leaves the general filters (period, situation, supplier, buyer,
// material, receipt note) aside.
#pragma once

namespace orderstatus {

enum class Situacao { Aprovada, AguardandoAprovacao, NaoAprovadas, Todas };
enum class TipoPeriodo { Emissao, Aprovacao };
enum class ModoFiltro { Geral, OrdemCompra, Solicitacoes };

class RegrasFiltro {
  public:
    Situacao situacao() const { return situacao_; }
    TipoPeriodo periodo() const { return periodo_; }
    ModoFiltro modo() const { return modo_; }

    void EscolheSituacao(Situacao situacao);
    void EscolhePeriodo(TipoPeriodo periodo);
    // A mode searches every situation; the general mode keeps the situation it finds.
    void EscolheModo(ModoFiltro modo);

    bool FiltrosGeraisHabilitados() const { return modo_ == ModoFiltro::Geral; }
    bool TipoPeriodoHabilitado() const {
        return situacao_ == Situacao::Aprovada || situacao_ == Situacao::NaoAprovadas;
    }
    // "Aguardando Aprovação" and "Todas".
    bool SituacoesSemAprovacaoHabilitadas() const { return periodo_ == TipoPeriodo::Emissao; }
    bool OrdemCompraHabilitada() const { return modo_ == ModoFiltro::OrdemCompra; }
    bool SolicitacoesHabilitadas() const { return modo_ == ModoFiltro::Solicitacoes; }

  private:
    Situacao situacao_ = Situacao::Aprovada;
    TipoPeriodo periodo_ = TipoPeriodo::Emissao;
    ModoFiltro modo_ = ModoFiltro::Geral;
};

}  // namespace orderstatus
