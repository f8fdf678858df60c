// Parameters of a statement, parsed from its text the way the class library parses them:
//   ":name" and ":1" are parameters, names without regard to case, one parameter per
//   distinct name, in the order each first appears (so also bindable by position);
//   "::" is a literal colon; quoted literals ('...' and "...") and comments (-- and /* */)
//   are skipped and sent as they are.
//   "select :A, ':b', x::y from t where c = :a" has one parameter, A, and reaches the
//   database as "select :A, ':b', x:y from t where c = :A".
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_types.h"
#include "data/variant.h"

namespace data {

class TField;

enum class TParamType { ptUnknown, ptInput, ptOutput, ptInputOutput, ptResult };

class TParam {
  public:
    explicit TParam(std::string name = "", TFieldType dataType = TFieldType::ftUnknown,
                    TParamType paramType = TParamType::ptUnknown);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    TFieldType DataType() const { return dataType_; }
    void SetDataType(TFieldType type) { dataType_ = type; }
    TParamType ParamType() const { return paramType_; }
    void SetParamType(TParamType type) { paramType_ = type; }

    // Setting a value marks the parameter bound: master-detail leaves it alone then.
    const Variant& Value() const { return value_; }
    void SetValue(const Variant& value);
    void SetValue(Variant&& value);  // a large text or blob is not copied
    bool Bound() const { return bound_; }
    void SetBound(bool bound) { bound_ = bound; }
    bool IsNull() const { return VarIsClear(value_); }
    void Clear();

    // Each setter also sets the data type, as the class library's do.
    std::string AsString() const { return value_.ToString(); }
    void SetAsString(const std::string& value);
    int AsInteger() const { return value_.ToInteger(); }
    void SetAsInteger(int value);
    double AsFloat() const { return value_.ToDouble(); }
    void SetAsFloat(double value);
    rtl::Currency AsCurrency() const { return value_.ToCurrency(); }
    void SetAsCurrency(rtl::Currency value);
    rtl::TDateTime AsDateTime() const { return value_.ToDateTime(); }
    void SetAsDateTime(rtl::TDateTime value);
    void SetAsDate(rtl::TDateTime value);
    bool AsBoolean() const { return value_.ToBoolean(); }
    void SetAsBoolean(bool value);
    // Data type and value of the field's current record.
    void AssignField(const TField& field);

  private:
    std::string name_;
    TFieldType dataType_;
    TParamType paramType_;
    Variant value_ = Variant::Null();
    bool bound_ = false;
};

class TParams {
  public:
    TParams() = default;
    TParams(const TParams& other);
    TParams& operator=(const TParams& other);

    int Count() const { return static_cast<int>(items_.size()); }
    TParam& operator[](int index) const { return *items_.at(index); }
    TParam& Items(int index) const { return (*this)[index]; }
    TParam* FindParam(std::string_view name) const;    // without regard to case
    TParam& ParamByName(std::string_view name) const;  // "Parameter 'X' not found"
    TParam& CreateParam(TFieldType type, const std::string& name, TParamType paramType);
    void Clear() { items_.clear(); }
    // Copies data type, kind and value into the parameters of the same name.
    void AssignValues(const TParams& other);

  private:
    std::vector<std::unique_ptr<TParam>> items_;
};

struct ParsedSql {
    std::string text;                // what the database receives
    std::vector<std::string> names;  // distinct parameter names, in text order, as written
};

ParsedSql ParseSql(std::string_view sql);

}  // namespace data
