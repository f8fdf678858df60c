// Each field kind's conversions, under the module's format settings (decimal comma,
// "dd/mm/yyyy"): a float field holding 1234.5 reads "1234,5"; a date-time field holding
// 46374.5 reads "18/12/2026 12:00:00"; an integer field refuses "1,5" and values outside
// its kind's range ("300 is not a valid value for field 'N'. The allowed range is -128 to
// 127" for a Shortint); a float field refuses values outside the range it was given.
#include <climits>
#include <cmath>

#include "data/fields.h"
#include "dataset_internal.h"
#include "record_store.h"
#include "rtl/date_format.h"
#include "rtl/decimal.h"
#include "rtl/number_format.h"
#include "rtl/strings.h"

namespace data {

using detail::CellRef;

namespace {

const rtl::TFormatSettings& Settings() {
    return rtl::FormatSettings();
}

// Cuts a UTF-8 text after count characters.
std::string_view FirstChars(std::string_view text, int count) {
    std::size_t at = 0;
    for (int seen = 0; at < text.size(); ++at) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so the cut falls
        // before the first byte of a character. With count 2, "ação" stops at byte 3 and gives
        // "aç".
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && seen++ == count) {
            break;
        }
    }
    return text.substr(0, at);
}

// A number in a message as the user types it, never in scientific notation: 9999899999900000
// rather than 9,9998999999E15.
std::string PlainNumber(double value) {
    // Infinities and NaN have no digits to list, so the ordinary conversion words them.
    if (!std::isfinite(value)) {
        return rtl::FloatToStr(value, Settings());
    }
    const rtl::Decimal number(value);
    std::string text = number.IsNegative() ? "-" : "";
    const std::string integer = number.IntegerDigits();
    // A number below one may have no integer digits; the zero makes 0.5 read "0,5" and not ",5".
    text += integer.empty() ? "0" : integer;
    if (const int decimals = number.FractionDigitCount(); decimals > 0) {
        text += Settings().DecimalSeparator + number.FractionDigits(decimals);
    }
    return text;
}

}  // namespace

// Texts.

TStringField::TStringField(std::string name, int size)
    : TField(TFieldType::ftString, std::move(name), size) {}

std::string TStringField::TextOf(const CellRef& cell) const {
    return std::string(cell.s);
}

// Empty text becomes Null, so a string field set from text never holds an empty string. The cell
// only views scratch, which the caller must keep until the value has been stored.
CellRef TStringField::CellFromText(const std::string& text, std::string& scratch) const {
    if (text.empty()) {
        return {};
    }
    // The size counts characters, not bytes, and longer text is cut without an error. Size 0 means
    // no limit.
    scratch = Size() > 0 ? std::string(FirstChars(text, Size())) : text;
    return CellRef::OfText(scratch);
}

Variant TStringField::VariantOf(const CellRef& cell) const {
    return Variant(std::string(cell.s));
}

std::int64_t TStringField::IntegerOf(const CellRef& cell) const {
    return rtl::StrToInt64(std::string(cell.s));
}

double TStringField::FloatOf(const CellRef& cell) const {
    return rtl::StrToFloat(std::string(cell.s), Settings());
}

rtl::Currency TStringField::CurrencyOf(const CellRef& cell) const {
    return rtl::StrToCurr(std::string(cell.s), Settings());
}

rtl::TDateTime TStringField::DateTimeOf(const CellRef& cell) const {
    return rtl::StrToDateTime(std::string(cell.s), Settings());
}

// Only the first letter counts: "True" and "yes" are true, while "1", "on" and an empty text are
// false.
bool TStringField::BooleanOf(const CellRef& cell) const {
    char first = cell.s.empty() ? '\0' : cell.s[0];
    return first == 'T' || first == 't' || first == 'Y' || first == 'y';
}

