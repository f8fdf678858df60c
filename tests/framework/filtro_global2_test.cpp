// The criteria table driven as the grid-pack browse base drives it: rows copied in, the
// dialog confirmed or cancelled, the browse query rewritten and opened again, the messages of
// bad criteria, and the row-editing rules.
#include <gtest/gtest.h>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "filtro_fixture.h"
#include "framework/filtro_global2.h"
#include "shell/zevra_query.h"
#include "ui/application.h"
#include "ui/dialog_script.h"
#include "ui/input.h"

namespace {

using framework::TF_FiltroGlobal2;
using ui::DialogKind;

// The inner LIMITE condition sits in a subselect, so a WHERE section placed after X narrows its
// result without touching the parameter. The closing line break matters because the section marker
// has to start a line of its own.
const std::string kLista =
    "SELECT * FROM (SELECT CODIGO, NOME, DATA FROM ZEVRA.FILTRO_ITEM WHERE CODIGO <= :LIMITE) X\n";
// The marker line opens the sort section. The rewrite puts the WHERE section in front of it and
// must leave these two lines as they are.
const std::string kOrdem = "/* Clausula ORDER BY */\nORDER BY \"CODIGO\"\n";

// One criteria row as plain text. It lives outside the dialog, so the rows survive when the dialog
// is freed and a new one is built.
struct Row {
    std::string conector, campo, operador, valor1, valor2;
};

class FiltroGlobal2Test : public filtro_test::FiltroDatabaseTest {
  protected:
    // LIMITE 4 keeps row 5 (Arroz integral, without a date) out of the browse, so an unfiltered
    // browse shows 1 to 4 and a filter that lost the parameter would be noticed.
    void SetUp() override {
        FiltroDatabaseTest::SetUp();
        browse = shell::NewQuery(kLista + kOrdem);
        browse->ParamByName("LIMITE").SetAsInteger(4);
        browse->Open();
    }
    // The dialog goes before the base fixture is torn down, since it was created while that
    // environment was up.
    void TearDown() override {
        FreeDialog();
        FiltroDatabaseTest::TearDown();
    }
    // Clearing the pointer makes a second call harmless: Filter calls this before each new dialog
    // and TearDown calls it again at the end.
    void FreeDialog() {
        if (dialog != nullptr) {
            dialog->Free();
            dialog = nullptr;
        }
    }

    // A new dialog with the kept rows copied in, shown and confirmed (or cancelled) after the
    // user's actions; the rows are kept again when it applied them.
    bool Filter(
        const std::function<void()>& actions = [] {}, bool confirm = true) {
        // The earlier dialog is freed only here, not at the end of the previous call, so a test
        // may still look into it after Filter returns.
        FreeDialog();
        dialog = ui::CreateForm<TF_FiltroGlobal2>(nullptr);
        dialog->Q_Criterio.Close();
        dialog->Q_Criterio.Open();
        for (const Row& row : kept) {
            dialog->Q_Criterio.Append();
            dialog->Q_Criterio.FieldByName("CONECTOR").SetAsString(row.conector);
            dialog->Q_Criterio.FieldByName("CAMPO").SetAsString(row.campo);
            dialog->Q_Criterio.FieldByName("OPERADOR").SetAsString(row.operador);
            dialog->Q_Criterio.FieldByName("VALOR1").SetAsString(row.valor1);
            dialog->Q_Criterio.FieldByName("VALOR2").SetAsString(row.valor2);
            dialog->Q_Criterio.Post();
        }
        // The click has to be queued before Filtro is called, because Filtro returns only once the
        // dialog has been closed. The actions run inside the open dialog, and their references
        // stay valid because this function is still waiting in Filtro.
        QTimer::singleShot(0, [&, confirm] {
            actions();
            ui::ClickControl(confirm ? *dialog->B_OK : *dialog->B_Cancela);
        });
        dialog->Filtro(*browse);
        // Rows are read back only after a successful filter. A cancelled or refused dialog leaves
        // kept as the caller set it.
        if (dialog->OK) {
            kept.clear();
            data::TQuery& q = dialog->Q_Criterio;
            for (q.First(); !q.Eof(); q.Next()) {
                kept.push_back(
                    {q.FieldByName("CONECTOR").AsString(), q.FieldByName("CAMPO").AsString(),
                     q.FieldByName("OPERADOR").AsString(), q.FieldByName("VALOR1").AsString(),
                     q.FieldByName("VALOR2").AsString()});
            }
        }
        return dialog->OK;
    }

