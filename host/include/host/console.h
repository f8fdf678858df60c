// The database console: runs a script statement by statement, as db::splitScript cuts it,
// on one session. A query prints a header line with its column names and one line per row,
// the values (value_format.h) separated by " | "; INSERT, UPDATE, DELETE and MERGE print
// "N row(s)"; DDL, blocks and transaction control print nothing. The first error stops the
// script: its text goes to the error stream with the line the statement starts on. Read
// from a stream, each statement runs as soon as its last line has arrived, so a user typing
// at the console sees each result at once; a statement cancelled by Ctrl+C
// (console_cancel.h) is reported as an error and the console reads on.
#pragma once

#include <istream>
#include <ostream>
#include <string_view>
#include <vector>

#include "db/script.h"
#include "db/session.h"

namespace host {

class Console {
  public:
    Console(db::Session& session, std::ostream& out, std::ostream& err)
        : session_(session), out_(out), err_(err) {}

    // False when a statement failed or was cancelled.
    bool run(std::string_view script);
    bool run(std::istream& in);

  private:
    db::Session& session_;
    std::ostream& out_;
    std::ostream& err_;

    enum class Outcome { Done, Failed, Cancelled };
    // firstLine: the line of the whole input on which the statements' text begins.
    Outcome runAll(const std::vector<db::ScriptStatement>& statements, int firstLine);
    void runStatement(const db::ScriptStatement& statement);
    void printRows(db::Statement& statement);
};

}  // namespace host