// The Store methods turn the value into text under the same settings that the reading methods
// above parse with, so a stored 1234.5 becomes "1234,5" and reads back as the same number.
void TStringField::StoreInteger(std::int64_t value) {
    SetAsString(rtl::IntToStr(value));
}
void TStringField::StoreFloat(double value) {
    SetAsString(rtl::FloatToStr(value, Settings()));
}
void TStringField::StoreCurrency(rtl::Currency value) {
    SetAsString(rtl::CurrToStr(value, Settings()));
}
void TStringField::StoreDateTime(rtl::TDateTime value) {
    SetAsString(rtl::DateTimeToStr(value, Settings()));
}
void TStringField::StoreBoolean(bool value) {
    // These letters fit BooleanOf, which looks at the first letter alone.
    SetAsString(value ? "T" : "F");
}
void TStringField::StoreVariant(const Variant& value) {
    SetAsString(value.ToString(Settings()));
}

// Integers.

TIntegerField::TIntegerField(std::string name)
    : TIntegerField(TFieldType::ftInteger, std::move(name), INT32_MIN, INT32_MAX) {}

// Both bounds belong to the allowed range. The narrower and wider integer kinds differ only in the
// type and bounds they pass here.
TIntegerField::TIntegerField(TFieldType type, std::string name, std::int64_t min, std::int64_t max)
    : TField(type, std::move(name), 0), min_(min), max_(max) {}

TShortintField::TShortintField(std::string name)
    : TIntegerField(TFieldType::ftShortint, std::move(name), INT8_MIN, INT8_MAX) {}

TSmallintField::TSmallintField(std::string name)
    : TIntegerField(TFieldType::ftSmallint, std::move(name), INT16_MIN, INT16_MAX) {}

// The bounds are those of the 64-bit type itself, so the range check in CellFromText refuses
// nothing that could be parsed.
TLargeintField::TLargeintField(std::string name)
    : TIntegerField(TFieldType::ftLargeint, std::move(name), INT64_MIN, INT64_MAX) {}

namespace {

// Judges one character without its place in the text, so "1-2" passes here and is left for
// CellFromText to refuse.
bool IsDigitOrSign(char32_t c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-';
}

bool IsNumberChar(char32_t c) {
    // The cast matters where char is signed: a separator above 127 would otherwise turn negative
    // and never equal a char32_t.
    return IsDigitOrSign(c) || c == static_cast<unsigned char>(Settings().DecimalSeparator) ||
           c == 'E' || c == 'e';
}

}  // namespace

bool TIntegerField::IsValidChar(char32_t c) const {
    return IsDigitOrSign(c);
}

std::string TIntegerField::TextOf(const CellRef& cell) const {
    return rtl::IntToStr(cell.i);
}

// Scratch is not needed, as the cell holds the number itself. Empty text gives Null, not 0.
CellRef TIntegerField::CellFromText(const std::string& text, std::string&) const {
    if (text.empty()) {
        return {};
    }
    std::int64_t value = 0;
    if (!rtl::TryStrToInt64(text, value)) {
        // Invalid has to throw; otherwise the untouched 0 would be taken as the value.
        Invalid(text, "inteiro");
    }
    if (value < min_ || value > max_) {
        throw EDatabaseError(rtl::IntToStr(value) + " não é um valor válido para o campo '" +
                             DisplayLabel() + "'. Os valores permitidos vão de " +
                             rtl::IntToStr(min_) + " a " + rtl::IntToStr(max_));
    }
    return CellRef::OfInt(value);
}

// Gives the variant the width of the field's kind. The narrowing casts lose nothing for a value
// that passed the range check in CellFromText.
Variant TIntegerField::VariantOf(const CellRef& cell) const {
    switch (DataType()) {
        case TFieldType::ftShortint:
            return Variant::FromShortInt(static_cast<std::int8_t>(cell.i));
        case TFieldType::ftSmallint:
            return Variant::FromSmallint(static_cast<std::int16_t>(cell.i));
        case TFieldType::ftLargeint:
            return Variant(cell.i);
        default:
            return Variant(static_cast<int>(cell.i));
    }
}

