// The data grid as the windows use it: it follows the dataset's cursor and moves it, clicks
// on titles name their column, multi-select keeps bookmarks, Enter walks the columns and
// wraps to the next row, style callbacks read the row being drawn, and a query of many rows
// shows without reading them all into the grid.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

#include <data/database.h>
#include <data/query.h>
#include <db/session.h>
#include <support/temp_dir.h>
#include <support/test_store.h>
#include <ui/db_grid.h>
#include <ui/edit.h>
#include <ui/input.h>
#include <ui/label.h>
#include <ui/menus.h>

#include "data_controls_fixture.h"
#include "qt/peer.h"

namespace {

using namespace ui;
using ui_test::DataControlsTest;

// Checks the grid from both sides: a change goes in through the dataset, the grid's methods or the
// Qt view, and the result is read from one of the others. The state they share is the dataset's
// current record, so tests that step through rows depend on where the last step left the cursor.
// Fixture tests get an unshown grid over three customers from MakeGrid and show the form when they
// need focus or a visible cursor. The query test stands apart, with its own database, data source
// and form, which it frees itself.
class DBGridTest : public DataControlsTest {
  protected:
    // Declares no columns, so the grid makes one per visible field in definition order: ID 0, NOME
    // 1, ATIVO 2, TIPO 3, LIMITE 4. The column numbers in the tests rely on this until a test
    // declares columns of its own.
    TDBGrid* MakeGrid() {
        auto* grid = new TDBGrid(form);
        grid->SetParent(form);
        grid->SetBounds(0, 0, 600, 300);
        grid->SetDataSource(&source);
        return grid;
    }
    // The cast is unchecked: it holds only while the grid's peer is a QTableView.
    static QTableView* Table(TDBGrid& grid) {
        return static_cast<QTableView*>(grid.GetPeer().Widget());
    }
    // Reads the display text, the default role of data(). Row and column count from 0, while RecNo
    // counts from 1: Cell(grid, 2, 1) is the name in record 3.
    static QString Cell(TDBGrid& grid, int row, int column) {
        auto* model = Table(grid)->model();
        return model->data(model->index(row, column)).toString();
    }
};

TEST_F(DBGridTest, DefaultColumnsShowEveryVisibleField) {
    // Hidden before the grid exists, so the columns are first built without it: five fields less
    // one gives 4.
    customers.FieldByName("LIMITE").SetVisible(false);
    auto* grid = MakeGrid();
    EXPECT_EQ(grid->VisibleColumnCount(), 4);
    EXPECT_EQ(Table(*grid)->model()->rowCount({}), 3);
    // Default columns come from the open dataset's fields, so closing it must take away the
    // columns as well as the rows.
    customers.Close();
    EXPECT_EQ(grid->VisibleColumnCount(), 0);
    EXPECT_EQ(Table(*grid)->model()->rowCount({}), 0);
}

TEST_F(DBGridTest, DefaultColumnsAreAsWideAsTheirFieldsAndTitles) {
    auto* grid = MakeGrid();
    // Measured with the table's own font, so the comparisons hold whatever font the machine gives
    // it.
    const QFontMetrics metrics(Table(*grid)->font());
    for (int i = 0; i < grid->VisibleColumnCount(); ++i) {
        const QString title = QString::fromStdString(grid->ColumnCaption(i));
        EXPECT_GT(grid->ColumnWidth(i), metrics.horizontalAdvance(title)) << title.toStdString();
    }
    EXPECT_GT(grid->ColumnWidth(1), grid->ColumnWidth(3));  // NOME holds 10 characters, TIPO 1
    EXPECT_GE(grid->ColumnWidth(1), metrics.averageCharWidth() * 10);
}

// A declared column without a width is as wide as the column the grid would make itself,
// also with a title longer than its values; the current column's title is never made bold.
TEST_F(DBGridTest, ADeclaredColumnWithoutWidthTakesItsFieldsAndTitlesWidth) {
    auto* grid = MakeGrid();
    // Read while the grid still makes its own columns and NOME is number 1. Once columns are
    // declared they replace those, and NOME becomes number 0.
    const int madeByTheGrid = grid->ColumnWidth(1);  // NOME
    TColumn& name = grid->Columns().Add();
    name.FieldName = "NOME";
    TColumn& kind = grid->Columns().Add();
    kind.FieldName = "TIPO";
    kind.Title.Caption = "Tipo de cadastro do cliente";
    // Called after both columns are filled in, so the widths are worked out with the field names
    // and the caption in place.
    grid->Columns().Changed();
    const QFontMetrics metrics(Table(*grid)->font());
    EXPECT_EQ(grid->ColumnWidth(0), madeByTheGrid);
    // The width the grid reports and the one Qt's header really uses must agree.
    EXPECT_EQ(Table(*grid)->horizontalHeader()->sectionSize(0), madeByTheGrid);
    // TIPO holds a single character, so only the 27-character title can make the column this wide.
    EXPECT_GT(grid->ColumnWidth(1), metrics.horizontalAdvance("Tipo de cadastro do cliente"));
    EXPECT_FALSE(Table(*grid)->horizontalHeader()->highlightSections());
}

// The window's one font reaches a label, an edit, the grid's titles and its cells alike.
TEST_F(DBGridTest, ControlsTitlesAndCellsShareTheWindowsFont) {
    auto* grid = MakeGrid();
    auto* label = new TLabel(form);
    label->SetParent(form);
    auto* edit = new TEdit(form);
    edit->SetParent(form);
    const QFont expected = ToQFont(TFont{});
    auto same = [&](const QFont& font) {
        return font.family() == expected.family() && font.pointSize() == expected.pointSize() &&
               !font.bold();
    };
    EXPECT_TRUE(same(label->GetPeer().Widget()->font()));
    EXPECT_TRUE(same(edit->GetPeer().Widget()->font()));
    EXPECT_TRUE(same(Table(*grid)->horizontalHeader()->font()));
    auto* model = Table(*grid)->model();
    // A cell's font comes from the model's font role, not from the widget, so it has to be asked
    // for separately.
    EXPECT_TRUE(same(model->data(model->index(0, 1), Qt::FontRole).value<QFont>()));
}

TEST_F(DBGridTest, ColumnsWithTitleWidthVisibilityAndAlignment) {
    auto* grid = MakeGrid();
    TColumn& id = grid->Columns().Add();
    id.FieldName = "ID";
    id.Title.Caption = "Código";
    id.Width = 50;
    TColumn& hidden = grid->Columns().Add();
    hidden.FieldName = "ATIVO";
    // Still a declared column, but left out of the model: three are declared, two are shown, and
    // NOME becomes model column 1.
    hidden.Visible = false;
    TColumn& name = grid->Columns().Add();
    name.FieldName = "NOME";
    name.Alignment = TAlignment::taCenter;
    grid->Columns().Changed();
    auto* model = Table(*grid)->model();
    ASSERT_EQ(model->columnCount({}), 2);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "Código");
    // No caption was given, so the title falls back to the field's name.
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "NOME");
    EXPECT_EQ(Table(*grid)->horizontalHeader()->sectionSize(0), 50);
    EXPECT_EQ(Cell(*grid, 2, 1), "Carla");
    // The role mixes horizontal and vertical flags. The mask keeps the horizontal part, so right
    // plus vertically centred compares as plain AlignRight.
    const auto alignment = [&](int column) {
        return model->data(model->index(0, column), Qt::TextAlignmentRole).toInt() &
               Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(alignment(0), Qt::AlignRight);  // a number
    EXPECT_EQ(alignment(1), Qt::AlignHCenter);
}

