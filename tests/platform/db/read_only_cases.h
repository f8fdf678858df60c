// What a read-only login may and may not do, the same on either store: it reads (also through
// a stored routine called with each row's values), and every write, sequence number and
// transaction is ORA-16000, with nothing written.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "db/error.h"
#include "db/routines.h"
#include "db/session.h"

namespace db::testing {

// The owner must be the SYS account, since what it creates without a schema is read below as
// SYS.RO_ITEMS and SYS.RO_SEQ. The database must not have these names yet, so this runs once for
// each database.
inline void ExpectReadOnlyLogin(Session& owner, const std::string& database) {
    owner.execute("CREATE TABLE RO_ITEMS (ID NUMBER(6) PRIMARY KEY, NAME VARCHAR2(20))");
    owner.execute("CREATE SEQUENCE RO_SEQ");
    owner.execute("INSERT INTO RO_ITEMS VALUES (1, 'bolt')");
    owner.createUser("leitor", "segredo");
    // The rights to write, so that only the session's kind refuses.
    owner.execute("GRANT SELECT, INSERT, UPDATE, DELETE ON RO_ITEMS TO LEITOR");
    // NEXTVAL needs SELECT on the sequence; without it the refusal below could be for lack of
    // rights instead of ORA-16000.
    owner.execute("GRANT SELECT ON RO_SEQ TO LEITOR");
    registerRoutine({"SYS.PKG_RO.SHOUT",
                     {{"S", ParamMode::In, OraType::Varchar2, false, {}}},
                     true,
                     OraType::Varchar2,
                     [](Session&, std::vector<Value>& args) { return Value(args[0].text() + "!"); },
                     RoutineAccess::ReadsOnly});
    owner.execute("GRANT EXECUTE ON PKG_RO TO LEITOR");

    const std::unique_ptr<Session> reader = Session::loginReadOnly(database, "LEITOR", "segredo");
    EXPECT_EQ(reader->queryValue("SELECT NAME FROM SYS.RO_ITEMS WHERE ID = :1", {Value(1)}),
              Value("bolt"));
    EXPECT_EQ(reader->queryValue("SELECT SYS.PKG_RO.SHOUT(NAME) FROM SYS.RO_ITEMS"),
              Value("bolt!"));
    // A block that only reads is let through. Its count goes to :1, not to the result, so
    // queryValue gives null.
    EXPECT_EQ(reader->queryValue("DECLARE N NUMBER; BEGIN SELECT COUNT(*) INTO N FROM "
                                 "SYS.RO_ITEMS; :1 := N; END;"),
              Value());

    // Each write is kept as a call with a label, so that one loop can try them all and name the
    // one that went wrong.
    const std::pair<const char*, std::function<void()>> refused[] = {
        {"insert", [&] { reader->execute("INSERT INTO SYS.RO_ITEMS VALUES (2, 'nut')"); }},
        {"update", [&] { reader->execute("UPDATE SYS.RO_ITEMS SET NAME = 'nut'"); }},
        {"delete", [&] { reader->execute("DELETE FROM SYS.RO_ITEMS"); }},
        {"nextval", [&] { reader->queryValue("SELECT SYS.RO_SEQ.NEXTVAL FROM DUAL"); }},
        {"block",
         [&] { reader->execute("BEGIN INSERT INTO SYS.RO_ITEMS VALUES (3, 'nail'); END;"); }},
        {"transaction", [&] { reader->startTransaction(); }},
    };
    for (const auto& [what, run] : refused) {
        try {
            run();
            // Records the failure without leaving the function, so the remaining writes are still
            // tried.
            ADD_FAILURE() << what << " ran on a read-only login";
        } catch (const OraError& e) {
            EXPECT_STREQ(e.what(),
                         "ORA-16000: database or pluggable database open for read-only access")
                << what;
        }
    }
    // The refused startTransaction must not leave the session believing that one is open.
    EXPECT_FALSE(reader->inTransaction());
    // Read through the owner: a row 2 or 3, the name "nut" or an empty table would each betray a
    // write that got through.
    EXPECT_EQ(owner.query("SELECT ID, NAME FROM RO_ITEMS"),
              (std::vector<std::vector<Value>>{{Value(1), Value("bolt")}}));
    // The sequence still gives its first number; had the reader's NEXTVAL used one up, this would
    // be 2.
    EXPECT_EQ(owner.queryValue("SELECT RO_SEQ.NEXTVAL FROM DUAL"), Value(1));
}

}  // namespace db::testing
