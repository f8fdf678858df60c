/*
 * Reads conformance scripts into cases and plays a case back against a session. AllCases takes the
 * .sql files in path order, and ReadCases walks each line by line, collecting statement text until
 * a marker line or the end of the file makes flush split it into steps. Expectations attach to the
 * last step, so the text before them has to be flushed first. RunCase goes through the steps in
 * order, changes session on a step with empty SQL, and compares the rows that Answer formats with
 * the expected ones.
 */
#include "conformance_cases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "db/error.h"
#include "db/script.h"
#include "rtl/datetime.h"

namespace db::testing {
namespace {

namespace fs = std::filesystem;

bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

// The statements of the text, the last one taking the expectations that follow it.
void AddStatements(Case& c, const std::string& text, int firstLine) {
    for (const ScriptStatement& statement : splitScript(text))
        c.steps.push_back({statement.text, firstLine + statement.line - 1, {}, {}, false, {}});
}

std::vector<Case> ReadCases(const fs::path& file) {
    std::vector<Case> cases;
    std::ifstream in(file);
    std::string line;
    std::string pending;
    int pendingLine = 0;
    // Text met before the first case has no case to go to and is dropped here.
    auto flush = [&] {
        if (!cases.empty() && !pending.empty())
            AddStatements(cases.back(), pending, pendingLine);
        pending.clear();
    };
    for (int number = 1; std::getline(in, line); ++number) {
        if (StartsWith(line, "-- case: ")) {
            flush();
            // The file stem keeps equal case names in two files apart. The result becomes a test
            // name, where googletest takes only letters, digits and underscores.
            cases.push_back({file.stem().string() + "_" + line.substr(9), file.string(), {}});
        } else if (StartsWith(line, "-- as: ") && !cases.empty()) {
            flush();
            std::istringstream words(line.substr(7));
            Login as;
            words >> as.user >> as.password;
            cases.back().steps.push_back({{}, number, {}, {}, false, as});
        } else if (StartsWith(line, "> ") || StartsWith(line, "! ")) {
            flush();
            // A change of login leaves a step with empty SQL, which cannot take an expectation.
            if (cases.empty() || cases.back().steps.empty() ||
                cases.back().steps.back().sql.empty()) {
                ADD_FAILURE() << file << ":" << number << ": an expectation without a statement";
                continue;
            }
            Step& step = cases.back().steps.back();
            step.checked = true;
            if (line[0] == '>')
                step.rows.push_back(line.substr(2));
            else
                step.error = line.substr(2);
        } else {
            if (pending.empty())
                pendingLine = number;
            pending += line + "\n";
        }
    }
    flush();
    return cases;
}

}  // namespace

std::vector<Case> AllCases() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(ZV_CONFORMANCE_DIR)) {
        if (entry.path().extension() == ".sql")
            files.push_back(entry.path());
    }
    // directory_iterator promises no order; sorting keeps the order of the tests stable.
    std::sort(files.begin(), files.end());
    std::vector<Case> cases;
    for (const fs::path& file : files) {
        for (Case& c : ReadCases(file))
            cases.push_back(std::move(c));
    }
    return cases;
}

namespace {

std::string Shown(const Value& value) {
    switch (value.kind()) {
        case ValueKind::Null:
            return "NULL";
        case ValueKind::Integer:
            return std::to_string(value.asInteger());
        // to_chars without a precision writes the shortest digits that read back as the same
        // double. It adds no terminating zero, so the string is built up to ptr.
        case ValueKind::Real: {
            char text[32];
            return std::string(text, std::to_chars(text, text + sizeof text, value.asReal()).ptr);
        }
        case ValueKind::Date: {
            const rtl::DateTimeParts p = rtl::DecodeDateTime(value.dayNumber());
            char text[32];
            std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", p.year, p.month,
                          p.day, p.hour, p.minute, p.second);
            return text;
        }
        case ValueKind::Text:
            return value.text();
        case ValueKind::Blob:
            return "BLOB(" + std::to_string(value.bytes().size()) + ")";
    }
    return {};
}

// The rows the statement answers, or "(no rows)".
std::vector<std::string> Answer(Session& session, const std::string& sql) {
    auto statement = session.prepare(sql);
    statement->execute();
    std::vector<std::string> rows;
    // An empty list marks a statement that is no query, so "(no rows)" matches only a query that
    // returned nothing.
    if (!statement->isQuery())
        return rows;
    while (statement->next()) {
        std::string row;
        for (int i = 0; i < statement->columnCount(); ++i)
            row += (i ? " | " : "") + Shown(statement->value(i));
        rows.push_back(row);
    }
    if (rows.empty())
        rows.push_back("(no rows)");
    return rows;
}

}  // namespace

void RunCase(const Case& c, Session& owner, const std::string& database) {
    std::unique_ptr<Session> login;
    Session* session = &owner;
    for (const Step& step : c.steps) {
        SCOPED_TRACE(c.file + ":" + std::to_string(step.line) + ": " + step.sql);
        if (step.sql.empty()) {
            // The previous login ends before the next begins, and session returns to the owner so
            // that it does not point at the closed one.
            login.reset();
            session = &owner;
            if (step.as.user != "SYS") {
                owner.createUser(step.as.user, step.as.password);
                login = Session::login(database, step.as.user, step.as.password);
                session = login.get();
            }
            continue;
        }
        try {
            std::vector<std::string> rows = Answer(*session, step.sql);
            if (!step.error.empty()) {
                ADD_FAILURE() << "succeeded where the server raises " << step.error;
            } else if (step.checked) {
                EXPECT_EQ(rows, step.rows);
            }
        } catch (const std::exception& e) {
            // The expected text need only start the message. A mismatch is recorded and the next
            // step still runs.
            if (step.error.empty() || !StartsWith(e.what(), step.error.c_str()))
                ADD_FAILURE() << "raised " << e.what();
        }
    }
}

}  // namespace db::testing
