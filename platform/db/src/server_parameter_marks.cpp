/*
 * One scanner finds a marker followed by digits outside quotes and hands its range and number to a
 * callback, which either rewrites the mark or records its number.
 */
#include "server_parameter_marks.h"

#include <cctype>

namespace db::server {
namespace {

// Calls found(start, end, number) for each parameter the text names with the marker ('?' or
// '$' and a number), outside quoted text and names.
template <class Found>
void forEachParameter(const std::string& sql, char marker, Found found) {
    char quote = 0;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        const char c = sql[i];
        if (quote) {
            // A doubled quote closes and at once reopens, so in 'it''s ?1' the mark stays quoted.
            if (c == quote)
                quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == marker && i + 1 < sql.size() &&
                   std::isdigit(static_cast<unsigned char>(sql[i + 1]))) {
            std::size_t number = 0;
            std::size_t j = i + 1;
            while (j < sql.size() && std::isdigit(static_cast<unsigned char>(sql[j])))
                number = number * 10 + static_cast<std::size_t>(sql[j++] - '0');
            found(i, j, number);
            // The loop's ++i then lands on the first character after the digits.
            i = j - 1;
        }
    }
}

}  // namespace

std::string withServerParameters(const std::string& sql) {
    std::string out;
    out.reserve(sql.size());
    std::size_t copied = 0;
    forEachParameter(sql, '?', [&](std::size_t start, std::size_t end, std::size_t) {
        // Copies the text between marks unchanged: for "?1 + ?2" the second call appends " + ".
        out.append(sql, copied, start - copied);
        out += '$';
        out.append(sql, start + 1, end - start - 1);
        copied = end;
    });
    out.append(sql, copied);
    return out;
}

std::vector<bool> namedParameters(const std::string& sql) {
    std::vector<bool> named;
    forEachParameter(sql, '$', [&](std::size_t, std::size_t, std::size_t number) {
        // Numbers count from 1; for 0 the index below would wrap around.
        if (number == 0)
            return;
        // Grows only, so "$3, $1" gives {true, false, true}.
        if (number > named.size())
            named.resize(number);
        named[number - 1] = true;
    });
    return named;
}

}  // namespace db::server
