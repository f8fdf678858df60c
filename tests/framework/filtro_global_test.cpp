// The criterion editor driven as its callers and users drive it: hidden confirmation of the
// caller's criterion, the operator buttons and input boxes, the sort lists, the test run and
// its message, and the refusal of text that would end the statement.
#include <gtest/gtest.h>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "filtro_fixture.h"
#include "framework/filtro_global.h"
#include "rtl/exceptions.h"
#include "shell/zevra_query.h"
#include "ui/application.h"
#include "ui/dialog_script.h"
#include "ui/input.h"

namespace {

using framework::TF_FiltroGlobal;
using ui::DialogKind;

// Has a parameter of its own, so the tests can see that the wrapped statement still needs it and
// that the dialog hands its value back.
const std::string kInicial =
    "SELECT CODIGO, NOME, DATA FROM ZEVRA.FILTRO_ITEM WHERE CODIGO <= :LIMITE";

class FiltroGlobalTest : public filtro_test::FiltroDatabaseTest {
  protected:
    // The browse is open with LIMITE bound before the dialog exists, because Filtro takes the
    // parameters from it. SQL_MAINTABLE must be set before each Filtro call, as it is the
    // statement that gets wrapped.
    void SetUp() override {
        FiltroDatabaseTest::SetUp();
        browse = shell::NewQuery(kInicial);
        browse->ParamByName("LIMITE").SetAsInteger(4);
        browse->Open();
        dialog = ui::CreateForm<TF_FiltroGlobal>(nullptr);
        dialog->SQL_MAINTABLE = kInicial;
    }
    void TearDown() override {
        dialog->Free();
        FiltroDatabaseTest::TearDown();
    }

    // Shows the dialog, runs the user's actions inside it and cancels it when they did not
    // close it.
    std::string Showing(const std::function<void()>& actions) {
        // Queued before Filtro, which blocks until the dialog closes. Without the cancel below,
        // actions that leave the dialog open would keep the test waiting forever.
        QTimer::singleShot(0, [&] {
            actions();
            if (dialog->ModalResult() == ui::mrNone) {
                ui::ClickControl(*dialog->B_Cancela);
            }
        });
        return dialog->Filtro(*browse, false);
    }

    // What the browse window does with the result: the new statement, its parameters again.
    std::vector<int> Applied(const std::string& sql) {
        browse->SQL().SetText(sql);
        // Parameters are set after the new text is in place, since they belong to that text. Each
        // row holds value, name and type, and the type travels as an integer that is cast back
        // here.
        for (int i = 0; i < dialog->ParametersCount; ++i) {
            const auto& row = dialog->ParametersValues[i];
            data::TParam& p = browse->ParamByName(row[TF_FiltroGlobal::kNome].ToString());
            p.SetDataType(static_cast<data::TFieldType>(row[TF_FiltroGlobal::kTipo].ToInteger()));
            p.SetValue(row[TF_FiltroGlobal::kValor]);
        }
        browse->Open();
        std::vector<int> codigos;
        for (browse->First(); !browse->Eof(); browse->Next()) {
            codigos.push_back(browse->FieldByName("CODIGO").AsInteger());
        }
        return codigos;
    }

    // The name must belong to a TSpeedButton on the dialog, because the result of the cast is
    // dereferenced at once.
    ui::TSpeedButton& Button(const char* name) {
        return *dynamic_cast<ui::TSpeedButton*>(dialog->FindComponent(name));
    }

    // The item must be in the list: a missing one would give an index one past the last entry.
    void Pick(ui::TListBox& list, const std::string& item) {
        const auto items = list.Items();
        list.SetItemIndex(
            static_cast<int>(std::find(items.begin(), items.end(), item) - items.begin()));
    }

