// Copies of a hidden template panel, one per participant, found by the suffix of their names:
// properties and handlers, and on the participant panel's miniature over a real database
// the datasets of each copy, what the copies share, the grids' views and what freeing the
// form frees; and the screenshot of what a window shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <data/database.h>
#include <db/session.h>

#include <ui/class_registry.h>
#include <ui/combo_box.h>
#include <ui/edit.h>
#include <ui/form.h>
#include <ui/input.h>
#include <ui/label.h>
#include <ui/panel.h>
#include <ui/screenshot.h>
#include <ui/scroll_box.h>
#include <ui/speed_button.h>
#include <ui/template_copy.h>

#include "forms/participant_panel.h"
#include "support/temp_dir.h"
#include "support/test_store.h"

namespace {

using namespace ui;

// Copies one panel twice and looks mostly at the second copy, so that values kept from the first
// or a suffix not passed on would show.
TEST(TemplateCopy, CopiesChildrenPropertiesAndHandlersWithTheSuffix) {
    auto* form = CreateForm<TForm>(nullptr);
    auto* scroll = new TScrollBox(form);
    scroll->SetParent(form);
    auto* templ = new TPanel(form);
    templ->SetName("pnlFornecedor");
    // The template sits on the form while the copies go into the scroll box, so the parent check
    // below can't pass by the template's own parent being taken over.
    templ->SetParent(form);
    templ->SetBounds(0, 0, 380, 200);
    templ->SetColor(0xFFFFD7);
    templ->Tag = -1;
    templ->SetVisible(false);
    auto* label = new TLabel(form);
    label->SetName("txtRazaoFornecedor");
    label->SetParent(templ);
    label->SetCursor(crHandPoint);
    auto* combo = new TComboBox(form);
    combo->SetName("ComboProposta");
    combo->SetParent(templ);
    combo->SetItems({"Fax", "E-Mail", "Web"});
    combo->SetItemIndex(2);
    auto* button = new TSpeedButton(form);
    button->SetName("btnMoeda");
    button->SetParent(templ);
    button->SetHint("Moeda");
    std::string clickedSuffix;
    // One handler serves the template and its copies; it can tell them apart only by the sender's
    // name.
    button->OnClick = [&](TObject* sender) {
        clickedSuffix = NameSuffix(static_cast<TComponent*>(sender)->Name());
    };

    for (int n = 1; n <= 2; ++n) {
        // The copies are found through the form by name and suffix but are shown in the scroll
        // box: owner and parent are separate arguments.
        CopyTemplate(*templ, {}, form, scroll, "_" + std::to_string(n));
    }
    auto* copy = dynamic_cast<TPanel*>(form->FindComponent("pnlFornecedor_2"));
    // The checks below dereference the copy, so a missing one ends the test here.
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), scroll);
    EXPECT_EQ(copy->Tag, -1);
    EXPECT_EQ(copy->Color(), 0xFFFFD7);
    EXPECT_EQ(copy->Width(), 380);
    // The label, the combo box and the button, each copied below the new panel.
    ASSERT_EQ(copy->ControlCount(), 3);
    auto* copiedCombo = dynamic_cast<TComboBox*>(form->FindComponent("ComboProposta_2"));
    ASSERT_NE(copiedCombo, nullptr);
    EXPECT_EQ(copiedCombo->Parent(), copy);
    // The chosen item has to survive along with the list: index 2 is "Web", which means something
    // only once the three items are there.
    EXPECT_EQ(copiedCombo->ItemIndex(), 2);
    EXPECT_EQ(copiedCombo->Items().size(), 3u);
    EXPECT_EQ(form->FindComponent("txtRazaoFornecedor_1")->ClassName(), "TLabel");
    EXPECT_EQ(static_cast<TLabel*>(form->FindComponent("txtRazaoFornecedor_1"))->Cursor(),
              crHandPoint);

    auto* copiedButton = static_cast<TSpeedButton*>(form->FindComponent("btnMoeda_2"));
    EXPECT_EQ(copiedButton->Hint(), "Moeda");
    // The click comes from the copy, so the sender is btnMoeda_2 and the shared handler reads "_2"
    // from it.
    copiedButton->Click();
    EXPECT_EQ(clickedSuffix, "_2");
    // The suffix begins at the last underscore, so the one inside "Q_Fornecedor" doesn't count; a
    // name without any gives an empty suffix.
    EXPECT_EQ(NameSuffix("Q_Fornecedor_12"), "_12");
    EXPECT_EQ(NameSuffix("Panel"), "");
    form->Free();
}

