// The engine's cost over raw SQLite on cached statements. Anchor: raw SQLite on the same file
// through a connection opened as the engine opens its own (raw_sqlite.h), its statement kept
// prepared, doing the same work: key lookups of the shape "SELECT field FROM table WHERE key
// = :1" copying the text read (as the engine's value(0) hands its caller a copy), single-row
// inserts into the session-private IN-list table, and SQLite's sum of doubles beside the
// engine's exact SUM of a NUMBER(15,2) column. Every engine case runs in autocommit and
// inside one transaction, with the statement prepared again for every operation (the
// session's statement cache finds it) and kept prepared. In autocommit both sides pay
// SQLite's locking and journal per statement, which hides the engine's own cost; inside a
// transaction that cost shows. And the rights query of the browse windows, "SELECT
// NVL(function, 0) FROM DUAL" with a function that looks a key up, registered as reading only
// (anchor: the raw lookup) and as writing, which takes the write lock and commits (anchor:
// the raw lookup in its own BEGIN IMMEDIATE ... COMMIT). The autocommit cases and the rights
// queries run each side in a process of its own with its own connection, as two programs
// would: in one process SQLite shares its file locks among the connections, so a lock one
// side held spared the other's locking its system calls.
#include <memory>
#include <string>

#include "db/routines.h"
#include "db/session.h"
#include "paired.h"
#include "raw_sqlite.h"

namespace {

constexpr int kRows = 10000;
constexpr int kAmounts = 100000;

std::unique_ptr<db::Session> prepareItems(const std::string& path) {
    auto session = db::Session::create(path);
    session->execute(
        "CREATE TABLE ZEVRA.ITEM (ID NUMBER(10) NOT NULL, NOME VARCHAR2(60), "
        "CONSTRAINT PK_ITEM PRIMARY KEY (ID))");
    session->execute(
        "CREATE GLOBAL TEMPORARY TABLE ZEVRA.CLAUSULA_IN (CHAVE NUMBER(5), NUMERO NUMBER, "
        "DATA DATE, CARACTER VARCHAR2(100)) ON COMMIT PRESERVE ROWS");
    session->execute("CREATE TABLE ZEVRA.LANCAMENTO (ID NUMBER(10), VALOR NUMBER(15,2))");
    session->startTransaction();
    for (int i = 1; i <= kRows; ++i) {
        session->execute("INSERT INTO ZEVRA.ITEM (ID, NOME) VALUES (:1, :2)",
                         {db::Value(i), db::Value("item " + std::to_string(i))});
    }
    // Amounts in cents from 0,01 to 1.000,00, as a column of money holds them.
    for (int i = 1; i <= kAmounts; ++i) {
        session->execute("INSERT INTO ZEVRA.LANCAMENTO (ID, VALOR) VALUES (:1, :2)",
                         {db::Value(i), db::Value((i * 7919 % 100000 + 1) / 100.0)});
    }
    session->commit();
    return session;
}

// One database for every case, built once before the first is timed.
struct Items {
    std::string path = bench::PrivateFile("engine.db");
    std::unique_ptr<db::Session> session = prepareItems(path);
};

Items& SharedItems() {
    static Items items;
    return items;
}

// The session of an engine side: the shared one, or, for a side in a process of its own
// (the autocommit cases, where SQLite's locks are taken at every statement), one of that
// process on the same file.
std::shared_ptr<db::Session> SideSession(bool apart) {
    if (apart)
        return db::Session::openAsOwner(SharedItems().path);
    return {std::shared_ptr<void>(), SharedItems().session.get()};
}

// The statement of each operation of an engine case: the one kept prepared, or a new one
// that the session's statement cache answers (the one before it is given back first).
class EngineStatements {
  public:
    EngineStatements(db::Session& session, std::string sql, bool keep)
        : session_(session), sql_(std::move(sql)), kept_(keep ? session.prepare(sql_) : nullptr) {}

    db::Statement& next() {
        if (kept_) {
            return *kept_;
        }
        fresh_.reset();
        fresh_ = session_.prepare(sql_);
        return *fresh_;
    }

