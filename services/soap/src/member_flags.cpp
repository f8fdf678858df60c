/*
 * Converts member flags to and from comma-separated words through one table, so both directions
 * use the same spelling.
 */
#include "services/soap/member_flags.h"

#include "rtl/exceptions.h"

namespace soap {
namespace {

struct FlagWord {
    MemberFlag flag;
    std::string_view word;
};

constexpr FlagWord kWords[] = {
    {MemberFlag::Optional, "optional"},   {MemberFlag::Unbounded, "unbounded"},
    {MemberFlag::Nillable, "nillable"},   {MemberFlag::Unqualified, "unqualified"},
    {MemberFlag::Reference, "reference"},
};

}  // namespace

// Empty text gives no flags. Words must match exactly, without spaces around them. A trailing
// comma leaves nothing to read and passes, but "optional,,nillable" throws for the empty word
// between.
MemberFlags MemberFlags::Parse(std::string_view words) {
    MemberFlags flags;
    while (!words.empty()) {
        const std::size_t comma = words.find(',');
        const std::string_view word = words.substr(0, comma);
        bool known = false;
        for (const FlagWord& candidate : kWords) {
            if (candidate.word == word) {
                flags = flags | candidate.flag;
                known = true;
            }
        }
        if (!known)
            throw rtl::Exception("unknown member flag \"" + std::string(word) + "\"");
        words = comma == std::string_view::npos ? std::string_view() : words.substr(comma + 1);
    }
    return flags;
}

// Words come in table order, whatever order was parsed: "nillable,optional" returns as
// "optional,nillable".
std::string MemberFlags::Words() const {
    std::string words;
    for (const FlagWord& candidate : kWords) {
        if (Has(candidate.flag))
            words += (words.empty() ? "" : ",") + std::string(candidate.word);
    }
    return words;
}

}  // namespace soap
