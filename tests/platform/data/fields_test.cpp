/*
 * Checks how dataset fields take their type, text and state, both from database columns and from
 * definitions made in code. The fixture-based tests open queries over ZEVRA.CLIENTE, while the
 * rest fill a TClientDataSet in memory, either by CreateDataSet, Append and field setters or by
 * SetRows and Open. Expected texts use a decimal comma and day/month/year dates, so they depend on
 * the format settings in force during the run.
 */
#include <gtest/gtest.h>

#include "data/client_dataset.h"
#include "data_fixture.h"
#include "rtl/date_format.h"

namespace {

using data::TFieldType;
using data::TNumberMapping;

struct MappingCase {
    // Becomes the suffix of the generated test name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char* name;
    const char* column;  // expression selected AS C from DUAL or the table
    TNumberMapping mapping;
    TFieldType type;
};

// The same column appears under both mappings where the result differs: ID, a NUMBER(10), is
// ftFloat under AllFloat but ftBCD under ByPrecision. LIMITE is ftFloat under both, and text and
// date columns do not depend on the mapping.
const MappingCase kMappingCases[] = {
    {"number10_all_float", "ID", TNumberMapping::AllFloat, TFieldType::ftFloat},
    {"number15_2_all_float", "LIMITE", TNumberMapping::AllFloat, TFieldType::ftFloat},
    {"varchar", "NOME", TNumberMapping::AllFloat, TFieldType::ftString},
    {"date", "NASCIMENTO", TNumberMapping::AllFloat, TFieldType::ftDateTime},
    {"number1_shortint", "ATIVO", TNumberMapping::ByPrecision, TFieldType::ftShortint},
    {"constant_zero_shortint", "0", TNumberMapping::ByPrecision, TFieldType::ftShortint},
    {"number10_keeps_bcd", "ID", TNumberMapping::ByPrecision, TFieldType::ftBCD},
    {"number15_2_float", "LIMITE", TNumberMapping::ByPrecision, TFieldType::ftFloat},
    {"floating_number_float", "ID + 0.5", TNumberMapping::ByPrecision, TFieldType::ftFloat},
    {"date_by_precision", "NASCIMENTO", TNumberMapping::ByPrecision, TFieldType::ftDateTime},
};

class FieldMappingTest : public data_test::DataTest,
                         public ::testing::WithParamInterface<MappingCase> {};

TEST_P(FieldMappingTest, FieldTypeFromColumn) {
    const MappingCase& c = GetParam();
    // The mapping is set before the query opens, because the field types are settled from the
    // columns at that point.
    database->SetNumberMapping(c.mapping);
    auto q = MakeQuery(std::string("SELECT ") + c.column + " C FROM ZEVRA.CLIENTE WHERE ID = 1");
    q->Open();
    // The column is aliased C and looked up as "c", so the lookup must ignore case. Comparing type
    // names instead of enum values makes a failure readable.
    EXPECT_EQ(data::FieldTypeName(q->FieldByName("c").DataType()), data::FieldTypeName(c.type));
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldMappingTest, ::testing::ValuesIn(kMappingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FieldMappingSmallint, PrecisionBoundaries) {
    data::TClientDataSet cds;
    cds.FieldDefs().Add("S", TFieldType::ftSmallint);
    cds.CreateDataSet();
    cds.Append();
    // 40000 is above the 16-bit maximum of 32767, so the setter must throw instead of wrapping.
    // -32768, the lowest 16-bit value, is still accepted.
    EXPECT_THROW(cds.FieldByName("S").SetAsInteger(40000), data::EDatabaseError);
    cds.FieldByName("S").SetAsInteger(-32768);
    EXPECT_EQ(cds.FieldByName("S").Value().Type(), data::VarType::Smallint);
}

using FieldValueTest = data_test::DataTest;

TEST_F(FieldValueTest, TextFormsFollowTheModuleSettings) {
    auto q = MakeQuery("SELECT * FROM ZEVRA.CLIENTE WHERE ID = 1");
    q->Open();
    EXPECT_EQ(q->FieldByName("LIMITE").AsString(), "100,5");
    EXPECT_DOUBLE_EQ(q->FieldByName("LIMITE").AsFloat(), 100.5);
    // FromScaled counts ten-thousandths, so 100.5 is 100.5 * 10000 = 1005000.
    EXPECT_EQ(q->FieldByName("LIMITE").AsCurrency(), rtl::Currency::FromScaled(1005000));
    EXPECT_EQ(q->FieldByName("NASCIMENTO").AsString(), "18/12/2000");
    EXPECT_EQ(q->FieldByName("ID").AsInteger(), 1);
    EXPECT_EQ(q->FieldByName("NOME").Value().Type(), data::VarType::UString);
    // The display format changes DisplayText only. In the pattern the comma and point stand for
    // the thousands and decimal separators, so 100.5 comes out as "100,50" with the local comma.
    q->FieldByName("LIMITE").SetDisplayFormat("#,##0.00");
    EXPECT_EQ(q->FieldByName("LIMITE").DisplayText(), "100,50");
    EXPECT_EQ(q->FieldByName("NOME").DisplayLabel(), "NOME");
}

TEST_F(FieldValueTest, WritesNeedEditStateAndPassValidation) {
    auto q = MakeQuery("SELECT * FROM ZEVRA.CLIENTE ORDER BY ID");
    q->SetCachedUpdates(true);
    q->Open();
    data::TField& nome = q->FieldByName("NOME");
    // The dataset is open but not yet in edit state, so the write is refused.
    EXPECT_THROW(nome.SetAsString("x"), data::EDatabaseError);
    int changes = 0;
    // A throw from OnValidate must stop the write before the value is stored. That is why the
    // field still reads "Ana" afterwards and the change count reaches only 1, from the accepted
    // "Anabela".
    nome.OnValidate = [](data::TField& f) {
        if (f.AsString() == "bad") {
            throw rtl::Exception("refused");
        }
    };
    nome.OnChange = [&](data::TField&) { ++changes; };
    q->Edit();
    EXPECT_THROW(nome.SetAsString("bad"), rtl::Exception);
    EXPECT_EQ(nome.AsString(), "Ana");
    nome.SetAsString("Anabela");
    EXPECT_EQ(changes, 1);
    // OldValue keeps the value as it was read while the edit is in progress; NewValue gives the
    // pending one.
    EXPECT_EQ(nome.OldValue().ToString(), "Ana");
    EXPECT_EQ(nome.NewValue().ToString(), "Anabela");
    q->FieldByName("ID").SetReadOnly(true);
    EXPECT_THROW(q->FieldByName("ID").SetAsInteger(5), data::EDatabaseError);
    // Unreadable text raises a conversion error, a different type from the state and read-only
    // errors above.
    EXPECT_THROW(q->FieldByName("LIMITE").SetAsString("abc"), rtl::EConvertError);
    q->FieldByName("LIMITE").SetAsString("1234,5");
    EXPECT_DOUBLE_EQ(q->FieldByName("LIMITE").AsFloat(), 1234.5);
    // An empty string written to a text field reads back as Null.
    nome.SetAsString("");
    EXPECT_TRUE(nome.IsNull());
}

TEST_F(FieldValueTest, GetTextAndSetTextEvents) {
    auto q = MakeQuery("SELECT * FROM ZEVRA.CLIENTE WHERE ID = 1");
    q->SetCachedUpdates(true);
    q->Open();
    data::TField& ativo = q->FieldByName("ATIVO");
    // The display flag separates the two readers: DisplayText passes true and gets "Sim" for 1,
    // Text passes false and gets "S".
    ativo.OnGetText = [](data::TField& f, std::string& text, bool display) {
        text = f.AsInteger() == 1 ? (display ? "Sim" : "S") : "Não";
    };
    // The handler does the storing itself, through SetAsInteger, so SetText needs the dataset in
    // edit state. "N" is not "S" and is stored as 0.
    ativo.OnSetText = [](data::TField& f, const std::string& text) {
        f.SetAsInteger(text == "S" ? 1 : 0);
    };
    EXPECT_EQ(ativo.DisplayText(), "Sim");
    EXPECT_EQ(ativo.Text(), "S");
    q->Edit();
    ativo.SetText("N");
    EXPECT_EQ(ativo.AsInteger(), 0);
}

TEST(FieldKinds, BlobModifiedFlagAndBytes) {
    data::TClientDataSet cds;
    cds.FieldDefs().Add("B", TFieldType::ftBlob);
    cds.FieldDefs().Add("D", TFieldType::ftDate);
    cds.FieldDefs().Add("OK", TFieldType::ftBoolean);
    cds.CreateDataSet();
    cds.Append();
    // The cast is unchecked and relies on an ftBlob definition creating a TBlobField.
    auto& blob = static_cast<data::TBlobField&>(cds.FieldByName("B"));
    EXPECT_FALSE(blob.Modified());
    blob.SetAsBytes({0, 1, 2, 255});
    EXPECT_TRUE(blob.Modified());
    // The half day is noon. The ftDate field's text still shows the date alone.
    cds.FieldByName("D").SetAsDateTime(rtl::EncodeDate(2026, 12, 18) + 0.5);
    cds.FieldByName("OK").SetAsString("true");
    cds.Post();
    // Post clears the modified flag but keeps the bytes, including the leading zero byte, which
    // must not end the content.
    EXPECT_FALSE(blob.Modified());
    EXPECT_EQ(blob.AsBytes(), (db::Bytes{0, 1, 2, 255}));
    EXPECT_EQ(blob.BlobSize(), 4u);
    EXPECT_EQ(cds.FieldByName("D").AsString(), "18/12/2026");
    EXPECT_EQ(cds.FieldByName("OK").AsString(), "True");
    EXPECT_THROW(cds.FieldByName("OK").AsDateTime(), data::EDatabaseError);
}

TEST(FieldKinds, StringFieldCutsAtSize) {
    data::TClientDataSet cds;
    cds.FieldDefs().Add("S", TFieldType::ftString, 3);
    cds.CreateDataSet();
    cds.Append();
    // The size counts characters, not bytes: "ação!" has five characters and is cut to "açã",
    // which takes five bytes in UTF-8. A cut by bytes would split an accented letter.
    cds.FieldByName("S").SetAsString("ação!");
    EXPECT_EQ(cds.FieldByName("S").AsString(), "açã");
}

// A value beyond a float field's range is named in plain digits, as it was typed, never in
// scientific notation ("9,9998999999E15").
TEST(FieldKinds, AFloatOutsideItsRangeIsRefusedInPlainDigits) {
    data::TClientDataSet cds;
    cds.FieldDefs().Add("T", TFieldType::ftFloat);
    cds.CreateDataSet();
    auto& total = static_cast<data::TFloatField&>(cds.FieldByName("T"));
    total.SetDisplayLabel("Total");
    total.SetMinValue(-0.5);
    total.SetMaxValue(9999999999999.99);
    cds.Append();
    // One value lies above the maximum and one just below the minimum, so both ends of the range
    // are tried. Both messages state the same limits.
    for (const auto& [value, shown] :
         {std::pair{9999899999900000.0, "9999899999900000"}, std::pair{-0.50001, "-0,50001"}}) {
        // A try block is used instead of EXPECT_THROW because the whole message is compared;
        // ADD_FAILURE reports a value that was accepted.
        try {
            total.SetAsFloat(value);
            ADD_FAILURE() << shown;
        } catch (const data::EDatabaseError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string(shown) +
                          " não é um valor válido para o campo 'Total'. Os valores permitidos "
                          "vão de -0,5 a 9999999999999,99");
        }
    }
}

}  // namespace

// Rows computed in code arrive as read rows: typed as their fields, unlogged, without insert or
// post events, and only at the next open.
TEST(ClientDataSetRows, ArriveAsReadRowsAtTheNextOpen) {
    data::TClientDataSet cds;
    cds.FieldDefs().Add("N", TFieldType::ftFloat);
    cds.FieldDefs().Add("T", TFieldType::ftString, 3);
    int posts = 0;
    cds.BeforePost = [&](data::TDataSet&) { ++posts; };
    cds.SetRows({{1.5, "abc"}, {data::Variant::Null(), data::Variant::Null()}});
    cds.Open();
    ASSERT_EQ(cds.RecordCount(), 2);
    EXPECT_DOUBLE_EQ(cds.FieldByName("N").AsFloat(), 1.5);
    EXPECT_EQ(cds.FieldByName("T").AsString(), "abc");
    cds.Next();
    EXPECT_TRUE(cds.FieldByName("N").IsNull());
    EXPECT_FALSE(cds.UpdatesPending());
    EXPECT_EQ(posts, 0);
    // The rows given to SetRows serve one open only: closing and opening again without a new
    // SetRows leaves the dataset empty.
    cds.Close();
    cds.Open();
    EXPECT_TRUE(cds.IsEmpty());
}
