// The receiver's values as the payload keeps them, and the kinds of PIX keys.
#include <gtest/gtest.h>

#include "bankslips/pix/chave_pix.h"
#include "bankslips/pix/pix_cd_psp.h"
#include "bankslips/pix/pix_exception.h"
#include "bankslips/pix/recebedor.h"
#include "pix_bank_test.h"

namespace pix {
namespace {

struct TextoCase {
    const char* name;
    const char* entrada;
    const char* nome;
    const char* cidade;
};

class RecebedorTexto : public testing::TestWithParam<TextoCase> {};

TEST_P(RecebedorTexto, FoldsTrimsAndCuts) {
    const TextoCase& c = GetParam();
    TPixRecebedor recebedor;
    recebedor.SetNome(c.entrada);
    recebedor.SetCidade(c.entrada);
    EXPECT_EQ(recebedor.Nome(), c.nome);
    EXPECT_EQ(recebedor.Cidade(), c.cidade);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RecebedorTexto,
    testing::Values(TextoCase{"AccentsFolded", "  Comércio São João de Deus Ltda ",
                              "Comercio Sao Joao de Deus", "Comercio Sao Jo"},
                    TextoCase{"CutLeavesNoTrailingBlank", "Padaria Pão Quente e Cia Sul",
                              "Padaria Pao Quente e Cia", "Padaria Pao Que"},
                    TextoCase{"OtherCharactersBlank", "Bar\tdo Zé ★ 24h", "Bar do Ze   24h",
                              "Bar do Ze   24h"},
                    TextoCase{"BrokenUtf8Blank", "Loja\xC3", "Loja", "Loja"},
                    TextoCase{"UpperLatin1", "ÀÇÑÖØÜÝß", "ACNOOUYs", "ACNOOUYs"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Recebedor, RefusesAnUnknownStateOrCategoryAndKeepsTheOldValue) {
    TPixRecebedor recebedor;
    recebedor.SetUF(" SP ");
    EXPECT_EQ(recebedor.UF(), "SP");
    EXPECT_THROW(recebedor.SetUF("XX"), EPixError);
    EXPECT_EQ(recebedor.UF(), "SP");
    recebedor.SetUF("");
    EXPECT_EQ(recebedor.UF(), "");

    for (const int valido : {0, 100, 5411, 9999}) {
        recebedor.SetCodCategoriaComerciante(valido);
        EXPECT_EQ(recebedor.CodCategoriaComerciante(), valido);
    }
    for (const int invalido : {1, 99, 10000, -5}) {
        try {
            recebedor.SetCodCategoriaComerciante(invalido);
            FAIL() << invalido;
        } catch (const EPixError& erro) {
            EXPECT_EQ(erro.Message(), "MCC fora da Faixa, 0100-9999");
        }
    }
    EXPECT_EQ(recebedor.CodCategoriaComerciante(), 9999);

    recebedor.SetCEP("88010-000");
    EXPECT_EQ(recebedor.CEP(), "88010000");
}

struct ChaveCase {
    const char* name;
    const char* chave;
    TPixTipoChave tipo;
};

class TipoChave : public testing::TestWithParam<ChaveCase> {};

TEST_P(TipoChave, IsDetected) {
    EXPECT_EQ(DetectarTipoChave(GetParam().chave), GetParam().tipo);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TipoChave,
    testing::Values(
        ChaveCase{"Cpf", "12345678909", TPixTipoChave::tchCPF},
        ChaveCase{"CpfWrongDigit", "12345678900", TPixTipoChave::tchNenhuma},
        ChaveCase{"CpfOneDigitRepeated", "11111111111", TPixTipoChave::tchNenhuma},
        ChaveCase{"Cnpj", "11222333000181", TPixTipoChave::tchCNPJ},
        ChaveCase{"CnpjWrongDigit", "11222333000182", TPixTipoChave::tchNenhuma},
        ChaveCase{"Phone", "+5511987654321", TPixTipoChave::tchCelular},
        ChaveCase{"PhoneWithoutPlus", "5511987654321", TPixTipoChave::tchNenhuma},
        ChaveCase{"Email", "pix@exemplo.com.br", TPixTipoChave::tchEmail},
        ChaveCase{"EmailWithBlank", "pix @exemplo.com.br", TPixTipoChave::tchNenhuma},
        ChaveCase{"EmailTooLong",
                  "a2345678901234567890123456789012345678901234567890123456789012345678901@ex.com",
                  TPixTipoChave::tchNenhuma},
        ChaveCase{"RandomKey", "123e4567-e12b-12d1-a456-426655440000", TPixTipoChave::tchAleatoria},
        ChaveCase{"RandomKeyMisplacedDash", "123e4567e-12b-12d1-a456-426655440000",
                  TPixTipoChave::tchNenhuma},
        ChaveCase{"Empty", "", TPixTipoChave::tchNenhuma}),
    [](const auto& info) { return std::string(info.param.name); });

class ChavePIX : public pix_test::PixBankTest {};

TEST_F(ChavePIX, IsTrimmedOrRefusedByItsKind) {
    psp_->SetChavePIX("  pix@exemplo.com.br ");
    EXPECT_EQ(psp_->ChavePIX(), "pix@exemplo.com.br");
    EXPECT_EQ(psp_->TipoChave(), TPixTipoChave::tchEmail);
    try {
        psp_->SetChavePIX(" 12345678900 ");
        FAIL() << "accepted";
    } catch (const EPixError& erro) {
        EXPECT_EQ(erro.Message(), "Chave Inválida: 12345678900");
    }
    EXPECT_EQ(psp_->ChavePIX(), "pix@exemplo.com.br");
}

}  // namespace
}  // namespace pix
