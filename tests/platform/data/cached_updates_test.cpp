/*
 * Edits a query whose posted changes are held in a log and checks when they reach the database and
 * when they leave the log. Post adds a change, ApplyUpdates sends the logged changes,
 * CommitUpdates then empties the log and CancelUpdates puts the rows back. The first group of
 * tests supplies its own statements through a TUpdateSQL, while the second names a table and lets
 * the query generate them from its fields' provider flags. Results are read with Scalar, which
 * goes to the session directly and so sees the table, not the cached rows.
 */
#include <gtest/gtest.h>

#include "data/update_sql.h"
#include "data_fixture.h"

namespace {

using data::TUpdateStatus;

// Opens the client rows (1 Ana, 2 bruno, 3 Carla) for cached editing, with the cursor on row 1
// when a test starts.
class CachedUpdatesTest : public data_test::DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        query = MakeQuery("SELECT * FROM ZEVRA.CLIENTE ORDER BY ID");
        query->SetCachedUpdates(true);
        // The row is found by OLD_ID, the key as it was read, because ID itself may be among the
        // edited values. Changing 1 to 7 must update the row that still has key 1.
        update.ModifySQL().SetText(
            "UPDATE ZEVRA.CLIENTE SET ID = :ID, NOME = :NOME WHERE ID = :OLD_ID");
        update.InsertSQL().SetText("INSERT INTO ZEVRA.CLIENTE (ID, NOME) VALUES (:ID, :NOME)");
        update.DeleteSQL().SetText("DELETE FROM ZEVRA.CLIENTE WHERE ID = :OLD_ID");
        query->SetUpdateObject(&update);
        query->Open();
    }

    // Changes the name on the current row and stays there. With caching on, the new name waits in
    // the log; with it off, Post writes it.
    void EditName(const std::string& name) {
        query->Edit();
        query->FieldByName("NOME").SetAsString(name);
        query->Post();
    }

    std::unique_ptr<data::TQuery> query;
    data::TUpdateSQL update{"UPD"};
};

TEST_F(CachedUpdatesTest, ApplyWritesWithOldValuesAndCommitClearsTheLog) {
    query->Edit();
    query->FieldByName("ID").SetAsInteger(7);
    query->FieldByName("NOME").SetAsString("Ana Maria");
    query->Post();
    // UpdateStatus describes the current row, so it is read here, before Last moves away from the
    // modified one.
    EXPECT_EQ(query->UpdateStatus(), TUpdateStatus::usModified);
    query->Last();
    query->Delete();
    query->Append();
    query->FieldByName("ID").SetAsInteger(4);
    query->FieldByName("NOME").SetAsString("Davi");
    query->Post();
    EXPECT_TRUE(query->UpdatesPending());
    // The table still has the old name although three changes are posted, one of each kind.
    EXPECT_EQ(Scalar("SELECT NOME FROM ZEVRA.CLIENTE WHERE ID = 1"), "Ana");
    query->ApplyUpdates();
    // Applying does not empty the log. That leaves room to roll back and try again, so a
    // successful apply must be followed by CommitUpdates.
    EXPECT_TRUE(query->UpdatesPending());
    query->CommitUpdates();
    EXPECT_FALSE(query->UpdatesPending());
    EXPECT_EQ(Scalar("SELECT NOME FROM ZEVRA.CLIENTE WHERE ID = 7"), "Ana Maria");
    // Scalar formats numbers with std::to_string on a double, hence the six decimals in a count.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZEVRA.CLIENTE WHERE ID = 3"), "0.000000");
    EXPECT_EQ(Scalar("SELECT NOME FROM ZEVRA.CLIENTE WHERE ID = 4"), "Davi");
    EXPECT_EQ(query->UpdateStatus(), TUpdateStatus::usUnmodified);
}

