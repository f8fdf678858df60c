// Form files: a window described by every kind of line, built by its generated code on a real
// database file and driven offscreen; and what the form compiler refuses, each with its line.
// (That a wrong property, class or shortcut stops the C++ build at the form's line is checked
// by CTest, which builds the forms of broken_forms/.)
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <data/database.h>
#include <db/session.h>
#include <ui/input.h>

#include "form_file.h"
#include "forms/every_line.h"
#include "support/temp_dir.h"
#include "support/test_store.h"

namespace {

using ui_test::TEveryLineForm;

// Runs a form's generated code against a temporary database holding two clients, then reads the
// finished component tree, its links and the handlers' record. The fixture creates the session and
// table, attaches the database and then creates the form; the tests open queries, press keys and
// resize that form. The remaining tests need no window: they hand short form texts to the parser
// and compare the error it throws, message and line number included.
class EveryLineForm : public ::testing::Test {
  protected:
    void SetUp() override {
        session_ = db::Session::create(support::freshEmptyDatabase(dir_, "forms.db"));
        session_->execute(
            "CREATE TABLE ZEVRA.CLIENTE (ID NUMBER(10) PRIMARY KEY, NOME VARCHAR2(30))");
        session_->execute("INSERT INTO ZEVRA.CLIENTE (ID, NOME) VALUES (1, 'Ana')");
        session_->execute("INSERT INTO ZEVRA.CLIENTE (ID, NOME) VALUES (2, 'Bruno')");
        database_ = std::make_unique<data::TDatabase>("Data_Base");
        database_->Attach(*session_);
        form = ui::CreateForm<TEveryLineForm>(nullptr);
    }
    // The form is a plain pointer, so it is freed by hand. TearDown runs before the fixture's
    // members are destroyed, so the form's queries go while the session and the database still
    // exist.
    void TearDown() override { form->Free(); }

