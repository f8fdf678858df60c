// The conformance tables: statements and the server's documented answers, one file per
// subject under conformance/, read into cases that run on a session of either store.
//
//   -- case: RoundOfADecimalProduct
//   CREATE TABLE T (N NUMBER(15,3));
//   INSERT INTO T VALUES (1.115);
//   SELECT ROUND(3 * N, 2) FROM T;
//   > 3.35
//
// A case runs its statements in order (split as the console splits a script: ";" at the end of
// a line, a PL/SQL block up to a line holding "/"); the lines after a statement say what it
// must answer: "> a | b" a row with its values in order (NULL, numbers in their shortest exact
// form, dates as "2024-03-01 00:00:00", text as it stands), one line per row; "> (no rows)";
// "! ORA-01427" an error whose message starts with that text. A statement without such lines
// must simply succeed. Statements run as the database's owner, until a line "-- as: ANA senha"
// switches the statements after it to a login of ANA (the account made with the engine's own
// Session::createUser, which keeps an account that exists and sets its password); "-- as: SYS"
// switches back to the owner.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "db/session.h"

namespace db::testing {

struct Login {
    std::string user;  // "SYS": the owner
    std::string password;
};

struct Step {
    std::string sql;  // empty for a change of login
    int line;
    std::vector<std::string> rows;  // expected rows, "(no rows)" for none
    std::string error;              // expected start of the error message
    bool checked = false;           // rows or error given
    Login as;
};

struct Case {
    std::string name;  // file stem and case name: "arithmetic_RoundOfADecimalProduct"
    std::string file;
    std::vector<Step> steps;
};

inline void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Every case of every subject, in the order of the files and of the cases in each.
std::vector<Case> AllCases();

// Runs the case's steps on the owner's session of a fresh database, a login's steps on a
// session of that database, failing the test at each step that answers otherwise.
void RunCase(const Case& c, Session& owner, const std::string& database);

}  // namespace db::testing
