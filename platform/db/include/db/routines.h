// Stored routines are C++ functions registered under their qualified names
// ("ZEVRA.PKG_ZEVRA.SET_EMPRESA"). Blocks call them with positional or named arguments;
// functions are also callable from SQL, without parentheses when they take no arguments.
// They run on the calling session, inside its transaction. A function says whether it writes
// to the database: a query that calls only functions that read takes no write lock, so the
// rights query of a browse window answers while another session writes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "db/export.h"
#include "db/session.h"
#include "db/types.h"
#include "db/value.h"

namespace db {

struct RoutineParam {
    std::string name;
    ParamMode mode = ParamMode::In;
    OraType type = OraType::Unknown;
    bool hasDefault = false;
    Value defaultValue;
};

// args holds one value per declared parameter, in declaration order; a body writes its OUT
// and IN OUT parameters into it. A function returns its result, a procedure Null.
using RoutineBody = std::function<Value(Session& session, std::vector<Value>& args)>;

// What a routine does to the database (package state is the session's, not the database's).
// One registered as reading only must not write: its writes would run outside the caller's
// transaction.
enum class RoutineAccess { Writes, ReadsOnly };

struct RoutineDef {
    std::string name;  // qualified, any case
    std::vector<RoutineParam> params;
    bool isFunction = false;
    OraType returnType = OraType::Unknown;
    RoutineBody body;
    RoutineAccess access = RoutineAccess::Writes;
};

ZV_DB_API void registerRoutine(RoutineDef def);
// nullptr when no routine has that name (compared without regard to case).
ZV_DB_API const RoutineDef* findRoutine(const std::string& qualifiedName);

// A routine's user error, "ORA-20nnn: text".
[[noreturn]] ZV_DB_API void raiseApplicationError(int code, const std::string& text);

}  // namespace db
