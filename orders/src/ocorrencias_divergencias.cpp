/*
 * Shows one order's divergence items and their history in two grids. MostraOrdem keeps the order's
 * year and number and reads both lists; a later page change reads again just the list of the page
 * shown, with the kept values.
 */
#include "orders/ocorrencias_divergencias.h"

#include "data/fields.h"
#include "data/query.h"
#include "shell/zevra_query.h"
#include "ui/cx_grid.h"
#include "ui/page_control.h"

namespace orders {

namespace {

// Closes the query before giving it new parameters, since an open one would go on showing the
// previous order's rows.
void Reabre(data::TQuery& query, const data::Variant& ano, const data::Variant& numero) {
    query.Close();
    query.ParamByName("ANO_ORDEM_COMPRA").SetValue(ano);
    query.ParamByName("NUMERO_ORDEM_COMPRA").SetValue(numero);
    query.Open();
}

}  // namespace

TFrameOcorrenciasDivergencias::TFrameOcorrenciasDivergencias(ui::TComponent* owner)
    : ui::TPanel(owner) {
    BuildComponents();
    shell::ConnectToModule(*this);
}

void TFrameOcorrenciasDivergencias::MostraOrdem(const data::Variant& ano,
                                                const data::Variant& numero) {
    ano_ = ano;
    numero_ = numero;
    AbreItens();
    AbreHistorico();
}

// The columns have no width of their own, so they fit what they show whenever it is read.
void TFrameOcorrenciasDivergencias::AbreItens() {
    Reabre(*Q_ItensOcorencias, ano_, numero_);
    // Reopening builds the grid's rows anew, so the groups are expanded after each read.
    grdItensOcorrenciasView->FullExpand();
}

void TFrameOcorrenciasDivergencias::AbreHistorico() {
    Reabre(*Q_Historico, ano_, numero_);
    grdHistoricoView->FullExpand();
}

void TFrameOcorrenciasDivergencias::Q_ItensOcorenciasAfterOpen(data::TDataSet& DataSet) {
    for (const char* data : {"DATA_CRIACAO", "DATA_APROVACAO"})
        DataSet.FieldByName(data).SetDisplayFormat("dd/mm/yyyy");
}

void TFrameOcorrenciasDivergencias::pgcOcorrenciasChange(ui::TObject*) {
    // A page other than tsDetalhesDivergencias counts as the history.
    if (pgcOcorrencias->ActivePage() == tsDetalhesDivergencias)
        AbreItens();
    else
        AbreHistorico();
}

}  // namespace orders
