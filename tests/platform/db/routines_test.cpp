// Stored routines: registered C++ functions called from SQL, with or without parentheses,
// positional or named arguments, running SQL on the calling session, with state per session.
#include <gtest/gtest.h>

#include "db/error.h"
#include "db/routines.h"
#include "engine_test_support.h"

namespace db::testing {
namespace {

// Registers one test package whose routines each show one trait: state shared through a package
// variable, a defaulted parameter, SQL run on the caller's session, and a raised error. SetUp
// calls this before each test, so in one process the same names are registered repeatedly.
void registerTestPackage() {
    registerRoutine({"ZEVRA.PKG_TESTE.GET_VALOR",
                     {},
                     true,
                     OraType::Number,
                     [](Session& s, std::vector<Value>&) {
                         return s.packageVariable("ZEVRA.PKG_TESTE", "VALOR");
                     }});
    registerRoutine({"ZEVRA.PKG_TESTE.SET_VALOR",
                     {{"P_VALOR", ParamMode::In, OraType::Number, false, {}}},
                     false,
                     OraType::Unknown,
                     [](Session& s, std::vector<Value>& args) {
                         // Assigns through the reference that packageVariable returns, so the
                         // value outlives this call and GET_VALOR reads the same variable in a
                         // later statement.
                         s.packageVariable("ZEVRA.PKG_TESTE", "VALOR") = args[0];
                         return Value();
                     }});
    // P_B may be left out and then arrives as its default: JUNTA('a') runs with args[1] holding
    // "-" and gives "a-". The body reads arguments by declared position, also when the SQL names
    // them.
    registerRoutine({"ZEVRA.PKG_TESTE.JUNTA",
                     {{"P_A", ParamMode::In, OraType::Varchar2, false, {}},
                      {"P_B", ParamMode::In, OraType::Varchar2, true, Value("-")}},
                     true,
                     OraType::Varchar2,
                     [](Session&, std::vector<Value>& args) {
                         // A NULL argument counts as empty text, so it is tested before text() is
                         // read.
                         std::string a = args[0].isNull() ? "" : args[0].text();
                         std::string b = args[1].isNull() ? "" : args[1].text();
                         return Value(a + b);
                     }});
    registerRoutine({"ZEVRA.PKG_TESTE.CONTA_LINHAS",
                     {},
                     true,
                     OraType::Number,
                     [](Session& s, std::vector<Value>&) {
                         return s.queryValue("SELECT COUNT(*) FROM ZEVRA.LINHA");
                     }});
    registerRoutine({"ZEVRA.PKG_TESTE.FALHA",
                     {},
                     true,
                     OraType::Number,
                     [](Session&, std::vector<Value>&) -> Value {
                         // The lambda spells out its Value return type because a body that just
                         // raises would otherwise be deduced as returning void.
                         raiseApplicationError(-20042, "Falha de teste");
                     }});
}

class RoutineTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        registerTestPackage();
        run("CREATE TABLE ZEVRA.LINHA (ID NUMBER(5))");
        // This single row is the baseline of the counts below: 1 on its own, 2 with a further
        // insert.
        run("INSERT INTO ZEVRA.LINHA VALUES (1)");
    }
};

TEST_F(RoutineTest, FunctionsAreCalledFromSql) {
    // Nothing has set VALOR in this session yet, so the getter gives NULL and NVL turns it into
    // -1.
    EXPECT_EQ(one("SELECT NVL(ZEVRA.PKG_TESTE.Get_Valor, -1) FROM DUAL"), Value(-1));
    db().execute("BEGIN ZEVRA.PKG_TESTE.SET_VALOR(:v); END;", {Value(3)});
    EXPECT_EQ(one("SELECT ZEVRA.PKG_TESTE.GET_VALOR FROM DUAL"), Value(3));
    EXPECT_EQ(one("SELECT ZEVRA.PKG_TESTE.JUNTA('a') FROM DUAL"), Value("a-"));
    // The arguments are named in reverse order. Matched by position they would give "ba".
    EXPECT_EQ(one("SELECT zevra.pkg_teste.junta(p_b => 'b', p_a => 'a') FROM DUAL"), Value("ab"));
    EXPECT_EQ(one("SELECT PKG_TESTE.CONTA_LINHAS FROM DUAL"), Value(1));
}

TEST_F(RoutineTest, PackageStateBelongsToTheSession) {
    // Both sessions stay open on the same database, so a value kept per process or in the file
    // would show up in the second one.
    auto other = Session::openAsOwner(path());
    db().packageVariable("ZEVRA.PKG_TESTE", "VALOR") = Value(7);
    EXPECT_EQ(one("SELECT ZEVRA.PKG_TESTE.GET_VALOR FROM DUAL"), Value(7));
    EXPECT_TRUE(other->queryValue("SELECT ZEVRA.PKG_TESTE.GET_VALOR FROM DUAL").isNull());
}

TEST_F(RoutineTest, UserErrorsKeepTheirNumberAndText) {
    try {
        one("SELECT ZEVRA.PKG_TESTE.FALHA FROM DUAL");
        // Reached when the call raises nothing, which would otherwise let the test pass without
        // checking the message.
        FAIL();
    } catch (const OraError& e) {
        EXPECT_STREQ(e.what(), "ORA-20042: Falha de teste");
    }
}

TEST_F(RoutineTest, RoutineSqlSeesTheCallersUncommittedWork) {
    db().startTransaction();
    run("INSERT INTO ZEVRA.LINHA VALUES (2)");
    EXPECT_EQ(one("SELECT ZEVRA.PKG_TESTE.CONTA_LINHAS FROM DUAL"), Value(2));
    // Running a query inside the routine must not commit or end the caller's transaction, or the
    // rollback below would have nothing to undo.
    EXPECT_TRUE(db().inTransaction());
    db().rollback();
    EXPECT_EQ(one("SELECT ZEVRA.PKG_TESTE.CONTA_LINHAS FROM DUAL"), Value(1));
}

}  // namespace
}  // namespace db::testing
