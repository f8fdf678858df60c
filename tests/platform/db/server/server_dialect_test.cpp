// The server dialect on the throwaway server: the same tables made on a file (by the engine)
// and on the server (by server_ddl), the same statements run on both, the file through its
// session and the server through the translation with the server dialect, and their answers
// compared: numbers, dates, NULLs, joins, outer joins, ROWNUM, groups, DECODE and NVL, text
// with NULL, errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "catalog.h"
#include "db/routines.h"
#include "engine_test_support.h"
#include "named_cases.h"
#include "parser.h"
#include "server_ddl.h"
#include "server_test.h"
#include "session_impl.h"
#include "support/temp_dir.h"
#include "translator.h"

namespace db::testing {
namespace {

using Rows = std::vector<std::vector<Value>>;

// Until the server's own functions are installed, the few the cases reach, as plain SQL.
constexpr const char* kFunctionStubs[] = {
    "CREATE SCHEMA zevra_engine",
    "CREATE FUNCTION zevra_engine.ora_implicit_number(v text) RETURNS numeric "
    "LANGUAGE sql IMMUTABLE AS 'SELECT v::numeric'",
    "CREATE FUNCTION zevra_engine.ora_implicit_number(v numeric) RETURNS numeric "
    "LANGUAGE sql IMMUTABLE AS 'SELECT v'",
    "CREATE FUNCTION zevra_engine.ora_plus(a numeric, b numeric) RETURNS numeric "
    "LANGUAGE sql IMMUTABLE AS 'SELECT a + b'",
    "CREATE FUNCTION zevra_engine.ora_minus(a numeric, b numeric) RETURNS numeric "
    "LANGUAGE sql IMMUTABLE AS 'SELECT a - b'",
    "CREATE FUNCTION zevra_engine.ora_implicit_date(v timestamp) RETURNS timestamp(0) "
    "LANGUAGE sql IMMUTABLE AS 'SELECT v'",
    "CREATE FUNCTION zevra_engine.checked_date(d timestamp) RETURNS timestamp "
    "LANGUAGE sql IMMUTABLE AS 'SELECT d'",
    "CREATE FUNCTION zevra_engine.ora_rownum_rows(op text, n numeric) RETURNS bigint "
    "LANGUAGE sql IMMUTABLE AS 'SELECT CASE op WHEN ''<='' THEN floor(n) WHEN ''>='' THEN -1 END'",
    "CREATE FUNCTION zevra_engine.ora_fit_text(t text, n integer, c text) RETURNS text "
    "LANGUAGE plpgsql AS 'BEGIN IF length(t) > n THEN RAISE EXCEPTION ''too long''; END IF; "
    "RETURN t; END'",
    "CREATE FUNCTION zevra_engine.ora_merge_match(n bigint) RETURNS integer LANGUAGE plpgsql "
    "AS 'BEGIN IF n > 1 THEN RAISE EXCEPTION ''two matches''; END IF; RETURN (n = 1)::integer; "
    "END'",
};

// Run in this order by SetUp: a table comes after those it references, and the index and the view
// after their tables. The sequence gives 10, 15, 20 and 25 to the four MOV rows that kRows
// inserts.
const char* const kSchema[] = {
    "CREATE TABLE ZEVRA.GRUPO (COD CHAR(3) PRIMARY KEY, DESCR VARCHAR2(30))",
    "CREATE TABLE ZEVRA.ITEM (ID NUMBER(10) PRIMARY KEY, NOME VARCHAR2(40) NOT NULL, "
    "PRECO NUMBER(15,2), QTD NUMBER, CRIADO DATE DEFAULT DATE '2026-01-01', "
    "GRUPO CHAR(3) REFERENCES ZEVRA.GRUPO (COD), OBS VARCHAR2(100), "
    "CONSTRAINT CK_QTD CHECK (QTD > 0))",
    "CREATE TABLE ZEVRA.MOV (ID NUMBER(10) PRIMARY KEY, ID_ITEM NUMBER(10) NOT NULL, QTD "
    "NUMBER(12,3), DATA DATE, CONSTRAINT FK_MOV_ITEM FOREIGN KEY (ID_ITEM) REFERENCES "
    "ZEVRA.ITEM (ID) ON DELETE CASCADE)",
    "CREATE TABLE ZEVRA.PAR (A NUMBER, B NUMBER, CONSTRAINT UK_PAR UNIQUE (A, B))",
    "CREATE TABLE ZEVRA.ANEXO (ID NUMBER(5), DADOS BLOB)",
    "CREATE INDEX ZEVRA.IX_MOV_DATA ON ZEVRA.MOV (DATA)",
    "CREATE SEQUENCE ZEVRA.SQ_MOV START WITH 10 INCREMENT BY 5",
    "CREATE VIEW ZEVRA.V_ITEM AS SELECT I.ID, I.NOME, G.DESCR FROM ZEVRA.ITEM I, ZEVRA.GRUPO G "
    "WHERE G.COD(+) = I.GRUPO",
    "CREATE GLOBAL TEMPORARY TABLE ZEVRA.TMP (ID NUMBER, NOME VARCHAR2(10)) "
    "ON COMMIT DELETE ROWS",
};

// A statement and its bind values, which write() runs on both stores.
struct Write {
    std::string sql;
    std::vector<Value> binds;
};

// Groups come before the items that reference them, and items before their movements. The gaps are
// deliberate cases: group C has no description and no items, item 3 takes the default CRIADO, and
// item 4 has neither price nor group. Item 4's date is 46374 + 1.25 = 46375.25. The last insert
// copies items 3 and 4 with doubled quantities, 4 and 16.
const Write kRows[] = {
    {"INSERT INTO GRUPO VALUES ('A', 'Alimentos')", {}},
    {"INSERT INTO GRUPO VALUES ('B', 'Bebidas')", {}},
    {"INSERT INTO GRUPO VALUES ('C', NULL)", {}},
    {"INSERT INTO ITEM VALUES (:1, :2, :3, :4, :5, :6, :7)",
     {Value(1), Value("Zebra"), Value(12.5), Value(10), Value::date(46374.5), Value("A"),
      Value("listrada")}},
    {"INSERT INTO ITEM VALUES (:1, :2, :3, :4, :5, :6, :7)",
     {Value(2), Value("abacaxi"), Value(3), Value(4), Value::date(46300), Value("B"), Value()}},
    {"INSERT INTO ITEM (ID, NOME, PRECO, QTD, GRUPO) VALUES (3, 'Água', 0.1 + 0.2, 2, 'B')", {}},
    {"INSERT INTO ITEM (ID, NOME, QTD, CRIADO) VALUES (4, 'pão', 8, DATE '2026-12-18' + 1.25)", {}},
    {"INSERT INTO MOV VALUES (SQ_MOV.NEXTVAL, 1, 2.5, DATE '2026-12-01')", {}},
    {"INSERT INTO MOV VALUES (SQ_MOV.NEXTVAL, 1, -1, DATE '2026-12-02')", {}},
    {"INSERT INTO MOV SELECT SQ_MOV.NEXTVAL, ID, QTD * 2, CRIADO FROM ITEM WHERE ID > 2", {}},
};

// What one store said to a statement: its rows, or an error with the rows left empty. Equality
// covers both fields, so an error on one store never equals an empty result on the other.
struct Answer {
    Rows rows;
    std::string error;  // the ORA line
    bool operator==(const Answer&) const = default;
};

// Found by GoogleTest through the argument's namespace, so a failed comparison shows the rows or
// the ORA line of both stores.
void PrintTo(const Answer& a, std::ostream* os) {
    if (!a.error.empty()) {
        *os << a.error;
        return;
    }
    for (const auto& row : a.rows) {
        *os << "\n  ";
        for (const Value& v : row) {
            db::PrintTo(v, os);
            *os << " ";
        }
    }
}

// Runs the body and turns an error into data, so that failures can be compared like results. If
// the body throws, the assignment to the rows never happens and they stay empty.
template <class F>
Answer answerOf(F&& body) {
    Answer a;
    const std::string message = oraMessage([&] { a.rows = body(); });
    // Keeps the first line, as the detail after it may differ between the stores. With no newline,
    // find gives npos and substr keeps the whole message; with no error the text is empty.
    a.error = message.substr(0, message.find('\n'));
    return a;
}

// Keeps two stores in step: a file session and the server connection db(). ddl() and write()
// change both, while onFile() and onServer() ask the same question of each and return comparable
// Answers. Server statements are translated with catalog_, which is loaded from the file, so a
// table must be made through ddl() before translated SQL can name it.
class ServerDialectTest : public ServerTest {
  protected:
    void SetUp() override {
        ServerTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone. Without this check
        // the code below would go on without a working server connection.
        if (HasFatalFailure())
            return;
        path_ = (folder_.path() / "file.db").string();
        file_ = Session::create(path_);
        for (const char* sql : kFunctionStubs)
            db().execute(sql);
        // Lets statements name the stub functions without their schema. The setting belongs to
        // this connection and is not shared with other().
        db().execute("SET search_path = public, zevra_engine");
        // The schemas must exist before the tables created in them below.
        for (const std::string owner : {"ZEVRA", "SYS"})
            db().execute(server::createSchemaSql(owner));
        // The names are quoted because PostgreSQL folds unquoted ones to lower case. The table
        // holds exactly one row, so a SELECT from DUAL gives one row.
        db().execute("CREATE TABLE \"SYS\".\"DUAL\" (\"DUMMY\" varchar(1))");
        db().execute("INSERT INTO \"SYS\".\"DUAL\" VALUES ('X')");
        for (const char* sql : kSchema)
            ddl(sql);
        for (const Write& w : kRows)
            write(w.sql, w.binds);
    }

