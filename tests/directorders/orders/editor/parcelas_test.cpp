// The instalments of a direct order, made by the editor's generation block on the demo's
// orders: the split of the total to the cent with the remainder always on the same instalment,
// the payment condition changed in the combo (its discount in the total), a generation that
// fails, an instalment's value changed in place (typed into its cell with Qt's own keys) and
// the supplier's way of being paid.
#include <gtest/gtest.h>
#include <QTimer>

#include <chrono>
#include <string>
#include <vector>

#include "data/fields.h"
#include "framework/module_context.h"
#include "framework/pesquisa_global_xe.h"
#include "modules/quintoral_3/module_shell.h"
#include "ordem_compra_direta_fixture.h"
#include "shell/global_library.h"
#include "support/real_input.h"
#include "support/while_open.h"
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
    // The order's instalments as another session reads them, by due date.
    std::string Parcelas(double ordem) {
        return Le("SELECT LISTAGG(TO_CHAR(VALOR_PARCELA, 'FM999990.00'), ' ') WITHIN GROUP "
                  "(ORDER BY DATA_VENCIMENTO, ID_PAGAMENTO_ORDEM) FROM ZEVRA_MAT.PAGAMENTO_ORDEM "
                  "WHERE NUMERO_ORDEM_COMPRA = " +
                  Numero(ordem))
            .text();
    }
    std::string Condicao(double ordem) {
        return Mostrado(
            Le("SELECT ID_CONDICAO_PAGAMENTO_COMPRA FROM ZEVRA_MAT.ORDEM_COMPRA "
               "WHERE NUMERO_ORDEM_COMPRA = " +
               Numero(ordem)));
    }
    // A payment condition of the items (percentage, days of a new payment form), in the order
    // their ids take.
    double NovaCondicao(const std::vector<std::pair<const char*, int>>& itens) {
        ComoDono(
            "INSERT INTO ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA (ID_CONDICAO_PAGAMENTO_COMPRA, "
            "DESCRICAO, DESCONTO) VALUES (ZEVRA_MAT.SQ_CONDICAO_PAGAMENTO_COMPRA.NEXTVAL, "
            "'De teste', 0)");
        for (const auto& [percentual, dias] : itens) {
            ComoDono("MERGE INTO ZEVRA_MAT.FORMA_PAGAMENTO F USING (SELECT " +
                     std::to_string(100 + dias) + " C, " + std::to_string(dias) +
                     " D FROM DUAL) S ON (F.CODIGO_FORMA_PAGAMENTO = S.C) WHEN NOT MATCHED THEN "
                     "INSERT (CODIGO_FORMA_PAGAMENTO, DESCRICAO, DIAS) VALUES (S.C, S.D || ' "
                     "dias', S.D)");
            ComoDono(
                "INSERT INTO ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM "
                "(ID_CONDICAO_PAGAMENTO_COMPRA_I, ID_CONDICAO_PAGAMENTO_COMPRA, "
                "CODIGO_FORMA_PAGAMENTO, PERCENTUAL_PAGAMENTO) VALUES "
                "(ZEVRA_MAT.SQ_CONDICAO_PAGAMENTO_COMPRA_I.NEXTVAL, "
                "ZEVRA_MAT.SQ_CONDICAO_PAGAMENTO_COMPRA.CURRVAL, " +
                std::to_string(100 + dias) + ", " + percentual + ")");
        }
        return Le("SELECT MAX(ID_CONDICAO_PAGAMENTO_COMPRA) FROM "
                  "ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA")
            .asReal();
    }
};

