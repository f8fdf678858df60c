// The engine on a PostgreSQL server against libpq straight, on a throwaway cluster of its own
// (support::PostgresServer: a Unix socket, fsync off) and one table made through the engine.
// Anchor: one libpq connection with its statements prepared once on the server
// (raw_libpq.h), doing the same work on the same table: key lookups of the shape "SELECT
// field FROM table WHERE key = $1" copying the text read (as the engine's value(0) hands its
// caller a copy), in autocommit and inside one transaction; single-row inserts in one
// transaction; and the PL/SQL loops of plsql_loop_bench (an assignment and an insert a turn)
// against the same loop in C++ sending each insert, since the engine's interpreter runs in
// the client as that loop does: the difference is the engine's own work and its traffic. A
// last pair without a goal sets the engine's loop beside the same loop as one PL/pgSQL DO
// block, which sends nothing a turn: the figure of a loop that would run on the server.
// Instructions are the client's only; the server's are in neither count.
#include <libpq-fe.h>

#include <memory>
#include <string>
#include <vector>

#include "db/session.h"
#include "paired.h"
#include "raw_libpq.h"
#include "support/postgres_server.h"

namespace {

constexpr int kRows = 10000;
constexpr int kTurns = 10000;

// The server's name of a table the engine made, as the anchor writes it.
std::string ServerTableName(RawServerConnection& raw, const std::string& table) {
    const auto result = raw.exec(
        "SELECT c.oid::regclass::text FROM pg_class c JOIN pg_namespace n ON n.oid = "
        "c.relnamespace WHERE c.relkind = 'r' AND n.nspname NOT IN ('zevra_dictionary', "
        "'pg_catalog', 'information_schema') AND c.relname IN ('" +
        table + "', 'SYS." + table + "')");
    if (PQntuples(result.get()) != 1)
        throw std::runtime_error("no single table " + table + " on the server");
    return PQgetvalue(result.get(), 0, 0);
}

struct ServerDatabase {
    support::PostgresServer server;
    std::string uri = [this] {
        RawServerConnection(server.uri()).exec("CREATE DATABASE bench");
        return server.uri("bench");
    }();
    std::unique_ptr<db::Session> session = [this] {
        auto s = db::Session::create(uri);
        s->execute(
            "CREATE TABLE ITEM (ID NUMBER(10) NOT NULL, NOME VARCHAR2(60), "
            "CONSTRAINT PK_ITEM PRIMARY KEY (ID))");
        s->execute("CREATE TABLE GIRO (ID NUMBER(10), VALOR NUMBER(15,2), NOME VARCHAR2(40))");
        s->startTransaction();
        for (int i = 1; i <= kRows; ++i) {
            s->execute("INSERT INTO ITEM (ID, NOME) VALUES (:1, :2)",
                       {db::Value(i), db::Value("item " + std::to_string(i))});
        }
        s->commit();
        return s;
    }();
    RawServerConnection names{uri};
    std::string item = ServerTableName(names, "ITEM");
    std::string giro = ServerTableName(names, "GIRO");
};

ServerDatabase& SharedDatabase() {
    static ServerDatabase database;
    return database;
}

// A raw connection of a side, with one statement prepared as "s".
std::shared_ptr<RawServerConnection> RawSide(const std::string& statement) {
    auto raw = std::make_shared<RawServerConnection>(SharedDatabase().uri);
    raw->prepare("s", statement);
    return raw;
}

bench::Side EngineLookups(bool inTransaction) {
    return {[=] {
        db::Session& session = *SharedDatabase().session;
        std::shared_ptr<db::Statement> st = session.prepare("SELECT NOME FROM ITEM WHERE ID = :1");
        return bench::Work{[=, &session] {
            if (inTransaction)
                session.startTransaction();
            for (int i = 1; i <= kRows; ++i) {
                st->bind(0, db::Value(i));
                st->execute();
                st->next();
                bench::Keep(st->value(0));
            }
            if (inTransaction)
                session.commit();
        }};
    }};
}

bench::Side RawLookups(bool inTransaction) {
    return {[=] {
        auto raw = RawSide("SELECT \"NOME\" FROM " + SharedDatabase().item + " WHERE \"ID\" = $1");
        return bench::Work{[=] {
            if (inTransaction)
                raw->exec("BEGIN");
            for (int i = 1; i <= kRows; ++i) {
                const std::string key = std::to_string(i);
                const auto result = raw->run("s", {key.c_str()});
                bench::Keep(
                    std::string(PQgetvalue(result.get(), 0, 0), PQgetlength(result.get(), 0, 0)));
            }
            if (inTransaction)
                raw->exec("COMMIT");
        }};
    }};
}

void ClearGiro(db::Session& session) {
    session.execute("DELETE FROM GIRO");
}

bench::Side EngineInserts() {
    return {[] {
        db::Session& session = *SharedDatabase().session;
        std::shared_ptr<db::Statement> st =
            session.prepare("INSERT INTO GIRO (ID, NOME) VALUES (:1, :2)");
        return bench::Work{[=, &session] {
                               session.startTransaction();
                               for (int i = 1; i <= kRows; ++i) {
                                   st->bind(0, db::Value(i));
                                   st->bind(1, db::Value("item " + std::to_string(i)));
                                   st->execute();
                               }
                               session.commit();
                           },
                           [&session] { ClearGiro(session); }};
    }};
}

struct Row {
    std::string key, value;
};

// The raw loop of turns, in one transaction: turn(i, total) gives the row of turn i.
template <class Turn>
bench::Side RawTurns(const char* columns, int turns, Turn turn) {
    return {[=] {
        auto raw =
            RawSide("INSERT INTO " + SharedDatabase().giro + " " + columns + " VALUES ($1, $2)");
        return bench::Work{[=] {
                               raw->exec("BEGIN");
                               std::int64_t total = 0;
                               for (int i = 1; i <= turns; ++i) {
                                   const auto [key, value] = turn(i, total);
                                   raw->run("s", {key.c_str(), value.c_str()});
                               }
                               raw->exec("COMMIT");
                           },
                           [] { ClearGiro(*SharedDatabase().session); }};
    }};
}

Row NamedRow(int i, std::int64_t&) {
    return {std::to_string(i), "item " + std::to_string(i)};
}

Row SummedRow(int i, std::int64_t& total) {
    total = total + i * 2 - 1;
    return {std::to_string(i), std::to_string(total)};
}

bench::Side EngineLoop(const char* block) {
    return {[block] {
        db::Session& session = *SharedDatabase().session;
        std::shared_ptr<db::Statement> loop = session.prepare(block);
        loop->bind(0, db::Value(kTurns));
        return bench::Work{[loop] { loop->execute(); }, [&session] { ClearGiro(session); }};
    }};
}

// The arithmetic loop as one PL/pgSQL block run on the server.
bench::Side ServerLoop() {
    return {[] {
        auto raw = std::make_shared<RawServerConnection>(SharedDatabase().uri);
        const std::string block =
            "DO $$ DECLARE total numeric := 0; BEGIN FOR i IN 1 .. " + std::to_string(kTurns) +
            " LOOP total := total + i * 2 - 1; INSERT INTO " + SharedDatabase().giro +
            " (\"ID\", \"VALOR\") VALUES (i, total); END LOOP; END $$";
        return bench::Work{[=] { raw->exec(block); }, [] { ClearGiro(*SharedDatabase().session); }};
    }};
}

constexpr const char* kArithmeticLoop =
    "DECLARE total NUMBER := 0; BEGIN FOR i IN 1 .. :voltas LOOP "
    "total := total + i * 2 - 1; "
    "INSERT INTO GIRO (ID, VALOR) VALUES (i, total); END LOOP; END;";

constexpr const char* kTextLoop =
    "DECLARE nome VARCHAR2(40); BEGIN FOR i IN 1 .. :voltas LOOP "
    "nome := 'item ' || TO_CHAR(i); "
    "INSERT INTO GIRO (ID, NOME) VALUES (i, nome); END LOOP; END;";

std::vector<bench::Pair> Pairs() {
    constexpr double kGoal = 1.3;
    bench::Pair onServer{
        "PL/SQL loop of 10,000 arithmetic assignments and inserts, against a "
        "PL/pgSQL DO block",
        ServerLoop(), EngineLoop(kArithmeticLoop), kTurns};
    onServer.countsInstructions = false;  // the anchor's work is all the server's
    return {
        {"10,000 key lookups, kept prepared, autocommit", RawLookups(false), EngineLookups(false),
         kRows, kGoal},
        {"10,000 key lookups, kept prepared, in one transaction", RawLookups(true),
         EngineLookups(true), kRows, kGoal},
        {"10,000 single-row inserts, kept prepared, in one transaction",
         RawTurns("(\"ID\", \"NOME\")", kRows, NamedRow), EngineInserts(), kRows, kGoal},
        {"PL/SQL loop of 10,000 arithmetic assignments and inserts",
         RawTurns("(\"ID\", \"VALOR\")", kTurns, SummedRow), EngineLoop(kArithmeticLoop), kTurns,
         kGoal},
        {"PL/SQL loop of 10,000 text assignments and inserts",
         RawTurns("(\"ID\", \"NOME\")", kTurns, NamedRow), EngineLoop(kTextLoop), kTurns, kGoal},
        onServer,
    };
}

}  // namespace

int main(int argc, char** argv) {
    return bench::Run(argc, argv, Pairs());
}
