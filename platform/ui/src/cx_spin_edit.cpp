// The spin edit is a QDoubleSpinBox (no decimals for whole numbers); the currency edit is a
// line edit that shows the formatted value and takes the typed text when the user finishes.
// A text that is no amount leaves the value as it was.
#include "ui/cx_spin_edit.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <limits>

#include <rtl/number_format.h>
#include <rtl/strings.h>

#include "qt/guarded.h"
#include "qt/peer.h"

namespace ui {

namespace {

// The cast is unchecked and relies on the constructor having built the peer with MakeSpinPeer.
QDoubleSpinBox* SpinOf(const TControl& control) {
    return static_cast<QDoubleSpinBox*>(control.GetPeer().Widget());
}

QLineEdit* LineOf(const TControl& control) {
    return static_cast<QLineEdit*>(control.GetPeer().Widget());
}

std::unique_ptr<Peer> MakeSpinPeer() {
    auto* spin = new QDoubleSpinBox;
    spin->setDecimals(0);
    // Replaces Qt's default range of 0 to 99.99, which would clamp larger and negative values.
    spin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    // Numbers in the box are typed and shown the Brazilian way, with a decimal comma.
    spin->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // The inner line edit is a child of the spin box, so Qt deletes it along with the box.
    return std::make_unique<Peer>(spin, spin->findChild<QLineEdit*>());
}

}  // namespace

TcxCustomSpinEdit::TcxCustomSpinEdit(TComponent* owner) : TcxCustomEdit(owner, MakeSpinPeer()) {
    // A change in the box reaches the edit value here. Code that sets the box itself blocks this
    // signal, or its change would count as the user's.
    QObject::connect(SpinOf(*this), QOverload<double>::of(&QDoubleSpinBox::valueChanged),
                     Guarded(this, [this](double value) { UserChanged(value); }));
    // The edit starts at zero, not at null.
    SetEditValue(0.0);
}

void TcxCustomSpinEdit::SetLimits(double minValue, double maxValue) {
    minValue_ = minValue;
    maxValue_ = maxValue;
    QDoubleSpinBox* spin = SpinOf(*this);
    // A new range can make Qt clamp the shown number and emit valueChanged; blocking keeps that
    // from overwriting the edit value.
    const QSignalBlocker blocker(spin);
    // Both limits at 0 mean no limits, so the full int range returns; 0 and 100 are taken as a
    // real range.
    if (minValue == 0 && maxValue == 0) {
        spin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    } else {
        spin->setRange(minValue, maxValue);
    }
}

void TcxCustomSpinEdit::SetValueType(TcxSpinEditValueType type) {
    valueType_ = type;
    // Fewer decimals can round the shown number, for example 2.75 to 3, and that must not arrive
    // as a user change.
    const QSignalBlocker blocker(SpinOf(*this));
    SpinOf(*this)->setDecimals(type == TcxSpinEditValueType::vtInt ? 0 : 2);
}

std::string TcxCustomSpinEdit::Text() const {
    // The box shows 0 for null, but the text is empty, so callers can tell the two apart.
    return EditValue().IsNull() ? std::string() : rtl::FloatToStr(Value());
}

void TcxCustomSpinEdit::ShowValue(const data::Variant& value) {
    const QSignalBlocker blocker(SpinOf(*this));
    SpinOf(*this)->setValue(value.IsNull() ? 0.0 : value.ToDouble());
}

void TcxCustomSpinEdit::ShowReadOnly(bool readOnly) {
    SpinOf(*this)->setReadOnly(readOnly);
}

void TcxCustomSpinEdit::Assign(const TComponent& source) {
    const auto& other = dynamic_cast<const TcxCustomSpinEdit&>(source);
    // Decimals go before limits because Qt rounds a range to the current decimals: a limit of 0.25
    // set at 0 decimals would become 0. The value goes last, so that it meets the right range.
    SetValueType(other.valueType_);
    SetLimits(other.minValue_, other.maxValue_);
    TcxCustomEdit::Assign(source);
    SetEditValue(other.EditValue());
}

TcxCustomCurrencyEdit::TcxCustomCurrencyEdit(TComponent* owner)
    : TcxCustomEdit(owner, std::make_unique<Peer>(new QLineEdit)) {
    LineOf(*this)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Typed text is taken when Enter is pressed or the focus leaves, not at each key. Thousand
    // separators are removed before parsing, so with '.' as separator "1.234,50" is parsed as
    // "1234,50".
    QObject::connect(
        LineOf(*this), &QLineEdit::editingFinished, Guarded(this, [this] {
            const std::string typed = FromQString(LineOf(*this)->text());
            const std::string thousands(1, rtl::FormatSettings().ThousandSeparator);
            rtl::Currency value;
            // An emptied field means null, not zero.
            if (typed.empty()) {
                UserChanged(data::Variant::Null());
            } else if (rtl::TryStrToCurr(
                           rtl::StringReplace(typed, thousands, "", rtl::rfReplaceAll), value)) {
                UserChanged(value);
            }
            // Runs in all three cases: an accepted amount is shown formatted, and a text that is
            // no amount is replaced by the old value.
            ShowValue(EditValue());
        }));
}

rtl::Currency TcxCustomCurrencyEdit::Value() const {
    // Null reads as a default Currency here; Text gives an empty string for it.
    return EditValue().IsNull() ? rtl::Currency() : EditValue().ToCurrency();
}

std::string TcxCustomCurrencyEdit::Text() const {
    return EditValue().IsNull() ? std::string() : rtl::FormatCurr(DisplayFormat, Value());
}

void TcxCustomCurrencyEdit::ShowValue(const data::Variant& value) {
    const QSignalBlocker blocker(LineOf(*this));
    // The argument only decides whether the line is empty. The text itself comes from Text(),
    // which reads EditValue(), so the value must be stored before this call.
    LineOf(*this)->setText(value.IsNull() ? QString() : ToQString(Text()));
}

void TcxCustomCurrencyEdit::ShowReadOnly(bool readOnly) {
    LineOf(*this)->setReadOnly(readOnly);
}

void TcxCustomCurrencyEdit::Assign(const TComponent& source) {
    const auto& other = dynamic_cast<const TcxCustomCurrencyEdit&>(source);
    // The format is copied before the value, so that the value is shown with it.
    DisplayFormat = other.DisplayFormat;
    TcxCustomEdit::Assign(source);
    SetEditValue(other.EditValue());
}

}  // namespace ui