    // Walks the query as it stands and does not reopen it, so the result also proves that Filtro
    // left the browse open with the right rows.
    std::vector<int> Shown() {
        std::vector<int> codigos;
        for (browse->First(); !browse->Eof(); browse->Next()) {
            codigos.push_back(browse->FieldByName("CODIGO").AsInteger());
        }
        return codigos;
    }

    std::unique_ptr<data::TQuery> browse;
    TF_FiltroGlobal2* dialog = nullptr;
    std::vector<Row> kept;
};

TEST_F(FiltroGlobal2Test, ConfirmedCriteriaRewriteTheWhereSectionOnceAndKeepTheSort) {
    // Row 1 passes by its name and rows 2 and 3 by their dates, giving 1, 2, 3. Row 5 also
    // contains rr, but LIMITE 4 keeps it out. The first row's connector is not written, and the
    // lower-case data comes out as "DATA".
    kept = {{"E", "NOME", "CONTENDO", "rr", ""},
            {"OU", "data", "ENTRE", "15/03/2024", "31/03/2024"}};
    // Discards the statements traced during SetUp, so the loop further down looks only at those
    // this filter sent.
    TakeTrace();
    ASSERT_TRUE(Filter());
    EXPECT_EQ(browse->SQL().Text(), kLista +
                                        "/* Clausula WHERE */\nWHERE \n"
                                        "  \"NOME\" LIKE :FILTRO$1\n"
                                        "OR  \"DATA\" BETWEEN :FILTRO$2 AND :FILTRO$3\n" +
                                        kOrdem);
    EXPECT_TRUE(browse->Active());
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(browse->ParamByName("LIMITE").AsInteger(), 4) << "its own parameter kept";
    for (const std::string& sql : TakeTrace()) {
        EXPECT_EQ(sql.find("INSERT"), std::string::npos) << "criteria rows stay in the cache";
    }

    // The list is split at the comma and the quotes around 4 are dropped, so two values are bound.
    // Numbering starts again at FILTRO$1 because the old section is gone.
    kept = {{"E", "CODIGO", "DENTRO", "2, '4'", ""}};
    ASSERT_TRUE(Filter());
    EXPECT_EQ(
        browse->SQL().Text(),
        kLista + "/* Clausula WHERE */\nWHERE \n  \"CODIGO\" IN (:FILTRO$1, :FILTRO$2)\n" + kOrdem)
        << "the next filter replaces the section";
    EXPECT_EQ(Shown(), (std::vector<int>{2, 4}));

    kept.clear();
    ASSERT_TRUE(Filter());
    EXPECT_EQ(browse->SQL().Text(), kLista + kOrdem) << "no rows: the WHERE section goes";
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3, 4}));
}

// Covers a browse statement with neither section marker. The first filter appends the section, and
// the second finds that section and replaces it, so the text does not grow.
TEST_F(FiltroGlobal2Test, AStatementWithoutMarkersGetsTheSectionAtItsEnd) {
    browse->SQL().SetText(kLista);
    browse->ParamByName("LIMITE").SetAsInteger(4);
    browse->Open();
    kept = {{"E", "NOME", "NULO", "", ""}};
    ASSERT_TRUE(Filter());
    EXPECT_EQ(browse->SQL().Text(), kLista + "/* Clausula WHERE */\nWHERE \n  \"NOME\" IS NULL\n");
    EXPECT_EQ(Shown(), (std::vector<int>{4}));
    // FINALIZADO matches the end of the text: vila fits D'Ávila, which is row 3.
    kept = {{"E", "NOME", "FINALIZADO", "vila", ""}};
    ASSERT_TRUE(Filter());
    EXPECT_EQ(browse->SQL().Text(),
              kLista + "/* Clausula WHERE */\nWHERE \n  \"NOME\" LIKE :FILTRO$1\n");
    EXPECT_EQ(Shown(), (std::vector<int>{3}));
}

// The browse statement already uses FILTRO$1, so the criterion must take FILTRO$2, or the two
// values would overwrite each other. Arroz at the start fits rows 1 and 5, and the browse's own
// parameter, set to 1, removes row 1.
TEST_F(FiltroGlobal2Test, TheBrowseQuerysOwnFilterNamedParameterIsNotTaken) {
    const std::string lista =
        "SELECT * FROM (SELECT CODIGO, NOME FROM ZEVRA.FILTRO_ITEM WHERE CODIGO <> NVL(:FILTRO$1, "
        "0)) X\n";
    browse->SQL().SetText(lista);
    browse->ParamByName("FILTRO$1").SetAsInteger(1);
    browse->Open();
    kept = {{"E", "NOME", "INICIADO", "Arroz", ""}};
    ASSERT_TRUE(Filter());
    EXPECT_EQ(browse->SQL().Text(),
              lista + "/* Clausula WHERE */\nWHERE \n  \"NOME\" LIKE :FILTRO$2\n");
    EXPECT_EQ(browse->ParamByName("FILTRO$1").AsInteger(), 1);
    EXPECT_EQ(Shown(), (std::vector<int>{5}));
}

