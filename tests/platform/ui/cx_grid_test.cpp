// The pack's grid views as subsystem 1 uses them: columns over fields with captions, widths,
// visibility and read-only, check-box columns storing 1/0, footers that count and sum in
// their formats, styles from a repository's sheet and from the content-style callback, header
// hints, banded views hiding the columns of hidden bands, Enter moving to the next cell, and
// the drop-down of a combo-box column, the mouse and its hit test over the cells, the keys of a
// cell's editor, the first record in sight, the hint controller, a check box's validation, the
// columns' filters picked from their titles' menus, and the widths fitted to the texts.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>

#include <ui/application.h>
#include <ui/cx_grid.h>
#include <ui/cx_hint.h>
#include <ui/db_edit.h>
#include <ui/input.h>
#include <ui/label.h>

#include "data_controls_fixture.h"
#include "qt/peer.h"
#include "support/real_input.h"

namespace {

using namespace ui;
using ui_test::DataControlsTest;

class CxGridTest : public DataControlsTest {
  protected:
    template <class View = TcxGridDBTableView>
    View* MakeView() {
        grid = new TcxGrid(form);
        grid->SetParent(form);
        grid->SetBounds(0, 0, 600, 300);
        auto* view = new View(form);
        view->SetName("cxGridDBTableView1");
        view->SetDataSource(&source);
        grid->SetActiveView(view);
        return view;
    }
    TcxGridDBColumn& AddColumn(TcxGridTableView& view, const char* field, const char* caption) {
        auto& column = view.CreateColumn(std::string("col") + field);
        column.FieldName = field;
        column.Caption = caption;
        view.Changed();
        return column;
    }
    // A check-box column storing 1 and 0, posted at once.
    TcxGridDBColumn& CheckBoxColumn(TcxGridTableView& view, const char* field,
                                    const char* caption) {
        auto& column = AddColumn(view, field, caption);
        column.Editor = TcxColumnEditor::ceCheckBox;
        column.ValueChecked = "1";
        column.ValueUnchecked = "0";
        column.ImmediatePost = true;
        view.Changed();
        return column;
    }
    QAbstractItemModel* Model() const { return Table()->model(); }
    QTableView* Table() const { return grid->GetPeer().Widget()->findChild<QTableView*>(); }
    // The centre of a cell in the grid control's coordinates.
    QPoint CellCentre(int row, int column) const {
        const QRect cell = Table()->visualRect(Model()->index(row, column));
        return Table()->viewport()->mapTo(grid->GetPeer().Widget(), cell.center());
    }
    TcxGrid* grid = nullptr;
};

TEST_F(CxGridTest, ColumnsShowTheirFieldsWithCaptionsAndVisibility) {
    auto* view = MakeView();
    AddColumn(*view, "ID", "Código").Editing = false;
    AddColumn(*view, "NOME", "Nome").HeaderHint = "Nome do cliente";
    AddColumn(*view, "TIPO", "Tipo").Visible = false;
    view->Changed();
    EXPECT_EQ(view->ColumnCount(), 3);
    ASSERT_EQ(Model()->columnCount({}), 2);
    EXPECT_EQ(Model()->headerData(0, Qt::Horizontal).toString(), "Código");
    EXPECT_EQ(Model()->headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(),
              "Nome do cliente");
    EXPECT_EQ(Model()->data(Model()->index(2, 1)).toString(), "Carla");
    EXPECT_FALSE(Model()->flags(Model()->index(0, 0)) & Qt::ItemIsEditable);  // read-only column
    EXPECT_TRUE(Model()->flags(Model()->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_EQ(form->FindComponent("colNOME"), &view->Columns(1));  // columns are the window's
    view->ColumnHeaderHints = false;
    EXPECT_FALSE(Model()->headerData(1, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

TEST_F(CxGridTest, CheckBoxColumnStoresItsValues) {
    auto* view = MakeView();
    CheckBoxColumn(*view, "ATIVO", "Ativo");
    const auto state = [&](int row) {
        return Model()->data(Model()->index(row, 0), Qt::CheckStateRole).toInt();
    };
    EXPECT_EQ(state(0), Qt::Checked);
    EXPECT_EQ(state(1), Qt::Unchecked);
    EXPECT_EQ(state(2), Qt::Unchecked);  // NULL
    EXPECT_TRUE(Model()->setData(Model()->index(1, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(customers.State(), data::TDataSetState::dsBrowse);  // posted at once
    EXPECT_EQ(Stored("ATIVO"), "1");
    EXPECT_EQ(state(1), Qt::Checked);
}

// The combo-box column is edited with a drop-down of its items alone, showing the cell's text
// without regard to case; choosing an item writes it. Other columns keep the typed editor.
TEST_F(CxGridTest, ComboBoxColumnOffersItsItems) {
    auto* view = MakeView();
    auto& kind = AddColumn(*view, "TIPO", "Tipo");
    kind.Editor = TcxColumnEditor::ceComboBox;
    kind.Items = {"f", "j"};
    AddColumn(*view, "NOME", "Nome");
    form->Show();
    auto* table = grid->GetPeer().Widget()->findChild<QTableView*>();
    customers.Next();
    table->edit(Model()->index(1, 0));
    auto* combo = table->findChild<QComboBox*>("pickList");
    ASSERT_NE(combo, nullptr);
    EXPECT_FALSE(combo->isEditable());
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentText(), "j");
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Stored("TIPO"), "f");
    EXPECT_EQ(table->findChild<QComboBox*>("pickList"), nullptr) << "closed once chosen";
    table->edit(Model()->index(1, 1));
    EXPECT_EQ(table->findChild<QComboBox*>("pickList"), nullptr);
}

struct TypedCellCase {
    const char* name;
    bool doubleClickFirst;  // which selects the text; else the typing opens the cell's editor
    std::function<void(TcxGrid&)> ends;  // how the user leaves the cell
};

void PrintTo(const TypedCellCase& c, std::ostream* os) {
    *os << c.name;
}

class TypedCellTest : public CxGridTest, public ::testing::WithParamInterface<TypedCellCase> {};

// The edit that the typing starts is no reason to draw the rows anew: that dropped the open
// editor, its focus moved to the first row and the text went nowhere (the first row alone
// took a price).
TEST_P(TypedCellTest, TextTypedIntoAnotherRowIsWrittenThere) {
    auto* view = MakeView();
    AddColumn(*view, "ID", "Código");
    AddColumn(*view, "NOME", "Nome");
    form->Show();
    if (GetParam().doubleClickFirst)
        support::DoubleClickCell(*grid, 2, 1);
    else
        support::ClickCell(*grid, 2, 1);
    support::Type("Cris");
    GetParam().ends(*grid);
    if (customers.State() != data::TDataSetState::dsBrowse)
        customers.Post();
    customers.Last();
    EXPECT_EQ(Stored("NOME"), "Cris");
    customers.First();
    EXPECT_EQ(Stored("NOME"), "Ana");
}

// A cell takes only what its field can hold, as a data edit does.
TEST_F(CxGridTest, ANumbersCellTakesNoLetters) {
    auto* view = MakeView();
    AddColumn(*view, "ID", "Código");
    form->Show();
    support::ClickCell(*grid, 1, 0);
    support::Type("7x1");
    support::Press(Qt::Key_Return);
    customers.Post();
    EXPECT_EQ(customers.FieldByName("ID").AsInteger(), 71);
}

// clang-format off
const TypedCellCase kTypedCells[] = {
    {"Enter",            false, [](TcxGrid&) { support::Press(Qt::Key_Return); }},
    {"Tab",              false, [](TcxGrid&) { support::Press(Qt::Key_Tab); }},
    {"ArrowUp",          false, [](TcxGrid&) { support::Press(Qt::Key_Up); }},
    {"ClickOnAnotherRow", false, [](TcxGrid& grid) { support::ClickCell(grid, 0, 0); }},
    {"DoubleClickThenEnter", true, [](TcxGrid&) { support::Press(Qt::Key_Return); }},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Ways, TypedCellTest, ::testing::ValuesIn(kTypedCells),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CxGridTest, FooterCountsAndSumsInTheirFormats) {
    auto* view = MakeView();
    view->ShowFooter = true;
    auto& id = AddColumn(*view, "ID", "Código");
    id.FooterKind = TcxSummaryKind::skCount;
    id.FooterFormat = "Total:,0";
    auto& limit = AddColumn(*view, "LIMITE", "Limite");
    limit.FooterKind = TcxSummaryKind::skSum;
    limit.FooterFormat = ",0.00";
    AddColumn(*view, "NOME", "Nome");
    EXPECT_EQ(view->FooterText(0), "Total:3");
    EXPECT_EQ(view->FooterText(1), "603,00");  // 100,5 + 201 + 301,5
    EXPECT_EQ(view->FooterText(2), "");
    customers.Edit();
    customers.FieldByName("LIMITE").SetAsFloat(1000);
    customers.Post();
    EXPECT_EQ(view->FooterText(1), "1.502,50");
}

// A field is named in its messages as the user knows it: by the grid column's caption or by
// the label that names its edit, not by the column of the statement.
TEST_F(CxGridTest, AFieldsMessagesNameTheCaptionThatShowsIt) {
    auto* view = MakeView();
    AddColumn(*view, "ID", "Código");
    auto* label = new TLabel(form);
    label->SetCaption("&Limite de crédito:");
    label->SetFocusControl(Bound<TDBEdit>("LIMITE"));
    const auto message = [&](const char* field) {
        customers.Edit();
        try {
            customers.FieldByName(field).SetAsString("abc");
        } catch (const std::exception& e) {
            customers.Cancel();
            return std::string(e.what());
        }
        return std::string("accepted");
    };
    EXPECT_EQ(message("ID"), "'abc' não é um valor inteiro válido para o campo 'Código'");
    EXPECT_EQ(message("LIMITE"),
              "'abc' não é um valor numérico válido para o campo 'Limite de crédito'");
    customers.Close();
    customers.Open();  // new fields, named again
    EXPECT_EQ(message("LIMITE"),
              "'abc' não é um valor numérico válido para o campo 'Limite de crédito'");
}

// The footer is summed once the event loop is idle, outside any handler: a sum beyond
// Currency ended the program there. It reaches the application as a handler's error does.
TEST_F(CxGridTest, AFooterThatCannotBeSummedIsReportedNotFatal) {
    auto* view = MakeView();
    view->ShowFooter = true;
    auto& limit = AddColumn(*view, "LIMITE", "Limite");
    limit.FooterKind = TcxSummaryKind::skSum;
    std::vector<std::string> reported;
    Application().OnException = [&](TObject*, const std::exception& e) {
        reported.push_back(e.what());
    };
    form->Show();
    for (int record : {1, 2}) {
        customers.SetRecNo(record);
        customers.Edit();
        customers.FieldByName("LIMITE").SetAsFloat(9e14);
        customers.Post();
    }
    QCoreApplication::processEvents();
    Application().OnException = nullptr;
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("Currency"), std::string::npos) << reported[0];
}

TEST_F(CxGridTest, StylesFromTheRepositoryAndTheContentCallback) {
    TcxStyleRepository repository(nullptr);
    repository.SetName("Main_StyleRepository");
    TcxStyle& light = repository.CreateStyle("AzulClaro");
    light.Color = 0xFFF0E0;
    TcxStyle& winner = repository.CreateStyle("AzulVencedor");
    winner.Color = 0xFF8000;
    auto& sheet = repository.CreateStyleSheet("Default");
    sheet.Caption = "Windows Standard";
    sheet.Content = &light;
    auto* view = MakeView();
    AddColumn(*view, "NOME", "Nome");
    view->StyleSheet = &repository.StyleSheetByName("Default");
    view->OnGetContentStyle = [&](TObject*, int, TcxGridColumn*, TcxStyle*& style) {
        if (customers.FieldByName("ID").AsInteger() == 2) {
            style = &repository.StyleByName("AzulVencedor");
        }
    };
    view->RefreshData();
    const auto color = [&](int row) {
        return Model()->data(Model()->index(row, 0), Qt::BackgroundRole).value<QColor>();
    };
    EXPECT_EQ(color(0), QColor(0xE0, 0xF0, 0xFF));
    EXPECT_EQ(color(1), QColor(0x00, 0x80, 0xFF));
    EXPECT_THROW(repository.StyleByName("Padrao"), rtl::Exception);
    view->StyleSheet = nullptr;
    grid->SetActiveView(nullptr);
}

TEST_F(CxGridTest, BandedViewHidesTheColumnsOfHiddenBands) {
    auto* view = MakeView<TcxGridDBBandedTableView>();
    view->Bands = {{"Cliente", 0, true}, {"Crédito", 0, false}};
    AddColumn(*view, "NOME", "Nome");
    AddColumn(*view, "LIMITE", "Limite").BandIndex = 1;
    view->Changed();
    EXPECT_EQ(Model()->columnCount({}), 1);
    view->Bands[1].Visible = true;
    view->Changed();
    EXPECT_EQ(Model()->columnCount({}), 2);
    EXPECT_TRUE(view->InheritsFrom("TcxGridTableView"));
    EXPECT_EQ(grid->ClassName(), "TcxGrid");
    EXPECT_FALSE(grid->InheritsFrom("TCustomEdit"));
}

TEST_F(CxGridTest, FollowsTheCursorAndEnterGoesToTheNextCell) {
    auto* view = MakeView();
    view->GoToNextCellOnEnter = true;
    AddColumn(*view, "ID", "Código");
    AddColumn(*view, "NOME", "Nome");
    form->Show();
    auto* table = grid->GetPeer().Widget()->findChild<QTableView*>();
    customers.Last();
    EXPECT_EQ(table->currentIndex().row(), 2);
    customers.First();
    grid->SetFocus();
    PressKey(*grid, VK_RETURN);
    EXPECT_EQ(view->FocusedColumnIndex(), 1);
    PressKey(*grid, VK_RETURN);
    EXPECT_EQ(view->FocusedColumnIndex(), 0);
    EXPECT_EQ(customers.RecNo(), 2);
}

// A window sets its fields' formats once its data is open, when a row may already be drawn.
TEST_F(CxGridTest, AFormatSetAfterARowWasDrawnShowsInEveryRow) {
    auto* view = MakeView();
    AddColumn(*view, "LIMITE", "Limite");
    EXPECT_EQ(Model()->data(Model()->index(0, 0)).toString(), "100,5");
    customers.FieldByName("LIMITE").SetDisplayFormat(",0.00");
    EXPECT_EQ(Model()->data(Model()->index(0, 0)).toString(), "100,50");
    EXPECT_EQ(Model()->data(Model()->index(1, 0)).toString(), "201,00");
}

TEST_F(CxGridTest, MouseOverTheCellsReachesTheViewWithItsHitTest) {
    auto* view = MakeView();
    AddColumn(*view, "ID", "Código");
    auto& name = AddColumn(*view, "NOME", "Nome");
    form->Show();
    std::vector<TcxGridHitTest> moves;
    std::vector<TcxGridHitTest> releases;
    view->OnMouseMove = [&](TObject* sender, TShiftState, int x, int y) {
        EXPECT_EQ(sender, grid);
        moves.push_back(view->GetHitTest(x, y));
    };
    view->OnMouseUp = [&](TObject*, TMouseButton button, TShiftState, int x, int y) {
        EXPECT_EQ(button, TMouseButton::mbLeft);
        releases.push_back(view->GetHitTest(x, y));
    };
    const QPoint cell = CellCentre(2, 1);
    MoveMouse(*grid, cell.x(), cell.y());
    ReleaseMouse(*grid, cell.x(), cell.y());
    MoveMouse(*grid, 5, Table()->horizontalHeader()->height() / 2);  // over the titles
    MoveMouse(*grid, 5, grid->Height() - 5);                         // below the last row
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_TRUE(moves[0].IsCell);
    EXPECT_EQ(moves[0].RecordIndex, 2);
    EXPECT_EQ(moves[0].Item, &name);
    EXPECT_FALSE(moves[1].IsCell);
    EXPECT_FALSE(moves[2].IsCell);
    EXPECT_EQ(moves[2].Item, nullptr);
    ASSERT_EQ(releases.size(), 1u);
    EXPECT_EQ(releases[0].RecordIndex, 2);
    std::string read;
    view->ForRecord(2, [&] { read = customers.FieldByName("NOME").AsString(); });
    EXPECT_EQ(read, "Carla");
    EXPECT_EQ(customers.RecNo(), 1);  // reading a record leaves the cursor
}

TEST_F(CxGridTest, TheCellEditorsKeysGoToTheViewFirst) {
    auto* view = MakeView();
    AddColumn(*view, "ID", "Código");
    AddColumn(*view, "NOME", "Nome");
    AddColumn(*view, "TIPO", "Tipo");
    form->Show();
    std::u16string typed;
    view->OnEditKeyDown = [&](TObject* sender, TcxGridColumn* item, Word& key, TShiftState) {
        EXPECT_EQ(sender, view);
        EXPECT_NE(item, nullptr);
        if (key == VK_RETURN)
            key = VK_TAB;
    };
    view->OnEditKeyPress = [&](TObject*, TcxGridColumn*, Char& key) {
        typed += key;
        if (key == u'x')
            key = 0;
    };
    auto editor = [&] { return Table()->viewport()->findChild<QLineEdit*>(); };
    auto send = [&](int key, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(editor(), &press);
    };
    Table()->setCurrentIndex(Model()->index(0, 1));
    Table()->edit(Model()->index(0, 1));
    ASSERT_NE(editor(), nullptr);
    editor()->clear();
    send(Qt::Key_B, "b");
    send(Qt::Key_X, "x");  // swallowed
    EXPECT_EQ(editor()->text(), "b");
    EXPECT_EQ(typed, u"bx");
    send(Qt::Key_Return, "\r");  // Enter made Tab: the text is written and the next cell is current
    QCoreApplication::processEvents();
    EXPECT_EQ(Stored("NOME"), "b");
    EXPECT_EQ(view->FocusedColumnIndex(), 2);
    EXPECT_EQ(customers.RecNo(), 1);
}

TEST_F(CxGridTest, TheFirstRecordInSightFollowsTheScrollBar) {
    for (int id = 4; id <= 60; ++id)
        AddCustomer(id, "Cliente", "1", "F");
    customers.First();
    auto* view = MakeView();
    AddColumn(*view, "ID", "Código");
    grid->SetBounds(0, 0, 300, 120);
    form->Show();
    QCoreApplication::processEvents();
    int changes = 0;
    view->OnTopRecordIndexChanged = [&](TObject* sender) {
        EXPECT_EQ(sender, view);
        ++changes;
    };
    EXPECT_EQ(view->TopRecordIndex(), 0);
    view->SetTopRecordIndex(20);
    EXPECT_EQ(view->TopRecordIndex(), 20);
    EXPECT_EQ(Table()->rowAt(0), 20);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(customers.RecNo(), 1);  // scrolling does not move the cursor
    view->SetTopRecordIndex(1000);    // as far as it goes
    EXPECT_GT(view->TopRecordIndex(), 20);
    EXPECT_LT(view->TopRecordIndex(), 60);
}

TEST_F(CxGridTest, HintControllerShowsReplacesAndHidesItsHint) {
    TcxHintStyleController hints(nullptr);
    hints.Color = 0xF4FFFF;
    hints.Rounded = true;
    EXPECT_FALSE(hints.HintShown());
    hints.ShowHint(100, 80, "Código: 7\rDescrição: Farinha");
    EXPECT_TRUE(hints.HintShown());
    EXPECT_EQ(hints.HintText(), "Código: 7\rDescrição: Farinha");
    EXPECT_EQ(hints.HintPosition(), (TPoint{100, 80}));
    hints.ShowHint(120, 90, "Valor Ideal");
    EXPECT_EQ(hints.HintText(), "Valor Ideal");
    hints.ShowHint(0, 0, "");  // nothing to say hides it
    EXPECT_FALSE(hints.HintShown());
    hints.ShowHint(1, 1, "x");
    hints.HideHint();
    EXPECT_FALSE(hints.HintShown());
    EXPECT_EQ(hints.HintText(), "");
}

// The user's click into the box asks the column first; a refusal writes nothing and reaches
// the application as the column's error text.
TEST_F(CxGridTest, ACheckBoxValidatesTheUsersClickBeforeItWrites) {
    auto* view = MakeView();
    auto& active = CheckBoxColumn(*view, "ATIVO", "Ativo");
    AddColumn(*view, "NOME", "Nome");
    std::vector<std::string> asked, reported;
    active.OnValidate = [&](TObject*, data::Variant& value, std::string& text, bool& error) {
        asked.push_back(customers.FieldByName("NOME").AsString() + " " + value.ToString());
        error = customers.FieldByName("ID").AsInteger() == 3;
        text = "Carla não";
    };
    Application().OnException = [&](TObject*, const std::exception& e) {
        reported.push_back(e.what());
    };
    form->Show();
    ClickGridCell(*grid, 1, 0);  // Bruno's box: ticked
    ClickGridCell(*grid, 2, 0);  // Carla's: refused
    ClickGridCell(*grid, 2, 1);  // her name: nothing to validate
    Application().OnException = nullptr;
    EXPECT_EQ(asked, (std::vector<std::string>{"Bruno 1", "Carla 1"}));
    EXPECT_EQ(reported, std::vector<std::string>{"Carla não"});
    customers.First();
    customers.Next();
    EXPECT_EQ(Stored("ATIVO"), "1");
    customers.Next();
    EXPECT_EQ(Stored("ATIVO"), "");
    EXPECT_EQ(customers.State(), data::TDataSetState::dsBrowse);
}

// The title's menu offers the column's values in their order (numbers and dates by value, no
// empty one); a pick shows only its records and moves a cursor it hides to the first shown,
// the footer counts what shows, and "(Todos)" shows every record again.
TEST_F(CxGridTest, TheUserFiltersTheRowsByAColumnsValue) {
    auto* view = MakeView();
    view->ShowFooter = true;
    auto& id = AddColumn(*view, "ID", "Código");
    id.FooterKind = TcxSummaryKind::skCount;
    AddColumn(*view, "TIPO", "Tipo");
    AddColumn(*view, "NOME", "Nome").Filtering = false;
    AddCustomer(10, "Dora", "1", "J");
    form->Show();
    EXPECT_EQ(view->ColumnFilterChoices(0), (std::vector<std::string>{"1", "2", "3", "10"}));
    EXPECT_EQ(view->ColumnFilterChoices(1), (std::vector<std::string>{"F", "J"}));
    EXPECT_FALSE(ChooseGridFilter(*grid, 2, "Ana")) << "a column that does not filter";
    customers.First();
    ASSERT_TRUE(ChooseGridFilter(*grid, 1, "J"));
    EXPECT_EQ(view->FilteredRecordCount(), 2);
    EXPECT_EQ(view->FilteredRecordIndex(1), 3);
    EXPECT_EQ(Model()->rowCount({}), 2);
    EXPECT_EQ(Model()->data(Model()->index(0, 2)).toString(), "Bruno");
    EXPECT_EQ(Stored("NOME"), "Bruno") << "the cursor left the hidden Ana";
    EXPECT_FALSE(Model()->headerData(0, Qt::Horizontal, Qt::DecorationRole).isValid());
    EXPECT_TRUE(Model()->headerData(1, Qt::Horizontal, Qt::DecorationRole).isValid());
    EXPECT_EQ(view->FooterText(0), "2");
    customers.Edit();  // the record being edited shows whatever it holds
    customers.FieldByName("TIPO").SetAsString("F");
    EXPECT_EQ(view->FilteredRecordCount(), 2);
    customers.Post();
    EXPECT_EQ(view->FilteredRecordCount(), 1);
    ASSERT_TRUE(ChooseGridFilter(*grid, 1, std::nullopt));
    EXPECT_FALSE(view->Filtered());
    EXPECT_EQ(Model()->rowCount({}), 4);
    view->Columns(1).SetFilterValues(std::vector<std::string>{"F"});
    view->ClearFilter();
    EXPECT_EQ(view->FilteredRecordCount(), 4);
}

// Best fit makes each column as wide as its widest text or its caption; with auto width the
// columns share out the rest of the grid's width and keep their proportions.
TEST_F(CxGridTest, ColumnsFitTheirTextsAndFillTheWidth) {
    auto* view = MakeView();
    AddColumn(*view, "ID", "Código");
    AddColumn(*view, "NOME", "Nome");
    form->Show();
    customers.Edit();
    customers.FieldByName("NOME").SetAsString("Bartolomeu");
    customers.Post();
    view->ApplyBestFit();
    const QFontMetrics metrics(Table()->font());
    EXPECT_GT(*view->Columns(1).Width, metrics.horizontalAdvance("Bartolomeu"));
    EXPECT_LT(*view->Columns(1).Width, metrics.horizontalAdvance("Bartolomeu") + 30);
    EXPECT_GT(*view->Columns(0).Width, metrics.horizontalAdvance("Código"));
    auto* header = Table()->horizontalHeader();
    EXPECT_EQ(header->sectionSize(1), *view->Columns(1).Width);
    view->ColumnAutoWidth = true;
    view->Changed();
    EXPECT_EQ(header->sectionSize(0) + header->sectionSize(1), Table()->viewport()->width());
    EXPECT_NEAR(double(header->sectionSize(1)) / header->sectionSize(0),
                double(*view->Columns(1).Width) / *view->Columns(0).Width, 0.05);
}

struct CellButtonCase {
    const char* name;
    std::function<void(TcxGrid&)> reach;  // how the user gets to Bruno's button cell
};

void PrintTo(const CellButtonCase& c, std::ostream* os) {
    *os << c.name;
}

class CellButtonTest : public CxGridTest, public ::testing::WithParamInterface<CellButtonCase> {
  protected:
    // "Tipo" is changed only by its button's picker, which stores "X"; the typing goes nowhere.
    TcxGridDBTableView* ViewWithPicker() {
        auto* view = MakeView();
        AddColumn(*view, "NOME", "Nome");
        auto& kind = AddColumn(*view, "TIPO", "Tipo");
        kind.Editor = TcxColumnEditor::ceButtonEdit;
        kind.Editing = false;
        kind.OnButtonClick = [this](TObject*, int) {
            picked.push_back(Stored("NOME"));
            customers.Edit();
            customers.FieldByName("TIPO").SetAsString("X");
            customers.Post();
        };
        view->Changed();
        return view;
    }
    std::vector<std::string> picked;
};

// A button column whose text is read-only still shows its button, which runs on the row's
// record; the cell then shows what the picker stored, and the row stays current.
TEST_P(CellButtonTest, AReadOnlyButtonColumnShowsItsButton) {
    ViewWithPicker();
    form->Show();
    GetParam().reach(*grid);
    support::Type("k");
    support::ClickCellButton(*grid);
    EXPECT_EQ(picked, std::vector<std::string>{"Bruno"});
    EXPECT_EQ(Stored("TIPO"), "X");
    EXPECT_EQ(Model()->data(Model()->index(1, 1)).toString(), "X");
    EXPECT_EQ(Table()->currentIndex().row(), 1);
}

// clang-format off
const CellButtonCase kCellButtonWays[] = {
    {"Click",       [](TcxGrid& grid) { support::ClickCell(grid, 1, 1); }},
    {"DoubleClick", [](TcxGrid& grid) { support::DoubleClickCell(grid, 1, 1); }},
    {"F2",          [](TcxGrid& grid) {
                        support::ClickCell(grid, 1, 0);
                        support::Press(Qt::Key_Right);
                        support::Press(Qt::Key_F2);
                    }},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Ways, CellButtonTest, ::testing::ValuesIn(kCellButtonWays),
                         [](const auto& info) { return std::string(info.param.name); });

// A view that does not edit (a window that may not change the row) offers no field's button.
TEST_F(CellButtonTest, AViewThatDoesNotEditOffersNoButton) {
    ViewWithPicker()->Editing = false;
    form->Show();
    support::ClickCell(*grid, 1, 1);
    support::Press(Qt::Key_F2);
    EXPECT_THROW(support::ClickCellButton(*grid), std::logic_error);
    EXPECT_TRUE(picked.empty());
}

class ColumnRoomTest : public CxGridTest {
  protected:
    // Three columns shown, each declared `width`, after the grid measured its texts.
    TcxGridDBTableView* Shown(int width, bool fill) {
        auto* view = MakeView();
        for (const char* field : {"ID", "NOME", "LIMITE"})
            AddColumn(*view, field, field).Width = width;
        view->ColumnAutoWidth = fill;
        view->Changed();
        form->Show();
        QCoreApplication::processEvents();
        return view;
    }
    int Section(int column) const { return Table()->horizontalHeader()->sectionSize(column); }
    int Sections() const { return Section(0) + Section(1) + Section(2); }
    // Whether each column is as wide as Qt itself finds its cells and title need.
    void ExpectNoTextCut() const {
        const QAbstractItemView* view = Table();
        for (int column = 0; column < 3; ++column) {
            EXPECT_GE(Section(column), view->sizeHintForColumn(column)) << column;
            EXPECT_GE(Section(column), Table()->horizontalHeader()->sectionSizeHint(column))
                << column;
        }
    }
};

// Columns declared too narrow for their texts widen into the free room and keep the rest free.
TEST_F(ColumnRoomTest, ACutTextTakesTheFreeRoom) {
    Shown(12, false);
    ExpectNoTextCut();
    EXPECT_LT(Sections(), Table()->viewport()->width());
}

// Filling columns add up to the grid's width whatever they declare, with no text cut while
// the texts fit; when the grid narrows so far that they cannot, still no scroll bar.
TEST_F(ColumnRoomTest, FillingColumnsAddUpToTheWidthWithoutCuttingTexts) {
    for (const int declared : {12, 150, 900}) {
        SCOPED_TRACE(declared);
        TcxGridDBTableView* view = Shown(declared, true);
        EXPECT_EQ(Sections(), Table()->viewport()->width());
        ExpectNoTextCut();
        view->Free();
        grid->Free();
    }
    Shown(900, true);
    grid->SetBounds(0, 0, 60, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(Sections(), Table()->viewport()->width());
    EXPECT_EQ(Table()->horizontalScrollBar()->maximum(), 0);
}

// The cells take the double click, not the control's frame: the grid hears it all the same.
TEST_F(CxGridTest, ADoubleClickOnACellReachesTheGrid) {
    auto* view = MakeView();
    AddColumn(*view, "NOME", "Nome");
    int clicks = 0;
    grid->OnDblClick = [&](TObject*) { ++clicks; };
    form->Show();
    DoubleClickGridCell(*grid, 1, 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Stored("NOME"), "Bruno");
}

}  // namespace
