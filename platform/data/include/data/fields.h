// Fields: one object per column of a dataset (or per calculated or lookup value), reading and
// writing the dataset's current record. A class per kind keeps each kind's conversions in
// one place: an integer field reads "12" from AsString and refuses "1,5" in SetAsString; a
// float field writes 1.5 as "1,5" under the module's format settings. Values are stored in
// the dataset's packed rows, never in the field, so a field costs nothing per row.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_types.h"
#include "data/variant.h"
#include "db/value.h"
#include "rtl/currency.h"
#include "rtl/datetime.h"

namespace data {

class TDataSet;
// Counts the changes of any field's display or edit format in the process: a view that keeps
// drawn texts draws them again once it changes, since a format set after a row was drawn sends
// no data event.
std::uint64_t FormatChanges();

class TField;

using TFieldNotifyEvent = std::function<void(TField& sender)>;
// displayText is true for the text shown in a control, false for the text being edited.
using TFieldGetTextEvent = std::function<void(TField& sender, std::string& text, bool displayText)>;
using TFieldSetTextEvent = std::function<void(TField& sender, const std::string& text)>;

namespace detail {
struct CellRef;
}

class TField {
  public:
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;
    virtual ~TField();

    const std::string& FieldName() const { return fieldName_; }
    void SetFieldName(std::string name);
    TFieldType DataType() const { return dataType_; }
    TFieldKind FieldKind() const { return fieldKind_; }
    void SetFieldKind(TFieldKind kind);
    int Size() const { return size_; }
    void SetSize(int size) { size_ = size; }
    int Precision() const { return precision_; }
    void SetPrecision(int precision) { precision_ = precision; }
    TDataSet* DataSet() const { return dataSet_; }
    int Index() const;  // position among the dataset's fields
    bool IsBlob() const;

    const std::string& DisplayLabel() const {
        return displayLabel_.empty() ? fieldName_ : displayLabel_;
    }
    void SetDisplayLabel(std::string label) { displayLabel_ = std::move(label); }
    // Whether the label is the field's own rather than its name: the controls that show a
    // field give it their caption only when it has none.
    bool HasDisplayLabel() const { return !displayLabel_.empty(); }
    // Whether a character typed into an edit of the field can be part of its value: digits
    // and a sign for integers, also the decimal separator and an exponent for numbers, digits
    // and the date and time separators for dates; any character for the other fields.
    virtual bool IsValidChar(char32_t c) const;
    const std::string& DisplayFormat() const { return displayFormat_; }
    // Controls showing the field show it again in the new format.
    void SetDisplayFormat(std::string format);
    const std::string& EditFormat() const { return editFormat_; }
    void SetEditFormat(std::string format);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool Required() const { return required_; }
    void SetRequired(bool required) { required_ = required; }
    TProviderFlags ProviderFlags() const { return providerFlags_; }
    void SetProviderFlags(TProviderFlags flags) { providerFlags_ = flags; }

    // Lookup fields: the value of LookupResultField in the LookupDataSet row whose
    // LookupKeyFields equal this dataset's KeyFields (field lists separated by ";").
    TDataSet* LookupDataSet() const { return lookupDataSet_; }
    void SetLookupDataSet(TDataSet* dataSet) { lookupDataSet_ = dataSet; }
    const std::string& KeyFields() const { return keyFields_; }
    void SetKeyFields(std::string names) { keyFields_ = std::move(names); }
    const std::string& LookupKeyFields() const { return lookupKeyFields_; }
    void SetLookupKeyFields(std::string names) { lookupKeyFields_ = std::move(names); }
    const std::string& LookupResultField() const { return lookupResultField_; }
    void SetLookupResultField(std::string name) { lookupResultField_ = std::move(name); }

    // The current record's value. Writing needs the dataset in edit or insert state (or, for
    // a calculated field, in the calculated-fields state) and runs OnValidate, then OnChange.
    bool IsNull() const;
    Variant Value() const;
    void SetValue(const Variant& value);
    void Clear();
    std::string AsString() const;
    void SetAsString(const std::string& text);
    int AsInteger() const;
    void SetAsInteger(int value) { SetAsLargeInt(value); }
    std::int64_t AsLargeInt() const;
    void SetAsLargeInt(std::int64_t value);
    double AsFloat() const;
    void SetAsFloat(double value);
    rtl::Currency AsCurrency() const;
    void SetAsCurrency(rtl::Currency value);
    rtl::TDateTime AsDateTime() const;
    void SetAsDateTime(rtl::TDateTime value);
    bool AsBoolean() const;
    void SetAsBoolean(bool value);

    // The value as read from the database (Null for a new row) and the value being edited.
    Variant OldValue() const;
    Variant NewValue() const { return Value(); }

    // The texts of controls: DisplayText uses DisplayFormat, Text uses EditFormat; both pass
    // through OnGetText. SetText passes through OnSetText, else sets AsString.
    std::string DisplayText() const;
    std::string Text() const;
    void SetText(const std::string& text);