// Asking about an unknown class answers false, creating one throws instead of returning null.
TEST(TemplateCopy, UnknownClassNamesAreRefused) {
    EXPECT_FALSE(IsClassRegistered("TUnknown"));
    EXPECT_THROW(CreateComponentOfClass("TUnknown", nullptr), std::exception);
}

// The template and two participants, each with its row, its own list of payment terms and
// the one item pivot; the window shown, with both panels.
class ParticipantPanels : public ::testing::Test {
  protected:
    // The order matters: tables and rows first, then the database over the session, then the form,
    // whose queries are opened before and while the copies are made.
    void SetUp() override {
        session_ = db::Session::create(support::freshEmptyDatabase(dir_, "panels.db"));
        for (const char* statement : {
                 "CREATE TABLE ZEVRA.COTACAO_PARTICIPANTE (ORDEM NUMBER(3) PRIMARY KEY, "
                 "CODIGO_MOEDA VARCHAR2(5), ID_CONDICAO NUMBER(5))",
                 "INSERT INTO ZEVRA.COTACAO_PARTICIPANTE VALUES (1, 'BRL', 10)",
                 "INSERT INTO ZEVRA.COTACAO_PARTICIPANTE VALUES (2, 'BRL', 20)",
                 "CREATE TABLE ZEVRA.CONDICAO (ID_CONDICAO NUMBER(5), DESCRICAO VARCHAR2(20))",
                 "INSERT INTO ZEVRA.CONDICAO VALUES (10, 'À vista')",
                 "INSERT INTO ZEVRA.CONDICAO VALUES (20, '30 dias')",
                 "CREATE TABLE ZEVRA.ITEM (CODIGO NUMBER(5), QUANTIDADE NUMBER(5), "
                 "VALOR_UNITARIO NUMBER(10,2))",
                 "INSERT INTO ZEVRA.ITEM VALUES (1, 4, 2.5)",
                 "INSERT INTO ZEVRA.ITEM VALUES (2, 7, 10)",
             }) {
            session_->execute(statement);
        }
        database_ = std::make_unique<data::TDatabase>("Data_Base");
        database_->Attach(*session_);
        form = CreateForm<ui_test::TParticipantPanel>(nullptr);
        // Opened once for the form, since the copies don't get datasets of their own for the items
        // and the parameters.
        form->Q_Material->Open();
        form->Q_Parametros->Open();
        for (int n = 1; n <= 2; ++n) {
            auto* panel = form->CopyForParticipant(n);
            // Places the panels side by side: the first at 0, the second one panel width further
            // right.
            panel->SetLeft((n - 1) * panel->Width());
            panel->Show();
            auto& participant = Query("Q_Fornecedor", n);
            // The parameter has to be set before opening, as it picks the participant's row: copy
            // 1 reads ORDEM 1, copy 2 reads ORDEM 2.
            participant.ParamByName("ORDEM").SetAsInteger(n);
            participant.Open();
            auto& terms = Query("Q_PrazoPagamento", n);
            // Taken from the row just opened, so the participant's query must come first.
            // Participant 1 has 10 and participant 2 has 20, which gives each copy a different
            // list of terms.
            terms.ParamByName("ID_CONDICAO")
                .SetValue(participant.FieldByName("ID_CONDICAO").Value());
            terms.Open();
        }
        form->Show();
    }
    // Runs before the members are destroyed, so the form goes while the database and session still
    // live. The pointer is null when a test has already freed the form.
    void TearDown() override {
        if (form != nullptr) {
            form->Free();
        }
    }

