/*
 * Works on a list of orders that it only borrows: SetLista keeps the address and feeds the data
 * source, so it has to come before CompletaMoeda, which raises through Lista without it.
 */
#include "directorders/orders/ordem_compra_direta_detalhe.h"

#include "directorders/orders/moeda_ordem_compra.h"
#include "rtl/exceptions.h"
#include "shell/zevra_query.h"

namespace directorders {

TF_OrdemCompraDiretaDetalhe::TF_OrdemCompraDiretaDetalhe(ui::TComponent* owner)
    : framework::TCF_DetailGridXE(owner) {
    BuildComponents();
    shell::ConnectToModule(*this);
}

void TF_OrdemCompraDiretaDetalhe::SetLista(ListaOrdemCompraDireta& lista) {
    lista_ = &lista;
    dsOrdem->SetDataSet(&lista.Ordens());
}

ListaOrdemCompraDireta& TF_OrdemCompraDiretaDetalhe::Lista() const {
    if (lista_ == nullptr)
        throw rtl::Exception("O editor de ordens de compra não tem lista de ordens.");
    return *lista_;
}

void TF_OrdemCompraDiretaDetalhe::CompletaMoeda() {
    // Unqualified, this name would find the method itself.
    directorders::CompletaMoeda(Lista().Ordens());
}

}  // namespace directorders