struct DivisaoCase {
    const char* name;
    // Percentage as the statement writes it, days.
    std::vector<std::pair<const char*, int>> itens;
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
    EXPECT_EQ(Mostrado(Le(
                  "SELECT SUM(VALOR_PARCELA) - " + std::string(c.total) +
                  " FROM ZEVRA_MAT.PAGAMENTO_ORDEM WHERE NUMERO_ORDEM_COMPRA = " + Numero(ordem))),
              "0");
    EXPECT_TRUE(errors.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Conditions, DivisaoTest, testing::Values(
    DivisaoCase{"ThreeThirdsOfAHundred",  {{"33.33", 0}, {"33.33", 30}, {"33.33", 60}}, "100",     "33.33 33.33 33.34"},
    // Made 60, 0, 30 days: the 60 days' instalment is last and takes the rest (400.01), not
    // the 30 days' one, which the order of the condition's items would make last.
    DivisaoCase{"ByDaysNotByItem",        {{"40", 60}, {"30", 0}, {"30", 30}},          "1000.01", "300.00 300.00 400.01"},
    DivisaoCase{"ThirdsOfAnOddCent",      {{"33.3333", 0}, {"33.3333", 30}, {"33.3334", 60}}, "1000.01", "333.34 333.34 333.33"},
    DivisaoCase{"PercentagesShortOf100",  {{"50", 0}, {"40", 30}},                    "999.99",  "500.00 499.99"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The supplier's own condition, picked in the combo: Yes makes the instalments anew, with the
// condition's discount in the total they split; picking it again asks nothing.
TEST_F(ParcelasTest, TheSuppliersOwnConditionWithItsDiscount) {
    const double ordem = Ordem(kServico);
    const std::string antes = Condicao(ordem);
    Abre(ordem, {[&] {
             editor->PageControl1->SetActivePage(editor->tsCondicoes);
             ui::FocusByUser(*editor->edtFornecedor);
             editor->edtFornecedor->SelectAll();
             ui::TypeText(*editor->edtFornecedor, "1001");
             ui::FocusByUser(*editor->cmbPrazoPagamento);
             dialogs.Expect(DialogKind::Confirmation, kMudanca, ui::mrNo);
             ui::PressKey(*editor->cmbPrazoPagamento, ui::VK_HOME);
             EXPECT_EQ(lista->MainTable.FieldByName("ID_CONDICAO_PAGAMENTO_COMPRA").AsString(),
                       antes)
                 << "No keeps the condition";
             dialogs.Expect(DialogKind::Confirmation, kMudanca, ui::mrYes);
             ui::PressKey(*editor->cmbPrazoPagamento, ui::VK_HOME);
             EXPECT_EQ(editor->cmbPrazoPagamento->Text(), "28 dias com 2% de desconto");
             // 2,400.00 less 100.00 and 2 % of the 2,300.00 left: 2,254.00.
             EXPECT_EQ(Parcelas(ordem), "2254.00");
             EXPECT_EQ(editor->txtTotal->Caption(), "2.254,00");
             ui::PressKey(*editor->cmbPrazoPagamento, ui::VK_HOME);  // the same: no question
             ui::ClickControl(*editor->B_Grava);
         }});
    EXPECT_EQ(Mostrado(Le("SELECT VALOR_TOTAL || ' ' || DESCONTO2 || ' ' || CODIGO_FORNECEDOR FROM "
                          "ZEVRA_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = " +
                          Numero(ordem))),
              "2254 2 1001");
    EXPECT_TRUE(errors.empty());
}

// A generation that fails keeps the instalments as they were, and the header goes back to
// their condition in the database too: a missing forecast after its message, a database
// error (another session holding the order's instalments) reported.
TEST_F(ParcelasTest, AFailedGenerationKeepsTheConditionAndItsInstalments) {
    const double ordem = Ordem(kServico);
    const std::string condicao = Condicao(ordem);
    const std::string parcelas = Parcelas(ordem);
    db::Session& sessao = quintoral_3::Global_Library->DBXConnection.Session();
    sessao.setLockTimeout(std::chrono::milliseconds(100));
    bool travado = false;
    sessao.addTraceObserver([&](const db::TraceEvent& e) {
        if (e.sql.find("DECLARE") != std::string::npos && !travado) {
            ComoDono("SAVEPOINT OUTRA_SESSAO");
            ComoDono(
                "UPDATE ZEVRA_MAT.PAGAMENTO_ORDEM SET VALOR_PARCELA = VALOR_PARCELA "
                "WHERE NUMERO_ORDEM_COMPRA = " +
                Numero(ordem));
            travado = true;
        } else if (travado) {
            ComoDono("ROLLBACK");
            travado = false;
        }
    });
    Abre(ordem, {[&] {
             editor->PageControl1->SetActivePage(editor->tsCondicoes);
             ui::FocusByUser(*editor->cmbPrazoPagamento);
             dialogs.Expect(DialogKind::Confirmation, kMudanca, ui::mrYes);
             ui::PressKey(*editor->cmbPrazoPagamento, ui::VK_HOME);
             ASSERT_EQ(errors.size(), 1u);
             EXPECT_NE(errors[0].find("ORA-00054"), std::string::npos) << errors[0];
             EXPECT_EQ(Condicao(ordem), condicao);
             EXPECT_EQ(Parcelas(ordem), parcelas);
             EXPECT_EQ(editor->grdParcelasView->RowCount(), 1);
             EXPECT_EQ(editor->condicaoPagamentoCompraOld, std::stod(condicao));

             lista->MainTable.FieldByName("PREVISAO_ENTREGA").Clear();
             dialogs.Expect(DialogKind::Confirmation, kMudanca, ui::mrYes)
                 .Expect(DialogKind::Error,
                         "ATENÇÃO! É necessário informar o Prazo de Entrega na aba Entrega antes "
                         "de Gerar as Parcelas Pagamento. Por favor verifique.");
             ui::PressKey(*editor->cmbPrazoPagamento, ui::VK_HOME);
             EXPECT_EQ(errors.size(), 1u) << "the message was the report";
             EXPECT_EQ(Condicao(ordem), condicao);
             EXPECT_EQ(Parcelas(ordem), parcelas);
             Sai();
         }});
}

// The value of an instalment changes in place and is written at once; from then on only after
// "Altera Parcela".
TEST_F(ParcelasTest, AnInstalmentsValueIsChangedInPlace) {
    const double ordem = Ordem(kServico);
    Abre(ordem, {[&] {
             editor->PageControl1->SetActivePage(editor->tsCondicoes);
             data::TQuery& parcela = *editor->Q_CondicaoPagamento;
             EXPECT_TRUE(editor->colValorParcela->Editing);
             parcela.Edit();
             parcela.FieldByName("VALOR_PARCELA").SetAsFloat(2299.99);
             parcela.Post();
             EXPECT_EQ(Parcelas(ordem), "2299.99");
             EXPECT_FALSE(editor->colValorParcela->Editing);
             ui::ClickControl(*editor->btnAlteraParcela);
             EXPECT_TRUE(editor->colValorParcela->Editing);
             EXPECT_EQ(parcela.State(), data::TDataSetState::dsEdit);
             parcela.FieldByName("VALOR_PARCELA").SetAsFloat(2300);
             parcela.Post();
             EXPECT_EQ(Parcelas(ordem), "2300.00");
             Sai();
         }});
    EXPECT_TRUE(errors.empty());
}

// The user's hands on the instalments' grid of the demo's service order (one instalment of
// 2,300.00): "Altera Parcela", its value cell typed into and Enter pressed.
class DigitacaoParcelaTest : public ParcelasTest {
  protected:
    static constexpr int kValorParcela = 3;  // the payment columns are shown for company 1
    void DigitaParcela(const std::string& texto) {
        editor->PageControl1->SetActivePage(editor->tsCondicoes);
        support::Click(*editor->btnAlteraParcela);
        support::ClickCell(*editor->grdParcelas, 0, kValorParcela);
        support::Type(texto);
        support::Press(Qt::Key_Return);
    }
    // Enter in the cell is not the menu's Enter: an item editor opened by it fails the test
    // and is closed, rather than waiting for a user.
    void SemEditorDoItem() {
        QObject::connect(&vigia_, &QTimer::timeout, [this] {
            directorders::TF_OrdemCompraDiretaDetalheItem& item =
                *editor->F_OrdemCompraDiretaDetalheItem;
            if (!item.Modal())
                return;
            ADD_FAILURE() << "the item editor opened";
            item.Close();
        });
        vigia_.start(10);
    }
    void TearDown() override {
        vigia_.stop();
        ParcelasTest::TearDown();
    }

  private:
    QTimer vigia_;
};

// Enter in the value's cell opened the current item's editor and left the value unwritten.
TEST_F(DigitacaoParcelaTest, EnterInTheValueCellWritesTheInstalment) {
    const double ordem = Ordem(kServico);
    SemEditorDoItem();
    Abre(ordem, {[&] {
                     DigitaParcela("2299,99");
                     EXPECT_EQ(Parcelas(ordem), "2299.99") << "written at once";
                     EXPECT_FALSE(editor->colValorParcela->Editing);
                 },
                 [&] { SaiComParcelasDivergentes("2.299,99", "2.300,00"); }});
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A negative instalment was written at once, and stayed when the save refused the total.
TEST_F(DigitacaoParcelaTest, ANegativeInstalmentIsRefusedAtTheCell) {
    const double ordem = Ordem(kServico);
    SemEditorDoItem();
    Abre(ordem, {[&] {
                     DigitaParcela("-100");
                     EXPECT_EQ(Parcelas(ordem), "2300.00");
                 },
                 [&] { Sai(); }});
    EXPECT_EQ(errors, std::vector<std::string>{"-100 não é um valor válido para o campo 'Valor "
                                               "Parcela'. Os valores permitidos vão de 0 a "
                                               "9999999999999,99"});
    EXPECT_EQ(Parcelas(ordem), "2300.00");
}

// "Grava" refused instalments that do not add up, and "Sair" then closed without a word: the
// question keeps the window open on No and closes it on Yes; whichever way the user leaves.
TEST_F(DigitacaoParcelaTest, LeavingWithInstalmentsThatDoNotAddUpAsks) {
    const double ordem = Ordem(kServico);
    const std::string pergunta =
        "ATENÇÃO! O Valor Total das Parcelas das Condições Comerciais(R$ 2.299,99) está "
        "divergente do Valor Total da Compra(R$ 2.300,00). Deseja sair assim mesmo?";
    SemEditorDoItem();
    Abre(ordem, {[&] {
                     DigitaParcela("2299,99");
                     dialogs.Expect(DialogKind::Error,
                                    "ATENÇÃO! O Valor Total das Parcelas das Condições "
                                    "Comerciais(R$ 2.299,99) está divergente do Valor Total da "
                                    "Compra(R$ 2.300,00). Por favor verifique.");
                     support::Click(*editor->B_Grava);
                     dialogs.Expect(DialogKind::Confirmation, pergunta, ui::mrNo);
                     support::Click(*editor->B_Sair);
                 },
                 [&] {
                     EXPECT_TRUE(editor->Modal()) << "No keeps the window open";
                     dialogs.Expect(DialogKind::Confirmation, pergunta, ui::mrNo);
                     support::CloseByTitleBar(*editor);
                 },
                 [&] {
                     EXPECT_TRUE(editor->Modal());
                     dialogs.Expect(DialogKind::Confirmation, pergunta, ui::mrYes);
                     support::Click(*editor->B_Sair);
                 }});
    EXPECT_FALSE(editor->Visible());
    EXPECT_EQ(Parcelas(ordem), "2299.99");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A value left in its cell when the window closes is written, and the question counts it.
TEST_F(DigitacaoParcelaTest, AValueLeftInItsCellCountsWhenLeaving) {
    const double ordem = Ordem(kServico);
    Abre(ordem, {[&] {
             editor->PageControl1->SetActivePage(editor->tsCondicoes);
             support::Click(*editor->btnAlteraParcela);
             support::ClickCell(*editor->grdParcelas, 0, kValorParcela);
             support::Type("2299,99");
             SaiComParcelasDivergentes("2.299,99", "2.300,00");
         }});
    EXPECT_EQ(Parcelas(ordem), "2299.99");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The list kept "Parcelas não geradas" on the order's row after the editor had made and saved
// them, until "Localiza".
TEST_F(DigitacaoParcelaTest, TheListsRowShowsTheSavedOrderAtOnce) {
    const double ordem = Ordem(kServico);
    ComoDono("DELETE FROM ZEVRA_MAT.PAGAMENTO_ORDEM WHERE NUMERO_ORDEM_COMPRA = " + Numero(ordem));
    MostraOrdem(ordem);
    ui::TcxGridTableView& grade = *lista->cxGridPrincipalDBTV;
    int pendencia = 0;
    while (grade.ColumnCaption(pendencia) != "Pendência")
        ++pendencia;
    const auto pendenciaMostrada = [&] {
        const int linha = lista->MainTable.RecNo() - 1;  // the grid shows every row, unsorted
        return grade.PaintRow(linha).texts[static_cast<std::size_t>(pendencia)];
    };
    ASSERT_NE(pendenciaMostrada().find("Parcelas não geradas"), std::string::npos)
        << pendenciaMostrada();
    support::WhileOpen(*editor, [&] { support::Click(*lista->btnAltera); }, {[&] {
        editor->PageControl1->SetActivePage(editor->tsCondicoes);
        support::Click(*editor->btnGeraParcelas);
        support::Click(*editor->B_Grava);
    }});
    EXPECT_EQ(Parcelas(ordem), "2300.00");
    EXPECT_EQ(pendenciaMostrada().find("Parcelas não geradas"), std::string::npos)
        << pendenciaMostrada();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The row read again after the editor keeps the mark of an order that may be sent.
TEST_F(DigitacaoParcelaTest, AMarkedOrderStaysMarkedAfterTheEditor) {
    const double ordem = Ordem("Óleo de soja e gordura de palma");  // "Aprovado"
    MostraOrdem(ordem);
    Marca(lista->MainTable.RecNo() - 1);
    ASSERT_EQ(Marcadas(), std::vector<double>{ordem});
    support::WhileOpen(*editor, [&] { support::Click(*lista->btnAltera); },
                       {[&] { support::Click(*editor->B_Sair); }});
    EXPECT_EQ(Marcadas(), std::vector<double>{ordem});
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The instalments' menu: Enter opens the current item, as the items' "Modifica" does.
TEST_F(ParcelasTest, EnterInTheInstalmentsOpensTheCurrentItem) {
    directorders::TF_OrdemCompraDiretaDetalheItem& item = *editor->F_OrdemCompraDiretaDetalheItem;
    Abre(Ordem(kServico), {[&] {
             editor->PageControl1->SetActivePage(editor->tsCondicoes);
             ui::FocusByUser(*editor->grdParcelas);
             support::WhileOpen(item, [&] { ui::PressKey(*editor->grdParcelas, ui::VK_RETURN); },
                                {[&] {
                                    EXPECT_EQ(item.MainTable, editor->Q_ItemCompra);
                                    ui::ClickControl(*item.B_Sair);
                                }});
             Sai();
         }});
    EXPECT_TRUE(errors.empty());
}

struct FormaPagamentoCase {
    const char* name;
    const char* fornecedor;
    // The text searched for in "Pagamento", which finds the one row.
    const char* busca;
    const char* forma;  // empty: refused
};

class FormaPagamentoTest : public ParcelasTest,
                           public testing::WithParamInterface<FormaPagamentoCase> {};

// The button of "Forma Pagamento" lists the supplier's ways of being paid; a complete one goes
// into the instalment with its data, an incomplete one is refused and changes nothing.
TEST_P(FormaPagamentoTest, TheSuppliersWayOfBeingPaid) {
    const FormaPagamentoCase& c = GetParam();
    const double ordem = Ordem(kServico);
    ComoDono("UPDATE ZEVRA_MAT.ORDEM_COMPRA SET CODIGO_FORNECEDOR = " + std::string(c.fornecedor) +
             " WHERE NUMERO_ORDEM_COMPRA = " + Numero(ordem));
    framework::TF_PesquisaGlobalXE& pesquisa = *framework::Module().F_PesquisaGlobalXE;
    Abre(ordem, {[&] {
             editor->PageControl1->SetActivePage(editor->tsCondicoes);
             QTimer::singleShot(0, [&] {
                 pesquisa.ComboBox1->SetItemIndex(13);  // "Pagamento"
                 pesquisa.Word_Search->SetText(c.busca);
                 ui::PressKey(*pesquisa.Word_Search, ui::VK_RETURN);
                 if (pesquisa.ModalResult() == ui::mrNone)
                     pesquisa.SetModalResult(ui::mrCancel);
             });
             if (*c.forma == '\0')
                 dialogs.Expect(DialogKind::Warning,
                                "Não é possível utilizar essa Forma de Pagamento porque o "
                                "Fornecedor 1002-Embalagens Iguaçu Ltda está com a Preferência "
                                "de Pagamento e Dados Bancários incompletos! Por favor, preencha "
                                "essas informações no Cadastro da Entidade / Fornecedor para "
                                "prosseguir!");
             editor->grdParcelasView->CellButtonClicked(0, 1);
             Sai();
         }});
    EXPECT_EQ(Mostrado(Le("SELECT NVL(FORMA_PAGAMENTO, '-') || ' ' || NVL(DADOS_PAGAMENTO, '-') "
                          "FROM ZEVRA_MAT.PAGAMENTO_ORDEM WHERE NUMERO_ORDEM_COMPRA = " +
                          Numero(ordem))),
              *c.forma == '\0' ? "- -" : c.forma);
    EXPECT_TRUE(errors.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(DemoSuppliers, FormaPagamentoTest, testing::Values(
    FormaPagamentoCase{"PixByKey",       "1002", "PIX 01", "PIX PIX 01 45678901000175 - Embalagens Iguaçu Ltda"},
    FormaPagamentoCase{"PixWithoutKey",  "1002", "PIX 02", ""},
    FormaPagamentoCase{"BankSlip",       "1001", "Boleto", "Boleto Boleto bancário"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
