// How rows are kept, seen through a query: texts of every length around the arena's chunk sizes
// (the first chunk is 1 KiB, a row larger than what is left moves while it is written), rows
// edited and posted again, and persistent fields declared in another order than the columns,
// so that the columns fill the row in a different order than they come.
#include <gtest/gtest.h>

#include <string>

#include "data_fixture.h"

namespace {

class RowStorageTest : public data_test::DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        session->execute(
            "CREATE TABLE ZEVRA.NOTA (ID NUMBER(10) NOT NULL, A VARCHAR2(4000), "
            "VALOR NUMBER(15,2), B VARCHAR2(4000), CONSTRAINT PK_NOTA PRIMARY KEY (ID))");
        session->startTransaction();
        for (int id = 1; id <= kRows; ++id) {
            session->execute(
                "INSERT INTO ZEVRA.NOTA (ID, A, VALOR, B) VALUES (:1, :2, :3, :4)",
                {db::Value(id), db::Value(TextA(id)), db::Value(id * 0.5), db::Value(TextB(id))});
        }
        session->commit();
    }

    static constexpr int kRows = 60;

    // Lengths 0 (Null), short, around and above the first chunk's 1 KiB, up to 3,000.
    static std::string TextA(int id) { return std::string(id % 7 == 0 ? 0 : id * 50, 'a'); }
    static std::string TextB(int id) { return id % 5 == 0 ? "" : "b" + std::to_string(id); }

    // Every row of the open query as "ID:len(A):VALOR:B", each on a line.
    static std::string Dump(data::TQuery& query) {
        std::string out;
        for (query.First(); !query.Eof(); query.Next()) {
            out +=
                query.FieldByName("ID").AsString() + ":" +
                std::to_string(query.FieldByName("A").AsString().size()) + ":" +
                query.FieldByName("VALOR").AsString() + ":" +
                (query.FieldByName("B").IsNull() ? "<null>" : query.FieldByName("B").AsString()) +
                "\n";
        }
        return out;
    }

    static std::string Expected(int editedId = 0) {
        std::string out;
        for (int id = 1; id <= kRows; ++id) {
            const std::string a = id == editedId ? std::string(2500, 'x') : TextA(id);
            const std::string b = TextB(id);
            out += std::to_string(id) + ":" + std::to_string(a.size()) + ":" +
                   data::Variant(id * 0.5).ToString() + ":" + (b.empty() ? "<null>" : b) + "\n";
        }
        return out;
    }
};

TEST_F(RowStorageTest, TextsAroundTheChunkSizesReadBackWhole) {
    auto query = MakeQuery("SELECT ID, A, VALOR, B FROM ZEVRA.NOTA ORDER BY ID");
    query->Open();
    EXPECT_EQ(Dump(*query), Expected());
    query->Locate("ID", data::Variant(20));
    EXPECT_EQ(query->FieldByName("A").AsString(), std::string(1000, 'a'));
}

TEST_F(RowStorageTest, EditedRowsAreWrittenAgainAndTheOriginalsKept) {
    auto query = MakeQuery("SELECT ID, A, VALOR, B FROM ZEVRA.NOTA ORDER BY ID");
    query->SetCachedUpdates(true);
    query->Open();
    query->Locate("ID", data::Variant(3));
    query->Edit();
    query->FieldByName("A").SetAsString(std::string(2500, 'x'));
    query->Post();
    EXPECT_EQ(Dump(*query), Expected(3));
    query->Locate("ID", data::Variant(3));
    EXPECT_EQ(query->FieldByName("A").OldValue().ToString(), TextA(3));
    query->CancelUpdates();
    EXPECT_EQ(Dump(*query), Expected());
}

TEST_F(RowStorageTest, PersistentFieldsInAnotherOrderThanTheColumns) {
    auto query = MakeQuery("SELECT ID, A, VALOR, B FROM ZEVRA.NOTA ORDER BY ID");
    query->AddField<data::TStringField>("B", 4000);
    query->AddField<data::TFloatField>("VALOR");
    query->AddField<data::TStringField>("A", 4000);
    query->AddField<data::TFloatField>("ID");
    query->Open();
    EXPECT_EQ(Dump(*query), Expected());
}

}  // namespace