TEST_F(DBGridTest, FollowsTheCursorAndMovesIt) {
    auto* grid = MakeGrid();
    form->Show();
    EXPECT_EQ(Table(*grid)->currentIndex().row(), 0);
    customers.Last();
    EXPECT_EQ(Table(*grid)->currentIndex().row(), 2);
    Table(*grid)->setCurrentIndex(Table(*grid)->model()->index(1, 0));  // the user picks row 2
    EXPECT_EQ(customers.RecNo(), 2);
    EXPECT_EQ(Stored("NOME"), "Bruno");
    customers.Edit();
    customers.FieldByName("NOME").SetAsString("Bia");  // an edit shows as it is made
    EXPECT_EQ(Cell(*grid, 1, 1), "Bia");
    customers.Cancel();
    EXPECT_EQ(Cell(*grid, 1, 1), "Bruno");
    // The new record counts as a row before it is posted: three rows become four, with the cursor
    // on index 3. Cancelling takes the row away again.
    customers.Append();
    EXPECT_EQ(Table(*grid)->model()->rowCount({}), 4);
    EXPECT_EQ(Table(*grid)->currentIndex().row(), 3);
    customers.Cancel();
    EXPECT_EQ(Table(*grid)->model()->rowCount({}), 3);
}

TEST_F(DBGridTest, TitleClickNamesItsColumn) {
    auto* grid = MakeGrid();
    std::string clicked;
    grid->OnTitleClick = [&](TObject* sender, TColumn* column) {
        EXPECT_EQ(sender, grid);
        clicked = column->FieldName;
    };
    // Emitting the header's own signal tests the grid's connection to it without depending on
    // where the title lies on screen.
    emit Table(*grid)->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(clicked, "NOME");
}

