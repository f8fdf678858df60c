// The lookups' statements on the fixture's rows (status_fixture.h): each offers what the
// filters standing at its opening allow. And one lookup as the user makes it.
#include <gtest/gtest.h>
#include <QTimer>

#include <set>
#include <string>

#include "data/fields.h"
#include "framework/module_context.h"
#include "framework/pesquisa_global2.h"
#include "orderstatus/pesquisas_consulta.h"
#include "orderstatus/statements.h"
#include "status_fixture.h"
#include "ui/input.h"

namespace {

using namespace orderstatus;
using status_test::Dia;
using Numeros = std::set<std::int64_t>;

// The statement tests run the SQL straight on the session and need no window; the tests of a
// lookup as the user makes it call AbreJanela themselves.
class PesquisasTest : public status_test::StatusWindowTest {
  protected:
    void SetUp() override {
        StatusWindowTest::SetUp();
        InsereOrdens();
    }
    // The first column of the statement's rows.
    Numeros Primeiros(const std::string& sql) {
        // A set ignores the rows' order and repeats, so these tests compare which numbers are
        // offered, not how often or in what sequence.
        Numeros numeros;
        for (const auto& row : Session().query(sql))
            numeros.insert(row[0].asInteger());
        return numeros;
    }
    Numeros Notas(const FiltrosPesquisa& filtros) {
        Numeros notas;
        // The receipt's number is in the second column here, unlike the other lookups, whose
        // number Primeiros reads from the first.
        for (const auto& row : Session().query(PesquisaNotasEntrada(filtros)))
            notas.insert(row[1].asInteger());
        return notas;
    }
    // Takes the filters by value and adds 1 to 31 March, leaving the other fields as the caller
    // set them.
    static FiltrosPesquisa Marco(FiltrosPesquisa filtros) {
        filtros.dataInicial = Dia(1);
        filtros.dataFinal = Dia(31);
        return filtros;
    }
};

// The fixture's one receipt belongs to company 2 and supplier kSupplier and is dated 8 March, so
// company 1, the other supplier and February must each miss it.
TEST_F(PesquisasTest, ReceiptsOfThePeriodSupplierAndCompany) {
    const int nota = status_test::kNotaEntrada;
    EXPECT_EQ(Notas(Marco({.fornecedor = test_rows::kSupplier})), Numeros{nota});
    EXPECT_EQ(Notas(Marco({.empresa = 2})).count(nota), 1u);
    EXPECT_EQ(Notas(Marco({.empresa = 1})).count(nota), 0u);
    EXPECT_TRUE(Notas(Marco({.fornecedor = test_rows::kOtherSupplier})).empty());
    EXPECT_TRUE(
        Notas(
            {.fornecedor = test_rows::kSupplier, .dataInicial = Dia(1, 2), .dataFinal = Dia(29, 2)})
            .empty());
}

// The order's situation plays no part: 9103 is offered although it was rejected. 9104 is left out
// of the first list because it belongs to company 2, 9102 and 9105 because they are the other
// supplier's.
TEST_F(PesquisasTest, OrdersOfTheSupplierYearAndCompanyOrOfTheReceipt) {
    const int fornecedor = test_rows::kSupplier, nota = status_test::kNotaEntrada;
    EXPECT_EQ(
        Primeiros(PesquisaOrdensCompra({.empresa = 1, .fornecedor = fornecedor, .ano = 2020})),
        (Numeros{9101, 9103, 9106}));
    // The receipt leads to 9104 through the ORDEM_COMPRA_ENTREGUE row. Adding company 1 empties
    // the list, and so does February, as both the order and its receipt are dated in March.
    EXPECT_EQ(Primeiros(PesquisaOrdensCompra(Marco({.notaEntrada = nota, .ano = 2020}))),
              Numeros{9104});
    EXPECT_TRUE(
        Primeiros(PesquisaOrdensCompra(Marco({.empresa = 1, .notaEntrada = nota, .ano = 2020})))
            .empty());
    EXPECT_TRUE(Primeiros(PesquisaOrdensCompra({.notaEntrada = nota,
                                                .ano = 2020,
                                                .dataInicial = Dia(1, 2),
                                                .dataFinal = Dia(29, 2)}))
                    .empty());
}

// A requisition takes its material from its item. Only 9303 hangs from an item of kOutroMaterial
// (9108); 9301 and 9302 come from items of the first material.
TEST_F(PesquisasTest, RequisitionsOfTheMaterialCompanyAndYear) {
    EXPECT_EQ(Primeiros(PesquisaSolicitacoes(
                  {.empresa = 1, .material = status_test::kOutroMaterial, .ano = 2020})),
              Numeros{9303});
    const Numeros doAno = Primeiros(PesquisaSolicitacoes({.ano = 2020}));
    EXPECT_EQ(doAno, (Numeros{9301, 9302, 9303}));
}

TEST_F(PesquisasTest, TheSupplierAndBuyerLists) {
    // Wrapping the statement as a subquery picks the code by its column name, wherever it stands
    // in the lookup's own list.
    EXPECT_TRUE(Primeiros(std::string("SELECT \"Código\" FROM (") +
                          statements::CampoFornecedorPesquisa + ")")
                    .contains(test_rows::kOtherSupplier));
    std::set<std::string> usuarios;
    for (const auto& row : Session().query(statements::CampoCompradorPesquisa))
        usuarios.insert(row[1].text());
    EXPECT_TRUE(usuarios.contains("TODOS"));
    EXPECT_TRUE(usuarios.contains("ANA"));
}

// F3 in the supplier field opens the lookup; the chosen supplier is written and checked.
TEST_F(PesquisasTest, TheUserChoosesASupplier) {
    AbreJanela();
    // Queued before the key is pressed, because the lookup holds the test inside PressKey until it
    // closes. The timer fires from the lookup's own event loop, finds the row and confirms it with
    // Enter.
    QTimer::singleShot(0, [] {
        framework::TF_PesquisaGlobal2& lookup = *framework::Module().F_PesquisaGlobal2;
        ASSERT_TRUE(lookup.Query->Locate("Código", test_rows::kOtherSupplier));
        ui::PressKey(*lookup.DBGrid1, ui::VK_RETURN);
    });
    ui::FocusByUser(*janela->CurrencyEdit1);
    ui::PressKey(*janela->CurrencyEdit1, ui::VK_F3);
    // Both the filter's stored code and the name beside the field must change; the name shows that
    // the code was looked up after it was written.
    EXPECT_EQ(janela->Filtros->FieldByName("CODIGO_FORNECEDOR").AsInteger(),
              test_rows::kOtherSupplier);
    EXPECT_EQ(janela->lblNomeFornecedor->Caption(), "Fornecedor 9002");
    EXPECT_TRUE(errors.empty());
}

// The order lookup wants a valid year first; the requisition lookup adds its number as a line.
TEST_F(PesquisasTest, TheOrderAndRequisitionLookups) {
    AbreJanela();
    janela->CkB_OrdemCompra->SetChecked(true);
    // The second text begins with a good year but is not a number as a whole, so it must be
    // refused like "0" before a statement is built from it.
    for (const char* ano : {"0", "2020) OR (1=1"}) {
        janela->Edit_Ano_Ordem->SetText(ano);
        // Registered before the click, since the warning appears during it. Pending() at the end
        // confirms that both warnings were shown.
        dialogs.Expect(ui::DialogKind::Warning,
                       "Deve ser informado um ano válido para a Ordem Compra. Favor verificar !");
        ui::ClickControl(*janela->b_ordem);
        EXPECT_EQ(janela->ActiveControl(), janela->Edit_Ano_Ordem) << ano;
    }

    janela->CkB_SolicitacoesCompra->SetChecked(true);
    janela->Edt_Ano_Solicitacao->SetText("2020");
    // A lone "0" counts as no number yet, so the chosen requisition takes its place; otherwise the
    // text would end as two lines, "0" and "9302".
    janela->M_Solicitacao->Lines().SetText("0");
    QTimer::singleShot(0, [] {
        framework::TF_PesquisaGlobal2& lookup = *framework::Module().F_PesquisaGlobal2;
        ASSERT_TRUE(lookup.Query->Locate("Número Solicitação", 9302));
        ui::PressKey(*lookup.DBGrid1, ui::VK_RETURN);
    });
    ui::ClickControl(*janela->b_Solicitacao);
    EXPECT_EQ(janela->M_Solicitacao->Lines().Text(), "9302\n") << "the \"0\" replaced";
    EXPECT_EQ(janela->ActiveControl(), janela->M_Solicitacao);
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