    // Finds a copy's part as name, underscore and number, such as "edtMoeda_2". The result is null
    // both when there is no such component and when it is of another type.
    template <class T = TComponent>
    T* Copy(const std::string& name, int n) {
        return dynamic_cast<T*>(form->FindComponent(name + "_" + std::to_string(n)));
    }
    // Dereferences without a check, so it is only for copies that exist: SetUp makes 1 and 2.
    TQuery& Query(const std::string& name, int n) { return *Copy<TQuery>(name, n); }
    // Reads the table through the session rather than a dataset, so an edit not yet written to the
    // database doesn't show.
    std::string Stored(int ordem) {
        return session_
            ->queryValue("SELECT CODIGO_MOEDA FROM ZEVRA.COTACAO_PARTICIPANTE WHERE ORDEM = " +
                         std::to_string(ordem))
            .text();
    }

    // Members are destroyed in reverse order: the database first, then the session it is attached
    // to, then the directory holding the file.
    support::TempDir dir_;
    std::unique_ptr<db::Session> session_;
    std::unique_ptr<data::TDatabase> database_;
    ui_test::TParticipantPanel* form = nullptr;
};

// A link to something copied along must lead to the part with the same suffix; a link to something
// outside the template must stay as it was.
TEST_F(ParticipantPanels, EachCopyIsFoundWithItsOwnDatasetsAndTheSharedSourcesStayShared) {
    const std::vector<std::string> templates{
        "Upd_Fornecedor",    "Q_Fornecedor",  "DS_Fornecedor", "Q_PrazoPagamento",
        "DS_PrazoPagamento", "pnlFornecedor", "edtMoeda",      "txtPrazoEntrega",
        "cmbPrazoPagamento", "cxGrid",        "cxGridFor"};
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        for (const std::string& name : templates) {
            // Ends the test on a missing part, as the next line dereferences it.
            ASSERT_NE(Copy(name, n), nullptr) << name;
            EXPECT_EQ(Copy(name, n)->ClassName(), form->FindComponent(name)->ClassName()) << name;
        }
        // Followed with the next two checks, this is the whole chain of a copy: edit, data source,
        // query and update object, all with one suffix.
        EXPECT_EQ(Copy<TDBEdit>("edtMoeda", n)->DataSource(),
                  Copy<TDataSource>("DS_Fornecedor", n));
        EXPECT_EQ(Copy<TDataSource>("DS_Fornecedor", n)->DataSet(), &Query("Q_Fornecedor", n));
        EXPECT_EQ(Query("Q_Fornecedor", n).UpdateObject(), Copy<TUpdateSQL>("Upd_Fornecedor", n));
        // The lookup has two links to redirect: one for the list of terms, one for the
        // participant's row that holds the chosen value.
        auto* terms = Copy<TDBLookupComboBox>("cmbPrazoPagamento", n);
        EXPECT_EQ(terms->ListSource(), Copy<TDataSource>("DS_PrazoPagamento", n));
        EXPECT_EQ(terms->DataSource(), Copy<TDataSource>("DS_Fornecedor", n));
        // The parameters and the items are outside what is copied, so both copies point at the
        // form's own sources.
        EXPECT_EQ(Copy<TDBText>("txtPrazoEntrega", n)->DataSource(), form->DS_Parametros);
        EXPECT_EQ(Copy<TDBText>("txtPrazoEntrega", n)->Caption(), "dias a contar da emissão");
        EXPECT_EQ(Copy<TcxGridDBTableView>("cxGridFor", n)->DataSource(), form->DS_Material);
    }
    // The texts differ because each list was opened with its own participant's ID_CONDICAO: 10 is
    // "À vista", 20 is "30 dias".
    EXPECT_EQ(Copy<TDBLookupComboBox>("cmbPrazoPagamento", 1)->Text(), "À vista");
    EXPECT_EQ(Copy<TDBLookupComboBox>("cmbPrazoPagamento", 2)->Text(), "30 dias");
    // Copying must not redirect the template's own links, or the next copy would start from those
    // of the previous one.
    EXPECT_EQ(form->Q_Fornecedor->UpdateObject(), form->Upd_Fornecedor)
        << "the template keeps its own";
    EXPECT_EQ(form->edtMoeda->DataSource(), form->DS_Fornecedor);
}