  private:
    db::Session& session_;
    std::string sql_;
    std::unique_ptr<db::Statement> kept_;
    std::unique_ptr<db::Statement> fresh_;
};

void BeginPass(db::Session& session, bool inTransaction) {
    if (inTransaction) {
        session.startTransaction();
    }
}

void EndPass(db::Session& session, bool inTransaction) {
    if (inTransaction) {
        session.commit();
    }
}

void BeginPass(RawConnection& raw, bool inTransaction) {
    if (inTransaction) {
        raw.exec("BEGIN");
    }
}

void EndPass(RawConnection& raw, bool inTransaction) {
    if (inTransaction) {
        raw.exec("COMMIT");
    }
}

bench::Side EngineLookups(bool inTransaction, bool keep) {
    return {[=] {
        std::shared_ptr<db::Session> session = SideSession(!inTransaction);
        auto statements = std::make_shared<EngineStatements>(
            *session, "SELECT NOME FROM ZEVRA.ITEM WHERE ID = :1", keep);
        return bench::Work{[=] {
            BeginPass(*session, inTransaction);
            for (int i = 1; i <= kRows; ++i) {
                db::Statement& st = statements->next();
                st.bind(0, db::Value(i));
                st.execute();
                st.next();
                bench::Keep(st.value(0));
            }
            EndPass(*session, inTransaction);
        }};
    }};
}

bench::Side RawLookups(bool inTransaction) {
    return {[=] {
        auto raw = std::make_shared<RawConnection>(SharedItems().path);
        sqlite3_stmt* st = raw->prepare("SELECT \"NOME\" FROM \"ZEVRA.ITEM\" WHERE \"ID\" = ?1");
        return bench::Work{[=] {
            BeginPass(*raw, inTransaction);
            for (int i = 1; i <= kRows; ++i) {
                sqlite3_bind_int64(st, 1, i);
                sqlite3_step(st);
                bench::Keep(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                                        sqlite3_column_bytes(st, 0)));
                sqlite3_reset(st);
            }
            EndPass(*raw, inTransaction);
        }};
    }};
}

bench::Side EngineInserts(bool inTransaction, bool keep) {
    return {[=] {
        std::shared_ptr<db::Session> session = SideSession(!inTransaction);
        auto statements = std::make_shared<EngineStatements>(
            *session, "INSERT INTO ZEVRA.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( :CHAVE , :DADOS )",
            keep);
        return bench::Work{[=] {
                               BeginPass(*session, inTransaction);
                               for (int i = 1; i <= kRows; ++i) {
                                   db::Statement& st = statements->next();
                                   st.bind(0, db::Value(99));
                                   st.bind(1, db::Value(i));
                                   st.execute();
                               }
                               EndPass(*session, inTransaction);
                           },
                           [=] { session->execute("DELETE ZEVRA.CLAUSULA_IN WHERE CHAVE = 99"); }};
    }};
}

bench::Side RawInserts(bool inTransaction) {
    return {[=] {
        auto raw = std::make_shared<RawConnection>(SharedItems().path);
        raw->exec(
            "CREATE TEMP TABLE \"ZEVRA.CLAUSULA_IN\" (CHAVE NUMERIC, NUMERO NUMERIC, DATA REAL, "
            "CARACTER TEXT)");
        sqlite3_stmt* st =
            raw->prepare("INSERT INTO \"ZEVRA.CLAUSULA_IN\" (CHAVE, NUMERO) VALUES (?1, ?2)");
        return bench::Work{
            [=] {
                BeginPass(*raw, inTransaction);
                for (int i = 1; i <= kRows; ++i) {
                    sqlite3_bind_int64(st, 1, 99);
                    sqlite3_bind_int64(st, 2, i);
                    raw->run(st);
                }
                EndPass(*raw, inTransaction);
            },
            [=] { raw->exec("DELETE FROM \"ZEVRA.CLAUSULA_IN\" WHERE CHAVE = 99"); }};
    }};
}

bench::Side EngineSum(bool inTransaction, bool keep) {
    return {[=] {
        std::shared_ptr<db::Session> session = SideSession(!inTransaction);
        auto statements = std::make_shared<EngineStatements>(
            *session, "SELECT SUM(VALOR) FROM ZEVRA.LANCAMENTO", keep);
        return bench::Work{[=] {
            BeginPass(*session, inTransaction);
            db::Statement& st = statements->next();
            st.execute();
            st.next();
            bench::Keep(st.value(0));
            EndPass(*session, inTransaction);
        }};
    }};
}