// Goes through text so that typed and assigned values meet the same range check and message. The
// text is never empty, so this cannot store Null.
void TIntegerField::StoreInteger(std::int64_t value) {
    std::string scratch;
    Store(CellFromText(rtl::IntToStr(value), scratch));
}

void TIntegerField::StoreFloat(double value) {
    // Under the default rounding mode halves go to the even neighbour: 2.5 stores 2 and 3.5 stores
    // 4. The range check follows on the rounded value.
    StoreInteger(static_cast<std::int64_t>(std::nearbyint(value)));
}

// The fraction is rounded as for a float, not cut off.
void TIntegerField::StoreCurrency(rtl::Currency value) {
    StoreFloat(value.ToDouble());
}

void TIntegerField::StoreVariant(const Variant& value) {
    StoreInteger(value.ToInt64(Settings()));
}

std::string TIntegerField::FormatDisplay(const CellRef& cell, const std::string& format) const {
    return rtl::FormatFloat(format, static_cast<double>(cell.i), Settings());
}

// Floating numbers.

TFloatField::TFloatField(std::string name) : TField(TFieldType::ftFloat, std::move(name), 0) {
    SetPrecision(15);
}

bool TFloatField::IsValidChar(char32_t c) const {
    return IsNumberChar(c);
}

std::string TFloatField::TextOf(const CellRef& cell) const {
    return rtl::FloatToStr(cell.r, Settings());
}

// Typed text ends in Checked just as the Store methods do, so each way of setting the value meets
// the same range.
CellRef TFloatField::CellFromText(const std::string& text, std::string&) const {
    if (text.empty()) {
        return {};
    }
    double value = 0;
    if (!rtl::TryStrToFloat(text, value, Settings())) {
        Invalid(text, "numérico");
    }
    return Checked(value);
}

CellRef TFloatField::Checked(double value) const {
    // Both bounds at 0 mean that no range was given. As soon as one differs from 0 both apply:
    // with 0 and 100, -5 is refused and 100 is accepted.
    if ((min_ != 0 || max_ != 0) && (value < min_ || value > max_)) {
        // The value and bounds are written out in full, so the user sees numbers in the form they
        // would type.
        throw EDatabaseError(PlainNumber(value) + " não é um valor válido para o campo '" +
                             DisplayLabel() + "'. Os valores permitidos vão de " +
                             PlainNumber(min_) + " a " + PlainNumber(max_));
    }
    return CellRef::OfReal(value);
}

Variant TFloatField::VariantOf(const CellRef& cell) const {
    return Variant(cell.r);
}
void TFloatField::StoreInteger(std::int64_t value) {
    Store(Checked(static_cast<double>(value)));
}
void TFloatField::StoreFloat(double value) {
    Store(Checked(value));
}
void TFloatField::StoreCurrency(rtl::Currency value) {
    Store(Checked(value.ToDouble()));
}
void TFloatField::StoreVariant(const Variant& value) {
    Store(Checked(value.ToDouble(Settings())));
}

std::string TFloatField::FormatDisplay(const CellRef& cell, const std::string& format) const {
    return rtl::FormatFloat(format, cell.r, Settings());
}

// Exact decimals, stored as Currency's scaled count.

TBCDField::TBCDField(std::string name, TFieldType type) : TField(type, std::move(name), 4) {}

// The cell's integer is the scaled count and not the number, so it is converted first and then
// rounded. Halves go to the even neighbour under the default mode: 2.5 gives 2.
std::int64_t TBCDField::IntegerOf(const CellRef& cell) const {
    return static_cast<std::int64_t>(std::nearbyint(FloatOf(cell)));
}

bool TBCDField::IsValidChar(char32_t c) const {
    return IsNumberChar(c);
}
double TBCDField::FloatOf(const CellRef& cell) const {
    return rtl::Currency::FromScaled(cell.i).ToDouble();
}
// Rebuilds the amount from the count without passing through a double, so it stays exact.
rtl::Currency TBCDField::CurrencyOf(const CellRef& cell) const {
    return rtl::Currency::FromScaled(cell.i);
}

