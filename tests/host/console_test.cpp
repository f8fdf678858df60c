// The console end to end: the built erp-host on a fresh demo database.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "db/session.h"
#include "rtl/ascii.h"
#include "run_host.h"
#include "support/demo_database.h"

namespace {

class ConsoleTest : public ::testing::Test {
  protected:
    HostRun sql(const std::string& script, std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"sql", path_};
        args.insert(args.end(), extra.begin(), extra.end());
        return runHost(dir_, args, script);
    }

    std::vector<std::string> login(const std::string& user, const std::string& password) const {
        std::vector<std::string> options = {"--user", user};
        for (std::string& option : passwordOptions(dir_, password))
            options.push_back(std::move(option));
        return options;
    }

    support::TempDir dir_;
    std::string path_ = support::freshDemoDatabase(dir_);
};

struct NumberCase {
    const char* name;
    const char* expression;
    const char* shown;
};

// clang-format off
const NumberCase kNumbers[] = {
    {"LeadingZeroBeforePoint",   "0.5",                "0.5"},
    {"TrailingZerosDropped",     "1.50",               "1.5"},
    {"WholeNumber",              "100",                "100"},
    {"WholeResultOfDivision",    "10 / 4 * 2",         "5"},
    {"BinaryNoiseRounded",       "0.1 + 0.2",          "0.3"},
    {"FifteenSignificantDigits", "1 / 3",              "0.333333333333333"},
    {"NegativeFraction",         "-2.25",              "-2.25"},
    {"LargeWholeNumber",         "123456789012",       "123456789012"},
    {"SmallFraction",            "0.0001",             "0.0001"},
    {"RoundedAtTheFifteenthDigit", "2 / 3",            "0.666666666666667"},
    {"ShortestDigitsKept",       "1 / 8",              "0.125"},
    {"AmountOfFourDecimals",     "-1234.5678",         "-1234.5678"},
    {"FifthDecimal",             "0.00005",            "0.00005"},
    {"LargeKeepsTheExponent",    "1.5E25",             "1.5E+25"},
    {"SmallKeepsTheExponent",    "-1E-20",             "-1E-20"},
};
// clang-format on

TEST_F(ConsoleTest, NumbersAsTheServersConsoleShowsThem) {
    std::string select = "select ";
    std::string header, row;
    for (const NumberCase& c : kNumbers) {
        select += std::string(header.empty() ? "" : ", ") + c.expression + " " + c.name;
        header += std::string(header.empty() ? "" : " | ") + c.name;
        row += std::string(row.empty() ? "" : " | ") + c.shown;
    }
    HostRun run = sql(select + " from dual;\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, rtl::ascii::Upper(header) + "\n" + row + "\n");
}

TEST_F(ConsoleTest, DatesWithTimeOnlyWhenNotMidnightAndNullAsNothing) {
    HostRun run =
        sql("select to_date('18/12/2026', 'dd/mm/yyyy') day_only,\n"
            "       to_date('18/12/2026 12:30:05', 'dd/mm/yyyy hh24:mi:ss') with_time,\n"
            "       null nothing, 'x' text\n"
            "  from dual;\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "DAY_ONLY | WITH_TIME | NOTHING | TEXT\n"
              "18/12/2026 | 18/12/2026 12:30:05 |  | x\n");
}

TEST_F(ConsoleTest, RowsOfAQueryFromTheDemoData) {
    HostRun run = sql("select codigo_empresa, uf from zevra_fis.empresa order by 1;");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "CODIGO_EMPRESA | UF\n1 | PR\n2 | PR\n");
}

