/*
 * Reads an RFC 3339 text into a local date-time. The pattern splits it into fields, and Compor
 * checks that they form a real date and time. If an offset is given, the fields are moved to UTC
 * and from there to the machine's zone, then composed again; without one the first composition is
 * the answer. Each failure ends in Invalida with the text as received.
 */
#include "data_hora_rfc3339.h"

#include <ctime>
#include <regex>
#include <string>

#include "bankslips/pix/pix_exception.h"

namespace pix::detail {

namespace {

[[noreturn]] void Invalida(const std::string& texto) {
    throw EPixError("Data e hora inválida na resposta do servidor PIX: " + texto);
}

// The fields as a day number, when they are a date and a time of day.
rtl::TDateTime Compor(const std::tm& campos, int milissegundos, const std::string& texto) {
    rtl::TDateTime data = 0;
    rtl::TDateTime hora = 0;
    // The pattern checks only digits, so a month 13 or a 30 February is caught here. The additions
    // undo the bases of std::tm, which counts years from 1900 and months from 0.
    if (!rtl::TryEncodeDate(campos.tm_year + 1900, campos.tm_mon + 1, campos.tm_mday, data) ||
        !rtl::TryEncodeTime(campos.tm_hour, campos.tm_min, campos.tm_sec, milissegundos, hora))
        Invalida(texto);
    return rtl::ComposeDateTime(data, hora);
}

}  // namespace

rtl::TDateTime HoraLocalDeRFC3339(std::string_view texto) {
    static const std::regex kForma(
        R"((\d{4})-(\d{2})-(\d{2})[Tt ](\d{2}):(\d{2}):(\d{2})(?:\.(\d+))?([Zz]|[+-]\d{2}:\d{2})?)");
    const std::string valor(texto);
    std::smatch m;
    if (!std::regex_match(valor, m, kForma))
        Invalida(valor);
    std::tm campos{};
    campos.tm_year = std::stoi(m[1]) - 1900;
    campos.tm_mon = std::stoi(m[2]) - 1;
    campos.tm_mday = std::stoi(m[3]);
    campos.tm_hour = std::stoi(m[4]);
    campos.tm_min = std::stoi(m[5]);
    campos.tm_sec = std::stoi(m[6]);
    std::string fracao = m[7].str();
    // A missing fraction becomes "000", so stoi never meets an empty text.
    fracao.resize(3, '0');  // milliseconds: "25" is 250, "123456" is 123
    const int milissegundos = std::stoi(fracao);
    // Composed before any conversion even when an offset follows, because timegm would quietly
    // turn 30 February 2026 into 2 March.
    const rtl::TDateTime comoEscrita = Compor(campos, milissegundos, valor);
    const std::string deslocamento = m[8].str();
    if (deslocamento.empty())
        return comoEscrita;
    // timegm takes the fields as UTC whatever the machine's zone; mktime would apply that zone
    // here already.
    std::time_t segundos = timegm(&campos);
    if (deslocamento != "Z" && deslocamento != "z") {
        const int minutos =
            std::stoi(deslocamento.substr(1, 2)) * 60 + std::stoi(deslocamento.substr(4));
        // A positive offset is ahead of UTC and is subtracted. For "-03:00" the 180 minutes are
        // added, so 10:05 becomes 13:05 UTC.
        segundos -= (deslocamento[0] == '+' ? 1 : -1) * minutos * 60;
    }
    std::tm local{};
    if (localtime_r(&segundos, &local) == nullptr)
        Invalida(valor);
    // The milliseconds are passed along separately, since time_t counts whole seconds and an
    // offset shifts whole minutes only.
    return Compor(local, milissegundos, valor);
}

}  // namespace pix::detail
