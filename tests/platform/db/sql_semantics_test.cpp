// What the modules' SQL relies on, statement by statement, against a real database file:
// each row is a query and the one value the server answers.
#include <gtest/gtest.h>

#include "db/error.h"
#include "engine_test_support.h"
#include "named_cases.h"
#include "rtl/datetime.h"

namespace db::testing {
namespace {

// Runs SQL through the engine and compares what comes back: a single value, a count of affected
// rows, the description of a column, or the text of an ORA- error. SqlTest's set-up gives each
// test two companies and a sequence, and the expected numbers are worked out from exactly those
// rows. Two parameterized fixtures built on it turn tables of cases into tests, one for queries
// that answer and one for statements that must fail. The remaining tests need several steps or
// objects of their own, such as a second session, a foreign key or an open transaction, and create
// them on top of the shared rows.
class SqlTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The limits here are what the error cases run into: NUMBER(4) refuses 12345, VARCHAR2(30)
        // refuses 41 characters. The primary key has an explicit name because the duplicate key
        // message quotes it.
        run("CREATE TABLE ZEVRA_FIS.EMPRESA (CODIGO_EMPRESA NUMBER(4) NOT NULL, "
            "RAZAO_SOCIAL VARCHAR2(60) NOT NULL, FANTASIA VARCHAR2(30), "
            "DATA_CADASTRO DATE DEFAULT SYSDATE, CAPITAL NUMBER(15,2), "
            "CONSTRAINT PK_EMPRESA PRIMARY KEY (CODIGO_EMPRESA))");
        // Date and capital go in as text on purpose: the insert itself has to convert
        // day/month/year and the decimal comma, and later cases read back 18/12/2026 and 1500.25.
        run("INSERT INTO ZEVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, FANTASIA, "
            "DATA_CADASTRO, CAPITAL) VALUES (1, 'Empresa Um', 'UM', '18/12/2026', '1500,25')");
        // FANTASIA stays NULL for the NVL2 case, and DATA_CADASTRO is left out so that its SYSDATE
        // default has to fill it.
        run("INSERT INTO ZEVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CAPITAL) "
            "VALUES (2, 'Empresa Dois', 10)");
        run("CREATE SEQUENCE ZEVRA.SEQ_TESTE START WITH 10 INCREMENT BY 5");
    }
};

// The name becomes the last part of the test's name, so it must be unique in the table and hold
// only letters, digits and underscores, as GoogleTest requires.
struct ValueCase {
    const char* name;
    const char* sql;
    Value expected;
};

// Gives a whole day number with no time fraction, to compare with a Value's dayNumber().
double day(int y, int m, int d) {
    return rtl::EncodeDate(y, m, d);
}

// SqlTest is a plain fixture that TEST_F also uses, so the parameter comes in through
// WithParamInterface instead of TestWithParam.
class SqlValueTest : public SqlTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(SqlValueTest, AnswersAsTheServer) {
    const ValueCase& c = GetParam();
    EXPECT_EQ(one(c.sql), c.expected) << c.sql;
}

