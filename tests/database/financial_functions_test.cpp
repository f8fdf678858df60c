// The financial functions on a small calendar, currency and title of their own: the factor of
// a currency at a date, the next business day of a company's calendar, and the open amount of
// a payable title at a base date, in both call shapes.
#include <gtest/gtest.h>

#include "db/error.h"
#include "demo_fixture.h"
#include "test_rows.h"

namespace {

using namespace test_rows;

// Three currencies cover the ways a factor is found: 9001 is the national one, 9002 has quotations
// on two days, 9003 has none. The derived fixtures add holidays or titles to this base.
class FinancialFunctionsTest : public DemoDatabaseTest {
  protected:
    void SetUp() override {
        session_ = db::Session::openAsOwner(path_);
        insertCurrency(*session_);  // the national currency of these tests
        // Makes the test's own currency the national one, which is why its factor is 1 even in
        // 1990 without a quotation.
        session_->execute("UPDATE ZEVRA.CONFIG_ZEVRA SET MOEDA_NACIONAL = :1", {kCurrency});
        session_->execute(
            "INSERT INTO ZEVRA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) "
            "VALUES (9002, 'Dólar de teste', 'US$')");
        // Left without quotations on purpose; the refusal test asks for its factor.
        session_->execute(
            "INSERT INTO ZEVRA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) "
            "VALUES (9003, 'Peso sem cotação', '$')");
        // The gap between 2 and 10 March lets a case ask for a day without a quotation, and
        // nothing is quoted before the 2nd. The day is bound as text and converted with an
        // explicit format, so the session's date format plays no part.
        for (auto [day, value] : {std::pair{"02/03/2026", 5.4321}, std::pair{"10/03/2026", 5.5}}) {
            session_->execute(
                "INSERT INTO ZEVRA_FIN.COTACAO_INDICE VALUES (9002, "
                "TO_DATE(:1, 'DD/MM/YYYY'), :2)",
                {day, value});
        }
    }

    // The expression is joined into the SQL, so it can be a whole call with its dates. An error
    // raised by the function reaches the caller as a db::OraError.
    db::Value value(const std::string& expression) {
        return session_->queryValue("SELECT " + expression + " FROM DUAL");
    }

