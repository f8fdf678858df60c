// The order editor "Detalhes Compra Direta": a record editor over the list's current row,
// which the list opens to create and change an order (NovoRegistro, AlteraRegistro) and to
// delete one (ExcluiRegistro). For now it shows the order's document, company, currency and
// situation and saves the row through the base's protocol and the list's checks.
#pragma once

#include "directorders/orders/lista_ordem_compra_direta.h"
#include "directorders/orders/ordem_compra_direta_detalhe_form.h"
#include "framework/detail_grid_xe.h"

namespace directorders {

class TF_OrdemCompraDiretaDetalhe : public framework::TCF_DetailGridXE,
                                    public TF_OrdemCompraDiretaDetalheComponents {
    UI_CLASS(TF_OrdemCompraDiretaDetalhe, framework::TCF_DetailGridXE)
  public:
    explicit TF_OrdemCompraDiretaDetalhe(ui::TComponent* owner);

    // The list whose current row this editor edits.
    void SetLista(ListaOrdemCompraDireta& lista);
    // The currency box's exit check (moeda_ordem_compra.h), which the list runs on a new
    // order's defaults.
    void CompletaMoeda();

  private:
    void BuildComponents();
    ListaOrdemCompraDireta& Lista() const;

    ListaOrdemCompraDireta* lista_ = nullptr;
};

}  // namespace directorders
