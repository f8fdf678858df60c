// The server's errors and range around rtl::Decimal. 0.30000000000000004 keeps all seventeen
// digits as a decimal; the 15 significant digits of a result come from arithmeticResult.
#include "decimal_value.h"

#include <cmath>
#include <cstdlib>

#include "error_internal.h"

namespace db {

// Carries numbers from the engine's values and text into decimals and back, raising the server's
// errors where a number has no place there. A Value that is not an Integer goes through the double
// form, so infinities are refused in one place. Computed results come back through
// arithmeticResult, which settles range and digits before valueOf picks integer or real.
Decimal decimalOf(double value) {
    if (!std::isfinite(value))
        throw errors::oraError<1426>();
    return Decimal(value);
}

Decimal decimalOf(const Value& number) {
    if (number.kind() == ValueKind::Integer)
        return Decimal::FromInteger(number.asInteger());
    return decimalOf(number.asReal());
}

Decimal decimalOfText(const std::string& plain) {
    constexpr long kExponentLimit = 100000;
    const std::size_t e = plain.find_first_of("eE");
    const long exponent =
        e == std::string::npos ? 0 : std::strtol(plain.c_str() + e + 1, nullptr, 10);
    // strtol clamps a huge exponent to the ends of long, so even one of thirty digits lands on the
    // right side of both limits.
    if (exponent > kExponentLimit)
        throw errors::oraError<1426>();
    Decimal d;
    if (exponent >= -kExponentLimit)
        Decimal::FromText(plain, '.', d);
    return d;
}

Decimal quotientOf(const Decimal& a, const Decimal& b, int decimals) {
    if (b.IsZero())
        throw errors::oraError<1476>();
    return Decimal::Quotient(a, b, decimals);
}

Value valueOf(const Decimal& number) {
    std::int64_t whole = 0;
    if (number.TryToInteger(whole))
        return Value(whole);
    double real = 0.0;
    if (!number.TryToDouble(real))
        throw errors::oraError<1426>();
    return Value(real);
}

Value arithmeticResult(Decimal exact) {
    if (exact.IsZero() || exact.Point() < -129)
        return Value(std::int64_t{0});
    if (exact.Point() > 126)
        throw errors::oraError<1426>();
    std::int64_t whole = 0;
    if (exact.TryToInteger(whole))
        return Value(whole);
    // With point 17 the 17 digits of the whole part stay and the fraction is rounded away.
    exact.RoundSignificant(exact.Point() > 15 && exact.Point() <= 18 ? exact.Point() : 15);
    return valueOf(exact);
}

}  // namespace db
