// Script splitting for the console and for database creation: one pass over the text that
// steps over literals, quoted names and comments whole, so that a ";" or a "/" inside them
// ends nothing. Whether a statement is a PL/SQL block is decided from its first words, once
// its first end-of-line ";" is reached.
#include "db/script.h"

#include "rtl/ascii.h"

namespace db {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

bool isWordChar(char c) {
    return rtl::ascii::IsLetterOrDigit(c) || c == '_' || c == '$' || c == '#';
}

// Reads the next word of a statement's head, stepping over blanks, line breaks and comments;
// upper case, empty when the next token is no word.
std::string nextWord(std::string_view text, std::size_t& pos) {
    for (;;) {
        while (pos < text.size() && rtl::ascii::IsSpace(text[pos]))
            ++pos;
        if (text.substr(pos, 2) == "--") {
            while (pos < text.size() && text[pos] != '\n')
                ++pos;
        } else if (text.substr(pos, 2) == "/*") {
            std::size_t end = text.find("*/", pos + 2);
            pos = end == std::string_view::npos ? text.size() : end + 2;
        } else {
            break;
        }
    }
    std::string word;
    while (pos < text.size() && isWordChar(text[pos])) {
        word += rtl::ascii::ToUpper(text[pos]);
        ++pos;
    }
    return word;
}

bool startsBlock(std::string_view statement) {
    if (statement.substr(0, 2) == "<<")
        return true;  // a labelled block
    std::size_t pos = 0;
    std::string word = nextWord(statement, pos);
    if (word == "BEGIN" || word == "DECLARE")
        return true;
    if (word != "CREATE")
        return false;
    word = nextWord(statement, pos);
    if (word == "OR") {
        if (nextWord(statement, pos) != "REPLACE")
            return false;
        word = nextWord(statement, pos);
    }
    if (word == "EDITIONABLE" || word == "NONEDITIONABLE")
        word = nextWord(statement, pos);
    return word == "PROCEDURE" || word == "FUNCTION" || word == "PACKAGE" || word == "TRIGGER" ||
           word == "TYPE";
}

std::string_view trimRight(std::string_view text) {
    while (!text.empty() && rtl::ascii::IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

class Splitter {
  public:
    explicit Splitter(std::string_view text) : text_(text) {}

    std::vector<ScriptStatement> run() {
        bool lineStart = true;
        while (pos_ < text_.size()) {
            if (lineStart && slashLine()) {
                if (inStatement())
                    finish(pos_, true);
                skipLine();
                continue;
            }
            char c = text_[pos_];
            if (c == '\n') {
                ++line_;
                ++pos_;
                lineStart = true;
                continue;
            }
            lineStart = false;
            if (isBlank(c)) {
                ++pos_;
            } else if (text_.substr(pos_, 2) == "--") {
                while (pos_ < text_.size() && text_[pos_] != '\n')
                    ++pos_;
            } else if (text_.substr(pos_, 2) == "/*") {
                skipUntil("*/", pos_ + 2);
            } else {
                if (!inStatement())
                    begin();
                if (c == '\'' || c == '"') {
                    skipUntil(std::string_view(&text_[pos_], 1), pos_ + 1);
                } else if (c == ';' && restOfLineIsBlank(pos_ + 1) && !block()) {
                    finish(pos_, true);
                    ++pos_;
                } else {
                    ++pos_;
                }
            }
        }
        if (inStatement())
            finish(text_.size(), false);
        return std::move(statements_);
    }

  private:
    static constexpr std::size_t none = std::string_view::npos;

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    std::size_t start_ = none;
    int startLine_ = 0;
    int blockState_ = -1;  // -1 not decided yet, else 0 or 1
    std::vector<ScriptStatement> statements_;

    bool inStatement() const { return start_ != none; }

    void begin() {
        start_ = pos_;
        startLine_ = line_;
        blockState_ = -1;
    }

    bool block() {
        if (blockState_ < 0)
            blockState_ = startsBlock(text_.substr(start_)) ? 1 : 0;
        return blockState_ == 1;
    }

    void finish(std::size_t end, bool terminated) {
        std::string_view text = trimRight(text_.substr(start_, end - start_));
        statements_.push_back({std::string(text), startLine_, terminated});
        start_ = none;
    }

    // Moves past the closing text (a quote doubled inside a literal closes and reopens it,
    // which comes to the same); an unclosed one runs to the end of the script.
    void skipUntil(std::string_view closing, std::size_t from) {
        std::size_t end = text_.find(closing, from);
        std::size_t stop = end == none ? text_.size() : end + closing.size();
        for (; pos_ < stop; ++pos_) {
            if (text_[pos_] == '\n')
                ++line_;
        }
    }

    bool restOfLineIsBlank(std::size_t from) const {
        while (from < text_.size() && isBlank(text_[from]))
            ++from;
        return from == text_.size() || text_[from] == '\n' || text_.substr(from, 2) == "--";
    }

    bool slashLine() const {
        std::size_t p = pos_;
        while (p < text_.size() && isBlank(text_[p]))
            ++p;
        if (p == text_.size() || text_[p] != '/')
            return false;
        ++p;
        while (p < text_.size() && isBlank(text_[p]))
            ++p;
        return p == text_.size() || text_[p] == '\n';
    }

    void skipLine() {
        while (pos_ < text_.size() && text_[pos_] != '\n')
            ++pos_;
        if (pos_ < text_.size()) {
            ++pos_;
            ++line_;
        }
    }
};

}  // namespace

std::vector<ScriptStatement> splitScript(std::string_view script) {
    return Splitter(script).run();
}

}  // namespace db
