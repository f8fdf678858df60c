// The order list shown on the module's session, with the helpers its tests share: the grid's
// row of an order by its situation, the user's clicks into the grid, the marks.
#pragma once

#include <string>
#include <vector>

#include "direct_orders_test.h"
#include "directorders/orders/ordem_compra_direta.h"

namespace directorders_test {

// The two pending orders of the demo's head office, told apart by their items.
inline constexpr const char* kPendenteComItens = "Pendente com itens";
inline constexpr const char* kPendenteSemItens = "Pendente sem itens";

// A whole number as the windows write it: 2026 as "2026".
std::string Inteiro(double numero);

class ListaTest : public DirectOrdersTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The list made and shown, as the export shows it.
    void AbreLista();
    data::TQuery& Ordens() { return lista->MainTable; }
    // The grid's row of the first order in the situation, or of the pending order that has
    // items (kPendenteComItens) or none (kPendenteSemItens); fails the test when none is shown.
    int LinhaNaGrade(const std::string& situacao) const;
    // The order number a grid row shows.
    double NumeroDaLinha(int linha) const;
    // The user's click into the row's box.
    void Marca(int linha);
    // The numbers of the orders marked, shown or not, in the list's order.
    std::vector<double> Marcadas() const;

    directorders::TF_OrdemCompraDireta* lista = nullptr;
};

}  // namespace directorders_test
