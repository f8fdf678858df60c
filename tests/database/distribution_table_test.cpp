// A purchase item's financial distribution made from a distribution table
// (ZEVRA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_DISTRIBUICAO_COMPRA): the rows replace the item's
// earlier ones and add up to its value to the cent, the line of the largest share taking the
// rounding; a table or an item it cannot use is refused with its reason and the earlier rows
// stay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/error.h"
#include "demo_fixture.h"
#include "direct_order_rows.h"

namespace {

// Item 9101 starts with one row of 1000 on cost object 11. That row is the witness of both suites:
// a distribution that succeeds must replace it, one that is refused must leave it.
class DistributionTableTest : public DemoDatabaseTest {
  protected:
    void SetUp() override {
        session_ = db::Session::openAsOwner(path_);
        test_rows::insertQuotation(*session_);
        direct_order_rows::order(*session_, 9101);
        direct_order_rows::item(*session_, 9101, 9101, 100);
        // Put in directly, not through the package, so that the starting state does not depend on
        // the procedure under test.
        session_->execute(
            "INSERT INTO ZEVRA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA, "
            "CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR) VALUES (9101, 9101, 1, 11, 1000)");
    }

    // Table `id` with lines of these percentages, charged to commitment 3 and cost objects
    // 11, 12, 13 ... in turn.
    void table(int id, const std::vector<double>& percentages) {
        // The table's header comes before its lines, which name its id. With no percentages the
        // header stays alone, which is the table without lines of the refusals.
        session_->execute(
            "INSERT INTO ZEVRA_GER.TABELA_RATEIO (ID_TABELA_RATEIO, DESCRICAO) "
            "VALUES (:1, 'Tabela de teste')",
            {id});
        int line = 0;
        for (double percentage : percentages) {
            // Line ids are ten times the table's id plus the position: table 91 gives 910, 911,
            // 912. More than ten lines would run into the ids of table 92.
            session_->execute(
                "INSERT INTO ZEVRA_GER.TABELA_RATEIO_ITEM (ID_TABELA_RATEIO_ITEM, "
                "ID_TABELA_RATEIO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL) "
                "VALUES (:1, :2, 3, :3, :4)",
                {id * 10 + line, id, 11 + line, percentage});
            ++line;
        }
    }

    // Inside this method the parameter `table` hides the method of that name. The item is 9101
    // unless a case asks for another.
    void distribute(int table, int item = 9101) {
        // A refusal by the package leaves this call as a db::OraError, which the refusal test
        // catches.
        session_->execute(
            "BEGIN ZEVRA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_DISTRIBUICAO_COMPRA("
            "p_id_tabela_rateio => :1, p_id_item_compra => :2); END;",
            {table, item});
    }

    // "objeto=valor" of the item's rows by cost object.
    std::string rows() {
        // Reads item 9101 whichever item was distributed, so the refusal for item 9999 also proves
        // that 9101 was left alone. Sorting by cost object makes the text independent of the order
        // in which the rows were inserted.
        std::string text;
        for (const auto& row :
             session_->query("SELECT CODIGO_OBJETO_CUSTO, VALOR FROM ZEVRA_MAT.ITEM_COMPRA_CUSTO "
                             "WHERE ID_ITEM_COMPRA = 9101 ORDER BY CODIGO_OBJETO_CUSTO"))
            text += (text.empty() ? "" : " ") + shown(row[0]) + "=" + shown(row[1]);
        return text;
    }

