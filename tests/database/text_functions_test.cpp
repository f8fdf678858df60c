// ZEVRA's text functions through SQL on the real file: registrations written in the CNPJ or
// CPF mask (padded back by the kind of person, left alone when they fit neither), their
// digits, and a number of days written as hours and minutes.
#include <gtest/gtest.h>

#include "demo_fixture.h"

namespace {

// One call of a text function and its answer. Padding goes by the kind of person: 52998224725 with
// 'J' is filled to 00052998224725 and masked as 00.052.998/2247-25, while 14 digits with 'F' come
// back as given.
struct TextCase {
    const char* name;
    // Put between SELECT and FROM DUAL, so it has to yield a single value.
    const char* call;  // an SQL expression
    // An empty db::Value stands for NULL, which so_numero gives for text without digits. For
    // hours, 0.3125 of a day is 7.5 hours, so 07:30; 86399 / 86400 is 1439.98 minutes and rounds
    // up to 24:00; 1.5 days give 36:00, not a wrapped 12:00.
    db::Value expected;
};

// GoogleTest finds this by the argument's type and prints the case name in place of the struct's
// raw bytes.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class TextFunctionTest : public DemoDatabaseTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextFunctionTest, AnswersAsTheCallersRead) {
    auto session = db::Session::openAsOwner(path_);
    // Compared in C++ by the equality of db::Value, so an expected NULL can match; in SQL, NULL =
    // NULL is not true.
    EXPECT_EQ(session->queryValue(std::string("SELECT ") + GetParam().call + " FROM DUAL"),
              GetParam().expected);
}

// clang-format off
const TextCase kTextCases[] = {
    {"CnpjOfDigits",              "ZEVRA.FORMATA_CNPJ('11222333000181')",            "11.222.333/0001-81"},
    {"CnpjAlreadyFormatted",      "ZEVRA.FORMATA_CNPJ('11.222.333/0001-81')",        "11.222.333/0001-81"},
    {"CpfOfDigits",               "ZEVRA.FORMATA_CNPJ('52998224725')",               "529.982.247-25"},
    {"CpfWithoutItsLeadingZero",  "ZEVRA.FORMATA_CNPJ('1234567890', 'F')",           "012.345.678-90"},
    {"CnpjWithoutItsLeadingZero", "ZEVRA.FORMATA_CNPJ('4252011000110', 'j')",        "04.252.011/0001-10"},
    {"ElevenDigitsOfACompany",    "ZEVRA.FORMATA_CNPJ('52998224725', 'J')",          "00.052.998/2247-25"},
    {"CnpjDigitsGivenAsPerson",   "ZEVRA.FORMATA_CNPJ('11222333000181', 'F')",       "11222333000181"},
    {"NeitherLength",             "ZEVRA.FORMATA_CNPJ('123.456')",                   "123.456"},
    {"NoDigits",                  "ZEVRA.FORMATA_CNPJ('isento')",                    "isento"},
    {"NoRegistration",            "ZEVRA.FORMATA_CNPJ(NULL)",                        db::Value()},
    {"DigitsOfACnpj",             "zevra.so_numero('11.222.333/0001-81')",           "11222333000181"},
    {"DigitsOfAPhone",            "zevra.so_numero('(41) 3300-1500')",               "4133001500"},
    {"NoDigitsIsEmpty",           "zevra.so_numero('s/n')",                          db::Value()},
    {"SevenThirty",               "ZEVRA.CONVERTE_NUMERO_EM_HORAS(0.3125)",          "07:30"},
    {"Midnight",                  "ZEVRA.CONVERTE_NUMERO_EM_HORAS(0)",               "00:00"},
    {"ASecondBeforeMidnight",     "ZEVRA.CONVERTE_NUMERO_EM_HORAS(86399 / 86400)",   "24:00"},
    {"MoreThanADay",              "ZEVRA.CONVERTE_NUMERO_EM_HORAS(1.5)",             "36:00"},
    {"NoHour",                    "ZEVRA.CONVERTE_NUMERO_EM_HORAS(NULL)",            db::Value()},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Calls, TextFunctionTest, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
