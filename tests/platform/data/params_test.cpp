/*
 * Checks how named parameters are found in SQL text and how their values reach the database. The
 * first half feeds ParseSql alone and needs no database; the second runs queries through the
 * fixture, where parameters are set first and Open or ExecSQL then sends them.
 */
#include <gtest/gtest.h>

#include "data/params.h"
#include "data_fixture.h"

namespace {

struct ParseCase {
    const char* name;
    const char* sql;
    const char* text;   // what the database receives
    const char* names;  // distinct parameters, comma-separated
};

// In the text, names are put in capitals, while the name list keeps the first spelling: :Emp and
// :EMP become one entry, "Emp". A doubled colon shrinks to one in plain SQL but stays doubled
// inside a comment, and := is not taken as a parameter.
const ParseCase kParseCases[] = {
    {"plain", "select * from t where a = :a", "select * from t where a = :A", "a"},
    {"positional", "where a = :1 and b = :2", "where a = :1 and b = :2", "1,2"},
    {"double_colon_is_literal", "select x::y from t", "select x:y from t", ""},
    {"quoted_colon_skipped", "select ':b', \"c:d\" from t", "select ':b', \"c:d\" from t", ""},
    {"duplicate_without_case", "where a = :Emp or b = :EMP", "where a = :EMP or b = :EMP", "Emp"},
    {"line_comment_skipped", "select 1 -- :x\nfrom t where a = :y",
     "select 1 -- :x\nfrom t where a = :Y", "y"},
    {"block_comment_skipped", "select /* :x */ :y from t", "select /* :x */ :Y from t", "y"},
    {"disabled_section_keeps_doubled_colons", "/*S(R) and a = ::p S(R)*/ where b = :q",
     "/*S(R) and a = ::p S(R)*/ where b = :Q", "q"},
    {"assignment_in_block", "begin v := :val; end;", "begin v := :VAL; end;", "val"},
    {"order_of_first_appearance", ":b :a :b", ":B :A :B", "b,a"},
};

class ParseSqlTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseSqlTest, TextAndNames) {
    const ParseCase& c = GetParam();
    data::ParsedSql parsed = data::ParseSql(c.sql);
    EXPECT_EQ(parsed.text, c.text);
    std::string names;
    // Joined in list order, so the comparison also fails if names come in the wrong order or
    // twice.
    for (const auto& n : parsed.names) {
        names += (names.empty() ? "" : ",") + n;
    }
    EXPECT_EQ(names, c.names);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseSqlTest, ::testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

using QueryParamsTest = data_test::DataTest;

TEST_F(QueryParamsTest, ChangingSqlClosesAndKeepsValuesOfRemainingNames) {
    auto q = MakeQuery("SELECT NOME FROM ZEVRA.CLIENTE WHERE ID = :ID");
    q->ParamByName("id").SetAsInteger(2);
    q->Open();
    EXPECT_EQ(q->FieldByName("NOME").AsString(), "bruno");
    // Changing the text closes the query and parses it again. ID keeps its value 2 because its
    // name is still there, and only the new parameter needs a value before reopening.
    q->SQL().Add("AND NOME = :nome");
    EXPECT_FALSE(q->Active());
    ASSERT_EQ(q->ParamCount(), 2);
    EXPECT_EQ(q->Params()[0].AsInteger(), 2);
    q->Params()[1].SetAsString("bruno");
    q->Open();
    EXPECT_EQ(q->RecordCount(), 1);
    EXPECT_THROW(q->ParamByName("missing"), data::EDatabaseError);
}

TEST_F(QueryParamsTest, BindsByPositionInTextOrder) {
    auto q = MakeQuery("SELECT ID FROM ZEVRA.CLIENTE WHERE ID BETWEEN :1 AND :2 ORDER BY ID");
    q->Params()[0].SetAsInteger(2);
    q->Params()[1].SetAsInteger(3);
    q->Open();
    EXPECT_EQ(q->RecordCount(), 2);
}

TEST_F(QueryParamsTest, ExecSqlReturnsOutputParameters) {
    auto q = MakeQuery("BEGIN :res := :a + 1; END;");
    q->ParamByName("a").SetAsInteger(41);
    // An output parameter has no input value to show its type, so direction and type are set
    // before ExecSQL; 41 + 1 then comes back as 42.
    q->ParamByName("res").SetParamType(data::TParamType::ptOutput);
    q->ParamByName("res").SetDataType(data::TFieldType::ftFloat);
    q->ExecSQL();
    EXPECT_EQ(q->ParamByName("res").AsInteger(), 42);
}

TEST_F(QueryParamsTest, StringParameterReachesNumberColumnAsText) {
    auto q = MakeQuery("UPDATE ZEVRA.CLIENTE SET LIMITE = :v WHERE ID = :id");
    // The text has a decimal comma, so whatever converts it for the number column must read the
    // comma as the decimal sign. Scalar then shows 12.5 with six decimals.
    q->ParamByName("v").SetAsString("12,5");
    q->ParamByName("id").SetAsInteger(1);
    q->ExecSQL();
    EXPECT_EQ(q->RowsAffected(), 1);
    EXPECT_EQ(Scalar("SELECT LIMITE FROM ZEVRA.CLIENTE WHERE ID = 1"), "12.500000");
}

}  // namespace
