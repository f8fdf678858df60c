// The texts the lookups accept as names and conditions, and those they refuse.
#include <gtest/gtest.h>

#include "rtl/exceptions.h"
#include "shell/zevra_sql_names.h"

namespace shell {
namespace {

// Runs texts through the checks that guard names, column lists and conditions before they are
// pasted into SQL. The kind in a table row selects, through Check, the routine under test, and the
// row says whether the text must pass silently or raise an exception. A last test fixes the exact
// wording of the message.
enum Kind { IDENTIFIER, LIST, CONDITION };

struct TextCase {
    const char* name;
    Kind kind;
    const char* text;
    bool accepted;
};

class SqlTextTest : public ::testing::TestWithParam<TextCase> {};

// Gives the three checks one signature for the table. They return nothing, so the return
// statements merely leave the switch. The routine and role names passed here do not affect the
// table's results, which look only at whether an exception is thrown.
void Check(Kind kind, const std::string& text) {
    switch (kind) {
        case IDENTIFIER:
            return CheckIdentifier(text, "BuscaValor", "tabela");
        case LIST:
            return CheckIdentifierList(text, "BuscaValor", "campo");
        case CONDITION:
            return CheckCondition(text, "BuscaValor");
    }
}

TEST_P(SqlTextTest, AcceptsOrRefuses) {
    const TextCase& c = GetParam();
    // Refusal is expected as rtl::Exception, the base type that callers of the lookups can catch.
    if (c.accepted)
        EXPECT_NO_THROW(Check(c.kind, c.text));
    else
        EXPECT_THROW(Check(c.kind, c.text), rtl::Exception);
}

// Blanks around a name pass while one inside it is refused, and a star is accepted only as a list.
// In conditions the same characters are judged by where they stand: a semicolon, two dashes or a
// colon pass inside a quoted literal and are refused outside it. A doubled quote, as in
// 'D''Ávila', does not end the literal, and a quote left open is refused.
const TextCase kTextCases[] = {
    {"schema_and_table", IDENTIFIER, "ZEVRA_FIS.EMPRESA", true},
    {"dollar_and_hash", IDENTIFIER, "V$SESSION#1", true},
    {"blanks_around", IDENTIFIER, "  NOME ", true},
    {"empty", IDENTIFIER, "", false},
    {"blank", IDENTIFIER, "   ", false},
    {"blank_inside", IDENTIFIER, "NOME X", false},
    {"semicolon", IDENTIFIER, "EMPRESA;DROP", false},
    {"quote", IDENTIFIER, "EMPRESA'", false},
    {"parenthesis", IDENTIFIER, "NVL(A,0)", false},
    {"comment", IDENTIFIER, "A/**/", false},
    {"list_of_three", LIST, "CODIGO, NOME ,E_MAIL", true},
    {"list_star", LIST, " * ", true},
    {"list_empty_item", LIST, "CODIGO,,NOME", false},
    {"list_trailing_comma", LIST, "CODIGO,", false},
    {"list_with_expression", LIST, "CODIGO, 1+1", false},
    {"condition_plain", CONDITION, "ATIVA = 1 AND CODIGO_EMPRESA IN (1, 2)", true},
    {"condition_literal_with_semicolon", CONDITION, "TIPO = 'A;B' AND X <> '--'", true},
    {"condition_doubled_quote", CONDITION, "NOME = 'D''Ávila'", true},
    {"condition_literal_with_colon", CONDITION, "HORA = '10:30'", true},
    {"condition_semicolon", CONDITION, "1 = 1; DELETE X", false},
    {"condition_line_comment", CONDITION, "1 = 1 --", false},
    {"condition_block_comment", CONDITION, "1 = 1 /* x */", false},
    {"condition_parameter", CONDITION, "ID = :OUTRO", false},
    {"condition_unclosed_quote", CONDITION, "NOME = 'x", false},
    {"condition_unclosed_double_quote", CONDITION, "\"NOME = 1", false},
};

INSTANTIATE_TEST_SUITE_P(Cases, SqlTextTest, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SqlText, TheMessageNamesRoutineRoleAndText) {
    try {
        CheckIdentifier("X; DROP", "BuscaValor", "tabela");
        FAIL() << "accepted";
    } catch (const rtl::Exception& e) {
        // The text is quoted back exactly as given, after the routine and, in parentheses, the
        // role it was meant for.
        EXPECT_STREQ(e.what(), "BuscaValor: identificador SQL inválido (tabela): \"X; DROP\"");
    }
}

}  // namespace
}  // namespace shell
