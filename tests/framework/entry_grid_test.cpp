// The two browse-window bases on the demo database, offscreen: rights of the demo users,
// buttons that follow the rows, title-click sorts, listings, the in-place re-read of a row,
// Enter, and the criteria rows.
#include <gtest/gtest.h>
#include <QTimer>

#include <algorithm>
#include <string>
#include <vector>

#include "data/data_source.h"
#include "data/update_sql.h"
#include "framework/consult_form5.h"
#include "framework/detail_grid5.h"
#include "framework/entry_grid2.h"
#include "framework/entry_grid5.h"
#include "framework/filtro_global.h"
#include "framework/filtro_global2.h"
#include "preview_reader.h"
#include "report/elements.h"
#include "report/preview_form.h"
#include "report/report.h"
#include "shell/zevra_audit.h"
#include "shell/zevra_query.h"
#include "support/module_test.h"
#include "ui/application.h"
#include "ui/dialog_script.h"
#include "ui/edit.h"
#include "ui/input.h"
#include "ui/screen.h"

namespace {

using framework::TF_EntryGrid2;
using framework::TF_EntryGrid5;

// Ordered by USUARIO, so an untouched list starts at ANA and a sort or filter shows up as a change
// in the user order.
constexpr const char* kUsuarios = "SELECT USUARIO, NOME FROM ZEVRA.USUARIO ORDER BY USUARIO";

// A grid of USUARIO and NOME over the window's query, as a descendant places it.
ui::TDBGrid* PlaceGrid(ui::TForm& window, data::TDataSource& source) {
    // The window is the grid's owner and nothing in the tests deletes the grid. The source is only
    // pointed at, so it has to live as long as the window does.
    auto* grid = new ui::TDBGrid(&window);
    grid->SetName("DBGrid1");
    grid->SetParent(&window);
    grid->SetBounds(10, 60, 400, 200);
    grid->SetDataSource(&source);
    // The order fixes the column numbers the tests rely on: index 0 is USUARIO and index 1 is
    // NOME, as in TitleClicked(1) and Columns()[1].
    for (const char* field : {"USUARIO", "NOME"}) {
        ui::TColumn& column = grid->Columns().Add();
        column.FieldName = field;
        column.Title.Caption = field;
    }
    grid->Columns().Changed();
    return grid;
}

// Reads the users in the order the set currently holds them, which is how the tests see a sort or
// a filter. The walk moves the cursor and leaves it on the first row, so a test that needs another
// row must locate it again. An empty set gives an empty vector, so callers that take front() need
// at least one row.
std::vector<std::string> Users(data::TDataSet& set) {
    std::vector<std::string> users;
    for (set.First(); !set.Eof(); set.Next())
        users.push_back(set.FieldByName("USUARIO").AsString());
    set.First();
    return users;
}

// A descendant of TF_EntryGrid2: its own list query on the users, its grid set for printing.
struct Lista2 {
    explicit Lista2(const std::string& sql = kUsuarios) {
        query.SetDatabaseName("Data_Base");
        query.SQL().SetText(sql);
        source.SetDataSet(&query);
        window->SetCaption("Usuários");
        // In this base MainTable is a pointer that the descendant fills with its own query. Lista5
        // instead uses the query it finds there already.
        window->MainTable = &query;
        grid = PlaceGrid(*window, source);
        window->Grid = grid;
    }
    // The destructor body runs before the members are destroyed, so the window and its grid go
    // while the query and the source they point to still exist.
    ~Lista2() { window->Free(); }

    data::TQuery query;
    data::TDataSource source;
    // Members are initialised in declaration order, so the window already exists when the
    // constructor body runs.
    TF_EntryGrid2* window = ui::CreateForm<TF_EntryGrid2>(nullptr);
    ui::TDBGrid* grid = nullptr;
};

// A descendant of TF_EntryGrid5 over the users.
struct Lista5 {
    // There is no query or source member here: the statement goes into the window's own MainTable
    // and the grid reads the window's DS_MainTable. Freeing the window is therefore the only
    // cleanup.
    explicit Lista5(const std::string& sql = kUsuarios) {
        window->SetCaption("Usuários");
        window->MainTable->SQL().SetText(sql);
        grid = PlaceGrid(*window, window->DS_MainTable);
        window->Grid = grid;
    }
    ~Lista5() { window->Free(); }

