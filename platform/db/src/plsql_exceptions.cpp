// The exceptions PL/SQL knows without a declaration, and how a block's handlers choose the
// one that runs: WHEN NO_DATA_FOUND takes ORA-01403, WHEN OTHERS every error but those the
// server's compiler reports, WHEN e only the exception declared as e in a block around the
// handler (another block's e is another one), or, when a PRAGMA EXCEPTION_INIT bound e to a
// code, every error of that code: with PRAGMA EXCEPTION_INIT(e, -2292), WHEN e takes the
// ORA-02292 of a DELETE, and RAISE e is ORA-02292 for WHEN OTHERS and the caller.
#include "plsql_errors.h"
#include "plsql_internal.h"

namespace db::plsql {
namespace {

struct Predefined {
    const char* name;
    int code;
};

// RAISE of one gives its error without details: DUP_VAL_ON_INDEX names no constraint.
constexpr Predefined kPredefined[] = {
    {"CASE_NOT_FOUND", 6592}, {"CURSOR_ALREADY_OPEN", 6511}, {"DUP_VAL_ON_INDEX", 1},
    {"INVALID_CURSOR", 1001}, {"INVALID_NUMBER", 1722},      {"NO_DATA_FOUND", 1403},
    {"STORAGE_ERROR", 6500},  {"TOO_MANY_ROWS", 1422},       {"VALUE_ERROR", 6502},
    {"ZERO_DIVIDE", 1476},
};

const Predefined* findPredefined(const std::string& name) {
    for (const Predefined& p : kPredefined) {
        if (name == p.name)
            return &p;
    }
    return nullptr;
}

constexpr const char* kOthers = "OTHERS";

}  // namespace

UserException::UserException(const sql::PlDeclaration& declaration)
    : OraError(errors::oraError<6510>()), declaration_(&declaration) {}

bool isPredefinedException(const std::string& name) {
    return findPredefined(name) != nullptr;
}

bool matchesPredefined(const std::string& name, const OraError& error) {
    const Predefined* p = findPredefined(name);
    return p && p->code == error.code() && !dynamic_cast<const UserException*>(&error);
}

OraError predefinedError(const std::string& name) {
    return errors::withoutDetails(findPredefined(name)->code);
}

int boundCode(const sql::PlDeclaration& exception) {
    const int code = exception.errorCode.value_or(0);
    return code == 100 ? 1403 : -code;
}

std::int64_t sqlCode(const OraError& error) {
    if (dynamic_cast<const UserException*>(&error))
        return 1;
    if (error.code() == 1403)
        return 100;
    return -static_cast<std::int64_t>(error.code());
}

std::string sqlErrm(const OraError& error) {
    if (dynamic_cast<const UserException*>(&error))
        return "User-Defined Exception";
    if (!error.account().empty())
        return OraError(error.code(), error.text()).what();
    return error.what();
}

// A handler naming an exception nobody declared is refused when the block starts, as the
// server refuses to compile it, not only once an error reaches it.
void Interpreter::checkHandlers(const sql::PlBlock& block) const {
    for (const sql::PlHandler& handler : block.handlers) {
        for (const std::string& name : handler.exceptions) {
            if (name == kOthers || frame_.findException(name) || isPredefinedException(name)) {
                continue;
            }
            sql::Pos pos;
            if (!handler.body.empty() && handler.body.front())
                pos = handler.body.front()->pos;
            throw compileError(errors::plsMessage<201>(name), pos);
        }
    }
}

const sql::PlHandler* Interpreter::handlerFor(const sql::PlBlock& block,
                                              const OraError& error) const {
    if (dynamic_cast<const CompileError*>(&error))
        return nullptr;
    const auto* user = dynamic_cast<const UserException*>(&error);
    for (const sql::PlHandler& handler : block.handlers) {
        for (const std::string& name : handler.exceptions) {
            if (name == kOthers)
                return &handler;
            if (const sql::PlDeclaration* declared = frame_.findException(name)) {
                const bool caught = declared->errorCode
                                        ? !user && error.code() == boundCode(*declared)
                                        : user && user->declaration() == declared;
                if (caught)
                    return &handler;
            } else if (matchesPredefined(name, error)) {
                return &handler;
            }
        }
    }
    return nullptr;
}

}  // namespace db::plsql
