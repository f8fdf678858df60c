// TF_Tipo_Rel_Consulta_Ordem_Compra_Situacao ("Tipo de Relatório"): what the status window's
// printing makes. "&OK" asks for the report chosen in the list, "&Exportar Excel" for the
// export of the order list; "&Cancela" and the close box for nothing.
#pragma once

#include "framework/filter_form.h"
#include "orderstatus/relatorios_consulta.h"
#include "orderstatus/tipo_rel_consulta_ordem_compra_situacao_form.h"

namespace orderstatus {

class TF_Tipo_Rel_Consulta_Ordem_Compra_Situacao
    : public framework::TFilter,
      public TF_Tipo_Rel_Consulta_Ordem_Compra_SituacaoComponents {
    UI_CLASS(TF_Tipo_Rel_Consulta_Ordem_Compra_Situacao, framework::TFilter)
  public:
    explicit TF_Tipo_Rel_Consulta_Ordem_Compra_Situacao(ui::TComponent* owner);
    ~TF_Tipo_Rel_Consulta_Ordem_Compra_Situacao() override;

    bool GeraRelatorio = false;
    bool ExportarXLS = false;
    TipoRelatorio Tipo() const;

    void B_OKClick(ui::TObject* Sender) override;
    void B_CancelaClick(ui::TObject* Sender) override;

  private:
    void BuildComponents();
    void B_ExportarExcelClick(ui::TObject* Sender);
};

// The dialog while the printing shows it.
extern TF_Tipo_Rel_Consulta_Ordem_Compra_Situacao* F_Tipo_Rel_Consulta_Ordem_Compra_Situacao;

}  // namespace orderstatus
