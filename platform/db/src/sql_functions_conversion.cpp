// TO_CHAR, TO_DATE, TO_NUMBER, the implicit conversions the translator inserts where text
// meets a date or a number, and ||. Format models are parsed once per thread and model text.
#include "convert.h"
#include "date_format_model.h"
#include "number_format_model.h"
#include "sql_functions_internal.h"

namespace db {

Value oraToCharDate(const SqlArgs& a) {
    const double date = a.date(0);
    if (a.count() < 2)
        return Value(dateToText(date, a.nls()));
    return Value(DateFormatModel::cached(a.text(1)).format(date));
}

Value oraToCharNumber(const SqlArgs& a) {
    if (a.count() < 2)
        return a.isText(0) ? a.value(0) : Value(numberToText(a.number(0), a.nls()));
    return Value(NumberFormatModel::cached(a.text(1)).format(a.number(0), a.nls()));
}

// With a model a number is read as its digits, TO_DATE(20261218, 'YYYYMMDD'); without one
// it is a day number already.
Value oraToDate(const SqlArgs& a) {
    if (a.count() < 2)
        return Value::date(a.date(0));
    return Value::date(DateFormatModel::cached(a.text(1)).parse(a.text(0), a.now()));
}

Value oraToNumber(const SqlArgs& a) {
    if (a.count() < 2 || !a.isText(0))
        return a.number(0);
    return NumberFormatModel::cached(a.text(1)).parse(a.text(0), a.nls());
}

Value oraImplicitDate(const SqlArgs& a) {
    return Value::date(a.date(0));
}

Value oraImplicitNumber(const SqlArgs& a) {
    return a.number(0);
}

Value oraConcat(const SqlArgs& a) {
    std::string joined;
    for (int i = 0; i < a.count(); ++i) {
        if (!a.isNull(i))
            a.appendText(i, joined);
    }
    return Value(std::move(joined));
}

}  // namespace db
