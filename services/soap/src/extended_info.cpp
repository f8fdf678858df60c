/*
 * Searches and prints name and value pairs in stored order, so the first of several equal names is
 * the one found.
 */
#include "services/soap/extended_info.h"

namespace soap {

std::optional<std::string> ExtendedInfo::Find(std::string_view name) const {
    for (const auto& [entryName, value] : entries_) {
        if (entryName == name)
            return value;
    }
    return std::nullopt;
}

std::string ExtendedInfo::Text() const {
    std::string text = "[";
    for (const auto& [name, value] : entries_) {
        // Only the bracket is there before the first entry.
        if (text.size() > 1)
            text += ", ";
        text += name + "=\"" + value + "\"";
    }
    return text + "]";
}

}  // namespace soap
