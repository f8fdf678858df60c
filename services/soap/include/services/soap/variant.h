// The value of an xs:anyType member or item: empty, one scalar, or an array of scalars, each
// of its own kind. On the wire every value carries its type (xsi:type), so a reader can give it
// back as the same kind.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "services/soap/xs_date_time.h"
#include "services/soap/xs_decimal.h"

namespace soap {

class Variant {
  public:
    using Scalar = std::variant<std::int16_t, std::int32_t, std::int64_t, std::uint8_t, bool,
                                double, std::string, TXSDateTime, TXSDecimal>;
    using Array = std::vector<Scalar>;

    Variant() = default;
    explicit Variant(Scalar scalar) : value_(std::move(scalar)) {}
    explicit Variant(Array array) : value_(std::move(array)) {}

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsArray() const { return std::holds_alternative<Array>(value_); }
    // Raise std::bad_variant_access when it holds the other form.
    const Scalar& AsScalar() const { return std::get<Scalar>(value_); }
    const Array& AsArray() const { return std::get<Array>(value_); }

    bool operator==(const Variant&) const = default;

  private:
    std::variant<std::monostate, Scalar, Array> value_;
};

}  // namespace soap