    TFieldNotifyEvent OnChange;
    TFieldNotifyEvent OnValidate;
    TFieldGetTextEvent OnGetText;
    TFieldSetTextEvent OnSetText;

  protected:
    TField(TFieldType type, std::string name, int size);

    // Each kind's conversions between its stored form and the class library's types.
    virtual std::string TextOf(const detail::CellRef& cell) const = 0;
    virtual detail::CellRef CellFromText(const std::string& text, std::string& scratch) const = 0;
    virtual Variant VariantOf(const detail::CellRef& cell) const = 0;
    virtual std::int64_t IntegerOf(const detail::CellRef& cell) const;
    virtual double FloatOf(const detail::CellRef& cell) const;
    virtual rtl::Currency CurrencyOf(const detail::CellRef& cell) const;
    virtual rtl::TDateTime DateTimeOf(const detail::CellRef& cell) const;
    virtual bool BooleanOf(const detail::CellRef& cell) const;
    virtual void StoreInteger(std::int64_t value);
    virtual void StoreFloat(double value);
    virtual void StoreCurrency(rtl::Currency value);
    virtual void StoreDateTime(rtl::TDateTime value);
    virtual void StoreBoolean(bool value);
    virtual void StoreVariant(const Variant& value);
    virtual std::string FormatDisplay(const detail::CellRef& cell, const std::string& format) const;

    // Writes a value in this field's stored form: its kind's conversion made it.
    void Store(const detail::CellRef& cell);
    detail::CellRef Read() const;
    [[noreturn]] void Invalid(const std::string& text, const char* what) const;
    [[noreturn]] void CannotConvert(const char* to) const;

  private:
    friend class TDataSet;
    friend class TFields;
    std::string fieldName_;
    std::string displayLabel_, displayFormat_, editFormat_;
    TFieldType dataType_;
    TFieldKind fieldKind_ = TFieldKind::fkData;
    int size_ = 0;
    int precision_ = 0;
    bool visible_ = true;
    bool readOnly_ = false;
    bool required_ = false;
    TProviderFlags providerFlags_ = pfInUpdate | pfInWhere;
    TDataSet* lookupDataSet_ = nullptr;
    std::string keyFields_, lookupKeyFields_, lookupResultField_;

    TDataSet* dataSet_ = nullptr;
    int slot_ = -1;  // index in the packed row (data fields) or in the calculated values
    bool persistent_ = true;
};

// Texts: "" is stored as Null, as the database stores it; a text longer than Size is cut.
class TStringField : public TField {
  public:
    explicit TStringField(std::string name = "", int size = 20);

  protected:
    std::string TextOf(const detail::CellRef& cell) const override;
    detail::CellRef CellFromText(const std::string& text, std::string& scratch) const override;
    Variant VariantOf(const detail::CellRef& cell) const override;
    std::int64_t IntegerOf(const detail::CellRef& cell) const override;
    double FloatOf(const detail::CellRef& cell) const override;
    rtl::Currency CurrencyOf(const detail::CellRef& cell) const override;
    rtl::TDateTime DateTimeOf(const detail::CellRef& cell) const override;
    bool BooleanOf(const detail::CellRef& cell) const override;
    void StoreInteger(std::int64_t value) override;
    void StoreFloat(double value) override;
    void StoreCurrency(rtl::Currency value) override;
    void StoreDateTime(rtl::TDateTime value) override;
    void StoreBoolean(bool value) override;
    void StoreVariant(const Variant& value) override;
};

// The integer kinds share one class; each kind only sets its range and Variant kind.
class TIntegerField : public TField {
  public:
    bool IsValidChar(char32_t c) const override;
    explicit TIntegerField(std::string name = "");
    std::int64_t MinValue() const { return min_; }
    std::int64_t MaxValue() const { return max_; }

  protected:
    TIntegerField(TFieldType type, std::string name, std::int64_t min, std::int64_t max);
    std::string TextOf(const detail::CellRef& cell) const override;
    detail::CellRef CellFromText(const std::string& text, std::string& scratch) const override;
    Variant VariantOf(const detail::CellRef& cell) const override;
    void StoreInteger(std::int64_t value) override;
    void StoreFloat(double value) override;
    void StoreCurrency(rtl::Currency value) override;
    void StoreVariant(const Variant& value) override;
    std::string FormatDisplay(const detail::CellRef& cell,
                              const std::string& format) const override;

  private:
    std::int64_t min_, max_;
};

class TShortintField : public TIntegerField {
  public:
    explicit TShortintField(std::string name = "");
};

class TSmallintField : public TIntegerField {
  public:
    explicit TSmallintField(std::string name = "");
};

class TLargeintField : public TIntegerField {
  public:
    explicit TLargeintField(std::string name = "");
};

class TFloatField : public TField {
  public:
    bool IsValidChar(char32_t c) const override;
    explicit TFloatField(std::string name = "");
    // The range a written value must lie in; both 0 (the default) means any value.
    double MinValue() const { return min_; }
    double MaxValue() const { return max_; }
    void SetMinValue(double value) { min_ = value; }
    void SetMaxValue(double value) { max_ = value; }