// The form's copies line gives each copy a typed view: its parts by their names in the form,
// a grid column by the name the copied view gives it, and nothing of a copy not made.
TEST_F(ParticipantPanels, TheTypedViewOfACopyFindsItsOwnParts) {
    const ui_test::TParticipantPanel_pnlFornecedor segundo(*form, "_2");
    EXPECT_EQ(segundo.pnlFornecedor(), Copy("pnlFornecedor", 2));
    EXPECT_EQ(segundo.edtMoeda(), Copy("edtMoeda", 2));
    EXPECT_EQ(segundo.Q_Fornecedor(), &Query("Q_Fornecedor", 2));
    EXPECT_EQ(segundo.DS_PrazoPagamento(), Copy("DS_PrazoPagamento", 2));
    EXPECT_EQ(segundo.cxGridFor(), Copy("cxGridFor", 2));
    // The column's name is built from the copied view's name, the field and the suffix again, so
    // "_2" appears twice.
    EXPECT_EQ(segundo.cxGridForQUANTIDADE(), form->FindComponent("cxGridFor_2QUANTIDADE_2"));
    // Without this check the line above would also pass if both sides were null.
    EXPECT_NE(segundo.cxGridForQUANTIDADE(), nullptr);
    // No third copy was made; the view can still be constructed, and its parts are simply null.
    const ui_test::TParticipantPanel_pnlFornecedor semCopia(*form, "_3");
    EXPECT_EQ(semCopia.pnlFornecedor(), nullptr);
    EXPECT_EQ(semCopia.edtMoeda(), nullptr);
}

// Checks that the view is bound to the grid of the same copy, and that its columns keep the
// template's order, caption and width.
TEST_F(ParticipantPanels, EachGridShowsItsOwnViewWithTheTemplatesColumns) {
    auto* grid = Copy<TcxGrid>("cxGrid", 2);
    auto* view = Copy<TcxGridDBTableView>("cxGridFor", 2);
    EXPECT_EQ(grid->ActiveView(), view);
    EXPECT_EQ(form->cxGrid->ActiveView(), form->cxGridFor) << "the template's grid keeps its view";
    ASSERT_EQ(view->ColumnCount(), 2);
    EXPECT_EQ(&view->Columns(0), form->FindComponent("cxGridFor_2QUANTIDADE_2"));
    EXPECT_EQ(&view->Columns(1), form->FindComponent("cxGridFor_2VALOR_UNITARIO_2"));
    EXPECT_EQ(view->ColumnCaption(1), "Unitário");
    EXPECT_EQ(view->ColumnWidth(0), 26);
    EXPECT_EQ(view->RowCount(), 2);
    // Rows count from 0, so this is the second item: quantity 7 and unit price 10. CODIGO is not
    // among the view's two columns.
    EXPECT_EQ(view->PaintRow(1).texts, (std::vector<std::string>{"7", "10"}));
}

