#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/script.h"

namespace {

struct Expected {
    std::string text;
    int line;
    bool terminated = true;
};

struct SplitCase {
    const char* name;
    std::string script;
    std::vector<Expected> statements;
};

// CTest lists each case by its name.
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

class SplitScriptTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitScriptTest, Statements) {
    const SplitCase& c = GetParam();
    std::vector<db::ScriptStatement> got = db::splitScript(c.script);
    ASSERT_EQ(got.size(), c.statements.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].text, c.statements[i].text) << "statement " << i;
        EXPECT_EQ(got[i].line, c.statements[i].line) << "statement " << i;
        EXPECT_EQ(got[i].terminated, c.statements[i].terminated) << "statement " << i;
    }
}

// clang-format off
const SplitCase kCases[] = {
    {"TwoStatements",
     "select 1 from dual;\nselect 2 from dual;\n",
     {{"select 1 from dual", 1}, {"select 2 from dual", 2}}},
    {"SemicolonInsideLiteral",
     "select 'a;\nb;' from dual;\n",
     {{"select 'a;\nb;' from dual", 1}}},
    {"DoubledQuoteInsideLiteral",
     "select 'it''s;\n' x from dual;\nselect 2 from dual;",
     {{"select 'it''s;\n' x from dual", 1}, {"select 2 from dual", 3}}},
    {"DashCommentInsideString",
     "select '--' from dual;\nselect 2 from dual;",
     {{"select '--' from dual", 1}, {"select 2 from dual", 2}}},
    {"SemicolonInDashCommentIsKept",
     "select 1 -- not the end;\nfrom dual;",
     {{"select 1 -- not the end;\nfrom dual", 1}}},
    {"SemicolonInBlockCommentIsKept",
     "select 1 /* a;\nb; */ from dual;",
     {{"select 1 /* a;\nb; */ from dual", 1}}},
    {"SemicolonInQuotedIdentifier",
     "select 1 \"a;\nb\" from dual;",
     {{"select 1 \"a;\nb\" from dual", 1}}},
    {"BlockEndsAtSlash",
     "begin\n  null;\nend;\n/\nselect 1 from dual;",
     {{"begin\n  null;\nend;", 1}, {"select 1 from dual", 5}}},
    {"DeclareBlock",
     "DECLARE\n  x NUMBER;\nBEGIN\n  x := 1;\nEND;\n/\n",
     {{"DECLARE\n  x NUMBER;\nBEGIN\n  x := 1;\nEND;", 1}}},
    {"CreateOrReplaceProcedure",
     "create or replace procedure p is\nbegin\n  null;\nend;\n/",
     {{"create or replace procedure p is\nbegin\n  null;\nend;", 1}}},
    {"CreateTableIsNoBlock",
     "create table t (a number);\ncreate table u (b number);",
     {{"create table t (a number)", 1}, {"create table u (b number)", 2}}},
    {"SlashInsideBlockCommentEndsNothing",
     "begin\n/*\n/\n*/\nnull;\nend;\n/",
     {{"begin\n/*\n/\n*/\nnull;\nend;", 1}}},
    {"CommentOnlyText",
     "-- nothing here;\n/* nor; here */\n\n",
     {}},
    {"LeadingCommentsDropped",
     "-- header\n\n/* note */ select 1 from dual;",
     {{"select 1 from dual", 3}}},
    {"SlashEndsPlainStatement",
     "select 1\nfrom dual\n/\n",
     {{"select 1\nfrom dual", 1}}},
    {"DivisionAtLineStartIsNoSlashLine",
     "select 4\n/ 2 from dual;",
     {{"select 4\n/ 2 from dual", 1}}},
    {"SemicolonInsideLineEndsNothing",
     "select 1 from dual; select 2 from dual;\n",
     {{"select 1 from dual; select 2 from dual", 1}}},
    {"BlanksAndCommentAfterSemicolon",
     "select 1 from dual;   -- done\nselect 2 from dual;",
     {{"select 1 from dual", 1}, {"select 2 from dual", 2}}},
    {"CrLfLineEnds",
     "select 1 from dual;\r\nbegin\r\n  null;\r\nend;\r\n/\r\n",
     {{"select 1 from dual", 1}, {"begin\r\n  null;\r\nend;", 2}}},
    {"LastStatementWithoutTerminator",
     "select 1 from dual;\nselect 2\nfrom dual",
     {{"select 1 from dual", 1}, {"select 2\nfrom dual", 2, false}}},
    {"UnterminatedLiteralRunsToTheEnd",
     "select 'abc;\nfrom dual;\n",
     {{"select 'abc;\nfrom dual;", 1, false}}},
    {"BlockWithoutSlashWaits",
     "begin\n  null;\nend;\n",
     {{"begin\n  null;\nend;", 1, false}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, SplitScriptTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
