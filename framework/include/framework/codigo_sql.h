// A statement's text as the server reads it: quoted texts and names, line and block comments,
// and the depth of parentheses around each character of code. The title sorts look for their
// clauses and markers only at the outer level, so a subquery keeps its own:
//     SELECT * FROM ( SELECT A FROM T /* Clausula ORDER BY */ ORDER BY A ) X
// holds the marker at depth 1, and no marker at the outer level.
#pragma once

#include <string>
#include <string_view>

namespace framework {

// Calls code(position, depth) for each character outside quoted texts, quoted names and
// comments, and comment(position, depth) at the start of each block comment, with the depth of
// parentheses it lies in. Answers whether the text ends inside a line comment.
template <class Code, class Comment>
bool PercorreCodigo(std::string_view sql, Code code, Comment comment) {
    constexpr std::size_t npos = std::string_view::npos;
    int depth = 0;
    std::size_t i = 0;
    while (i < sql.size()) {
        const char c = sql[i];
        if (c == '\'' || c == '"') {
            const std::size_t end = sql.find(c, i + 1);
            i = end == npos ? sql.size() : end + 1;
        } else if (sql.substr(i, 2) == "--") {
            const std::size_t end = sql.find('\n', i);
            if (end == npos)
                return true;
            i = end + 1;
        } else if (sql.substr(i, 2) == "/*") {
            comment(i, depth);
            const std::size_t end = sql.find("*/", i + 2);
            i = end == npos ? sql.size() : end + 2;
        } else {
            if (c == '(')
                ++depth;
            else if (c == ')')
                --depth;
            code(i, depth);
            ++i;
        }
    }
    return false;
}

template <class Code>
bool PercorreCodigo(std::string_view sql, Code code) {
    return PercorreCodigo(sql, code, [](std::size_t, int) {});
}

// The position of the last block comment that is exactly `marcador` and stands outside every
// parenthesis, or npos.
std::size_t UltimoMarcadorExterno(std::string_view sql, std::string_view marcador);

}  // namespace framework
