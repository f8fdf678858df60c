#include "server_errors.h"

#include <algorithm>
#include <optional>

#include "error_internal.h"
#include "rtl/ascii.h"

namespace db::server {
namespace {

// What a row of the table reads its details from.
struct Failure {
    const ServerError& error;
    std::string_view statement;
    const StatementWrites& writes;
};

// "public.t_pkey", as the engine names a constraint by its owner.
std::string constraintOf(const Failure& failure) {
    return failure.error.schema + "." + failure.error.constraint;
}

// "public"."t"."c".
std::string columnOf(const Failure& failure) {
    return errors::quotedName(failure.error.schema) + "." +
           errors::quotedName(failure.error.table) + "." + errors::quotedName(failure.error.column);
}

// The byte of the statement where the server's position (in characters from 1) points: a
// UTF-8 continuation byte starts no character.
std::size_t byteAtPosition(const Failure& failure) {
    const std::string_view text = failure.statement;
    std::size_t at = 0;
    for (int character = 1; character < failure.error.position && at < text.size();) {
        ++at;
        if (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
            ++character;
    }
    return at;
}

// The name the server points at in the statement, "t.nope" as "t"."nope": the server reports
// no field for it and its message may be in any language.
std::string identifierAt(const Failure& failure) {
    const std::string_view text = failure.statement;
    if (failure.error.position <= 0)
        return errors::quotedName("");
    std::size_t at = byteAtPosition(failure);
    std::string quoted;
    std::string part;
    auto endPart = [&] {
        quoted += (quoted.empty() ? "" : ".") + errors::quotedName(part);
        part.clear();
    };
    while (at < text.size()) {
        const char c = text[at];
        if (c == '"') {
            const std::size_t close = text.find('"', at + 1);
            part += text.substr(at + 1, close == std::string_view::npos ? close : close - at - 1);
            at = close == std::string_view::npos ? text.size() : close + 1;
        } else if (c == '.') {
            endPart();
            ++at;
        } else if (rtl::ascii::IsLetterOrDigit(c) || c == '_' || c == '$' ||
                   static_cast<unsigned char>(c) >= 0x80) {
            part += c;
            ++at;
        } else {
            break;
        }
    }
    endPart();
    return quoted;
}

// The relation the server did not find is the name given to nextval or currval: a sequence
// another session dropped after this one translated the statement.
bool sequenceMissing(const Failure& failure) {
    if (failure.error.position <= 0)
        return false;
    const std::string_view before = failure.statement.substr(0, byteAtPosition(failure));
    return before.ends_with("nextval(") || before.ends_with("currval(");
}

// "value too long for type character varying(3)": the length in the last parentheses, the
// server naming neither the column nor the value's length.
std::string maximumOf(const Failure& failure) {
    const std::string& message = failure.error.message;
    const std::size_t open = message.rfind('(');
    const std::size_t close = message.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open + 2)
        return "?";
    std::string digits = message.substr(open + 1, close - open - 1);
    if (!std::all_of(digits.begin(), digits.end(), rtl::ascii::IsDigit))
        return "?";
    return digits;
}

// A broken key's referencing table is the statement's target when the statement brings a
// child without its parent; a delete, or an update of another table, took a parent away.
bool tookParentAway(const Failure& failure) {
    return failure.writes.kind == WriteKind::Delete ||
           (failure.writes.kind == WriteKind::Update &&
            failure.writes.table != failure.error.schema + "." + failure.error.table);
}

struct Mapping {
    std::string_view sqlState;
    errors::Message (*message)(const Failure&);
};

// A lost connection is not here: the connection's state tells it, whatever the server said
// as it went (57P01 when an administrator ended the session).
// clang-format off
constexpr Mapping kMappings[] = {
    // SQLSTATE  the engine's error
    {"23505", [](const Failure& f) { return errors::oraMessage<1>(constraintOf(f)); }},
    {"55P03", [](const Failure&) { return errors::oraMessage<54>(); }},
    {"40001", [](const Failure&) { return errors::oraMessage<8177>(); }},
    {"40P01", [](const Failure&) { return errors::oraMessage<60>(); }},
    {"42P01", [](const Failure& f) {
        return sequenceMissing(f) ? errors::oraMessage<2289>() : errors::oraMessage<942>(); }},
    {"42703", [](const Failure& f) { return errors::oraMessage<904>(identifierAt(f)); }},
    {"23503", [](const Failure& f) {
        return tookParentAway(f) ? errors::oraMessage<2292>(constraintOf(f))
                                 : errors::oraMessage<2291>(constraintOf(f)); }},
    {"23502", [](const Failure& f) {
        return f.writes.kind == WriteKind::Update || f.writes.kind == WriteKind::Delete
                   ? errors::oraMessage<1407>(columnOf(f))
                   : errors::oraMessage<1400>(columnOf(f)); }},
    {"22001", [](const Failure& f) { return errors::oraMessage<12899>("?", "?", maximumOf(f)); }},
    {"22003", [](const Failure&) { return errors::oraMessage<1438>(); }},
    {"22012", [](const Failure&) { return errors::oraMessage<1476>(); }},
    {"23514", [](const Failure& f) { return errors::oraMessage<2290>(constraintOf(f)); }},
    {"21000", [](const Failure&) { return errors::oraMessage<1427>(); }},
    // The engine checks GROUP BY itself: the server's grouping error left is a group function
    // where none may stand.
    {"42803", [](const Failure&) { return errors::oraMessage<934>(); }},
    {"57014", [](const Failure&) { return errors::oraMessage<1013>(); }},
    {"22P02", [](const Failure&) { return errors::oraMessage<1722>(); }},
    {"25006", [](const Failure&) { return errors::oraMessage<16000>(""); }},
    {"42501", [](const Failure&) { return errors::oraMessage<1031>(); }},
};
// clang-format on

// The engine's functions on the server raise under ZV000 with "ORA-nnnnn: text" as the
// message, the text as on the file (server_functions.h).
std::optional<OraError> raisedByEngine(const ServerError& error) {
    const std::string& message = error.message;
    constexpr std::string_view kPrefix = "ORA-";
    if (error.sqlState != kEngineSqlState || !message.starts_with(kPrefix) ||
        message.size() < kPrefix.size() + 7 || message.compare(kPrefix.size() + 5, 2, ": ") != 0)
        return std::nullopt;
    const std::string_view digits = std::string_view(message).substr(kPrefix.size(), 5);
    if (!std::all_of(digits.begin(), digits.end(), rtl::ascii::IsDigit))
        return std::nullopt;
    return OraError(std::stoi(std::string(digits)), message.substr(kPrefix.size() + 7));
}

}  // namespace

OraError oraErrorOf(const ServerError& error, std::string_view statement,
                    const StatementWrites& writes) {
    if (const std::optional<OraError> raised = raisedByEngine(error))
        return *raised;
    const Failure failure{error, statement, writes};
    for (const Mapping& mapping : kMappings) {
        if (mapping.sqlState == error.sqlState) {
            const errors::Message message = mapping.message(failure);
            return OraError(message.code, message.text, error.message);
        }
    }
    return errors::internalError({"server " + error.sqlState, error.message});
}

OraError connectionLost(std::string_view why) {
    return OraError(3113, errors::oraMessage<3113>().text, std::string(why));
}

OraError notConnected(std::string_view why) {
    return OraError(3114, errors::oraMessage<3114>().text, std::string(why));
}

}  // namespace db::server
