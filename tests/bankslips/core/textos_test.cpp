// The text helpers, as a table each: FormatarCampo's fitting and folding, the mask rules of
// AplicarMascara with the masks the batch report and the layouts use, RemoverZerosEsquerda.
#include "bankslips/core/textos.h"

#include <gtest/gtest.h>

#include <string>

#include "bankslips/core/erro_boleto.h"

namespace bankslips {
namespace {

// Runs tables of inputs and expected texts through the helpers that fit fields, lay out masks,
// strip zeros and tell plain ASCII. The two larger tables are const arrays of structs whose rows
// each become a named test; the smaller ones are looped over in place. The results are compared
// byte for byte, and the accented cases hold multi-byte characters, so they also show that places
// are counted by character. The helpers are called directly, with no set-up and no order between
// tests.
struct CampoCase {
    const char* name;
    const char* texto;
    int largura;
    // True keeps the front of the text and fills at the end; false keeps the end and fills at the
    // front. So 123456 in three places right-aligned leaves 456, and 12 in five places becomes
    // 00012.
    bool esquerda;
    // Goes through the same folding as the text: x fills as X, and a point fills as a blank.
    char pad;
    const char* esperado;
};

// clang-format off
const CampoCase kCampos[] = {
    {"AccentsFoldedLeftWithZeros",     "ação",            6, true,  '0', "ACAO00"},
    {"NumberRightWithZeros",           "12",              5, false, '0', "00012"},
    {"RightKeepsTheLastCharacters",    "123456",          3, false, '0', "456"},
    {"LeftKeepsTheFirstCharacters",    "José da Silva",   8, true,  ' ', "JOSE DA "},
    {"PadThatIsNoLetterBecomesBlank",  "ab",              4, true,  '.', "AB  "},
    {"LowerCasePadIsUpperCased",       "1",               3, false, 'x', "XX1"},
    {"TrimmedBeforeFitting",           "  12 ",           4, false, '0', "0012"},
    {"KeptSignsAndABlankForTheOthers", "a?b/c-d;e",       9, true,  ' ', "A B/C-D;E"},
    {"EveryFoldedLetter",              "àéíñõüç",         7, true,  ' ', "AEINOUC"},
    {"OtherLettersBecomeBlanks",       "Åßx",             3, true,  ' ', "  X"},
    {"InnerControlCharacterIsABlank",  "a\tb",            3, true,  ' ', "A B"},
    {"DottedIIsAnAsciiLetterToo",      "itaú",            4, true,  ' ', "ITAU"},
    {"LetterWhoseCapitalIsNotLatin1",  "ÿa",              2, true,  ' ', " A"},
    {"ThreeByteSignAmongLetters",      "ção€x",           5, true,  ' ', "CAO X"},
    {"MalformedByteIsABlank",          "á\xC3x",          3, true,  ' ', "A X"},
    {"EmptyTextIsAllPad",              "",                3, false, '0', "000"},
    {"NoWidthNoText",                  "abc",             0, true,  ' ', ""},
};
// clang-format on

class FormatarCampoTest : public testing::TestWithParam<CampoCase> {};

TEST_P(FormatarCampoTest, FitsTheText) {
    const CampoCase& c = GetParam();
    EXPECT_EQ(FormatarCampo(c.texto, c.largura, c.esquerda, c.pad), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatarCampoTest, testing::ValuesIn(kCampos),
                         [](const auto& info) { return std::string(info.param.name); });

struct MascaraCase {
    const char* name;
    // Three sections parted by semicolons: the places, a 0 saying that the value comes without the
    // literals, and the character for empty places. A leading ! fills from the right, and a
    // backslash makes the next character a literal.
    const char* mascara;
    // May be longer than the mask. The surplus goes to the front with !, so 123456 over !00-00
    // gives 1234-56; otherwise it goes to the end, so 12345678 over seven places gives 12345-678.
    const char* valor;
    // Literals are printed even where no digit reaches them: 1234 over 00000-000 leaves a blank,
    // the hyphen and three more blanks.
    const char* esperado;
};

// clang-format off
const MascaraCase kMascaras[] = {
    {"CpfOfTheLayout",              "!000\\.000\\.000\\-00;0; ",     "12345678901",    "123.456.789-01"},
    {"ShortCpfGetsLeadingBlanks",   "!000\\.000\\.000\\-00;0; ",     "1234567890",     " 12.345.678-90"},
    {"CnpjOfTheLayout",             "!00\\.000\\.000\\/0000\\-00;0; ", "12345678000195", "12.345.678/0001-95"},
    {"CpfOfTheBatchReport",         "!###\\.###\\.###\\.###\\-##;0; ", "12345678901",    "   .123.456.789-01"},
    {"CepKeepsTheDigitBeyondPlaces","#####\\-##;0; ",                "12345678",       "12345-678"},
    {"UnescapedLiteralOfTheLayout", "00000-000;0; ",                 "12345678",       "12345-678"},
    {"ShortValueFillsFromTheLeft",  "00000-000;0; ",                 "1234",           "1234 -   "},
    {"BlankPlaceholderIsTheLast",   "!000\\.000;0;_",                "12",             "___._12"},
    {"LongValueKeepsItsFrontWithBang", "!00\\-00;0; ",               "123456",         "1234-56"},
    {"AccentedCharacterFillsOnePlace", "000-0;0; ",                  "ãé1b",           "ãé1-b"},
    {"EmptyValueIsAllBlanks",       "00000-000;0; ",                 "",               "     -   "},
};
// clang-format on

class AplicarMascaraTest : public testing::TestWithParam<MascaraCase> {};

TEST_P(AplicarMascaraTest, LaysTheValueOut) {
    const MascaraCase& c = GetParam();
    EXPECT_EQ(AplicarMascara(c.mascara, c.valor), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Cases, AplicarMascaraTest, testing::ValuesIn(kMascaras),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AplicarMascara, RefusesAMaskWhoseValueWouldHoldTheLiterals) {
    // A mask without a second section is refused just like one that says 1: in both cases the
    // value would be expected to carry the literals itself.
    for (const char* mascara : {"#####-###", "#####-###;1; "}) {
        EXPECT_THROW(AplicarMascara(mascara, "12345678"), EBoleto) << mascara;
    }
}

TEST(RemoverZerosEsquerda, StartsAtTheFirstSignOrSignificantDigit) {
    // Anything before the first minus or nonzero digit is dropped, letters included: 0a07 loses 0,
    // a and 0 and leaves 7. Zeros alone leave an empty text, not a single 0, so a caller that
    // needs a number has to allow for that.
    const std::pair<const char*, const char*> casos[] = {
        {"000123", "123"}, {"0000", ""}, {"00-5", "-5"}, {"", ""}, {"100", "100"}, {"0a07", "7"},
    };
    for (const auto& [texto, esperado] : casos) {
        EXPECT_EQ(RemoverZerosEsquerda(texto), esperado) << texto;
    }
}

// Read a block and a word at a time: a byte of another character is found at every place,
// the block's, the word's and the last few bytes' alike.
TEST(SoAscii, FindsAByteAboveAsciiAnywhere) {
    EXPECT_TRUE(SoAscii(""));
    // The length is 128 + 3, so reading in blocks or words of a power of two leaves a few bytes
    // over at the end.
    EXPECT_TRUE(SoAscii(std::string(131, '~')));
    for (std::size_t i = 0; i < 131; ++i) {
        std::string texto(131, 'a');
        // The lowest value beyond ASCII, with the top bit alone set, so nothing but a test of that
        // bit can find it.
        texto[i] = '\x80';
        EXPECT_FALSE(SoAscii(texto)) << i;
    }
}

}  // namespace
}  // namespace bankslips
