// The check-digit routines and the due-date factor, by tables of the published values and the
// edge cases of each rule.
#include "bankslips/core/modulos.h"

#include <gtest/gtest.h>

#include "bankslips/core/titulo.h"
#include "mensagem_erro.h"
#include "rtl/exceptions.h"

namespace bankslips {
namespace {

// Feeds digit strings and dates with known answers to the check-digit functions, the due-date
// factor and TbsTitulo::ModuloHsbc, and compares the returned text exactly. The modulo 11 and
// due-date cases sit in const tables whose rows each become a test of their own, while the shorter
// lists are looped over in place. Refusals are checked by exception type or, through
// MensagemDoErro, by their whole message. The tests share nothing but those tables, so they may
// run in any order.
TEST(CalcularModulo10, SumsTheDigitsOfEachProduct) {
    // Weights go 2, 1, 2, 1 from the right, and the digit is what the sum lacks to the next ten:
    // 341917512 sums to 36 and gives 4. A sum of 0 lacks nothing and gives 0, as does the empty
    // text.
    const std::pair<const char*, const char*> casos[] = {
        {"0", "0"},
        {"1", "8"},  // 2 x 1 = 2
        {"5", "9"},  // 2 x 5 = 10, digits summed 1
        {"", "0"},
        // The three fields of the published line of bank 341.
        {"341917512", "4"},
        {"3456786156", "1"},
        {"5138771000", "0"},
    };
    for (const auto& [texto, digito] : casos) {
        EXPECT_EQ(CalcularModulo10(texto), digito) << texto;
    }
}

struct Modulo11Case {
    const char* name;
    const char* texto;
    // The highest weight, counted up from 2 at the rightmost digit before starting over. In
    // 10000000 the 1 is eighth from the right: base 9 gives it weight 9, base 7 has gone round to
    // weight 3.
    int base;
    // The digit is 11 less the remainder, with 10 and 11 both written 0: 237 weighs 14 + 9 + 8 =
    // 31, leaves 9 and gives 2, while 104 weighs 12, leaves 1 and gives 0.
    const char* plano;
    const char* resto;
    // Parts from plano where the remainder is 0: 11 - 0 = 11 becomes 1 instead of 0.
    const char* alternativo;
};

// clang-format off
const Modulo11Case kModulo11[] = {
    {"Bank001",              "001",      9, "9", "2",  "9"},
    {"Bank237",              "237",      9, "2", "9",  "2"},
    {"Bank341",              "341",      9, "7", "4",  "7"},
    {"Bank104",              "104",      9, "0", "1",  "0"},
    {"RemainderZero",        "0",        9, "0", "0",  "1"},
    {"RemainderOne",         "6",        9, "0", "1",  "0"},
    {"RemainderTenIsTwoCharacters", "5", 9, "1", "10", "1"},
    {"WeightsRestartAfterTheBase",  "10000000", 7, "8", "3", "8"},
    {"WeightsReachTheBase",  "10000000", 9, "2", "9",  "2"},
};
// clang-format on

class Modulo11Test : public testing::TestWithParam<Modulo11Case> {};

TEST_P(Modulo11Test, GivesTheDigitTheRemainderAndTheAlternative) {
    const Modulo11Case& c = GetParam();
    EXPECT_EQ(CalcularModulo11(c.texto, c.base), c.plano);
    EXPECT_EQ(CalcularModulo11(c.texto, c.base, true), c.resto);
    EXPECT_EQ(CalcularModulo11Alternativo(c.texto, c.base), c.alternativo);
    EXPECT_EQ(CalcularModulo11Alternativo(c.texto, c.base, true), c.resto);
    // The Peso9 function takes no base, so the row of base 7 has no answer to hold against it.
    if (c.base == 9) {
        EXPECT_EQ(CalcularModulo11Peso9(c.texto), c.plano);
    }
}

// The row's name becomes part of the test's name, so it must be unique and hold nothing but
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Modulo11Test, testing::ValuesIn(kModulo11),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CalcularModulo10Pesos1973, WeighsFromTheLeftWithoutComplement) {
    // Bank 453: agency 1234, contract 12 1234567 1, nosso número 7654321.
    EXPECT_EQ(CalcularModulo10Pesos1973("123412123456717654321"), "5");
    EXPECT_EQ(CalcularModulo10Pesos1973("9"), "0");  // the first weight is 0
    // The sum's last figure is the answer as it stands; a complement to ten would turn this 9 into
    // 1.
    EXPECT_EQ(CalcularModulo10Pesos1973("09"), "9");
    EXPECT_EQ(MensagemDoErro([] { CalcularModulo10Pesos1973(std::string(22, '1')); }),
              "O módulo 10 de pesos 1973 lê no máximo 21 dígitos: \"" + std::string(22, '1') +
                  "\" tem 22");
}

TEST(CheckDigits, ACharacterThatIsNoDigitIsAConversionError) {
    for (const char* texto : {"12 4", "12A4", "-1"}) {
        EXPECT_THROW(CalcularModulo10(texto), rtl::EConvertError) << texto;
        EXPECT_THROW(CalcularModulo11(texto, 9), rtl::EConvertError) << texto;
        EXPECT_THROW(CalcularModulo11Alternativo(texto, 9), rtl::EConvertError) << texto;
        EXPECT_THROW(CalcularModulo10Pesos1973(texto), rtl::EConvertError) << texto;
    }
}

struct FatorCase {
    const char* name;
    int ano, mes, dia;
    // Past 9999 the count drops by 9000 to stay within four digits: 22/02/2025 is day 10000 and
    // 14/10/2049 is day 19000, and both come out as 1000.
    const char* fator;
};

// clang-format off
const FatorCase kFatores[] = {
    {"TheBaseDay",             1997, 10,  7, "0"},
    {"TheThousandthDay",       2000,  7,  3, "1000"},
    {"PublishedSlipOf341",     2011,  3,  9, "4901"},
    {"LastDayBeforeRestart",   2025,  2, 21, "9999"},
    {"RestartsAtAThousand",    2025,  2, 22, "1000"},
    {"DayAfterTheRestart",     2025,  2, 23, "1001"},
    {"LastOfTheNewCycle",      2049, 10, 13, "9999"},
    {"RestartsAgainAfter9000Days", 2049, 10, 14, "1000"},
};
// clang-format on

class FatorVencimentoTest : public testing::TestWithParam<FatorCase> {};

TEST_P(FatorVencimentoTest, CountsTheDays) {
    const FatorCase& c = GetParam();
    const rtl::TDateTime dia = rtl::EncodeDate(c.ano, c.mes, c.dia);
    EXPECT_EQ(CalcularFatorVencimento(dia), c.fator);
    EXPECT_EQ(CalcularFatorVencimento(dia + 0.75), c.fator);  // the time of day is dropped
}

INSTANTIATE_TEST_SUITE_P(Cases, FatorVencimentoTest, testing::ValuesIn(kFatores),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CalcularFatorVencimento, NoDueDateIsZeroAndAnEarlierOneIsRefused) {
    // As a date, 0 lies in 1899, long before the base, yet it is answered and not refused because
    // it means that no due date was set.
    EXPECT_EQ(CalcularFatorVencimento(0), "0");
    EXPECT_EQ(MensagemDoErro([] { CalcularFatorVencimento(rtl::EncodeDate(1997, 10, 6)); }),
              "O vencimento 06/10/1997 é anterior a 07/10/1997, a base do fator de vencimento");
}

TEST(ModuloHsbc, AddsThreeDecimalTextsIntoTheShortestText) {
    EXPECT_EQ(TbsTitulo::ModuloHsbc("1,5", "2", "0,25"), "3,75");
    EXPECT_EQ(TbsTitulo::ModuloHsbc("0001234567", "0", " 1 "), "1234568");
    EXPECT_EQ(TbsTitulo::ModuloHsbc("0,5", "0,5", "0"), "1");
    EXPECT_THROW(TbsTitulo::ModuloHsbc("12A", "0", "0"), rtl::EConvertError);
}

}  // namespace
}  // namespace bankslips
