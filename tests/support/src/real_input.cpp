#include "support/real_input.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <stdexcept>

#include "qt/peer.h"
#include "ui/form.h"
#include "ui/win_control.h"

namespace support {

namespace {

// Offscreen no window manager activates a window that shows; a user's window is active.
QWidget* Active(QWidget* widget) {
    QWidget* window = widget->window();
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        QApplication::setActiveWindow(window);
    }
    return widget;
}

QWidget* WidgetOf(ui::TControl& control) {
    return Active(control.GetPeer().Widget());
}

// A modal window that just showed offscreen is not active yet: the user's keys go to it, to
// the control it focused.
QWidget* Focused() {
    if (QWidget* widget = QApplication::focusWidget())
        return widget;
    QWidget* window = QApplication::activeModalWidget();
    if (window == nullptr)
        return QApplication::activeWindow();
    Active(window);
    QWidget* widget = QApplication::focusWidget();
    return widget != nullptr ? widget : window;
}

QTableView* TableOf(ui::TWinControl& grid) {
    auto* table = qobject_cast<QTableView*>(grid.GetPeer().Input());
    if (table == nullptr)
        throw std::logic_error(grid.Name() + " is no grid");
    return static_cast<QTableView*>(Active(table));
}

// The user's next action comes once the event loop has run what this one queued (an item
// view commits a cell's text on Enter that way).
void Settle() {
    QCoreApplication::processEvents();
}

QPoint CellCentre(QTableView* table, int row, int column) {
    const QModelIndex index = table->model()->index(row, column);
    table->scrollTo(index);
    return table->visualRect(index).center();
}

}  // namespace

void Click(ui::TControl& control) {
    QTest::mouseClick(WidgetOf(control), Qt::LeftButton);
    Settle();
}

void DoubleClick(ui::TControl& control) {
    QTest::mouseDClick(WidgetOf(control), Qt::LeftButton);
    Settle();
}

void ClickBoxButton(ui::TControl& box) {
    auto* button = WidgetOf(box)->findChild<QToolButton*>();
    if (button == nullptr || !button->isVisible())
        throw std::logic_error(box.Name() + " shows no button");
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
}

void ClickCell(ui::TWinControl& grid, int row, int column, bool ctrl) {
    QTableView* table = TableOf(grid);
    QTest::mouseClick(table->viewport(), Qt::LeftButton,
                      ctrl ? Qt::ControlModifier : Qt::KeyboardModifiers(),
                      CellCentre(table, row, column));
    Settle();
}

void DoubleClickCell(ui::TWinControl& grid, int row, int column) {
    QTableView* table = TableOf(grid);
    const QPoint at = CellCentre(table, row, column);
    // A double click is a press, a release and a second press as a double click.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
    Settle();
}

void ClickRadioItem(ui::TWinControl& group, int index) {
    const QList<QRadioButton*> items = WidgetOf(group)->findChildren<QRadioButton*>();
    if (index < 0 || index >= items.size())
        throw std::logic_error(group.Name() + " has no radio button " + std::to_string(index));
    // On its round mark: a radio button takes a click on its mark and caption only.
    QTest::mouseClick(items[index], Qt::LeftButton, {}, QPoint(8, items[index]->height() / 2));
    Settle();
}

void ClickCellButton(ui::TWinControl& grid) {
    QTableView* table = TableOf(grid);
    for (auto* button : table->viewport()->findChildren<QToolButton*>()) {
        if (button->isVisible() && button->parentWidget()->objectName() == "buttonEdit") {
            QTest::mouseClick(button, Qt::LeftButton);
            Settle();
            return;
        }
    }
    throw std::logic_error("no cell button shown in the grid " + grid.Name());
}

void Type(const std::string& text) {
    for (const QChar ch : QString::fromStdString(text))
        QTest::keyClick(Focused(), ch.toLatin1() != 0 ? ch.toLatin1() : ' ');
    Settle();
}

void Press(int qtKey, bool shift) {
    QTest::keyClick(Focused(), static_cast<Qt::Key>(qtKey),
                    shift ? Qt::ShiftModifier : Qt::NoModifier);
    Settle();
}

void CloseByTitleBar(ui::TCustomForm& window) {
    // The window system's close request reaches the top-level window as the close button's.
    QWidget* widget = WidgetOf(window);
    widget->windowHandle()->close();
    Settle();
}

std::string FocusedText() {
    if (auto* edit = qobject_cast<QLineEdit*>(Focused()))
        return edit->text().toStdString();
    return {};
}

}  // namespace support