    void TearDown() override {
        // Closes the file session before the base class takes its own part down.
        file_.reset();
        ServerTest::TearDown();
    }

    // On the file by the engine, on the server by server_ddl with the file's dictionary.
    void ddl(const std::string& sql) {
        // The file goes first: its dictionary, reloaded on the next line, is what serverDdl reads.
        // For a DROP the catalog therefore already lacks the object.
        file_->execute(sql);
        catalog_.load(file_->impl().store());
        const auto statement = sql::parseStatement(sql);
        // One statement may become several for the server, run in the order given. The callback
        // supplies names for whatever the SQL leaves unnamed.
        for (const std::string& text :
             server::serverDdl(*statement, catalog_, file_->user(), [this] { return newName(); }))
            db().execute(text);
    }

    // Gives SYS_C1, SYS_C2 and so on. The counter belongs to the fixture, so each test starts from
    // 1 and no name repeats within it.
    std::string newName() { return "SYS_C" + std::to_string(++names_); }

    // Parses and translates one statement against the current catalog without running it. The bind
    // names are made afresh on each call, so nothing carries over from an earlier statement.
    Translation translate(const std::string& sql) {
        BindNames binds;
        return Translator(catalog_, file_->user(), binds, serverDialect())
            .translate(*sql::parseStatement(sql));
    }

