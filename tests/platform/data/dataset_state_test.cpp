/*
 * Takes a query through browsing, editing, inserting and closing, and checks its state, cursor,
 * events and messages after each step. One fixture provides the query and a log hooked to its
 * events. A table of cases checks the event order of single actions, and the remaining tests
 * replace individual handlers to throw, retry or reopen in the middle of an operation. The edits
 * stay in the cache, as ApplyUpdates is not called here.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data/client_dataset.h"
#include "data/data_source.h"
#include "data/update_sql.h"
#include "data_fixture.h"

namespace {

using data::TDataSetState;
using data_test::EventLog;

// Cached updates make the query editable without an update object. It is left closed, so that a
// test can still change its SQL or settings before opening it.
class DataSetStateTest : public data_test::DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        query = MakeQuery("SELECT * FROM ZEVRA.CLIENTE ORDER BY ID");
        query->SetCachedUpdates(true);
        data_test::RecordEvents(*query, log);
    }
    std::unique_ptr<data::TQuery> query;
    EventLog log;
};

// One action on a freshly opened query and the event names it must fire, joined by spaces. The
// name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores. The action is a plain function pointer, so its lambda cannot capture.
struct OrderCase {
    const char* name;
    void (*action)(data::TDataSet&);
    const char* events;
};

const OrderCase kOrderCases[] = {
    {"open", [](data::TDataSet&) {}, ""},
    {"next", [](data::TDataSet& d) { d.Next(); }, "BeforeScroll AfterScroll"},
    {"next_at_eof_still_fires",
     [](data::TDataSet& d) {
         // Last gives the first pair of scroll events. Next has no row to go to and still gives
         // the second.
         d.Last();
         d.Next();
     },
     "BeforeScroll AfterScroll BeforeScroll AfterScroll"},
    {"insert", [](data::TDataSet& d) { d.Insert(); },
     "BeforeInsert BeforeScroll OnNewRecord AfterInsert AfterScroll"},
    {"edit_post",
     [](data::TDataSet& d) {
         d.Edit();
         d.FieldByName("NOME").SetAsString("x");
         d.Post();
     },
     "BeforeEdit AfterEdit BeforePost AfterPost"},
    {"edit_cancel",
     [](data::TDataSet& d) {
         d.Edit();
         d.Cancel();
     },
     "BeforeEdit AfterEdit BeforeCancel AfterCancel"},
    {"delete", [](data::TDataSet& d) { d.Delete(); },
     "BeforeDelete BeforeScroll AfterDelete AfterScroll"},
    {"scroll_posts_changed_edit",
     [](data::TDataSet& d) {
         // Leaving a changed row posts it first, so the post events come before those of the
         // scroll.
         d.Edit();
         d.FieldByName("NOME").SetAsString("x");
         d.Next();
     },
     "BeforeEdit AfterEdit BeforePost AfterPost BeforeScroll AfterScroll"},
    {"scroll_cancels_untouched_insert",
     [](data::TDataSet& d) {
         // No field was set after Append, so moving away cancels the new row instead of posting it
         // blank.
         d.Append();
         d.First();
     },
     "BeforeInsert BeforeScroll OnNewRecord AfterInsert AfterScroll BeforeCancel AfterCancel "
     "BeforeScroll AfterScroll"},
    {"close", [](data::TDataSet& d) { d.Close(); }, "BeforeClose AfterClose"},
};

class EventOrderTest : public DataSetStateTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(EventOrderTest, FiresInClassLibraryOrder) {
    query->Open();
    EXPECT_EQ(log.Joined(), "BeforeOpen AfterOpen AfterScroll");
    // The events of opening are checked and dropped, so that the action is compared alone. This is
    // why the "open" case expects an empty text.
    log.Clear();
    GetParam().action(*query);
    EXPECT_EQ(log.Joined(), GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(Cases, EventOrderTest, ::testing::ValuesIn(kOrderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataSetStateTest, CursorMovesAndFlags) {
    query->Open();
    EXPECT_TRUE(query->Bof());
    EXPECT_FALSE(query->Eof());
    EXPECT_EQ(query->RecordCount(), 3);
    // From row 1 of 3, just two of the five steps are possible. The result is the distance really
    // moved, and running out of rows sets Eof.
    EXPECT_EQ(query->MoveBy(5), 2);
    EXPECT_TRUE(query->Eof());
    EXPECT_EQ(query->RecNo(), 3);
    query->Prior();
    EXPECT_FALSE(query->Eof());
    EXPECT_EQ(query->FieldByName("ID").AsInteger(), 2);
    query->SetRecNo(1);
    // Already on the first row, Prior cannot move and sets Bof.
    query->Prior();
    EXPECT_TRUE(query->Bof());
    int seen = 0;
    for (query->First(); !query->Eof(); query->Next()) {
        ++seen;
    }
    EXPECT_EQ(seen, 3);
}

TEST_F(DataSetStateTest, InsertPlacesRowBeforeCurrentAndAppendAtEnd) {
    query->Open();
    // With the cursor on row 2, Insert puts the new row in that place and bruno moves to 3. Its
    // key 9 does not send it to the end, as posting does not sort again. The appended row is then
    // number 5.
    query->Next();
    query->Insert();
    EXPECT_EQ(query->State(), TDataSetState::dsInsert);
    query->FieldByName("ID").SetAsInteger(9);
    query->Post();
    EXPECT_EQ(query->RecNo(), 2);
    query->Append();
    query->FieldByName("ID").SetAsInteger(8);
    query->Post();
    EXPECT_EQ(query->RecNo(), 5);
    EXPECT_EQ(query->UpdateStatus(), data::TUpdateStatus::usInserted);
}

TEST_F(DataSetStateTest, BeforeEventExceptionStopsTheOperation) {
    query->Open();
    query->BeforeEdit = [](data::TDataSet&) { throw rtl::Exception("no edits"); };
    EXPECT_THROW(query->Edit(), rtl::Exception);
    EXPECT_EQ(query->State(), TDataSetState::dsBrowse);
    // Abort raises EAbort, which stops the delete as any other exception would: the count stays 3.
    query->BeforeDelete = [](data::TDataSet&) { rtl::Abort(); };
    EXPECT_THROW(query->Delete(), rtl::EAbort);
    EXPECT_EQ(query->RecordCount(), 3);
}

TEST_F(DataSetStateTest, FailedPostKeepsEditStateAndUserValues) {
    query->Open();
    query->FieldByName("NOME").SetRequired(true);
    query->Edit();
    query->FieldByName("NOME").Clear();
    // No OnPostError handler is set yet, so the error reaches the caller. The dataset stays in
    // edit with the cleared value, ready to be corrected.
    EXPECT_THROW(query->Post(), data::EDatabaseError);
    EXPECT_EQ(query->State(), TDataSetState::dsEdit);
    EXPECT_TRUE(query->FieldByName("NOME").IsNull());
    int errors = 0;
    query->OnPostError = [&](data::TDataSet& d, const std::exception&, data::TDataAction& action) {
        ++errors;
        d.FieldByName("NOME").SetAsString("fixed");
        // Retry makes Post check the record again, now with the name filled in. Without that
        // correction the same error would come back.
        action = data::TDataAction::daRetry;
    };
    query->Post();
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(query->FieldByName("NOME").AsString(), "fixed");
    query->Edit();
    query->FieldByName("NOME").Clear();
    query->OnPostError = [](data::TDataSet&, const std::exception&, data::TDataAction& action) {
        // Abort replaces the original error by EAbort, and the edit stays open as before.
        action = data::TDataAction::daAbort;
    };
    EXPECT_THROW(query->Post(), rtl::EAbort);
    EXPECT_EQ(query->State(), TDataSetState::dsEdit);
}

TEST_F(DataSetStateTest, ReadOnlyQueryRefusesEdits) {
    // With neither cached updates nor an update object there is no way to write a change, so
    // editing is refused.
    query->SetCachedUpdates(false);
    query->Open();
    EXPECT_FALSE(query->CanModify());
    EXPECT_THROW(query->Edit(), data::EDatabaseError);
}

TEST_F(DataSetStateTest, EditOnEmptyDatasetInserts) {
    query->SQL().SetText("SELECT * FROM ZEVRA.CLIENTE WHERE 1 = 2");
    query->Open();
    // There is no row to edit, so Edit starts a new one.
    query->Edit();
    EXPECT_EQ(query->State(), TDataSetState::dsInsert);
}

TEST_F(DataSetStateTest, CalculatedAndLookupFields) {
    auto clientes = MakeQuery("SELECT ID, NOME FROM ZEVRA.CLIENTE");
    clientes->Open();
    auto pedidos = MakeQuery("SELECT * FROM ZEVRA.PEDIDO ORDER BY ID");
    // These fields are added before opening. The three columns of the table still come first,
    // which puts DOBRO at index 3 and makes five in all.
    auto& dobro = pedidos->AddField<data::TFloatField>("DOBRO");
    dobro.SetFieldKind(data::TFieldKind::fkCalculated);
    auto& nome = pedidos->AddField<data::TStringField>("NOME_CLIENTE", 30);
    nome.SetFieldKind(data::TFieldKind::fkLookup);
    // The order's CLIENTE_ID is looked for among the ID values of clientes, and NOME of the row
    // found is the result: order 10 gives client 1, Ana; order 12 gives client 2, bruno.
    nome.SetLookupDataSet(clientes.get());
    nome.SetKeyFields("CLIENTE_ID");
    nome.SetLookupKeyFields("ID");
    nome.SetLookupResultField("NOME");
    pedidos->OnCalcFields = [](data::TDataSet& d) {
        // In this state a calculated field can be assigned although the dataset is not being
        // edited.
        EXPECT_EQ(d.State(), TDataSetState::dsCalcFields);
        d.FieldByName("DOBRO").SetAsFloat(d.FieldByName("VALOR").AsFloat() * 2);
    };
    pedidos->Open();
    EXPECT_EQ(pedidos->FieldCount(), 5);
    EXPECT_EQ(pedidos->Fields()[3].FieldName(), "DOBRO");
    EXPECT_EQ(dobro.AsFloat(), 10);
    EXPECT_EQ(nome.AsString(), "Ana");
    pedidos->Last();
    EXPECT_EQ(dobro.AsFloat(), 18);
    EXPECT_EQ(nome.AsString(), "bruno");
    std::string painted;
    // Reads a row other than the current one: row 1 has VALOR 5 and gives 10. Afterwards the
    // cursor is still on the last row, where 9 gives 18.
    pedidos->ForRecord(1, [&] { painted = dobro.AsString(); });
    EXPECT_EQ(painted, "10");
    EXPECT_EQ(dobro.AsFloat(), 18);
}

TEST_F(DataSetStateTest, ReopenFromBeforeEventIsRefusedFromAfterEventRunsAtOnce) {
    query->Open();
    // Closing in the middle of Post would take away the record being posted. It is refused, and
    // the edit survives with its value.
    query->BeforePost = [](data::TDataSet& d) { d.Close(); };
    query->Edit();
    query->FieldByName("NOME").SetAsString("x");
    EXPECT_THROW(query->Post(), data::EDatabaseError);
    EXPECT_EQ(query->State(), TDataSetState::dsEdit);
    EXPECT_EQ(query->FieldByName("NOME").AsString(), "x");
    query->Cancel();

    query->BeforePost = nullptr;
    int scrolls = 0;
    // After the insert the handler may close and reopen at once. The new row is dropped and the
    // query browses the three original ones.
    query->AfterInsert = [](data::TDataSet& d) {
        d.Close();
        d.Open();
    };
    query->AfterScroll = [&](data::TDataSet&) { ++scrolls; };
    query->Append();
    EXPECT_EQ(query->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(query->RecordCount(), 3);
    EXPECT_EQ(scrolls, 1);  // the re-open's own, none from the insert
    query->AfterInsert = nullptr;
    // Refreshing before a scroll is refused too, and the cursor stays on row 1.
    query->BeforeScroll = [](data::TDataSet& d) { d.Refresh(); };
    EXPECT_THROW(query->Next(), data::EDatabaseError);
    EXPECT_TRUE(query->Active());
    EXPECT_EQ(query->RecNo(), 1);
}

TEST_F(DataSetStateTest, DataSourceNotificationsAndDisableControls) {
    data::TDataSource source;
    std::vector<std::string> seen;
    source.OnStateChange = [&](data::TDataSource& s) {
        seen.push_back("state" + std::to_string(static_cast<int>(s.State())));
    };
    source.OnDataChange = [&](data::TDataSource&, data::TField* f) {
        // A null field means that the record as a whole changed, not a single value.
        seen.push_back(f ? "field " + f->FieldName() : "data");
    };
    source.OnUpdateData = [&](data::TDataSource&) { seen.push_back("update"); };
    source.SetDataSet(query.get());
    query->Open();
    query->Next();
    query->Edit();
    query->FieldByName("NOME").SetAsString("x");
    query->Post();
    // The numbers are the state values: 1 while browsing, 2 while editing. Post asks for pending
    // control data ("update") before the state goes back to 1.
    std::vector<std::string> expected = {"state1",     "data",   "state2", "data",
                                         "field NOME", "update", "state1", "data"};
    EXPECT_EQ(seen, expected);
    seen.clear();
    query->DisableControls();
    query->First();
    query->Next();
    EXPECT_TRUE(seen.empty());
    // The two moves made while controls were disabled are reported as a single change.
    query->EnableControls();
    EXPECT_EQ(seen, std::vector<std::string>{"data"});
    seen.clear();
    // A disabled source reports itself inactive, state 0, and passes on nothing from the Next that
    // follows.
    source.SetEnabled(false);
    EXPECT_EQ(source.State(), TDataSetState::dsInactive);
    query->Next();
    EXPECT_EQ(seen, std::vector<std::string>{"state0"});
}

// What a user can run into reaches the error window in Portuguese, as the module's own
// messages do.
TEST_F(DataSetStateTest, MessagesAUserCanReachArePortuguese) {
    // Returns the message of the exception raised. If there was none, the substitute text matches
    // none of the expected messages and the comparison fails.
    auto failure = [&](const std::function<void()>& action) {
        try {
            action();
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string("nothing raised");
    };
    query->Open();
    data::TField& nome = query->FieldByName("NOME");
    data::TField& id = query->FieldByName("ID");
    EXPECT_EQ(failure([&] { nome.SetAsString("x"); }),
              "O conjunto de dados não está em edição nem em inclusão");
    query->Edit();
    // The text is refused when it is assigned, before any Post.
    EXPECT_EQ(failure([&] { id.SetAsString("12a"); }),
              "'12a' não é um valor numérico válido para o campo 'ID'");
    query->Cancel();
    nome.SetRequired(true);
    query->Append();
    // The key is given so that NOME is the field the message complains about.
    id.SetAsInteger(9);
    EXPECT_EQ(failure([&] { query->Post(); }), "O campo 'NOME' precisa ter um valor");
    query->Cancel();
    query->Close();
    database->Detach();
    EXPECT_EQ(failure([&] { query->Open(); }), "O banco de dados 'Data_Base' não está conectado");
}

}  // namespace
