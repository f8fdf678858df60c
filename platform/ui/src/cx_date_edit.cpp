// A QDateEdit cannot be empty, so its minimum date stands for "no date" and shows blank.
#include "ui/cx_date_edit.h"

#include <QDateEdit>
#include <QSignalBlocker>

#include <rtl/date_format.h>

#include "qt/guarded.h"
#include "qt/peer.h"

namespace ui {

namespace {

const QDate kBlank(1752, 9, 14);

QDateEdit* DateEditOf(const TControl& control) {
    return static_cast<QDateEdit*>(control.GetPeer().Widget());
}

std::unique_ptr<Peer> MakeDatePeer() {
    auto* edit = new QDateEdit;
    edit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edit->setCalendarPopup(true);
    edit->setMinimumDate(kBlank);
    edit->setSpecialValueText(QStringLiteral(" "));
    edit->setDate(kBlank);
    return std::make_unique<Peer>(edit);
}

}  // namespace

TcxCustomDateEdit::TcxCustomDateEdit(TComponent* owner) : TcxCustomEdit(owner, MakeDatePeer()) {
    QObject::connect(
        DateEditOf(*this), &QDateEdit::dateChanged, Guarded(this, [this](const QDate& date) {
            if (date == kBlank) {
                UserChanged(data::Variant::Null());
                return;
            }
            UserChanged(
                data::Variant::FromDate(rtl::EncodeDate(date.year(), date.month(), date.day())));
        }));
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

void TcxCustomDateEdit::ShowValue(const data::Variant& value) {
    QDateEdit* edit = DateEditOf(*this);
    const QSignalBlocker blocker(edit);
    if (value.IsNull()) {
        edit->setDate(kBlank);
        return;
    }
    int year = 0;
    int month = 0;
    int day = 0;
    rtl::DecodeDate(value.ToDateTime(), year, month, day);
    edit->setDate(QDate(year, month, day));
}

void TcxCustomDateEdit::ShowReadOnly(bool readOnly) {
    DateEditOf(*this)->setReadOnly(readOnly);
}

}  // namespace ui