// The first edit is written and the second hits the primary key, so the rollback has a real write
// to undo: row 1 must read Ana again afterwards.
TEST_F(CachedUpdatesTest, FailedApplyInTransactionKeepsLogAndRollsBack) {
    EditName("primeiro");
    query->Next();
    query->Edit();
    query->FieldByName("ID").SetAsInteger(3);  // collides with the third row's key
    query->Post();
    database->StartTransaction();
    EXPECT_THROW(query->ApplyUpdates(), rtl::EDatabaseError);
    EXPECT_TRUE(database->InTransaction());
    database->Rollback();
    EXPECT_EQ(Scalar("SELECT NOME FROM ZEVRA.CLIENTE WHERE ID = 1"), "Ana");
    EXPECT_TRUE(query->UpdatesPending());
    // The cursor is still on the second row. Editing it again replaces the colliding key 3 by 5,
    // and the next apply sends both changes, the first one included, since the rollback took it
    // out of the table.
    query->Edit();
    query->FieldByName("ID").SetAsInteger(5);
    query->Post();
    database->StartTransaction();
    query->ApplyUpdates();
    // The transaction is committed before the log is emptied; in the other order a failed commit
    // would lose the changes.
    database->Commit();
    query->CommitUpdates();
    EXPECT_EQ(Scalar("SELECT NOME FROM ZEVRA.CLIENTE WHERE ID = 1"), "primeiro");
    EXPECT_EQ(Scalar("SELECT NOME FROM ZEVRA.CLIENTE WHERE ID = 5"), "bruno");
}

TEST_F(CachedUpdatesTest, CancelUpdatesRevertsEveryChange) {
    EditName("x");
    query->Next();
    query->Delete();
    query->Append();
    query->FieldByName("ID").SetAsInteger(9);
    query->Post();
    // One row deleted and one added give 3 again, the same count as after the cancel. The names
    // gathered below are what tell the two apart.
    EXPECT_EQ(query->RecordCount(), 3);
    query->CancelUpdates();
    EXPECT_FALSE(query->UpdatesPending());
    EXPECT_EQ(query->RecordCount(), 3);
    std::string names;
    for (query->First(); !query->Eof(); query->Next()) {
        names += query->FieldByName("NOME").AsString() + ";";
    }
    EXPECT_EQ(names, "Ana;bruno;Carla;");
}

TEST_F(CachedUpdatesTest, DeletingAnInsertedRowLeavesNothingPending) {
    query->Append();
    query->FieldByName("ID").SetAsInteger(9);
    query->Post();
    // The row exists only in the cache, so deleting it cancels the insert and there is nothing to
    // send.
    query->Delete();
    EXPECT_FALSE(query->UpdatesPending());
}

TEST_F(CachedUpdatesTest, StatementTouchingNoRowFails) {
    // The row is removed behind the query's back. The later UPDATE matches no row, which counts as
    // an error and not as a successful write.
    session->execute("DELETE FROM ZEVRA.CLIENTE WHERE ID = 1");
    EditName("gone");
    EXPECT_THROW(query->ApplyUpdates(), data::EDatabaseError);
}

TEST_F(CachedUpdatesTest, CommentOnlyAndEmptyStatementsKeepRowsInTheCache) {
    // A statement with no SQL in it, whether a comment or empty text, is not sent, yet its change
    // still counts as applied and can be committed.
    update.ModifySQL().SetText("/* inserido para permitir alterar */");
    update.InsertSQL().SetText("/* inserido para permitir inserir */");
    update.DeleteSQL().Clear();
    int statements = 0;
    // Added after SetUp has opened the query, so the count covers what the edits and the apply
    // send.
    int observer = session->addTraceObserver([&](const db::TraceEvent&) { ++statements; });
    EditName("local");
    query->Append();
    query->FieldByName("ID").SetAsInteger(9);
    query->Post();
    query->First();
    query->Delete();
    query->ApplyUpdates();
    query->CommitUpdates();
    session->removeTraceObserver(observer);
    EXPECT_EQ(statements, 0);
    // Both counts are 3 but the rows differ: the cache holds 2, 3 and 9, the table still 1, 2 and
    // 3.
    EXPECT_EQ(query->RecordCount(), 3);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZEVRA.CLIENTE"), "3.000000");
}