// A criterion that must not be applied, with the exact error text the user sees. The name becomes
// part of the test's name, so it must be unique and made of letters, digits or underscores.
struct RefusedCase {
    const char* name;
    Row row;
    const char* message;
};

class FiltroGlobal2Refused : public FiltroGlobal2Test,
                             public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(FiltroGlobal2Refused, LeavesTheBrowseQueryAsItWas) {
    const RefusedCase& c = GetParam();
    // The expected message is registered before the dialog runs, since the error box is answered
    // while Filter is still executing.
    dialogs.Expect(DialogKind::Error, c.message);
    kept = {c.row};
    EXPECT_FALSE(Filter());
    EXPECT_EQ(browse->SQL().Text(), kLista + kOrdem);
    EXPECT_TRUE(browse->Active());
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(kept.size(), 1u) << "the caller keeps its rows";
}

// The first case has a valid start date and month 13 in the second one, so both values of ENTRE
// are checked. The other two, a field the browse lacks and abc compared with a number, share the
// general message.
INSTANTIATE_TEST_SUITE_P(
    Cases, FiltroGlobal2Refused,
    ::testing::Values(RefusedCase{"InvalidSecondDate",
                                  {"E", "DATA", "ENTRE", "01/03/2024", "31/13/2024"},
                                  "Data Inválida!\n\rFormato válido : DD/MM/AAAA"},
                      RefusedCase{"UnknownField",
                                  {"E", "NADA", "IGUAL", "1", ""},
                                  "Erro no Critério de Seleção!"},
                      RefusedCase{"ValueTheDatabaseCannotConvert",
                                  {"E", "CODIGO", "MAIOR", "abc", ""},
                                  "Erro no Critério de Seleção!"}),
    [](const auto& info) { return std::string(info.param.name); });

