// Splits a script into the statements a database console sends one by one. A statement ends
// with ";" at the end of a line, which is not sent; a PL/SQL block (text starting with BEGIN
// or DECLARE, or CREATE [OR REPLACE] PROCEDURE/FUNCTION/PACKAGE/TRIGGER/TYPE) keeps its
// semicolons and ends with a line holding only "/". So
//     select 'a;' from dual;
//     begin null; end;
//     /
// gives "select 'a;' from dual" (line 1) and "begin null; end;" (line 2). Literals, quoted
// names and comments are never split; comments inside a statement stay in its text, those
// between statements are dropped. Text left at the end of the script is a last statement,
// marked unterminated, so that a console reading line by line knows to wait for more.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "db/export.h"

namespace db {

struct ScriptStatement {
    std::string text;
    int line = 1;            // line of the script on which the statement's first token stands
    bool terminated = true;  // false for text left at the end of the script
};

ZV_DB_API std::vector<ScriptStatement> splitScript(std::string_view script);

// The same split for a script that arrives piece by piece, as a console reads its input: each
// piece ends at the end of a line (or is the rest of the script), and only the new piece is
// read, so that a long script or a long statement costs its length once. Line numbers count
// from the first piece.
class ZV_DB_API ScriptSplitter {
  public:
    // The statements the piece completes.
    std::vector<ScriptStatement> feed(std::string_view piece);
    // At the end of the script: the statement left without its end, marked unterminated.
    std::vector<ScriptStatement> end();

  private:
    enum class Mode { Code, Quoted, Comment };
    static constexpr std::size_t kNone = std::string::npos;

    void scan(std::vector<ScriptStatement>& done);
    bool inStatement() const { return start_ != kNone; }
    bool block();
    void begin();
    void finish(std::size_t end, bool terminated, std::vector<ScriptStatement>& done);
    bool skipUntil(std::string_view closing, std::size_t from);
    bool restOfLineIsBlank(std::size_t from) const;
    bool slashLine() const;
    void skipLine();

    std::string text_;  // from the start of the statement being read
    std::size_t pos_ = 0;
    int line_ = 1;
    bool lineStart_ = true;
    Mode mode_ = Mode::Code;
    std::string closing_;  // the quote that ends the quoted text being read
    std::size_t start_ = kNone;
    int startLine_ = 0;
    int blockState_ = -1;  // -1 not decided yet, else 0 or 1
};

}  // namespace db
