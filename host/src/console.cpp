#include "host/console.h"

#include <exception>
#include <string>

#include "host/value_format.h"
#include "rtl/ascii.h"

namespace host {
namespace {

constexpr const char* kSeparator = " | ";

std::string firstWord(const std::string& text) {
    std::string word;
    for (char c : text) {
        if (!rtl::ascii::IsLetter(c))
            break;
        word += rtl::ascii::ToUpper(c);
    }
    return word;
}

bool countsRows(const std::string& text) {
    std::string word = firstWord(text);
    return word == "INSERT" || word == "UPDATE" || word == "DELETE" || word == "MERGE";
}

}  // namespace

bool Console::run(std::string_view script) {
    return runAll(db::splitScript(script), 1);
}

bool Console::run(std::istream& in) {
    // Lines gather until the last statement among them is complete; comment-only text keeps
    // gathering too, as it may open a comment that later lines close.
    std::string pending;
    int pendingLine = 1;
    int lineNumber = 0;
    std::string line;
    while (std::getline(in, line)) {
        ++lineNumber;
        pending += line;
        pending += '\n';
        std::vector<db::ScriptStatement> statements = db::splitScript(pending);
        if (statements.empty() || !statements.back().terminated)
            continue;
        if (!runAll(statements, pendingLine))
            return false;
        out_.flush();
        pending.clear();
        pendingLine = lineNumber + 1;
    }
    return runAll(db::splitScript(pending), pendingLine);
}

bool Console::runAll(const std::vector<db::ScriptStatement>& statements, int firstLine) {
    for (const db::ScriptStatement& statement : statements) {
        try {
            runStatement(statement);
        } catch (const std::exception& e) {
            out_.flush();
            err_ << e.what() << "\n(statement starting at line " << firstLine + statement.line - 1
                 << ")\n";
            return false;
        }
    }
    return true;
}

void Console::runStatement(const db::ScriptStatement& statement) {
    auto prepared = session_.prepare(statement.text);
    prepared->execute();
    if (prepared->isQuery()) {
        printRows(*prepared);
    } else if (countsRows(statement.text)) {
        out_ << prepared->rowsAffected() << " row(s)\n";
    }
}

void Console::printRows(db::Statement& statement) {
    for (int i = 0; i < statement.columnCount(); ++i) {
        out_ << (i ? kSeparator : "") << statement.column(i).name;
    }
    out_ << "\n";
    while (statement.next()) {
        for (int i = 0; i < statement.columnCount(); ++i) {
            out_ << (i ? kSeparator : "") << formatValue(statement.value(i));
        }
        out_ << "\n";
    }
}

}  // namespace host
