#include <gtest/gtest.h>

#include <algorithm>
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

void ExpectStatements(const std::vector<db::ScriptStatement>& got,
                      const std::vector<Expected>& expected) {
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].text, expected[i].text) << "statement " << i;
        EXPECT_EQ(got[i].line, expected[i].line) << "statement " << i;
        EXPECT_EQ(got[i].terminated, expected[i].terminated) << "statement " << i;
    }
}

TEST_P(SplitScriptTest, Statements) {
    ExpectStatements(db::splitScript(GetParam().script), GetParam().statements);
}

// A console feeds the same script a line at a time and gets the same statements.
TEST_P(SplitScriptTest, StatementsFedLineByLine) {
    const std::string& script = GetParam().script;
    db::ScriptSplitter splitter;
    std::vector<db::ScriptStatement> got;
    for (std::size_t from = 0; from < script.size();) {
        const std::size_t end = std::min(script.find('\n', from), script.size() - 1) + 1;
        for (db::ScriptStatement& s :
             splitter.feed(std::string_view(script).substr(from, end - from)))
            got.push_back(std::move(s));
        from = end;
    }
    for (db::ScriptStatement& s : splitter.end())
        got.push_back(std::move(s));
    ExpectStatements(got, GetParam().statements);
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
