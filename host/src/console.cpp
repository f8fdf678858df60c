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
// Rows go to the stream in blocks of this size: one write per block, not one per value, as a
// stream synchronised with C's standard output costs a call for each.
constexpr std::size_t kBlockSize = 64 * 1024;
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
    const int columns = statement.columnCount();
    std::string text;
    for (int i = 0; i < columns; ++i) {
        text += i ? kSeparator : "";
        text += statement.column(i).name;
    }
    text += '\n';
    try {
        while (statement.next()) {
            for (int i = 0; i < columns; ++i) {
                if (i) {
                    text += kSeparator;
                }
                appendValue(text, statement.value(i));
            }
            text += '\n';
            if (text.size() >= kBlockSize) {
                out_.write(text.data(), static_cast<std::streamsize>(text.size()));
                text.clear();
            }
        }
    } catch (...) {
        out_.write(text.data(), static_cast<std::streamsize>(text.size()));  // the rows before it
        throw;
    }
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace host
