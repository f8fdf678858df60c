/*
 * Checks how a TDatabase is found by name, reads its parameters and gets its session, either
 * attached from outside or opened from its own parameters. Transactions and connection state are
 * compared with the underlying session.
 */
#include <gtest/gtest.h>

#include "data_fixture.h"

namespace {

using DatabaseTest = data_test::DataTest;

TEST_F(DatabaseTest, NamesMatchWithoutRegardToCase) {
    for (const char* name : {"Data_Base", "data_base", "DATA_base"}) {
        EXPECT_EQ(data::TDatabase::Find(name), database.get()) << name;
    }
    EXPECT_EQ(data::TDatabase::Find("other"), nullptr);
    // The fixture's "Data_Base" already has this name apart from case, so a second one is refused.
    EXPECT_THROW(data::TDatabase("DATA_BASE"), data::EDatabaseError);
    auto q = MakeQuery("SELECT 1 X FROM DUAL");
    // Setting an unknown name raises nothing; the name is looked up when the query opens.
    q->SetDatabaseName("nowhere");
    EXPECT_THROW(q->Open(), data::EDatabaseError);
}

TEST_F(DatabaseTest, ParamsFirstMatchWinsAndValueKeepsEqualSigns) {
    rtl::TStringList params;
    params.SetText("LANGUAGE=1\nDEFAULT COMPANY=2\nDEFAULT COMPANY=3\nPASSWORD=a=b\n");
    database->SetParams(params);
    EXPECT_EQ(database->Params().Values("DEFAULT COMPANY"), "2");
    EXPECT_EQ(database->Params().Values("PASSWORD"), "a=b");
}

TEST_F(DatabaseTest, DetachClosesItsDatasetsAndTransactionsAreTheSessions) {
    auto q = MakeQuery("SELECT * FROM ZEVRA.CLIENTE");
    q->Open();
    ASSERT_EQ(database->DataSets().size(), 1u);
    database->StartTransaction();
    EXPECT_TRUE(session->inTransaction());
    // The COMMIT runs inside the SQL, past the TDatabase. InTransaction still gives false, so it
    // follows the session's state.
    session->execute("BEGIN COMMIT; END;");
    EXPECT_FALSE(database->InTransaction());
    database->Detach();
    EXPECT_FALSE(q->Active());
    EXPECT_FALSE(database->Connected());
    EXPECT_THROW(q->Open(), data::EDatabaseError);
}

TEST_F(DatabaseTest, OpensItsOwnSessionAndRunsAfterConnect) {
    session->createUser("COMPRADOR", "segredo-de-teste");
    data::TDatabase own("OWN");
    own.Params().SetValues("SERVER NAME", session->path());
    own.Params().SetValues("USER NAME", "COMPRADOR");
    own.Params().SetValues("PASSWORD", "segredo-de-teste");
    std::string user;
    // The session is already usable when AfterConnect runs.
    own.AfterConnect = [&](data::TDatabase& d) { user = d.Session().user(); };
    own.Open();
    EXPECT_EQ(user, "COMPRADOR");
    own.Close();
    // The parameters are read again at the next Open, so the changed password takes effect and the
    // failed login leaves the database unconnected.
    own.Params().SetValues("PASSWORD", "wrong");
    EXPECT_THROW(own.Open(), rtl::EDatabaseError);
    EXPECT_FALSE(own.Connected());
}

TEST_F(DatabaseTest, AttachesToTheHostHandle) {
    data::TDatabase viaHandle("HANDLE");
    // The handle leads back to the very same session; no second one is opened.
    viaHandle.Attach(db::toHandle(session.get()));
    EXPECT_EQ(&viaHandle.Session(), session.get());
    EXPECT_THROW(viaHandle.Attach(static_cast<zv_db_session*>(nullptr)), data::EDatabaseError);
}

}  // namespace
