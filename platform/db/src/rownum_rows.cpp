// The rows kept by a ROWNUM condition: the longest run 1..n of row numbers that all satisfy it.
#include "rownum_rows.h"

#include <cmath>

namespace db {

long long rownumRows(std::string_view op, std::optional<double> value) {
    if (!value || std::isnan(*value))
        return 0;
    const double v = *value;
    constexpr double kBeyond = 9.0e18;  // no query has this many rows
    auto upTo = [&](double last) {
        return last >= kBeyond ? kAllRows : static_cast<long long>(last);
    };
    if (op == "<=")
        return v < 1 ? 0 : upTo(std::floor(v));
    if (op == "<")
        return v <= 1 ? 0 : upTo(std::ceil(v) - 1);
    if (op == "=")
        return v == 1 ? 1 : 0;
    if (op == ">")
        return 1 > v ? kAllRows : 0;
    if (op == ">=")
        return 1 >= v ? kAllRows : 0;
    // <>: the first row whose number equals the value stops the rows.
    if (v == 1)
        return 0;
    return v > 1 && v == std::floor(v) ? upTo(v - 1) : kAllRows;
}

long long fewerRows(long long a, long long b) {
    if (a == kAllRows)
        return b;
    if (b == kAllRows)
        return a;
    return a < b ? a : b;
}

}  // namespace db
