// The instalments of a direct order, made by the editor's generation block on the demo's
// orders: the split of the total to the cent with the remainder always on the same instalment,
// the payment condition changed in the combo (its discount in the total), a generation that
// fails, an instalment's value changed in place and the supplier's way of being paid.
#include <gtest/gtest.h>
#include <QTimer>

#include <chrono>
#include <string>
#include <vector>

#include "data/fields.h"
#include "framework/module_context.h"
#include "framework/pesquisa_global_xe.h"
#include "ordem_compra_direta_fixture.h"
#include "quintoral_3/module_shell.h"
#include "shell/global_library.h"
#include "ui/cx_grid.h"
#include "ui/input.h"
#include "ui/page_control.h"

namespace {

using direct_orders_test::OrdemCompraDiretaTest;
using ui::DialogKind;

constexpr const char* kSemItens = "Rolamentos e correias para a parada";
// 16 x 150.00 less 100.00, "À vista", its one instalment generated: 2,300.00.
constexpr const char* kServico = "Revisão preventiva das empilhadeiras";
constexpr const char* kRegerar = "Deseja regerar as Parcelas?";
constexpr const char* kMudanca = "Esta mudança irá regerar as parcelas! Deseja prosseguir?";

class ParcelasTest : public OrdemCompraDiretaTest {
  protected:
    static std::string Numero(double ordem) {
        return std::to_string(static_cast<long long>(ordem));
    }
    // The order's instalments as another session reads them, by due date.
    std::string Parcelas(double ordem) {
        return Le("SELECT LISTAGG(TO_CHAR(VALOR_PARCELA, 'FM999990.00'), ' ') WITHIN GROUP "
                  "(ORDER BY DATA_VENCIMENTO, ID_PAGAMENTO_ORDEM) FROM ZEVRA_MAT.PAGAMENTO_ORDEM "
                  "WHERE NUMERO_ORDEM_COMPRA = " +
                  Numero(ordem))
            .text();
    }
    std::string Condicao(double ordem) {
        return Mostrado(Le("SELECT ID_CONDICAO_PAGAMENTO_COMPRA FROM ZEVRA_MAT.ORDEM_COMPRA "
                           "WHERE NUMERO_ORDEM_COMPRA = " +
                           Numero(ordem)));
    }
    // A payment condition of the items (percentage, days of a new payment form), in the order
    // their ids take.
    double NovaCondicao(const std::vector<std::pair<double, int>>& itens) {
        ComoDono("INSERT INTO ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA (ID_CONDICAO_PAGAMENTO_COMPRA, "
                 "DESCRICAO, DESCONTO) VALUES (ZEVRA_MAT.SQ_CONDICAO_PAGAMENTO_COMPRA.NEXTVAL, "
                 "'De teste', 0)");
        for (const auto& [percentual, dias] : itens) {
            ComoDono("MERGE INTO ZEVRA_MAT.FORMA_PAGAMENTO F USING (SELECT " +
                     std::to_string(100 + dias) + " C, " + std::to_string(dias) +
                     " D FROM DUAL) S ON (F.CODIGO_FORMA_PAGAMENTO = S.C) WHEN NOT MATCHED THEN "
                     "INSERT (CODIGO_FORMA_PAGAMENTO, DESCRICAO, DIAS) VALUES (S.C, S.D || ' "
                     "dias', S.D)");
            ComoDono("INSERT INTO ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM "
                     "(ID_CONDICAO_PAGAMENTO_COMPRA_I, ID_CONDICAO_PAGAMENTO_COMPRA, "
                     "CODIGO_FORMA_PAGAMENTO, PERCENTUAL_PAGAMENTO) VALUES "
                     "(ZEVRA_MAT.SQ_CONDICAO_PAGAMENTO_COMPRA_I.NEXTVAL, "
                     "ZEVRA_MAT.SQ_CONDICAO_PAGAMENTO_COMPRA.CURRVAL, " +
                     std::to_string(100 + dias) + ", " + std::to_string(percentual) + ")");
        }
        return Le("SELECT MAX(ID_CONDICAO_PAGAMENTO_COMPRA) FROM "
                  "ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA")
            .asReal();
    }
    void Sai() { ui::ClickControl(*editor->B_Sair); }
};

struct DivisaoCase {
    const char* name;
    std::vector<std::pair<double, int>> itens;
    const char* total;
    const char* parcelas;
};

class DivisaoTest : public ParcelasTest, public testing::WithParamInterface<DivisaoCase> {};

// The instalments add up to the total; the last by days (then by condition item) takes the
// rest, whatever its own percentage, and a second run splits alike.
TEST_P(DivisaoTest, TheInstalmentsAddUpToTheTotal) {
    const DivisaoCase& c = GetParam();
    const double ordem = Ordem(kSemItens);
    const double condicao = NovaCondicao(c.itens);
    ComoDono("UPDATE ZEVRA_MAT.ORDEM_COMPRA SET VALOR_TOTAL = " + std::string(c.total) +
             ", PREVISAO_ENTREGA = TRUNC(SYSDATE) + 10, ID_CONDICAO_PAGAMENTO_COMPRA = " +
             Numero(condicao) + " WHERE NUMERO_ORDEM_COMPRA = " + Numero(ordem));
    Abre(ordem, {[&] {
             ui::ClickControl(*editor->btnGeraParcelas);  // none yet: no question
             const std::string primeira = Parcelas(ordem);
             EXPECT_EQ(primeira, c.parcelas);
             EXPECT_EQ(editor->grdParcelasView->RowCount(), static_cast<int>(c.itens.size()));
             dialogs.Expect(DialogKind::Confirmation, kRegerar, ui::mrYes);
             ui::ClickControl(*editor->btnGeraParcelas);
             EXPECT_EQ(Parcelas(ordem), primeira) << "the same split each run";
             Sai();
         }});
    EXPECT_EQ(Mostrado(Le("SELECT SUM(VALOR_PARCELA) - " + std::string(c.total) +
                          " FROM ZEVRA_MAT.PAGAMENTO_ORDEM WHERE NUMERO_ORDEM_COMPRA = " +
                          Numero(ordem))),
              "0");
    EXPECT_TRUE(errors.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Conditions, DivisaoTest, testing::Values(
    DivisaoCase{"ThreeThirdsOfAHundred",  {{33.33, 0}, {33.33, 30}, {33.33, 60}}, "100",     "33.33 33.33 33.34"},
    // Made 60, 0, 30 days: the 60 days' instalment is last and takes the rest (400.01), not
    // the 30 days' one, which the order of the condition's items would make last.
    DivisaoCase{"ByDaysNotByItem",        {{40, 60}, {30, 0}, {30, 30}},          "1000.01", "300.00 300.00 400.01"},
    DivisaoCase{"ThirdsOfAnOddCent",      {{33.3333, 0}, {33.3333, 30}, {33.3334, 60}}, "1000.01", "333.34 333.34 333.33"},
    DivisaoCase{"PercentagesShortOf100",  {{50, 0}, {40, 30}},                    "999.99",  "500.00 499.99"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
