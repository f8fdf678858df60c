// Anonymous blocks run through the public session: variables and their types, control flow,
// cursor loops, SELECT INTO, handlers, calls of registered routines, OUT binds, and what a
// block's COMMIT, ROLLBACK and unhandled errors do to the session's work.
#include <gtest/gtest.h>

#include "db/error.h"
#include "db/routines.h"
#include "engine_test_support.h"
#include "plsql_interpreter.h"

namespace db::testing {
namespace {

// Each check feeds PL/SQL text to a session and compares what comes back: the value left in :R,
// the exact text of the error, or the rows left in the table. Tables of cases drive two
// parameterized fixtures, one for values and one for messages, while tests that need several runs,
// a transaction or a second session are written out one by one. They share a small ITEM table,
// built anew for each test, and a set of C++ routines that must be registered before a block can
// call them. The last group goes below the session, damages a parsed tree and runs it directly.
const Value kNull;

// The routines blocks call here, under a schema of their own: SOMAR(P_A, P_B DEFAULT 10,
// P_SOMA OUT), DOBRAR(P_V IN OUT), the function DOBRO(P), FALHAR, which raises ORA-20005,
// the function TRIPLO_EM_BLOCO(P), which runs a block with a local function of its own, and
// the function NUMERO_INVALIDO, whose SQL fails with ORA-01722.
void registerTestRoutines() {
    // Makes a NUMBER parameter without a default. A parameter that may be left out has to be
    // changed afterwards, as is done for P_B.
    auto number = [](const char* name, ParamMode mode = ParamMode::In) {
        return RoutineParam{name, mode, OraType::Number, false, Value()};
    };
    // P_B is the one parameter here that a call may omit. SOMAR with only P_A = 5 and the OUT
    // argument therefore gives 5 + 10 = 15, while a call that omits P_A is refused with PLS-00306.
    RoutineParam b = number("P_B");
    b.hasDefault = true;
    b.defaultValue = Value(10);
    // Arguments arrive in declared order whatever order the call names them in, so slot 2 is
    // P_SOMA even in somar(p_soma => :r, p_a => 5). The args vector is a reference, and writing to
    // the slot is how the OUT value leaves; the returned Value() is only there to satisfy the
    // signature, since a procedure has no result.
    registerRoutine({"ZEVRA_PLSQL.PKG_CALC.SOMAR",
                     {number("P_A"), b, number("P_SOMA", ParamMode::Out)},
                     false,
                     OraType::Unknown,
                     [](Session&, std::vector<Value>& args) {
                         args[2] = Value(args[0].asReal() + args[1].asReal());
                         return Value();
                     }});
    // IN OUT uses one slot for both directions: the incoming value is read and then overwritten.
    // Two calls in a row on a variable holding 4 leave 8 and then 16.
    registerRoutine({"ZEVRA_PLSQL.PKG_CALC.DOBRAR",
                     {number("P_V", ParamMode::InOut)},
                     false,
                     OraType::Unknown,
                     [](Session&, std::vector<Value>& args) {
                         args[0] = Value(args[0].asReal() * 2);
                         return Value();
                     }});
    // The true flag and the NUMBER return type make this a function, so its result goes out
    // through the return value and not through args. Calling it as a statement is refused with
    // PLS-00221, which one of the compile cases checks.
    registerRoutine(
        {"ZEVRA_PLSQL.PKG_CALC.DOBRO",
         {number("P")},
         true,
         OraType::Number,
         [](Session&, std::vector<Value>& args) { return Value(args[0].asReal() * 2); }});
    // Runs a second block on the same session while the calling block is still in progress. The
    // inner block has a local function of its own, so the interpreter must keep the subprograms of
    // the two blocks apart and come back to the outer ones afterwards.
    registerRoutine({"ZEVRA_PLSQL.PKG_CALC.TRIPLO_EM_BLOCO",
                     {number("P")},
                     true,
                     OraType::Number,
                     [](Session& session, std::vector<Value>& args) {
                         // Both placeholders are written in lower case in the text but looked up
                         // in upper case below, as everywhere in these tests.
                         auto block = session.prepare(
                             "DECLARE FUNCTION triplo(n NUMBER) RETURN NUMBER IS BEGIN "
                             "RETURN n * 3; END; BEGIN :r := triplo(:p); END;");
                         block->bind(block->paramIndex("P"), args[0]);
                         // R gets no input value. It has to be marked OUT before execute, and its
                         // value can be read only after that.
                         block->setParamMode(block->paramIndex("R"), ParamMode::Out);
                         block->execute();
                         return block->outValue(block->paramIndex("R"));
                     }});
    // TO_NUMBER fails here inside a SQL statement, which gives ORA-01722. The same bad conversion
    // in a PL/SQL assignment gives ORA-06502, and the Calls cases use this function to check that
    // the caller's handler sees the SQL error and not the PL/SQL one.
    registerRoutine({"ZEVRA_PLSQL.PKG_CALC.NUMERO_INVALIDO",
                     {},
                     true,
                     OraType::Number,
                     [](Session& session, std::vector<Value>&) {
                         return session.queryValue("SELECT TO_NUMBER('x') FROM DUAL");
                     }});
    // The lambda needs its explicit return type: the body holds no return statement, so the
    // deduced type would be void and would not fit a routine that must yield a Value.
    registerRoutine(
        {"ZEVRA_PLSQL.PKG_CALC.FALHAR",
         {},
         false,
         OraType::Unknown,
         [](Session&, std::vector<Value>&) -> Value { raiseApplicationError(-20005, "falhou"); }});
}

// Base of all the suites below. It supplies the seeded table and the helpers that turn a block
// into a value, a message or a row count.
class PlsqlTest : public EngineTest {
  protected:
    // GoogleTest calls this once for each test suite, and every instantiation of a parameterized
    // fixture counts as a suite of its own. A full run therefore registers the same names several
    // times in one process, so registering a name again has to stay harmless.
    static void SetUpTestSuite() { registerTestRoutines(); }

    // Expected values throughout depend on these four rows. Key 1 is the duplicate that provokes
    // ORA-00001, the NULL in row 2 makes sums need NVL, and 10 + 95.5 passes the limit of 100 on
    // the third row. Keys above 4 are free, so tests insert 9, 10 and higher, and 99 serves as a
    // key that is not there. Changing or adding a row means going through the cases again.
    void SetUp() override {
        EngineTest::SetUp();
        run("CREATE TABLE ZEVRA.ITEM (CHAVE NUMBER(5), NOME VARCHAR2(20), VALOR NUMBER(15,2), "
            "CONSTRAINT PK_ITEM PRIMARY KEY (CHAVE))");
        run("INSERT INTO ZEVRA.ITEM VALUES (1, 'um', 10)");
        run("INSERT INTO ZEVRA.ITEM VALUES (2, 'dois', NULL)");
        run("INSERT INTO ZEVRA.ITEM VALUES (3, 'tres', 95.5)");
        run("INSERT INTO ZEVRA.ITEM VALUES (4, 'quatro', 1)");
    }

    // Runs a block with :R bound as OUT and the binds given, and returns what the block left
    // in :R.
    Value result(const std::string& block,
                 const std::vector<std::pair<std::string, Value>>& binds = {}) {
        // Prepares the text on every call, so two calls with the same block go through the
        // session's statement cache. The tests of cached blocks rely on this.
        auto st = db().prepare(block);
        for (const auto& [name, value] : binds)
            st->bind(name, value);
        // A negative index means the text has no such placeholder.
        const int r = st->paramIndex("R");
        EXPECT_GE(r, 0) << "the block has no :R";
        // Only the mode is set and no value is bound, so :R is null when the block starts. Blocks
        // that read :r before assigning it, such as NVL(:r, 0), count on that.
        st->setParamMode(r, ParamMode::Out);
        st->execute();
        return st->outValue(r);
    }

