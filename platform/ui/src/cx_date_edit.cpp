// The box is a line edit with Qt's input mask "00/00/0000" (blanks as spaces), so typed digits
// take the places in turn and overwrite what the box held, and any day from year 1 to 9999
// can be shown; the calendar is a button inside the box (qt/calendar_popup.h).
#include "ui/cx_date_edit.h"

#include <QAction>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include <rtl/date_format.h>
#include <rtl/exceptions.h>

#include "qt/calendar_popup.h"
#include "qt/guarded.h"
#include "qt/peer.h"
#include "standard_text.h"
#include "ui/dialogs.h"
#include "ui/qt_translations.h"

namespace ui {

namespace {

// Keyboard focus selects the whole date, so typing replaces it from the day on; a click into
// a box without digits puts the cursor on the day's first place wherever it lands.
class DateLineEdit : public QLineEdit {
  public:
    bool Blank() const { return text().remove(QLatin1Char('/')).trimmed().isEmpty(); }

  protected:
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        switch (event->reason()) {
            case Qt::MouseFocusReason:
            case Qt::PopupFocusReason:
            case Qt::ActiveWindowFocusReason:
                break;
            default:
                selectAll();
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        QLineEdit::mouseReleaseEvent(event);
        if (Blank() && !hasSelectedText())
            setCursorPosition(0);
    }
};

QPixmap DropDownArrow() {
    QPixmap arrow(16, 16);
    arrow.fill(Qt::transparent);
    QPainter painter(&arrow);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(32, 32, 32));
    painter.drawPolygon(QPolygonF({QPointF(4, 6), QPointF(12, 6), QPointF(8, 11)}));
    return arrow;
}

class DateEditPeer : public Peer {
  public:
    DateEditPeer() : Peer(new DateLineEdit) {
        Edit()->setInputMask(QStringLiteral("00/00/0000; "));
        calendarButton = Edit()->addAction(QIcon(DropDownArrow()), QLineEdit::TrailingPosition);
    }
    DateLineEdit* Edit() const { return static_cast<DateLineEdit*>(Widget()); }
    QAction* calendarButton;
};

DateEditPeer& PeerOf(const TControl& control) {
    return static_cast<DateEditPeer&>(control.GetPeer());
}

// Whether the two values show as the same box: both empty, or the same day (a time of day
// the field holds is not shown, so it does not make the values differ).
bool SameDay(const data::Variant& a, const data::Variant& b) {
    if (a.IsNull() || b.IsNull())
        return a.IsNull() && b.IsNull();
    return rtl::DateOf(a.ToDateTime()) == rtl::DateOf(b.ToDateTime());
}

QDate ToQDate(rtl::TDateTime value) {
    int year = 0;
    int month = 0;
    int day = 0;
    rtl::DecodeDate(value, year, month, day);
    return {year, month, day};
}

bool EditsText(Char key) {
    return (key >= '0' && key <= '9') || key == ' ' || key == VK_BACK || key == 0x16 || key == 0x18;
}

}  // namespace

TcxCustomDateEdit::TcxCustomDateEdit(TComponent* owner)
    : TcxCustomEdit(owner, std::make_unique<DateEditPeer>()) {
    DateEditPeer& peer = PeerOf(*this);
    QObject::connect(peer.Edit(), &QLineEdit::textEdited, Guarded(this, [this] { Typed(); }));
    QObject::connect(peer.calendarButton, &QAction::triggered,
                     Guarded(this, [this] { OpenCalendar(); }));
}

rtl::TDateTime TcxCustomDateEdit::Date() const {
    return EditValue().IsNull() ? NullDate : EditValue().ToDateTime();
}

void TcxCustomDateEdit::SetDate(rtl::TDateTime date) {
    SetEditValue(date == NullDate ? data::Variant::Null() : data::Variant::FromDate(date));
}

std::string TcxCustomDateEdit::Text() const {
    return EditValue().IsNull() ? std::string() : rtl::FormatDateTime("dd/mm/yyyy", Date());
}

std::string TcxCustomDateEdit::EditText() const {
    return FromQString(PeerOf(*this).Edit()->displayText());
}

std::optional<data::Variant> TcxCustomDateEdit::TypedValue() const {
    const QString shown = PeerOf(*this).Edit()->displayText();
    QString digits;
    for (const QChar c : shown) {
        if (c.isDigit())
            digits += c;
    }
    if (digits.isEmpty())
        return data::Variant::Null();
    rtl::TDateTime date = 0;
    if (digits.size() != 8 ||
        !rtl::TryEncodeDate(digits.mid(4, 4).toInt(), digits.mid(2, 2).toInt(),
                            digits.left(2).toInt(), date))
        return std::nullopt;
    return data::Variant::FromDate(date);
}

// A whole date, or a box emptied, is the value at once; digits on the way to a date mark the
// box changed, so that a write of the record asks for a date.
void TcxCustomDateEdit::Typed() {
    if (!CanChange()) {
        ShowValue(EditValue());
        return;
    }
    const std::optional<data::Variant> typed = TypedValue();
    if (!typed) {
        ChangedByUser();
        return;
    }
    if (!SameDay(*typed, EditValue()))
        UserChanged(*typed);
}

void TcxCustomDateEdit::ValidateEdit() {
    const std::optional<data::Variant> typed = TypedValue();
    if (!typed)
        throw rtl::EConvertError("'" + EditText() + "' " +
                                 InDialogLanguage("não é uma data válida", "no es una fecha válida",
                                                  "is not a valid date"));
    if (!SameDay(*typed, EditValue()))
        UserChanged(*typed);
}

bool TcxCustomDateEdit::DoExit() {
    return RunHandler(this, [&] { ValidateEdit(); }) && TcxCustomEdit::DoExit();
}

bool TcxCustomDateEdit::KeyDown(Word& key, TShiftState shift) {
    if (!TcxCustomEdit::KeyDown(key, shift))
        return false;
    if (key == VK_DELETE && !CanChange())
        key = 0;
    return true;
}

// The dataset goes into editing before the character reaches the box, so that showing the
// field again on entering edit state cannot wipe what is typed.
bool TcxCustomDateEdit::KeyPress(Char& key) {
    if (!TcxCustomEdit::KeyPress(key))
        return false;
    if (EditsText(key) && !CanChange())
        key = 0;
    return true;
}

void TcxCustomDateEdit::ShowValue(const data::Variant& value) {
    const std::optional<data::Variant> typed = TypedValue();
    if (typed && SameDay(*typed, value))
        return;  // shown already: the cursor stays where the typing left it
    PeerOf(*this).Edit()->setText(
        value.IsNull() ? QString()
                       : ToQString(rtl::FormatDateTime("dd/mm/yyyy", value.ToDateTime())));
}

void TcxCustomDateEdit::ShowReadOnly(bool readOnly) {
    DateEditPeer& peer = PeerOf(*this);
    peer.Edit()->setReadOnly(readOnly);
    peer.calendarButton->setEnabled(!readOnly);
}

void TcxCustomDateEdit::OpenCalendar() {
    if (ReadOnly() || !Enabled())
        return;
    if (CanFocus()) {
        SetFocus();
        if (!Focused())
            return;  // the control before refused to let the focus go
    }
    const QDate shown = ToQDate(EditValue().IsNull() ? rtl::Date() : Date());
    ShowCalendarPopup(*PeerOf(*this).Edit(), shown, LanguageLocale(DialogLanguage()),
                      Guarded(this, [this](const QDate& day) {
                          UserChanged(data::Variant::FromDate(
                              rtl::EncodeDate(day.year(), day.month(), day.day())));
                      }));
}

}  // namespace ui
