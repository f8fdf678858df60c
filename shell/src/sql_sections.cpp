/*
 * Switches named sections of an SQL text on or off by rewriting the comment markers around them.
 */
#include "shell/sql_sections.h"

#include "shell/text_routines.h"

namespace shell {
namespace {

struct Markers {
    std::string open, close;
};

Markers live(const std::string& name) {
    return {"/*" + name + "(I)*/", "/*" + name + "(F)*/"};
}
Markers disabled(const std::string& name) {
    return {"/*" + name + "(R)", name + "(R)*/"};
}

}  // namespace

std::string AtivaTrechosSQL(const std::string& sql, const rtl::TStringList& names, bool enable) {
    std::string text = sql;
    for (int i = 0; i < names.Count(); ++i) {
        const std::string& name = names[i];
        Markers from = enable ? disabled(name) : live(name);
        Markers to = enable ? live(name) : disabled(name);
        // Handles one section per pass and ends because each rewritten section no longer starts
        // with the marker searched for.
        for (;;) {
            std::size_t open = text.find(from.open);
            std::size_t close = text.find(from.close);
            if (open == std::string::npos || close == std::string::npos)
                break;
            // A closing marker before the first opening one belongs to no section.
            if (close < open)
                close = text.find(from.close, open);
            if (close == std::string::npos)
                break;
            std::size_t end = close + from.close.size();
            std::string section = text.substr(open, end - open);
            section = SubstituiTexto(section, from.open, to.open);
            section = SubstituiTexto(section, from.close, to.close);
            // Disabling doubles the colons of the section and enabling halves them, so ":id"
            // becomes "::id" and returns intact. A "::" already there becomes four colons and
            // comes back as two.
            section =
                enable ? SubstituiTexto(section, "::", ":") : SubstituiTexto(section, ":", "::");
            text = text.substr(0, open) + section + text.substr(end);
        }
    }
    return text;
}

void AtivaTrechosSQL(data::TQuery& query, const rtl::TStringList& names, bool enable) {
    query.SQL().SetText(AtivaTrechosSQL(query.SQL().Text(), names, enable));
}

}  // namespace shell