    // The translation's parameters: the binds by their slots, the session's values and the
    // client calls made as the session makes them.
    std::vector<Value> parameters(const Translation& t, const std::vector<Value>& binds) {
        std::vector<Value> values;
        for (std::size_t i = 0; i < t.slots.size(); ++i) {
            // Entry i of slots tells what fills the server's parameter i + 1. Zero or more is an
            // index into the binds: slots of {1, 0} would send the second bind first. A bind
            // missing from the list makes at() throw.
            if (t.slots[i] >= 0) {
                values.push_back(binds.at(static_cast<std::size_t>(t.slots[i])));
            } else {
                // A negative slot is a value that the session computes, which this helper cannot
                // supply. It records a failure and still adds a NULL, so the later parameters keep
                // their positions. Tests with such slots bind their values by hand.
                ADD_FAILURE() << "the test binds no session value";
                values.emplace_back();
            }
        }
        return values;
    }

    // Runs SQL on the server by way of the translation and reads the result into Values. Errors
    // from parsing, translating and executing all leave by exception, so onServer() reports each
    // of them as the server's answer.
    Rows serverRows(const std::string& sql, const std::vector<Value>& binds) {
        const Translation t = translate(sql);
        Rows rows;
        for (const std::string& text : t.sqlite) {
            const server::ServerRows result = db().execute(text, parameters(t, binds));
            // A translation can hold several texts. All run in order with the same binds, and the
            // rows of the last one are the answer.
            rows.clear();
            for (int r = 0; r < result.rowCount(); ++r) {
                rows.emplace_back();
                // NULL is tested first and becomes an empty Value, so value() is called on cells
                // that hold something.
                for (int c = 0; c < result.columnCount(); ++c)
                    rows.back().push_back(result.isNull(r, c) ? Value() : result.value(r, c));
            }
        }
        return rows;
    }

    Answer onFile(const std::string& sql, const std::vector<Value>& binds = {}) {
        return answerOf([&] { return file_->query(sql, binds); });
    }
    Answer onServer(const std::string& sql, const std::vector<Value>& binds = {}) {
        return answerOf([&] { return serverRows(sql, binds); });
    }

    // Used for filling the tables: an error on either store is thrown on and not turned into an
    // Answer, so a broken setup cannot pass unseen.
    void write(const std::string& sql, const std::vector<Value>& binds = {}) {
        file_->execute(sql, binds);
        serverRows(sql, binds);
    }