bench::Side RawSum(bool inTransaction) {
    return {[=] {
        auto raw = std::make_shared<RawConnection>(SharedItems().path);
        sqlite3_stmt* st = raw->prepare("SELECT SUM(\"VALOR\") FROM \"ZEVRA.LANCAMENTO\"");
        return bench::Work{[=] {
            BeginPass(*raw, inTransaction);
            sqlite3_step(st);
            bench::Keep(sqlite3_column_double(st, 0));
            sqlite3_reset(st);
            EndPass(*raw, inTransaction);
        }};
    }};
}

void registerLookupFunction(const char* name, db::RoutineAccess access) {
    db::registerRoutine({name,
                         {},
                         true,
                         db::OraType::Varchar2,
                         [](db::Session& session, std::vector<db::Value>&) {
                             return session.queryValue("SELECT NOME FROM ZEVRA.ITEM WHERE ID = :1",
                                                       {db::Value(7)});
                         },
                         access});
}

bench::Side FunctionQueries(const char* function, db::RoutineAccess access) {
    return {[=] {
        registerLookupFunction(function, access);
        std::shared_ptr<db::Session> session = SideSession(true);
        const std::string query = std::string("SELECT NVL(") + function + ", 'x') FROM DUAL";
        return bench::Work{[query, session] {
            for (int i = 1; i <= kRows; ++i)
                bench::Keep(session->queryValue(query));
        }};
    }};
}

// The function's lookup of row 7 in raw SQLite, in a write transaction of its own when the
// function writes.
bench::Side RawFunctionLookups(bool writes) {
    return {[=] {
        auto raw = std::make_shared<RawConnection>(SharedItems().path);
        sqlite3_stmt* st = raw->prepare("SELECT \"NOME\" FROM \"ZEVRA.ITEM\" WHERE \"ID\" = 7");
        return bench::Work{[=] {
            for (int i = 1; i <= kRows; ++i) {
                if (writes)
                    raw->exec("BEGIN IMMEDIATE");
                sqlite3_step(st);
                bench::Keep(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                                        sqlite3_column_bytes(st, 0)));
                sqlite3_reset(st);
                if (writes)
                    raw->exec("COMMIT");
            }
        }};
    }};
}

std::string CaseName(const char* work, bool inTransaction, bool keep) {
    return std::string(work) + (keep ? ", kept prepared" : ", prepared again each time") +
           (inTransaction ? ", in one transaction" : ", autocommit");
}

// A pair in autocommit runs each side in a process of its own, as two programs on the file.
bench::Pair Apart(bench::Pair pair) {
    pair.apart = true;
    pair.setUp = [] { SharedItems(); };
    return pair;
}

std::vector<bench::Pair> Pairs() {
    std::vector<bench::Pair> pairs;
    for (bool inTransaction : {true, false}) {
        const auto add = [&](bench::Pair pair) {
            pairs.push_back(inTransaction ? std::move(pair) : Apart(std::move(pair)));
        };
        for (bool keep : {false, true}) {
            // The goals are the engine's own cost, which shows inside a transaction.
            add({CaseName("10,000 key lookups", inTransaction, keep), RawLookups(inTransaction),
                 EngineLookups(inTransaction, keep), kRows,
                 inTransaction ? 1.2 : 0});
            add({CaseName("10,000 single-row inserts", inTransaction, keep),
                 RawInserts(inTransaction), EngineInserts(inTransaction, keep), kRows,
                 inTransaction ? 1.3 : 0});
            add({CaseName("exact SUM of 100,000 amounts", inTransaction, keep),
                 RawSum(inTransaction), EngineSum(inTransaction, keep), kAmounts});
        }
    }
    pairs.push_back(
        Apart({"10,000 rights queries of a function that reads", RawFunctionLookups(false),
               FunctionQueries("ZEVRA.BENCH.LE_NOME", db::RoutineAccess::ReadsOnly), kRows}));
    pairs.push_back(
        Apart({"10,000 rights queries of a function that writes", RawFunctionLookups(true),
               FunctionQueries("ZEVRA.BENCH.GRAVA_NOME", db::RoutineAccess::Writes), kRows}));
    return pairs;
}

}  // namespace

int main(int argc, char** argv) {
    return bench::Run(argc, argv, Pairs());
}
