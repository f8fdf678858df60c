// The slip's bar code and digitable line on bank 341, the first real bank: the published slip,
// a table of slips whose line digits and general digit the test recomputes in its own way, the
// codes that are refused instead of printed, and the Interleaved 2 of 5 picture read back by
// zbarimg from a 300-dpi rendering, as a bank's reader would read the print.
#include "bankslips/core/codigo_barras.h"

#include <gtest/gtest.h>

#include "bankslips/core/registro_bancos.h"
#include "bankslips/core/titulo.h"
#include "leitura_codigo.h"
#include "mensagem_erro.h"
#include "support/temp_dir.h"
#include "titulo_341.h"

namespace bankslips {
namespace {

using rtl::Currency;

TbsTitulo Titulo341Devido(const char* agencia, const char* conta, const char* carteira,
                          const char* nossoNumero, rtl::TDateTime vencimento,
                          std::int64_t centavos) {
    TbsTitulo titulo = Titulo341(agencia, conta, carteira, nossoNumero);
    titulo.DataVencimento = vencimento;
    // Currency counts ten-thousandths, so cents are multiplied by 100: 295295 cents become
    // 29529500, which is 2.952,95.
    titulo.ValorDocumento = Currency::FromScaled(centavos * 100);
    return titulo;
}

TbsTitulo TituloPublicado() {
    return Titulo341Devido("1565", "13877", "175", "12345678", rtl::EncodeDate(2011, 3, 9), 295295);
}

// The code splits into bank 341, currency 9, general digit 3, due factor 4901, amount 0000295295
// and a 25-digit free field starting 17512. The line's first field takes 3419 and 17512 and adds
// its own check digit: doubling every second digit from the right and adding the digits gives 36,
// and 40 - 36 = 4, hence 34191.75124.
TEST(CodigoBarra, ThePublishedSlipOfBank341) {
    TbsTitulo titulo = TituloPublicado();
    const TbsCobCodBar codigo = titulo.CodigoBarra();
    EXPECT_EQ(codigo.Codigo, "34193490100002952951751234567861565138771000");
    EXPECT_EQ(codigo.LinhaDigitavel(), "34191.75124 34567.861561 51387.710000 3 49010000295295");
}

// The expected digits follow modulo 11 with weights 2, 3 and 4 from the right. For 341 the sum is
// 2 + 12 + 12 = 26, the remainder 4 and the digit 7. For 104 the sum 12 leaves 1, and the
// resulting 10 is written as 0. No code gives no digit.
TEST(CodigoBarra, TheBankCodesCheckDigits) {
    const std::pair<const char*, const char*> casos[] = {
        {"001", "9"}, {"237", "2"}, {"341", "7"}, {"104", "0"}, {"", ""}};
    for (const auto& [codigo, digito] : casos) {
        TbsBanco banco;
        banco.SetCodigo(codigo);
        EXPECT_EQ(banco.Digito(), digito) << codigo;
    }
}

// One slip and the full code expected for it. The three GeneralRemainder cases aim at the edges of
// the general digit: their weighted sums are 815, 825 and 802, leaving 1, 0 and 10 modulo 11.
// Remainders 1 and 0 would give 10 and 11, which do not fit one digit and become 1, while 10 gives
// 1 directly. The due factor is 1000 on 22 February 2025 and again on 14 October 2049, and 0000
// without a due date.
struct SlipCase {
    const char* name;
    const char *agencia, *conta, *carteira, *nossoNumero;
    int ano, mes, dia;  // ano 0: no due date
    std::int64_t centavos;
    const char* codigo;
};

// clang-format off
const SlipCase kSlips[] = {
    {"Published",             "1565", "13877", "175", "12345678", 2011,  3,  9, 295295,     "34193490100002952951751234567861565138771000"},
    {"GeneralRemainderOne",   "1565", "13877", "175", "4",        2011,  3,  9, 295295,     "34191490100002952951750000000461565138771000"},
    {"GeneralRemainderZero",  "1565", "13877", "175", "23",       2011,  3,  9, 295295,     "34191490100002952951750000002361565138771000"},
    {"GeneralRemainderTen",   "1565", "13877", "175", "5",        2011,  3,  9, 295295,     "34191490100002952951750000000531565138771000"},
    {"AmountOf123_45",        "1234", "54321", "157", "123",      2026,  1, 15, 12345,      "34192132700000123451570000012311234543211000"},
    {"OneCentOnTheRestart",   "0001", "00001", "109", "99999999", 2025,  2, 22, 1,          "34191100000000000011099999999940001000017000"},
    {"LargestAmountSecondCycle", "9999", "99999", "999", "1",     2049, 10, 14, 9999999999, "34196100099999999999990000000109999999999000"},
    {"NoDueDate",             "1565", "13877", "175", "12345678", 0,     0,  0, 295295,     "34194000000002952951751234567861565138771000"},
};
// clang-format on

class SlipTest : public testing::TestWithParam<SlipCase> {};

TEST_P(SlipTest, CodeAndLineCarryTheirCheckDigits) {
    const SlipCase& c = GetParam();
    // Date 0 is how a slip says it has no due date, so EncodeDate is not called with a zero year.
    const rtl::TDateTime vencimento = c.ano == 0 ? 0 : rtl::EncodeDate(c.ano, c.mes, c.dia);
    TbsTitulo titulo =
        Titulo341Devido(c.agencia, c.conta, c.carteira, c.nossoNumero, vencimento, c.centavos);
    const TbsCobCodBar codigoBarra = titulo.CodigoBarra();
    const std::string& codigo = codigoBarra.Codigo;
    EXPECT_EQ(codigo, c.codigo);
    // The comparison with the table pins the exact code; this call checks the code and the line's
    // digits independently of the table.
    ConfereCodigoELinha(codigo, codigoBarra.LinhaDigitavel());
    // The amount fills ten digits from index 9, padded with zeros on the left: 12345 becomes
    // 0000012345, and 9999999999 needs no padding.
    EXPECT_EQ(codigo.substr(9, 10), std::string(10 - std::to_string(c.centavos).size(), '0') +
                                        std::to_string(c.centavos));
}

// The case name becomes part of the test name, where googletest accepts only letters, digits and
// underscores; hence 123_45 for the amount.
INSTANTIATE_TEST_SUITE_P(Bank341, SlipTest, testing::ValuesIn(kSlips),
                         [](const auto& info) { return std::string(info.param.name); });

// A bank of the test whose free field is whatever the slip's nosso número says.
class BancoDeCampoLivreDado : public ClasseBanco {
  public:
    // Returned unchanged, so a wrong length or a letter reaches the checks made when the code is
    // assembled.
    std::string GetCampoLivreCodigoBarra(const TbsTitulo& titulo) const override {
        return titulo.NossoNumero;
    }
};
const RegistroBanco<BancoDeCampoLivreDado> kCampoLivreDado("TbsBanco994");

TEST(CodigoBarra, RefusesACodeNoReaderCouldScanOrThatCarriesAnotherAmount) {
    // The amount here is in ten-thousandths, unlike the cents of Titulo341Devido:
    // 1'000'000'000'000 is 100.000.000,00, one cent above the limit.
    auto titulo = [](const char* banco, const char* campoLivre, std::int64_t escalado) {
        TbsTitulo t;
        t.Cedente.ContaBancaria.Banco.SetCodigo(banco);
        t.NossoNumero = campoLivre;
        t.DataVencimento = rtl::EncodeDate(2026, 1, 15);
        t.ValorDocumento = Currency::FromScaled(escalado);
        t.ChaveASBACE = "kept";
        return t;
    };
    const std::string campo25(25, '1');
    // The code quoted for the letter case has 43 characters, because the general digit is missing:
    // it cannot be computed over a letter. Bank 229 is looked up as 237, so the message names 237.
    struct Case {
        const char* name;
        TbsTitulo titulo;
        std::string mensagem;
    } casos[] = {
        {"AHundredMillion", titulo("994", campo25.c_str(), 1'000'000'000'000),
         "O valor 100.000.000,00 não cabe no código de barras do banco 994, que vai de 0,00 a "
         "99.999.999,99"},
        {"NegativeAmount", titulo("994", campo25.c_str(), -10000),
         "O valor -1,00 não cabe no código de barras do banco 994, que vai de 0,00 a "
         "99.999.999,99"},
        {"ShortFreeField", titulo("994", "123456789012345678901234", 10000),
         "O campo livre do código de barras do banco 994 tem 24 caracteres em vez de 25: "
         "\"123456789012345678901234\""},
        {"FreeFieldWithALetter", titulo("994", "12345678901234567890123P4", 10000),
         "O código de barras do banco 994 teria caracteres que não são dígitos: "
         "\"99491327000000010012345678901234567890123P4\""},
        {"BankWithoutClass", titulo("999", campo25.c_str(), 10000),
         "Os boletos para o banco 999 não estão disponíveis"},
        {"Bank229NamedAs237", titulo("229", campo25.c_str(), 10000),
         "Os boletos para o banco 237 não estão disponíveis"},
    };
    for (Case& c : casos) {
        EXPECT_EQ(MensagemDoErro([&] { c.titulo.CodigoBarra(); }), c.mensagem) << c.name;
        // A refused slip keeps its key, so the refusal must come before the slip is changed.
        EXPECT_EQ(c.titulo.ChaveASBACE, "kept") << c.name;
    }
    // The largest amount that fits, 99.999.999,99, fills all ten digits with nines.
    TbsTitulo maior = titulo("994", campo25.c_str(), 999'999'999'900);
    EXPECT_EQ(maior.CodigoBarra().Codigo.substr(9, 10), "9999999999");
    EXPECT_EQ(maior.ChaveASBACE, "");  // cleared for every bank but 021
}

TEST(PadraoInterleaved2of5, InterleavesPairsBetweenStartAndStop) {
    const std::string codigo = TituloPublicado().CodigoBarra().Codigo;
    const std::string padrao = PadraoInterleaved2of5(codigo);
    // 4 modules of start, 22 pairs of 10 and 3 of stop make 227, so the stop begins at index 224.
    EXPECT_EQ(padrao.size(), 227u);
    EXPECT_EQ(padrao.substr(0, 4), "0000");
    EXPECT_EQ(padrao.substr(224), "100");
    // "12": the bars of 1 (10001) interleaved with the spaces of 2 (01001).
    EXPECT_EQ(PadraoInterleaved2of5("12"),
              "0000"
              "1001000011"
              "100");
    // Digits are encoded in pairs, so an odd count gets a zero in front.
    EXPECT_EQ(PadraoInterleaved2of5("123"), PadraoInterleaved2of5("0123"));
    // A space is refused like a letter, with the text "Erro" instead of an exception.
    EXPECT_EQ(PadraoInterleaved2of5("12 4"), "Erro");
    EXPECT_EQ(PadraoInterleaved2of5("1A"), "Erro");
}

TEST(Imagem, IsFiftyPixelsHighWithANarrowPixelAndAWideThree) {
    // Imagem needs nothing but Codigo, so no slip stands behind this object.
    TbsCobCodBar codigo;
    codigo.Codigo = TituloPublicado().CodigoBarra().Codigo;
    const report::Picture imagem = codigo.Imagem();
    // 4 start + 44 digits of 3 narrow and 2 wide + stop of 3, 1 and 1.
    EXPECT_EQ(imagem.Width(), 4 + 44 * 9 + 5);
    EXPECT_EQ(imagem.Height(), 50);
    // The first and last rows are both checked, so the bars must run the full height. Pixels 0 to
    // 3 are the start pattern of narrow bar, space, bar, space; the right edge is read backwards.
    for (int y : {0, 49}) {
        EXPECT_TRUE(imagem.IsDark(0, y));
        EXPECT_FALSE(imagem.IsDark(1, y));
        EXPECT_TRUE(imagem.IsDark(2, y));
        EXPECT_FALSE(imagem.IsDark(3, y));
        EXPECT_TRUE(imagem.IsDark(imagem.Width() - 1, y));   // the stop's narrow bar
        EXPECT_FALSE(imagem.IsDark(imagem.Width() - 2, y));  // its narrow space
        EXPECT_TRUE(imagem.IsDark(imagem.Width() - 3, y));   // the end of its wide bar
    }
}

// A bad code yields a picture of fixed size with text in it, not an exception.
TEST(Imagem, OfACodeThatIsNotAllDigitsReadsErro) {
    TbsCobCodBar codigo;
    codigo.Codigo = "3419X";
    const report::Picture imagem = codigo.Imagem();
    EXPECT_EQ(imagem.Width(), 50);
    EXPECT_EQ(imagem.Height(), 50);
    EXPECT_TRUE(imagem.IsDark(2, 2));  // the top-left corner of the E
    EXPECT_FALSE(imagem.IsDark(1, 1));
    EXPECT_FALSE(imagem.IsDark(49, 49));
}

TEST(Imagem, ReadsBackAsTheSame44DigitsAt300Dpi) {
    support::TempDir pasta;
    TbsCobCodBar codigo;
    codigo.Codigo = TituloPublicado().CodigoBarra().Codigo;
    const std::string png = pasta.file("ficha.png");
    GravaFichasComCodigos({codigo}, png);

    // zbarimg prints one line per symbol with its type in front. Comparing the whole output also
    // rules out a second, false reading, and 44 digits are even, so no zero is added in front.
    EXPECT_EQ(LeComZbarimg({png}), "I2/5:" + codigo.Codigo + "\n");
}

}  // namespace
}  // namespace bankslips
