// Bank 653 through the registry: its name, its check digit of the nosso número alone, and the
// free field and printed nosso número that carry no check digit.
#include <gtest/gtest.h>

#include "bankslips/core/despacho_bancos.h"
#include "bankslips/core/titulo.h"

namespace bankslips {
namespace {

// Checks bank 653 on slips from Titulo653, which fixes agency, beneficiary and carteira and leaves
// the nosso número and the company code to the case. The same slip then gives the digit, the free
// field and the printed texts. A last test looks for that free field inside the whole bar code.
TbsTitulo Titulo653(const char* nossoNumero, const char* codigoEmpresa) {
    TbsTitulo titulo;
    titulo.Cedente.ContaBancaria.Banco.SetCodigo("653");
    titulo.Cedente.ContaBancaria.CodigoAgencia = "12";
    titulo.Cedente.ContaBancaria.UsoBanco = " CIP ";
    titulo.Cedente.CodigoCedente = "445566";
    titulo.Cedente.DigitoCodigoCedente = "7 ";
    titulo.Cedente.CodigoEmpresaBanco = codigoEmpresa;
    titulo.Carteira = "9";
    titulo.NossoNumero = nossoNumero;
    return titulo;
}

TEST(Banco653, DigitFreeFieldAndPrintedTexts) {
    struct Case {
        const char *name, *nossoNumero, *codigoEmpresa, *digito, *campoLivre, *impresso;
    } casos[] = {
        {"TheWorkedExample", "1234567", "998877", "4", "3000001234567009988770000", "01234567"},
        {"LongFieldsKeepTheirLastDigits", "9912345678", "1234567890", "2",
         "3000012345678345678900000", "12345678"},
    };
    for (const Case& c : casos) {
        TbsTitulo titulo = Titulo653(c.nossoNumero, c.codigoEmpresa);
        // Only the last eight digits count. For 12345678, doubling every other digit from the
        // right and adding the digits of each product gives 38, and 2 completes it to 40; with the
        // leading 99 the sum would be 56 and the digit 4.
        EXPECT_EQ(titulo.DigitoNossoNumero(), c.digito) << c.name;
        // The field is 30000, eight digits of nosso número, eight of company code and 0000, so
        // 1234567890 enters as 34567890.
        EXPECT_EQ(CampoLivreDe(titulo), c.campoLivre) << c.name;
        TextosBoleto textos{"", "", "", "", "do layout"};
        FormatarTextosBoleto(titulo, textos);
        EXPECT_EQ(textos.NossoNumero, c.impresso) << c.name;
        EXPECT_EQ(textos.AgenciaCodigoCedente, "0012/000445566-7 ") << c.name;
        EXPECT_EQ(textos.Carteira, "009") << c.name;
        EXPECT_EQ(textos.EspecieDocumento, "DM") << c.name;
        EXPECT_EQ(textos.UsoBanco, "CIP") << c.name;
    }
    TbsBanco banco;
    banco.SetCodigo("653");
    EXPECT_EQ(banco.Nome(), "Banco Indusval S. A. - Voiter");
}

TEST(Banco653, ItsBarCodeCarriesTheFreeField) {
    TbsTitulo titulo = Titulo653("1234567", "998877");
    titulo.DataVencimento = 0;
    titulo.ValorDocumento = 100;
    // The free field is the last 25 of the bar code's 44 digits, hence the 19 skipped.
    EXPECT_EQ(titulo.CodigoBarra().Codigo.substr(19), "3000001234567009988770000");
}

}  // namespace
}  // namespace bankslips