TEST_F(CachedUpdatesTest, UpdateRecordAndUpdateErrorHandlers) {
    EditName("via handler");
    std::vector<std::string> kinds;
    query->OnUpdateRecord = [&](data::TDataSet& d, data::TUpdateKind kind,
                                data::TUpdateAction& action) {
        // The dataset stands on the row being applied, so its fields can be read here. The list
        // collects names, not update kinds.
        kinds.push_back(d.FieldByName("NOME").AsString());
        update.Apply(kind);
        // Tells ApplyUpdates that the handler has written the row itself.
        action = data::TUpdateAction::uaApplied;
    };
    query->ApplyUpdates();
    EXPECT_EQ(kinds, std::vector<std::string>{"via handler"});
    query->OnUpdateRecord = nullptr;
    // No CommitUpdates came in between, so the same change is still in the log and the next apply
    // meets it again, now with a table that does not exist.
    update.ModifySQL().SetText("UPDATE ZEVRA.NO_SUCH SET X = 1");
    int errors = 0;
    query->OnUpdateError = [&](data::TDataSet&, const std::exception&, data::TUpdateKind,
                               data::TUpdateAction& action) {
        ++errors;
        // Skipping the row keeps the error from leaving ApplyUpdates, which therefore returns
        // normally.
        action = data::TUpdateAction::uaSkip;
    };
    query->ApplyUpdates();
    EXPECT_EQ(errors, 1);
}

TEST_F(CachedUpdatesTest, WithoutCacheEachPostIsWrittenAtOnce) {
    // The query is closed while caching is switched off. It stays editable because the update
    // object still supplies the statements.
    query->Close();
    query->SetCachedUpdates(false);
    query->Open();
    EditName("direto");
    EXPECT_FALSE(query->UpdatesPending());
    EXPECT_EQ(Scalar("SELECT NOME FROM ZEVRA.CLIENTE WHERE ID = 1"), "direto");
}

TEST_F(CachedUpdatesTest, RefreshRecordInPlaceLeavesNoPendingChange) {
    // RefreshRecord needs to know which field identifies the row; here the flag says so, and in
    // the second call the field name is passed instead.
    query->FieldByName("ID").SetProviderFlags(data::pfInKey | data::pfInUpdate);
    query->Next();
    EditName("local edit");
    session->execute("UPDATE ZEVRA.CLIENTE SET NOME = 'from db' WHERE ID = 2");
    EXPECT_TRUE(query->RefreshRecord());
    EXPECT_EQ(query->FieldByName("NOME").AsString(), "from db");
    EXPECT_EQ(query->RecNo(), 2);
    // The re-read replaces the local edit and also takes it out of the log, so a later apply would
    // not overwrite the value from the database.
    EXPECT_FALSE(query->UpdatesPending());
    session->execute("DELETE FROM ZEVRA.CLIENTE WHERE ID = 2");
    // With the row gone the result is false and the fields keep what they last held.
    EXPECT_FALSE(query->RefreshRecord("ID"));
    EXPECT_EQ(query->FieldByName("NOME").AsString(), "from db");
}

