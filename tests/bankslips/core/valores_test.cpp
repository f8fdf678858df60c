// Money to cents and to text, the date texts of slips and files, and the strict readings of
// digits and two-digit years.
#include <gtest/gtest.h>

#include <string>

#include "bankslips/core/conversoes.h"
#include "bankslips/core/valores.h"
#include "rtl/date_format.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"

namespace bankslips {
namespace {

using rtl::Currency;

// One amount seen three ways: in ten-thousandths, as whole cents, and as text without and with the
// currency sign. The cents are escalado / 100 after rounding, so 12345 gives 123, and both texts
// must show that same cent.
struct ValorCase {
    const char* name;
    std::int64_t escalado;  // ten-thousandths
    // A tie goes to the even cent whatever the sign: 150 is 1.5 cents and gives 2, 250 is 2.5
    // cents and also gives 2, -150 gives -2. Rounding halves away from zero would break the rows
    // of 50 and 250.
    std::int64_t centavos;
    const char* texto;
    const char* reais;
};

// clang-format off
const ValorCase kValores[] = {
    {"Zero",                   0,                  0,            "0,00",           "R$ 0,00"},
    {"HalfCentGoesToEvenZero", 50,                 0,            "0,00",           "R$ 0,00"},
    {"HalfCentGoesToEvenTwo",  150,                2,            "0,02",           "R$ 0,02"},
    {"HalfCentStaysAtEvenTwo", 250,                2,            "0,02",           "R$ 0,02"},
    {"AboveHalfRoundsUp",      51,                 1,            "0,01",           "R$ 0,01"},
    {"FourDecimalsCut",        12345,              123,          "1,23",           "R$ 1,23"},
    {"Thousands",              12345000,           123450,       "1.234,50",       "R$ 1.234,50"},
    {"Negative",               -10000,             -100,         "-1,00",          "-R$ 1,00"},
    {"NegativeHalfToEven",     -150,               -2,           "-0,02",          "-R$ 0,02"},
    {"LargestOfTheBarCode",    9999999999900,      99999999999,  "999.999.999,99", "R$ 999.999.999,99"},
};
// clang-format on

class ValorTest : public testing::TestWithParam<ValorCase> {};

TEST_P(ValorTest, RoundsToTheEvenCentAndPrintsThatCent) {
    const ValorCase& c = GetParam();
    // Built from the scaled integer, so a half cent such as 0.0150 reaches the rounding exactly,
    // with no binary fraction to tip it.
    const Currency valor = Currency::FromScaled(c.escalado);
    EXPECT_EQ(CentavosDe(valor), c.centavos);
    EXPECT_EQ(TextoValor(valor), c.texto);
    EXPECT_EQ(TextoValorReais(valor), c.reais);
}

INSTANTIATE_TEST_SUITE_P(Cases, ValorTest, testing::ValuesIn(kValores),
                         [](const auto& info) { return std::string(info.param.name); });

// The files' dates and times: "mm" after "hh" is the minute.
TEST(DateTexts, WriteTheFormatsOfSlipsAndFiles) {
    // One-digit day, month, minute and second show whether zeros are padded; month 3 and minute 5
    // differ, so a month read in the minute's place would give 170309.
    const rtl::TDateTime momento = rtl::EncodeDate(2011, 3, 9) + rtl::EncodeTime(17, 5, 9, 0);
    EXPECT_EQ(rtl::FormatDateTime("dd/mm/yyyy", momento), "09/03/2011");
    EXPECT_EQ(rtl::FormatDateTime("ddmmyy", momento), "090311");
    EXPECT_EQ(rtl::FormatDateTime("ddmmyyyy", momento), "09032011");
    EXPECT_EQ(rtl::FormatDateTime("hhmmss", momento), "170509");
}

// The pivot is held from both sides, 69 giving 2069 and 70 giving 1970; the values just outside 0
// to 99 are refused, not wrapped.
TEST(AnoDeDoisDigitos, PivotsAtSeventy) {
    EXPECT_EQ(AnoDeDoisDigitos(70), 1970);
    EXPECT_EQ(AnoDeDoisDigitos(99), 1999);
    EXPECT_EQ(AnoDeDoisDigitos(0), 2000);
    EXPECT_EQ(AnoDeDoisDigitos(69), 2069);
    EXPECT_THROW(AnoDeDoisDigitos(100), rtl::EConvertError);
    EXPECT_THROW(AnoDeDoisDigitos(-1), rtl::EConvertError);
}

TEST(InteiroDeDigitos, ReadsDigitsOnly) {
    EXPECT_EQ(InteiroDeDigitos("0000012345"), 12345);
    EXPECT_EQ(InteiroDeDigitos("999999999999999999"), 999999999999999999);
    // The last text has nineteen digits and would fit a signed 64-bit integer, yet it is refused,
    // while the eighteen nines above pass. Empty text is an error too, not zero.
    for (const char* ruim : {"", " 12", "12 ", "-1", "+1", "12a", "1.5", "1234567890123456789"}) {
        EXPECT_THROW(InteiroDeDigitos(ruim), rtl::EConvertError) << '"' << ruim << '"';
    }
}

// Eight digits are taken at once: a wrong character at any place of a word is still refused,
// and named as a digit read alone is, the neighbours of '0' and '9' included.
TEST(InteiroDeDigitos, ReadsLongNumbersEightDigitsAtATime) {
    // The lengths cover a word with a tail of five digits, two full words, one word alone, and
    // tails of one and seven digits.
    EXPECT_EQ(InteiroDeDigitos("1234567890123"), 1234567890123);
    EXPECT_EQ(InteiroDeDigitos("9876543210987654"), 9876543210987654);
    EXPECT_EQ(InteiroDeDigitos("00000000"), 0);
    EXPECT_EQ(InteiroDeDigitos("100000009"), 100000009);
    EXPECT_EQ(InteiroDeDigitos("123456789012345"), 123456789012345);
    for (std::size_t i = 0; i < 13; ++i) {  // the word, and the digits after it
        // '/' and ':' stand just before '0' and just after '9' in ASCII; '\xB9' is '9' with the
        // high bit set, which a check of the low seven bits would let through.
        for (const char ruim : {'/', ':', ' ', 'A', '\xB9'}) {
            std::string texto = "1234567890123";
            texto[i] = ruim;
            EXPECT_THROW(InteiroDeDigitos(texto), rtl::EConvertError) << '"' << texto << '"';
        }
    }
    // Caught by hand because the message matters: it must quote the whole text and the one wrong
    // character, here inside the first eight.
    try {
        InteiroDeDigitos("12345:7890123");
        FAIL() << "a colon was read as a digit";
    } catch (const rtl::EConvertError& e) {
        EXPECT_EQ(e.Message(), "\"12345:7890123\" não é um número: ':' não é um dígito");
    }
}

// The second argument is the text the digit came from, quoted whole in the error.
TEST(ValorDigito, NamesTheTextOfAWrongDigit) {
    EXPECT_EQ(ValorDigito('7', "1573"), 7);
    try {
        ValorDigito('A', "12A4");
        FAIL() << "a letter was read as a digit";
    } catch (const rtl::EConvertError& e) {
        EXPECT_EQ(e.Message(), "\"12A4\" não é um número: 'A' não é um dígito");
    }
}

}  // namespace
}  // namespace bankslips
