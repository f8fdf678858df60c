/*
 * Checks how a dataset's cursor moves and what follows it: searches, bookmarks, a detail query
 * tied to its master, index order and copying between datasets. The query tests share the
 * fixture's three clients, Ana, bruno and Carla with IDs 1 to 3, and read them ordered by ID so
 * that record numbers are predictable. Edits are made on cached updates or on in-memory datasets,
 * and one test also confirms that the table keeps its three rows.
 */
#include <gtest/gtest.h>

#include "data/client_dataset.h"
#include "data/data_source.h"
#include "data/update_sql.h"
#include "data_fixture.h"

namespace {

using data::loCaseInsensitive;
using data::loPartialKey;
using data::Variant;

struct LocateCase {
    const char* name;
    const char* fields;
    // One value for each name in the semicolon-separated field list, in the same order.
    std::vector<Variant> values;
    // Flags joined with |; 0 asks for an exact match that respects case.
    data::TLocateOptions options;
    int recNo;  // 0: not found
};

const LocateCase kLocateCases[] = {
    {"exact_text", "NOME", {Variant("Carla")}, 0, 3},
    {"case_differs_not_found", "NOME", {Variant("carla")}, 0, 0},
    {"case_insensitive", "NOME", {Variant("BRUNO")}, loCaseInsensitive, 2},
    {"partial_key", "NOME", {Variant("Car")}, loPartialKey, 3},
    {"partial_without_option_not_found", "NOME", {Variant("Car")}, 0, 0},
    {"partial_and_case", "nome", {Variant("an")}, loPartialKey | loCaseInsensitive, 1},
    {"number_from_text", "ID", {Variant("2")}, 0, 2},
    {"two_fields", "ID;NOME", {Variant(3), Variant("Carla")}, 0, 3},
    {"two_fields_one_differs", "ID;NOME", {Variant(3), Variant("Ana")}, 0, 0},
    {"null_matches_null", "LIMITE", {Variant::Null()}, 0, 0},
};

class LocateTest : public data_test::DataTest, public ::testing::WithParamInterface<LocateCase> {};

// The cursor starts on row 2 to prove two things. A search that fails must leave it there, and a
// match on row 1, as for "an" against "Ana", shows that the search begins at the first row and not
// at the current one.
TEST_P(LocateTest, FindsTheFirstMatchingRow) {
    const LocateCase& c = GetParam();
    auto q = MakeQuery("SELECT * FROM ZEVRA.CLIENTE ORDER BY ID");
    q->Open();
    q->Next();
    bool found = q->Locate(c.fields, c.values, c.options);
    EXPECT_EQ(found, c.recNo != 0);
    EXPECT_EQ(q->RecNo(), c.recNo != 0 ? c.recNo : 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, LocateTest, ::testing::ValuesIn(kLocateCases),
                         [](const auto& info) { return std::string(info.param.name); });

using CursorTest = data_test::DataTest;

TEST_F(CursorTest, LookupAndBookmarks) {
    auto q = MakeQuery("SELECT * FROM ZEVRA.CLIENTE ORDER BY ID");
    q->SetCachedUpdates(true);
    q->Open();
    // Lookup returns a field of the matching row without moving the cursor, hence RecNo 1 below.
    // No match gives Null instead of an error.
    EXPECT_EQ(q->Lookup("ID", {Variant(3)}, "NOME").ToString(), "Carla");
    EXPECT_TRUE(q->Lookup("ID", {Variant(99)}, "NOME").IsNull());
    EXPECT_EQ(q->RecNo(), 1);
    q->Next();
    data::TBookmark mark = q->GetBookmark();
    q->First();
    // Inserting at the first row pushes the marked row from record 2 to record 3. The bookmark
    // must follow the row itself, not its number.
    q->Insert();
    q->FieldByName("ID").SetAsInteger(0);
    q->Post();
    q->GotoBookmark(mark);
    EXPECT_EQ(q->FieldByName("NOME").AsString(), "bruno");
    EXPECT_EQ(q->RecNo(), 3);
    q->Delete();
    // Once its row is deleted the bookmark is dead: BookmarkValid reports it, and GotoBookmark
    // throws instead of landing on a neighbour.
    EXPECT_FALSE(q->BookmarkValid(mark));
    EXPECT_THROW(q->GotoBookmark(mark), data::EDatabaseError);
}

using MasterDetailTest = data_test::DataTest;

TEST_F(MasterDetailTest, DetailFollowsMasterRowAndKeepsBoundParams) {
    // ID is renamed CLIENTE_ID because the detail finds its :CLIENTE_ID value by the name of a
    // master field.
    auto master = MakeQuery("SELECT ID CLIENTE_ID, NOME FROM ZEVRA.CLIENTE ORDER BY ID");
    // Declared between the two queries, so on leaving the test the detail is destroyed before the
    // source, and the source before the master it points to.
    data::TDataSource source;
    source.SetDataSet(master.get());
    auto detail = MakeQuery(
        "SELECT * FROM ZEVRA.PEDIDO WHERE CLIENTE_ID = :CLIENTE_ID "
        "AND VALOR >= :MINIMO ORDER BY ID");
    // MINIMO has no matching master field, so it is bound by hand and must keep its value while
    // the master moves.
    detail->ParamByName("MINIMO").SetAsInteger(0);
    detail->SetDataSource(&source);
    master->Open();
    detail->Open();
    EXPECT_EQ(detail->RecordCount(), 2);
    // Moving the master is enough to reload the detail: client 1 has two orders, client 2 only
    // order 12, and client 3 none.
    master->Next();
    EXPECT_EQ(detail->RecordCount(), 1);
    EXPECT_EQ(detail->FieldByName("ID").AsInteger(), 12);
    master->Next();
    EXPECT_TRUE(detail->IsEmpty());
    master->First();
    // The new minimum takes effect on reopening, and leaves one of client 1's two orders.
    detail->ParamByName("MINIMO").SetAsInteger(6);
    detail->Close();
    detail->Open();
    EXPECT_EQ(detail->RecordCount(), 1);
    // A value supplied by the master does not count as bound, so the parameter stays free to
    // follow the master.
    EXPECT_FALSE(detail->ParamByName("CLIENTE_ID").Bound());
}

TEST(ClientDataSetTest, FieldDefsIndexEditingAndCopyByPosition) {
    data::TClientDataSet cds("CDS");
    cds.FieldDefs().Add("CONECTOR", data::TFieldType::ftString, 2);
    cds.FieldDefs().Add("CAMPO", data::TFieldType::ftString, 30);
    cds.FieldDefs().Add("ORDEM", data::TFieldType::ftInteger, 0, true);
    cds.CreateDataSet();
    EXPECT_TRUE(cds.IsEmpty());
    const char* rows[][2] = {{"E", "3"}, {"OU", "1"}, {"E", "2"}};
    for (auto& r : rows) {
        cds.Append();
        cds.FieldByName("CONECTOR").SetAsString(r[0]);
        cds.FieldByName("CAMPO").SetAsString(std::string("campo") + r[1]);
        cds.FieldByName("ORDEM").SetAsString(r[1]);
        cds.Post();
    }
    cds.Append();
    EXPECT_THROW(cds.Post(), data::EDatabaseError);  // ORDEM is required
    cds.Cancel();
    cds.SetIndexFieldNames("ORDEM");
    cds.First();
    EXPECT_EQ(cds.FieldByName("ORDEM").AsInteger(), 1);
    cds.Edit();
    // Raising ORDEM from 1 to 9 moves the row to the end of the index, giving the order 2, 3, 9.
    // The cursor goes with it to record 3, and "campo2" becomes the first row.
    cds.FieldByName("ORDEM").SetAsInteger(9);
    cds.Post();
    EXPECT_EQ(cds.RecNo(), 3);
    EXPECT_TRUE(cds.Locate("CAMPO", Variant("campo2")));
    EXPECT_EQ(cds.RecNo(), 1);

    data::TClientDataSet copy;
    copy.FieldDefs().Add("C", data::TFieldType::ftString, 2);
    copy.FieldDefs().Add("F", data::TFieldType::ftString, 30);
    copy.CreateDataSet();
    // Columns are matched by position, since the names differ; ORDEM, the third, has no
    // counterpart and is dropped. Rows arrive in the source's index order, and the source cursor
    // stays where it was.
    copy.CopyRowsFrom(cds);
    EXPECT_EQ(copy.RecordCount(), 3);
    copy.First();
    EXPECT_EQ(copy.FieldByName("F").AsString(), "campo2");
    EXPECT_EQ(cds.RecNo(), 1);
    EXPECT_TRUE(copy.UpdatesPending());
    // The copied rows count as pending inserts, so cancelling the updates removes them.
    copy.CancelUpdates();
    EXPECT_TRUE(copy.IsEmpty());
}

TEST_F(CursorTest, EmptyQueryWithCommentUpdatesActsAsLocalTable) {
    auto q = MakeQuery("SELECT ID, NOME FROM ZEVRA.CLIENTE WHERE 1 = 2");
    data::TUpdateSQL local("LOCAL");
    // The update statements are only comments, so applying the cached changes leaves the table as
    // it was while the local row remains.
    local.ModifySQL().SetText("/* inserido para permitir alterar */");
    local.InsertSQL().SetText("/* inserido para permitir inserir */");
    local.DeleteSQL().SetText("/* inserido para permitir excluir */");
    q->SetCachedUpdates(true);
    q->SetUpdateObject(&local);
    q->Open();
    EXPECT_TRUE(q->IsEmpty());
    q->Append();
    q->FieldByName("ID").SetAsInteger(1);
    q->FieldByName("NOME").SetAsString("linha");
    q->Post();
    q->Edit();
    q->FieldByName("NOME").SetAsString("mudada");
    q->Post();
    q->ApplyUpdates();
    q->CommitUpdates();
    EXPECT_EQ(q->RecordCount(), 1);
    EXPECT_TRUE(q->Locate("NOME", Variant("MUD"), loPartialKey | loCaseInsensitive));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZEVRA.CLIENTE"), "3.000000");
}

}  // namespace
