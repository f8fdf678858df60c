// The parts of a generated or hand-written statement that make it what it is, so that two
// statements laid out differently compare by their columns and binds.
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace statement_parts {

// The statement on one line, each run of blanks one space.
inline std::string squeezed(std::string_view sql) {
    std::string out;
    for (char c : sql) {
        const bool blank = c == ' ' || c == '\n';
        if (!(blank && (out.empty() || out.back() == ' ')))
            out += blank ? ' ' : c;
    }
    return out;
}

inline std::vector<std::string> listed(const std::string& text) {
    std::vector<std::string> items;
    std::istringstream in(text);
    for (std::string item; std::getline(in, item, ',');)
        items.push_back(item.substr(item.find_first_not_of(' ')));
    return items;
}

inline std::string between(const std::string& text, const std::string& open,
                           const std::string& close, std::size_t from = 0) {
    const std::size_t start = text.find(open, from) + open.size();
    return text.substr(start, text.find(close, start) - start);
}

// Column to the value it is given, of an insert with a column list.
inline std::map<std::string, std::string> inserted(std::string_view sql) {
    const std::string text = squeezed(sql);
    const std::size_t values = text.find("VALUES");
    const std::vector<std::string> columns = listed(between(text, "(", ")"));
    const std::vector<std::string> bound = listed(between(text, "(", ")", values));
    std::map<std::string, std::string> out;
    for (std::size_t i = 0; i < columns.size() && i < bound.size(); ++i)
        out[columns[i]] = bound[i];
    return out;
}

// Column to the value it is set to, and the condition, of an update.
inline std::pair<std::map<std::string, std::string>, std::string> updated(std::string_view sql) {
    const std::string text = squeezed(sql);
    std::map<std::string, std::string> out;
    for (const std::string& set : listed(between(text, " SET ", " WHERE ")))
        out[set.substr(0, set.find(" = "))] = set.substr(set.find(" = ") + 3);
    return {out, text.substr(text.find(" WHERE ") + 7)};
}

// The names of a select's columns.
inline std::vector<std::string> selected(std::string_view sql) {
    std::vector<std::string> out;
    for (const std::string& item : listed(between(squeezed(sql), "*/ ", " FROM")))
        out.push_back(item.substr(item.find_last_of(". ") + 1));
    return out;
}

}  // namespace statement_parts