TEST_F(DBGridTest, ADoubleClickOnACellFiresOnDblClickOnce) {
    auto* grid = MakeGrid();
    int clicks = 0;
    grid->OnDblClick = [&](TObject* sender) {
        EXPECT_EQ(sender, grid);
        ++clicks;
    };
    // Two routes lead to the event: the Qt view's signal here and the simulated double click
    // below. Each must add exactly one, so a handler reached twice would show at once.
    emit Table(*grid)->doubleClicked(Table(*grid)->model()->index(1, 0));
    EXPECT_EQ(clicks, 1);
    DoubleClickControl(*grid);
    EXPECT_EQ(clicks, 2);
}

TEST_F(DBGridTest, MultiSelectKeepsBookmarksOfTheMarkedRows) {
    auto* grid = MakeGrid();
    // Added to the options already set, so the grid's other behaviour stays as it was.
    grid->SetOptions(grid->Options() | dgMultiSelect);
    form->Show();
    grid->SelectedRows().SetCurrentRowSelected(true);
    customers.Last();
    // RowClicked is given no row and acts on the dataset's current one, which is why the cursor is
    // moved first.
    grid->RowClicked(true);  // Ctrl+click on the last row
    ASSERT_EQ(grid->SelectedRows().Count(), 2);
    customers.GotoBookmark(grid->SelectedRows().Items(0));
    EXPECT_EQ(Stored("NOME"), "Ana");
    // The cursor is on Ana by now, so the background of row index 2 comes from Carla's mark and
    // not from her being current.
    EXPECT_TRUE(Table(*grid)
                    ->model()
                    ->data(Table(*grid)->model()->index(2, 0), Qt::BackgroundRole)
                    .isValid());
    // Going to the bookmark left the cursor on Ana. Without this step the next Ctrl+click would
    // act on her row.
    customers.Last();
    grid->RowClicked(true);  // Ctrl+click again unmarks it
    EXPECT_EQ(grid->SelectedRows().Count(), 1);
    grid->RowClicked(false);  // a plain click clears the marks
    EXPECT_EQ(grid->SelectedRows().Count(), 0);
}

TEST_F(DBGridTest, EnterMovesToTheNextColumnAndWrapsToTheNextRow) {
    auto* grid = MakeGrid();
    form->Show();
    grid->SetFocus();
    // Index 3 is the last but one of five columns, so the first Enter still moves within the row
    // and the second has to wrap.
    grid->SetSelectedIndex(3);
    PressKey(*grid, VK_RETURN);
    EXPECT_EQ(grid->SelectedIndex(), 4);
    PressKey(*grid, VK_RETURN);  // from the last column
    EXPECT_EQ(grid->SelectedIndex(), 0);
    EXPECT_EQ(customers.RecNo(), 2);
    EXPECT_EQ(Table(*grid)->currentIndex().column(), 0);
}

// A row whose post is refused kept the window's Esc closing it: Esc in the grid cancels the
// row's edit first, and once no row is in edit it is the window's again.
TEST_F(DBGridTest, EscCancelsTheRowsEditBeforeTheWindowsShortcut) {
    auto* grid = MakeGrid();
    int fechamentos = 0;
    auto* menu = new TPopupMenu(form);
    auto* sair = new TMenuItem(form);
    sair->SetShortCut(VK_ESCAPE);
    sair->OnClick = [&](TObject*) { ++fechamentos; };
    menu->Items().Add(sair);
    form->SetPopupMenu(menu);
    form->Show();
    grid->SetFocus();
    customers.Edit();
    customers.FieldByName("NOME").SetAsString("Beto");
    // The grid has to take this key before shortcuts are looked up. Otherwise the menu item would
    // fire and the record would stay in edit.
    PressKey(*grid, VK_ESCAPE);
    EXPECT_EQ(customers.State(), data::TDataSetState::dsBrowse);
    EXPECT_NE(customers.FieldByName("NOME").AsString(), "Beto");
    EXPECT_EQ(fechamentos, 0);
    PressKey(*grid, VK_ESCAPE);
    EXPECT_EQ(fechamentos, 1);
}