    // Declared before file_, so it is destroyed after it: members go in reverse order, and the
    // session is closed before its folder is removed.
    support::TempDir folder_;
    std::string path_;
    std::unique_ptr<Session> file_;
    // The file's dictionary as of the last ddl() call. The translator and serverDdl both read it.
    Catalog catalog_;
    int names_ = 0;
};

// A query with no expected result written down, because the file's answer is the expectation. Rows
// are compared in order, so a query with several rows needs an ORDER BY that settles them, unless
// the order in which rows come is itself the point.
struct QueryCase {
    std::string name;
    // Two cases worked through: ROWNUM <= 2.5 lets 2 rows pass, as the limit is rounded down, and
    // 7 / 2 must give 3.5 since Oracle's numbers know no integer division.
    std::string sql;
    // Values for :1, :2 and so on. Some are of another kind than the column on purpose, such as
    // the text "5" compared with the number QTD.
    std::vector<Value> binds;
};

// clang-format off
const QueryCase kQueryCases[] = {
    {"RowsAsWritten",          "SELECT * FROM ITEM ORDER BY ID", {}},
    {"SequenceNumbers",        "SELECT ID, ID_ITEM, QTD, DATA FROM MOV ORDER BY ID", {}},
    {"Arithmetic",             "SELECT ID, PRECO * QTD, PRECO + 1, QTD / 4, -PRECO, QTD - PRECO - 1 "
                               "FROM ITEM ORDER BY ID", {}},
    {"NoIntegerDivision",      "SELECT 7 / 2, 100000 * 100000 * 100000, -7 / 2 FROM DUAL", {}},
    {"BindsAsNumbers",         "SELECT NOME FROM ITEM WHERE ID = :1 OR QTD > :2 ORDER BY 1",
                               {Value(1), Value("5")}},
    {"BindDividedIsExact",     "SELECT :1 / 4 FROM DUAL", {Value(10)}},
    {"NullBindTestedForNull",  "SELECT COUNT(*) FROM ITEM WHERE :1 IS NULL OR ID = :1", {Value()}},
    {"DateArithmetic",         "SELECT ID, CRIADO + 1, CRIADO - 0.5, CRIADO + 1 - 0.25, "
                               "CRIADO - DATE '2026-12-01' FROM ITEM ORDER BY ID", {}},
    {"DateComparedWithBind",   "SELECT ID FROM ITEM WHERE CRIADO > :1 ORDER BY ID",
                               {Value::date(46374)}},
    {"NullFunctions",          "SELECT ID, NVL(PRECO, 0), NVL2(OBS, 'com', 'sem'), "
                               "DECODE(GRUPO, 'A', 'um', NULL, 'nenhum', 'outro'), "
                               "COALESCE(OBS, NOME), NULLIF(QTD, 4) FROM ITEM ORDER BY ID", {}},
    {"CaseAndBetween",         "SELECT ID, CASE WHEN QTD BETWEEN 3 AND 9 THEN 'meio' ELSE 'fora' END, "
                               "CASE GRUPO WHEN 'B' THEN 1 END FROM ITEM ORDER BY ID", {}},
    {"ConcatenationWithNull",  "SELECT ID, NOME || '/' || OBS, OBS || OBS, '' || NULL, "
                               "CONCAT(OBS, NULL) FROM ITEM ORDER BY ID", {}},
    {"EmptyTextIsNull",        "SELECT COUNT(*) FROM ITEM WHERE OBS = '' OR OBS IS NULL", {}},
    {"TextOrderIsBytewise",    "SELECT NOME FROM ITEM WHERE NOME > 'B' ORDER BY NOME DESC", {}},
    {"LikeAndIn",              "SELECT NOME FROM ITEM WHERE NOME LIKE '%a%' AND GRUPO IN ('A', 'B') "
                               "ORDER BY NOME", {}},
    {"InnerJoin",              "SELECT I.NOME, G.DESCR FROM ITEM I, GRUPO G WHERE G.COD = I.GRUPO "
                               "ORDER BY I.NOME", {}},
    {"OuterJoin",              "SELECT I.NOME, G.DESCR FROM ITEM I, GRUPO G WHERE G.COD(+) = I.GRUPO "
                               "ORDER BY I.NOME", {}},
    {"OuterJoinAfterTwoItems", "SELECT I.ID, G.COD, M.QTD FROM ITEM I, GRUPO G, MOV M "
                               "WHERE G.COD = I.GRUPO AND M.ID_ITEM(+) = I.ID ORDER BY 1, 3", {}},
    {"AnsiJoins",              "SELECT G.COD, COUNT(I.ID) FROM GRUPO G LEFT JOIN ITEM I "
                               "ON I.GRUPO = G.COD GROUP BY G.COD ORDER BY G.COD", {}},
    {"View",                   "SELECT * FROM V_ITEM ORDER BY ID", {}},
    {"RownumAsTheRowsCome",    "SELECT ID FROM ITEM WHERE ROWNUM <= 2", {}},
    {"RownumBeforeOrdering",   "SELECT ROWNUM, NOME FROM ITEM WHERE ROWNUM < 3 ORDER BY NOME", {}},
    {"RownumOfOrderedRows",    "SELECT ROWNUM, NOME FROM (SELECT NOME FROM ITEM ORDER BY NOME) "
                               "WHERE ROWNUM <= 3", {}},
    {"RownumAgainstBind",      "SELECT COUNT(*) FROM ITEM WHERE ROWNUM <= :1", {Value(2.5)}},
    {"RownumBindLettingAll",   "SELECT COUNT(*) FROM ITEM WHERE ROWNUM >= :1", {Value(1)}},
    {"RownumLettingAllThrough", "SELECT COUNT(*) FROM ITEM WHERE ROWNUM > 0", {}},
    {"Grouping",               "SELECT GRUPO, COUNT(*), SUM(PRECO), AVG(QTD), MIN(NOME), MAX(CRIADO) "
                               "FROM ITEM GROUP BY GRUPO HAVING COUNT(*) > 0 ORDER BY GRUPO", {}},
    {"NestedAggregate",        "SELECT MAX(SUM(QTD)) FROM ITEM GROUP BY GRUPO", {}},
    {"Listagg",                "SELECT LISTAGG(NOME, ', ') WITHIN GROUP (ORDER BY GRUPO NULLS FIRST, "
                               "NOME DESC) FROM ITEM", {}},
    {"Window",                 "SELECT ID, ROW_NUMBER() OVER (PARTITION BY GRUPO ORDER BY ID DESC) "
                               "FROM ITEM ORDER BY ID", {}},
    {"ScalarSubquery",         "SELECT NOME, (SELECT DESCR FROM GRUPO WHERE COD = I.GRUPO) "
                               "FROM ITEM I ORDER BY 1", {}},
    {"ExistsAndIn",            "SELECT COD FROM GRUPO G WHERE EXISTS (SELECT 1 FROM ITEM WHERE "
                               "GRUPO = G.COD) AND COD NOT IN (SELECT 'C' FROM DUAL) ORDER BY 1", {}},
    {"QuantifiedWithNulls",    "SELECT NOME FROM ITEM WHERE QTD > ALL (SELECT QTD FROM MOV) "
                               "OR PRECO < ANY (SELECT PRECO FROM ITEM WHERE ID > 1) ORDER BY 1", {}},
    {"AllOfNoRows",            "SELECT COUNT(*) FROM ITEM WHERE QTD > ALL (SELECT 1 FROM DUAL "
                               "WHERE 1 = 0)", {}},
    {"Compound",               "SELECT COD FROM GRUPO MINUS SELECT GRUPO FROM ITEM "
                               "UNION SELECT 'Z' FROM DUAL ORDER BY 1", {}},
    {"ParenthesizedMember",    "(SELECT ID FROM ITEM WHERE ID < 3) UNION ALL "
                               "(SELECT ID FROM MOV WHERE ROWNUM = 1) ORDER BY 1", {}},
    {"DivisionByZero",         "SELECT PRECO / 0 FROM ITEM", {}},
    {"TwoRowsForOneValue",     "SELECT (SELECT NOME FROM ITEM WHERE GRUPO = 'B') FROM DUAL", {}},
};
// clang-format on

class ServerAnswers : public ServerDialectTest, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(ServerAnswers, AreTheFilesAnswers) {
    // The fixture is built anew for each case, so cases cannot affect one another. Equal error
    // lines count as equal answers, which is how DivisionByZero and TwoRowsForOneValue are
    // checked.
    const QueryCase& row = GetParam();
    EXPECT_EQ(onServer(row.sql, row.binds), onFile(row.sql, row.binds)) << row.sql;
}

INSTANTIATE_TEST_SUITE_P(Table, ServerAnswers, ::testing::ValuesIn(kQueryCases),
                         rowName<QueryCase>);

// Each write on both stores, then every table's rows and the write's error compared.
struct WriteCase {
    std::string name;
    // Some cases by number: the MERGE finds PAR empty, so all four items take the insert branch
    // with B as 5, 2, 1 and 4. Setting PRECO to 1 / 8 forces 0.125 into two decimals. Inserting
    // (1, NULL) four times must break the key of two columns, while four rows of (NULL, NULL) must
    // not.
    std::string sql;
    std::vector<Value> binds;
    // Whether the write must be refused. Stating it here keeps a case from passing merely because
    // both stores agree on the wrong outcome.
    bool fails = false;
};

// clang-format off
const WriteCase kWriteCases[] = {
    {"UpdateWithExpressions", "UPDATE ITEM SET PRECO = PRECO * 2 + :1, OBS = NOME || '!' "
                              "WHERE QTD > 3", {Value(0.5)}},
    {"UpdateToRoundedScale",  "UPDATE ITEM SET PRECO = 1 / 8 WHERE ID = 1", {}},
    {"UpdateFromSubquery",    "UPDATE MOV M SET QTD = (SELECT QTD FROM ITEM WHERE ID = M.ID_ITEM)", {}},
    {"DeleteCascades",        "DELETE FROM ITEM WHERE GRUPO = 'A'", {}},
    {"InsertWithDefault",     "INSERT INTO ITEM (ID, NOME) VALUES (9, 'novo')", {}},
    {"InsertSelected",        "INSERT INTO PAR SELECT ID, NULL FROM ITEM WHERE ID < 3", {}},
    {"Merge",                 "MERGE INTO PAR P USING (SELECT ID, QTD FROM ITEM) S ON (P.A = S.ID) "
                              "WHEN MATCHED THEN UPDATE SET B = S.QTD "
                              "WHEN NOT MATCHED THEN INSERT (A, B) VALUES (S.ID, S.QTD / 2)", {}},
    {"EmptyAndBoundBlobs",    "INSERT INTO ANEXO SELECT 1, EMPTY_BLOB() FROM DUAL UNION ALL "
                              "SELECT 2, :1 FROM DUAL", {Value::blob({0, 7, 255})}},
    {"UniqueKeyOfTwoColumns", "INSERT INTO PAR SELECT 1, NULL FROM ITEM", {}, true},
    {"RowsWhollyNullInKey",   "INSERT INTO PAR SELECT NULL, NULL FROM ITEM", {}},
    {"CheckConstraint",       "UPDATE ITEM SET QTD = 0 WHERE ID = 2", {}, true},
    {"ParentKeyNotFound",     "INSERT INTO MOV VALUES (99, 42, 1, NULL)", {}, true},
    {"NullIntoMandatory",     "INSERT INTO ITEM (ID, NOME) VALUES (10, '')", {}, true},
};
// clang-format on

class ServerWrites : public ServerDialectTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(ServerWrites, LeaveTheFilesRows) {
    const WriteCase& row = GetParam();
    // The file's result is wrapped as one row with one value, so that it fits an Answer.
    const Answer file = answerOf([&] { return Rows{{Value(file_->execute(row.sql, row.binds))}}; });
    // The server's rows are not compared here: the lambda returns the file's own, and just the
    // error is of interest. What the write did is checked table by table below.
    const Answer server = answerOf([&] {
        serverRows(row.sql, row.binds);
        return file.rows;
    });
    // Checks the file against the case first; the next line then holds the server to the same
    // error.
    EXPECT_EQ(file.error.empty(), !row.fails) << file.error;
    EXPECT_EQ(server.error, file.error);
    // The tables that the cases write to, directly or by cascade: deleting the items of group A
    // also removes their rows in MOV. After a refused write this shows that both stores kept the
    // same rows.
    for (const char* table : {"ITEM", "MOV", "PAR", "ANEXO"}) {
        // Sorting by the first two columns works for each of these tables without naming their
        // columns.
        const std::string all = std::string("SELECT * FROM ") + table + " ORDER BY 1, 2";
        EXPECT_EQ(onServer(all), onFile(all)) << table;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ServerWrites, ::testing::ValuesIn(kWriteCases), rowName<WriteCase>);

// Other tools read the columns in the server's own types, text compared as bytes.
TEST_F(ServerDialectTest, ColumnsHaveTheServersTypes) {
    const server::ServerRows rows = db().execute(
        "SELECT column_name, data_type, character_maximum_length, numeric_precision, "
        "numeric_scale, datetime_precision, collation_name, is_nullable "
        "FROM information_schema.columns WHERE table_schema = 'ZEVRA' AND table_name = 'ITEM' "
        "ORDER BY ordinal_position");
    std::vector<std::string> columns;
    for (int r = 0; r < rows.rowCount(); ++r) {
        std::string line;
        // Joins the cells of a row with spaces and writes a dash for NULL, so a whole column
        // definition compares as one line of text.
        for (int c = 0; c < rows.columnCount(); ++c)
            line += (c ? " " : "") + std::string(rows.isNull(r, c) ? "-" : rows.text(r, c));
        columns.push_back(line);
    }
    // In each line the name and type are followed by length, precision, scale, date precision,
    // collation and nullability. NUMBER(10) becomes numeric with 10 and 0, a bare NUMBER has
    // neither, and the date keeps whole seconds. ID is mandatory through its primary key, and
    // collation C orders text by bytes.
    EXPECT_EQ(columns, (std::vector<std::string>{
                           "ID numeric - 10 0 - - NO",
                           "NOME character varying 40 - - - C NO",
                           "PRECO numeric - 15 2 - - YES",
                           "QTD numeric - - - - - YES",
                           "CRIADO timestamp without time zone - - - 0 - YES",
                           "GRUPO character 3 - - - C YES",
                           "OBS character varying 100 - - - C YES",
                       }));
}

// A column added to a filled table takes its default on both; TRUNCATE and DROP go as on the
// file.
TEST_F(ServerDialectTest, TablesChangeAsOnTheFile) {
    // The rows already there must receive 'S' in ATIVO, as the column is NOT NULL, and NULL in
    // VISTO.
    ddl("ALTER TABLE ZEVRA.ITEM ADD (ATIVO CHAR(1) DEFAULT 'S' NOT NULL, VISTO DATE)");
    EXPECT_EQ(onServer("SELECT * FROM ITEM ORDER BY ID"), onFile("SELECT * FROM ITEM ORDER BY ID"));
    ddl("TRUNCATE TABLE ZEVRA.MOV");
    // Compared with a written answer and not with the file, so that two stores both failing to
    // empty the table would be noticed.
    EXPECT_EQ(onServer("SELECT COUNT(*) FROM MOV"), (Answer{{{Value(0)}}, {}}));
    ddl("DROP VIEW ZEVRA.V_ITEM");
    // Counts the schema's views without naming one: V_ITEM is the single view that kSchema
    // creates, so none may remain.
    EXPECT_EQ(db().execute("SELECT count(*) FROM pg_views WHERE schemaname = 'ZEVRA'").value(0, 0),
              Value(0));
}

// A block's variables of known type: N NUMBER (bound as a bigint) and D DATE.
class TypedVariables : public BindNames {
  public:
    // Answers for the names N and D alone. The slot given is the position of the value in the list
    // bound later, and the type lets the translator choose between number and date arithmetic.
    std::optional<ExternalRef> variable(const std::vector<std::string>& parts) override {
        ExternalRef ref;
        if (parts == std::vector<std::string>{"N"}) {
            ref.slot = 0;
            ref.type.type = OraType::Number;
        } else if (parts == std::vector<std::string>{"D"}) {
            ref.slot = 1;
            ref.type.type = OraType::Date;
        } else {
            // Tells the translator that the name is no variable of the block.
            return std::nullopt;
        }
        return ref;
    }
};

// What the interpreter evaluates alone: a value, and a condition as 1, 0 or NULL.
TEST_F(ServerDialectTest, ExpressionsAndConditionsOfABlock) {
    TypedVariables variables;
    Translator translator(catalog_, file_->user(), variables, serverDialect());
    // Runs the first text of a translation and reads its single cell. parameters() picks the
    // values by slot, so an expression that uses just N is not sent D as well.
    auto valueOf = [&](Translation t, const std::vector<Value>& values) {
        return db().execute(t.sqlite[0], parameters(t, values)).value(0, 0);
    };
    const std::vector<Value> seven{Value(7), Value::date(46374)};
    // N travels as an integer, yet 7 / 2 must be 3.5; the server's own integer division would give
    // 3.
    EXPECT_EQ(valueOf(translator.expression(*sql::parseExpression("N / 2")), seven), Value(3.5));
    // Adding a number to a date counts in days: 46374 + 3.5 is 46377.5.
    EXPECT_EQ(valueOf(translator.expression(*sql::parseExpression("D + N / 2")), seven),
              Value::date(46377.5));
    // Conditions follow three-valued logic: 3.5 = 3 is false and gives 0, while a comparison with
    // NULL is unknown and gives NULL, not 0. Day 46374 is 2026-12-18, so it lies before 2027.
    for (const auto& [condition, expected] :
         std::vector<std::pair<std::string, Value>>{{"N > 6", Value(1)},
                                                    {"N / 2 = 3", Value(0)},
                                                    {"N > NULL", Value()},
                                                    {"D < DATE '2027-01-01'", Value(1)}}) {
        EXPECT_EQ(valueOf(translator.condition(*sql::parseExpression(condition)), seven), expected)
            << condition;
    }
}

// SYSDATE, USER and UID are the session's: parameters it binds, one each for the statement.
TEST_F(ServerDialectTest, SessionValuesAreParametersOfTheSession) {
    const Translation t = translate(
        "SELECT SYSDATE + 1, USER, SYSDATE - CRIADO, UID FROM ITEM "
        "WHERE ID = 1");
    // SYSDATE stands twice in the statement but takes one parameter, so both uses see the same
    // moment. The three slots are negative because no bind of the caller fills them.
    ASSERT_EQ(t.slots, (std::vector<int>{-1, -1, -1}));
    // Listed in the order of the negative slots, which is the order in which the values are bound
    // below.
    ASSERT_EQ(t.sessionValues, (std::vector<SessionValue>{SessionValue::Sysdate, SessionValue::User,
                                                          SessionValue::Uid}));
    // Bound by hand, as parameters() supplies no session values.
    const server::ServerRows rows =
        db().execute(t.sqlite[0], {Value::date(46375), Value("ANA"), Value(7)});
    ASSERT_EQ(rows.rowCount(), 1);
    EXPECT_EQ(rows.value(0, 0), Value::date(46376));
    EXPECT_EQ(rows.value(0, 1), Value("ANA"));
    // Item 1 was created at 46374.5, so 46375 less that is half a day.
    EXPECT_EQ(rows.value(0, 2), Value(0.5));
    EXPECT_EQ(rows.value(0, 3), Value(7));
}

// A stored function of the engine runs in the session, once, before the statement, where its
// arguments do not depend on the rows.
TEST_F(ServerDialectTest, StoredFunctionsAreComputedBeforeTheStatement) {
    // Doubles its argument and is registered as reading only. The registration is shared by both
    // stores: the file calls the function from SQL, while for the server the test calls it
    // directly.
    registerRoutine(
        {"ZEVRA.PKG_DIALETO.DOBRO",
         {{"N", ParamMode::In, OraType::Number, false, {}}},
         true,
         OraType::Number,
         [](Session&, std::vector<Value>& args) { return Value(args[0].asInteger() * 2); },
         RoutineAccess::ReadsOnly});
    // With 4 bound, the argument is 5 and the result 10, which is the quantity of item 1, Zebra.
    const std::string sql = "SELECT NOME FROM ITEM WHERE QTD = PKG_DIALETO.DOBRO(:1 + 1)";
    const Translation t = translate(sql);
    ASSERT_EQ(t.clientCalls.size(), 1u);
    const ClientCall& call = t.clientCalls[0];
    EXPECT_EQ(call.function, "ZEVRA.PKG_DIALETO.DOBRO");
    // The first parameter is the caller's bind and the second waits for the function's result. The
    // call's parameter is that second position, counted from zero.
    ASSERT_EQ(t.slots, (std::vector<int>{0, -1}));
    EXPECT_EQ(call.parameter, 1);
    // What the session does: the arguments, the call, then the statement.
    const Value argument = db().execute(call.arguments, {Value(4)}).value(0, 0);
    std::vector<Value> args{argument};
    // The routine needs a Session, which the server connection is not, so it runs on the file's
    // session. This body does not use it.
    const Value result = findRoutine(call.function)->body(*file_, args);
    const server::ServerRows rows = db().execute(t.sqlite[0], {Value(4), result});
    ASSERT_EQ(rows.rowCount(), 1);
    EXPECT_EQ(rows.value(0, 0), Value("Zebra"));
    // The file runs the same SQL in one go and must find the same row as the steps done by hand.
    EXPECT_EQ(onFile(sql, {Value(4)}).rows, (Rows{{Value("Zebra")}}));

    // Called with values of the rows, the session answers each row (ora_client).
    const Translation perRow = translate("SELECT PKG_DIALETO.DOBRO(QTD) FROM ITEM");
    // QTD changes from row to row, so no single result can be computed beforehand. The call is
    // marked as made per row and takes no parameter of the statement.
    ASSERT_EQ(perRow.clientCalls.size(), 1u);
    EXPECT_TRUE(perRow.clientCalls[0].perRow);
    EXPECT_TRUE(perRow.slots.empty());
}

// A ROWID read from a row finds that row again, in a query and as a write's target, until
// the row is written (the server's row moves where the file's stays).
TEST_F(ServerDialectTest, RowidFindsItsRowAgain) {
    const Rows rowids = serverRows("SELECT ROWID FROM ITEM WHERE ID = 2", {});
    // Stops the test if no row came back, since rowids[0] is used below. That row holds one Value
    // and so serves directly as the bind list.
    ASSERT_EQ(rowids.size(), 1u);
    EXPECT_EQ(serverRows("SELECT ID FROM ITEM I WHERE I.ROWID = :1", rowids[0]),
              (Rows{{Value(2)}}));
    serverRows("UPDATE ITEM SET OBS = 'achado' WHERE ROWID = :1", rowids[0]);
    // Looks the row up by ID, as the update has moved it and the ROWID read earlier no longer
    // finds it.
    EXPECT_EQ(serverRows("SELECT OBS FROM ITEM WHERE ID = 2", {}), (Rows{{Value("achado")}}));
}

// NOWAIT stays on the server, where rows lock one by one.
TEST_F(ServerDialectTest, LockedRowIsOra00054WithNowait) {
    const std::string sql = "SELECT NOME FROM ITEM WHERE ID = 1 FOR UPDATE NOWAIT";
    const std::string text = translate(sql).sqlite[0];
    // Row locks last until the transaction ends. Without BEGIN the other connection would release
    // its lock as soon as its SELECT finished.
    other().execute("BEGIN");
    other().execute(text);
    db().execute("BEGIN");
    // Item 2 can still be locked while item 1 is held elsewhere, which shows that the lock is on
    // the row and not on the table.
    EXPECT_EQ(
        db().execute(translate("SELECT NOME FROM ITEM WHERE ID = 2 FOR UPDATE NOWAIT").sqlite[0])
            .rowCount(),
        1);
    // The same text that the other connection ran, now refused at once. Without NOWAIT it would
    // wait for a transaction that this test never ends.
    const std::string message = oraMessage([&] { db().execute(text); });
    EXPECT_EQ(message.substr(0, message.find('\n')),
              "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired");
}

// A global temporary table is the session's own copy, emptied at commit with DELETE ROWS.
TEST_F(ServerDialectTest, TemporaryTableIsTheSessionsOwn) {
    // The insert and the query must share a transaction. Outside one, each statement commits by
    // itself and the rows would be gone before they are read.
    db().execute("BEGIN");
    serverRows("INSERT INTO TMP VALUES (1, 'um')", {});
    EXPECT_EQ(onServer("SELECT * FROM TMP"), (Answer{{{Value(1), Value("um")}}, {}}));
    // The second connection does not merely see an empty table: the table does not exist for it,
    // since it was created on db().
    const std::string message =
        oraMessage([&] { other().execute(translate("SELECT * FROM TMP").sqlite[0]); });
    EXPECT_EQ(message.substr(0, message.find('\n')), "ORA-00942: table or view does not exist");
    db().execute("COMMIT");
    // The commit empties the table but keeps its definition, so the count is 0 and not an error.
    EXPECT_EQ(onServer("SELECT COUNT(*) FROM TMP"), (Answer{{{Value(0)}}, {}}));
}

}  // namespace
}  // namespace db::testing
