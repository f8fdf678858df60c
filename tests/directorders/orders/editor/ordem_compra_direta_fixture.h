// The order editor as the buyer reaches it: the order list shown on the module's session
// (orders/lista_fixture.h), the module's lookup made, and the list's own editor, opened on an
// order of any date through the list's "&Altera". A second session, the database's owner,
// reads what the editor wrote.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "db/session.h"
#include "directorders/orders/editor/ordem_compra_direta_detalhe.h"
#include "orders/lista_fixture.h"

namespace direct_orders_test {

// The user types into the box with Qt's own keys, over what it holds, and leaves it with Tab.
void DigitaComoUsuario(ui::TWinControl& caixa, const std::string& texto);

class OrdemCompraDiretaTest : public directorders_test::ListaTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The number of the demo order (of company 1 unless said) whose observation begins so.
    double Ordem(const std::string& observacao);
    // The list on the company's orders of every date, on the order numbered so.
    void MostraOrdem(double numero, int empresa = 1);
    // The editor opened on that order as the list opens it, each step run in turn as the
    // user's next action once it shows (support/while_open.h).
    void Abre(double numero, std::vector<std::function<void()>> passos, int empresa = 1);
    // A value, and a row, that another session reads.
    db::Value Le(const std::string& sql);
    std::vector<db::Value> Linha(const std::string& sql);
    // A value as a test compares it: a number in its shortest form ("2156.34"), a text as it
    // is, "NULL".
    static std::string Mostrado(const db::Value& valor);
    void ComoDono(const std::string& sql) { dono_->execute(sql); }
    // An order's number as a test's statement writes it.
    static std::string Numero(double ordem);
    // The user leaves the editor with its exit button.
    void Sai();
    // The user leaves an order whose instalments do not add up to its total (both as the
    // editor shows them, "2.300,00") and answers Yes to leaving all the same.
    void SaiComParcelasDivergentes(const std::string& parcelas, const std::string& total);

    directorders::TF_OrdemCompraDiretaDetalhe* editor = nullptr;

  private:
    std::unique_ptr<db::Session> dono_;
};

}  // namespace direct_orders_test