TEST_F(ParticipantPanels, TypingInOneCopyEditsOnlyItsParticipant) {
    auto* edit = Copy<TDBEdit>("edtMoeda", 2);
    FocusByUser(*edit);
    // Cleared after the focus has come in, so that only exits from here on are counted.
    form->exits.clear();
    // With the text selected, typing replaces "BRL" instead of adding to it.
    edit->SelectAll();
    TypeText(*edit, "EUR");
    // Moving to the other copy's edit makes the exit of copy 2 run; the checks on the fields come
    // after it.
    FocusByUser(*Copy<TDBEdit>("edtMoeda", 1));
    EXPECT_EQ(form->exits, (std::vector<std::string>{"_2"})) << "the one handler, told by suffix";
    EXPECT_EQ(Query("Q_Fornecedor", 2).FieldByName("CODIGO_MOEDA").AsString(), "EUR");
    EXPECT_EQ(Query("Q_Fornecedor", 1).FieldByName("CODIGO_MOEDA").AsString(), "BRL");
    // Receiving the focus alone must not put participant 1's dataset into editing.
    EXPECT_EQ(Query("Q_Fornecedor", 1).State(), data::TDataSetState::dsBrowse);

    // Post completes the edit within the dataset and ApplyUpdates then writes it to the database,
    // so the order can't be swapped.
    Query("Q_Fornecedor", 2).Post();
    Query("Q_Fornecedor", 2).ApplyUpdates();
    EXPECT_EQ(Stored(2), "EUR") << "written by its own update object";
    EXPECT_EQ(Stored(1), "BRL");
}

// The name in the way is a column's, so the copy fails deep inside: after the datasets, the
// panel's controls, the grid and its view.
TEST_F(ParticipantPanels, ACopyThatFailsHalfwayLeavesNothingBehind) {
    // Takes the name that the second column of copy 3 would need. The first column, QUANTIDADE, is
    // already made by then and has to be undone too.
    auto* inTheWay = new TcxStyle(form);
    inTheWay->SetName("cxGridFor_3VALOR_UNITARIO_3");
    // Counted after the blocking style is added, so it belongs to the expected number and only
    // leftovers of the copy would change it.
    const int components = form->ComponentCount();
    EXPECT_THROW(form->CopyForParticipant(3), std::exception);
    EXPECT_EQ(form->ComponentCount(), components);
    for (const char* name :
         {"Q_Fornecedor_3", "pnlFornecedor_3", "cxGridFor_3", "cxGridFor_3QUANTIDADE_3"})
        EXPECT_EQ(form->FindComponent(name), nullptr) << name;
    // The name lookups above cover the form; this covers the parent, where a panel left behind
    // would raise the count.
    EXPECT_EQ(form->ScrollBox1->ControlCount(), 3);
}

// Both watchers live outside the form. Their links become null when what they watch is freed,
// which makes the freeing visible without touching the freed objects.
TEST_F(ParticipantPanels, FreeingTheFormFreesEveryCopy) {
    data::TDataSource watchesTheQuery;
    watchesTheQuery.SetDataSet(&Query("Q_Fornecedor", 2));
    data::TDataLink watchesTheSource;
    watchesTheSource.SetDataSource(Copy<TDataSource>("DS_Fornecedor", 2));
    form->Free();
    // Keeps TearDown from freeing the form a second time.
    form = nullptr;
    EXPECT_EQ(watchesTheQuery.DataSet(), nullptr);
    EXPECT_EQ(watchesTheSource.DataSource(), nullptr);
}

TEST(Screenshot, SavesWhatTheWindowShowsAsPng) {
    auto* form = CreateForm<TForm>(nullptr);
    form->SetCaption("Cotação");
    form->SetBounds(0, 0, 200, 100);
    auto* edit = new TEdit(form);
    edit->SetParent(form);
    edit->SetText("Fornecedor");
    form->Show();
    support::TempDir dir;
    const std::string path = dir.file("window.png");
    SaveScreenshot(*form, path);
    // Shows that a file with some content was written, not what the picture holds; a missing file
    // makes file_size throw, which fails the test as well.
    EXPECT_GT(std::filesystem::file_size(path), 100u);
    form->Free();
}

}  // namespace