TEST_F(CachedUpdatesTest, ModifyStatementOnDualCopiesRowWithoutWriting) {
    // The browse windows' re-read: a no-op update statement, fields copied by position.
    auto reread = MakeQuery("SELECT * FROM ZEVRA.CLIENTE WHERE ID = 1");
    // This runs before reread is opened, so reread gets 'novo' while query still holds 'Ana'.
    session->execute("UPDATE ZEVRA.CLIENTE SET NOME = 'novo' WHERE ID = 1");
    reread->Open();
    // DUAL has one row, so this statement changes nothing but still reports one row touched. A
    // statement touching none would make the apply fail.
    update.ModifySQL().SetText("UPDATE DUAL SET DUMMY = DUMMY");
    query->Edit();
    // Copying by position needs both queries to return the same columns in the same order.
    for (int i = 0; i < reread->FieldCount(); ++i) {
        query->Fields()[i].SetValue(reread->Fields()[i].Value());
    }
    query->ApplyUpdates();
    query->CommitUpdates();
    EXPECT_EQ(query->FieldByName("NOME").AsString(), "novo");
    EXPECT_FALSE(query->UpdatesPending());
}

TEST_F(CachedUpdatesTest, EachApplyRunsTheUpdateObjectsStatementsAsTheyAreThen) {
    EditName("primeiro");
    query->ApplyUpdates();
    query->CommitUpdates();
    // The text changes after a first apply has used the old one. The second apply must pick up the
    // new text, which shows as SEGUNDO in upper case.
    update.ModifySQL().SetText("UPDATE ZEVRA.CLIENTE SET NOME = UPPER(:NOME) WHERE ID = :OLD_ID");
    EditName("segundo");
    query->ApplyUpdates();
    query->CommitUpdates();
    EXPECT_EQ(Scalar("SELECT NOME FROM ZEVRA.CLIENTE WHERE ID = 1"), "SEGUNDO");
}

// Works without an update object: the table name set on the query and its fields' flags decide the
// SQL.
class UpdateTableTest : public data_test::DataTest {
  protected:
    // Applies and commits the query's cached changes; the statements that were sent.
    std::vector<std::string> ApplyAndCommit(data::TQuery& q) {
        std::vector<std::string> sent;
        int observer =
            session->addTraceObserver([&](const db::TraceEvent& e) { sent.push_back(e.sql); });
        q.ApplyUpdates();
        q.CommitUpdates();
        // The observer refers to the local list, so it is removed before the function returns.
        session->removeTraceObserver(observer);
        return sent;
    }
};

TEST_F(UpdateTableTest, RowsSharingAStatementAreEachBoundAndCaseOnlyChangesWritten) {
    auto q = MakeQuery("SELECT ID, NOME, LIMITE FROM ZEVRA.CLIENTE ORDER BY ID");
    q->SetCachedUpdates(true);
    q->SetUpdateTableName("ZEVRA.CLIENTE");
    q->Open();
    // As key, ID goes into the WHERE clause, which finds the row to write.
    q->FieldByName("ID").SetProviderFlags(data::pfInKey);
    const struct {
        const char* nome;
        double limite;
    } edits[] = {{"ANA", 100.5}, {"bruno", 250}, {"Carla", 350}};
    for (const auto& edit : edits) {
        q->Edit();
        q->FieldByName("NOME").SetAsString(edit.nome);
        q->FieldByName("LIMITE").SetAsFloat(edit.limite);
        q->Post();
        q->Next();
    }
    // A field is written if its value changed, compared with regard to case. Row 1 goes from Ana
    // to ANA with the same limit; rows 2 and 3 keep their names and get new limits. Their two
    // statements are identical in text, so the values read below show that each was bound
    // separately.
    std::vector<std::string> expected = {
        "UPDATE ZEVRA.CLIENTE SET NOME = :P1 WHERE ID = :P2\n",
        "UPDATE ZEVRA.CLIENTE SET LIMITE = :P1 WHERE ID = :P2\n",
        "UPDATE ZEVRA.CLIENTE SET LIMITE = :P1 WHERE ID = :P2\n",
    };
    EXPECT_EQ(ApplyAndCommit(*q), expected);
    EXPECT_EQ(Scalar("SELECT NOME FROM ZEVRA.CLIENTE WHERE ID = 1"), "ANA");
    EXPECT_EQ(Scalar("SELECT LIMITE FROM ZEVRA.CLIENTE WHERE ID = 2"), "250.000000");
    EXPECT_EQ(Scalar("SELECT LIMITE FROM ZEVRA.CLIENTE WHERE ID = 3"), "350.000000");
}

