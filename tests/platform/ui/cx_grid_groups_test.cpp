// The pack's grid views grouped, with their in-cell editors and bands: group rows in the order
// each value first shows, expanding and collapsing, what stays expanded when the rows are read
// again, the record behind each shown row, the lookup drop-down that stores a key, the button
// beside a cell and the band captions over their columns.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTableView>

#include <ui/cx_grid.h>

#include "data_controls_fixture.h"
#include "qt/peer.h"

namespace {

using namespace ui;
using ui_test::DataControlsTest;

// Drives grouped, lookup, button and banded grid views over a small customer dataset, partly
// through the view's own methods and partly through the Qt table inside the grid. SetUp adds
// records to those of the base fixture and creates the grid; a test then makes a view, adds
// columns and calls Changed after altering them, so that the view takes up the new settings. Rows
// are counted as shown, group rows included, so a row number holds only until a group opens or
// closes or a record changes group.
class CxGridGroupsTest : public DataControlsTest {
  protected:
    void SetUp() override {
        DataControlsTest::SetUp();
        // Dora comes after Carla but belongs with Ana: groups gather records from anywhere.
        AddCustomer(4, "Dora", "0", "F");
        AddCustomer(5, "Edu", "0", "J");
        // Tests start on Ana, wherever adding the records left the cursor.
        customers.First();
        grid = new TcxGrid(form);
        grid->SetParent(form);
        grid->SetBounds(0, 0, 600, 300);
    }
    template <class View = TcxGridDBTableView>
    View& MakeView() {
        // The form owns the view; the grid is only told to show it.
        auto* view = new View(form);
        view->SetDataSource(&source);
        grid->SetActiveView(view);
        return *view;
    }
    TcxGridDBColumn& AddColumn(TcxGridTableView& view, const char* field, const char* caption) {
        auto& column = view.CreateColumn(std::string("col") + field);
        column.FieldName = field;
        column.Caption = caption;
        view.Changed();
        return column;
    }
    // By kind, then by the active flag, showing the code and the name.
    TcxGridTableView& GroupedView() {
        auto& view = MakeView();
        AddColumn(view, "ID", "Código");
        AddColumn(view, "NOME", "Nome");
        AddColumn(view, "ATIVO", "Ativo").GroupIndex = 1;
        // GroupIndex sets the nesting, not the order of creation: this column comes last but is
        // the outer level.
        AddColumn(view, "TIPO", "Tipo").GroupIndex = 0;
        // The group indexes were set after AddColumn had already called Changed, so the view has
        // to be told again.
        view.Changed();
        return view;
    }
    QTableView* Table() const { return grid->GetPeer().Widget()->findChild<QTableView*>(); }
    // Each shown row: a group row's caption, or the record's name.
    std::vector<std::string> Rows(TcxGridTableView& view) {
        std::vector<std::string> rows;
        for (int row = 0; row < view.RowCount(); ++row) {
            const TGridPaintedRow painted = view.PaintRow(row);
            // Texts follow the shown columns, so 1 is the name only while the code and the name
            // are the first two of them.
            rows.push_back(painted.group >= 0 ? painted.texts[0] : painted.texts[1]);
        }
        return rows;
    }
    TcxGrid* grid = nullptr;
};

TEST_F(CxGridGroupsTest, GroupRowsExpandAndCollapseOverTheirRecords) {
    auto& view = GroupedView();
    EXPECT_EQ(view.ShownColumnCount(), 2) << "grouping columns are not shown";
    // The order is that of the first record holding each value: Ana brings F, Bruno J, and Carla
    // the empty kind, which gets a group of its own.
    EXPECT_EQ(Rows(view), (std::vector<std::string>{"⊞ Tipo : F", "⊞ Tipo : J", "⊞ Tipo : "}))
        << "a new group shows collapsed";
    view.FullExpand();
    EXPECT_EQ(Rows(view),
              (std::vector<std::string>{"⊟ Tipo : F", "    ⊟ Ativo : 1", "Ana", "    ⊟ Ativo : 0",
                                        "Dora", "⊟ Tipo : J", "    ⊟ Ativo : 0", "Bruno", "Edu",
                                        "⊟ Tipo : ", "    ⊟ Ativo : ", "Carla"}));
    // Levels count from 0 at the outermost group, and -1 marks a record's row, here Bruno's.
    EXPECT_EQ(view.RowGroupLevel(6), 1);
    EXPECT_EQ(view.RowGroupLevel(7), -1);
    view.GroupClicked(0);
    // Closing F hides its two inner groups with Ana and Dora, so 12 rows become 8.
    EXPECT_EQ(Rows(view),
              (std::vector<std::string>{"⊞ Tipo : F", "⊟ Tipo : J", "    ⊟ Ativo : 0", "Bruno",
                                        "Edu", "⊟ Tipo : ", "    ⊟ Ativo : ", "Carla"}));
    view.GroupClicked(3);  // a record's row toggles nothing
    EXPECT_EQ(view.RowCount(), 8);
    view.FullCollapse();
    EXPECT_EQ(view.RowCount(), 3);
}

TEST_F(CxGridGroupsTest, ExpandedGroupsStayExpandedWhenTheRowsAreReadAgain) {
    auto& view = GroupedView();
    view.GroupClicked(1);  // J
    // Row 2 exists only since the click before opened J; the inner group came up collapsed.
    view.GroupClicked(2);  // J / 0
    AddCustomer(6, "Fábio", "1", "X");
    view.RefreshData();
    EXPECT_EQ(Rows(view), (std::vector<std::string>{"⊞ Tipo : F", "⊟ Tipo : J", "    ⊟ Ativo : 0",
                                                    "Bruno", "Edu", "⊞ Tipo : ", "⊞ Tipo : X"}));
}

// A shown row is not a record: editing, ticking and moving go to the record the row shows,
// and the cursor in a collapsed group shows on its group row.
TEST_F(CxGridGroupsTest, RowsActOnTheRecordTheyShow) {
    auto& view = GroupedView();
    AddColumn(view, "LIMITE", "Limite");
    auto& active = view.CreateColumn("colMarca");
    active.FieldName = "ATIVO";
    active.Editor = TcxColumnEditor::ceCheckBox;
    active.ValueChecked = "1";
    active.ValueUnchecked = "0";
    active.ImmediatePost = true;
    view.Changed();
    form->Show();
    view.FullExpand();
    QAbstractItemModel* model = Table()->model();
    EXPECT_FALSE(model->flags(model->index(0, 2)) & Qt::ItemIsEditable) << "a group row";
    EXPECT_FALSE(view.CellEdited(0, 2, "9"));
    // Row 4 is Dora under F and 0; column 3 is the check box, because the two grouping columns are
    // not counted.
    ASSERT_TRUE(model->setData(model->index(4, 3), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(customers.FieldByName("NOME").AsString(), "Dora");
    EXPECT_EQ(Stored("ATIVO"), "1");
    EXPECT_EQ(customers.State(), data::TDataSetState::dsBrowse);
    EXPECT_EQ(Rows(view)[3], "Dora") << "ticked, she moves to the active ones";
    // With Dora moved, her old inner group is empty and gone, so the rows below rise by one and
    // Bruno stands at 6 instead of 7.
    view.RowPicked(6, 1);
    EXPECT_EQ(customers.FieldByName("NOME").AsString(), "Bruno");
    view.RowPicked(4, 1);  // a group row holds no record: the cursor stays
    EXPECT_EQ(customers.FieldByName("NOME").AsString(), "Bruno");
    view.FullCollapse();
    EXPECT_EQ(Table()->currentIndex().row(), 1) << "Bruno's group";
}

TEST_F(CxGridGroupsTest, ALookupColumnShowsTheListTextAndStoresItsKey) {
    data::TClientDataSet kinds{"CDS_Tipo"};
    kinds.FieldDefs().Add("ID", data::TFieldType::ftString, 1);
    kinds.FieldDefs().Add("DESCRICAO", data::TFieldType::ftString, 20);
    kinds.CreateDataSet();
    for (const auto& [id, text] : {std::pair{"F", "Física"}, std::pair{"J", "Jurídica"}}) {
        kinds.Append();
        kinds.FieldByName("ID").SetAsString(id);
        kinds.FieldByName("DESCRICAO").SetAsString(text);
        kinds.Post();
    }
    data::TDataSource kindsSource{"DS_Tipo"};
    kindsSource.SetDataSet(&kinds);
    auto& view = MakeView();
    AddColumn(view, "NOME", "Nome");
    auto& kind = AddColumn(view, "TIPO", "Tipo");
    kind.Editor = TcxColumnEditor::ceLookupComboBox;
    kind.ListSource = &kindsSource;
    kind.KeyFieldNames = "ID";
    kind.ListFieldNames = "DESCRICAO";
    kind.ImmediatePost = true;
    view.Changed();
    EXPECT_EQ(view.PaintRow(0).texts[1], "Física");
    // Carla has no kind stored.
    EXPECT_EQ(view.PaintRow(2).texts[1], "") << "no key, no text";
    EXPECT_EQ(view.CellPickList(1), (std::vector<std::string>{"Física", "Jurídica"}));
    EXPECT_TRUE(view.CellEdited(0, 1, "Jurídica"));
    EXPECT_EQ(Stored("TIPO"), "J");
    EXPECT_EQ(customers.State(), data::TDataSetState::dsBrowse) << "posted at once";
    view.CellEdited(0, 1, "Outra");
    EXPECT_EQ(Stored("TIPO"), "J") << "a text the list lacks stores nothing";
    // The view belongs to the form and outlives this test, but its column points at the local list
    // source; the grid lets go of the view before the locals are destroyed.
    grid->SetActiveView(nullptr);
}

TEST_F(CxGridGroupsTest, TheCellButtonRunsOnTheRowsRecord) {
    auto& view = MakeView();
    AddColumn(view, "NOME", "Nome");
    auto& kind = AddColumn(view, "TIPO", "Tipo");
    kind.Editor = TcxColumnEditor::ceButtonEdit;
    std::vector<std::string> clicks;
    kind.OnButtonClick = [&](TObject* sender, int button) {
        EXPECT_EQ(sender, &kind);
        clicks.push_back(customers.FieldByName("NOME").AsString() + std::to_string(button));
    };
    form->Show();
    EXPECT_TRUE(view.CellHasButton(1));
    EXPECT_FALSE(view.CellHasButton(0));
    // The arguments are row and column. The first call runs the handler on Bruno's record with
    // button 0; the second hits the name column, which has no button, and adds nothing.
    view.CellButtonClicked(1, 1);
    view.CellButtonClicked(1, 0);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Bruno0"}));
    // Opens the cell the way Qt does, to check that a real button editor appears in the table.
    Table()->edit(Table()->model()->index(2, 1));
    EXPECT_NE(Table()->findChild<QWidget*>("buttonEdit"), nullptr);
}

TEST_F(CxGridGroupsTest, BandCaptionsStandOverTheirColumns) {
    auto& view = MakeView<TcxGridDBBandedTableView>();
    view.Bands = {{"Cliente"}, {"Crédito"}};
    // Created first but placed in the second band, so it must end up last; the two columns after
    // it name no band and fall into the first.
    AddColumn(view, "LIMITE", "Limite").BandIndex = 1;
    AddColumn(view, "ID", "Código").Width = 60;
    AddColumn(view, "NOME", "Nome").Width = 100;
    view.Changed();
    form->Show();
    EXPECT_EQ(view.ColumnCaption(0), "Código") << "columns stand by band";
    EXPECT_EQ(view.ColumnCaption(2), "Limite");
    std::vector<std::pair<std::string, int>> captions;
    for (const QLabel* label :
         grid->GetPeer().Widget()->findChild<QWidget*>("bands")->findChildren<QLabel*>()) {
        // Asks whether the label itself is hidden, whatever the state of the window around it, so
        // that unused captions are left out.
        if (label->isVisibleTo(label->parentWidget()))
            captions.emplace_back(label->text().toStdString(), label->width());
    }
    // A caption is as wide as its band's columns together: 60 + 100 = 160. The limit column
    // declares no width, so the grid is asked for the one it gave.
    EXPECT_EQ(captions, (std::vector<std::pair<std::string, int>>{
                            {"Cliente", 160}, {"Crédito", view.ColumnWidth(2)}}));
}

}  // namespace
