/*
 * Turns the engine's values into the parameter arrays that libpq takes, and the text of a result
 * column back into a value. On the way out, assign picks for each value a type number, a format
 * and a pointer, either into the value itself or into a text made for it. On the way back, the
 * column's type number picks the reader for numbers, dates or blobs, and other types stay text.
 * Dates are written and read by fixed positions, so both directions depend on the ISO form.
 */
#include "server_values.h"

#include <libpq-fe.h>

#include <charconv>
#include <cstdio>
#include <memory>

#include "error_internal.h"
#include "rtl/datetime.h"

namespace db::server {
namespace {

// The server's built-in type numbers (its catalog pg_type), fixed since its first releases.
constexpr TypeOid kUnknown = 0;
constexpr TypeOid kBytea = 17;
constexpr TypeOid kText = 25;
constexpr TypeOid kInt8 = 20;
constexpr TypeOid kInt2 = 21;
constexpr TypeOid kInt4 = 23;
constexpr TypeOid kFloat4 = 700;
constexpr TypeOid kFloat8 = 701;
constexpr TypeOid kDate = 1082;
constexpr TypeOid kTimestamp = 1114;
constexpr TypeOid kNumeric = 1700;

// to_chars writes the shortest digits that read back as the same double, so 0.1 goes as "0.1" and
// not as its long binary expansion. It adds no terminator, hence the string is built up to the end
// pointer.
std::string realText(double value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// The zeros in front keep each field at its place: year 987 becomes "0987". Fractions of a second
// are not written.
std::string timestampText(double dayNumber) {
    const rtl::DateTimeParts parts = rtl::DecodeDateTime(dayNumber);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", parts.year, parts.month,
                  parts.day, parts.hour, parts.minute, parts.second);
    return buffer;
}

// The caller makes sure that the text reaches at + count. All count characters must belong to the
// number: "1-" stops after one and is an internal error.
int digitsAt(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + at + count, value);
    if (error != std::errc() || end != text.data() + at + count)
        throw errors::internalError({"server date", std::string(text)});
    return value;
}

// "2026-12-18" or "2026-12-18 12:00:00[.fraction]" (ISO, the connection's DateStyle); a date
// BC has no day number.
Value dateOfText(std::string_view text) {
    // The length check also catches "infinity" and "-infinity", which the server prints for dates
    // without an end and which have 8 and 9 characters.
    if (text.size() < 10 || text.ends_with(" BC"))
        throw errors::oraError<1841>();
    rtl::TDateTime date =
        rtl::EncodeDate(digitsAt(text, 0, 4), digitsAt(text, 5, 2), digitsAt(text, 8, 2));
    // Without a time part the date stays at midnight. A fraction is dropped: "12:00:00.75" reads
    // as 12:00:00.
    if (text.size() >= 19) {
        date =
            rtl::ComposeDateTime(date, rtl::EncodeTime(digitsAt(text, 11, 2), digitsAt(text, 14, 2),
                                                       digitsAt(text, 17, 2), 0));
    }
    return Value::date(date);
}

// A whole number that fits is an integer, as the file store keeps it, also with zeros after
// the point ("7.00" of a numeric(10,2)); any other a double. Beyond a double it is ORA-01426,
// below the least one zero (numeric prints no exponent).
Value numberOfText(std::string_view text) {
    std::string_view digits = text;
    if (const std::size_t point = text.find('.');
        point != std::string_view::npos &&
        text.find_first_not_of('0', point + 1) == std::string_view::npos) {
        digits = text.substr(0, point);
    }
    std::int64_t whole = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), whole);
    // Both checks are needed: "12.50" stops at the point, and 9223372036854775808 is out of range
    // by one; each then goes on as a double.
    if (error == std::errc() && end == digits.data() + digits.size())
        return Value(whole);
    double real = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), real).ec ==
        std::errc::result_out_of_range) {
        // from_chars reports too large and too small with the same error, so the whole part tells
        // them apart: a nonzero one means too large.
        if (!text.starts_with("0.") && !text.starts_with("-0."))
            throw errors::oraError<1426>();
        real = 0;
    }
    return Value(real);
}

Value blobOfText(std::string_view text) {
    std::size_t length = 0;
    // The copy into a string gives the terminating NUL that PQunescapeBytea looks for. The result
    // is libpq's memory, so PQfreemem releases it.
    const std::unique_ptr<unsigned char, decltype(&PQfreemem)> bytes(
        PQunescapeBytea(reinterpret_cast<const unsigned char*>(std::string(text).c_str()), &length),
        &PQfreemem);
    if (!bytes)
        throw errors::internalError({"server bytea", "out of memory"});
    return Value::blob(Bytes(bytes.get(), bytes.get() + length));
}

}  // namespace

void ServerParameters::assign(const std::vector<Value>& values, const std::vector<bool>* named) {
    const std::size_t count = values.size();
    // Grown before the loop: growing while texts are being made would move them and leave the
    // pointers already taken dangling.
    if (texts_.size() < count)
        texts_.resize(count);
    types_.clear();
    pointers_.clear();
    lengths_.clear();
    formats_.clear();
    std::size_t used = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Value& value = values[i];
        TypeOid type = kUnknown;
        int format = 0;
        const char* pointer = nullptr;
        std::size_t length = 0;
        // A text or a blob goes from where the value holds it; other kinds as text made here.
        const auto made = [&](std::string text) {
            std::string& into = texts_[used++];
            into = std::move(text);
            pointer = into.c_str();
            length = into.size();
        };
        // A parameter past the end of named counts as not named: with {false, true} and three
        // values, the first and third go as NULL.
        if (named && (i >= named->size() || !(*named)[i])) {
            type = kText;
        } else {
            switch (value.kind()) {
                // Type 0 with a null pointer: the server infers the type from where the parameter
                // stands.
                case ValueKind::Null:
                    break;
                case ValueKind::Integer:
                    // bigint, which meets an int column's index where numeric would not
                    made(std::to_string(value.asInteger()));
                    type = kInt8;
                    break;
                case ValueKind::Real:
                    made(realText(value.asReal()));
                    type = kNumeric;
                    break;
                // The type stays 0 here too, so the server fits the text to its use, and a text
                // and a NULL give the same type list.
                case ValueKind::Text:
                    pointer = value.text().c_str();
                    length = value.text().size();
                    break;
                case ValueKind::Date:
                    made(timestampText(value.dayNumber()));
                    type = kTimestamp;
                    break;
                case ValueKind::Blob:
                    // an empty blob is no NULL: its pointer must not be null
                    pointer = value.bytes().empty()
                                  ? ""
                                  : reinterpret_cast<const char*>(value.bytes().data());
                    length = value.bytes().size();
                    type = kBytea;
                    format = 1;
                    break;
            }
        }
        types_.push_back(type);
        pointers_.push_back(pointer);
        // libpq reads the length only for a binary parameter; one in text format ends at its NUL.
        lengths_.push_back(static_cast<int>(length));
        formats_.push_back(format);
    }
}

Value valueOfServerText(TypeOid type, std::string_view text) {
    switch (type) {
        case kInt2:
        case kInt4:
        case kInt8:
        case kNumeric:
        case kFloat4:
        case kFloat8:
            // The digits decide the kind, not the column's type: a float8 printed as "3" comes
            // back an Integer, "2.5" a Real.
            return numberOfText(text);
        case kDate:
        case kTimestamp:
            return dateOfText(text);
        case kBytea:
            return blobOfText(text);
        default:
            return Value(std::string(text));
    }
}

}  // namespace db::server
