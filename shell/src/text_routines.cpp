/*
 * Small helpers for text replacement, choosing between variants, splitting a date and converting
 * an hour text.
 */
#include "shell/text_routines.h"

#include "rtl/number_format.h"
#include "rtl/strings.h"

namespace shell {

std::string SubstituiTexto(const std::string& text, const std::string& oldText,
                           const std::string& newText) {
    // An empty search text would match at every position without moving forward, so the loop would
    // never end.
    if (oldText.empty())
        return text;
    std::string out;
    std::size_t from = 0;
    for (;;) {
        std::size_t at = text.find(oldText, from);
        if (at == std::string::npos)
            break;
        out.append(text, from, at - from);
        out += newText;
        // Continues after the match in the source, so inserted text is not searched: replacing ":"
        // with "::" ends normally.
        from = at + oldText.size();
    }
    out.append(text, from, std::string::npos);
    return out;
}

// Both values are evaluated before the call, whichever is returned.
data::Variant IIfVariant(const data::Variant& condition, const data::Variant& thenValue,
                         const data::Variant& elseValue) {
    return condition.ToBoolean() ? thenValue : elseValue;
}

DataHora DecompoeDataHora(rtl::TDateTime value) {
    rtl::DateTimeParts p = rtl::DecodeDateTime(value);
    auto word = [](int v) { return static_cast<std::uint16_t>(v); };
    return {word(p.year),   word(p.month),  word(p.day),        word(p.hour),
            word(p.minute), word(p.second), word(p.millisecond)};
}

// Reads characters 1-2 and 4-5 and ignores the third: "06:30" gives 6/24 + 30/1440, about 0.2708.
// Text that is not numeric gives 0.
double HoraParaFracaoDia(const std::string& text) {
    int hours = 0;
    int minutes = 0;
    if (!rtl::TryStrToInt(rtl::Copy(text, 1, 2), hours) ||
        !rtl::TryStrToInt(rtl::Copy(text, 4, 2), minutes)) {
        return 0;
    }
    return hours / 24.0 + minutes / 24.0 / 60.0;
}

}  // namespace shell
