// Tokens of the Oracle SQL and PL/SQL the modules send. Comments are skipped by the
// tokenizer (they never change a statement's meaning), hints included; string literals keep
// their inner quotes undoubled; unquoted identifiers are upper-cased, quoted ones kept as
// written, so that `select "Data" from dual` and `SELECT data FROM DUAL` name different
// columns exactly as the server does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace db::sql {

enum class TokenKind {
    Identifier,        // text upper-cased: select -> SELECT
    QuotedIdentifier,  // text as written between the double quotes
    Number,            // 12, 1.5, .5, 1e3
    String,            // text without the quotes, '' undoubled
    Bind,              // :name or :1, text is the name upper-cased without the colon
    Symbol,            // ( ) , . ; + - * / || = <> != ^= < > <= >= := => % @ ..
    End
};

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;
    int line = 1;
    int column = 1;
    std::size_t offset = 0;  // byte offset of the token in the statement text
    std::size_t length = 0;  // bytes of source text the token covers

    bool is(TokenKind k) const { return kind == k; }
    bool isSymbol(std::string_view s) const { return kind == TokenKind::Symbol && text == s; }
    // An unquoted identifier with this (upper-case) text: a keyword in this position.
    bool isWord(std::string_view w) const { return kind == TokenKind::Identifier && text == w; }
};

// Throws db::OraError for an unterminated literal, quoted name or comment, or a character
// that belongs to no token.
std::vector<Token> tokenize(std::string_view text);

}  // namespace db::sql
