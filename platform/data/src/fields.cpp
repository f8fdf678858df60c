// What every field does the same way: reading and writing through the dataset's current
// record, the text forms with their events, and the list of fields. The conversions of each
// kind are in field_kinds.cpp.
#include "data/fields.h"

#include <atomic>
#include <cmath>

#include "data/dataset.h"
#include "dataset_internal.h"
#include "record_store.h"
#include "rtl/strings.h"

namespace data {

using detail::CellRef;

TField::TField(TFieldType type, std::string name, int size)
    : fieldName_(std::move(name)), dataType_(type), size_(size) {}

TField::~TField() = default;

// Renaming is refused while the dataset is active; with no dataset, or a closed one, the name is
// simply replaced. The check comes before the move, so a refused call leaves the old name intact.
void TField::SetFieldName(std::string name) {
    if (dataSet_ && dataSet_->Active()) {
        throw EDatabaseError("Não é possível renomear o campo '" + fieldName_ +
                             "' de um conjunto de dados aberto");
    }
    fieldName_ = std::move(name);
}

void TField::SetFieldKind(TFieldKind kind) {
    if (dataSet_ && dataSet_->Active()) {
        throw EDatabaseError("Não é possível mudar o tipo do campo '" + fieldName_ +
                             "' de um conjunto de dados aberto");
    }
    fieldKind_ = kind;
}

// The position is looked up on each call, not stored, so it follows changes in the list. A field
// without a dataset answers -1.
int TField::Index() const {
    return dataSet_ ? dataSet_->Fields().IndexOf(*this) : -1;
}

bool TField::IsBlob() const {
    return dataType_ == TFieldType::ftBlob || dataType_ == TFieldType::ftMemo;
}

// Every setter that succeeds ends here, and the dataset decides where the cell goes. A detached
// field throws, since it has no record to write to.
void TField::Store(const CellRef& cell) {
    if (!dataSet_) {
        throw EDatabaseError("O campo '" + fieldName_ +
                             "' não pertence a nenhum conjunto de dados");
    }
    dataSet_->WriteCell(*this, cell);
}

void TField::Invalid(const std::string& text, const char* what) const {
    throw rtl::EConvertError("'" + text + "' não é um valor " + what + " válido para o campo '" +
                             DisplayLabel() + "'");
}

void TField::CannotConvert(const char* to) const {
    throw EDatabaseError("Não é possível ler o campo '" + DisplayLabel() + "' como " + to);
}

bool TField::IsValidChar(char32_t) const {
    return true;
}

bool TField::IsNull() const {
    return Read().IsNull();
}

// Null is tested before VariantOf, so the conversions of each kind are not handed a null cell from
// here. The other As... readers follow the same pattern with their own substitute: empty text, 0,
// 0.0 or false.
Variant TField::Value() const {
    CellRef cell = Read();
    return cell.IsNull() ? Variant::Null() : VariantOf(cell);
}

// A clear variant becomes a null through Clear, so StoreVariant receives only variants that hold
// something.
void TField::SetValue(const Variant& value) {
    if (VarIsClear(value)) {
        Clear();
    } else {
        StoreVariant(value);
    }
}

void TField::Clear() {
    Store(CellRef{});
}

std::string TField::AsString() const {
    CellRef cell = Read();
    return cell.IsNull() ? std::string() : TextOf(cell);
}

void TField::SetAsString(const std::string& text) {
    // CellFromText may leave the cell pointing into this buffer, so it has to live until Store has
    // returned.
    std::string scratch;
    Store(CellFromText(text, scratch));
}

int TField::AsInteger() const {
    return static_cast<int>(AsLargeInt());
}

std::int64_t TField::AsLargeInt() const {
    CellRef cell = Read();
    return cell.IsNull() ? 0 : IntegerOf(cell);
}

void TField::SetAsLargeInt(std::int64_t value) {
    StoreInteger(value);
}

double TField::AsFloat() const {
    CellRef cell = Read();
    return cell.IsNull() ? 0.0 : FloatOf(cell);
}

void TField::SetAsFloat(double value) {
    StoreFloat(value);
}

rtl::Currency TField::AsCurrency() const {
    CellRef cell = Read();
    return cell.IsNull() ? rtl::Currency() : CurrencyOf(cell);
}

void TField::SetAsCurrency(rtl::Currency value) {
    StoreCurrency(value);
}

rtl::TDateTime TField::AsDateTime() const {
    CellRef cell = Read();
    return cell.IsNull() ? 0.0 : DateTimeOf(cell);
}

void TField::SetAsDateTime(rtl::TDateTime value) {
    StoreDateTime(value);
}

// Null reads as false, so a caller that must tell null from false has to ask IsNull first.
bool TField::AsBoolean() const {
    CellRef cell = Read();
    return !cell.IsNull() && BooleanOf(cell);
}

void TField::SetAsBoolean(bool value) {
    StoreBoolean(value);
}

// Unlike Store, this does not throw on a detached field: without a dataset the old value is simply
// Null.
Variant TField::OldValue() const {
    CellRef cell = dataSet_ ? dataSet_->ReadOldCell(*this) : CellRef{};
    return cell.IsNull() ? Variant::Null() : VariantOf(cell);
}

namespace {
// One counter for the fields of all datasets. Relaxed ordering is enough for the count itself, but
// it does not publish the format strings to other threads.
std::atomic<std::uint64_t> formatChanges{0};
}  // namespace

// A caller can keep this number beside text it has formatted and compare it later: a different
// number means some field's display or edit format has changed since. It does not tell which
// field.
std::uint64_t FormatChanges() {
    return formatChanges.load(std::memory_order_relaxed);
}

void TField::SetDisplayFormat(std::string format) {
    // Setting the same format again neither raises the counter nor notifies, so repeated
    // assignments cost nothing to the listeners.
    if (format == displayFormat_)
        return;
    formatChanges.fetch_add(1, std::memory_order_relaxed);
    displayFormat_ = std::move(format);
    // The notice goes out after the new format is in place, so a control that reads DisplayText in
    // response already gets the new form. A closed dataset has no record to show and is not
    // notified.
    if (dataSet_ != nullptr && dataSet_->Active())
        dataSet_->NotifyDataSources(TDataEvent::deFieldChange, this);
}

// Counts a change as SetDisplayFormat does, but sends no event to the data sources.
void TField::SetEditFormat(std::string format) {
    if (format != editFormat_)
        formatChanges.fetch_add(1, std::memory_order_relaxed);
    editFormat_ = std::move(format);
}

std::string TField::DisplayText() const {
    std::string text;
    if (OnGetText) {
        // The handler replaces the default text entirely: the cell is not read first, so it also
        // runs for null fields and starts from an empty string. The last argument is true for
        // display text and false when called from Text.
        OnGetText(const_cast<TField&>(*this), text, true);
        return text;
    }
    CellRef cell = Read();
    if (!cell.IsNull()) {
        // Without a format the plain text of the kind is used. A null cell skips both and leaves
        // the text empty, whatever the format.
        text = displayFormat_.empty() ? TextOf(cell) : FormatDisplay(cell, displayFormat_);
    }
    return text;
}

std::string TField::Text() const {
    std::string text;
    if (OnGetText) {
        OnGetText(const_cast<TField&>(*this), text, false);
        return text;
    }
    CellRef cell = Read();
    if (!cell.IsNull()) {
        text = editFormat_.empty() ? TextOf(cell) : FormatDisplay(cell, editFormat_);
    }
    return text;
}

// A handler takes over the whole assignment: nothing is stored unless it writes to the field
// itself. It should use SetAsString for that, because calling SetText again would come straight
// back to the handler.
void TField::SetText(const std::string& text) {
    if (OnSetText) {
        OnSetText(*this, text);
    } else {
        SetAsString(text);
    }
}

// The fallback ignores the format and gives the plain text, so a format has an effect only for
// kinds that supply their own version.
std::string TField::FormatDisplay(const CellRef& cell, const std::string&) const {
    return TextOf(cell);
}

std::int64_t TField::IntegerOf(const CellRef& cell) const {
    switch (cell.kind) {
        case CellRef::Kind::Int:
            return cell.i;
        case CellRef::Kind::Real:
            // nearbyint follows the current rounding mode. In the default mode halves go to the
            // even neighbour: 2.5 gives 2 and 3.5 gives 4.
            return static_cast<std::int64_t>(std::nearbyint(cell.r));
        // Cells of other kinds, such as text, are refused here; a kind that can turn them into a
        // number has to override this.
        default:
            CannotConvert("Integer");
    }
}

double TField::FloatOf(const CellRef& cell) const {
    switch (cell.kind) {
        case CellRef::Kind::Int:
            return static_cast<double>(cell.i);
        case CellRef::Kind::Real:
            return cell.r;
        default:
            CannotConvert("Float");
    }
}

rtl::Currency TField::CurrencyOf(const CellRef& cell) const {
    switch (cell.kind) {
        case CellRef::Kind::Int:
            return rtl::Currency(cell.i);
        case CellRef::Kind::Real:
            return rtl::Currency(cell.r);
        default:
            CannotConvert("Currency");
    }
}

// From here to StoreVariant the base refuses the conversion by throwing. A kind that supports one
// has to override it, and whatever it leaves out fails with an error that names the field.
rtl::TDateTime TField::DateTimeOf(const CellRef&) const {
    CannotConvert("DateTime");
}
bool TField::BooleanOf(const CellRef&) const {
    CannotConvert("Boolean");
}
void TField::StoreInteger(std::int64_t) {
    CannotConvert("Integer");
}
void TField::StoreFloat(double) {
    CannotConvert("Float");
}
void TField::StoreCurrency(rtl::Currency) {
    CannotConvert("Currency");
}
void TField::StoreDateTime(rtl::TDateTime) {
    CannotConvert("DateTime");
}
void TField::StoreBoolean(bool) {
    CannotConvert("Boolean");
}
void TField::StoreVariant(const Variant&) {
    CannotConvert("Variant");
}

// A linear search that returns the first match, or nullptr when there is none. Use FieldByName
// where a missing field is an error.
TField* TFields::FindField(std::string_view name) const {
    for (const auto& field : fields_) {
        if (rtl::SameText(field->FieldName(), name)) {
            return field.get();
        }
    }
    return nullptr;
}

TField& TFields::FieldByName(std::string_view name) const {
    if (TField* field = FindField(name)) {
        return *field;
    }
    std::string message = "Field '" + std::string(name) + "' not found";
    // The dataset's name is put in front when there is one: a dataset Orders without a field X
    // reports "Orders: Field 'X' not found".
    if (owner_ && !owner_->Name().empty()) {
        message = owner_->Name() + ": " + message;
    }
    throw EDatabaseError(message);
}

int TFields::IndexOf(const TField& field) const {
    for (int i = 0; i < Count(); ++i) {
        // Compares addresses, not names, so a different field object with the same name is not
        // found.
        if (fields_[i].get() == &field) {
            return i;
        }
    }
    return -1;
}

// Only the string field takes the size; for the other types it is ignored. Types that share a
// class but differ in meaning, such as ftDate and ftTime, pass the type on so the field keeps it.
std::unique_ptr<TField> CreateField(TFieldType type, const std::string& name, int size) {
    switch (type) {
        case TFieldType::ftString:
        // A column of unknown type is handled as text.
        case TFieldType::ftUnknown:
            return std::make_unique<TStringField>(name, size);
        case TFieldType::ftShortint:
            return std::make_unique<TShortintField>(name);
        case TFieldType::ftSmallint:
            return std::make_unique<TSmallintField>(name);
        case TFieldType::ftInteger:
            return std::make_unique<TIntegerField>(name);
        case TFieldType::ftLargeint:
            return std::make_unique<TLargeintField>(name);
        case TFieldType::ftFloat:
            return std::make_unique<TFloatField>(name);
        case TFieldType::ftCurrency:
        case TFieldType::ftBCD:
        case TFieldType::ftFMTBcd:
            return std::make_unique<TBCDField>(name, type);
        case TFieldType::ftDate:
        case TFieldType::ftTime:
        case TFieldType::ftDateTime:
        case TFieldType::ftTimeStamp:
            return std::make_unique<TDateTimeField>(name, type);
        case TFieldType::ftBoolean:
            return std::make_unique<TBooleanField>(name);
        case TFieldType::ftBlob:
            return std::make_unique<TBlobField>(name);
        case TFieldType::ftMemo:
            return std::make_unique<TMemoField>(name);
    }
    // Reached only by a value outside the cases above. With no default label, a compiler can warn
    // when a new enumerator has no case.
    throw EDatabaseError("Tipo de dado desconhecido para o campo '" + name + "'");
}

std::string FieldTypeName(TFieldType type) {
    // Indexed directly by the enumerator's number, so the order here must match TFieldType
    // exactly. A new type needs its entry at the same position, as there is no range check.
    static const char* const kNames[] = {
        "ftUnknown",  "ftString",    "ftShortint", "ftSmallint", "ftInteger", "ftLargeint",
        "ftFloat",    "ftCurrency",  "ftBCD",      "ftFMTBcd",   "ftDate",    "ftTime",
        "ftDateTime", "ftTimeStamp", "ftBoolean",  "ftBlob",     "ftMemo"};
    return kNames[static_cast<int>(type)];
}

}  // namespace data
