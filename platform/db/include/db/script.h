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

}  // namespace db