// The criterion is a valid one that would leave only row 1, so an unchanged list shows that
// cancelling really skipped it.
TEST_F(FiltroGlobal2Test, CancelChangesNothing) {
    kept = {{"E", "NOME", "IGUAL", "Arroz", ""}};
    EXPECT_FALSE(Filter([] {}, false));
    EXPECT_EQ(browse->SQL().Text(), kLista + kOrdem);
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(FiltroGlobal2Test, OpenedWithKeptRowsTheBoxesShowTheCurrentRow) {
    kept = {{"E", "NOME", "CONTENDO", "rr", ""}, {"OU", "CODIGO", "IGUAL", "3", ""}};
    std::vector<std::string> shown;
    Filter(
        [&] {
            shown = {dialog->CB_Conector->Text(), dialog->CB_Campo->Text(),
                     dialog->CB_Operador->Text(), dialog->ED_Valor1->Text()};
        },
        false);
    EXPECT_EQ(shown, (std::vector<std::string>{"OU", "CODIGO", "IGUAL", "3"}))
        << "the last row copied in is the current one";
}

// The entries are typed one after another into the same new row, and a refused one leaves the
// value stored before it. For example ou is stored as OU, and NEM, which is not in the list,
// leaves OU in place.
TEST_F(FiltroGlobal2Test, TheListCellsTakeOnlyTheEntriesOfTheirLists) {
    struct Typed {
        int column;
        const char* text;
        const char* stored;  // what the row holds afterwards
    };
    // The order matters, because each refused text is checked against the accepted one before it.
    // Case and outer blanks are forgiven: " nome " is stored as NOME.
    const Typed typed[] = {
        {0, "ou", "OU"},
        {0, "NEM", "OU"},
        {1, " nome ", "NOME"},
        {1, "PRECO", "NOME"},
        {2, "contendo", "CONTENDO"},
        {2, "PARECIDO", "CONTENDO"},
        {2, "MAIOR IGUAL", "MAIOR IGUAL"},
    };
    const char* const fields[] = {"CONECTOR", "CAMPO", "OPERADOR"};
    std::vector<std::string> stored;
    Filter(
        [&] {
            ui::ClickControl(*dialog->Nav_Inserir);
            for (const Typed& t : typed) {
                dialog->DBGrid_Criterio->CellEdited(0, t.column, t.text);
                stored.push_back(dialog->Q_Criterio.FieldByName(fields[t.column]).AsString());
            }
        },
        false);
    std::vector<std::string> expected;
    for (const Typed& t : typed)
        expected.push_back(t.stored);
    EXPECT_EQ(stored, expected);
}

// Follows one row through a change of operator and records, after each step, the stored values and
// which value cells and boxes are locked. The expectations come after the dialog has closed, so
// the lambdas only collect.
TEST_F(FiltroGlobal2Test, RowEditingRules) {
    struct Seen {
        std::string conector, campo, operador;
        std::vector<bool> valueCellsReadOnly;
        std::string valor1, valor2;
    };
    std::vector<Seen> seen;
    std::vector<bool> boxesReadOnly;
    int sizes[5] = {};
    int rowsAfterDelete = -1;
    // Cells 3 and 4 are VALOR1 and VALOR2. Their lock state is taken together with the row,
    // because it depends on the operator at that moment.
    auto see = [&] {
        data::TQuery& q = dialog->Q_Criterio;
        seen.push_back(
            {q.FieldByName("CONECTOR").AsString(),
             q.FieldByName("CAMPO").AsString(),
             q.FieldByName("OPERADOR").AsString(),
             {dialog->DBGrid_Criterio->CellReadOnly(3), dialog->DBGrid_Criterio->CellReadOnly(4)},
             q.FieldByName("VALOR1").AsString(),
             q.FieldByName("VALOR2").AsString()});
    };
    const bool applied = Filter([&] {
        data::TQuery& q = dialog->Q_Criterio;
        for (int i = 0; i < 5; ++i) {
            sizes[i] = q.Fields()[i].Size();
        }
        ui::ClickControl(*dialog->Nav_Inserir);
        see();  // a new row
        q.FieldByName("OPERADOR").SetAsString("ENTRE");
        q.FieldByName("VALOR1").SetAsString("1");
        q.FieldByName("VALOR2").SetAsString("3");
        see();
        ui::FocusByUser(*dialog->ED_Valor2);
        boxesReadOnly.push_back(dialog->ED_Valor2->ReadOnly());
        // Leaving ENTRE must empty VALOR2 at once, so the 3 typed above disappears while the 1 in
        // VALOR1 stays.
        q.FieldByName("OPERADOR").SetAsString("MAIOR");
        see();
        // The second box still has the focus from the ENTRE step. Going to the first box and back
        // makes it be entered again under the new operator.
        ui::FocusByUser(*dialog->ED_Valor1);
        ui::FocusByUser(*dialog->ED_Valor2);
        boxesReadOnly.push_back(dialog->ED_Valor2->ReadOnly());
        boxesReadOnly.push_back(dialog->ED_Valor2->Cursor() == ui::crNo);
        q.FieldByName("OPERADOR").SetAsString("NULO");
        see();
        ui::FocusByUser(*dialog->ED_Valor1);
        boxesReadOnly.push_back(dialog->ED_Valor1->ReadOnly());
        q.Post();
        // A second row is added, posted and deleted, which leaves the NULO row as the only
        // criterion when the dialog is confirmed.
        ui::ClickControl(*dialog->Nav_Inserir);
        q.Post();
        ui::ClickControl(*dialog->Nav_Excluir);  // asks nothing
        rowsAfterDelete = q.RecordCount();
    });
    EXPECT_TRUE(applied);
    EXPECT_EQ((std::vector<int>(sizes, sizes + 5)), (std::vector<int>{2, 30, 15, 40, 40}));
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].conector, "E");
    EXPECT_EQ(seen[0].campo, "CODIGO") << "the browse query's first field";
    EXPECT_EQ(seen[0].operador, "IGUAL");
    EXPECT_EQ(seen[0].valueCellsReadOnly, (std::vector<bool>{false, true}));
    EXPECT_EQ(seen[1].valueCellsReadOnly, (std::vector<bool>{false, false}));
    EXPECT_EQ(seen[2].valor1, "1");
    EXPECT_EQ(seen[2].valor2, "") << "only ENTRE keeps a second value";
    EXPECT_EQ(seen[3].valor1, "") << "NULO empties both";
    EXPECT_EQ(seen[3].valueCellsReadOnly, (std::vector<bool>{true, true}));
    // In order: the second box under ENTRE, the second box under MAIOR, its crNo cursor, and the
    // first box under NULO.
    EXPECT_EQ(boxesReadOnly, (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(rowsAfterDelete, 1);
    EXPECT_EQ(Shown(), (std::vector<int>{})) << "CODIGO IS NULL: no row";
}

}  // namespace