TEST_F(ConsoleTest, DmlCountsRowsAndDdlPrintsNothing) {
    HostRun run =
        sql("create table zevra.console_test (n number);\n"
            "insert into zevra.console_test (n) values (1);\n"
            "insert into zevra.console_test (n) values (2);\n"
            "update zevra.console_test set n = n + 10;\n"
            "delete zevra.console_test where n = 99;\n"
            "select n from zevra.console_test order by n;\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "1 row(s)\n1 row(s)\n2 row(s)\n0 row(s)\nN\n11\n12\n");
}

TEST_F(ConsoleTest, BlockEndsAtSlashAndKeepsThePackageStateOfTheSession) {
    HostRun run =
        sql("begin\n"
            "  zevra.pkg_zevra.set_empresa(2);\n"
            "end;\n"
            "/\n"
            "select zevra.pkg_zevra.get_empresa empresa from dual;\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "EMPRESA\n2\n");
}

TEST_F(ConsoleTest, FirstErrorStopsWithItsTextOnStandardError) {
    HostRun run =
        sql("select 1 one from dual;\n"
            "select * from zevra.no_such_table;\n"
            "select 2 two from dual;\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "ONE\n1\n");
    EXPECT_EQ(run.err, "ORA-00942: table or view does not exist\n(statement starting at line 2)\n");
}

TEST_F(ConsoleTest, CommentOpenedOnOneLineOfStandardInputClosesOnALaterOne) {
    HostRun run = sql("/* an opened comment\n; still the comment */ select 1 one from dual;\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "ONE\n1\n");
}

TEST_F(ConsoleTest, CommandTextInPlaceOfStandardInput) {
    HostRun run = sql("select 'ignored' from dual;", {"-c", "select 'x' v from dual"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "V\nx\n");
}

// Waits, a bounded number of times, until condition holds.
bool eventually(const std::function<bool()>& condition) {
    for (int attempt = 0; attempt < 3000; ++attempt) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// The block commits a row before it loops, which tells the test that it runs. Ctrl+C cancels
// it and the console goes on with the next statement; at the prompt Ctrl+C ends the program.
TEST_F(ConsoleTest, CtrlCCancelsTheRunningStatementAndAtThePromptEndsTheConsole) {
    auto watcher = db::Session::openAsOwner(path_);
    watcher->execute("CREATE TABLE ZEVRA.CONSOLE_CANCEL (N NUMBER)");
    HostProcess console(dir_, {"sql", path_});
    console.type(
        "begin\n"
        "  insert into zevra.console_cancel values (1);\n"
        "  commit;\n"
        "  loop null; end loop;\n"
        "end;\n"
        "/\n");
    ASSERT_TRUE(eventually([&] {
        return watcher->queryValue("SELECT COUNT(*) FROM ZEVRA.CONSOLE_CANCEL") == db::Value(1);
    }));
    console.signal(SIGINT);
    console.type("select 2 two from dual;\n");
    ASSERT_TRUE(eventually([&] { return console.outSoFar() == "TWO\n2\n"; }));
    console.signal(SIGINT);
    HostRun run = console.finish();
    EXPECT_EQ(run.signal, SIGINT);
    EXPECT_EQ(run.err,
              "ORA-01013: user requested cancel of current operation\n"
              "(statement starting at line 1)\n");
}

TEST_F(ConsoleTest, LoginAsDemoUser) {
    HostRun run = sql("select user from dual;", login("ana", support::demoPassword()));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "USER\nANA\n");
}

// The password need not stand on the command line: a file's first line, or the environment.
TEST_F(ConsoleTest, ThePasswordComesFromAFileOrTheEnvironment) {
    const std::string file = dir_.file("senha");
    std::ofstream(file) << support::demoPassword() << "\nsecond line ignored\n";
    HostRun fromFile = sql("select user from dual;", {"--user", "ANA", "--password-file", file});
    ASSERT_EQ(fromFile.status, 0) << fromFile.err;
    EXPECT_EQ(fromFile.out, "USER\nANA\n");

    HostRun fromEnvironment =
        runHost(dir_, {"sql", path_, "--user", "ANA"}, "select user from dual;",
                {"ZEVRA_PASSWORD=" + support::demoPassword()});
    ASSERT_EQ(fromEnvironment.status, 0) << fromEnvironment.err;
    EXPECT_EQ(fromEnvironment.out, "USER\nANA\n");

    HostRun missing = sql("select 1 from dual;", {"--user", "ANA", "--password-file", "/nada"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("cannot read the password file /nada"), std::string::npos);
}

// Without a password given, the console asks on its terminal, which does not show what is typed.
TEST_F(ConsoleTest, ThePasswordIsAskedOnTheTerminalWithoutShowingIt) {
    TerminalRun asked =
        runHostAtTerminal(dir_, {"sql", path_, "--user", "ANA", "-c", "select user from dual"},
                          support::demoPassword() + "\n");
    ASSERT_EQ(asked.run.status, 0) << asked.run.err;
    EXPECT_EQ(asked.run.out, "USER\nANA\n");
    EXPECT_EQ(asked.run.err, "Senha de ANA: \n");
    EXPECT_EQ(asked.shown.find(support::demoPassword()), std::string::npos) << asked.shown;
}

TEST_F(ConsoleTest, WrongPasswordIsRefused) {
    HostRun run = sql("select 1 from dual;", login("ANA", "wrong"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("ORA-01017: invalid username/password; logon denied"), std::string::npos)
        << run.err;
}

// A demo user reaches the business tables only through the role that the host and the modules
// enable: the read-only EDUARDA cannot lift her own restrictions in the console.
TEST_F(ConsoleTest, TheBusinessTablesNeedTheModulesRole) {
    const std::vector<std::string> eduarda = login("EDUARDA", support::demoPassword());
    const std::string lift =
        "update zevra.usuario_permissao set no_update = 0 where usuario = 'EDUARDA';\n";
    const std::string count = "select count(*) n from zevra.usuario_permissao;\n";
    for (const std::string& statement : {lift, count}) {
        HostRun refused = sql(statement, eduarda);
        EXPECT_EQ(refused.status, 1) << statement;
        EXPECT_NE(refused.err.find("ORA-00942: table or view does not exist"), std::string::npos)
            << refused.err;
    }
    HostRun readOnly = sql("insert into dual values ('Y');\n", eduarda);
    EXPECT_NE(readOnly.err.find("ORA-01031: insufficient privileges"), std::string::npos)
        << readOnly.err;

    HostRun withRole = sql("set role zevra_user identified by \"" + support::rolePassword() +
                               "\";\n" + lift + "set role none;\n" + count,
                           eduarda);
    EXPECT_EQ(withRole.status, 1);
    EXPECT_EQ(withRole.out, "2 row(s)\n");
    EXPECT_NE(withRole.err.find("ORA-00942"), std::string::npos) << withRole.err;

    HostRun owner = sql("select count(*) n from zevra.usuario_permissao where no_update = 0;");
    ASSERT_EQ(owner.status, 0) << owner.err;
    EXPECT_EQ(owner.out, "N\n4\n");
}

TEST_F(ConsoleTest, MissingDatabaseFileIsNotCreated) {
    std::string missing = dir_.file("missing.db");
    HostRun run = runHost(dir_, {"sql", missing, "-c", "select 1 from dual"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("no database file"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(missing));
}

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
};

// CTest lists each case by its name.
void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << c.name;
}

class UsageTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(UsageTest, WrongCommandLineExitsWithTwo) {
    support::TempDir dir;
    HostRun run = runHost(dir, GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("usage"), std::string::npos) << run.err;
}

// clang-format off
const UsageCase kUsageCases[] = {
    {"UnknownOption",        {"--verbose"}},
    {"TwoDatabaseFiles",     {"a.db", "b.db"}},
    {"UnknownSqlOption",     {"sql", "x.db", "--verbose"}},
    {"OptionWithoutValue",   {"sql", "x.db", "-c"}},
    {"NoDatabaseFile",       {"init"}},
    {"UserWithoutPassword",  {"sql", "x.db", "--user", "ANA"}},
    {"PasswordWithoutUser",  {"sql", "x.db", "--password-file", "f"}},
    {"TwoPasswords",         {"sql", "x.db", "--user", "ANA", "--password", "a", "--password-file", "f"}},
    {"RunWithoutModule",     {"run", "x.db", "--export", "Ex_F_CotacaoCompra"}},
    {"RunLanguageNotANumber", {"run", "x.db", "--module", "M", "--export", "E", "--language", "pt"}},
    {"RunClockOffsetNotANumber", {"run", "x.db", "--module", "M", "--export", "E", "--clock-offset", "3h"}},
    // A server's password stands on no command line.
    {"ServerUriWithPassword",  {"sql", "postgresql://ana:segredo@db.example/zevra"}},
    {"ServerUriPasswordParameter", {"jobs", "postgresql:///zevra?host=/run/zv&password=segredo"}},
    {"ServerPasswordOption",   {"sql", "postgres://db.example/zevra", "--user", "ANA", "--password", "a"}},
    {"ServerInitForce",        {"init", "postgresql://db.example/zevra", "--force"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, UsageTest, ::testing::ValuesIn(kUsageCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
