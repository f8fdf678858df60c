// The data module against a real demo database: the session rows that LeParametrosSessao reads
// and deletes, SetEmpresa, and the connection the data module opens by itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "db/session.h"
#include "rtl/string_list.h"
#include "support/demo_database.h"
#include "support/module_test.h"
#include "support/session_rows.h"

namespace {

using support::SessionRow;
using support::SessionRowNames;
using support::WriteSessionRows;

using DataModuleTest = support::ModuleTest;

// The rows to write before the call and the text expected from it. A row holds a name, the number
// it is ordered by and a value, where nullptr stands for a null.
struct ParameterCase {
    const char* name;
    std::vector<SessionRow> rows;
    const char* text;  // what LeParametrosSessao returns
};

// GoogleTest finds this overload by the type's namespace and uses it to print the parameter, so a
// failure shows the row's name instead of the raw contents of the struct.
void PrintTo(const ParameterCase& c, std::ostream* os) {
    *os << c.name;
}

class LeParametrosSessaoTest : public DataModuleTest,
                               public ::testing::WithParamInterface<ParameterCase> {};

// Runs with no transaction open, so the call has to leave none behind; the test after the table
// covers the case where the host already has one.
TEST_P(LeParametrosSessaoTest, ReadsTheRowsInOrderAndDeletesThem) {
    const ParameterCase& c = GetParam();
    WriteSessionRows(Session(), c.rows);
    // Two rows that must survive: one without the prefix and one with it in lower case. They show
    // that the selection of rows is case-sensitive as well as the removal of the prefix.
    WriteSessionRows(Session(), {{"OUTRO", 1, "fica"}, {"*bde*MINUSCULO", 1, "fica"}});
    // Lends the fixture's session to Database1, so that the data module works on the same session,
    // and the same transaction, that the test inspects.
    Database1().Attach(Session());

    EXPECT_EQ(DataModule().LeParametrosSessao(), c.text);
    EXPECT_EQ(SessionRowNames(Session()), (std::vector<std::string>{"*bde*MINUSCULO", "OUTRO"}));
    EXPECT_FALSE(Session().inTransaction());
}

// clang-format off
const ParameterCase kParameterCases[] = {
    {"NoRows",                {},                                                       ""},
    {"PrefixRemoved",         {{"*BDE*USER NAME", 1, "ANA"}},                           "USER NAME=ANA\n"},
    {"EveryPrefixRemoved",    {{"*BDE**BDE*X", 1, "v"}},                                "X=v\n"},
    {"PrefixInsideTheName",   {{"*BDE*A*BDE*B", 1, "v"}},                               "AB=v\n"},
    {"RemovalIsCaseSensitive", {{"*BDE*A*bde*", 1, "v"}},                               "A*bde*=v\n"},
    {"OrderedByNValue",       {{"*BDE*B", 2, "2"}, {"*BDE*A", 3, "3"}, {"*BDE*C", 1, "1"}},
                              "C=1\nB=2\nA=3\n"},
    {"DuplicatesBothKept",    {{"*BDE*LANGUAGE", 1, "2"}, {"*BDE*LANGUAGE", 2, "3"}},  "LANGUAGE=2\nLANGUAGE=3\n"},
    {"EqualsInTheValue",      {{"*BDE*PASSWORD", 1, "a=b=c"}},                          "PASSWORD=a=b=c\n"},
    {"NullValueIsEmpty",      {{"*BDE*PASSWORD", 1, nullptr}},                          "PASSWORD=\n"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, LeParametrosSessaoTest, ::testing::ValuesIn(kParameterCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The host's transaction must still be open after the call, and rolling it back must bring the
// deleted row back. A commit inside LeParametrosSessao would fail both checks.
TEST_F(DataModuleTest, LeParametrosSessaoDeletesInsideTheHostsTransaction) {
    WriteSessionRows(Session(), {{"*BDE*LANGUAGE", 1, "2"}});
    Session().startTransaction();
    Database1().Attach(Session());
    EXPECT_EQ(DataModule().LeParametrosSessao(), "LANGUAGE=2\n");
    EXPECT_TRUE(Session().inTransaction());
    Session().rollback();
    EXPECT_EQ(SessionRowNames(Session()), std::vector<std::string>{"*BDE*LANGUAGE"});
}

// The current company is state of the server session, so it is read back through the fixture's
// session, the one SetEmpresa has to act on.
TEST_F(DataModuleTest, SetEmpresaMakesTheCompanyCurrent) {
    DataModule().SetEmpresa(2);
    EXPECT_EQ(Session().queryValue("SELECT ZEVRA.PKG_ZEVRA.GET_EMPRESA FROM DUAL"), db::Value(2));
}

// Database1 opening a session of its own: the role with the password of the module's settings
// file, the session formats and the company of DEFAULT COMPANY.
class OwnConnectionTest : public DataModuleTest {
  protected:
    // Points the configuration folder at a temporary one before the base SetUp runs, so that
    // settings looked up from then on are the test's own and not those of the user running it.
    void SetUp() override {
        const char* previous = std::getenv("XDG_CONFIG_HOME");
        // getenv returns null for an unset variable, and a std::string cannot be built from null.
        // The value is copied because the setenv below may invalidate the pointer.
        previousConfig_ = previous ? previous : "";
        setenv("XDG_CONFIG_HOME", config_.path().c_str(), 1);
        DataModuleTest::SetUp();
    }
    // Undoes SetUp in reverse: the base fixture is torn down while the variable still points at
    // the temporary folder.
    void TearDown() override {
        DataModuleTest::TearDown();
        setenv("XDG_CONFIG_HOME", previousConfig_.c_str(), 1);
    }

    // Must be called before OpenWith, since the role password is read when the connection opens.
    // The directory comes first because an ofstream does not create one, and the temporary stream
    // is closed at the end of its statement, so the file is complete on return.
    void WriteSettings(const std::string& rolePassword) {
        std::filesystem::create_directories(config_.path() / "zevra");
        std::ofstream(config_.path() / "zevra" / "Quintoral_2.ini")
            << "role_password=" << rolePassword << "\n";
    }

    // Opens Database1 as CARLA on the demo database. An empty defaultCompany leaves the DEFAULT
    // COMPANY line out altogether, which is how the tests express a missing parameter as opposed
    // to an invalid one.
    void OpenWith(const std::string& defaultCompany) {
        rtl::TStringList params;
        params.Add("SERVER NAME=" + path_);
        params.Add("USER NAME=CARLA");
        params.Add("PASSWORD=" + support::demoPassword());
        if (!defaultCompany.empty())
            params.Add("DEFAULT COMPANY=" + defaultCompany);
        // Gives up the fixture's session first; with that one still attached, Open would not be
        // exercising a connection of its own.
        Database1().Detach();
        Database1().SetParams(params);
        Database1().Open();
    }

    support::TempDir config_;
    std::string previousConfig_;
};

TEST_F(OwnConnectionTest, EnablesTheRoleAndSetsTheDefaultCompany) {
    WriteSettings(support::rolePassword());
    OpenWith("2");
    db::Session& own = Database1().Session();
    // Different addresses show that Database1 opened its own session, so the company and user read
    // below do not come from the fixture's.
    EXPECT_NE(&own, &Session());
    EXPECT_EQ(own.queryValue("SELECT ZEVRA.PKG_ZEVRA.GET_EMPRESA FROM DUAL"), db::Value(2));
    EXPECT_EQ(own.queryValue("SELECT USER FROM DUAL"), db::Value("CARLA"));
}

// The empty string drops the parameter and "x" passes a value that is not a number; both end at
// company 1. Closing at the end of each round lets OpenWith start again from a closed connection.
TEST_F(OwnConnectionTest, CompanyOneWhenDefaultCompanyIsMissingOrNotANumber) {
    WriteSettings(support::rolePassword());
    for (const char* company : {"", "x"}) {
        OpenWith(company);
        EXPECT_EQ(Database1().Session().queryValue("SELECT ZEVRA.PKG_ZEVRA.GET_EMPRESA FROM DUAL"),
                  db::Value(1))
            << company;
        Database1().Close();
    }
}

// Here the 1 of the previous test gives way to the context's defaultCompany, which has to be set
// before opening because the company is chosen at that point.
TEST_F(OwnConnectionTest, TheModulesDefaultCompanyWhenTheParametersNameNone) {
    WriteSettings(support::rolePassword());
    Context().defaultCompany = 2;
    OpenWith("");
    EXPECT_EQ(Database1().Session().queryValue("SELECT ZEVRA.PKG_ZEVRA.GET_EMPRESA FROM DUAL"),
              db::Value(2));
}

// ORA-01979 is Oracle's error for a missing or invalid role password. The logon itself is valid,
// so the failure comes after the session was made, and the connection must still end up closed.
TEST_F(OwnConnectionTest, AWrongRolePasswordIsTheServersRefusal) {
    WriteSettings("not-the-role-password");
    try {
        OpenWith("1");
        FAIL() << "opened";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("ORA-01979"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(Database1().Connected());
}

// The one test of this fixture that does not call WriteSettings, so the opening finds no file and
// has to create it.
TEST_F(OwnConnectionTest, AMissingSettingsFileIsCreatedWithTheDefaultForItsOwnerOnly) {
    try {
        OpenWith("1");
    } catch (const std::exception&) {
        // The test database's role has a throwaway password, not the default.
    }
    std::filesystem::path file = config_.path() / "zevra" / "Quintoral_2.ini";
    std::ifstream in(file);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The leading newline requires the setting to begin a line of its own, so a longer key ending
    // in role_password would not pass.
    EXPECT_NE(text.find("\nrole_password=zevra\n"), std::string::npos) << text;
    // Compares the complete permission bits, so the file must have exactly mode 0600; any group or
    // other access fails the test.
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

}  // namespace
