// TF_Historico_Consumo_Compras: chooses purchase requests by company, period, material and
// number, and previews or prints the consumption and purchase history of the selected ones
// (TF_Rel_Historico_Consumo_Compras), a page each.
#pragma once

#include <functional>
#include <vector>

#include "framework/print_form.h"
#include "purchasing/requests/historico_consumo_compras_form.h"
#include "report/printer_device.h"
#include "rtl/datetime.h"

namespace purchasing {

// A request as the request-item picker hands it over.
struct SolicitacaoHistorico {
    double codigoMaterial = 0;
    double codigoEmpresa = 0;
    rtl::TDateTime data = 0;
    double anoSolicitacao = 0;
    double numeroSolicitacao = 0;
};

class TF_Historico_Consumo_Compras : public framework::TF_Print_Form,
                                     public TF_Historico_Consumo_ComprasComponents {
    UI_CLASS(TF_Historico_Consumo_Compras, framework::TF_Print_Form)
  public:
    explicit TF_Historico_Consumo_Compras(ui::TComponent* owner);

    // How "&Imprime" prints: by default through the print dialog (copies chosen there).
    report::PrintOptions Impressao{.showDialog = true};

    // The filters of one request: its material and company, the six months up to its date,
    // and its own number as both ends of the range.
    void PreencheFiltros(const SolicitacaoHistorico& solicitacao);

    void SpeedButton2Click(ui::TObject* Sender);
    void SpeedButton1Click(ui::TObject* Sender);
    void Imprime_Relatorio(bool imprimir);

  private:
    void BuildComponents();
    void B_VisualizaClick(ui::TObject* Sender);
    void B_ImprimeClick(ui::TObject* Sender);
    // The joined numbers of the selected rows, in the grid's order.
    std::vector<double> SequenciaisSelecionados();
    // Walks the selection's rows, the grid held still, and comes back to the current one.
    void PercorreLinhas(const std::function<void()>& cadaLinha);
    double Codigo(const char* campo) const;
    void EmpresaDescrita(ui::TObject* Sender, const data::Variant& razaoSocial);
    void MaterialDescrito(ui::TObject* Sender, const data::Variant& nome);
};

// The request-item picker's "Últimas Compras": the history of the request previewed at once,
// or the information that nothing was requested in its six months.
void MostraHistoricoConsumoCompras(const SolicitacaoHistorico& solicitacao);

}  // namespace purchasing
