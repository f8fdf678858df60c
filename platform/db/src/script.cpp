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

}  // namespace

void ScriptSplitter::scan(std::vector<ScriptStatement>& done) {
    if (mode_ != Mode::Code && !skipUntil(mode_ == Mode::Comment ? "*/" : closing_, pos_))
        return;
    while (pos_ < text_.size()) {
        if (lineStart_ && slashLine()) {
            if (inStatement())
                finish(pos_, true, done);
            skipLine();
            continue;
        }
        const char c = text_[pos_];
        if (c == '\n') {
            ++line_;
            ++pos_;
            lineStart_ = true;
            continue;
        }
        lineStart_ = false;
        if (isBlank(c)) {
            ++pos_;
        } else if (text_.compare(pos_, 2, "--") == 0) {
            while (pos_ < text_.size() && text_[pos_] != '\n')
                ++pos_;
        } else if (text_.compare(pos_, 2, "/*") == 0) {
            mode_ = Mode::Comment;
            if (!skipUntil("*/", pos_ + 2))
                return;
        } else {
            if (!inStatement())
                begin();
            if (c == '\'' || c == '"') {
                mode_ = Mode::Quoted;
                closing_ = std::string(1, c);
                if (!skipUntil(closing_, pos_ + 1))
                    return;
            } else if (c == ';' && restOfLineIsBlank(pos_ + 1) && !block()) {
                finish(pos_, true, done);
                ++pos_;
            } else {
                ++pos_;
            }
        }
    }
}

std::vector<ScriptStatement> ScriptSplitter::feed(std::string_view text) {
    text_.append(text);
    std::vector<ScriptStatement> done;
    scan(done);
    // What the finished statements took is read no more.
    const std::size_t keep = inStatement() ? start_ : pos_;
    text_.erase(0, keep);
    pos_ -= keep;
    if (inStatement())
        start_ = 0;
    return done;
}

std::vector<ScriptStatement> ScriptSplitter::end() {
    std::vector<ScriptStatement> done;
    if (inStatement())
        finish(text_.size(), false, done);
    text_.clear();
    pos_ = 0;
    mode_ = Mode::Code;
    return done;
}

bool ScriptSplitter::block() {
    if (blockState_ < 0)
        blockState_ = startsBlock(std::string_view(text_).substr(start_)) ? 1 : 0;
    return blockState_ == 1;
}

void ScriptSplitter::begin() {
    start_ = pos_;
    startLine_ = line_;
    blockState_ = -1;
}

void ScriptSplitter::finish(std::size_t end, bool terminated, std::vector<ScriptStatement>& done) {
    const std::string_view text = trimRight(std::string_view(text_).substr(start_, end - start_));
    done.push_back({std::string(text), startLine_, terminated});
    start_ = kNone;
}

// Moves past the closing text (a quote doubled inside a literal closes and reopens it, which
// comes to the same); answers false when the text fed so far ends before it.
bool ScriptSplitter::skipUntil(std::string_view closing, std::size_t from) {
    const std::size_t end = text_.find(closing, from);
    const std::size_t stop = end == std::string::npos ? text_.size() : end + closing.size();
    for (; pos_ < stop; ++pos_) {
        if (text_[pos_] == '\n')
            ++line_;
    }
    if (end == std::string::npos)
        return false;
    mode_ = Mode::Code;
    return true;
}

bool ScriptSplitter::restOfLineIsBlank(std::size_t from) const {
    while (from < text_.size() && isBlank(text_[from]))
        ++from;
    return from == text_.size() || text_[from] == '\n' || text_.compare(from, 2, "--") == 0;
}

bool ScriptSplitter::slashLine() const {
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

void ScriptSplitter::skipLine() {
    while (pos_ < text_.size() && text_[pos_] != '\n')
        ++pos_;
    if (pos_ < text_.size()) {
        ++pos_;
        ++line_;
    }
}

std::vector<ScriptStatement> splitScript(std::string_view script) {
    ScriptSplitter splitter;
    std::vector<ScriptStatement> statements = splitter.feed(script);
    for (ScriptStatement& last : splitter.end())
        statements.push_back(std::move(last));
    return statements;
}

}  // namespace db