// Cases that read EMPRESA count on the two set-up rows. The outer join pairs company 1 with 2 and
// keeps company 2 without a partner, so COUNT(*) is 2, while the ANSI join counts B's column,
// skips that NULL and gives 1. BETWEEN includes both ends, 10 and 1500.25, hence 2. The analytic
// sum is 1500.25 + 10 = 1510.25. The 29 days between 1 February and 1 March come from 2024 being a
// leap year. A new row in SetUp would change several of these answers.
const ValueCase kValueCases[] = {
    {"dual_has_one_row", "SELECT COUNT(*) FROM DUAL", Value(1)},
    {"dummy_is_x", "select dummy from dual", Value("X")},
    {"empty_literal_is_null", "SELECT NVL('', 'nulo') FROM DUAL", Value("nulo")},
    {"concat_skips_null", "SELECT 'a' || NULL || 'b' FROM DUAL", Value("ab")},
    {"concat_of_nulls_is_null", "SELECT NVL(NULL || NULL, 'x') FROM DUAL", Value("x")},
    {"concat_number_uses_decimal_comma", "SELECT 'v=' || 1.5 FROM DUAL", Value("v=1,5")},
    {"text_into_date_column",
     "SELECT TO_CHAR(DATA_CADASTRO, 'DD/MM/YYYY') FROM ZEVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1",
     Value("18/12/2026")},
    {"text_with_comma_into_number",
     "SELECT CAPITAL FROM ZEVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1", Value(1500.25)},
    {"date_compared_with_text",
     "SELECT COUNT(*) FROM ZEVRA_FIS.EMPRESA WHERE DATA_CADASTRO = '18/12/2026'", Value(1)},
    {"number_compared_with_text",
     "SELECT RAZAO_SOCIAL FROM ZEVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = '2'",
     Value("Empresa Dois")},
    {"date_plus_number",
     "SELECT TO_CHAR(TO_DATE('31/12/2026','DD/MM/YYYY') + 1, 'DD/MM/YYYY') FROM DUAL",
     Value("01/01/2027")},
    {"date_minus_date_in_days",
     "SELECT TO_DATE('01/03/2024','DD/MM/YYYY') - TO_DATE('01/02/2024','DD/MM/YYYY') FROM DUAL",
     Value(29)},
    {"trunc_date_drops_time",
     "SELECT TO_CHAR(TRUNC(TO_DATE('18/12/2026 14:30','DD/MM/YYYY HH24:MI')), 'DD/MM/YYYY "
     "HH24:MI') FROM DUAL",
     Value("18/12/2026 00:00")},
    {"decode_matches_null", "SELECT DECODE(NULL, NULL, 'nulo', 'outro') FROM DUAL", Value("nulo")},
    {"decode_default", "SELECT DECODE(3, 1, 'um', 2, 'dois', 'outro') FROM DUAL", Value("outro")},
    {"nvl2",
     "SELECT NVL2(FANTASIA, 'tem', 'falta') FROM ZEVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2",
     Value("falta")},
    {"coalesce", "SELECT COALESCE(NULL, NULL, 3) FROM DUAL", Value(3)},
    {"integer_division_is_exact", "SELECT 7 / 2 FROM DUAL", Value(3.5)},
    {"round_half_away_from_zero", "SELECT ROUND(-2.5) FROM DUAL", Value(-3)},
    {"mod", "SELECT MOD(10, 3) FROM DUAL", Value(1)},
    {"upper_accented", "SELECT UPPER('ação') FROM DUAL", Value("AÇÃO")},
    {"like_is_case_sensitive",
     "SELECT COUNT(*) FROM ZEVRA_FIS.EMPRESA WHERE RAZAO_SOCIAL LIKE 'empresa%'", Value(0)},
    {"like_with_escape", "SELECT COUNT(*) FROM DUAL WHERE 'a_b' LIKE 'a\\_b' ESCAPE '\\'",
     Value(1)},
    {"user_function", "SELECT USER FROM DUAL", Value("SYS")},
    {"in_list", "SELECT COUNT(*) FROM ZEVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA IN (1, 3)", Value(1)},
    {"not_in_subquery",
     "SELECT COUNT(*) FROM ZEVRA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA NOT IN (SELECT 1 FROM DUAL)",
     Value(1)},
    {"exists",
     "SELECT COUNT(*) FROM DUAL WHERE EXISTS (SELECT 1 FROM ZEVRA_FIS.EMPRESA WHERE CAPITAL > "
     "1000)",
     Value(1)},
    {"between", "SELECT COUNT(*) FROM ZEVRA_FIS.EMPRESA WHERE CAPITAL BETWEEN 10 AND '1500,25'",
     Value(2)},
    {"case_searched",
     "SELECT CASE WHEN CAPITAL > 100 THEN 'alto' ELSE 'baixo' END FROM ZEVRA_FIS.EMPRESA WHERE "
     "CODIGO_EMPRESA = 2",
     Value("baixo")},
    {"case_simple",
     "SELECT CASE CODIGO_EMPRESA WHEN 1 THEN 'um' WHEN 2 THEN 'dois' END FROM ZEVRA_FIS.EMPRESA "
     "WHERE CODIGO_EMPRESA = 2",
     Value("dois")},
    {"derived_table_without_alias",
     "SELECT MAX(X) FROM (SELECT CODIGO_EMPRESA X FROM ZEVRA_FIS.EMPRESA)", Value(2)},
    {"quoted_alias_in_outer_query",
     "SELECT \"Nome\" FROM (SELECT RAZAO_SOCIAL \"Nome\" FROM ZEVRA_FIS.EMPRESA WHERE "
     "CODIGO_EMPRESA = 1)",
     Value("Empresa Um")},
    {"union_all", "SELECT COUNT(*) FROM (SELECT 1 A FROM DUAL UNION ALL SELECT 1 FROM DUAL)",
     Value(2)},
    {"union_removes_duplicates",
     "SELECT COUNT(*) FROM (SELECT 1 A FROM DUAL UNION SELECT 1 FROM DUAL)", Value(1)},
    {"minus",
     "SELECT COUNT(*) FROM (SELECT CODIGO_EMPRESA FROM ZEVRA_FIS.EMPRESA MINUS SELECT 1 FROM DUAL)",
     Value(1)},
    {"group_by_having",
     "SELECT COUNT(*) FROM (SELECT CODIGO_EMPRESA FROM ZEVRA_FIS.EMPRESA GROUP BY CODIGO_EMPRESA "
     "HAVING COUNT(*) = 1)",
     Value(2)},
    {"analytic_sum", "SELECT MAX(T) FROM (SELECT SUM(CAPITAL) OVER () T FROM ZEVRA_FIS.EMPRESA)",
     Value(1510.25)},
    {"row_number",
     "SELECT MAX(N) FROM (SELECT ROW_NUMBER() OVER (ORDER BY CODIGO_EMPRESA) N FROM "
     "ZEVRA_FIS.EMPRESA)",
     Value(2)},
    {"rownum_limit", "SELECT COUNT(*) FROM (SELECT * FROM ZEVRA_FIS.EMPRESA WHERE ROWNUM = 1)",
     Value(1)},
    {"outer_join_plus",
     "SELECT COUNT(*) FROM ZEVRA_FIS.EMPRESA A, ZEVRA_FIS.EMPRESA B WHERE B.CODIGO_EMPRESA(+) = "
     "A.CODIGO_EMPRESA + 1",
     Value(2)},
    {"ansi_left_join",
     "SELECT COUNT(B.CODIGO_EMPRESA) FROM ZEVRA_FIS.EMPRESA A LEFT JOIN ZEVRA_FIS.EMPRESA B ON "
     "B.CODIGO_EMPRESA = A.CODIGO_EMPRESA + 1",
     Value(1)},
    {"schema_table_column",
     "SELECT ZEVRA_FIS.EMPRESA.RAZAO_SOCIAL FROM ZEVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2",
     Value("Empresa Dois")},
    {"identifiers_without_case",
     "select razao_social from zevra_fis.Empresa where Codigo_Empresa = 2", Value("Empresa Dois")},
    {"comments_change_nothing",
     "SELECT /* Clausula WHERE */ COUNT(*) -- fim\n FROM ZEVRA_FIS.EMPRESA /* Clausula ORDER BY */",
     Value(2)},
    {"string_with_dashes_and_quotes", "SELECT 'a--b''c' FROM DUAL", Value("a--b'c")},
    {"default_sysdate_applied",
     "SELECT COUNT(*) FROM ZEVRA_FIS.EMPRESA WHERE DATA_CADASTRO IS NOT NULL", Value(2)},
    {"to_number_with_comma", "SELECT TO_NUMBER('2,5') * 2 FROM DUAL", Value(5)},
    {"greatest", "SELECT GREATEST(1, 3, 2) FROM DUAL", Value(3)},
    {"least_with_null_is_null", "SELECT NVL(TO_CHAR(LEAST(1, NULL)), 'nulo') FROM DUAL",
     Value("nulo")},
};

