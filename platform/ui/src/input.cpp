// Keys go to the control's keyboard widget, clicks to its widget, as Qt would deliver them.
#include "ui/input.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include <optional>

#include "qt/grid_pick_list.h"
#include "qt/grid_view.h"
#include "qt/keys.h"
#include "qt/peer.h"
#include "ui/control.h"
#include "ui/cx_grid.h"
#include "ui/page_control.h"
#include "ui/radio_group.h"
#include "ui/tab_control.h"
#include "ui/win_control.h"

namespace ui {

namespace {

// The text a key event carries beside its key code. With Ctrl or Alt held it is empty, so that a
// shortcut types nothing into an edit.
QString TextOfKey(Word key, TShiftState shift) {
    if (shift.ctrl || shift.alt) {
        return {};
    }
    switch (key) {
        case VK_RETURN:
            return QStringLiteral("\r");
        case VK_ESCAPE:
            return QString(QChar(27));
        case VK_BACK:
            return QString(QChar(8));
        case VK_SPACE:
            return QStringLiteral(" ");
        default:
            break;
    }
    // The codes of the letter keys are the capitals themselves, and adding 32 gives the small
    // letter: key 65 is "A" with Shift and 97, "a", without.
    if ((key >= 'A' && key <= 'Z')) {
        return QString(QChar(shift.shift ? key : key + 32));
    }
    if (key >= '0' && key <= '9') {
        return QString(QChar(key));
    }
    return {};
}

// sendEvent returns only when the widget has handled the event, so the press is fully done before
// the release starts. The widget must still exist then, as the release goes to the same pointer.
void SendKey(QWidget* widget, int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
    QCoreApplication::sendEvent(widget, &release);
}

// Without a point the event lands in the widget's middle, (40, 10) for a widget of 80 by 20. The
// point is in the widget's own coordinates.
void SendMouse(QWidget* widget, QEvent::Type type, std::optional<QPointF> at = std::nullopt) {
    const QPointF centre = at.value_or(QPointF(widget->width() / 2.0, widget->height() / 2.0));
    // Qt names the button that caused the event apart from the buttons held after it: a press has
    // the left button in both, a release only as its cause, and a move in neither.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, centre, widget->mapToGlobal(centre), button,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

QTableView& TableOf(TcxGrid& grid) {
    return *static_cast<QTableView*>(grid.GetPeer().Input());
}

// Where the user clicks into a cell: a check box's box, else the cell's middle.
QPointF ClickPoint(QTableView& table, int row, int column) {
    const QModelIndex index = table.model()->index(row, column);
    // A model that answers the check-state role with a valid value marks the cell as a check box.
    // Without a PickListDelegate to ask for the box, the whole cell is used.
    const bool check = table.model()->data(index, Qt::CheckStateRole).isValid();
    const auto* delegate = dynamic_cast<PickListDelegate*>(table.itemDelegate());
    const QRect place = check && delegate != nullptr ? delegate->CheckBoxRect(table, index)
                                                     : table.visualRect(index);
    return QRectF(place).center();
}

// Takes x and y in the control's coordinates and sends the event to the innermost child under
// them, or to the control's own widget where there is none. The point is converted for the child:
// with a child at (10, 20), the point (15, 30) reaches it as (5, 10).
void SendMouseAt(TControl& control, QEvent::Type type, int x, int y) {
    QWidget* top = control.GetPeer().Widget();
    const QPoint at(x, y);
    QWidget* target = top->childAt(at);
    if (target == nullptr) {
        target = top;
    }
    SendMouse(target, type, QPointF(target->mapFrom(top, at)));
}

void ClickBarTab(QTabBar* bar, int index) {
    const QPointF centre = QRectF(bar->tabRect(index)).center();
    SendMouse(bar, QEvent::MouseButtonPress, centre);
    SendMouse(bar, QEvent::MouseButtonRelease, centre);
}

}  // namespace

// The virtual key and the shift state are translated to Qt's values, and the text is worked out
// apart, because an edit inserts an event's text and not its key code.
void PressKey(TWinControl& control, Word key, TShiftState shift) {
    SendKey(control.GetPeer().KeyboardWidget(), QtKeyFromVirtualKey(key), QtFromShift(shift),
            TextOfKey(key, shift));
}

// Only the text identifies the character here, as the key is sent as unknown. The keyboard widget
// is asked for again before each character, since handling one may change it. A character outside
// Unicode's basic plane is two QChars and so goes out as two key strokes.
void TypeText(TWinControl& control, const std::string& text) {
    for (const QChar ch : QString::fromStdString(text)) {
        SendKey(control.GetPeer().KeyboardWidget(), Qt::Key_unknown, Qt::NoModifier, QString(ch));
    }
}

void ClickControl(TControl& control) {
    QWidget* widget = control.GetPeer().Widget();
    SendMouse(widget, QEvent::MouseButtonPress);
    SendMouse(widget, QEvent::MouseButtonRelease);
}

// Qt reports the second press of a double click as a double-click event in place of a press, so
// the order is press, release, double click, release.
void DoubleClickControl(TControl& control) {
    QWidget* widget = control.GetPeer().Widget();
    SendMouse(widget, QEvent::MouseButtonPress);
    SendMouse(widget, QEvent::MouseButtonRelease);
    SendMouse(widget, QEvent::MouseButtonDblClick);
    SendMouse(widget, QEvent::MouseButtonRelease);
}

void MoveMouse(TControl& control, int x, int y) {
    SendMouseAt(control, QEvent::MouseMove, x, y);
}

void ReleaseMouse(TControl& control, int x, int y) {
    SendMouseAt(control, QEvent::MouseButtonRelease, x, y);
}

// The widget of a tab control is the tab bar itself, while a page control's is a QTabWidget that
// has the bar inside.
void ClickTab(TTabControl& tabs, int index) {
    ClickBarTab(static_cast<QTabBar*>(tabs.GetPeer().Widget()), index);
}

// The sheet must belong to a page control, and its page index serves as the index of the tab.
void ClickTab(TTabSheet& sheet) {
    auto* pages = static_cast<QTabWidget*>(sheet.PageControl()->GetPeer().Widget());
    ClickBarTab(pages->tabBar(), sheet.PageIndex());
}

// The radio buttons are found among the widget's descendants. value() gives a null pointer for an
// index outside the list, so such a click does nothing; click() on a disabled button does nothing
// either.
void ClickRadioItem(TCustomRadioGroup& group, int index) {
    const QList<QRadioButton*> items = group.GetPeer().Widget()->findChildren<QRadioButton*>();
    if (QRadioButton* item = items.value(index))
        item->click();
}

// Cell rectangles are in the coordinates of the table's viewport, so the events go to the viewport
// and not to the table. The row and column are those of the table's model.
void ClickGridCell(TcxGrid& grid, int row, int column) {
    QTableView& table = TableOf(grid);
    const QPointF at = ClickPoint(table, row, column);
    SendMouse(table.viewport(), QEvent::MouseButtonPress, at);
    SendMouse(table.viewport(), QEvent::MouseButtonRelease, at);
}

// Aims at the middle of the cell even where it has a check box, unlike ClickGridCell.
void DoubleClickGridCell(TcxGrid& grid, int row, int column) {
    QTableView& table = TableOf(grid);
    const QPointF at = QRectF(table.visualRect(table.model()->index(row, column))).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        SendMouse(table.viewport(), type, at);
    }
}

// Opens the header's filter menu as a right click would and picks the entry whose text equals the
// value; no value picks the entry for every row. False means that no menu came up or that no entry
// matched.
bool ChooseGridFilter(TcxGrid& grid, int column, const std::optional<std::string>& value) {
    QHeaderView* header = TableOf(grid).horizontalHeader();
    // The middle of the column's header: a section that starts at 100 and is 60 wide is hit at x =
    // 130.
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, header->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(header->viewport(), &event);
    auto* menu = header->findChild<QMenu*>(QStringLiteral("filterMenu"));
    if (menu == nullptr) {
        return false;
    }
    const QString wanted = value ? ToQString(*value) : QString::fromUtf8(kFilterEveryRow);
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator() && action->text() == wanted) {
            const QPointF centre = QRectF(menu->actionGeometry(action)).center();
            // The move makes the entry the menu's current one, as a real pointer would before its
            // click.
            SendMouse(menu, QEvent::MouseMove, centre);
            SendMouse(menu, QEvent::MouseButtonPress, centre);
            SendMouse(menu, QEvent::MouseButtonRelease, centre);
            // deleteLater normally waits for the event loop. Running the pending deletions here
            // keeps a menu closed that way from being found again by the next call. The action and
            // the menu may be gone afterwards, so nothing may use them.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return true;
        }
    }
    menu->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return false;
}

void FocusByUser(TWinControl& control) {
    QWidget* widget = control.GetPeer().Input();
    widget->setFocus(Qt::MouseFocusReason);
    // setFocus brings a focus event only when the window is active. Sending one directly lets the
    // widget see it in an inactive window too.
    QFocusEvent event(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(widget, &event);
}

}  // namespace ui