    TF_EntryGrid5* window = ui::CreateForm<TF_EntryGrid5>(nullptr);
    ui::TDBGrid* grid = nullptr;
};

// What a preview showed, copied out while it was open. The defaults stand for no preview at all,
// so shown must be checked before an empty title means anything.
struct Listing {
    bool shown = false;
    std::string title;
    bool secondGeneration = false;  // the report base with the rule above the footer
};

// Prints and reads the preview that appears, then closes it.
Listing Print(ui::TForm& window, ui::TSpeedButton& button) {
    // The button click is handed over as a callback because ReadPreview has to be ready for the
    // preview the click brings up. If none appears, the second callback does not run and the
    // result keeps shown as false.
    Listing seen;
    preview_test::ReadPreview(
        window, [&] { button.Click(); },
        [&](report::TPreviewForm& preview) {
            report::Report* report = preview.Viewer->GetReport();
            seen.shown = true;
            // The cast is unchecked: a report printed through this helper must have an element
            // QRLabel1 that is a label.
            seen.title = static_cast<report::Label*>(report->FindElement("QRLabel1"))->Text();
            seen.secondGeneration = report->FindElement("ShapeRodape") != nullptr;
        });
    return seen;
}

// Tells whether a write verb occurs in the traced statements. The match is a case-sensitive
// substring test on the whole text, so "UPDATE ZEVRA.USUARIO ..." counts, and so would an
// upper-case name that contains a verb. An empty trace gives false.
bool Writes(const std::vector<std::string>& trace) {
    return std::any_of(trace.begin(), trace.end(), [](const std::string& sql) {
        for (const char* verb : {"UPDATE", "INSERT", "DELETE", "MERGE"}) {
            if (sql.find(verb) != std::string::npos)
                return true;
        }
        return false;
    });
}

class EntryGridTest : public support::ModuleTest {};

// --- rights -----------------------------------------------------------------------------

struct RightsCase {
    const char* name;
    const char* user;
    bool novo;
    const char* altera;
    bool exclui;
};

class EntryGrid2Rights : public support::ModuleTest,
                         public ::testing::WithParamInterface<RightsCase> {};

// Show does the work under test: it reads the rights, sets buttons and menu items, and opens the
// list. The menu items are checked apart from the buttons because each has its own Enabled state.
TEST_P(EntryGrid2Rights, ShowReadsTheRightsAndOpensTheList) {
    const RightsCase& c = GetParam();
    Connect(c.user, 1);
    Lista2 lista;
    lista.window->Show();
    EXPECT_EQ(lista.window->B_Novo->Enabled(), c.novo);
    EXPECT_EQ(lista.window->B_Altera->Caption(), c.altera);
    EXPECT_TRUE(lista.window->B_Altera->Enabled()) << "viewing stays possible";
    EXPECT_EQ(lista.window->B_Exclui->Enabled(), c.exclui);
    EXPECT_EQ(lista.window->Novo1->Enabled, c.novo);
    EXPECT_TRUE(lista.window->Altera1->Enabled);
    EXPECT_EQ(lista.window->Exclui1->Enabled, c.exclui);
    EXPECT_TRUE(lista.query.Active());
    // The extra line break comes from the string list, whose Text ends each line with one. The
    // kept statement is therefore the constant plus "\n", even though the constant has none.
    EXPECT_EQ(lista.window->GetSQLPrincipal(), std::string(kUsuarios) + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    DemoUsers, EntryGrid2Rights,
    ::testing::Values(RightsCase{"Ana", "ANA", true, "&Altera", true},
                      RightsCase{"BrunoNoInsert", "BRUNO", false, "&Altera", true},
                      RightsCase{"CarlaViewsOnly", "CARLA", true, "&Visualiza", true},
                      RightsCase{"DanielNoDelete", "DANIEL", true, "&Altera", false},
                      RightsCase{"EduardaNone", "EDUARDA", false, "&Visualiza", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntryGridTest, AFailingRightsQueryLeavesTheButtonsAsDesignedAndTheListClosed) {
    // The table is dropped through the owner's session, after which the rights query of the window
    // cannot run. The list's own query would still work, so a closed list shows that Show stops at
    // the rights.
    db::Session::openAsOwner(path_)->execute("DROP TABLE ZEVRA.USUARIO_PERMISSAO");
    Lista2 lista;
    lista.window->Show();
    // The failure ends up in the recorded errors and does not leave Show as an exception. ASSERT
    // is used because the states below mean nothing unless exactly this one error happened.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(lista.window->B_Novo->Enabled());
    EXPECT_EQ(lista.window->B_Altera->Caption(), "&Altera");
    EXPECT_TRUE(lista.window->B_Exclui->Enabled());
    EXPECT_FALSE(lista.query.Active());

    Lista5 lista5;
    // Cleared so that the count after the second Show covers that window alone and the 1 is not
    // reached with the first window's error.
    errors.clear();
    lista5.window->Show();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(lista5.window->B_Novo->Enabled());
    EXPECT_FALSE(lista5.window->MainTable->Active());
}

// Here novo is checked while the list is still empty, since creating a row needs none, and exclui
// once a row exists. There is no flag for changing: B_Altera is expected to be enabled for each of
// these users as soon as there is a row.
struct ButtonsCase {
    const char* name;
    const char* user;
    bool novo, exclui;  // with rows
};

class EntryGrid5Buttons : public support::ModuleTest,
                          public ::testing::WithParamInterface<ButtonsCase> {};

TEST_P(EntryGrid5Buttons, FollowTheRowsAndTheRights) {
    const ButtonsCase& c = GetParam();
    Connect(c.user, 1);
    // The condition is false for each row, so the list opens empty but still has its columns. The
    // test can then go from no row to one and back through the data set alone.
    Lista5 lista("SELECT USUARIO, NOME FROM ZEVRA.USUARIO WHERE 1 = 0");
    TF_EntryGrid5& w = *lista.window;
    w.Show();
    EXPECT_EQ(w.B_Novo->Enabled(), c.novo);
    for (ui::TSpeedButton* b : {w.B_Altera, w.B_Exclui, w.B_Print})
        EXPECT_FALSE(b->Enabled()) << b->Name() << " without rows";

    // The row is added and later deleted on the data set, not through the buttons, so the user's
    // rights do not stand in the way. BRUNO may not insert, yet his list gets its row and the
    // buttons must follow it without the window being shown again.
    w.MainTable->Append();
    w.MainTable->FieldByName("USUARIO").SetAsString("NOVO");
    w.MainTable->Post();
    EXPECT_TRUE(w.B_Altera->Enabled());
    EXPECT_TRUE(w.B_Print->Enabled());
    EXPECT_EQ(w.B_Exclui->Enabled(), c.exclui);
    EXPECT_EQ(w.Exclui1->Enabled, c.exclui);
    EXPECT_TRUE(w.Imprime1->Enabled);

    // Deleting the only row returns the list to zero rows. Buttons and menu items must go off
    // together, which is why one of each is checked.
    w.MainTable->Delete();
    EXPECT_FALSE(w.B_Altera->Enabled()) << "the last row went";
    EXPECT_FALSE(w.Imprime1->Enabled);
}

INSTANTIATE_TEST_SUITE_P(DemoUsers, EntryGrid5Buttons,
                         ::testing::Values(ButtonsCase{"Ana", "ANA", true, true},
                                           ButtonsCase{"BrunoNoInsert", "BRUNO", false, true},
                                           ButtonsCase{"DanielNeverDeletes", "DANIEL", true, false},
                                           ButtonsCase{"EduardaNone", "EDUARDA", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntryGridTest, EntryGrid5LeavesHiddenButtonsAsTheyAre) {
    Lista5 lista;
    // Both states are set before Show because Show is what adjusts the buttons. B_Altera, left
    // visible, proves that the adjustment ran with rows present, so B_Exclui stays off on account
    // of being hidden.
    lista.window->B_Exclui->Hide();
    lista.window->B_Exclui->SetEnabled(false);
    lista.window->Show();
    EXPECT_TRUE(lista.window->B_Altera->Enabled());
    EXPECT_FALSE(lista.window->B_Exclui->Enabled());
    EXPECT_FALSE(lista.window->Exclui1->Enabled) << "the menu item follows its button";
}

// --- texts, menus and keys --------------------------------------------------------------

TEST_F(EntryGridTest, BothBasesCarryTheirTextsAndSwitchOnTheAudit) {
    Lista2 lista2;
    Lista5 lista5;
    EXPECT_TRUE(shell::AuditoriaLigada());
    // Lista2 replaces the caption with its own, so the caption a window is made with can only be
    // read from one that no helper has touched. The same holds for plain5 below.
    TF_EntryGrid2 plain2(nullptr);
    EXPECT_EQ(plain2.Caption(), "F_EntryGrid2");
    EXPECT_EQ(lista2.window->B_Sair->Hint(), "Fechar a tela");
    EXPECT_EQ(lista5.window->B_Sair->Hint(), "Fechar a janela");
    EXPECT_EQ(lista2.window->Permisses1->Caption(), "Permissões");
    EXPECT_EQ(lista5.window->FindComponent("Permisses1"), nullptr);
    EXPECT_EQ(lista5.window->B_Localiza->Caption(), "&Localiza");
    EXPECT_EQ(lista5.window->B_Localiza->Hint(), "Localiza um registro");
    EXPECT_FALSE(lista5.window->B_Pesquisa_Principal->Visible());
    EXPECT_EQ(lista5.window->B_Pesquisa_Principal->Caption(), "&Pesquisa");
    // The loop goes through the common base class, so these hints must be the same in both
    // windows, unlike the B_Sair hint above. Neither window has been shown, which is the state the
    // B_Print check needs.
    for (framework::BrowseWindow* w :
         std::initializer_list<framework::BrowseWindow*>{lista2.window, lista5.window}) {
        EXPECT_FALSE(w->B_Print->Enabled()) << "disabled until the list shows";
        EXPECT_EQ(w->B_Novo->Hint(), "Cria um novo registro");
        EXPECT_EQ(w->B_Altera->Hint(), "Altera o registro corrente");
        EXPECT_EQ(w->B_Exclui->Hint(), "Exclui o registro corrente");
        EXPECT_EQ(w->B_Filtro->Hint(), "Filtra os dados");
        EXPECT_EQ(w->B_Print->Hint(), "Imprime relatório de conferência");
    }
    TF_EntryGrid5 plain5(nullptr);
    EXPECT_EQ(plain5.Caption(), "EntryGrid5");
}

TEST_F(EntryGridTest, EachMenuShortCutClicksItsButton) {
    Lista2 lista;
    TF_EntryGrid2& w = *lista.window;
    std::vector<std::string> clicked;
    // The real handlers are replaced by recorders, so a shortcut such as Ctrl+Delete only notes
    // its button and deletes nothing. The button is captured by value because the loop variable
    // changes with each pass.
    for (ui::TSpeedButton* b : {w.B_Novo, w.B_Altera, w.B_Exclui, w.B_Filtro, w.B_Print, w.B_Sair})
        b->OnClick = [&clicked, b](ui::TObject*) { clicked.push_back(b->Name()); };
    const ui::TShiftState ctrl{.ctrl = true};
    const ui::TShiftState alt{.alt = true};
    // The keys are listed in the order of the buttons above. IsShortCut both recognises the key
    // and clicks, so the one comparison at the end checks the pairing and that each key clicked
    // once: the third key, Ctrl+Delete, must give the third name, B_Exclui.
    for (ui::TShortCut key : {ui::ShortCut(ui::VK_INSERT), ui::ShortCut(ui::VK_RETURN, alt),
                              ui::ShortCut(ui::VK_DELETE, ctrl), ui::ShortCut('F', ctrl),
                              ui::ShortCut('P', ctrl), ui::ShortCut(ui::VK_F4, alt)})
        EXPECT_TRUE(w.PopupMenu1->IsShortCut(key));
    EXPECT_EQ(clicked, (std::vector<std::string>{"B_Novo", "B_Altera", "B_Exclui", "B_Filtro",
                                                 "B_Print", "B_Sair"}));
}

TEST_F(EntryGridTest, EnterInTheGridMovesOnInTheFirstBaseAndAlongTheColumnsInTheSecond) {
    Lista2 lista2;
    Lista5 lista5;
    for (ui::TForm* w : std::initializer_list<ui::TForm*>{lista2.window, lista5.window}) {
        // Enter needs a second control to move to. Without it the focus could stay in the grid for
        // want of a target, and the two bases would look alike.
        auto* next = new ui::TEdit(w);
        next->SetParent(w);
        next->SetBounds(10, 280, 100, 24);
        w->Show();
    }
    ui::FocusByUser(*lista2.grid);
    ui::PressKey(*lista2.grid, ui::VK_RETURN);
    EXPECT_NE(lista2.window->ActiveControl(), lista2.grid);

    ui::FocusByUser(*lista5.grid);
    ui::PressKey(*lista5.grid, ui::VK_RETURN);
    EXPECT_EQ(lista5.window->ActiveControl(), lista5.grid);
    // The selection starts at column 0, USUARIO, and one Enter takes it to column 1, NOME, while
    // the grid keeps the focus.
    EXPECT_EQ(lista5.grid->SelectedIndex(), 1);
}

// --- title-click sorts ------------------------------------------------------------------

TEST_F(EntryGridTest, EntryGrid2TitleClickTogglesAndIsRemembered) {
    Lista2 lista;
    // The base does not bind the title click by itself in these tests. The descendant's part,
    // passing the column on to OnCliqueTitulo, is done here.
    lista.grid->OnTitleClick = [&](ui::TObject*, ui::TColumn* column) {
        lista.window->OnCliqueTitulo(column);
    };
    lista.window->Show();
    const std::vector<std::string> ascending = {"ANA", "BRUNO", "CARLA", "DANIEL", "EDUARDA"};
    const std::vector<std::string> descending(ascending.rbegin(), ascending.rend());
    // Three clicks on NOME show the whole cycle: ascending, descending, ascending again. Sorting
    // by name gives the same order of users as sorting by USUARIO, so one list, read forwards or
    // backwards, serves as the expectation.
    for (const auto* expected : {&ascending, &descending, &ascending}) {
        lista.grid->TitleClicked(1);
        EXPECT_EQ(Users(lista.query), *expected);
    }
    // What is remembered is the quoted column alone, without ORDER BY in front. After the third
    // click the sort is ascending, so no direction is expected either.
    EXPECT_EQ(lista.window->ULTIMO_ORDER_BY_Filtro, "\"NOME\"");
    EXPECT_EQ(ui::Screen().Cursor(), ui::crDefault);
}

TEST_F(EntryGridTest, TitleSortOfAnotherQueryThanTheFilteredOneIsNotRemembered) {
    Lista2 lista;
    data::TQuery outra;
    outra.SetDatabaseName("Data_Base");
    outra.SQL().SetText(kUsuarios);
    // The filter now belongs to another query while the grid still shows lista.query. The sort
    // itself runs on the grid's query, but it may be remembered only when that is also the query
    // the filter works on.
    lista.window->SetMaintableFiltro(&outra);
    lista.window->Show();
    framework::CliqueTituloAscendente(&lista.grid->Columns()[1]);
    EXPECT_EQ(lista.window->ULTIMO_ORDER_BY_Filtro, "");

    // The same click on the same column, with only the filtered query changed, so the difference
    // in the result can come from nothing else.
    lista.window->SetMaintableFiltro(&lista.query);
    framework::CliqueTituloAscendente(&lista.grid->Columns()[1]);
    EXPECT_EQ(lista.window->ULTIMO_ORDER_BY_Filtro, "\"NOME\"");
}

TEST_F(EntryGridTest, AFailingSortReachesTheCallerAndKeepsItsText) {
    // The statement has no ORDER BY of its own, so the one found after the failure can only have
    // been put there by the sort.
    Lista2 lista("SELECT USUARIO, NOME FROM ZEVRA.USUARIO");
    lista.window->Show();
    lista.grid->Columns()[1].FieldName = "SEM_COLUNA";
    // The sort fails on the unknown column and the exception must get through to the caller. The
    // new text stays in the query, so reopening it would run the failing statement again, but the
    // cursor has to be restored on this path too.
    EXPECT_ANY_THROW(framework::CliqueTituloAscendente(&lista.grid->Columns()[1]));
    EXPECT_NE(lista.query.SQL().Text().find("ORDER BY \"SEM_COLUNA\""), std::string::npos);
    EXPECT_EQ(ui::Screen().Cursor(), ui::crDefault);
}

TEST_F(EntryGridTest, EntryGrid5AndConsultFormSortAscendingOnly) {
    // The list starts in descending order with EDUARDA first, so the first click has a visible
    // effect. The marker comments are there to show that the sort replaces the ORDER BY clause and
    // leaves them in place.
    Lista5 lista(
        "SELECT USUARIO, NOME FROM ZEVRA.USUARIO\n/* Clausula WHERE */\n/* Clausula ORDER BY */\n"
        "ORDER BY USUARIO DESC");
    lista.window->Show();
    // Two clicks tell this sort from the toggling one: a toggle would put EDUARDA first after the
    // second click, whereas here ANA must come first both times.
    for (int click = 0; click < 2; ++click) {
        lista.window->CliqueTitulo(&lista.grid->Columns()[0]);
        EXPECT_EQ(Users(*lista.window->MainTable).front(), "ANA");
    }
    EXPECT_EQ(lista.window->MainTable->SQL().Text(),
              "SELECT USUARIO, NOME FROM ZEVRA.USUARIO\n/* Clausula WHERE */\n"
              "/* Clausula ORDER BY */\nORDER BY \"USUARIO\"\n");

    // The consultation window and the second editor base bind the same ascending sort.
    auto sortsAscending = [this](auto* window) {
        // The parameter is auto because the two windows are of different classes and the lambda
        // needs only CliqueTitulo from each. Query and source are local, so the window must be
        // freed before the lambda ends and takes them away.
        data::TQuery query;
        query.SetDatabaseName("Data_Base");
        query.SQL().SetText("SELECT USUARIO, NOME FROM ZEVRA.USUARIO ORDER BY USUARIO DESC");
        data::TDataSource source;
        source.SetDataSet(&query);
        ui::TDBGrid* grid = PlaceGrid(*window, source);
        // These windows are not shown, so nothing opens the query for them and it has to be opened
        // here before the sort.
        query.Open();
        window->CliqueTitulo(&grid->Columns()[1]);
        EXPECT_EQ(Users(query).front(), "ANA");
        window->Free();
    };
    sortsAscending(ui::CreateForm<framework::TF_Consult_Form5>(nullptr));
    sortsAscending(ui::CreateForm<framework::TF_DetailGrid5>(nullptr));
}

// --- listings ---------------------------------------------------------------------------

TEST_F(EntryGridTest, EntryGrid2ListsItsGridWithTheListingOfItsKind) {
    Lista2 lista;
    lista.window->Show();
    Listing plain = Print(*lista.window, *lista.window->B_Print);
    EXPECT_TRUE(plain.shown);
    EXPECT_EQ(plain.title, "Listagem Usuários");
    EXPECT_FALSE(plain.secondGeneration);

    // The second kind of grid view, over the same source. Changed is called after the column has
    // got its field name, so that the view takes in the finished column.
    auto* view = new ui::TcxGridDBTableView(lista.window);
    view->SetDataSource(&lista.source);
    view->CreateColumn("colNome").FieldName = "NOME";
    view->Changed();
    // The window chooses the listing by which of its two pointers is set. Grid is cleared before
    // cxGridTV is filled so that only the new view can be listed, and with both null the click
    // must bring up no preview.
    lista.window->Grid = nullptr;
    lista.window->cxGridTV = view;
    EXPECT_TRUE(Print(*lista.window, *lista.window->B_Print).secondGeneration);

    lista.window->cxGridTV = nullptr;
    EXPECT_FALSE(Print(*lista.window, *lista.window->B_Print).shown) << "no grid, no listing";
}

TEST_F(EntryGridTest, EntryGrid5ListsEveryGridWithTheSecondListingUnderATranslatedTitle) {
    Lista5 lista;
    lista.window->Show();
    Listing portuguese = Print(*lista.window, *lista.window->B_Print);
    EXPECT_TRUE(portuguese.secondGeneration);
    EXPECT_EQ(portuguese.title, "Listagem Usuários");

    // The language is changed while the window stays open, so the title must be put together at
    // each click. Only the leading word is translated; the caption "Usuários" is appended as it
    // stands.
    SetLanguage(3);
    EXPECT_EQ(Print(*lista.window, *lista.window->B_Print).title, "ReportUsuários");
    SetLanguage(2);
    EXPECT_EQ(Print(*lista.window, *lista.window->B_Print).title, "ListadoUsuários");
}

// --- re-reading the current row ---------------------------------------------------------

class AtualizaValueFieldsTest : public support::ModuleTest {
  protected:
    // Only settings are made here, since the constructor runs before SetUp and the list may not be
    // opened yet. With cached updates on, a posted row stays in the query until it is applied.
    // "AAA" sorts before ANA, so the parameter lets each demo user through, yet it must have a
    // value whenever the statement runs.
    AtualizaValueFieldsTest() {
        update.ModifySQL().SetText(kModify);
        lista.query.SetCachedUpdates(true);
        lista.query.SetUpdateObject(&update);
        lista.query.ParamByName("ALEM").SetAsString("AAA");
    }
    void SetUp() override {
        // The base SetUp comes first because Show opens the list and needs what it prepares. The
        // cursor is then put on CARLA, the row that the tests re-read.
        ModuleTest::SetUp();
        lista.window->Show();
        lista.query.Locate("USUARIO", data::Variant("CARLA"));
    }
    // Runs the statement in a query of its own, past the list. The list's rows are then out of
    // date until AtualizaValueFields reads the current one again.
    void Change(const std::string& sql) { shell::NewQuery(sql)->ExecSQL(); }

    // The OLD_ prefix asks the update object for the value the column had before the edit, so the
    // row is still found if its key was changed.
    static constexpr const char* kModify =
        "UPDATE ZEVRA.USUARIO SET NOME = :NOME WHERE USUARIO = :OLD_USUARIO";
    // Declared before lista and so destroyed after it: the list's query holds a pointer to this
    // object until the end.
    data::TUpdateSQL update;
    Lista2 lista{"SELECT USUARIO, NOME FROM ZEVRA.USUARIO WHERE USUARIO > :ALEM ORDER BY USUARIO"};
};

TEST_F(AtualizaValueFieldsTest, ShowsTheRowAsTheDatabaseHoldsItWritingNothing) {
    lista.grid->OnTitleClick = [&](ui::TObject*, ui::TColumn* c) {
        lista.window->OnCliqueTitulo(c);
    };
    lista.grid->TitleClicked(1);  // the list no longer runs the statement it was shown with
    // The sorted list starts at ANA. Her name is changed and posted to the cache only, giving a
    // pending change that the re-read of another row must not apply or lose.
    lista.query.First();
    lista.query.Edit();
    lista.query.FieldByName("NOME").SetAsString("Ana local");
    lista.query.Post();
    lista.query.Locate("USUARIO", data::Variant("CARLA"));
    Change("UPDATE ZEVRA.USUARIO SET NOME = 'Carla Nova' WHERE USUARIO = 'CARLA'");
    // The change above is itself an UPDATE. Taking the trace here discards it, so the later check
    // sees only what AtualizaValueFields ran.
    TakeTrace();

    lista.window->AtualizaValueFields("USUARIO");

    EXPECT_EQ(lista.query.FieldByName("NOME").AsString(), "Carla Nova");
    // The new name must count as the row's original value and not as an edit. Otherwise the next
    // ApplyUpdates would write back what had just been read.
    EXPECT_EQ(lista.query.UpdateStatus(), data::TUpdateStatus::usUnmodified);
    EXPECT_FALSE(Writes(TakeTrace())) << "nothing is written";
    EXPECT_EQ(update.ModifySQL().Text(), std::string(kModify) + "\n");
    lista.query.First();
    EXPECT_EQ(lista.query.FieldByName("NOME").AsString(), "Ana local")
        << "another row's pending change stays pending";
    EXPECT_TRUE(lista.query.UpdatesPending());
}

TEST_F(AtualizaValueFieldsTest, AKeyThatIsGoneChangesNothing) {
    // The permission rows go first, so that none is left naming a user who no longer exists.
    Change("DELETE FROM ZEVRA.USUARIO_PERMISSAO WHERE USUARIO = 'CARLA'");
    Change("DELETE FROM ZEVRA.USUARIO WHERE USUARIO = 'CARLA'");
    // The re-read finds no row for the key. The list must keep showing the old values and must not
    // mark the row as changed, so nothing is pending afterwards.
    lista.window->AtualizaValueFields("USUARIO");
    EXPECT_EQ(lista.query.FieldByName("USUARIO").AsString(), "CARLA");
    EXPECT_EQ(lista.query.FieldByName("NOME").AsString(), "Carla Mendes");
    EXPECT_FALSE(lista.query.UpdatesPending());
}

TEST_F(AtualizaValueFieldsTest, AnUnknownKeyColumnIsRefused) {
    EXPECT_THROW(lista.window->AtualizaValueFields("SEM_COLUNA"), rtl::Exception);
}

// --- criteria rows ----------------------------------------------------------------------

TEST_F(EntryGridTest, CriteriaRowsLiveInTheCacheAndAreCopiedByPosition) {
    Lista5 lista;
    lista.window->Show();
    data::TQuery& criterios = lista.window->Q_Criterio_Filtro2;
    EXPECT_TRUE(criterios.IsEmpty());
    // Each size limits what a criterion may hold: a connector such as "E" has two characters at
    // its disposal, and a value list has forty.
    const std::vector<std::pair<const char*, int>> columns = {
        {"CONECTOR", 2}, {"CAMPO", 30}, {"OPERADOR", 15}, {"VALOR1", 40}, {"VALOR2", 40}};
    for (const auto& [name, size] : columns)
        EXPECT_EQ(criterios.FieldByName(name).Size(), size) << name;

    for (const char* campo : {"NOME", "USUARIO"}) {
        criterios.Append();
        criterios.FieldByName("CONECTOR").SetAsString("E");
        criterios.FieldByName("CAMPO").SetAsString(campo);
        criterios.FieldByName("OPERADOR").SetAsString("IGUAL");
        criterios.Post();
    }
    // Applying and then committing clears the pending state, so the two rows count as settled
    // before they are copied.
    criterios.ApplyUpdates();
    criterios.CommitUpdates();

    data::TQuery copia;
    copia.SetDatabaseName("Data_Base");
    // The same statement gives the copy the same columns in the same order, which copying by
    // position depends on.
    copia.SQL().SetText(criterios.SQL().Text());
    copia.SetCachedUpdates(true);
    copia.SetUpdateObject(&lista.window->Upd_Criterio);
    copia.Open();
    // An old row in the target. It must be gone after the copy, which shows that CopiaCriterios
    // replaces the rows and does not add to them.
    copia.Append();
    copia.FieldByName("CAMPO").SetAsString("ANTIGO");
    copia.Post();
    TakeTrace();
    // The target comes first and the source second. Swapped, the call would put ANTIGO in place of
    // the window's own criteria.
    TF_EntryGrid5::CopiaCriterios(copia, criterios);
    std::vector<std::string> campos;
    // Field and operator are joined into one text, so "NOME" and "IGUAL" must come out as
    // "NOMEIGUAL". A value copied into the wrong column would break the match.
    for (copia.First(); !copia.Eof(); copia.Next())
        campos.push_back(copia.FieldByName("CAMPO").AsString() +
                         copia.FieldByName("OPERADOR").AsString());
    EXPECT_EQ(campos, (std::vector<std::string>{"NOMEIGUAL", "USUARIOIGUAL"}));
    EXPECT_FALSE(Writes(TakeTrace()));
}

// --- filters ----------------------------------------------------------------------------

// The filter dialog that the window opens, found among its components while it is shown.
template <class Dialog>
Dialog* OpenDialog(ui::TForm& window) {
    // Returns the first component of the type asked for, or null if there is none. The pointer is
    // good only while the dialog exists, so it should be fetched afresh for each dialog.
    for (int i = 0; i < window.ComponentCount(); ++i) {
        if (auto* dialog = dynamic_cast<Dialog*>(window.Components(i)))
            return dialog;
    }
    return nullptr;
}

class EntryGrid2Filter : public support::ModuleTest {
  protected:
    void SetUp() override {
        ModuleTest::SetUp();
        // Set before Show, so the opening done by Show is counted too. The tests therefore compare
        // with a count taken just before the step under test, not with a fixed number.
        lista.query.AfterOpen = [this](data::TDataSet&) { ++opens; };
        lista.window->Show();
    }

    // Clicks the filter button; inside the dialog the user sees `seen` and confirms `criterio`
    // (or cancels when it is null).
    void FilterByUser(const char* criterio, std::string* seen = nullptr) {
        // The timer is queued before the click because the click does not return until the dialog
        // is closed. The timer fires in the dialog's own event loop and plays the user there.
        QTimer::singleShot(0, [this, criterio, seen] {
            auto* dialog = OpenDialog<framework::TF_FiltroGlobal>(*lista.window);
            ASSERT_NE(dialog, nullptr);
            // Read before the criterion is typed, so it holds what the dialog offered: the
            // criterion, a bar, then the sort fields separated by commas.
            if (seen != nullptr)
                *seen = dialog->MemoWhere->Text() + "|" +
                        framework::CommaText(*dialog->ListFieldOrderSelect);
            if (criterio == nullptr) {
                ui::ClickControl(*dialog->B_Cancela);
                return;
            }
            dialog->MemoWhere->SetText(criterio);
            ui::ClickControl(*dialog->B_OK);
        });
        lista.window->B_Filtro->Click();
    }

    Lista2 lista{"SELECT USUARIO, NOME FROM ZEVRA.USUARIO WHERE USUARIO > :ALEM ORDER BY USUARIO"};
    int opens = 0;

  private:
    void TearDown() override {
        // Events still queued are handled now, while the window and the session exist. The
        // fixture's members are destroyed only after TearDown.
        ui::Application().ProcessMessages();
        ModuleTest::TearDown();
    }
};

TEST_F(EntryGrid2Filter, TheUsersCriterionFiltersTheListAndIsOfferedAgain) {
    // SetUp showed the window before :ALEM had a value, so the list is reopened with one. The
    // filter must later carry this value over to the statement it builds.
    lista.query.Close();
    lista.query.ParamByName("ALEM").SetAsString("AAA");
    lista.query.Open();
    lista.grid->OnTitleClick = [&](ui::TObject*, ui::TColumn* c) {
        lista.window->OnCliqueTitulo(c);
    };
    // The first click sorts by NOME ascending and the second descending. After the filter the
    // users come out ascending, because the dialog's sort list holds just the column.
    lista.grid->TitleClicked(1);
    lista.grid->TitleClicked(1);  // descending by NOME, remembered as the sort

    FilterByUser("\"USUARIO\" <> 'EDUARDA'");
    EXPECT_EQ(Users(lista.query), (std::vector<std::string>{"ANA", "BRUNO", "CARLA", "DANIEL"}))
        << "the parameter keeps its value; the sort list holds the title's column";
    EXPECT_EQ(lista.window->GetCriterioFiltro(), "\"USUARIO\" <> 'EDUARDA'");
    EXPECT_EQ(lista.window->GetSQLPrincipal(),
              "SELECT USUARIO, NOME FROM ZEVRA.USUARIO WHERE USUARIO > :ALEM ORDER BY USUARIO\n")
        << "the filter wraps the statement the window was shown with";

    std::string seen;
    // Cancelling must not even run the list again. The rows alone would not show that, since a
    // reopened list looks the same, so the openings are compared.
    const int before = opens;
    FilterByUser(nullptr, &seen);
    EXPECT_EQ(seen, "\"USUARIO\" <> 'EDUARDA'|NOME");
    EXPECT_EQ(opens, before) << "cancelled: the list stays";
}

TEST_F(EntryGrid2Filter, AStatementThatDiffersOnlyInCaseDoesNotReopenTheList) {
    // This is the statement the filter would build without any criterion, but in lower case.
    // Compared without regard to case the two are equal, so AplicaFiltro has no reason to reopen
    // the list.
    lista.query.SQL().SetText(
        "select * from ( select usuario, nome from zevra.usuario where usuario > :alem order by "
        "usuario\n) x");
    lista.query.ParamByName("ALEM").SetAsString("AAA");
    lista.query.Open();
    const int before = opens;
    lista.window->AplicaFiltro("");
    EXPECT_EQ(opens, before);
    EXPECT_EQ(lista.query.SQL()[0].substr(0, 6), "select") << "the text stays as it was";

    // An extra condition makes a statement that really differs, so the list opens exactly once
    // more. The condition is also remembered, and the next filter by the user is combined with it:
    // ANA and BRUNO, less ANA, leaves BRUNO.
    lista.window->AplicaFiltro("USUARIO IN ('ANA', 'BRUNO')");
    EXPECT_EQ(opens, before + 1);
    EXPECT_EQ(Users(lista.query), (std::vector<std::string>{"ANA", "BRUNO"}));
    EXPECT_EQ(lista.window->ULTIMA_CONDICAO_EXTRA, "USUARIO IN ('ANA', 'BRUNO')");

    FilterByUser("\"USUARIO\" <> 'ANA'");
    EXPECT_EQ(Users(lista.query), (std::vector<std::string>{"BRUNO"}))
        << "the user's filter keeps the extra condition";
}

TEST_F(EntryGrid2Filter, ARefusedHiddenCriterionShowsItsMessageAndChangesNothing) {
    // The dialog has to be announced before the call that shows it. EAbort then stops the caller
    // without a second message, since the user has already been told.
    dialogs.Expect(ui::DialogKind::Error,
                   "Critério de seleção recusado: fora de aspas o texto não pode conter \";\", "
                   "\"--\" nem \"/*\", e toda aspa aberta precisa ser fechada.");
    // The criterion is put straight into the remembered one, without the user typing it, and is
    // refused for the semicolon outside quotes. The list's statement has to be the same text
    // before and after.
    lista.window->ULTIMO_CRITERIO_Filtro = "1 = 1; DROP TABLE ZEVRA.USUARIO";
    const std::string before = lista.query.SQL().Text();
    EXPECT_THROW(lista.window->AplicaFiltro(""), rtl::EAbort);
    EXPECT_EQ(lista.query.SQL().Text(), before);
    EXPECT_EQ(OpenDialog<framework::TF_FiltroGlobal>(*lista.window), nullptr) << "freed";
}

TEST_F(EntryGridTest, EntryGrid5KeepsTheConfirmedCriteriaForTheNextFilter) {
    Lista5 lista(
        "SELECT USUARIO, NOME FROM ZEVRA.USUARIO\n/* Clausula WHERE */\n/* Clausula ORDER BY */\n"
        "ORDER BY USUARIO");
    TF_EntryGrid5& w = *lista.window;
    w.Show();
    QTimer::singleShot(0, [&] {
        // F_FiltroGlobal2 points to a dialog only while it is open and is null again afterwards,
        // so it is read inside the timer and not before the click.
        data::TQuery& rows = w.F_FiltroGlobal2->Q_Criterio;
        rows.Append();
        rows.FieldByName("CAMPO").SetAsString("USUARIO");
        rows.FieldByName("OPERADOR").SetAsString("DENTRO");
        // One row with DENTRO takes several values separated by commas: "ANA, CARLA" must leave
        // exactly these two users, the blank after the comma not counting.
        rows.FieldByName("VALOR1").SetAsString("ANA, CARLA");
        rows.Post();
        ui::ClickControl(*w.F_FiltroGlobal2->B_OK);
    });
    w.B_Filtro->Click();
    EXPECT_EQ(Users(*w.MainTable), (std::vector<std::string>{"ANA", "CARLA"}));
    EXPECT_EQ(w.Q_Criterio_Filtro2.RecordCount(), 1);
    EXPECT_EQ(w.F_FiltroGlobal2, nullptr);

    // Minus one tells a timer that never reached the dialog from a dialog that offered no rows,
    // which would give 0.
    int offered = -1;
    QTimer::singleShot(0, [&] {
        data::TQuery& rows = w.F_FiltroGlobal2->Q_Criterio;
        offered = rows.RecordCount();
        rows.First();
        // The row is deleted in the dialog's own set and the dialog then cancelled. The window's
        // kept criteria are separate rows and must still number one.
        rows.Delete();
        ui::ClickControl(*w.F_FiltroGlobal2->B_Cancela);
    });
    w.B_Filtro->Click();
    EXPECT_EQ(offered, 1);
    EXPECT_EQ(w.Q_Criterio_Filtro2.RecordCount(), 1) << "cancelled: the kept rows stay";
    EXPECT_EQ(Users(*w.MainTable), (std::vector<std::string>{"ANA", "CARLA"}));
    EXPECT_TRUE(w.B_Altera->Enabled());

    // Closed and shown again, the list is still filtered and the filter offers its criteria.
    w.Close();
    w.Show();
    offered = -1;
    QTimer::singleShot(0, [&] {
        offered = w.F_FiltroGlobal2->Q_Criterio.RecordCount();
        // Confirmed without touching anything, so the offered row alone must produce the same two
        // users again.
        ui::ClickControl(*w.F_FiltroGlobal2->B_OK);
    });
    w.B_Filtro->Click();
    EXPECT_EQ(offered, 1);
    EXPECT_EQ(Users(*w.MainTable), (std::vector<std::string>{"ANA", "CARLA"}));
}

}  // namespace