    std::unique_ptr<data::TQuery> browse;
    TF_FiltroGlobal* dialog = nullptr;
};

// Hidden mode builds the result without user input. With no criterion and no sort there is neither
// a where nor an order by, only the wrap, and LIMITE comes back as the single parameter row.
TEST_F(FiltroGlobalTest, HiddenWithNothingChosenJustWrapsTheInitialStatement) {
    const std::string sql = dialog->Filtro(*browse, true);
    EXPECT_EQ(sql, "SELECT * FROM ( " + kInicial + ") X");
    ASSERT_EQ(dialog->ParametersCount, 1);
    EXPECT_EQ(dialog->ParametersValues[0][TF_FiltroGlobal::kValor], data::Variant(4));
    EXPECT_EQ(dialog->ParametersValues[0][TF_FiltroGlobal::kNome], data::Variant("LIMITE"));
    EXPECT_EQ(dialog->ParametersValues[0][TF_FiltroGlobal::kTipo],
              data::Variant(static_cast<int>(data::TFieldType::ftInteger)));
    EXPECT_EQ(Applied(sql), (std::vector<int>{1, 2, 3, 4}));
}

// The criterion and the extra condition each get their own parentheses, so the OR in the first
// cannot escape the AND. Arroz% fits rows 1 and 5 and LIMITE drops 5; row 3 joins by name, and
// descending names put D'Ávila before Arroz, giving 3, 1.
TEST_F(FiltroGlobalTest, HiddenAppliesTheCallersCriterionExtraConditionAndSort) {
    dialog->MemoWhere->SetText("\"NOME\" like 'Arroz%' OR \"NOME\" = 'D''Ávila'");
    dialog->CONDICAO_EXTRA = "CODIGO <> 5";
    // The entry with a blank is quoted so that the comma text keeps "NOME desc" as one item.
    // Entries chosen here leave the list of free fields, where only DATA remains.
    framework::SetCommaText(*dialog->ListFieldOrderSelect, "\"NOME desc\",CODIGO");
    const std::string sql = dialog->Filtro(*browse, true);
    EXPECT_EQ(sql, "SELECT * FROM ( " + kInicial +
                       ") X where (\"NOME\" like 'Arroz%' OR \"NOME\" = 'D''Ávila') AND "
                       "(CODIGO <> 5)/* Clausula ORDER BY */ order by \"NOME\" desc,CODIGO");
    EXPECT_EQ(dialog->ListFieldOrder->Items(), std::vector<std::string>{"DATA"});
    EXPECT_EQ(framework::CommaText(*dialog->ListFieldOrderSelect), "\"NOME desc\",CODIGO");
    EXPECT_EQ(Applied(sql), (std::vector<int>{3, 1}));
}

// The least integer divided by -1 is a number like any other, not the end of the process.
TEST_F(FiltroGlobalTest, HiddenCriterionAtTheEdgeOfTheIntegersFiltersAsAnyOther) {
    // CODIGO - CODIGO is zero, so both expressions start from -9223372036854775808, the least
    // 64-bit integer. Its quotient by -1 is 9223372036854775808, which that type cannot hold, and
    // the remainder is 0. Both tests are true for each row, so only CODIGO <> 2 and LIMITE decide:
    // 1, 3, 4.
    dialog->MemoWhere->SetText(
        "(CODIGO - CODIGO - 9223372036854775807 - 1) / -1 > 0 AND "
        "MOD(CODIGO - CODIGO - 9223372036854775807 - 1, -1) = 0 AND CODIGO <> 2");
    EXPECT_EQ(Applied(dialog->Filtro(*browse, true)), (std::vector<int>{1, 3, 4}));
}

TEST_F(FiltroGlobalTest, HiddenWithAFailingCriterionShowsTheDatabaseErrorAndAborts) {
    std::vector<std::string> failures;
    // A script of its own collects the boxes, so that the test can compare only the start of the
    // message. What follows ORA- is the database's own text.
    ui::DialogScript collecting([&](const std::string& failure) { failures.push_back(failure); });
    dialog->MemoWhere->SetText("NADA = 1");
    EXPECT_THROW(dialog->Filtro(*browse, true), rtl::EAbort);
    ASSERT_EQ(collecting.Asked().size(), 1u);
    EXPECT_EQ(collecting.Asked()[0].kind, DialogKind::Error);
    EXPECT_EQ(collecting.Asked()[0].text.rfind(
                  "Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\rORA-", 0),
              0u)
        << collecting.Asked()[0].text;
}

// The criterion and the extra condition are given separately because each is checked by itself and
// has its own message.
struct RefusalCase {
    const char* name;
    const char* criterio;
    const char* extra;
    const char* message;
};

class FiltroGlobalRefusal : public FiltroGlobalTest,
                            public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(FiltroGlobalRefusal, TextThatWouldEndTheStatementNeverRuns) {
    const RefusalCase& c = GetParam();
    dialogs.Expect(DialogKind::Error, c.message);
    dialog->MemoWhere->SetText(c.criterio);
    dialog->CONDICAO_EXTRA = c.extra;
    // Empties the trace of the statements SetUp sent. The check below then proves that the refusal
    // came before even the test run.
    TakeTrace();
    EXPECT_THROW(dialog->Filtro(*browse, true), rtl::EAbort);
    EXPECT_TRUE(TakeTrace().empty()) << "nothing reached the database";
    // Runs after the trace was read, since this count sends a statement too. Five rows mean that
    // the DELETE in the text had no effect.
    EXPECT_EQ(Codigos("SELECT CODIGO FROM ZEVRA.FILTRO_ITEM").size(), 5u);
}

const char* const kCriterioRecusado =
    "Critério de seleção recusado: fora de aspas o texto não pode conter \";\", \"--\" nem "
    "\"/*\", e toda aspa aberta precisa ser fechada.";
const char* const kExtraRecusada =
    "Condição extra do filtro recusada: fora de aspas o texto não pode conter \";\", \"--\" nem "
    "\"/*\", e toda aspa aberta precisa ser fechada.";

// The open quote case shows why the texts are not checked only after joining: the quote opened in
// 'a would be closed by the one in b', and the DELETE would stand outside quotes. Checked alone,
// the criterion already fails because its quote never closes.
INSTANTIATE_TEST_SUITE_P(
    Cases, FiltroGlobalRefusal,
    ::testing::Values(RefusalCase{"SecondStatement", "1 = 1) X; DELETE FROM ZEVRA.FILTRO_ITEM --",
                                  "", kCriterioRecusado},
                      RefusalCase{"LineComment", "CODIGO = 1 -- ", "", kCriterioRecusado},
                      RefusalCase{"BlockComment", "CODIGO = 1 /*", "", kCriterioRecusado},
                      RefusalCase{"QuoteLeftOpenToSwallowTheExtraCondition", "NOME = 'a",
                                  "b'; DELETE FROM X", kCriterioRecusado},
                      RefusalCase{"ExtraCondition", "", "1 = 1; DELETE FROM ZEVRA.FILTRO_ITEM",
                                  kExtraRecusada}),
    [](const auto& info) { return std::string(info.param.name); });

// The boxes are answered in the order the buttons ask for them, so the list of expectations
// follows the clicks below. B_Periodo uses two inputs, and the second, 31/02/2024, brings up the
// error box.
TEST_F(FiltroGlobalTest, OperatorButtonsAppendComparisonsOfTheChosenField) {
    dialogs.Expect(DialogKind::Input, "", ui::mrOk, "D'Ávila")
        .Expect(DialogKind::Input, "", ui::mrOk, "3")
        .Expect(DialogKind::Input, "", ui::mrOk, "01/03/2024")
        .Expect(DialogKind::Input, "", ui::mrOk, "31/02/2024")
        .Expect(DialogKind::Error, "Data Inválida!\n\rEstilo válido : DD/MM/AAAA")
        .Expect(DialogKind::Input, "", ui::mrOk, " ntegra ");
    std::vector<std::string> memo;
    const std::string sql = Showing([&] {
        Pick(*dialog->ListFieldWhere, "NOME");
        ui::ClickControl(Button("B_Igual"));
        ui::ClickControl(Button("B_OU"));
        Pick(*dialog->ListFieldWhere, "CODIGO");
        ui::ClickControl(Button("B_MaiorIgual"));
        memo.push_back(dialog->MemoWhere->Text());
        Pick(*dialog->ListFieldWhere, "DATA");
        ui::ClickControl(Button("B_Periodo"));
        memo.push_back(dialog->MemoWhere->Text());
        ui::ClickControl(Button("B_E"));
        Pick(*dialog->ListFieldWhere, "NOME");
        ui::ClickControl(Button("B_Contendo"));
        memo.push_back(dialog->MemoWhere->Text());
        ui::ClickControl(*dialog->B_OK);
    });
    // The button doubles the quote in the typed text value, while the number goes in without
    // quotes.
    EXPECT_EQ(memo[0], " \"NOME\" = 'D''Ávila' OR  \"CODIGO\" >= 3");
    EXPECT_EQ(memo[1], memo[0]) << "an invalid date appends nothing";
    EXPECT_EQ(memo[2], memo[0] + " AND  \"NOME\" like '%ntegra%'");
    std::vector<std::string> captions;
    for (const ui::DialogRequest& asked : dialogs.Asked()) {
        captions.push_back(asked.caption);
    }
    EXPECT_EQ(captions,
              (std::vector<std::string>{"Valor igual a", "Maior ou igual a", "Valor Inicial",
                                        "Valor Final", "Erro", "Contendo"}))
        << "the invalid date's box is captioned by its kind";
    // AND binds tighter than OR, so the criterion reads NOME = 'D''Ávila' OR (CODIGO >= 3 AND NOME
    // like '%ntegra%'). Row 3 passes by its name. Row 5 passes the second half, but LIMITE 4 keeps
    // it out.
    EXPECT_EQ(Applied(sql), (std::vector<int>{3}))
        << "(NOME = D'Ávila OR CODIGO >= 3) AND NOME contains ntegra, within CODIGO <= 4";
}

// The comparison button asks for its value before it notices that no field is chosen, and its
// refusal arrives in errors. The period and starts-with buttons refuse first, through an error
// box, and ask for no value.
TEST_F(FiltroGlobalTest, WithoutAChosenFieldTheButtonsRefuse) {
    dialogs.Expect(DialogKind::Input, "", ui::mrOk, "1")
        .Expect(DialogKind::Error, "Selecione um campo disponível!")
        .Expect(DialogKind::Error, "Selecione um campo disponível!");
    Showing([&] {
        ui::ClickControl(Button("B_Igual"));
        ui::ClickControl(Button("B_Periodo"));
        ui::ClickControl(Button("B_Iniciado"));
    });
    EXPECT_EQ(errors, std::vector<std::string>{"Nenhum campo foi selecionado !"});
    EXPECT_EQ(dialog->MemoWhere->Text(), "");
}

// A failed test run must not close the dialog, or the user would lose the text. The modal result
// is read right after the first OK, while the dialog is still up.
TEST_F(FiltroGlobalTest, AFailingTestRunKeepsTheDialogOpenForCorrection) {
    std::vector<std::string> failures;
    ui::DialogScript collecting([&](const std::string& failure) { failures.push_back(failure); });
    bool stayedOpen = false;
    dialog->MemoWhere->SetText("\"NOME\" = ");
    const std::string sql = Showing([&] {
        ui::ClickControl(*dialog->B_OK);
        stayedOpen = dialog->ModalResult() == ui::mrNone;
        // Restoring brings back the unfinished comparison the dialog was opened with, so adding
        // 'Arroz' completes it and the second OK is accepted.
        ui::ClickControl(*dialog->B_Restaurar);
        dialog->MemoWhere->SetText(dialog->MemoWhere->Text() + "'Arroz'");
        ui::ClickControl(*dialog->B_OK);
    });
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(collecting.Asked().size(), 1u);
    EXPECT_EQ(collecting.Asked()[0].text.rfind("Erro no filtro!", 0), 0u);
    EXPECT_EQ(Applied(sql), (std::vector<int>{1}));
}

TEST_F(FiltroGlobalTest, UnsafeTextKeepsTheDialogOpen) {
    dialogs.Expect(DialogKind::Error, kCriterioRecusado);
    dialog->MemoWhere->SetText("1 = 1; DELETE FROM ZEVRA.FILTRO_ITEM");
    bool stayedOpen = false;
    const std::string sql = Showing([&] {
        ui::ClickControl(*dialog->B_OK);
        stayedOpen = dialog->ModalResult() == ui::mrNone;
        // Clearing empties the criterion, so the second OK passes and the result is the bare wrap.
        ui::ClickControl(*dialog->B_Limpar);
        ui::ClickControl(*dialog->B_OK);
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(sql, "SELECT * FROM ( " + kInicial + ") X");
}

// The chosen list starts as DATA, grows to DATA, CODIGO and then NOME desc, and loses DATA when
// its first entry is removed. The removed field returns to the free list.
TEST_F(FiltroGlobalTest, SortListsMoveEntriesBothWays) {
    framework::SetCommaText(*dialog->ListFieldOrderSelect, "DATA");
    std::vector<std::string> livres;
    const std::string sql = Showing([&] {
        Pick(*dialog->ListFieldOrder, "CODIGO");
        ui::ClickControl(*dialog->B_Adiciona);
        // The box affects only entries moved from now on: CODIGO, moved before, stays ascending. A
        // double click moves the entry just as B_Adiciona does.
        dialog->ckDesc->SetChecked(true);
        Pick(*dialog->ListFieldOrder, "NOME");
        ui::DoubleClickControl(*dialog->ListFieldOrder);
        dialog->ListFieldOrderSelect->SetItemIndex(0);
        ui::ClickControl(*dialog->B_Remove);
        livres = dialog->ListFieldOrder->Items();
        dialog->ListFieldOrder->SetItemIndex(-1);
        ui::ClickControl(*dialog->B_Adiciona);  // nothing chosen: nothing moves
        ui::ClickControl(*dialog->B_OK);
    });
    EXPECT_EQ(livres, std::vector<std::string>{"DATA"});
    EXPECT_EQ(framework::CommaText(*dialog->ListFieldOrderSelect), "CODIGO,\"NOME desc\"");
    EXPECT_EQ(sql, "SELECT * FROM ( " + kInicial +
                       ") X/* Clausula ORDER BY */ order by CODIGO,\"NOME\" desc");
    EXPECT_EQ(Applied(sql), (std::vector<int>{1, 2, 3, 4}));
}

// The criterion is valid but was not confirmed, so the caller gets back a statement it can reopen
// unchanged.
TEST_F(FiltroGlobalTest, CancelGivesBackTheQuerysOwnStatement) {
    dialog->MemoWhere->SetText("CODIGO = 1");
    EXPECT_EQ(Showing([] {}), browse->SQL().Text());
}

}  // namespace