    // Members are destroyed from the last to the first: the database, then the session, then the
    // directory holding the file. Keep the directory declared first.
    support::TempDir dir_;
    std::unique_ptr<db::Session> session_;
    std::unique_ptr<data::TDatabase> database_;
    TEveryLineForm* form = nullptr;
};

TEST_F(EveryLineForm, TheGeneratedCodeBuildsTheWindowTheLinesDescribe) {
    EXPECT_EQ(form->Name(), "F_EveryLine");
    EXPECT_EQ(form->Caption(), "Todas as linhas");
    EXPECT_EQ(form->Width(), 400);
    EXPECT_EQ(form->Position, ui::TPosition::poScreenCenter);

    // Non-visual components are the form's, found by name, with their statements and links.
    EXPECT_EQ(form->FindComponent("q_cliente"), form->Q_Cliente);
    EXPECT_EQ(form->Q_Cliente->UpdateObject(), form->Upd_Cliente);
    // Every | line of the statement ends with a newline, the last one too, and the space before
    // WHERE belongs to the text.
    EXPECT_EQ(form->Upd_Cliente->ModifySQL().Text(),
              "UPDATE ZEVRA.CLIENTE SET NOME = :NOME\n WHERE ID = :OLD_ID\n");
    EXPECT_EQ(form->DS_Cliente->DataSet(), form->Q_Cliente);
    EXPECT_EQ(form->CDS_Memoria->IndexFieldNames(), "ID");
    EXPECT_EQ(form->Counter1->Step, 2) << "a class of the module's own, through its include";

    // Places, nested properties, sets, initializers and references.
    EXPECT_EQ(form->pnlTopo->Align(), ui::TAlign::alTop);
    EXPECT_EQ(form->pnlTopo->Height(), 40);
    EXPECT_EQ(form->pnlTopo->Color(), 0xFFFFD7);
    EXPECT_EQ(form->pnlFiltro->Top(), 40) << "stacked under the panel of the line above";
    EXPECT_EQ(form->lblNome->Caption(), "Nome \"do\" cliente");
    EXPECT_EQ(form->lblNome->Font().Color, ui::clNavy);
    EXPECT_EQ(form->lblNome->Font().Style, ui::fsBold);
    EXPECT_EQ(form->cmbTipo->Items(), (std::vector<std::string>{"Física", "Jurídica"}));
    EXPECT_EQ(form->lvArquivos->Columns().at(1).Alignment, ui::TAlignment::taRightJustify);
    EXPECT_EQ(form->edtNome->PopupMenu(), form->PopupMenu1);
    EXPECT_EQ(form->stlDestaque->Font.Color, ui::clRed);
    // The base's constructor makes pnlBase before the derived constructor calls BuildComponents,
    // so the form's lines can already name it as a parent.
    EXPECT_EQ(form->cxGrid1->Parent(), form->pnlBase) << "placed on the base's panel";
    // The base's parts get their properties and events from the form's inherited lines.
    EXPECT_EQ(form->Q_Base.SQL().Text(), "SELECT ID FROM ZEVRA.CLIENTE\n");
    // The form links DS_Base to Q_Cliente, not to the base's own Q_Base, so edtId reads from
    // Q_Cliente.
    EXPECT_EQ(form->DS_Base.DataSet(), form->Q_Cliente);
    EXPECT_EQ(form->edtId->DataSource(), &form->DS_Base);
    // Q_Base shares its AfterOpen handler with Q_Cliente; the dataset's name after the colon tells
    // which of them opened.
    form->Q_Base.Open();
    EXPECT_EQ(form->ran.back(), "Q_ClienteAfterOpen:Q_Base");
    EXPECT_EQ(form->cxGrid1->ActiveView(), form->cxGrid1View);
    // The form is not shown in this test, so creating it must be enough to lay out the view.
    EXPECT_EQ(form->cxGrid1View->VisibleColumnCount(), 1) << "the view was laid out once loaded";

    // The action: a tool-bar button and a menu item with its shortcut, one click.
    EXPECT_EQ(form->B_OK->Parent(), form->ToolBar1);
    EXPECT_TRUE(form->B_OK->ShowHint());
    EXPECT_EQ(form->OK1->Hint, "Confirma");
    EXPECT_EQ(ui::ShortCutToText(form->OK1->ShortCut()), "Ctrl+Enter");
    EXPECT_EQ(ui::ShortCutToText(form->Apagar1->ShortCut()), "Ctrl+Del");
    EXPECT_FALSE(form->Apagar1->Enabled);
}

TEST_F(EveryLineForm, HandlersRunWithTheirSendersAndTheDataShows) {
    form->Show();
    form->Q_Cliente->Open();
    EXPECT_EQ(form->edtNome->Text(), "Ana");
    EXPECT_EQ(form->cxGrid1View->RowCount(), 2);
    ui::FocusByUser(*form->edtNome);
    // Ctrl+Enter is the shortcut of OK1, so the menu item is the sender; the click on the next
    // line runs the same handler with B_OK as sender.
    ui::PressKey(*form->edtNome, ui::VK_RETURN, {.ctrl = true});
    ui::ClickControl(*form->B_OK);
    // Moving the focus to the combo is what leaves edtNome. Its exit is recorded after
    // OKClick:B_OK, so clicking the tool-bar button did not take the focus from the edit.
    ui::FocusByUser(*form->cmbTipo);
    // The whole list is compared, so a handler that runs twice, out of order or unexpectedly fails
    // the test too.
    EXPECT_EQ(form->ran,
              (std::vector<std::string>{"FormShow:F_EveryLine", "Q_ClienteAfterOpen:Q_Cliente",
                                        "OKClick:OK1", "OKClick:B_OK", "edtNomeExit:edtNome"}));
}

TEST_F(EveryLineForm, AnchoredControlsFollowTheirParentsEdges) {
    // The form starts 400 wide, so its right edge moves by 100 while the left one stays.
    form->SetBounds(0, 0, 500, 300);
    EXPECT_EQ(form->edtNome->Width(), 300) << "anchored left and right, it grows";
    EXPECT_EQ(form->lblNome->Width(), 120) << "anchored left and top, it stays";
}

// One text the parser must refuse, with the complete message expected, file name and line number
// included.
struct RefusedCase {
    const char* name;
    const char* text;
    const char* error;
};

constexpr const char* kForm = "form ui_test::TJanela F_Janela\n";

// clang-format off
const RefusedCase kRefused[] = {
    {"UnknownLineKind",       "button B_OK F_Janela\n",                       "t.form:2: unknown line kind 'button'"},
    {"MissingParent",         "TPanel pnl pnlNada\n",                         "t.form:2: the parent pnlNada is not declared above"},
    {"ParentDeclaredBelow",   "TLabel lbl pnl\nTPanel pnl F_Janela\n",        "t.form:2: the parent pnl is not declared above"},
    {"DuplicateNameAnyCase",  "TPanel pnl F_Janela\nTLabel PNL pnl\n",        "t.form:3: duplicate name PNL"},
    {"DuplicateOfInherited",  "inherited TToolBar ToolBar1\nTToolBar ToolBar1 F_Janela\n", "t.form:3: duplicate name ToolBar1"},
    {"TextLeftOpen",          "TLabel lbl F_Janela Caption=\"Nome\n",         "t.form:2: a text without its closing quote"},
    {"BlockWithoutLines",     "TQuery Q -  SQL.Text=|\nTQuery Q2 -\n",        "t.form:3: SQL.Text=| has no | lines below it"},
    {"BlockNotLast",          "TQuery Q - SQL.Text=| Tag=1\n",                "t.form:2: SQL.Text=| ends its line: the | lines below it are its text"},
    {"BarLineWithoutBlock",   "TQuery Q -\n    | SELECT 1 FROM DUAL\n",      "t.form:3: a | line without a Key=| above it"},
    {"EventTakesAHandler",    "TPanel pnl F_Janela OnClick=\"Sair\"\n",       "t.form:2: OnClick takes the name of a handler"},
    {"PlaceOfThreeNumbers",   "TPanel pnl F_Janela 8,6,180\n",                "t.form:2: a place is L,T,W,H or an alignment with its size (alTop:60, alClient)"},
    {"PropertyWithoutValue",  "TPanel pnl F_Janela Visible\n",                "t.form:2: 'Visible' is not Key=Value"},
    {"ActionWithoutMenu",     "TToolBar tb F_Janela\naction B_OK tb OK1\n",   "t.form:3: action takes a button, its tool bar, a menu item, its menu and a shortcut (- for none)"},
    {"StatementOutsideSQLText", "TLabel lbl F_Janela Caption=@Clientes\n",     "t.form:2: @Name names a statement of the family's drawer, as the value of SQL.Text (an update object's InsertSQL.Text, ModifySQL.Text, DeleteSQL.Text) or of a property named ...SQL"},
    {"IndentedLineFirst",     "    Caption=\"x\"\n",                          "t.form:1: an indented line without a component above it"},
};
// clang-format on

class RefusedForm : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedForm, NamesTheLineAndWhatIsWrong) {
    const RefusedCase& c = GetParam();
    // A text that starts with four spaces goes in without the header, since its indented line has
    // to be the very first one to have no component above it.
    const std::string text =
        std::string(c.text).starts_with("    ") ? c.text : kForm + std::string(c.text);
    try {
        forms::ParseForm(text, "t.form");
        FAIL() << "read without an error";
    } catch (const forms::FormError& e) {
        // The message is compared whole, so rewording an error in the parser means changing its
        // case here.
        EXPECT_EQ(std::string(e.what()), c.error);
    }
}

// The case's name becomes part of the test's name, so googletest needs it unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Lines, RefusedForm, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the exception's type is checked here: once with a component but no form line, once with
// nothing but a comment.
TEST(FormFile, WithoutAFormLineIsRefused) {
    EXPECT_THROW(forms::ParseForm("# nothing\nTPanel pnl F\n", "t.form"), forms::FormError);
    EXPECT_THROW(forms::ParseForm("# only a comment\n", "t.form"), forms::FormError);
}

}  // namespace