  protected:
    std::string TextOf(const detail::CellRef& cell) const override;
    detail::CellRef CellFromText(const std::string& text, std::string& scratch) const override;
    Variant VariantOf(const detail::CellRef& cell) const override;
    void StoreInteger(std::int64_t value) override;
    void StoreFloat(double value) override;
    void StoreCurrency(rtl::Currency value) override;
    void StoreVariant(const Variant& value) override;
    std::string FormatDisplay(const detail::CellRef& cell,
                              const std::string& format) const override;

  private:
    // The value as a cell, or the range error naming the field's label.
    detail::CellRef Checked(double value) const;

    double min_ = 0;
    double max_ = 0;
};

// Exact decimals (BCD, FMTBcd and Currency columns) kept as Currency: four decimals.
class TBCDField : public TField {
  public:
    bool IsValidChar(char32_t c) const override;
    explicit TBCDField(std::string name = "", TFieldType type = TFieldType::ftBCD);

  protected:
    std::int64_t IntegerOf(const detail::CellRef& cell) const override;
    double FloatOf(const detail::CellRef& cell) const override;
    rtl::Currency CurrencyOf(const detail::CellRef& cell) const override;
    std::string TextOf(const detail::CellRef& cell) const override;
    detail::CellRef CellFromText(const std::string& text, std::string& scratch) const override;
    Variant VariantOf(const detail::CellRef& cell) const override;
    void StoreInteger(std::int64_t value) override;
    void StoreFloat(double value) override;
    void StoreCurrency(rtl::Currency value) override;
    void StoreVariant(const Variant& value) override;
    std::string FormatDisplay(const detail::CellRef& cell,
                              const std::string& format) const override;
};

// Date, time and date-time fields differ only in the text they write when no format is set.
class TDateTimeField : public TField {
  public:
    bool IsValidChar(char32_t c) const override;
    explicit TDateTimeField(std::string name = "", TFieldType type = TFieldType::ftDateTime);

  protected:
    rtl::TDateTime DateTimeOf(const detail::CellRef& cell) const override;
    std::string TextOf(const detail::CellRef& cell) const override;
    detail::CellRef CellFromText(const std::string& text, std::string& scratch) const override;
    Variant VariantOf(const detail::CellRef& cell) const override;
    void StoreFloat(double value) override;
    void StoreDateTime(rtl::TDateTime value) override;
    void StoreVariant(const Variant& value) override;
    std::string FormatDisplay(const detail::CellRef& cell,
                              const std::string& format) const override;
};

// "True" and "False" as text; SetAsString accepts them without regard to case.
class TBooleanField : public TField {
  public:
    explicit TBooleanField(std::string name = "");

  protected:
    bool BooleanOf(const detail::CellRef& cell) const override;
    std::string TextOf(const detail::CellRef& cell) const override;
    detail::CellRef CellFromText(const std::string& text, std::string& scratch) const override;
    Variant VariantOf(const detail::CellRef& cell) const override;
    void StoreInteger(std::int64_t value) override;
    void StoreBoolean(bool value) override;
    void StoreVariant(const Variant& value) override;
};

// Blobs and memos: byte access and a modified flag that a write sets and post clears.
class TBlobField : public TField {
  public:
    explicit TBlobField(std::string name = "", TFieldType type = TFieldType::ftBlob);
    bool Modified() const { return modified_; }
    void SetModified(bool modified) { modified_ = modified; }
    db::Bytes AsBytes() const;
    void SetAsBytes(const db::Bytes& bytes);
    std::size_t BlobSize() const;

  protected:
    std::string TextOf(const detail::CellRef& cell) const override;
    detail::CellRef CellFromText(const std::string& text, std::string& scratch) const override;
    Variant VariantOf(const detail::CellRef& cell) const override;
    void StoreVariant(const Variant& value) override;

  private:
    bool modified_ = false;
};

class TMemoField : public TBlobField {
  public:
    explicit TMemoField(std::string name = "");
};

// Makes the field class that fits a data type: ftInteger gives a TIntegerField.
std::unique_ptr<TField> CreateField(TFieldType type, const std::string& name, int size = 0);

// The dataset's fields in order, found by name without regard to case.
class TFields {
  public:
    int Count() const { return static_cast<int>(fields_.size()); }
    TField& operator[](int index) const { return *fields_.at(index); }
    TField* FindField(std::string_view name) const;
    TField& FieldByName(std::string_view name) const;  // "Field 'X' not found"
    int IndexOf(const TField& field) const;

  private:
    friend class TDataSet;
    const TDataSet* owner_ = nullptr;
    std::vector<std::unique_ptr<TField>> fields_;
};

}  // namespace data
