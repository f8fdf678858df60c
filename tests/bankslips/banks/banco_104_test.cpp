// Bank 104 through the registry: its name, its check digit over seventeen digits, the free field
// that interleaves them with the beneficiary code, and the texts it prints.
#include <gtest/gtest.h>

#include "bankslips/core/despacho_bancos.h"
#include "lote_104.h"

namespace bankslips {
namespace {

// Checks what bank 104 computes and prints for a slip. Each test takes a slip from Titulo104 and
// overrides the fields it is about; the check digit is asked of the slip and the free field of
// CampoLivreDe. FormatarTextosBoleto writes into a TextosBoleto the caller passes in, so a test
// can fill it first and see what gets replaced.
TEST(Banco104, DigitAndFreeField) {
    struct Case {
        const char *name, *nossoNumero, *codigoCedente, *digitoCedente;
        bool seteDigitos;
        const char *digito, *campoLivre;
    } casos[] = {
        {"ThePublishedExample", "14000000000000001", "123456", "7", false, "4",
         "1234567000100040000000014"},
        {"ASevenDigitCodeHasNoDigit", "14000000000000001", "1234567", "9", true, "4",
         "1234567000100040000000014"},
        {"AShortNumberIsPadded", "1001", "123456", "7", false, "4", "1234567000000000000010017"},
    };
    for (const Case& c : casos) {
        TbsTitulo titulo = Titulo104();
        titulo.NossoNumero = c.nossoNumero;
        titulo.Cedente.CodigoCedente = c.codigoCedente;
        titulo.Cedente.DigitoCodigoCedente = c.digitoCedente;
        titulo.Cedente.Cedente7posicoes = c.seteDigitos;
        EXPECT_EQ(titulo.DigitoNossoNumero(), c.digito) << c.name;
        // The 25 digits are the code and its digit, 1234567, then 000, 1, 000, 4 and 000000001 out
        // of 14000000000000001, and a last digit over those 24. That last one is not the nosso
        // número's own digit: 1001 has digit 4, yet its free field ends in 7. A seven-digit code
        // fills the first seven places itself, so digit 9 appears nowhere.
        EXPECT_EQ(CampoLivreDe(titulo), c.campoLivre) << c.name;
    }
    EXPECT_EQ(Titulo104().Cedente.ContaBancaria.Banco.Nome(), "Caixa Econ. Federal");
}

TEST(Banco104, RewritesEveryTextTheLayoutPrints) {
    TbsTitulo titulo = Titulo104();
    titulo.NossoNumero = "14000000000000001";
    titulo.Carteira = "rg1";
    titulo.Cedente.DigitoCodigoCedente = " 7";
    titulo.Cedente.ContaBancaria.UsoBanco = " CIP ";
    TextosBoleto textos;
    FormatarTextosBoleto(titulo, textos);
    EXPECT_EQ(textos.AgenciaCodigoCedente, "1234/123456- 7");  // the digit as stored
    EXPECT_EQ(textos.NossoNumero, "14000000000000001-4");
    EXPECT_EQ(textos.Carteira, "RG");
    EXPECT_EQ(textos.UsoBanco, "CIP");
    // The switch to seven positions pads only the code, 123456 to 0123456; the stored digit is
    // printed in both forms.
    titulo.Cedente.Cedente7posicoes = true;
    FormatarTextosBoleto(titulo, textos);
    EXPECT_EQ(textos.AgenciaCodigoCedente, "1234/0123456- 7");
}

TEST(Banco104, PrintsTheDocumentKindsItKnows) {
    struct Case {
        TEspecieDocumento especie;
        const char* texto;
    } casos[] = {{edApoliceSeguro, "AP"}, {edDuplicataMercantialIndicacao, "DMI"},
                 {edFatura, "FAT"},       {edNotaCreditoExportacao, "NCE"},
                 {edRecibo, "RC"},        {edTriplicataServico, "TS"},
                 {edContrato, ""},        {edOutros, ""},
                 {edWarrant, ""}};
    for (const Case& c : casos) {
        TbsTitulo titulo = Titulo104();
        titulo.NossoNumero = "1";
        titulo.EspecieDocumento = c.especie;
        // The fourth text is the document kind, filled beforehand so that a kind without an
        // abbreviation is seen to clear it instead of leaving it as it was.
        TextosBoleto textos{"", "", "", "do layout", ""};
        FormatarTextosBoleto(titulo, textos);
        EXPECT_EQ(textos.EspecieDocumento, c.texto) << c.especie;
    }
}

}  // namespace
}  // namespace bankslips
