// Parser entry and token helpers; the grammar itself lives in parse_*.cpp by construct.
#include <algorithm>
#include <array>

#include "db/error.h"
#include "engine_limits.h"
#include "parser.h"

namespace db::sql {

// Holds the token cursor the grammar methods share, and the entry points that run them.
// parseStatement() tokenizes the text and hands it to statement(), which picks the grammar method
// by the leading words and then insists that nothing is left over. The peek functions look without
// moving, the accept functions consume only on a match, and the expect functions throw when there
// is none. Errors leave through failAt(), which adds the line and column of the token at fault.
std::string Name::joined() const {
    std::string out;
    for (const auto& part : parts) {
        if (!out.empty())
            out += '.';
        out += part;
    }
    return out;
}

// The comparison is exact, so a word has to come in the upper-case spelling of the table. A word
// added here is also refused by identifier() as an unquoted name, not just as an alias. The array
// size must follow the list: unused slots would be empty strings and make the empty word reserved.
bool isReservedWord(std::string_view word) {
    // Words that end an expression or a FROM item, so they are never taken as aliases.
    static constexpr std::array<std::string_view, 60> reserved = {
        "SELECT",    "FROM",   "WHERE",   "GROUP",  "HAVING",  "ORDER",     "UNION",  "INTERSECT",
        "MINUS",     "EXCEPT", "CONNECT", "START",  "JOIN",    "INNER",     "LEFT",   "RIGHT",
        "FULL",      "OUTER",  "CROSS",   "ON",     "USING",   "INTO",      "VALUES", "SET",
        "AND",       "OR",     "NOT",     "IN",     "IS",      "NULL",      "LIKE",   "BETWEEN",
        "EXISTS",    "CASE",   "WHEN",    "THEN",   "ELSE",    "END",       "AS",     "BY",
        "DISTINCT",  "ALL",    "FOR",     "UPDATE", "DELETE",  "INSERT",    "MERGE",  "WITH",
        "NATURAL",   "ESCAPE", "LOOP",    "BEGIN",  "DECLARE", "EXCEPTION", "IF",     "ELSIF",
        "RETURNING", "PRIOR",  "CREATE",  "WINDOW"};
    return std::find(reserved.begin(), reserved.end(), word) != reserved.end();
}

// The tokens must come from this same text, since sourceText() cuts it by their offsets, and there
// must be at least one, since peek() falls back on the last.
Parser::Parser(std::string_view text, std::vector<Token> tokens)
    : text_(text), tokens_(std::move(tokens)) {}

// Looking past the end gives the last token again: with 3 tokens and the cursor on index 2,
// peek(5) is still token 2. Callers can look ahead without checking the length.
const Token& Parser::peek(std::size_t ahead) const {
    std::size_t i = std::min(pos_ + ahead, tokens_.size() - 1);
    return tokens_[i];
}

// Returns the token it steps over. The cursor stays on the last token, so advancing there returns
// the same one each time.
const Token& Parser::advance() {
    const Token& t = tokens_[pos_];
    if (pos_ + 1 < tokens_.size())
        ++pos_;
    return t;
}

bool Parser::acceptWord(std::string_view word) {
    if (!peek().isWord(word))
        return false;
    advance();
    return true;
}

bool Parser::acceptSymbol(std::string_view symbol) {
    if (!peek().isSymbol(symbol))
        return false;
    advance();
    return true;
}

void Parser::expectWord(std::string_view word) {
    if (!acceptWord(word)) {
        failAt(peek(), errors::oraMessage<905>(word));
    }
}

// Brackets and the comma have messages of their own; other symbols are named in the general one.
void Parser::expectSymbol(std::string_view symbol) {
    if (acceptSymbol(symbol))
        return;
    if (symbol == ")")
        failAt(peek(), errors::oraMessage<907>());
    if (symbol == "(")
        failAt(peek(), errors::oraMessage<906>());
    if (symbol == ",")
        failAt(peek(), errors::oraMessage<917>());
    failAt(peek(), errors::oraMessage<900>(": expected \"" + std::string(symbol) + "\""));
}

bool Parser::peekWord(std::string_view word, std::size_t ahead) const {
    return peek(ahead).isWord(word);
}

bool Parser::peekSymbol(std::string_view symbol, std::size_t ahead) const {
    return peek(ahead).isSymbol(symbol);
}

void Parser::fail(const errors::Message& detail) const {
    failAt(peek(), detail);
}

// Never returns, which is why identifier() can end in unexpected() without a return value.
void Parser::failAt(const Token& token, const errors::Message& detail) const {
    throw errors::syntax(detail, token.line, token.column);
}

void Parser::unexpected() const {
    const Token& t = peek();
    if (t.kind == TokenKind::End)
        failAt(t, errors::oraMessage<921>());
    failAt(t, errors::oraMessage<900>(" near \"" + t.text + "\""));
}

bool Parser::peekIdentifier(std::size_t ahead) const {
    const Token& t = peek(ahead);
    return t.kind == TokenKind::QuotedIdentifier ||
           (t.kind == TokenKind::Identifier && !isReservedWord(t.text));
}

// Quoting lifts the reserved-word check: "ORDER" in quotes is a name, while a bare ORDER fails
// with 904.
std::string Parser::identifier() {
    const Token& t = peek();
    if (t.kind == TokenKind::QuotedIdentifier || t.kind == TokenKind::Identifier) {
        if (t.kind == TokenKind::Identifier && isReservedWord(t.text)) {
            failAt(t, errors::oraMessage<904>(errors::quotedName(t.text)));
        }
        return advance().text;
    }
    unexpected();
}

// A dot is consumed only when a name follows it, so other uses of the dot stay for the caller.
// Only the first part is checked against the reserved words.
Name Parser::qualifiedName() {
    Name name;
    name.parts.push_back(identifier());
    while (peekSymbol(".") &&
           (peek(1).kind == TokenKind::Identifier || peek(1).kind == TokenKind::QuotedIdentifier)) {
        advance();
        name.parts.push_back(advance().text);
    }
    return name;
}

// Covers the tokens from fromToken up to, but not including, the cursor, with the spacing between
// them as typed. In SELECT a + b FROM t, a starts at offset 7 and b ends at 12, which gives "a +
// b". Empty when nothing has been consumed since fromToken.
std::string Parser::sourceText(std::size_t fromToken) const {
    if (fromToken >= pos_)
        return {};
    std::size_t begin = tokens_[fromToken].offset;
    const Token& last = tokens_[pos_ - 1];
    std::size_t end = last.offset + last.length;
    return std::string(text_.substr(begin, end - begin));
}

Pos Parser::position() const {
    return Pos{peek().line, peek().column};
}

// Depth equal to the limit still passes; one more throws. Each call needs its leave() on the
// normal way out, or constructs that merely follow one another would add up as nesting.
void Parser::enter() {
    // Deeply nested input must give an error, never exhaust the stack.
    if (++depth_ > limits::kNesting) {
        fail(errors::oraMessage<22813>(": more than " + std::to_string(limits::kNesting) +
                                       " levels of nesting"));
    }
}

std::unique_ptr<Statement> Parser::statement() {
    auto st = std::make_unique<Statement>();
    st->pos = position();
    // Only peeked at, because query() reads these openers itself; most branches below consume
    // their keyword first.
    if (peekWord("SELECT") || peekWord("WITH") || peekSymbol("(")) {
        st->kind = Statement::Kind::Select;
        st->select = query();
    } else if (acceptWord("INSERT")) {
        st->kind = Statement::Kind::Insert;
        st->insert = insertStatement();
    } else if (acceptWord("UPDATE")) {
        st->kind = Statement::Kind::Update;
        st->update = updateStatement();
    } else if (acceptWord("DELETE")) {
        st->kind = Statement::Kind::Delete;
        st->del = deleteStatement();
    } else if (acceptWord("MERGE")) {
        st->kind = Statement::Kind::Merge;
        st->merge = mergeStatement();
    } else if (acceptWord("CREATE")) {
        // Gets the whole statement, as no kind is set here.
        createStatement(*st);
    } else if (acceptWord("DROP")) {
        st->kind = Statement::Kind::Drop;
        st->drop = std::make_unique<Drop>();
        st->drop->objectType = identifier();
        st->drop->name = qualifiedName();
        // Whatever follows the name is ignored: DROP TABLE T CASCADE CONSTRAINTS keeps just TABLE
        // and T.
        skipToEnd();
    } else if (acceptWord("ALTER")) {
        st->kind = Statement::Kind::AlterTableAdd;
        st->alterTable = alterTable();
    } else if (acceptWord("TRUNCATE")) {
        st->kind = Statement::Kind::Truncate;
        st->truncate = truncateTable();
    } else if (acceptWord("GRANT")) {
        st->kind = Statement::Kind::Grant;
        st->grant = grantStatement();
    } else if (acceptWord("COMMENT")) {
        st->kind = Statement::Kind::Comment;
        skipToEnd();
    } else if (acceptWord("COMMIT")) {
        st->kind = Statement::Kind::Commit;
        acceptWord("WORK");
    } else if (acceptWord("ROLLBACK")) {
        acceptWord("WORK");
        if (acceptWord("TO")) {
            acceptWord("SAVEPOINT");
            st->kind = Statement::Kind::RollbackToSavepoint;
            st->savepointName = identifier();
        } else {
            st->kind = Statement::Kind::Rollback;
        }
    } else if (acceptWord("SAVEPOINT")) {
        st->kind = Statement::Kind::Savepoint;
        st->savepointName = identifier();
    } else if (peekWord("SET") && peekWord("ROLE", 1)) {
        advance();
        advance();
        st->kind = Statement::Kind::SetRole;
        // SET ROLE NONE leaves the role name empty.
        if (!acceptWord("NONE"))
            st->roleName = identifier();
        // Tried only after a role name; after NONE the word is left over and fails the end check
        // below.
        if (!st->roleName.empty() && acceptWord("IDENTIFIED")) {
            expectWord("BY");
            const Token& t = peek();
            if (t.kind != TokenKind::Identifier && t.kind != TokenKind::QuotedIdentifier &&
                t.kind != TokenKind::String && t.kind != TokenKind::Number) {
                unexpected();
            }
            // Passwords are case-sensitive: keep the letters as typed.
            st->rolePassword = t.kind == TokenKind::Identifier
                                   ? std::string(text_.substr(t.offset, t.length))
                                   : t.text;
            advance();
        }
    } else if (peekWord("BEGIN") || peekWord("DECLARE") || peekSymbol("<")) {
        st->kind = Statement::Kind::Block;
        // DECLARE is consumed here, and the flag tells block() about it; subprogram() passes true
        // after IS or AS in the same way.
        bool hasDeclare = acceptWord("DECLARE");
        st->block = block(hasDeclare);
        acceptSymbol(";");
        if (!atEnd())
            unexpected();
        // The end was already checked above, with its own error for leftovers, so the shared check
        // below is skipped.
        return st;
    } else {
        unexpected();
    }
    acceptSymbol(";");
    if (!atEnd()) {
        failAt(peek(), errors::oraMessage<933>());
    }
    return st;
}

// Unlike the end of statement(), this does not allow a closing semicolon.
void Parser::expectEnd() {
    if (!atEnd())
        failAt(peek(), errors::oraMessage<933>());
}

void Parser::skipToEnd() {
    while (!atEnd() && !peekSymbol(";"))
        advance();
}

namespace {

// Names come in order of first appearance, each once: binds a, b, a give {a, b}.
std::vector<std::string> bindNamesIn(const std::vector<Token>& tokens) {
    std::vector<std::string> names;
    for (const Token& t : tokens) {
        if (t.kind != TokenKind::Bind)
            continue;
        if (std::find(names.begin(), names.end(), t.text) == names.end())
            names.push_back(t.text);
    }
    return names;
}

}  // namespace

std::unique_ptr<Statement> parseStatement(std::string_view text) {
    Parser parser(text, tokenize(text));
    return parser.statement();
}

std::unique_ptr<Statement> parseStatement(std::string_view text,
                                          std::vector<std::string>& bindNames) {
    std::vector<Token> tokens = tokenize(text);
    // Collected before the tokens are moved into the parser. It replaces what the caller's vector
    // held, and does so even when the parse then throws.
    bindNames = bindNamesIn(tokens);
    Parser parser(text, std::move(tokens));
    return parser.statement();
}

// The text must be one expression and nothing more; leftover tokens fail in expectEnd().
ExprPtr parseExpression(std::string_view text) {
    Parser parser(text, tokenize(text));
    ExprPtr e = parser.expression();
    parser.expectEnd();
    return e;
}

}  // namespace db::sql
