/*
 * Turns a catalogue's text into Line records and holds the checks that are run on a statement.
 * SplitLines cuts the text at newlines and each line at blanks: the first token becomes the
 * keyword, a later token with '=' a field, and the rest positional words. Errors go through
 * Line::Fail, which uses the catalogue name and line number stored at the split. The split itself
 * rejects only a repeated field; Word, RequireField and Expect test a statement against what their
 * caller asks for.
 */
#include <algorithm>

#include "catalogue_internal.h"
#include "rtl/exceptions.h"

namespace soap::catalogue_internal {
namespace {

// The carriage return counts as a blank, so a file with CRLF line ends gives the same tokens as
// one with bare newlines.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

}  // namespace

void Line::Fail(const std::string& what) const {
    throw rtl::Exception("catalogue " + catalogue + ", line " + std::to_string(number) + ": " +
                         what);
}

const std::string& Line::Word(std::size_t index, std::string_view what) const {
    if (index >= words.size())
        Fail(keyword + " needs " + std::string(what));
    return words[index];
}

std::optional<std::string> Line::Field(std::string_view key) const {
    auto found = fields.find(key);
    if (found == fields.end())
        return std::nullopt;
    return found->second;
}

const std::string& Line::RequireField(std::string_view key) const {
    auto found = fields.find(key);
    if (found == fields.end())
        Fail(keyword + " needs " + std::string(key) + "=");
    return found->second;
}

void Line::Expect(std::size_t count, std::initializer_list<std::string_view> known) const {
    // Too few words pass here and surface in Word. With count 2 and three words, words[2] is the
    // first surplus one and is named.
    if (words.size() > count)
        Fail("unexpected \"" + words[count] + "\" on a " + keyword + " line");
    for (const auto& [key, value] : fields) {
        if (std::find(known.begin(), known.end(), key) == known.end())
            Fail("unknown field " + key + "= on a " + keyword + " line");
    }
}

std::vector<Line> SplitLines(std::string_view catalogue, std::string_view text) {
    std::vector<Line> lines;
    int number = 0;
    while (!text.empty()) {
        // Counted before blank and comment lines are dropped, so the number matches the file.
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view rest = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        Line line;
        line.catalogue = std::string(catalogue);
        line.number = number;
        while (true) {
            while (!rest.empty() && IsBlank(rest.front()))
                rest.remove_prefix(1);
            // A '#' opens a comment only before the keyword; later in a line it is part of an
            // ordinary word.
            if (rest.empty() || (line.keyword.empty() && rest.front() == '#'))
                break;
            std::size_t length = 0;
            while (length < rest.size() && !IsBlank(rest[length]))
                ++length;
            const std::string_view token = rest.substr(0, length);
            rest.remove_prefix(length);
            // Only the first '=' splits: "a=b=c" gives key "a" and value "b=c", and "a=" gives an
            // empty value.
            const std::size_t equals = token.find('=');
            if (line.keyword.empty()) {
                line.keyword = std::string(token);
            } else if (equals == std::string_view::npos) {
                line.words.emplace_back(token);
            } else {
                const std::string key(token.substr(0, equals));
                if (!line.fields.emplace(key, token.substr(equals + 1)).second)
                    line.Fail("the field " + key + "= is given twice");
            }
        }
        if (!line.keyword.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace soap::catalogue_internal