TEST_F(DBGridTest, StyleCallbacksReadTheRowBeingDrawn) {
    auto* grid = MakeGrid();
    // The callback is told no row. It reads the dataset, so the grid must have the dataset stand
    // on the row being drawn while it asks for the style.
    grid->OnGetRowStyle = [&](TObject*, TGridCellStyle& style) {
        if (customers.FieldByName("ATIVO").AsString() == "0") {
            style.Color = clRed;
        }
    };
    grid->OnGetCellStyle = [&](TObject*, TColumn* column, TGridCellStyle& style) {
        // Both conditions must hold, so only the name in the third row turns bold: cell (2, 1)
        // does, and (2, 0) in the same row does not.
        if (column->FieldName == "NOME" && customers.FieldByName("ID").AsInteger() == 3) {
            style.Font.Style = fsBold;
        }
    };
    grid->Columns().Clear();
    auto* model = Table(*grid)->model();
    EXPECT_EQ(model->data(model->index(1, 0), Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    // Ana's ATIVO is "1", so the callback leaves the style alone and the model must offer no
    // background at all.
    EXPECT_FALSE(model->data(model->index(0, 0), Qt::BackgroundRole).isValid());
    EXPECT_TRUE(model->data(model->index(2, 1), Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(model->data(model->index(2, 0), Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(customers.RecNo(), 1);  // drawing moved nothing
}

TEST_F(DBGridTest, EditingACellWritesTheField) {
    auto* grid = MakeGrid();
    auto* model = Table(*grid)->model();
    EXPECT_TRUE(model->flags(model->index(0, 1)) & Qt::ItemIsEditable);
    // The cursor is on the first record and the cell belongs to the second, so the grid must move
    // the dataset to Bruno before it writes. Otherwise Ana would be renamed.
    EXPECT_TRUE(model->setData(model->index(1, 1), QStringLiteral("Beto")));
    EXPECT_EQ(customers.RecNo(), 2);
    customers.Post();
    EXPECT_EQ(Stored("NOME"), "Beto");
    grid->SetReadOnly(true);
    EXPECT_FALSE(model->flags(model->index(0, 1)) & Qt::ItemIsEditable);
}

TEST(DBGridOnQuery, ShowsAManyRowQueryAndScrollsToTheEnd) {
    support::TempDir dir;
    // The directory is declared before the session and so is destroyed after it, when the database
    // in it is no longer in use.
    auto session = db::Session::create(support::freshEmptyDatabase(dir, "grid.db"));
    session->execute("CREATE TABLE ZEVRA.ITEM (ID NUMBER(10) NOT NULL, NOME VARCHAR2(40))");
    // One transaction spans all 5000 inserts, so there is a single commit at the end.
    session->startTransaction();
    auto insert = session->prepare("INSERT INTO ZEVRA.ITEM (ID, NOME) VALUES (:1, :2)");
    for (int i = 1; i <= 5000; ++i) {
        // bind counts from 0 while the placeholders count from 1: position 0 fills :1 and position
        // 1 fills :2.
        insert->bind(0, db::Value(i));
        insert->bind(1, db::Value("item " + std::to_string(i)));
        insert->execute();
    }
    session->commit();
    data::TDatabase database("Data_Base");
    // The query finds this database by its name, so the name here and the one given to
    // SetDatabaseName must match.
    database.Attach(*session);
    data::TQuery query("Q_Item");
    query.SetDatabaseName("Data_Base");
    // The order matters to the test: without it the last row need not be item 5000.
    query.SQL().SetText("SELECT ID, NOME FROM ZEVRA.ITEM ORDER BY ID");
    data::TDataSource source;
    source.SetDataSet(&query);
    auto* form = CreateForm<TForm>(nullptr);
    auto* grid = new TDBGrid(form);
    grid->SetParent(form);
    grid->SetAlign(TAlign::alClient);
    grid->SetDataSource(&source);
    query.Open();
    form->Show();
    auto* table = static_cast<QTableView*>(grid->GetPeer().Widget());
    // The full count is expected before any scrolling, so the scroll range is right from the
    // start.
    EXPECT_EQ(table->model()->rowCount({}), 5000);
    query.Last();
    EXPECT_EQ(table->currentIndex().row(), 4999);
    EXPECT_EQ(table->model()->data(table->model()->index(4999, 1)).toString(), "item 5000");
    // Freed while the query and data source its grid is bound to still exist; they are destroyed
    // on leaving the test.
    form->Free();
}

}  // namespace
