// ZEVRA's text functions of registrations and hours. FORMATA_CNPJ writes the digits of a
// registration in its mask: 14 digits as a CNPJ, 11212333000181 -> 11.222.333/0001-81; 11 as
// a CPF, 12345678909 -> 123.456.789-09. With the kind of person ("J" company, "F" person) a
// registration that lost its leading zeros is padded back first; anything else comes back as
// it was. SO_NUMERO keeps the digits only. CONVERTE_NUMERO_EM_HORAS writes a number of days
// as hours and minutes: 0.3125 -> "07:30", 1.5 -> "36:00".
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "db/session.h"
#include "routine_tables.h"
#include "rtl/ascii.h"

namespace database {
namespace {

constexpr std::string_view kCnpjMask = "99.999.999/9999-99";
constexpr std::string_view kCpfMask = "999.999.999-99";

std::string digitsOf(std::string_view text) {
    std::string digits;
    for (char c : text) {
        if (rtl::ascii::IsDigit(c))
            digits += c;
    }
    return digits;
}

std::size_t digitsIn(std::string_view mask) {
    return digitsOf(mask).size();
}

std::string masked(const std::string& digits, std::string_view mask) {
    std::string out;
    std::size_t next = 0;
    for (char m : mask)
        out += m == '9' ? digits[next++] : m;
    return out;
}

// The mask of a registration of `digits` digits for the kind of person, or none.
std::string_view maskFor(std::size_t digits, std::string_view kind) {
    if (kind == "J")
        return digits <= digitsIn(kCnpjMask) ? kCnpjMask : std::string_view();
    if (kind == "F")
        return digits <= digitsIn(kCpfMask) ? kCpfMask : std::string_view();
    if (digits == digitsIn(kCnpjMask))
        return kCnpjMask;
    if (digits == digitsIn(kCpfMask))
        return kCpfMask;
    return {};
}

db::Value formataCnpj(db::Session&, std::vector<db::Value>& args) {
    if (args.at(0).isNull())
        return {};
    const std::string text =
        args.at(0).isNumber() ? std::to_string(args.at(0).asInteger()) : args.at(0).text();
    const std::string kind = args.at(1).isNull() ? "" : rtl::ascii::Upper(args.at(1).text());
    std::string digits = digitsOf(text);
    std::string_view mask = maskFor(digits.size(), kind);
    if (digits.empty() || mask.empty())
        return text;
    digits.insert(0, digitsIn(mask) - digits.size(), '0');
    return masked(digits, mask);
}

db::Value soNumero(db::Session&, std::vector<db::Value>& args) {
    const db::Value& text = args.at(0);
    if (text.isNull())
        return {};
    if (text.isNumber())
        return digitsOf(std::to_string(text.asInteger()));
    return digitsOf(text.text());
}

db::Value converteNumeroEmHoras(db::Session&, std::vector<db::Value>& args) {
    if (args.at(0).isNull())
        return {};
    const long long minutes = std::llround(args.at(0).asReal() * 24 * 60);
    const long long whole = minutes < 0 ? -minutes : minutes;
    char text[32];
    std::snprintf(text, sizeof text, "%s%02lld:%02lld", minutes < 0 ? "-" : "", whole / 60,
                  whole % 60);
    return std::string(text);
}

}  // namespace

std::vector<db::RoutineDef> zevraTextRoutines() {
    using db::OraType;
    const auto text = in("P_TEXTO", OraType::Varchar2);
    // clang-format off
    return readingOnly({
        // name                             parameters                                       function  result             body
        {"ZEVRA.FORMATA_CNPJ",              {in("P_DOCUMENTO", OraType::Varchar2),
                                             optional("P_TIPO_PESSOA", OraType::Varchar2, {})}, true, OraType::Varchar2, formataCnpj},
        {"ZEVRA.SO_NUMERO",                 {text},                                          true,     OraType::Varchar2, soNumero},
        {"ZEVRA.CONVERTE_NUMERO_EM_HORAS",  {in("P_NUMERO", OraType::Number)},               true,     OraType::Varchar2, converteNumeroEmHoras},
    });
    // clang-format on
}

}  // namespace database