std::string TBCDField::TextOf(const CellRef& cell) const {
    return rtl::CurrToStr(rtl::Currency::FromScaled(cell.i), Settings());
}

// The text is parsed straight into a Currency, never into a double, so the decimals typed are not
// disturbed by binary rounding.
CellRef TBCDField::CellFromText(const std::string& text, std::string&) const {
    if (text.empty()) {
        return {};
    }
    rtl::Currency value;
    if (!rtl::TryStrToCurr(text, value, Settings())) {
        Invalid(text, "numérico");
    }
    return CellRef::OfInt(value.scaled());
}

Variant TBCDField::VariantOf(const CellRef& cell) const {
    return Variant(rtl::Currency::FromScaled(cell.i));
}
void TBCDField::StoreInteger(std::int64_t value) {
    // The constructor takes a number of whole units, while FromScaled takes a count of the
    // smallest ones. Swapping the two would change the amount by the scale factor.
    Store(CellRef::OfInt(rtl::Currency(value).scaled()));
}
void TBCDField::StoreFloat(double value) {
    Store(CellRef::OfInt(rtl::Currency(value).scaled()));
}
void TBCDField::StoreCurrency(rtl::Currency value) {
    Store(CellRef::OfInt(value.scaled()));
}
void TBCDField::StoreVariant(const Variant& value) {
    // The settings matter when the variant holds text, whose decimal separator must be read as the
    // user writes it.
    Store(CellRef::OfInt(value.ToCurrency(Settings()).scaled()));
}

std::string TBCDField::FormatDisplay(const CellRef& cell, const std::string& format) const {
    return rtl::FormatCurr(format, rtl::Currency::FromScaled(cell.i), Settings());
}

// Dates and times.

TDateTimeField::TDateTimeField(std::string name, TFieldType type)
    : TField(type, std::move(name), 0) {}

// The cell holds the TDateTime itself as a real: whole days before the point and the time of day
// as a fraction.
rtl::TDateTime TDateTimeField::DateTimeOf(const CellRef& cell) const {
    return cell.r;
}

// Accepts digits, a blank between date and time, and the two separators in use. The position of
// each is not checked here.
bool TDateTimeField::IsValidChar(char32_t c) const {
    return (c >= '0' && c <= '9') || c == ' ' ||
           c == static_cast<unsigned char>(Settings().DateSeparator) ||
           c == static_cast<unsigned char>(Settings().TimeSeparator);
}

// The field's type decides what is shown: a date field leaves out the time of day and a time field
// leaves out the date.
std::string TDateTimeField::TextOf(const CellRef& cell) const {
    switch (DataType()) {
        case TFieldType::ftDate:
            return rtl::DateToStr(cell.r, Settings());
        case TFieldType::ftTime:
            return rtl::TimeToStr(cell.r, Settings());
        default:
            return rtl::DateTimeToStr(cell.r, Settings());
    }
}

CellRef TDateTimeField::CellFromText(const std::string& text, std::string&) const {
    if (text.empty()) {
        return {};
    }
    // Parses by the field's own type, matching what TextOf writes, so the text shown can be
    // entered again.
    switch (DataType()) {
        case TFieldType::ftDate:
            return CellRef::OfReal(rtl::StrToDate(text, Settings()));
        case TFieldType::ftTime:
            return CellRef::OfReal(rtl::StrToTime(text, Settings()));
        default:
            return CellRef::OfReal(rtl::StrToDateTime(text, Settings()));
    }
}

Variant TDateTimeField::VariantOf(const CellRef& cell) const {
    return Variant::FromDate(cell.r);
}
void TDateTimeField::StoreFloat(double value) {
    StoreDateTime(value);
}
void TDateTimeField::StoreDateTime(rtl::TDateTime value) {
    // A date field drops the time of day, so 46374.5 is stored as 46374. Otherwise two values of
    // the same day could differ when compared or searched for.
    Store(CellRef::OfReal(DataType() == TFieldType::ftDate ? rtl::DateOf(value) : value));
}
void TDateTimeField::StoreVariant(const Variant& value) {
    StoreDateTime(value.ToDateTime(Settings()));
}

