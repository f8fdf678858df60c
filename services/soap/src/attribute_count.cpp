/*
 * Answers in one forward pass that holds only a quote state and a counter, and stops at the first
 * tag over the limit.
 */
#include "attribute_count.h"

#include <cstring>

namespace soap::xml {

bool SomeStartTagHasMoreAttributesThan(std::string_view text, std::size_t most) {
    const char* at = text.data();
    const char* const end = at + text.size();
    while ((at = static_cast<const char*>(
                std::memchr(at, '<', static_cast<std::size_t>(end - at)))) != nullptr) {
        ++at;
        if (at != end && (*at == '/' || *at == '!' || *at == '?'))
            continue;
        std::size_t attributes = 0;
        char quote = 0;
        for (; at != end && *at != '<' && (quote != 0 || *at != '>'); ++at) {
            if (quote != 0) {
                if (*at == quote)
                    quote = 0;
            } else if (*at == '"' || *at == '\'') {
                quote = *at;
            } else if (*at == '=' && ++attributes > most) {
                // Counts before it compares, so exactly most attributes still pass: with most at
                // 2, the third "=" returns true.
                return true;
            }
        }
    }
    return false;
}

}  // namespace soap::xml
