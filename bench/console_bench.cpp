// The database console against the sqlite3 shell, each as the program a user runs, from start
// to exit with its output thrown away: `erp-host sql DB -c "SELECT ..."` printing a 100,000-row
// select (a number, a text and an amount per row). Anchor: `sqlite3 -header -separator ' | '
// DB "SELECT ..."` printing the same rows in the same shape. Both read one file made once
// before the first pass; the shell's own program is the anchor, so the pair fails when it is
// not installed (scripts/setup installs it).
#include <stdexcept>
#include <string>
#include <vector>

#include "db/session.h"
#include "item_table.h"
#include "paired.h"

namespace {

constexpr int kRows = 100000;

const std::string& SharedDatabase() {
    static const std::string path = [] {
        const std::string made = bench::PrivateFile("console.db");
        CreateItems(*db::Session::create(made), kRows, false);
        return made;
    }();
    return path;
}

bench::Side Console() {
    return {{}, [] {
                return std::vector<std::string>{ZV_ERP_HOST, "sql", SharedDatabase(), "-c",
                                                "SELECT ID, NOME, VALOR FROM ZEVRA.ITEM"};
            }};
}

bench::Side Sqlite3Shell() {
    return {
        {}, [] {
            const std::string shell = ZV_SQLITE3_SHELL;
            if (shell.empty())
                throw std::runtime_error("the sqlite3 shell is not installed");
            return std::vector<std::string>{
                shell, "-header",        "-separator",
                " | ", SharedDatabase(), "SELECT \"ID\", \"NOME\", \"VALOR\" FROM \"ZEVRA.ITEM\""};
        }};
}

}  // namespace

int main(int argc, char** argv) {
    return bench::Run(
        argc, argv,
        {{"console printing a 100,000-row select", Sqlite3Shell(), Console(), kRows, 1.2}});
}