    std::unique_ptr<db::Session> session_;
};

struct SplitCase {
    const char* name;
    double itemValue;
    std::vector<double> percentages;
    // Written exactly as rows() builds it, so 40.00 is "40", and a line without a row is simply
    // absent.
    const char* rows;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

class DistributionSplitTest : public DistributionTableTest,
                              public ::testing::WithParamInterface<SplitCase> {};

// In ThirdsOfAThousand each share rounds to 333.33, which makes 999.99; the missing cent goes to
// the line of 33.3333 or 33.3334 with the larger share, here the third. With 0.02 at 98, 1 and 1 %
// the small shares are 0.0002 and round to nothing, so they get no row.
TEST_P(DistributionSplitTest, TheRowsAddUpToTheItem) {
    const SplitCase& c = GetParam();
    // The item's value is set before the distribution, since the amounts are worked out from it.
    session_->execute(
        "UPDATE ZEVRA_MAT.ITEM_COMPRA SET VALOR_TOTAL = :1 WHERE ID_ITEM_COMPRA = 9101",
        {c.itemValue});
    table(91, c.percentages);
    distribute(91);
    EXPECT_EQ(rows(), c.rows);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Tables, DistributionSplitTest, ::testing::Values(
    SplitCase{"ThirdsOfAThousand",         1000,   {33.3333, 33.3333, 33.3334}, "11=333.33 12=333.33 13=333.34"},
    SplitCase{"TheLargestShareTakesACent", 100.01, {60, 40},                    "11=60.01 12=40"},
    SplitCase{"TheLargestShareComesFirst", 0.05,   {75, 25},                    "11=0.04 12=0.01"},
    SplitCase{"AShareOfNothingGivesNoRow", 0.02,   {98, 1, 1},                  "11=0.02"},
    SplitCase{"AHundredthOfAPointShort",   10,     {50, 49.995},                "11=5 12=5"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct RefusalCase {
    const char* name;
    // Tells a table that does not exist from one that exists without lines; an empty `percentages`
    // alone could mean either.
    bool hasTable;
    std::vector<double> percentages;  // the lines of table 91
    int item;
    // SQL text, joined into the UPDATE as it stands.
    const char* itemValue;
    // The error number without its sign, in the form OraError::code() gives it.
    int code;
    // Part of the message is enough. The case of 60 and 40.5 looks for "soma 100" and so leaves
    // open how the fraction of 100.5 is written.
    const char* message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class DistributionRefusalTest : public DistributionTableTest,
                                public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(DistributionRefusalTest, IsRefusedAndKeepsTheEarlierRows) {
    const RefusalCase& c = GetParam();
    // Skipped for the missing table, so that table 91 is unknown when distribute names it.
    if (c.hasTable)
        table(91, c.percentages);
    session_->execute(std::string("UPDATE ZEVRA_MAT.ITEM_COMPRA SET VALOR_TOTAL = ") + c.itemValue);
    try {
        distribute(91, c.item);
        // FAIL() also leaves the test, so the rows are not compared after a distribution that
        // should have been refused.
        FAIL() << "the distribution was made";
    } catch (const db::OraError& e) {
        EXPECT_EQ(e.code(), c.code) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    // Reached after the catch: the one row from SetUp, with its value of 1000, must still be there
    // and nothing beside it.
    EXPECT_EQ(rows(), "11=1000");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Refusals, DistributionRefusalTest, ::testing::Values(
    RefusalCase{"ATableThatDoesNotExist",  false, {},         9101, "100", 20120, "A tabela de rateio 91 não existe."},
    RefusalCase{"ATableWithoutLines",      true,  {},         9101, "100", 20122, "A tabela de rateio 91 não tem linhas."},
    RefusalCase{"LinesOfNinetyPercent",    true,  {50, 40},   9101, "100", 20122, "A tabela de rateio 91 soma 90 %, não 100 %."},
    RefusalCase{"LinesAboveAHundred",      true,  {60, 40.5}, 9101, "100", 20122, "soma 100"},
    RefusalCase{"AnItemThatDoesNotExist",  true,  {100},      9999, "100", 20121, "O item de compra 9999 não existe."},
    RefusalCase{"AnItemWithoutValue",      true,  {100},      9101, "0",   20123, "O item de compra 9101 não tem valor a distribuir."}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