    std::unique_ptr<db::Session> session_;
};

// Shared by three suites that read `call` differently: the currency cases give the whole function
// call, the business day and open amount cases just the argument list. A default db::Value() in
// `expected` stands for null.
struct Case {
    const char* name;
    const char* call;
    db::Value expected;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class CurrencyFactorTest : public FinancialFunctionsTest,
                           public ::testing::WithParamInterface<Case> {};

TEST_P(CurrencyFactorTest, IsTheLatestQuotationOnOrBeforeTheDay) {
    // Both sides go through shown(), so numbers are compared as the text they display. The last
    // quotation carries forward: 9 March still gives the 5.4321 of the 2nd, and 30 June gives the
    // 5.5 of 10 March.
    EXPECT_EQ(shown(value(GetParam().call)), shown(GetParam().expected));
}

// clang-format off
const Case kFactors[] = {
    {"OnTheDayOfAQuotation",   "ZEVRA_FIN.VALOR_INDICE(9002, TO_DATE('02/03/2026', 'DD/MM/YYYY'))",          5.4321},
    {"LateThatDay",            "ZEVRA_FIN.VALOR_INDICE(9002, TO_DATE('02/03/2026 23:59', 'DD/MM/YYYY HH24:MI'))", 5.4321},
    {"BetweenQuotations",      "ZEVRA_FIN.VALOR_INDICE(9002, TO_DATE('09/03/2026', 'DD/MM/YYYY'))",          5.4321},
    {"AfterTheLast",           "ZEVRA_FIN.VALOR_INDICE(9002, TO_DATE('30/06/2026', 'DD/MM/YYYY'))",          5.5},
    {"TheNationalCurrency",    "ZEVRA_FIN.VALOR_INDICE(9001, TO_DATE('01/01/1990', 'DD/MM/YYYY'))",          1},
    {"NoDate",                 "ZEVRA_FIN.VALOR_INDICE(9002, NULL)",                                          db::Value()},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Dates, CurrencyFactorTest, ::testing::ValuesIn(kFactors),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FinancialFunctionsTest, ACurrencyWithoutQuotationIsRefusedWithItsName) {
    // Two ways to have no quotation: currency 9003 has none at all, and 9002 is asked for 1 March,
    // the day before its first. A later quotation must not be used for an earlier day.
    for (const char* call : {"ZEVRA_FIN.VALOR_INDICE(9003, TO_DATE('10/03/2026', 'DD/MM/YYYY'))",
                             "ZEVRA_FIN.VALOR_INDICE(9002, TO_DATE('01/03/2026', 'DD/MM/YYYY'))"}) {
        try {
            value(call);
            // Records the failure without leaving the test, so the second call is still tried.
            ADD_FAILURE() << call << " gave a value";
        } catch (const db::OraError& e) {
            EXPECT_EQ(e.code(), 20101) << e.what();
            EXPECT_NE(e.text().find("não tem cotação"), std::string::npos) << e.what();
        }
    }
    // For a currency that does not exist any database error will do; neither code nor message is
    // fixed here.
    EXPECT_THROW(value("ZEVRA_FIN.VALOR_INDICE(9999, SYSDATE)"), db::OraError);
}

class BusinessDayTest : public FinancialFunctionsTest, public ::testing::WithParamInterface<Case> {
  protected:
    void SetUp() override {
        // The base SetUp opens the session, so it must run before the statements below use
        // session_.
        FinancialFunctionsTest::SetUp();
        // Clears the demo's holidays, so that the three inserted here are the whole calendar and
        // the expected dates can be counted by hand.
        session_->execute("DELETE ZEVRA_FIN.FERIADO");
        // Independence Day on a Sunday, Curitiba's own holiday on the Monday after it.
        session_->execute(
            "INSERT INTO ZEVRA_FIN.FERIADO VALUES (1, TO_DATE('07/09/2025', "
            "'DD/MM/YYYY'), NULL, 'Independência do Brasil')");
        // The third value is the company the holiday belongs to; NULL there, as in the other two
        // rows, makes it count for every company.
        session_->execute(
            "INSERT INTO ZEVRA_FIN.FERIADO VALUES (2, TO_DATE('08/09/2025', "
            "'DD/MM/YYYY'), 1, 'Nossa Senhora da Luz dos Pinhais')");
        session_->execute(
            "INSERT INTO ZEVRA_FIN.FERIADO VALUES (3, TO_DATE('21/11/2025', "
            "'DD/MM/YYYY'), NULL, 'Feriado de teste')");
    }
};

// From Saturday 06/09/2025 the search passes Sunday the 7th. Monday the 8th is a holiday for
// company 1, which gets Tuesday the 9th, while company 2 gets the Monday. Without a company the
// 8th is an ordinary day and stays.
TEST_P(BusinessDayTest, IsTheNextBusinessDayOfTheCompany) {
    // The format includes the hours, so a time of day carried over from 15:30 would show in the
    // result.
    EXPECT_EQ(value("TO_CHAR(ZEVRA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(" +
                    std::string(GetParam().call) + "), 'DD/MM/YYYY HH24:MI')"),
              GetParam().expected);
}

// clang-format off
const Case kDueDates[] = {
    {"AWednesdayStays",                       "1, TO_DATE('10/09/2025', 'DD/MM/YYYY')",          "10/09/2025 00:00"},
    {"TheTimeOfDayIsDropped",                 "1, TO_DATE('10/09/2025 15:30', 'DD/MM/YYYY HH24:MI')", "10/09/2025 00:00"},
    {"ASaturdayBeforeTheCitysHolidayMonday",  "1, TO_DATE('06/09/2025', 'DD/MM/YYYY')",          "09/09/2025 00:00"},
    {"TheSameSaturdayInAnotherCity",          "2, TO_DATE('06/09/2025', 'DD/MM/YYYY')",          "08/09/2025 00:00"},
    {"ANationalHolidayOnAFriday",             "2, TO_DATE('21/11/2025', 'DD/MM/YYYY')",          "24/11/2025 00:00"},
    {"NoCompanyKeepsTheNationalCalendar",     "NULL, TO_DATE('08/09/2025', 'DD/MM/YYYY')",       "08/09/2025 00:00"},
    {"NoDate",                                "1, NULL",                                          db::Value()},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Dates, BusinessDayTest, ::testing::ValuesIn(kDueDates),
                         [](const auto& info) { return std::string(info.param.name); });

class OpenAmountTest : public FinancialFunctionsTest, public ::testing::WithParamInterface<Case> {
  protected:
    void SetUp() override {
        // Brings the currencies and quotations that the titles and the conversion cases rely on.
        FinancialFunctionsTest::SetUp();
        // Supplier, title kind and settlement type come first because the titles and payments
        // below refer to them.
        insertSupplier(*session_, kSupplier);
        session_->execute("INSERT INTO ZEVRA_FIN.ESPECIE_TITULO VALUES (9001, 'TST', 'Teste')");
        session_->execute(
            "INSERT INTO ZEVRA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO) "
            "VALUES (9001, 'Pagamento')");
        // Title 9001: 1.000,00 paid 400,00 on 10/03 and 100,10 on 20/03; 9002: 0,30 paid in 0,10
        // and 0,20; 9003: 200,00 in dollars, written off on 15/03; 9004: 50,00 paid 80,00.
        title(9001, 9001, 1000.00, nullptr);
        title(9002, 9001, 0.30, nullptr);
        title(9003, 9002, 200.00, "15/03/2026");
        title(9004, 9001, 50.00, nullptr);
        // Payments name their title, so they follow the titles. Title 9003 gets none: what it owes
        // changes by its write-off alone.
        pay(9001, 9001, "10/03/2026", 400.00);
        pay(9002, 9001, "20/03/2026", 100.10);
        pay(9003, 9002, "10/03/2026", 0.10);
        pay(9004, 9002, "10/03/2026", 0.20);
        pay(9005, 9004, "10/03/2026", 80.00);
    }