std::string TDateTimeField::FormatDisplay(const CellRef& cell, const std::string& format) const {
    return rtl::FormatDateTime(format, cell.r, Settings());
}

// Booleans.

TBooleanField::TBooleanField(std::string name)
    : TField(TFieldType::ftBoolean, std::move(name), 0) {}

bool TBooleanField::BooleanOf(const CellRef& cell) const {
    return cell.i != 0;
}

std::string TBooleanField::TextOf(const CellRef& cell) const {
    return cell.i != 0 ? "True" : "False";
}

// Takes the two words that TextOf writes, in any letter case, and refuses the rest, so "T" or "1"
// is an error here. A string field's BooleanOf is more lenient.
CellRef TBooleanField::CellFromText(const std::string& text, std::string&) const {
    if (text.empty()) {
        return {};
    }
    if (rtl::SameText(text, "True")) {
        return CellRef::OfInt(1);
    }
    if (rtl::SameText(text, "False")) {
        return CellRef::OfInt(0);
    }
    // Nothing is returned after this call, so Invalid must always throw.
    Invalid(text, "lógico");
}

Variant TBooleanField::VariantOf(const CellRef& cell) const {
    return Variant(cell.i != 0);
}
void TBooleanField::StoreInteger(std::int64_t value) {
    // Any nonzero number is stored as 1, so all true values are equal when cells are compared or
    // sorted.
    Store(CellRef::OfInt(value != 0));
}
void TBooleanField::StoreBoolean(bool value) {
    Store(CellRef::OfInt(value));
}
void TBooleanField::StoreVariant(const Variant& value) {
    // The variant's own conversion decides what counts as true; the cell then gets 1 or 0.
    StoreBoolean(value.ToBoolean(Settings()));
}

// Blobs and memos.

TBlobField::TBlobField(std::string name, TFieldType type) : TField(type, std::move(name), 0) {}

TMemoField::TMemoField(std::string name) : TBlobField(std::move(name), TFieldType::ftMemo) {}

std::string TBlobField::TextOf(const CellRef& cell) const {
    return std::string(cell.s);
}

// Unlike a string field, no size limit cuts the text. Empty text gives Null, and the cell views
// scratch, which must live until the value has been stored.
CellRef TBlobField::CellFromText(const std::string& text, std::string& scratch) const {
    if (text.empty()) {
        return {};
    }
    scratch = text;
    return CellRef::OfText(scratch);
}

Variant TBlobField::VariantOf(const CellRef& cell) const {
    // A memo is handed out as ordinary text; the other blob kinds go out as an AnsiString variant
    // made from the same bytes.
    if (DataType() == TFieldType::ftMemo) {
        return Variant(std::string(cell.s));
    }
    return Variant::FromAnsiString(std::string(cell.s));
}

void TBlobField::StoreVariant(const Variant& value) {
    SetAsString(value.ToString(Settings()));
}

// Copies the bytes out, so the result stays valid after the record changes. A field without a
// dataset gives an empty vector.
db::Bytes TBlobField::AsBytes() const {
    CellRef cell = Read();
    return db::Bytes(cell.s.begin(), cell.s.end());
}

void TBlobField::SetAsBytes(const db::Bytes& bytes) {
    // No bytes means Null, the same rule that CellFromText keeps for empty text.
    if (bytes.empty()) {
        Clear();
        return;
    }
    // The cell views the caller's bytes with an explicit length, so zero bytes inside the data do
    // not end it early.
    Store(CellRef::OfText({reinterpret_cast<const char*>(bytes.data()), bytes.size()}));
}

// Counts bytes, not characters: a memo holding "ação" in UTF-8 gives 6.
std::size_t TBlobField::BlobSize() const {
    return Read().s.size();
}

}  // namespace data
