/*
 * Builds a calendar as a popup window that deletes itself on closing, hands the chosen day to a
 * callback, and places itself below the given widget or above it where the screen ends too soon.
 */
#include "qt/calendar_popup.h"

#include <QCalendarWidget>
#include <QScreen>

namespace ui {

void ShowCalendarPopup(QWidget& below, const QDate& shown, const QLocale& locale,
                       std::function<void(const QDate&)> picked) {
    auto* calendar = new QCalendarWidget(&below);
    calendar->setWindowFlags(Qt::Popup);
    calendar->setAttribute(Qt::WA_DeleteOnClose);
    calendar->setFont(below.font());  // a window of its own takes no font from the box
    calendar->setLocale(locale);
    calendar->setFirstDayOfWeek(locale.firstDayOfWeek());
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setSelectedDate(shown);
    // Closes first, so the callback runs with the popup already gone from the screen.
    const auto pick = [calendar, picked = std::move(picked)](const QDate& date) {
        calendar->close();
        picked(date);
    };
    QObject::connect(calendar, &QCalendarWidget::clicked, calendar, pick);
    QObject::connect(calendar, &QCalendarWidget::activated, calendar, pick);
    // The placing below needs the final height and width.
    calendar->adjustSize();
    QPoint at = below.mapToGlobal(QPoint(0, below.height()));
    if (const QScreen* screen = below.screen()) {
        const QRect room = screen->availableGeometry();
        // With the room ending at 1079, a 200 high calendar at 1000 would reach 1200, so it goes
        // above the box.
        if (at.y() + calendar->height() > room.bottom())
            at.setY(below.mapToGlobal(QPoint(0, 0)).y() - calendar->height());
        at.setX(std::min(at.x(), room.right() - calendar->width()));
    }
    calendar->move(at);
    calendar->show();
    calendar->setFocus(Qt::PopupFocusReason);
}

}  // namespace ui
