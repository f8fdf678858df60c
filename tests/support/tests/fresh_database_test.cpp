// The databases a test gets on either store: its own, copied from a template or empty, and
// gone with the test's folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "db/error.h"
#include "db/session.h"
#include "support/demo_database.h"
#include "support/temp_dir.h"
#include "support/test_store.h"

namespace {

using db::Session;
using db::Value;

TEST(FreshDatabase, EmptyOnesAreTheTestsOwnAndGoWithItsFolder) {
    // An optional lets the test destroy this folder early and look at what remains.
    std::optional<support::TempDir> first(std::in_place);
    support::TempDir second;
    // Both use the same file name, so the folder alone has to keep the databases apart.
    const std::string one = support::freshEmptyDatabase(*first, "data.db");
    const std::string other = support::freshEmptyDatabase(second, "data.db");
    ASSERT_NE(one, other);
    Session::create(one)->execute("CREATE TABLE ITEMS (ID NUMBER(6))");
    Session::create(other);
    EXPECT_EQ(Session::openAsOwner(one)->queryValue("SELECT COUNT(*) FROM ITEMS"), Value(0));
    // ITEMS was created in the first database; finding it here would mean the two share their
    // data.
    EXPECT_THROW(Session::openAsOwner(other)->query("SELECT COUNT(*) FROM ITEMS"), db::OraError);
    // Runs TempDir's destructor, which deletes the file or, on the server, drops the database
    // through the registered step.
    first.reset();
    EXPECT_THROW(Session::openAsOwner(one), db::OraError);
    EXPECT_NO_THROW(Session::openAsOwner(other));
}

// The template step of the demo, a plain database with one table here, runs once a day.
TEST(FreshDatabase, ServerCopiesAreOfTodaysTemplateMadeOnce) {
    if (!support::onServer())
        GTEST_SKIP() << "the server's templates";
    // Counts the runs of make: the first call below builds the template, the second should find it
    // under today's name.
    int made = 0;
    const auto make = [&made](const std::string& uri) {
        ++made;
        auto owner = Session::create(uri);
        owner->execute("CREATE TABLE MADE (N NUMBER(6))");
        owner->execute("INSERT INTO MADE (N) VALUES (7)");
    };
    // Two folders are needed because a copy's name comes from the folder and the template name; a
    // second copy in the same folder would collide.
    support::TempDir first;
    support::TempDir second;
    const std::string one = support::freshServerDatabase(first, "zv_plain", make);
    const std::string other = support::freshServerDatabase(second, "zv_plain", make);
    EXPECT_EQ(made, 1);
    // Emptying one copy must leave the row with 7 in the other, which shows that they are separate
    // databases and that the template's rows were copied.
    Session::openAsOwner(one)->execute("DELETE FROM MADE");
    EXPECT_EQ(Session::openAsOwner(other)->queryValue("SELECT N FROM MADE"), Value(7));
}

TEST(FreshDatabase, AServerTemplateThatFailsLeavesNothingACopyWouldTake) {
    if (!support::onServer())
        GTEST_SKIP() << "the server's templates";
    support::TempDir dir;
    // Fails after its table exists, so the partial database is not empty when ensureTemplate drops
    // it and passes the exception on.
    const auto half = [](const std::string& uri) {
        Session::create(uri)->execute("CREATE TABLE HALF (N NUMBER(6))");
        throw std::runtime_error("killed while making the template");
    };
    EXPECT_THROW(support::freshServerDatabase(dir, "zv_failing", half), std::runtime_error);
    // The same folder and template name work again: the failed call threw before it created a
    // copy, and today's template does not exist, so this second step runs.
    const std::string copy =
        support::freshServerDatabase(dir, "zv_failing", [](const std::string& uri) {
            Session::create(uri)->execute("CREATE TABLE WHOLE (N NUMBER(6))");
        });
    auto owner = Session::openAsOwner(copy);
    // A count of 0 shows that the table WHOLE is there, without rows; a missing table would throw,
    // as HALF does next.
    EXPECT_EQ(owner->queryValue("SELECT COUNT(*) FROM WHOLE"), Value(0));
    EXPECT_THROW(owner->query("SELECT COUNT(*) FROM HALF"), db::OraError);
}

// The file's demo copy lives in the test's folder, so it goes with it.
TEST(DemoCopyOnFile, IsAFileInTheTestsFolder) {
    // Declared outside the block so that the path can still be checked after the folder is gone.
    std::filesystem::path copy;
    {
        support::TempDir dir;
        copy = support::freshDemoDatabase(dir);
        EXPECT_EQ(copy.parent_path(), dir.path());
        // The size tells a filled copy from a file that was merely created.
        EXPECT_GT(std::filesystem::file_size(copy), 0u);
    }
    EXPECT_FALSE(std::filesystem::exists(copy));
}

}  // namespace
