// The schema as a whole on a real database: every view of the dictionary opens, a database made
// without demo data has every table empty, and the dictionary views the modules read answer
// as the server's: the role's accounts by name and number with no
// password in reach.
#include <gtest/gtest.h>

#include <set>

#include "database/database.h"
#include "demo_fixture.h"
#include "dictionary_objects.h"

namespace {

using SchemaObjectsTest = DemoDatabaseTest;

TEST_F(SchemaObjectsTest, EveryViewOpens) {
    std::vector<std::string> views = dictionary::objects(path_, "VIEW");
    ASSERT_FALSE(views.empty());
    auto session = db::Session::openAsOwner(path_);
    for (const std::string& view : views) {
        EXPECT_NO_THROW(session->queryValue("SELECT COUNT(*) FROM " + view)) << view;
    }
}

TEST_F(SchemaObjectsTest, WithoutDemoEveryTableIsEmpty) {
    std::string path = support::freshEmptyDatabase(dir_, "empty.db");
    database::createDatabase(path, {.demoData = false,
                                    .rolePassword = support::rolePassword(),
                                    .demoPassword = support::demoPassword()});
    std::vector<std::string> tables = dictionary::objects(path, "TABLE");
    auto session = db::Session::openAsOwner(path);
    for (const std::string& table : tables) {
        EXPECT_EQ(session->queryValue("SELECT COUNT(*) FROM " + table).asInteger(), 0) << table;
    }
}

TEST_F(SchemaObjectsTest, TheRoleViewListsTheAccountsOfTheRoleOnly) {
    auto session = db::Session::openAsOwner(path_);
    session->createUser("VISITANTE", "visitante-sem-papel");
    std::set<std::string> names;
    std::set<std::int64_t> numbers;
    for (const auto& row : session->query("SELECT * FROM ZEVRA.V_USUARIO_ROLE")) {
        ASSERT_EQ(row.size(), 2u) << "only the name and the number";
        names.insert(row[0].text());
        numbers.insert(row[1].asInteger());
    }
    EXPECT_EQ(names, (std::set<std::string>{"ANA", "BRUNO", "CARLA", "DANIEL", "EDUARDA"}));
    EXPECT_EQ(numbers.size(), names.size()) << "each account its own number";
    EXPECT_GT(*numbers.begin(), 0);
}

}  // namespace