    // The message of the error the block leaves with.
    std::string error(const std::string& block) {
        // Only OraError is turned into text. An exception of another type leaves the helper and
        // fails the test on its own.
        try {
            run(block);
        } catch (const OraError& e) {
            return e.what();
        }
        // Reached when the block ended normally. The failure is recorded here, and the empty
        // string then also differs from the message the caller expects.
        ADD_FAILURE() << "no error";
        return {};
    }

    // The condition is pasted into the SQL as it stands, so it must be a complete WHERE
    // expression. Inside an open transaction the count includes uncommitted rows, which the
    // transaction tests use; to see what was committed they open another session.
    Value count(const std::string& where) {
        return one("SELECT COUNT(*) FROM ZEVRA.ITEM WHERE " + where);
    }
};

// One block and the value it must leave in :R. The block may have no other placeholder, because
// the test binds nothing else.
struct ResultCase {
    // Becomes part of the test's name, so it may hold only letters and digits and must be unique
    // within its instantiation.
    const char* name;
    const char* block;
    Value expected;
};

// Gives each case its readable name in reports and filters. Without it GoogleTest would number the
// cases, and inserting one would shift the names of those after it.
std::string caseName(const ::testing::TestParamInfo<ResultCase>& info) {
    return info.param.name;
}

// Joins the table fixture with the parameter, so each case starts from the four seeded rows and
// cannot see what an earlier case changed.
class PlsqlResult : public PlsqlTest, public ::testing::WithParamInterface<ResultCase> {};

// Compares Value with Value, so the expected entry must have the right type too: a block that
// concatenates yields text, and one that computes yields a number.
TEST_P(PlsqlResult, LeavesTheServersValue) {
    EXPECT_EQ(result(GetParam().block), GetParam().expected);
}

// Assignment converts to the declared type. 2.675 into NUMBER(5,2) must give 2.68 and 1.005 into
// VALOR's type 1.01; rounding the nearest binary doubles would give 2.67 and 1.00, so these cases
// pin decimal rounding. The decimal comma and the day-first date follow the session's settings.
// For scope, the shadowing case leaves 2 from the inner block and then computes 2 * 10 + 1 = 21,
// while the labelled one reads the outer 1 through fora.v and gets 1 * 10 + 2 = 12.
INSTANTIATE_TEST_SUITE_P(
    Variables, PlsqlResult,
    ::testing::Values(
        ResultCase{"InitialValueAndArithmetic", "DECLARE v NUMBER := 2; BEGIN :r := v * 3; END;",
                   Value(6)},
        ResultCase{"NumberScaleRoundsHalfUp",
                   "DECLARE v NUMBER(5,2); BEGIN v := 2.675; :r := v; END;", Value(2.68)},
        ResultCase{"TextToNumberWithDecimalComma",
                   "DECLARE v NUMBER; BEGIN v := '1,5'; :r := v * 2; END;", Value(3)},
        ResultCase{"PlsIntegerRounds", "DECLARE i PLS_INTEGER; BEGIN i := 2.5; :r := i; END;",
                   Value(3)},
        ResultCase{"CharPadsWithBlanks", "DECLARE c CHAR(3) := 'a'; BEGIN :r := c || '|'; END;",
                   Value("a  |")},
        ResultCase{"DateFromTextWithSessionFormat",
                   "DECLARE d DATE := '18/12/2026'; BEGIN :r := TO_CHAR(d + 1, 'YYYY-MM-DD'); END;",
                   Value("2026-12-19")},
        ResultCase{"VariableTypeOfVariable",
                   "DECLARE a NUMBER(3) := 1; b a%TYPE; BEGIN b := 2.6; :r := b; END;", Value(3)},
        ResultCase{"ColumnTypeFromCatalog",
                   "DECLARE v ZEVRA.ITEM.VALOR%TYPE; BEGIN v := 1.005; :r := v; END;", Value(1.01)},
        ResultCase{"RowTypeTakesSelectStar",
                   "DECLARE it ZEVRA.ITEM%ROWTYPE; BEGIN SELECT * INTO it FROM ZEVRA.ITEM "
                   "WHERE CHAVE = 3; :r := it.NOME || '=' || it.VALOR; END;",
                   Value("tres=95,5")},
        ResultCase{"BooleanFromComparison",
                   "DECLARE ok BOOLEAN := 2 > 1; BEGIN IF ok AND NOT FALSE THEN :r := 'sim'; "
                   "END IF; END;",
                   Value("sim")},
        ResultCase{"ConstantIsReadable", "DECLARE c CONSTANT NUMBER := 7; BEGIN :r := c + 1; END;",
                   Value(8)},
        ResultCase{"InnerDeclarationShadows",
                   "DECLARE v NUMBER := 1; BEGIN DECLARE v NUMBER := 2; BEGIN :r := v; END; "
                   ":r := :r * 10 + v; END;",
                   Value(21)},
        ResultCase{"LabelReachesTheOuterVariable",
                   "BEGIN <<fora>> DECLARE v NUMBER := 1; BEGIN DECLARE v NUMBER := 2; "
                   "BEGIN :r := fora.v * 10 + v; END; END; END;",
                   Value(12)},
        ResultCase{"ColumnWinsOverVariableOfTheSameName",
                   "DECLARE NOME VARCHAR2(20) := 'variavel'; BEGIN SELECT NOME INTO :r "
                   "FROM ZEVRA.ITEM WHERE CHAVE = 1; END;",
                   Value("um")},
        ResultCase{"SelectIntoUsesVariablesInWhere",
                   "DECLARE k NUMBER := 2; n VARCHAR2(20); BEGIN SELECT NOME INTO n FROM "
                   "ZEVRA.ITEM WHERE CHAVE = k; :r := UPPER(n); END;",
                   Value("DOIS")},
        ResultCase{"RoutineFunctionInExpression",
                   "BEGIN :r := zevra_plsql.pkg_calc.dobro(21); END;", Value(42)}),
    caseName);

// A null WHILE condition counts as not true, so the body never runs and :r stays 0. REVERSE still
// takes its bounds low to high: 1..3 gives 321, whereas 3..1 is an empty range. EXIT fora leaves
// both loops at j = 2 of the first round, hence 2. The cursor loop adds 10, 0 for the null, then
// 95.5, and stops at 105.5 after three rows. SQL%ROWCOUNT belongs to the latest statement, so the
// insert and delete of key 9 report the delete's 1.
INSTANTIATE_TEST_SUITE_P(
    ControlFlow, PlsqlResult,
    ::testing::Values(
        ResultCase{"LoopExitWhen",
                   "DECLARE i PLS_INTEGER := 0; BEGIN LOOP i := i + 1; EXIT WHEN i >= 5; "
                   "END LOOP; :r := i; END;",
                   Value(5)},
        ResultCase{"WhileLoop",
                   "DECLARE i NUMBER := 0; s NUMBER := 0; BEGIN WHILE i < 4 LOOP i := i + 1; "
                   "s := s + i; END LOOP; :r := s; END;",
                   Value(10)},
        ResultCase{"WhileNullConditionEnds",
                   "DECLARE i NUMBER; BEGIN :r := 0; WHILE i < 4 LOOP :r := 1; END LOOP; END;",
                   Value(0)},
        ResultCase{"VarcharHoldsCharactersNotBytes",
                   "DECLARE s VARCHAR2(4); BEGIN s := 'ação'; :r := s; END;", Value("ação")},
        ResultCase{"ForReverse",
                   "DECLARE s VARCHAR2(20); BEGIN FOR i IN REVERSE 1..3 LOOP s := s || i; "
                   "END LOOP; :r := s; END;",
                   Value("321")},
        ResultCase{"ForEmptyRangeSkipsTheBody",
                   "BEGIN :r := 0; FOR i IN 3..1 LOOP :r := i; END LOOP; END;", Value(0)},
        ResultCase{"ForBoundsFromExpressions",
                   "DECLARE n NUMBER := 0; BEGIN FOR i IN 2..LENGTH('abcd') LOOP n := n + i; "
                   "END LOOP; :r := n; END;",
                   Value(9)},
        ResultCase{"ContinueWhen",
                   "DECLARE s NUMBER := 0; BEGIN FOR i IN 1..5 LOOP CONTINUE WHEN MOD(i, 2) = 0; "
                   "s := s + i; END LOOP; :r := s; END;",
                   Value(9)},
        ResultCase{"ExitLabelLeavesTheOuterLoop",
                   "DECLARE n NUMBER := 0; BEGIN <<fora>> FOR i IN 1..3 LOOP FOR j IN 1..3 LOOP "
                   "n := n + 1; EXIT fora WHEN j = 2; END LOOP; END LOOP; :r := n; END;",
                   Value(2)},
        ResultCase{"ExitFromNestedBlockInLoop",
                   "DECLARE n NUMBER := 0; BEGIN LOOP n := n + 1; BEGIN EXIT WHEN n = 3; END; "
                   "END LOOP; :r := n; END;",
                   Value(3)},
        ResultCase{"ReturnEndsTheBlock", "BEGIN :r := 1; RETURN; :r := 2; END;", Value(1)},
        ResultCase{"CursorLoopWithRecordFields",
                   "DECLARE v_total NUMBER := 0; n NUMBER := 0; BEGIN FOR r IN (SELECT CHAVE, "
                   "VALOR FROM ZEVRA.ITEM ORDER BY CHAVE) LOOP v_total := v_total + "
                   "NVL(r.VALOR, 0); n := n + 1; EXIT WHEN v_total > 100; END LOOP; "
                   ":r := n || ':' || v_total; END;",
                   Value("3:105,5")},
        ResultCase{"NamedCursorLoop",
                   "DECLARE CURSOR c IS SELECT NOME FROM ZEVRA.ITEM WHERE CHAVE < 3 ORDER BY "
                   "CHAVE; s VARCHAR2(100); BEGIN FOR x IN c LOOP s := s || x.NOME || ';'; "
                   "END LOOP; :r := s; END;",
                   Value("um;dois;")},
        ResultCase{"CursorQueryReadsVariables",
                   "DECLARE k NUMBER := 2; s NUMBER := 0; BEGIN FOR x IN (SELECT CHAVE FROM "
                   "ZEVRA.ITEM WHERE CHAVE > k) LOOP s := s + x.CHAVE; END LOOP; :r := s; END;",
                   Value(7)},
        ResultCase{"CursorLoopWithoutRows",
                   "BEGIN :r := 'nada'; FOR x IN (SELECT NOME FROM ZEVRA.ITEM WHERE 1 = 0) LOOP "
                   ":r := x.NOME; END LOOP; END;",
                   Value("nada")},
        ResultCase{"RowCountOfUpdate",
                   "BEGIN UPDATE ZEVRA.ITEM SET VALOR = 0 WHERE CHAVE < 3; :r := SQL%ROWCOUNT; "
                   "END;",
                   Value(2)},
        ResultCase{"VariablesInDml",
                   "DECLARE k NUMBER := 9; BEGIN INSERT INTO ZEVRA.ITEM (CHAVE, NOME) VALUES (k, "
                   "'nove'); DELETE ZEVRA.ITEM WHERE CHAVE >= k; :r := SQL%ROWCOUNT; END;",
                   Value(1)},
        ResultCase{"MergeRowCount",
                   "BEGIN MERGE INTO ZEVRA.ITEM t USING (SELECT 2 CHAVE FROM DUAL) s ON "
                   "(t.CHAVE = s.CHAVE) WHEN MATCHED THEN UPDATE SET t.NOME = 'x' WHEN NOT "
                   "MATCHED THEN INSERT (CHAVE) VALUES (s.CHAVE); :r := SQL%ROWCOUNT; END;",
                   Value(1)},
        ResultCase{"NotFoundAfterUpdateOfNothing",
                   "BEGIN UPDATE ZEVRA.ITEM SET VALOR = 0 WHERE CHAVE = 99; IF SQL%NOTFOUND "
                   "THEN :r := 'nada'; END IF; END;",
                   Value("nada")},
        ResultCase{"ExecuteImmediateWithUsing",
                   "BEGIN EXECUTE IMMEDIATE 'UPDATE ZEVRA.ITEM SET VALOR = :v WHERE CHAVE = :c' "
                   "USING 7, 1; :r := SQL%ROWCOUNT; END;",
                   Value(1)},
        ResultCase{"DbmsOutputIsAccepted", "BEGIN DBMS_OUTPUT.PUT_LINE('texto'); :r := 1; END;",
                   Value(1)}),
    caseName);

// Handlers are tried in order and one at most runs. An inner exception named e is a different
// exception from the outer e, so it falls through to OTHERS. SQLCODE is 100 for NO_DATA_FOUND
// although its message says ORA-01403, 1 for a user exception, and 0 outside handlers. The cases
// expecting 'ab' build the text in two steps, which shows both that the inner part ran and that
// control then reached the right place outside.
INSTANTIATE_TEST_SUITE_P(
    Handlers, PlsqlResult,
    ::testing::Values(
        ResultCase{"NoDataFound",
                   "DECLARE v NUMBER; BEGIN SELECT CHAVE INTO v FROM ZEVRA.ITEM WHERE CHAVE = 99; "
                   "EXCEPTION WHEN NO_DATA_FOUND THEN :r := 'pego'; END;",
                   Value("pego")},
        ResultCase{"TooManyRows",
                   "DECLARE v NUMBER; BEGIN SELECT CHAVE INTO v FROM ZEVRA.ITEM; "
                   "EXCEPTION WHEN TOO_MANY_ROWS THEN :r := 'pego'; END;",
                   Value("pego")},
        ResultCase{"DupValOnIndex",
                   "BEGIN INSERT INTO ZEVRA.ITEM (CHAVE) VALUES (1); "
                   "EXCEPTION WHEN DUP_VAL_ON_INDEX THEN :r := 'pego'; END;",
                   Value("pego")},
        ResultCase{"ZeroDivide",
                   "DECLARE v NUMBER; BEGIN v := 1 / 0; EXCEPTION WHEN ZERO_DIVIDE THEN "
                   ":r := 'pego'; END;",
                   Value("pego")},
        ResultCase{"ValueErrorOfShortVariable",
                   "DECLARE s VARCHAR2(3); BEGIN s := 'abcd'; EXCEPTION WHEN VALUE_ERROR THEN "
                   ":r := 'pego'; END;",
                   Value("pego")},
        ResultCase{"InvalidNumberInSql",
                   "DECLARE v NUMBER; BEGIN SELECT TO_NUMBER('x') INTO v FROM DUAL; "
                   "EXCEPTION WHEN INVALID_NUMBER THEN :r := 'pego'; END;",
                   Value("pego")},
        ResultCase{"OneHandlerForSeveralNames",
                   "DECLARE v NUMBER; BEGIN SELECT CHAVE INTO v FROM ZEVRA.ITEM; EXCEPTION "
                   "WHEN NO_DATA_FOUND OR TOO_MANY_ROWS THEN :r := 'pego'; END;",
                   Value("pego")},
        ResultCase{"FirstMatchingHandlerRuns",
                   "BEGIN RAISE ZERO_DIVIDE; EXCEPTION WHEN NO_DATA_FOUND THEN :r := 'a'; "
                   "WHEN ZERO_DIVIDE THEN :r := 'b'; WHEN OTHERS THEN :r := 'c'; END;",
                   Value("b")},
        ResultCase{"UserExceptionByName",
                   "DECLARE e EXCEPTION; BEGIN RAISE e; EXCEPTION WHEN e THEN :r := 'pego'; END;",
                   Value("pego")},
        ResultCase{"InnerExceptionOfTheSameNameIsAnother",
                   "DECLARE e EXCEPTION; BEGIN DECLARE e EXCEPTION; BEGIN RAISE e; END; "
                   "EXCEPTION WHEN e THEN :r := 'fora'; WHEN OTHERS THEN :r := 'outra'; END;",
                   Value("outra")},
        ResultCase{"SqlCodeAndSqlErrm",
                   "DECLARE v NUMBER; BEGIN SELECT 1 INTO v FROM DUAL WHERE 1 = 0; "
                   "EXCEPTION WHEN OTHERS THEN :r := SQLCODE || ' ' || SQLERRM; END;",
                   Value("100 ORA-01403: no data found")},
        ResultCase{"SqlCodeOfUserException",
                   "DECLARE e EXCEPTION; BEGIN RAISE e; EXCEPTION WHEN OTHERS THEN "
                   ":r := SQLCODE || ' ' || SQLERRM; END;",
                   Value("1 User-Defined Exception")},
        ResultCase{"SqlCodeOutsideHandlers", "BEGIN :r := SQLCODE; END;", Value(0)},
        ResultCase{"ApplicationErrorText",
                   "BEGIN RAISE_APPLICATION_ERROR(-20001, 'Registro duplicado'); "
                   "EXCEPTION WHEN OTHERS THEN :r := SQLCODE || ' ' || SQLERRM; END;",
                   Value("-20001 ORA-20001: Registro duplicado")},
        ResultCase{"RoutineErrorReachesTheHandler",
                   "BEGIN zevra_plsql.pkg_calc.falhar; EXCEPTION WHEN OTHERS THEN "
                   ":r := SQLERRM; END;",
                   Value("ORA-20005: falhou")},
        ResultCase{"BareRaiseReRaisesToTheOuterBlock",
                   "BEGIN BEGIN RAISE NO_DATA_FOUND; EXCEPTION WHEN OTHERS THEN :r := 'a'; "
                   "RAISE; END; EXCEPTION WHEN NO_DATA_FOUND THEN :r := :r || 'b'; END;",
                   Value("ab")},
        ResultCase{"HandledNestedBlockGoesOn",
                   "BEGIN BEGIN RAISE NO_DATA_FOUND; :r := 'nunca'; EXCEPTION WHEN OTHERS "
                   "THEN :r := 'a'; END; :r := :r || 'b'; END;",
                   Value("ab")},
        ResultCase{"UnhandledNestedErrorSkipsTheRest",
                   "BEGIN BEGIN :r := 'a'; RAISE ZERO_DIVIDE; END; :r := 'nunca'; "
                   "EXCEPTION WHEN ZERO_DIVIDE THEN :r := :r || 'b'; END;",
                   Value("ab")}),
    caseName);

// Stored routines are found by full name, by package and name, or by name alone, unless a local
// subprogram hides them: local somar(3, 4) multiplies to 12 where the stored one would give 7. An
// OUT value is converted to its target's type, so 0.05 into NUMBER(3,1) becomes 0.1. In the
// nested-block case f(2) = 2 * 3 + 1 = 7 and f(3) = 10, which makes 17. Endless recursion must end
// as a catchable STORAGE_ERROR and not exhaust the native stack.
INSTANTIATE_TEST_SUITE_P(
    Calls, PlsqlResult,
    ::testing::Values(
        ResultCase{"Positional", "BEGIN zevra_plsql.pkg_calc.somar(1, 2, :r); END;", Value(3)},
        ResultCase{"NamedInAnyOrderWithDefault",
                   "BEGIN pkg_calc.somar(p_soma => :r, p_a => 5); END;", Value(15)},
        ResultCase{"PositionalThenNamed", "BEGIN somar(1, p_soma => :r, p_b => 1); END;", Value(2)},
        ResultCase{"InOutVariable",
                   "DECLARE v NUMBER := 4; BEGIN pkg_calc.dobrar(v); pkg_calc.dobrar(v); "
                   ":r := v; END;",
                   Value(16)},
        ResultCase{"OutIntoTypedVariable",
                   "DECLARE v NUMBER(3,1); BEGIN pkg_calc.somar(0.05, 0, v); :r := v; END;",
                   Value(0.1)},
        ResultCase{"InArgumentFromText", "BEGIN pkg_calc.somar('1,5', 1, :r); END;", Value(2.5)},
        ResultCase{"LocalProcedureHidesTheStoredOne",
                   "DECLARE PROCEDURE somar(a NUMBER, b NUMBER, c OUT NUMBER) IS BEGIN "
                   "c := a * b; END; BEGIN somar(3, 4, :r); END;",
                   Value(12)},
        ResultCase{"LocalFunctionOutArgumentIntoABind",
                   "DECLARE v NUMBER; FUNCTION f(a NUMBER, b OUT NUMBER) RETURN NUMBER IS BEGIN "
                   "b := a * 3; RETURN a; END; BEGIN v := f(5, :r); END;",
                   Value(15)},
        ResultCase{"RoutinesBlockKeepsItsOwnLocalFunctions",
                   "DECLARE FUNCTION f(n NUMBER) RETURN NUMBER IS BEGIN "
                   "RETURN pkg_calc.triplo_em_bloco(n) + 1; END; BEGIN :r := f(2) + f(3); END;",
                   Value(17)},
        ResultCase{"StoredFunctionKeepsTheInvalidNumberOfItsSql",
                   "DECLARE v NUMBER; BEGIN v := pkg_calc.numero_invalido; EXCEPTION WHEN "
                   "INVALID_NUMBER THEN :r := 'sql'; WHEN VALUE_ERROR THEN :r := 'plsql'; END;",
                   Value("sql")},
        ResultCase{"ReturningIntoABind",
                   "BEGIN UPDATE ZEVRA.ITEM SET VALOR = VALOR + 1 WHERE CHAVE = 3 RETURNING VALOR "
                   "INTO :r; END;",
                   Value(96.5)},
        ResultCase{"RecursionStopsWithStorageError",
                   "DECLARE v NUMBER; FUNCTION sem_fim(n NUMBER) RETURN NUMBER IS BEGIN "
                   "RETURN sem_fim(n + 1); END; BEGIN v := sem_fim(1); EXCEPTION WHEN "
                   "STORAGE_ERROR THEN :r := SQLERRM; END;",
                   Value("ORA-06500: PL/SQL: storage error")}),
    caseName);

// One block that must fail and the whole message it must fail with, including the ORA-06550
// position line for compile errors.
struct ErrorCase {
    const char* name;
    const char* block;
    // Positions in the message count characters from the start of the block. Editing a block's
    // text, even its spacing, can move the expected column.
    const char* message;
};

// A second name function is needed because TestParamInfo is a template on the case type, so
// caseName cannot take an ErrorCase.
std::string errorCaseName(const ::testing::TestParamInfo<ErrorCase>& info) {
    return info.param.name;
}

// Kept apart from PlsqlResult because these blocks go through error(), which binds nothing and
// reads no :R.
class PlsqlError : public PlsqlTest, public ::testing::WithParamInterface<ErrorCase> {};

// The helper returns a std::string, so the comparison is on the characters of the full message and
// not on pointers. A prefix or a matching code alone is not enough.
TEST_P(PlsqlError, LeavesTheBlockAsTheServerSays) {
    EXPECT_EQ(error(GetParam().block), GetParam().message);
}

// Lengths count characters: 'ação' has four and does not fit VARCHAR2(3), though it fits
// VARCHAR2(4) in the ControlFlow cases. NUMBER(3) stops at 999, and RPAD makes 21 characters for a
// 20-character column type. A handler covers only the statements between BEGIN and EXCEPTION, so
// errors in the declarations or in a sibling handler leave the block even with a matching handler
// present. RAISE_APPLICATION_ERROR takes codes from -20999 to -20000, so -1 is refused.
INSTANTIATE_TEST_SUITE_P(
    Runtime, PlsqlError,
    ::testing::Values(
        ErrorCase{"SelectIntoNoRow",
                  "DECLARE v NUMBER; BEGIN SELECT CHAVE INTO v FROM ZEVRA.ITEM WHERE CHAVE = 9; "
                  "END;",
                  "ORA-01403: no data found"},
        ErrorCase{"SelectIntoTwoRows",
                  "DECLARE v NUMBER; BEGIN SELECT CHAVE INTO v FROM ZEVRA.ITEM WHERE CHAVE < 3; "
                  "END;",
                  "ORA-01422: exact fetch returns more than requested number of rows"},
        ErrorCase{"SelectIntoTooFewTargets",
                  "DECLARE v NUMBER; BEGIN SELECT CHAVE, NOME INTO v FROM ZEVRA.ITEM; END;",
                  "ORA-00913: too many values"},
        ErrorCase{"VarcharOverflow", "DECLARE s VARCHAR2(3); BEGIN s := 'abcd'; END;",
                  "ORA-06502: PL/SQL: numeric or value error: character string buffer too small"},
        ErrorCase{"VarcharOverflowInCharacters", "DECLARE s VARCHAR2(3); BEGIN s := 'ação'; END;",
                  "ORA-06502: PL/SQL: numeric or value error: character string buffer too small"},
        ErrorCase{"ColumnTypeOverflow",
                  "DECLARE s ZEVRA.ITEM.NOME%TYPE; BEGIN s := RPAD('x', 21, 'x'); END;",
                  "ORA-06502: PL/SQL: numeric or value error: character string buffer too small"},
        ErrorCase{"NumberPrecision", "DECLARE v NUMBER(3); BEGIN v := 1000; END;",
                  "ORA-06502: PL/SQL: numeric or value error: number precision too large"},
        ErrorCase{"TextThatIsNoNumber", "DECLARE v NUMBER; BEGIN v := 'abc'; END;",
                  "ORA-06502: PL/SQL: numeric or value error: character to number conversion "
                  "error"},
        ErrorCase{"NotNullGetsNull", "DECLARE v NUMBER NOT NULL := 1; BEGIN v := NULL; END;",
                  "ORA-06502: PL/SQL: numeric or value error"},
        ErrorCase{"ErrorInDeclarationPassesItsOwnHandler",
                  "DECLARE s VARCHAR2(2) := 'abc'; BEGIN NULL; EXCEPTION WHEN OTHERS THEN NULL; "
                  "END;",
                  "ORA-06502: PL/SQL: numeric or value error: character string buffer too small"},
        ErrorCase{"ErrorInHandlerPassesItsSiblings",
                  "BEGIN RAISE NO_DATA_FOUND; EXCEPTION WHEN NO_DATA_FOUND THEN RAISE "
                  "TOO_MANY_ROWS; WHEN TOO_MANY_ROWS THEN NULL; END;",
                  "ORA-01422: exact fetch returns more than requested number of rows"},
        ErrorCase{"ApplicationError",
                  "BEGIN RAISE_APPLICATION_ERROR(-20001, 'Registro duplicado'); END;",
                  "ORA-20001: Registro duplicado"},
        ErrorCase{"ApplicationErrorCodeOutOfRange", "BEGIN RAISE_APPLICATION_ERROR(-1, 'x'); END;",
                  "ORA-21000: error number argument to raise_application_error of 1 is out of "
                  "range"},
        ErrorCase{"UnhandledUserException", "DECLARE e EXCEPTION; BEGIN RAISE e; END;",
                  "ORA-06510: PL/SQL: unhandled user-defined exception"},
        ErrorCase{"ExecuteImmediateOfNull", "BEGIN EXECUTE IMMEDIATE NULL; END;",
                  "ORA-06535: statement string in EXECUTE IMMEDIATE is NULL or 0 length"},
        ErrorCase{"ExecuteImmediateMissingBind",
                  "BEGIN EXECUTE IMMEDIATE 'DELETE ZEVRA.ITEM WHERE CHAVE = :c'; END;",
                  "ORA-01008: not all variables bound"}),
    errorCaseName);

// What the server's compiler refuses comes as ORA-06550 with the position of the statement.
INSTANTIATE_TEST_SUITE_P(
    Compile, PlsqlError,
    ::testing::Values(
        ErrorCase{"MissingTableIsNoRuntimeError",
                  "BEGIN INSERT INTO ZEVRA.NAO_EXISTE VALUES (1); EXCEPTION WHEN OTHERS THEN "
                  "NULL; END;",
                  "ORA-00942: table or view does not exist"},
        ErrorCase{"UndeclaredTarget", "BEGIN x := 1; END;",
                  "ORA-06550: line 1, column 7:\nPLS-00201: identifier 'X' must be declared"},
        ErrorCase{"AssignToConstant", "DECLARE c CONSTANT NUMBER := 1; BEGIN c := 2; END;",
                  "ORA-06550: line 1, column 39:\nPLS-00363: expression 'C' cannot be used as "
                  "an assignment target"},
        ErrorCase{"AssignToLiteral", "BEGIN 1 := 2; END;",
                  "ORA-06550: line 1, column 12:\nPLS-00363: expression '1' cannot be used as "
                  "an assignment target"},
        ErrorCase{"AssignToLoopCounter", "BEGIN FOR i IN 1..2 LOOP i := 5; END LOOP; END;",
                  "ORA-06550: line 1, column 26:\nPLS-00363: expression 'I' cannot be used as "
                  "an assignment target"},
        ErrorCase{"ConstantWithoutValue", "DECLARE c CONSTANT NUMBER; BEGIN NULL; END;",
                  "ORA-06550: line 1, column 9:\nPLS-00322: declaration of a constant 'C' must "
                  "contain an initialization assignment"},
        ErrorCase{"VarcharWithoutLength", "DECLARE s VARCHAR2; BEGIN NULL; END;",
                  "ORA-06550: line 1, column 9:\nPLS-00215: String length constraints must be "
                  "in range (1 .. 32767)"},
        ErrorCase{"UnknownType", "DECLARE v NOPE; BEGIN NULL; END;",
                  "ORA-06550: line 1, column 9:\nPLS-00201: identifier 'NOPE' must be declared"},
        ErrorCase{"UnknownColumnType", "DECLARE v ZEVRA.ITEM.NOPE%TYPE; BEGIN NULL; END;",
                  "ORA-06550: line 1, column 9:\nPLS-00201: identifier 'ZEVRA.ITEM.NOPE' must "
                  "be declared"},
        ErrorCase{"DuplicateDeclaration", "DECLARE v NUMBER; v DATE; BEGIN NULL; END;",
                  "ORA-06550: line 1, column 19:\nPLS-00371: at most one declaration for 'V' "
                  "is permitted"},
        ErrorCase{"UnknownHandlerName", "BEGIN NULL; EXCEPTION WHEN NAO_EXISTE THEN NULL; END;",
                  "ORA-06550: line 1, column 44:\nPLS-00201: identifier 'NAO_EXISTE' must be "
                  "declared"},
        ErrorCase{"BareRaiseOutsideHandler", "BEGIN RAISE; END;",
                  "ORA-06550: line 1, column 7:\nPLS-00367: a RAISE statement with no "
                  "exception name must be inside an exception handler"},
        ErrorCase{"ExitOutsideLoop", "BEGIN EXIT; END;",
                  "ORA-06550: line 1, column 7:\nPLS-00376: illegal EXIT/CONTINUE statement; "
                  "it must appear inside a loop"},
        ErrorCase{"UnknownProcedure", "BEGIN zevra.nao_existe(1); END;",
                  "ORA-06550: line 1, column 7:\nPLS-00201: identifier 'ZEVRA.NAO_EXISTE' must "
                  "be declared"},
        ErrorCase{"FunctionCalledAsProcedure", "BEGIN pkg_calc.dobro(1); END;",
                  "ORA-06550: line 1, column 7:\nPLS-00221: 'DOBRO' is not a procedure or is "
                  "undefined"},
        ErrorCase{"MissingArgumentWithoutDefault",
                  "BEGIN pkg_calc.somar(p_b => 1, p_soma => :r); END;",
                  "ORA-06550: line 1, column 7:\nPLS-00306: wrong number or types of arguments "
                  "in call to 'SOMAR'"},
        ErrorCase{"UnknownNamedArgument", "BEGIN pkg_calc.somar(1, p_x => 1, p_soma => :r); END;",
                  "ORA-06550: line 1, column 7:\nPLS-00306: wrong number or types of arguments "
                  "in call to 'SOMAR'"},
        ErrorCase{"TooManyArguments", "BEGIN pkg_calc.somar(1, 2, :r, 4); END;",
                  "ORA-06550: line 1, column 7:\nPLS-00306: wrong number or types of arguments "
                  "in call to 'SOMAR'"},
        ErrorCase{"PositionalAfterNamed", "BEGIN pkg_calc.somar(p_a => 1, 2, :r); END;",
                  "ORA-06550: line 1, column 32:\nPLS-00312: a positional parameter "
                  "association may not follow a named association"},
        ErrorCase{"LiteralAsOutArgument", "BEGIN pkg_calc.somar(1, 2, 3); END;",
                  "ORA-06550: line 1, column 28:\nPLS-00363: expression '3' cannot be used as "
                  "an assignment target"},
        ErrorCase{"ExceptionInitOfAPositiveCode",
                  "DECLARE e EXCEPTION; PRAGMA EXCEPTION_INIT(e, 5); BEGIN NULL; END;",
                  "ORA-06550: line 1, column 47:\nPLS-00701: illegal ORACLE error number 5 for "
                  "PRAGMA EXCEPTION_INIT"},
        ErrorCase{"ExceptionInitBeforeItsException",
                  "DECLARE PRAGMA EXCEPTION_INIT(e, -1); e EXCEPTION; BEGIN NULL; END;",
                  "ORA-06550: line 1, column 31:\nPLS-00109: unknown exception name \"E\" in "
                  "PRAGMA EXCEPTION_INIT"},
        ErrorCase{"LocalFunctionInSql",
                  "DECLARE v NUMBER; FUNCTION f RETURN NUMBER IS BEGIN RETURN 1; END; "
                  "BEGIN SELECT f INTO v FROM DUAL; END;",
                  "ORA-06550: line 1, column 81:\nPLS-00231: function 'F' may not be used in SQL"},
        ErrorCase{"LocalProcedureInAnExpression",
                  "DECLARE v NUMBER; PROCEDURE p IS BEGIN NULL; END; BEGIN v := p + 1; END;",
                  "ORA-06550: line 1, column 62:\nPLS-00222: no function with name 'P' exists "
                  "in this scope"},
        ErrorCase{"LocalFunctionAsAStatement",
                  "DECLARE FUNCTION f RETURN NUMBER IS BEGIN RETURN 1; END; BEGIN f; END;",
                  "ORA-06550: line 1, column 64:\nPLS-00221: 'F' is not a procedure or is "
                  "undefined"},
        ErrorCase{"ForwardDeclarationWithoutBody",
                  "DECLARE FUNCTION f RETURN NUMBER; BEGIN NULL; END;",
                  "ORA-06550: line 1, column 9:\nPLS-00328: A subprogram body must be defined "
                  "for the forward declaration of F."},
        ErrorCase{"FetchIntoTooFewTargets",
                  "DECLARE CURSOR c IS SELECT 1, 2 FROM DUAL; v NUMBER; BEGIN OPEN c; "
                  "FETCH c INTO v; END;",
                  "ORA-06550: line 1, column 68:\nPLS-00394: wrong number of values in the INTO "
                  "list of a FETCH statement"},
        ErrorCase{"FunctionReturnWithoutValue",
                  "DECLARE v NUMBER; FUNCTION f RETURN NUMBER IS BEGIN RETURN; END; "
                  "BEGIN v := f; END;",
                  "ORA-06550: line 1, column 53:\nPLS-00503: RETURN <value> statement required "
                  "for this return from function"},
        ErrorCase{"CursorWithoutItsArgument",
                  "DECLARE CURSOR c (p NUMBER) IS SELECT p FROM DUAL; BEGIN OPEN c; END;",
                  "ORA-06550: line 1, column 58:\nPLS-00306: wrong number or types of arguments "
                  "in call to 'C'"}),
    errorCaseName);

// Combines in one block what the case tables check singly: a column-typed variable, a cursor loop
// with an early exit, ELSIF, a stored call with a named argument, and a handler that sets the OUT
// bind.
TEST_F(PlsqlTest, OutBindsOfTheModulesBlock) {
    run("CREATE TABLE ZEVRA_FIS.EMPRESA (CODIGO_EMPRESA NUMBER(5), RAZAO_SOCIAL VARCHAR2(60))");
    run("CREATE TABLE ZEVRA.CLAUSULA_IN (CHAVE NUMBER(5), NUMERO NUMBER)");
    run("INSERT INTO ZEVRA_FIS.EMPRESA VALUES (1, 'Zevra Alimentos')");
    // The expected total needs these rows in the order they are inserted, as the loop has no ORDER
    // BY: 60 + 50 = 110 passes 100 and the third row is never added. With 40 read before 50 the
    // total would be 150.
    run("INSERT INTO ZEVRA.CLAUSULA_IN VALUES (99, 60)");
    run("INSERT INTO ZEVRA.CLAUSULA_IN VALUES (99, 50)");
    run("INSERT INTO ZEVRA.CLAUSULA_IN VALUES (99, 40)");
    // Static because the routine stays registered after this test ends, so its lambda must not
    // hold a reference to a local. A static can be used without being captured.
    static Value apurada;
    registerRoutine({"ZEVRA_MAT.PKG_COTACAO_COMPRA.APURAR_VENCEDOR",
                     {{"P_ID_COTACAO", ParamMode::In, OraType::Number, false, Value()}},
                     false,
                     OraType::Unknown,
                     [](Session&, std::vector<Value>& args) {
                         // Keeps the argument so the test can check that :id travelled through the
                         // named association into the routine.
                         apurada = args[0];
                         return Value();
                     }});
    // With company 1 the loop leaves 110, so the ELSE branch joins name and total before the
    // routine is called. With company 2 the SELECT INTO finds no row and control jumps to the
    // handler, past the loop and the call.
    const std::string block =
        "DECLARE\n"
        "  v_total NUMBER := 0;\n"
        "  v_nome  ZEVRA_FIS.EMPRESA.RAZAO_SOCIAL%TYPE;\n"
        "BEGIN\n"
        "  SELECT RAZAO_SOCIAL INTO v_nome FROM ZEVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :emp;\n"
        "  FOR r IN (SELECT CHAVE, NUMERO FROM ZEVRA.CLAUSULA_IN WHERE CHAVE = 99) LOOP\n"
        "    v_total := v_total + NVL(r.NUMERO, 0);\n"
        "    EXIT WHEN v_total > 100;\n"
        "  END LOOP;\n"
        "  IF v_total = 0 THEN :resultado := 'vazio'; ELSIF v_total < 10 THEN :resultado := "
        "'pouco';\n"
        "  ELSE :resultado := v_nome || ' ' || v_total; END IF;\n"
        "  zevra_mat.pkg_cotacao_compra.apurar_vencedor(p_id_cotacao => :id);\n"
        "EXCEPTION\n"
        "  WHEN NO_DATA_FOUND THEN :resultado := NULL;\n"
        "END;";
    // Hides the fixture's run from here on, so the plain statements that set up the tables have to
    // come before it.
    auto run = [&](int company) {
        auto st = db().prepare(block);
        st->bind("EMP", company);
        st->bind("ID", 77);
        const int out = st->paramIndex("RESULTADO");
        st->setParamMode(out, ParamMode::Out);
        // The starting value makes an untouched bind visible. If the handler's NULL were not
        // copied out, the second run would return 'antes' instead of null.
        st->bind(out, Value("antes"));
        st->execute();
        return st->outValue(out);
    };
    EXPECT_EQ(run(1), Value("Zevra Alimentos 110"));
    // Checked before the second run, which never reaches the routine.
    EXPECT_EQ(apurada, Value(77));
    EXPECT_EQ(run(2), kNull);
}

// The same cached block runs again with other binds, through branches it has not run yet.
TEST_F(PlsqlTest, CachedBlockRunsEveryBranchWithItsOwnValues) {
    // A positive x takes the IF branch and gives x * 2. Otherwise the loop adds a + 1 and a + 2
    // onto :r, which must start as null: for -1 that is 0 + 0 + 1 = 1, and for -2 it is -1 + 0 =
    // -1.
    const std::string block =
        "DECLARE a NUMBER := :x; BEGIN IF a > 0 THEN DECLARE b NUMBER := a * 2; BEGIN "
        ":r := b; END; ELSE FOR i IN 1..2 LOOP :r := NVL(:r, 0) + a + i; END LOOP; END IF; END;";
    auto run = [&](int x) { return result(block, {{"X", Value(x)}}); };
    // The signs alternate so that each branch is first met on one run and repeated on a later one.
    // Were the 10 from this run still in :r, the next would give 11 instead of 1.
    EXPECT_EQ(run(5), Value(10));
    EXPECT_EQ(run(-1), Value(1));
    EXPECT_EQ(run(3), Value(6));
    EXPECT_EQ(run(-2), Value(-1));
}

// A cached block's recursion takes statements prepared on an earlier run, its cursor starts
// closed on every run.
TEST_F(PlsqlTest, CachedBlockRunsItsSubprogramsAndCursorsAgain) {
    // Sums the factorials of the keys up to x: 1 + 2 + 6 = 9 for 3, and 24 more makes 33 for 4.
    // The fetch that finds nothing leaves :r as it was, so with x = 1 the early RETURN hands back
    // the last key, 1, and skips the CLOSE.
    const std::string block =
        "DECLARE CURSOR c (p NUMBER) IS SELECT CHAVE FROM ZEVRA.ITEM WHERE CHAVE <= p ORDER BY "
        "CHAVE; s NUMBER := 0; FUNCTION fat(n NUMBER) RETURN NUMBER IS BEGIN RETURN CASE WHEN "
        "n <= 1 THEN 1 ELSE n * fat(n - 1) END; END; BEGIN OPEN c(:x); LOOP FETCH c INTO :r; "
        "EXIT WHEN c%NOTFOUND; s := s + fat(:r); END LOOP; IF :x < 2 THEN RETURN; END IF; "
        "CLOSE c; :r := s; END;";
    auto run = [&](int x) { return result(block, {{"X", Value(x)}}); };
    EXPECT_EQ(run(3), Value(9));
    EXPECT_EQ(run(1), Value(1)) << "left with its cursor open";
    // Follows the run that returned with its cursor open. If that state had stayed with the cached
    // block, this OPEN would fail because the cursor is already open. The fourth row also takes
    // the recursion one level deeper than before.
    EXPECT_EQ(run(4), Value(33));
    EXPECT_EQ(run(3), Value(9));
}

// The second insert repeats key 1 and fails, but only that statement is undone. Since OTHERS
// handles the error, the block ends normally and the insert of key 10 stands.
TEST_F(PlsqlTest, OthersSwallowsTheErrorAndKeepsTheWorkBeforeIt) {
    run("BEGIN INSERT INTO ZEVRA.ITEM (CHAVE, NOME) VALUES (10, 'novo'); "
        "INSERT INTO ZEVRA.ITEM (CHAVE) VALUES (1); EXCEPTION WHEN OTHERS THEN NULL; END;");
    // A second session on the same database sees only committed work, so finding the row proves
    // that a block run outside a transaction commits when it ends normally.
    auto other = Session::openAsOwner(path());
    EXPECT_EQ(other->queryValue("SELECT NOME FROM ZEVRA.ITEM WHERE CHAVE = 10"), Value("novo"));
}

// The first two inserts succeed before the third repeats key 1. With no handler, all the block's
// work goes, not just the failing statement.
TEST_F(PlsqlTest, UnhandledErrorUndoesTheBlocksInserts) {
    EXPECT_EQ(error("BEGIN INSERT INTO ZEVRA.ITEM (CHAVE) VALUES (10); "
                    "INSERT INTO ZEVRA.ITEM (CHAVE) VALUES (11); "
                    "INSERT INTO ZEVRA.ITEM (CHAVE) VALUES (1); END;"),
              "ORA-00001: unique constraint (ZEVRA.PK_ITEM) violated");
    // The seeded keys end at 4, so this condition can match only rows from the block.
    EXPECT_EQ(count("CHAVE >= 10"), Value(0));
}

// An unhandled error takes the session back to where the block began and no further: row 20,
// inserted earlier in the same transaction, must survive.
TEST_F(PlsqlTest, UnhandledErrorInATransactionUndoesOnlyTheBlock) {
    db().startTransaction();
    run("INSERT INTO ZEVRA.ITEM (CHAVE) VALUES (20)");
    EXPECT_THROW(run("BEGIN INSERT INTO ZEVRA.ITEM (CHAVE) VALUES (21); RAISE ZERO_DIVIDE; END;"),
                 OraError);
    // The error must not close the transaction, since that decision stays with the caller.
    EXPECT_TRUE(db().inTransaction());
    EXPECT_EQ(count("CHAVE = 20"), Value(1));
    EXPECT_EQ(count("CHAVE = 21"), Value(0));
    // Row 20 vanishing here shows that it was still uncommitted, so the failed block had neither
    // committed nor ended the outer transaction.
    db().rollback();
    EXPECT_EQ(count("CHAVE = 20"), Value(0));
}

// Runs the same pattern twice, first with an error ahead of the COMMIT and then without one, to
// show that the transaction ends only when the COMMIT is really executed.
TEST_F(PlsqlTest, CommitInsideTheBlockEndsTheSessionsTransaction) {
    db().startTransaction();
    run("INSERT INTO ZEVRA.ITEM (CHAVE) VALUES (30)");
    // Key 1 exists already, so the insert raises, control goes to the handler and the COMMIT is
    // skipped.
    run("BEGIN INSERT INTO ZEVRA.ITEM (CHAVE) VALUES (1); commit; EXCEPTION WHEN OTHERS THEN "
        "NULL; END;");
    EXPECT_TRUE(db().inTransaction()) << "the failed insert never reached the COMMIT";
    run("BEGIN INSERT INTO ZEVRA.ITEM (CHAVE, NOME) VALUES (31, USER); commit; "
        "EXCEPTION WHEN OTHERS THEN NULL; END;");
    EXPECT_FALSE(db().inTransaction());
    // Row 30 was inserted before either block ran. Its being visible to another session shows that
    // the COMMIT covered the whole transaction and not only the block's own insert.
    auto other = Session::openAsOwner(path());
    EXPECT_EQ(other->queryValue("SELECT COUNT(*) FROM ZEVRA.ITEM WHERE CHAVE IN (30, 31)"),
              Value(2));
}

// A ROLLBACK statement is not limited to the block, unlike the undo after an unhandled error. It
// also removes row 40, inserted before the block, and leaves no transaction open.
TEST_F(PlsqlTest, RollbackInsideTheBlockUndoesTheWholeTransaction) {
    db().startTransaction();
    run("INSERT INTO ZEVRA.ITEM (CHAVE) VALUES (40)");
    run("BEGIN INSERT INTO ZEVRA.ITEM (CHAVE) VALUES (41); ROLLBACK; END;");
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(count("CHAVE >= 40"), Value(0));
}

// COMMIT moves the point the block's undo goes back to. Row 50 is already permanent when the error
// comes, so only row 51 is lost.
TEST_F(PlsqlTest, ErrorAfterACommitUndoesOnlyWhatFollowsIt) {
    EXPECT_THROW(run("BEGIN INSERT INTO ZEVRA.ITEM (CHAVE) VALUES (50); COMMIT; "
                     "INSERT INTO ZEVRA.ITEM (CHAVE) VALUES (51); RAISE NO_DATA_FOUND; END;"),
                 OraError);
    EXPECT_EQ(count("CHAVE = 50"), Value(1));
    EXPECT_EQ(count("CHAVE = 51"), Value(0));
}

// ROLLBACK TO undoes what came after the savepoint and lets the block go on. Row 60 precedes it
// and is kept when the block ends normally.
TEST_F(PlsqlTest, RollbackToSavepointInsideTheBlock) {
    run("BEGIN INSERT INTO ZEVRA.ITEM (CHAVE) VALUES (60); SAVEPOINT antes; "
        "INSERT INTO ZEVRA.ITEM (CHAVE) VALUES (61); ROLLBACK TO antes; END;");
    EXPECT_EQ(count("CHAVE = 60"), Value(1));
    EXPECT_EQ(count("CHAVE = 61"), Value(0));
}

// USING values are matched to placeholders by position, so 'outro' goes to :n and 2 to :c. The
// result is read back from the table, where the similar ControlFlow case checks only the row
// count.
TEST_F(PlsqlTest, ExecuteImmediateChangesTheRow) {
    run("BEGIN EXECUTE IMMEDIATE 'UPDATE ZEVRA.ITEM SET NOME = :n WHERE CHAVE = :c' "
        "USING 'outro', 2; END;");
    EXPECT_EQ(one("SELECT NOME FROM ZEVRA.ITEM WHERE CHAVE = 2"), Value("outro"));
}

// Trees the parser never builds still end in an error, not a crash.
struct MalformedCase {
    const char* name;
    // Must be valid PL/SQL, since it is parsed normally first and the damage is done to the
    // finished tree.
    const char* block;
    // A plain function pointer, so the lambdas given here cannot capture anything. It edits the
    // tree in place.
    void (*breakTree)(sql::PlBlock& block);
};

// Uses the same fixture because the damaged blocks still need a live session to run in.
class PlsqlMalformed : public PlsqlTest, public ::testing::WithParamInterface<MalformedCase> {};

// Works on the session's implementation instead of its public interface, which takes only text and
// so offers no way to hand over a broken tree.
TEST_P(PlsqlMalformed, RaisesAnInternalError) {
    // Checks out the parsed block for this text. The tree changed on the next line is the very one
    // that runBlock then executes.
    auto cached = db().impl().checkout(GetParam().block);
    GetParam().breakTree(*cached->tree->block);
    // Stays empty because none of the malformed blocks has a placeholder.
    std::vector<BlockParameter> binds;
    try {
        runBlock(db().impl(), *cached, binds);
        ADD_FAILURE() << "no error";
    } catch (const OraError& e) {
        // Code 6544 is PL/SQL's internal error, ORA-06544. The check is on the code alone, and the
        // message is printed only when it differs.
        EXPECT_EQ(e.code(), 6544) << e.what();
    }
    // Gives back what checkout took. It stands after the try so that it runs both when the
    // expected error came and when the block ended without one.
    db().impl().checkin(cached);
}

// Each case removes or contradicts one thing the interpreter would otherwise take for granted: a
// null statement, nested block or query, or lists that no longer match. The cursor case never
// opens its cursor and must still fail, so a missing query has to be noticed without an OPEN. In
// the subprogram case the hole is inside p's body, one level below the block that calls it.
INSTANTIATE_TEST_SUITE_P(
    Trees, PlsqlMalformed,
    ::testing::Values(
        MalformedCase{"AssignmentWithoutTarget", "BEGIN NULL; END;",
                      [](sql::PlBlock& b) { b.body[0]->kind = sql::PlStatement::Kind::Assign; }},
        MalformedCase{"IfWithoutBranches", "BEGIN NULL; END;",
                      [](sql::PlBlock& b) {
                          // Changing the kind of a NULL statement gives an IF that has none of an
                          // IF's parts.
                          b.body[0]->kind = sql::PlStatement::Kind::If;
                          // One condition with no branch beside it makes the two lists uneven.
                          // With no conditions at all there would be nothing to look up a branch
                          // for.
                          b.body[0]->conditions.resize(1);
                      }},
        MalformedCase{"SqlWithoutStatement", "BEGIN COMMIT; END;",
                      [](sql::PlBlock& b) { b.body[0]->sql.reset(); }},
        MalformedCase{"EmptyStatement", "BEGIN NULL; END;",
                      [](sql::PlBlock& b) { b.body[0].reset(); }},
        MalformedCase{"NestedBlockMissing", "BEGIN BEGIN NULL; END; END;",
                      [](sql::PlBlock& b) { b.body[0]->block.reset(); }},
        MalformedCase{"CursorWithoutQuery",
                      "DECLARE CURSOR c IS SELECT 1 FROM DUAL; BEGIN NULL; END;",
                      [](sql::PlBlock& b) { b.declarations[0].cursorQuery.reset(); }},
        MalformedCase{"CaseWithoutItsBranches", "BEGIN CASE WHEN 1 = 1 THEN NULL; END CASE; END;",
                      [](sql::PlBlock& b) { b.body[0]->branches.clear(); }},
        MalformedCase{"SubprogramWithoutItsBody",
                      "DECLARE PROCEDURE p IS BEGIN NULL; END; BEGIN p; END;",
                      [](sql::PlBlock& b) { b.declarations[0].body->body[0].reset(); }}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });

}  // namespace
}  // namespace db::testing
