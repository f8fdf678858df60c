// The drop-down calendar of a date box: a month page under the box, opened on a given day,
// with the month and day names of a locale. A click on a day, or Enter, hands the day back and
// closes it; Esc or a click elsewhere closes it with nothing picked.
#pragma once

#include <QDate>
#include <QLocale>
#include <QWidget>

#include <functional>

namespace ui {

void ShowCalendarPopup(QWidget& below, const QDate& shown, const QLocale& locale,
                       std::function<void(const QDate&)> picked);

}  // namespace ui