TEST_F(UpdateTableTest, GeneratedStatementsWriteTheTableBehindAView) {
    auto q = MakeQuery("SELECT V.*, 0 SELECIONADO FROM ZEVRA.V_PEDIDO V ORDER BY ID");
    q->SetCachedUpdates(true);
    q->SetUpdateTableName("ZEVRA.PEDIDO");
    q->Open();
    // ID is flagged for update as well as key, because the INSERT has to write it.
    q->FieldByName("ID").SetProviderFlags(data::pfInUpdate | data::pfInWhere | data::pfInKey);
    // NOME comes from the joined client table and SELECIONADO is a constant of the SELECT. Without
    // flags they stay out of the statements, which would otherwise name columns that ZEVRA.PEDIDO
    // does not have.
    q->FieldByName("NOME").SetProviderFlags(0);
    q->FieldByName("SELECIONADO").SetProviderFlags(0);
    std::vector<std::string> sent;
    int observer =
        session->addTraceObserver([&](const db::TraceEvent& e) { sent.push_back(e.sql); });
    q->Edit();
    q->FieldByName("VALOR").SetAsFloat(50);
    q->FieldByName("NOME").SetAsString("display only");
    q->FieldByName("SELECIONADO").SetAsInteger(1);
    q->Post();
    q->Next();
    q->Edit();
    q->FieldByName("NOME").SetAsString("display only");
    q->Post();  // nothing updatable changed: skipped
    q->Next();
    q->Delete();
    q->Append();
    q->FieldByName("ID").SetAsInteger(13);
    q->FieldByName("CLIENTE_ID").SetAsInteger(3);
    q->Post();
    q->ApplyUpdates();
    q->CommitUpdates();
    session->removeTraceObserver(observer);
    // Four changes give three statements. Order 10 writes VALOR alone, 11 is skipped, 12 is
    // deleted, and the new row lists the two columns that were given a value, leaving out VALOR.
    std::vector<std::string> expected = {
        "UPDATE ZEVRA.PEDIDO SET VALOR = :P1 WHERE ID = :P2\n",
        "DELETE FROM ZEVRA.PEDIDO WHERE ID = :P1\n",
        "INSERT INTO ZEVRA.PEDIDO (ID, CLIENTE_ID) VALUES (:P1, :P2)\n",
    };
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(Scalar("SELECT VALOR FROM ZEVRA.PEDIDO WHERE ID = 10"), "50.000000");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZEVRA.PEDIDO WHERE ID = 12"), "0.000000");
    EXPECT_EQ(Scalar("SELECT CLIENTE_ID FROM ZEVRA.PEDIDO WHERE ID = 13"), "3.000000");
}

TEST_F(UpdateTableTest, RowCountOtherThanOneAndMissingKeyAreErrors) {
    auto q = MakeQuery("SELECT * FROM ZEVRA.PEDIDO ORDER BY ID");
    q->SetCachedUpdates(true);
    q->SetUpdateTableName("ZEVRA.PEDIDO");
    q->Open();
    q->Edit();
    q->FieldByName("VALOR").SetAsFloat(1);
    q->Post();
    EXPECT_THROW(q->ApplyUpdates(), data::EDatabaseError);  // no key fields
    // CLIENTE_ID does not identify an order: orders 10 and 11 both belong to client 1, so the
    // update would touch two rows and is refused. The change stays pending after both failures.
    q->FieldByName("CLIENTE_ID").SetProviderFlags(data::pfInKey);
    EXPECT_THROW(q->ApplyUpdates(), data::EDatabaseError);  // two rows of client 1
    EXPECT_TRUE(q->UpdatesPending());
}

}  // namespace
