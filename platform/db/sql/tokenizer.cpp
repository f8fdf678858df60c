// The tokenizer: one pass over the statement text, tracking line and column for errors.
#include "error_internal.h"
#include "rtl/ascii.h"
#include "token.h"

namespace db::sql {
namespace {

// Bytes from 0x80 up are parts of UTF-8 names.
bool isIdentStart(char c) {
    return rtl::ascii::IsLetter(c) || static_cast<unsigned char>(c) >= 0x80;
}
// Digits, "_", "$" and "#" may continue a name but not start one, so "A_1" is one identifier while
// "_A" is refused in scanSymbol. scanBind accepts this wider set from the first character, which
// is what lets ":1" be a bind.
bool isIdentPart(char c) {
    return rtl::ascii::IsLetterOrDigit(c) || c == '_' || c == '$' || c == '#' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// Serves one run() over one text: the position is never reset, and the view must stay valid until
// run() returns.
class Tokenizer {
  public:
    explicit Tokenizer(std::string_view text) : text_(text) {}

    // The list ends with one End token, even for blank text. Its offset is the text's size and its
    // length 0, so an error about a missing continuation still has a position to report.
    std::vector<Token> run() {
        std::vector<Token> tokens;
        for (;;) {
            skipSpaceAndComments();
            Token token;
            token.line = line_;
            token.column = column();
            token.offset = pos_;
            if (pos_ >= text_.size()) {
                tokens.push_back(token);
                return tokens;
            }
            scan(token);
            // Measured in source bytes, not from token.text, because the two differ: the literal
            // 'it''s' covers 7 bytes but its text is the 4 characters it's.
            token.length = pos_ - token.offset;
            tokens.push_back(std::move(token));
        }
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    std::size_t lineStart_ = 0;

    // Counts bytes from the line's first byte, starting at 1, so a two-byte UTF-8 character moves
    // the column by two.
    int column() const { return static_cast<int>(pos_ - lineStart_) + 1; }
    char peek(std::size_t ahead = 0) const {
        // Reading past the end gives NUL, which lets callers look ahead freely. A real NUL in the
        // text looks the same, so loops that could meet one also compare pos_ with the size.
        return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
    }
    // Needs pos_ to be inside the text. Everything consumed passes through here, including the
    // insides of comments and literals; moving pos_ directly would lose line breaks and skew later
    // positions.
    void advance() {
        if (text_[pos_] == '\n') {
            ++line_;
            lineStart_ = pos_ + 1;
        }
        ++pos_;
    }

    [[noreturn]] void fail(const errors::Message& detail, int line, int col) {
        throw errors::syntax(detail, line, col);
    }

    void skipSpaceAndComments() {
        while (pos_ < text_.size()) {
            char c = peek();
            if (rtl::ascii::IsSpace(c)) {
                advance();
            } else if (c == '-' && peek(1) == '-') {
                // Stops in front of the newline, which the next round of the outer loop handles; a
                // comment on the last line simply ends with the text.
                while (pos_ < text_.size() && peek() != '\n')
                    advance();
            } else if (c == '/' && peek(1) == '*') {
                // Kept because an unterminated comment is noticed only at the end of the text,
                // while the error should point at its opening.
                int line = line_, col = column();
                advance();
                advance();
                while (pos_ < text_.size() && !(peek() == '*' && peek(1) == '/'))
                    advance();
                if (pos_ >= text_.size())
                    fail(errors::oraMessage<1742>(), line, col);
                advance();
                advance();
            } else {
                return;
            }
        }
    }

    void scan(Token& token) {
        char c = peek();
        if (isIdentStart(c)) {
            token.kind = TokenKind::Identifier;
            while (pos_ < text_.size() && isIdentPart(peek()))
                token.text += rtl::ascii::ToUpper(take());
            // N'text' and q'[text]' are not used by the modules; N and Q stay identifiers.
            return;
        }
        // A dot starts a number only when a digit follows: ".5" is a Number, but the dot in "T.ID"
        // goes on to scanSymbol.
        if (rtl::ascii::IsDigit(c) || (c == '.' && rtl::ascii::IsDigit(peek(1)))) {
            scanNumber(token);
            return;
        }
        switch (c) {
            case '\'':
                scanString(token);
                return;
            case '"':
                scanQuotedIdentifier(token);
                return;
            case ':':
                // The "=" of ":=" is no name character, so an assignment falls through to
                // scanSymbol. A colon followed by a blank does too, and is refused there.
                if (isIdentPart(peek(1))) {
                    scanBind(token);
                    return;
                }
                break;
            default:
                break;
        }
        scanSymbol(token);
    }

    void scanNumber(Token& token) {
        token.kind = TokenKind::Number;
        while (rtl::ascii::IsDigit(peek()))
            token.text += take();
        // "1..10" in a FOR loop: the dots belong to the range symbol.
        if (peek() == '.' && peek(1) != '.') {
            token.text += take();
            while (rtl::ascii::IsDigit(peek()))
                token.text += take();
        }
        // The exponent is taken only when a digit really follows, possibly after a sign. "1e-3"
        // becomes "1E-3", whereas "1else" gives the number 1 and then the word ELSE.
        if ((peek() == 'e' || peek() == 'E') &&
            (rtl::ascii::IsDigit(peek(1)) ||
             ((peek(1) == '+' || peek(1) == '-') && rtl::ascii::IsDigit(peek(2))))) {
            token.text += 'E';
            advance();
            if (peek() == '+' || peek() == '-')
                token.text += take();
            while (rtl::ascii::IsDigit(peek()))
                token.text += take();
        }
    }

    char take() {
        char c = peek();
        advance();
        return c;
    }

    // SQLite would end the statement's text at a NUL byte inside a literal or a quoted name.
    void refuseNul() {
        // Indexes the text directly, so callers must have ruled out the end first.
        if (text_[pos_] == '\0')
            fail(errors::oraMessage<911>(""), line_, column());
    }

    void scanString(Token& token) {
        token.kind = TokenKind::String;
        int line = line_, col = column();
        advance();
        for (;;) {
            if (pos_ >= text_.size())
                fail(errors::oraMessage<1756>(), line, col);
            refuseNul();
            char ch = take();
            if (ch == '\'') {
                // A quote directly after a quote is content; any other ends the literal. For
                // 'a''b' the text grows a, ', b. For '' the first quote read finds no partner,
                // leaving a String token with empty text.
                if (peek() == '\'') {
                    advance();
                    token.text += '\'';
                    continue;
                }
                return;
            }
            token.text += ch;
        }
    }

    void scanQuotedIdentifier(Token& token) {
        token.kind = TokenKind::QuotedIdentifier;
        int line = line_, col = column();
        advance();
        for (;;) {
            if (pos_ >= text_.size())
                fail(errors::oraMessage<1740>(), line, col);
            refuseNul();
            char ch = take();
            if (ch == '"')
                break;
            token.text += ch;
        }
        // Unlike a string literal, a quoted name may not be empty.
        if (token.text.empty())
            fail(errors::oraMessage<1741>(), line, col);
    }

    void scanBind(Token& token) {
        token.kind = TokenKind::Bind;
        advance();
        while (pos_ < text_.size() && isIdentPart(peek()))
            token.text += rtl::ascii::ToUpper(take());
    }

    void scanSymbol(Token& token) {
        token.kind = TokenKind::Symbol;
        static constexpr std::string_view twoChar[] = {
            "||", "<>", "!=", "^=", "<=", ">=", ":=", "=>", ".."};
        // Pairs are tried before single characters, otherwise "<=" would come out as "<" and "=".
        // At the last character peek(1) is NUL, which matches no pair.
        for (std::string_view s : twoChar) {
            if (peek() == s[0] && peek(1) == s[1]) {
                token.text = std::string(s);
                advance();
                advance();
                return;
            }
        }
        char c = peek();
        static constexpr std::string_view single = "(),.;+-*/=<>%@";
        if (single.find(c) == std::string_view::npos) {
            fail(errors::oraMessage<911>(""), line_, column());
        }
        token.text = std::string(1, c);
        advance();
    }
};

}  // namespace

std::vector<Token> tokenize(std::string_view text) {
    // The tokens own copies of their text, so they may outlive the statement's text.
    return Tokenizer(text).run();
}

}  // namespace db::sql