    // A null `writtenOff` is bound as a null value, and TO_DATE of null is null, so the title has
    // no write-off date.
    void title(int id, int currency, double amount, const char* writtenOff) {
        // The title's id is used twice, as key and in the number ('T9001'), yet is passed once:
        // five values serve six places, matched by their number.
        session_->execute(
            "INSERT INTO ZEVRA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, "
            "CODIGO_EMPRESA_LOCAL, CODIGO_FORNECEDOR, SEQUENCIAL_ESPECIE_TITULO, CODIGO_INDICE, "
            "NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, "
            "DATA_BAIXA) VALUES (:1, 1, 1, :2, 9001, :3, 'T' || :1, TO_DATE('01/03/2026', "
            "'DD/MM/YYYY'), TO_DATE('31/03/2026', 'DD/MM/YYYY'), TO_DATE('31/03/2026', "
            "'DD/MM/YYYY'), :4, TO_DATE(:5, 'DD/MM/YYYY'))",
            {id, kSupplier, currency, amount, writtenOff ? db::Value(writtenOff) : db::Value()});
    }

    void pay(int id, int titleId, const char* day, double gross) {
        // Gross and net are the same value, so these cases do not tell which of the two the open
        // amount is reduced by.
        session_->execute(
            "INSERT INTO ZEVRA_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, "
            "CODIGO_TIPO_BAIXA, DATA, VALOR_BRUTO, VALOR_LIQUIDO) VALUES (:1, :2, 9001, "
            "TO_DATE(:3, 'DD/MM/YYYY'), :4, :4)",
            {id, titleId, day, gross});
    }
};

// Title 9001 owes 1000 on 9 March, 600 on the 10th and 499.90 after the 20th: a payment counts
// from its own day, even for a base date at 08:00. Title 9003 owes 200 until the 14th and nothing
// from the 15th. An overpaid title owes 0, and an unknown one gives null, not 0.
TEST_P(OpenAmountTest, IsWhatIsStillOwedAtTheBaseDate) {
    // A third argument of 1 converts at the base date: 200 at 5.5 is 1100 on 12 March, and at
    // 5.4321 it is 1086.42 on the 9th. With 0 the amount stays in the title's currency. Title 9002
    // needs exact decimals: in binary floating point, 0.30 less 0.10 and 0.20 would leave a tiny
    // remainder in place of 0.
    EXPECT_EQ(shown(value(std::string("ZEVRA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(") +
                          GetParam().call + ")")),
              shown(GetParam().expected));
}

// clang-format off
const Case kOpenAmounts[] = {
    {"EveryPaymentWithoutBaseDate",   "9001",                                                        499.9},
    {"TheDayBeforeTheFirstPayment",   "9001, TO_DATE('09/03/2026', 'DD/MM/YYYY'), 0",                1000},
    {"TheDayOfTheFirstPayment",       "9001, TO_DATE('10/03/2026 08:00', 'DD/MM/YYYY HH24:MI'), 0",  600},
    {"AfterBothPayments",             "9001, TO_DATE('25/03/2026', 'DD/MM/YYYY'), 0",                499.9},
    {"CentsPaidToTheLastCent",        "9002",                                                        0},
    {"NeverBelowZero",                "9004",                                                        0},
    {"WrittenOffOwesNothing",         "9003, TO_DATE('15/03/2026', 'DD/MM/YYYY'), 0",                0},
    {"BeforeItsWriteOff",             "9003, TO_DATE('14/03/2026', 'DD/MM/YYYY'), 0",                200},
    {"ConvertedAtTheBaseDate",        "9003, TO_DATE('12/03/2026', 'DD/MM/YYYY'), 1",                1100},
    {"ConvertedToTheCent",            "9003, TO_DATE('09/03/2026', 'DD/MM/YYYY'), 1",                1086.42},
    {"TheNationalCurrencyUnchanged",  "9001, TO_DATE('25/03/2026', 'DD/MM/YYYY'), 1",                499.9},
    {"AnUnknownTitle",                "99",                                                          db::Value()},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Titles, OpenAmountTest, ::testing::ValuesIn(kOpenAmounts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
