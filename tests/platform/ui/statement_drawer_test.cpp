// A family's drawer of named statements as the compilers read it: what each entry's text is
// (exactly what reaches the database), what is refused with its line, and a form's
// SQL.Text=@Name found in the drawer or stopping the form. (That an unknown name stops the
// build is checked by CTest on broken_forms/unknown_statement.form.)
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "form_file.h"
#include "form_writer.h"
#include "statement_drawer.h"
#include "support/temp_dir.h"

namespace {

// One drawer text and what reading it must give. The name becomes the test's own name in the run,
// so it has to be unique and hold only letters, digits and underscores.
struct ReadCase {
    const char* name;
    const char* drawer;
    const char* text;  // of the drawer's last entry
    // The names of the binds lines joined by ", " in their order, empty for "none": lines with
    // ":X, :Y" and ":Z" give ":X, :Y, :Z".
    const char* binds;
};

// clang-format off
const ReadCase kRead[] = {
    {"TheSemicolonEndsTheStatement", "-- name: A\n-- binds: :X\nSELECT 1\n  FROM DUAL WHERE 1 = :X;\n",
                                     "SELECT 1\n  FROM DUAL WHERE 1 = :X", ":X"},
    {"BindsOverSeveralLines",        "-- name: A\n-- binds: :X, :Y\n-- binds: :Z\nSELECT :X, :Y, :Z FROM DUAL;\n",
                                     "SELECT :X, :Y, :Z FROM DUAL", ":X, :Y, :Z"},
    {"BindsNoneIsNoBind",            "-- name: A\n-- binds: none\nSELECT 1 FROM DUAL;\n", "SELECT 1 FROM DUAL", ""},
    {"CommentsAboveAnEntryAreNoText","-- the file\n\n-- name: A\n-- binds: none\nSELECT 1 FROM DUAL;\n\n-- of B\n"
                                     "-- name: B\n-- binds: none\nSELECT 2 FROM DUAL;\n", "SELECT 2 FROM DUAL", ""},
    {"MarkerCommentsInsideStay",     "-- name: A\n-- binds: none\n/*PRG# 1548*/\n-- the year\nSELECT 1 FROM DUAL;\n",
                                     "/*PRG# 1548*/\n-- the year\nSELECT 1 FROM DUAL", ""},
    {"ASemicolonInsideAQuoteLine",   "-- name: A\n-- binds: none\nSELECT ';' X FROM DUAL;\n", "SELECT ';' X FROM DUAL", ""},
    {"APartKeepsTheBlanksAfterItsMark", "-- part: P\n--|    AND N.CODIGO =\n\n-- before Q\n-- part: Q\n--|  O\n--|\n--| X \n",
                                     " O\n\nX", ""},
    {"APartUpToTheCommentsBelowIt",  "-- part: P\n--|    AND N.CODIGO =\n\n-- before Q\n", "   AND N.CODIGO =", ""},
    {"ABlockEndsAtItsSlash",         "-- name: B\n-- binds: :A\nBEGIN\n  X(:A);\nEND;\n/\n", "BEGIN\n  X(:A);\nEND;", ":A"},
    {"TrailingBlanksAreNoText",      "-- name: A\n-- binds: none\nSELECT 1  \n  FROM DUAL ;  \n", "SELECT 1\n  FROM DUAL ", ""},
    {"CarriageReturnsAreDropped",    "-- name: A\r\n-- binds: none\r\nSELECT 1\r\n  FROM DUAL;\r\n", "SELECT 1\n  FROM DUAL", ""},
};
// clang-format on

class DrawerRead : public ::testing::TestWithParam<ReadCase> {};

// Reads each text from memory and compares the last entry only, so a row with two entries also
// checks that nothing of the first, nor a comment between them, ends up in the second.
TEST_P(DrawerRead, GivesTheTextSent) {
    const ReadCase& c = GetParam();
    // The second argument is the label that error messages show as the file; the drawer's text
    // itself is the first.
    const std::vector<forms::NamedStatement> read = forms::ReadDrawer(c.drawer, "t.sql");
    // Stops the test here when nothing was read, since back() on an empty vector is undefined.
    ASSERT_FALSE(read.empty());
    // Compared to the character, because blanks count. In a part, one blank after "--|" belongs to
    // the mark: "--|  O" gives " O", a bare "--|" gives an empty line, and "--| X " gives "X", its
    // trailing blank dropped.
    EXPECT_EQ(read.back().text, c.text);
    EXPECT_EQ(read.back().binds, c.binds);
}

// Names each test after its row instead of its index, so a failure shows which drawer text was
// misread.
INSTANTIATE_TEST_SUITE_P(Entries, DrawerRead, ::testing::ValuesIn(kRead),
                         [](const auto& info) { return std::string(info.param.name); });

// A drawer that must be refused, with the whole message expected, label and line included. The
// line is the one where the rule breaks: a missing ";" is reported at the statement's last line
// (4), a statement without text at its name line (1).
struct RefusedCase {
    const char* name;
    const char* drawer;
    const char* error;
};

// clang-format off
const RefusedCase kRefused[] = {
    {"TextBeforeAnyName",   "SELECT 1 FROM DUAL;\n",                          "t.sql:1: a text outside a statement: each starts with \"-- name: Name\""},
    {"NameNoIdentifier",    "-- name: Consulta Ordens\n",                     "t.sql:1: 'Consulta Ordens' is no statement name (a C++ identifier)"},
    {"BindsLineMissing",    "-- name: A\nSELECT 1 FROM DUAL;\n",              "t.sql:2: A lacks its \"-- binds:\" line (\"-- binds: none\" for none)"},
    {"NoText",              "-- name: A\n-- binds: none\n\n-- name: B\n",     "t.sql:1: A has no text"},
    {"BlankLineBeforeTheText", "-- name: A\n-- binds: none\n\nSELECT 1 FROM DUAL;\n", "t.sql:3: the text of A starts on the line below its binds line"},
    {"NoSemicolon",         "-- name: A\n-- binds: none\nSELECT 1\n  FROM DUAL\n", "t.sql:4: A ends with \";\""},
    {"TextAfterTheEnd",     "-- name: A\n-- binds: none\nSELECT 1 FROM DUAL;\nSELECT 2 FROM DUAL;\n",
                                                                              "t.sql:4: a text after the end of A"},
    {"BlockWithoutSlash",   "-- name: B\n-- binds: none\nBEGIN\n  NULL;\nEND;\n", "t.sql:5: B ends with a line holding \"/\""},
    {"PartWithoutItsMarks", "-- part: P\n   AND N.CODIGO =\n",               "t.sql:1: P has no \"--|\" lines"},
    {"PartLinesApart",      "-- part: P\n--| A\n\n--| B\n",                  "t.sql:4: the lines of P stand together, each begun by \"--|\""},
    {"PartThenAText",       "-- part: P\n--| A\nSELECT 1 FROM DUAL;\n",       "t.sql:3: the lines of P stand together, each begun by \"--|\""},
};
// clang-format on

class DrawerRefused : public ::testing::TestWithParam<RefusedCase> {};

// Each row breaks one rule of the drawer's format; the message has to name the place and the rule
// so that whoever edits the drawer can find it.
TEST_P(DrawerRefused, NamesTheLineAndWhatIsWrong) {
    const RefusedCase& c = GetParam();
    try {
        forms::ReadDrawer(c.drawer, "t.sql");
        // Reached only when no error came. FAIL leaves the test at once, so a drawer wrongly
        // accepted can't pass for a refused one.
        FAIL() << "read without an error";
    } catch (const forms::FormError& e) {
        // Caught by hand rather than with EXPECT_THROW, which would check the type of the error
        // but not its text.
        EXPECT_EQ(std::string(e.what()), c.error);
    }
}

// The rows' names serve as test names here too, so they follow the same limits as those of the
// accepted drawers.
INSTANTIATE_TEST_SUITE_P(Entries, DrawerRefused, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

// Names are unique across all the files of a family, not just within one, so the two entries are
// put in separate files.
TEST(Drawer, ANameGivenTwiceInTheFamilyIsRefused) {
    support::TempDir dir;
    const std::string first = dir.file("a.sql"), second = dir.file("b.sql");
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // file is complete before ReadDrawers opens it.
    std::ofstream(first) << "-- name: A\n-- binds: none\nSELECT 1 FROM DUAL;\n";
    std::ofstream(second) << "\n-- name: A\n-- binds: none\nSELECT 2 FROM DUAL;\n";
    try {
        forms::ReadDrawers({first, second});
        FAIL() << "read without an error";
    } catch (const forms::FormError& e) {
        // The error points at the later file, in the order the paths were given, not at the entry
        // read first.
        EXPECT_EQ(std::string(e.what()), second + ":2: a second statement named A");
    }
}

// A form's query named by its statement: the generated source takes the drawer's constant.
class FormStatement : public ::testing::Test {
  protected:
    // Parses a form's text and returns the source written for it. The default text has its
    // @Clientes on the third line, which the "t.form:3" of the error tests relies on.
    std::string Written(const std::set<std::string>& statements,
                        const std::string& text =
                            "form fam::TJanela F_Janela\nTQuery Q_Cliente "
                            "-\n    SQL.Text=@Clientes\n") {
        const forms::FormFile form = forms::ParseForm(text, "t.form");
        // The header comes back as an include and the namespace as the constant's prefix, with
        // "::" put before it; the drawer's pattern is there for the message about an unknown name.
        return forms::WriteForm(form, {.shownPath = "t.form",
                                       .windowHeader = "fam/janela.h",
                                       .statementsHeader = "fam/statements.h",
                                       .statementsDrawer = "fam/statements/*.sql",
                                       .statementsNamespace = "fam::statements",
                                       .statements = statements})
            .source;
    }
    // Returns the message of the form error. Without one it returns a sentence that equals none of
    // the expected messages, so the comparison fails and shows what happened.
    static std::string ErrorOf(const std::function<void()>& write) {
        try {
            write();
        } catch (const forms::FormError& e) {
            return e.what();
        }
        return "written without an error";
    }
};

// The name must be among the given statements for the constant to be written; the statement's text
// itself is not needed here.
TEST_F(FormStatement, TheDrawersConstantIsTheQuerysText) {
    const std::string source = Written({"Clientes"});
    EXPECT_NE(source.find("#include \"fam/statements.h\""), std::string::npos);
    // The source is searched for the whole line, since the macro's arguments carry the object, the
    // property and the constant together.
    EXPECT_NE(source.find("UI_FORM_SET_IN(Q_Cliente, SQL, UI_FORM_SET, Text, "
                          "::fam::statements::Clientes);"),
              std::string::npos)
        << source;
}

// An update's three statements come from the drawer as a query's does.
TEST_F(FormStatement, AnUpdatesStatementsAreTheDrawersConstants) {
    const std::string source = Written({"GravaCliente"},
                                       "form fam::TJanela F_Janela\nTUpdateSQL Upd_Cliente -\n"
                                       "    ModifySQL.Text=@GravaCliente\n");
    // ModifySQL takes the place of SQL as the property set; the constant is formed the same way.
    EXPECT_NE(source.find("UI_FORM_SET_IN(Upd_Cliente, ModifySQL, UI_FORM_SET, Text, "
                          "::fam::statements::GravaCliente);"),
              std::string::npos)
        << source;
}

// Both cases stop at the same line, but the message tells a wrong name from a family that has no
// statements.
TEST_F(FormStatement, AnUnknownNameStopsTheForm) {
    EXPECT_EQ(ErrorOf([&] { Written({"Fornecedores"}); }),
              "t.form:3: no statement @Clientes in the family's drawer (fam/statements/*.sql)");
    // The drawer's pattern is still passed here; the empty set alone brings the second message.
    EXPECT_EQ(ErrorOf([&] { Written({}); }),
              "t.form:3: @Clientes names a statement, but the family has no statements/ drawer");
}

}  // namespace
