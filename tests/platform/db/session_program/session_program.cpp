// db_session_program DB LOCK_TIMEOUT_MS: one session on DB (a path or a URI) as its owner, serving
// the requests of db::testing::ProcessSession on standard input, each answered on standard output.
// A request is a kind ('S' a statement or block, 'T' startTransaction) and its text, ended by a NUL
// byte; an answer is a text ended by a NUL byte. Its package ZEVRA.PKG_PROCESSO: the procedure
// AVISA answers "AVISO" while the request that called it still runs; the function CONTA_ITENS
// counts the rows of ZEVRA.ITEM and is registered as reading only; GRAVA_ITEM inserts a row there
// and answers 1. One design decision: every answer is text as a user of the program would read it,
// so a test compares what another program sees: the request "SSELECT COUNT(*) FROM ZEVRA.ITEM" is
// answered "1", and an INSERT that found the file locked "ORA-00054: resource busy and acquire with
// NOWAIT specified or timeout expired".
#include <chrono>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <sstream>
#include <string>

#include "db/routines.h"
#include "db/session.h"

namespace {

void answer(const std::string& text) {
    std::cout << text << '\0' << std::flush;
}

std::string shown(const db::Value& v) {
    switch (v.kind()) {
        case db::ValueKind::Null:
            return "NULL";
        case db::ValueKind::Integer:
            return std::to_string(v.asInteger());
        case db::ValueKind::Text:
            return v.text();
        default: {
            std::ostringstream out;
            out.precision(15);
            out << v.asReal();
            return out.str();
        }
    }
}

std::string serve(db::Session& session, const std::string& request) {
    if (request.empty())
        return "empty request";
    if (request[0] == 'T') {
        session.startTransaction();
        return "0";
    }
    auto statement = session.prepare(request.substr(1));
    statement->execute();
    if (!statement->isQuery())
        return std::to_string(statement->rowsAffected());
    return statement->next() ? shown(statement->value(0)) : "NULL";
}

void registerPackage() {
    using db::OraType;
    using db::RoutineAccess;
    auto avisa = [](db::Session&, std::vector<db::Value>&) {
        answer("AVISO");
        return db::Value();
    };
    auto contaItens = [](db::Session& session, std::vector<db::Value>&) {
        return session.queryValue("SELECT COUNT(*) FROM ZEVRA.ITEM");
    };
    auto gravaItem = [](db::Session& session, std::vector<db::Value>&) {
        session.execute("INSERT INTO ZEVRA.ITEM VALUES (99)");
        return db::Value(1);
    };
    // clang-format off
    const db::RoutineDef routines[] = {
        // name                              params function result            body        access
        {"ZEVRA.PKG_PROCESSO.AVISA",         {},    false,   OraType::Unknown, avisa,      RoutineAccess::ReadsOnly},
        {"ZEVRA.PKG_PROCESSO.CONTA_ITENS",   {},    true,    OraType::Number,  contaItens, RoutineAccess::ReadsOnly},
        {"ZEVRA.PKG_PROCESSO.GRAVA_ITEM",    {},    true,    OraType::Number,  gravaItem,  RoutineAccess::Writes},
    };
    // clang-format on
    for (const db::RoutineDef& routine : routines)
        db::registerRoutine(routine);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: db_session_program DB LOCK_TIMEOUT_MS\n";
        return 2;
    }
    registerPackage();
    try {
        auto session = db::Session::openAsOwner(argv[1]);
        session->setLockTimeout(std::chrono::milliseconds(std::atoll(argv[2])));
        std::string request;
        while (std::getline(std::cin, request, '\0')) {
            try {
                answer(serve(*session, request));
            } catch (const std::exception& e) {
                answer(e.what());
            }
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