// The generator replaces GoogleTest's running index with the case's name, so a failure or a filter
// shows which rule is concerned.
INSTANTIATE_TEST_SUITE_P(Semantics, SqlValueTest, ::testing::ValuesIn(kValueCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlTest, SequencesCountFromTheirStart) {
    // The first NEXTVAL hands out the START WITH value itself, 10; the increment of 5 applies from
    // the second call on.
    EXPECT_EQ(one("SELECT ZEVRA.SEQ_TESTE.NEXTVAL FROM DUAL"), Value(10));
    EXPECT_EQ(one("SELECT ZEVRA.SEQ_TESTE.NEXTVAL FROM DUAL"), Value(15));
    // CURRVAL repeats this session's last number and does not advance the sequence; otherwise the
    // other session below would not get 20.
    EXPECT_EQ(one("SELECT ZEVRA.SEQ_TESTE.CURRVAL FROM DUAL"), Value(15));
    auto other = Session::openAsOwner(path());
    // CURRVAL belongs to the session: this one has drawn no number yet, so it fails even though
    // the sequence already stands at 15. The check has to come before the session's own NEXTVAL.
    EXPECT_THROW(other->queryValue("SELECT ZEVRA.SEQ_TESTE.CURRVAL FROM DUAL"), OraError);
    // The counter itself is shared through the database file, so the second session goes on after
    // the first one's 10 and 15.
    EXPECT_EQ(other->queryValue("SELECT ZEVRA.SEQ_TESTE.NEXTVAL FROM DUAL"), Value(20));
}

TEST_F(SqlTest, SequenceInsideInsertSelect) {
    run("CREATE TABLE ZEVRA.COPIA (ID NUMBER(10), NOME VARCHAR2(60))");
    run("INSERT INTO ZEVRA.COPIA (ID, NOME) SELECT ZEVRA.SEQ_TESTE.NEXTVAL, RAZAO_SOCIAL "
        "FROM ZEVRA_FIS.EMPRESA");
    // NEXTVAL is drawn once for each selected row: 10 + 15 = 25. A single draw for the whole
    // statement would give 20. The sum does not depend on which company got which number.
    EXPECT_EQ(one("SELECT SUM(ID) FROM ZEVRA.COPIA"), Value(25));
}

TEST_F(SqlTest, ColumnMetadata) {
    // Each column shows a different way of getting a name: an unquoted name or alias is reported
    // in upper case, a quoted alias keeps its case, and an expression is named by its own text in
    // upper case without spaces.
    auto st = db().prepare(
        "select codigo_empresa, razao_social nome, fantasia \"Fantasia\", capital, "
        "data_cadastro, nvl(capital, 0), rowid from zevra_fis.empresa");
    st->execute();
    // Must stop the test on a mismatch, since the loop below reads seven columns by index.
    ASSERT_EQ(st->columnCount(), 7);
    // Text reports its declared length as size, while numbers report 22 and dates 7 whatever their
    // declaration. Columns that are not numbers have precision 0 and scale -1. NVL(capital, 0)
    // keeps the 15 and 2 of CAPITAL.
    struct Expect {
        const char* name;
        OraType type;
        int size, precision, scale;
    } expected[] = {
        {"CODIGO_EMPRESA", OraType::Number, 22, 4, 0},
        {"NOME", OraType::Varchar2, 60, 0, -1},
        {"Fantasia", OraType::Varchar2, 30, 0, -1},
        {"CAPITAL", OraType::Number, 22, 15, 2},
        {"DATA_CADASTRO", OraType::Date, 7, 0, -1},
        {"NVL(CAPITAL,0)", OraType::Number, 22, 15, 2},
        {"ROWID", OraType::Rowid, 0, 0, -1},
    };
    for (int i = 0; i < 7; ++i) {
        const ColumnInfo& c = st->column(i);
        EXPECT_EQ(c.name, expected[i].name) << i;
        EXPECT_EQ(c.type, expected[i].type) << i;
        EXPECT_EQ(c.size, expected[i].size) << i;
        EXPECT_EQ(c.precision, expected[i].precision) << i;
        EXPECT_EQ(c.scale, expected[i].scale) << i;
    }
    ASSERT_TRUE(st->next());
    // Column 4 is DATA_CADASTRO of company 1, inserted as text: it must come back as a real date,
    // with no time part.
    EXPECT_EQ(st->value(4).kind(), ValueKind::Date);
    EXPECT_EQ(st->value(4).dayNumber(), day(2026, 12, 18));
}

TEST_F(SqlTest, RowidFindsTheRowAgain) {
    Value rowid = one("SELECT ROWID FROM ZEVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2");
    // The rowid goes back as a bound value just as it was read, so it must survive the trip from
    // one statement's result into another's condition.
    EXPECT_EQ(one("SELECT RAZAO_SOCIAL FROM ZEVRA_FIS.EMPRESA WHERE ROWID = :r", {rowid}),
              Value("Empresa Dois"));
}

TEST_F(SqlTest, BindsAreNamedWithoutCaseAndSharedByName) {
    auto st = db().prepare(
        "SELECT COUNT(*) FROM ZEVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :Emp OR "
        "CODIGO_EMPRESA = :emp + :1");
    // :Emp and :emp differ only in case and count as one parameter, reported in upper case; :1 is
    // the second, and its name is the digit itself.
    ASSERT_EQ(st->paramCount(), 2);
    EXPECT_EQ(st->paramName(0), "EMP");
    EXPECT_EQ(st->paramName(1), "1");
    // One bind by name fills both places where the parameter appears. The call with an integer
    // reaches the parameter named 1.
    st->bind("emp", Value(1));
    st->bind(1, Value(1));
    st->execute();
    ASSERT_TRUE(st->next());
    // With both parameters set to 1 the condition reads code = 1 or code = 1 + 1, which matches
    // both companies. A place left unfilled would lose a row.
    EXPECT_EQ(st->value(0), Value(2));
}

TEST_F(SqlTest, EmptyBoundTextIsNull) {
    // Bound text follows the same rule as the '' literal: empty means NULL, so NVL takes its
    // second argument.
    EXPECT_EQ(one("SELECT NVL(:x, 'nulo') FROM DUAL", {Value("")}), Value("nulo"));
}

TEST_F(SqlTest, DeleteWithoutFromAndUpdateReportRows) {
    // execute returns the number of rows affected: two for the update without a condition, one for
    // the delete below, which is written without FROM.
    EXPECT_EQ(db().execute("UPDATE ZEVRA_FIS.EMPRESA SET CAPITAL = CAPITAL + 1"), 2);
    EXPECT_EQ(db().execute("DELETE ZEVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2"), 1);
    EXPECT_EQ(one("SELECT COUNT(*) FROM ZEVRA_FIS.EMPRESA"), Value(1));
}

TEST_F(SqlTest, MergeInsertsOnlyWhatIsMissing) {
    // The source is a single row made from the two binds, and there is no WHEN MATCHED branch, so
    // a code that already exists is left alone.
    const char* merge =
        "MERGE INTO ZEVRA_FIS.EMPRESA E USING (SELECT :cod COD, :nome NOME FROM DUAL) S "
        "ON (E.CODIGO_EMPRESA = S.COD) "
        "WHEN NOT MATCHED THEN INSERT (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (S.COD, S.NOME)";
    EXPECT_EQ(db().execute(merge, {Value(3), Value("Tres")}), 1);
    // Company 3 exists by now, so nothing is inserted and the count is 0; the query after it
    // proves that the name was not replaced by 'Outra'.
    EXPECT_EQ(db().execute(merge, {Value(3), Value("Outra")}), 0);
    EXPECT_EQ(one("SELECT RAZAO_SOCIAL FROM ZEVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 3"),
              Value("Tres"));
    // DUAL serves only as a one-row source here, and the ON clause picks the target by a constant.
    // Only the matched branch is given, and its update counts as 1 row.
    EXPECT_EQ(db().execute("MERGE INTO ZEVRA_FIS.EMPRESA E USING DUAL ON (E.CODIGO_EMPRESA = 3) "
                           "WHEN MATCHED THEN UPDATE SET RAZAO_SOCIAL = 'Nova'"),
              1);
    EXPECT_EQ(one("SELECT RAZAO_SOCIAL FROM ZEVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 3"),
              Value("Nova"));
}

// The message is compared whole, so it includes the ORA- code, the quoted object names and, for
// parser errors, the position.
struct ErrorCase {
    const char* name;
    const char* sql;
    const char* message;
};

class SqlErrorTest : public SqlTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(SqlErrorTest, FailsAsTheServer) {
    const ErrorCase& c = GetParam();
    try {
        // The SELECT cases go through execute too and no row is fetched, so even an error that
        // depends on evaluating a row, like 1 / 0, has to surface in this call.
        db().execute(c.sql);
        // Leaves the test at once. An exception of another type is not caught below and makes
        // GoogleTest fail the case.
        FAIL() << "no error for " << c.sql;
    } catch (const OraError& e) {
        EXPECT_EQ(std::string(e.what()), c.message) << c.sql;
    }
}

// Positions count from 1. In SELECT (1 + 2 FROM DUAL the parser stops at FROM, column 15, where
// the parenthesis was due. An unterminated string or comment is reported where it opens, columns 8
// and 20, not at the end of the text. The actual length of 41 in ORA-12899 is the character count
// of the literal.
const ErrorCase kErrorCases[] = {
    {"missing_table", "SELECT * FROM ZEVRA.NAO_EXISTE", "ORA-00942: table or view does not exist"},
    {"missing_column", "SELECT NADA FROM ZEVRA_FIS.EMPRESA",
     "ORA-00904: \"NADA\": invalid identifier"},
    {"text_too_long",
     "UPDATE ZEVRA_FIS.EMPRESA SET FANTASIA = 'texto longo demais para trinta caracteres'",
     "ORA-12899: value too large for column \"ZEVRA_FIS\".\"EMPRESA\".\"FANTASIA\" (actual: 41, "
     "maximum: 30)"},
    {"too_many_digits",
     "UPDATE ZEVRA_FIS.EMPRESA SET CODIGO_EMPRESA = 12345 WHERE CODIGO_EMPRESA = 2",
     "ORA-01438: value larger than specified precision allowed for this column"},
    {"not_null", "INSERT INTO ZEVRA_FIS.EMPRESA (CODIGO_EMPRESA) VALUES (9)",
     "ORA-01400: cannot insert NULL into (\"ZEVRA_FIS\".\"EMPRESA\".\"RAZAO_SOCIAL\")"},
    {"update_to_null", "UPDATE ZEVRA_FIS.EMPRESA SET RAZAO_SOCIAL = NULL",
     "ORA-01407: cannot update (\"ZEVRA_FIS\".\"EMPRESA\".\"RAZAO_SOCIAL\") to NULL"},
    {"duplicate_key",
     "INSERT INTO ZEVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'x')",
     "ORA-00001: unique constraint (ZEVRA_FIS.PK_EMPRESA) violated"},
    {"invalid_number", "UPDATE ZEVRA_FIS.EMPRESA SET CAPITAL = 'abc'", "ORA-01722: invalid number"},
    {"division_by_zero", "SELECT 1 / 0 FROM DUAL", "ORA-01476: divisor is equal to zero"},
    {"missing_sequence", "SELECT ZEVRA.NAO_HA.NEXTVAL FROM DUAL",
     "ORA-02289: sequence does not exist"},
    // The parser's messages, with the position of the token where the statement went wrong.
    {"missing_right_parenthesis", "SELECT (1 + 2 FROM DUAL",
     "ORA-00907: missing right parenthesis at line 1, column 15"},
    {"missing_keyword", "SELECT CASE 1 END FROM DUAL",
     "ORA-00905: missing keyword WHEN at line 1, column 15"},
    {"quoted_string_not_terminated", "SELECT 'abc FROM DUAL",
     "ORA-01756: quoted string not properly terminated at line 1, column 8"},
    {"comment_not_terminated", "SELECT 1 FROM DUAL /* fim",
     "ORA-01742: comment not properly terminated at line 1, column 20"},
};

INSTANTIATE_TEST_SUITE_P(Errors, SqlErrorTest, ::testing::ValuesIn(kErrorCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlTest, InlineKeysAreEnforced) {
    run("CREATE TABLE ZEVRA.CHAVE (ID NUMBER(5) PRIMARY KEY, CODIGO VARCHAR2(5) UNIQUE)");
    run("INSERT INTO ZEVRA.CHAVE VALUES (1, 'A')");
    // Each of the two inserts repeats only one value, the ID here and CODIGO in the next, so each
    // failure proves one of the unnamed constraints by itself.
    EXPECT_THROW(run("INSERT INTO ZEVRA.CHAVE VALUES (1, 'B')"), OraError);
    EXPECT_THROW(run("INSERT INTO ZEVRA.CHAVE VALUES (2, 'A')"), OraError);
}

TEST_F(SqlTest, ForeignKeysAreEnforced) {
    run("CREATE TABLE ZEVRA.FILIAL (ID NUMBER(5) PRIMARY KEY, CODIGO_EMPRESA NUMBER(4), "
        "CONSTRAINT FK_FILIAL_EMPRESA FOREIGN KEY (CODIGO_EMPRESA) REFERENCES ZEVRA_FIS.EMPRESA "
        "(CODIGO_EMPRESA))");
    // A valid child of company 1; the delete and the key change further down fail because of this
    // row.
    run("INSERT INTO ZEVRA.FILIAL VALUES (1, 1)");
    try {
        run("INSERT INTO ZEVRA.FILIAL VALUES (2, 99)");
        FAIL();
    } catch (const OraError& e) {
        // code() is the bare number, without the ORA- prefix or leading zeros: 2291 for a missing
        // parent, 2292 for an existing child.
        EXPECT_EQ(e.code(), 2291);
        EXPECT_NE(std::string(e.what()).find("ZEVRA.FK_FILIAL_EMPRESA"), std::string::npos);
    }
    try {
        run("DELETE FROM ZEVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1");
        FAIL();
    } catch (const OraError& e) {
        EXPECT_EQ(e.code(), 2292);
    }
    // An update breaks the key from either end: the row's parent, or the children of a key.
    EXPECT_EQ(oraMessage([&] { run("UPDATE ZEVRA.FILIAL SET CODIGO_EMPRESA = 99"); }),
              "ORA-02291: integrity constraint (ZEVRA.FK_FILIAL_EMPRESA) violated - parent key "
              "not found");
    // Changing the key from 1 to 9 would leave the branch pointing at a company that is gone, so
    // it is refused like the delete.
    EXPECT_EQ(oraMessage([&] {
                  run("UPDATE ZEVRA_FIS.EMPRESA SET CODIGO_EMPRESA = 9 WHERE CODIGO_EMPRESA = 1");
              }),
              "ORA-02292: integrity constraint (ZEVRA.FK_FILIAL_EMPRESA) violated - child record "
              "found");
}

TEST_F(SqlTest, TheBrokenForeignKeyIsNamed) {
    run("CREATE TABLE ZEVRA.TIPO (ID NUMBER(5) PRIMARY KEY)");
    run("INSERT INTO ZEVRA.TIPO VALUES (7)");
    // With two foreign keys on one table, the error has to tell which was broken, not merely that
    // one was.
    run("CREATE TABLE ZEVRA.DOC (ID NUMBER(5), TIPO NUMBER(5), EMPRESA NUMBER(4), "
        "CONSTRAINT FK_DOC_TIPO FOREIGN KEY (TIPO) REFERENCES ZEVRA.TIPO (ID), "
        "CONSTRAINT FK_DOC_EMPRESA FOREIGN KEY (EMPRESA) REFERENCES ZEVRA_FIS.EMPRESA "
        "(CODIGO_EMPRESA))");
    // Each row breaks one key only: (1, 7, 99) has a known type and an unknown company, (1, 8, 1)
    // the reverse. The last case repeats the first inside a block and expects the same text, with
    // nothing added around it.
    struct Case {
        const char* sql;
        const char* message;
    } cases[] = {
        {"INSERT INTO ZEVRA.DOC VALUES (1, 7, 99)",
         "ORA-02291: integrity constraint (ZEVRA.FK_DOC_EMPRESA) violated - parent key not found"},
        {"INSERT INTO ZEVRA.DOC VALUES (1, 8, 1)",
         "ORA-02291: integrity constraint (ZEVRA.FK_DOC_TIPO) violated - parent key not found"},
        {"BEGIN INSERT INTO ZEVRA.DOC VALUES (1, 7, 99); END;",
         "ORA-02291: integrity constraint (ZEVRA.FK_DOC_EMPRESA) violated - parent key not found"},
    };
    for (const Case& c : cases) {
        try {
            run(c.sql);
            // Records the failure and goes on, so the other cases still run; FAIL would end the
            // test here.
            ADD_FAILURE() << c.sql;
        } catch (const OraError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.sql;
        }
    }
    run("INSERT INTO ZEVRA.DOC VALUES (1, 7, 2)");
    try {
        run("DELETE ZEVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2");
        FAIL();
    } catch (const OraError& e) {
        EXPECT_STREQ(e.what(),
                     "ORA-02292: integrity constraint (ZEVRA.FK_DOC_EMPRESA) violated - child "
                     "record found");
    }
    // Only the valid insert is left, and the refused delete took no company away.
    EXPECT_EQ(one("SELECT COUNT(*) FROM ZEVRA.DOC"), Value(1));
    EXPECT_EQ(one("SELECT COUNT(*) FROM ZEVRA_FIS.EMPRESA"), Value(2));
}

TEST_F(SqlTest, AFailedStatementChangesNothing) {
    db().startTransaction();
    run("INSERT INTO ZEVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (5, 'Cinco')");
    // ora_x is not a column of the table, so this statement fails without touching a row.
    EXPECT_THROW(run("UPDATE ZEVRA_FIS.EMPRESA SET CAPITAL = ora_x"), OraError);
    // Company 1 would become 10000, five digits in a NUMBER(4), so the whole update is refused.
    EXPECT_THROW(run("UPDATE ZEVRA_FIS.EMPRESA SET CODIGO_EMPRESA = CODIGO_EMPRESA * 10000"),
                 OraError);
    // A failed statement undoes only its own work. The transaction stays open and the earlier
    // insert is still there to commit.
    EXPECT_TRUE(db().inTransaction());
    db().commit();
    // Codes 1 + 2 + 5 = 8: the insert was kept and neither failed update left a trace.
    EXPECT_EQ(one("SELECT SUM(CODIGO_EMPRESA) FROM ZEVRA_FIS.EMPRESA"), Value(8));
}

// The default of the added column does not fit it: the column is undone with the rows' fill.
TEST_F(SqlTest, AFailedAlterTableLeavesTheTableAsItWas) {
    run("CREATE TABLE T (ID NUMBER)");
    run("INSERT INTO T VALUES (1)");
    EXPECT_THROW(run("ALTER TABLE T ADD (C VARCHAR2(3) DEFAULT 'longo')"), OraError);
    // An insert without a column list needs one value per column, so this passes only if the table
    // is back to its single column.
    run("INSERT INTO T VALUES (2)");
    EXPECT_EQ(db().query("SELECT * FROM T ORDER BY ID"),
              (std::vector<std::vector<Value>>{{Value(1)}, {Value(2)}}));
}

TEST_F(SqlTest, SyntaxErrorsCarryThePosition) {
    try {
        // The table name is missing, which shows only at WHERE on the second line, so the reported
        // line must count line breaks inside the statement.
        run("SELECT * FROM\n  WHERE X = 1");
        FAIL();
    } catch (const OraError& e) {
        std::string message = e.what();
        // rfind with position 0 can match only at the start, so this checks that the message
        // begins with ORA-.
        EXPECT_EQ(message.rfind("ORA-", 0), 0u) << message;
        EXPECT_NE(message.find("line 2"), std::string::npos) << message;
    }
}

TEST_F(SqlTest, SysdateFollowsTheClockOffset) {
    double before = one("SELECT SYSDATE FROM DUAL").dayNumber();
    // The offset is in days, so 0.5 moves the clock twelve hours ahead.
    db().setClockOffset(0.5);
    double after = one("SELECT SYSDATE FROM DUAL").dayNumber();
    // The tolerance is five seconds expressed in days, to cover the time that passes between the
    // two reads.
    EXPECT_NEAR(after - before, 0.5, 1.0 / 86400 * 5);
}

TEST_F(SqlTest, ViewsReadLikeTables) {
    run("CREATE VIEW ZEVRA.V_EMPRESA AS SELECT CODIGO_EMPRESA CODIGO, UPPER(RAZAO_SOCIAL) NOME "
        "FROM ZEVRA_FIS.EMPRESA");
    // The condition uses the view's alias CODIGO, not the table's column name, and the name comes
    // back through the view's UPPER.
    EXPECT_EQ(one("SELECT NOME FROM ZEVRA.V_EMPRESA WHERE CODIGO = 2"), Value("EMPRESA DOIS"));
    auto st = db().prepare("SELECT * FROM ZEVRA.V_EMPRESA");
    st->execute();
    // Type and name must also pass through the view: the first column keeps the type of the
    // table's column, the second takes the alias given to the expression.
    EXPECT_EQ(st->column(0).type, OraType::Number);
    EXPECT_EQ(st->column(1).name, "NOME");
}

}  // namespace
}  // namespace db::testing
