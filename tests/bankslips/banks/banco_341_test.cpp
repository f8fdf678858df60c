// Bank 341 through the registry, as the core and the layouts reach it: its name, its check
// digit, its free field and the texts it prints.
#include <gtest/gtest.h>

#include "bankslips/core/despacho_bancos.h"
#include "rtl/exceptions.h"
#include "titulo_341.h"

namespace bankslips {
namespace {

// Checks bank 341's name, check digit, free field and printed texts. The rows of kCasos go through
// one parameterised test, each row giving a slip's raw numbers and the three results they lead to.
// The digit covers agency, account and carteira as well as the nosso número, so changing one input
// of a row can change all its results.
TEST(Banco341, IsNamedAsTheBankNamesItself) {
    TbsBanco banco;
    banco.SetCodigo("341");
    EXPECT_EQ(banco.Nome(), "Banco Itaú S.A.");
}

struct Case341 {
    const char* name;
    const char *agencia, *conta, *carteira, *nossoNumero;
    const char* digito;
    const char* campoLivre;
    const char* nossoNumeroImpresso;
};

// clang-format off
const Case341 kCasos[] = {
    {"TheWorkedExample",  "1234",  "54321",   "157", "123",       "1", "1570000012311234543211000", "157/00000123-1"},
    {"ThePublishedSlip",  "1565",  "13877",   "175", "12345678",  "6", "1751234567861565138771000", "175/12345678-6"},
    {"LongFieldsKeepTheirLastDigits", "01565", "0013877", "0175", "912345678", "6",
                                                                        "1751234567861565138771000", "175/12345678-6"},
    {"ShortFieldsArePaddedWithZeros", "15", "1", "9", "1",       "6", "0090000000160015000011000", "009/00000001-6"},
};
// clang-format on

class Banco341Test : public testing::TestWithParam<Case341> {};

TEST_P(Banco341Test, DigitFreeFieldAndPrintedNossoNumero) {
    const Case341& c = GetParam();
    TbsTitulo titulo = Titulo341(c.agencia, c.conta, c.carteira, c.nossoNumero);
    EXPECT_EQ(titulo.DigitoNossoNumero(), c.digito);
    // The worked example reads 157, 00000123, its digit 1, agency 1234, account 54321, a digit 1
    // over agency and account, and 000. Long numbers lose their leading digits, so 912345678 gives
    // the same field as 12345678; short ones gain zeros on the left.
    EXPECT_EQ(CampoLivreDe(titulo), c.campoLivre);
    TextosBoleto textos;
    FormatarTextosBoleto(titulo, textos);
    EXPECT_EQ(textos.NossoNumero, c.nossoNumeroImpresso);
}

// GoogleTest builds the test names from these strings, so each name in kCasos must be unique and
// hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, Banco341Test, testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Banco341, RewritesEveryTextTheLayoutPrints) {
    TbsTitulo titulo = Titulo341("1234", "54321", "157", "123");
    titulo.Cedente.CodigoCedente = "13877";
    titulo.Cedente.DigitoCodigoCedente = "4 ";
    titulo.Cedente.ContaBancaria.UsoBanco = "  CIP 12 ";
    TextosBoleto textos{"1234/13877", "123-1", "157", "", ""};
    FormatarTextosBoleto(titulo, textos);
    // The printed code is CodigoCedente, 13877, and not the account number 54321 the slip was made
    // with.
    EXPECT_EQ(textos.AgenciaCodigoCedente, "1234/13877-4 ");  // the digit as stored
    EXPECT_EQ(textos.NossoNumero, "157/00000123-1");
    EXPECT_EQ(textos.Carteira, "157");
    EXPECT_EQ(textos.EspecieDocumento, "DM");
    // Only the outer blanks go; the one inside the text stays.
    EXPECT_EQ(textos.UsoBanco, "CIP 12");
}

TEST(Banco341, ALetterInANumberIsAConversionError) {
    EXPECT_THROW(Titulo341("1234", "54321", "157", "12A").DigitoNossoNumero(), rtl::EConvertError);
    EXPECT_THROW(CampoLivreDe(Titulo341("12B4", "54321", "157", "123")), rtl::EConvertError);
}

}  // namespace
}  // namespace bankslips
