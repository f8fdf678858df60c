#include "host/console.h"

#include <exception>
#include <string>

#include "db/error.h"
#include "host/console_cancel.h"
#include "host/value_format.h"
#include "rtl/ascii.h"

namespace host {
namespace {

constexpr const char* kSeparator = " | ";
constexpr int kCancelledCode = 1013;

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
    return runAll(db::splitScript(script), 1) == Outcome::Done;
}

bool Console::run(std::istream& in) {
    // Each line is read once; a statement runs as soon as a line completes it, and comment-only
    // text keeps the splitter waiting, as it may open a comment that later lines close.
    db::ScriptSplitter splitter;
    std::string line;
    bool cancelled = false;
    while (std::getline(in, line)) {
        line += '\n';
        const std::vector<db::ScriptStatement> statements = splitter.feed(line);
        if (statements.empty())
            continue;
        const Outcome outcome = runAll(statements, 1);
        if (outcome == Outcome::Failed)
            return false;
        cancelled = cancelled || outcome == Outcome::Cancelled;
        out_.flush();
    }
    return runAll(splitter.end(), 1) == Outcome::Done && !cancelled;
}

Console::Outcome Console::runAll(const std::vector<db::ScriptStatement>& statements,
                                 int firstLine) {
    for (const db::ScriptStatement& statement : statements) {
        try {
            runStatement(statement);
        } catch (const std::exception& e) {
            out_.flush();
            err_ << e.what() << "\n(statement starting at line " << firstLine + statement.line - 1
                 << ")\n";
            const auto* error = dynamic_cast<const db::OraError*>(&e);
            return error && error->code() == kCancelledCode ? Outcome::Cancelled : Outcome::Failed;
        }
    }
    return Outcome::Done;
}

void Console::runStatement(const db::ScriptStatement& statement) {
    ConsoleCancel::Running running;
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
