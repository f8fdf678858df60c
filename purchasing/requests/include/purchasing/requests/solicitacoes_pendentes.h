// TF_SolicitacoesPendentes: the other open requests of a material up to a base date, so that a
// requester sees what is already asked for before asking again. Its rows are the ones
// ZEVRA_MAT.PKG_SOLICITACAO_COMPRA.QUANTIDADE_SOLICITACAO adds up, so the footer is the figure.
#pragma once

#include "framework/consult_form5.h"
#include "purchasing/requests/solicitacoes_pendentes_form.h"
#include "rtl/datetime.h"

namespace purchasing {

class TF_SolicitacoesPendentes : public framework::TF_Consult_Form5,
                                 public TF_SolicitacoesPendentesComponents {
    UI_CLASS(TF_SolicitacoesPendentes, framework::TF_Consult_Form5)
  public:
    explicit TF_SolicitacoesPendentes(ui::TComponent* owner);

    // Binds the request's material, company and warehouse (0 = any), its date (cut to the
    // day) and its year and number, and opens the list.
    void atualiza_Grid(double p_codigo_material, double p_codigo_empresa,
                       double p_codigo_almoxarifado, rtl::TDateTime p_data_base,
                       double p_ano_solicitacao, double p_numero_solicitacao);

  private:
    void BuildComponents();
    void Q_SolicitacoesPendentesAfterOpen(data::TDataSet& DataSet);
};

// What a request needs to list the others of its material.
struct SolicitacaoPendente {
    double codigoMaterial = 0;
    double codigoEmpresa = 0;
    double codigoAlmoxarifado = 0;
    rtl::TDateTime data = 0;
    double anoSolicitacao = 0;
    double numeroSolicitacao = 0;
};

// What the request being edited hands over: its material, company, date, year and number, and
// the warehouse its "Solicitações Pendentes" figure counts in (its own, else the material's
// standard one), so that the list sums to the figure.
SolicitacaoPendente SolicitacaoPendenteDe(const data::TDataSet& registro);

// The editor's pending-requests button: the list of the request, shown modally under owner.
void MostraSolicitacoesPendentes(ui::TComponent* owner, const SolicitacaoPendente& solicitacao);

}  // namespace purchasing
