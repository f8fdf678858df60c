/*
 * Asks the user for the kind of status report and whether to produce it, export it or cancel. The
 * answer stays in the window for its caller: Tipo() maps the radio group to a report kind, and the
 * button handlers leave at most one of GeraRelatorio and ExportarXLS true. Both are false after a
 * cancel.
 */
#include "orderstatus/tipo_rel_consulta_ordem_compra_situacao.h"

namespace orderstatus {

TF_Tipo_Rel_Consulta_Ordem_Compra_Situacao* F_Tipo_Rel_Consulta_Ordem_Compra_Situacao = nullptr;

TF_Tipo_Rel_Consulta_Ordem_Compra_Situacao::TF_Tipo_Rel_Consulta_Ordem_Compra_Situacao(
    ui::TComponent* owner)
    : framework::TFilter(owner) {
    BuildComponents();
    // Wide enough for "Exportar Excel".
    ToolBar1->ButtonWidth = 96;
    ToolBar1->Realign();
}

TF_Tipo_Rel_Consulta_Ordem_Compra_Situacao::~TF_Tipo_Rel_Consulta_Ordem_Compra_Situacao() {
    // The global is cleared only if it still points at this window, so another instance's pointer
    // survives.
    if (F_Tipo_Rel_Consulta_Ordem_Compra_Situacao == this)
        F_Tipo_Rel_Consulta_Ordem_Compra_Situacao = nullptr;
}

TipoRelatorio TF_Tipo_Rel_Consulta_Ordem_Compra_Situacao::Tipo() const {
    switch (rgTipoRelatorio->ItemIndex()) {
        case 1:
            return TipoRelatorio::Sintetico;
        case 2:
            return TipoRelatorio::SinteticoFornecedor;
        // Covers index 0 and also -1, when nothing is selected.
        default:
            return TipoRelatorio::Analitico;
    }
}

void TF_Tipo_Rel_Consulta_Ordem_Compra_Situacao::B_OKClick(ui::TObject* Sender) {
    TFilter::B_OKClick(Sender);
    GeraRelatorio = true;
    ExportarXLS = false;
}

void TF_Tipo_Rel_Consulta_Ordem_Compra_Situacao::B_CancelaClick(ui::TObject* Sender) {
    TFilter::B_CancelaClick(Sender);
    GeraRelatorio = false;
    ExportarXLS = false;
}

void TF_Tipo_Rel_Consulta_Ordem_Compra_Situacao::B_ExportarExcelClick(ui::TObject*) {
    GeraRelatorio = false;
    ExportarXLS = true;
    // The base class's handlers are not called here, so the window closes itself, once the flags
    // are set.
    Close();
}

}  // namespace orderstatus
