// BR Code payloads against the central bank's published example and check value, the
// receiver's messages, and a QR code of the payload read back by zbarimg.
#include "bankslips/pix/br_code.h"

#include <gtest/gtest.h>
#include <qrencode.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include "bankslips/pix/pix_cd_loc.h"
#include "bankslips/pix/pix_cd_psp.h"
#include "bankslips/pix/pix_exception.h"
#include "support/temp_dir.h"

namespace pix {
namespace {

// Checks the payload text that the static and dynamic builders return, first against fixed strings
// and then through a real QR reader. The first tests call the CRC and builder functions directly;
// later ones go through the client, whose receiver fields must be filled before it generates.
// Failures are expected as an exception whose message is compared whole. The last test joins both
// helpers at the end: one draws the payload to a picture, the other has an external program read
// it back. That test needs zbarimg on the path.
constexpr const char* kChaveDoManual = "123e4567-e12b-12d1-a456-426655440000";

// Fills a receiver through its setters. The defaults stand for absent values: an empty CEP leaves
// field 61 out of the payload, while a category of 0 is still written, as "52040000".
TPixRecebedor Recebedor(const char* nome, const char* cidade, const char* cep = "", int mcc = 0) {
    TPixRecebedor recebedor;
    recebedor.SetNome(nome);
    recebedor.SetCidade(cidade);
    recebedor.SetCEP(cep);
    recebedor.SetCodCategoriaComerciante(mcc);
    return recebedor;
}

// The empty input gives back the register's starting value, 0xFFFF, so the pair pins down both the
// start value and the polynomial steps.
TEST(CRC16CCITT, HasTheCheckValueOfItsCatalogue) {
    EXPECT_EQ(CRC16CCITT("123456789"), 0x29B1);
    EXPECT_EQ(CRC16CCITT(""), 0xFFFF);
}

// Each field is a two-digit id, a two-digit length and the value. Field 26 is 58 long: 18 for
// "0014br.gov.bcb.pix" plus 40 for "0136" and the 36-character key. The unset amount leaves no
// field 54, and an empty txid becomes "***".
TEST(BRCode, StaticPayloadIsTheManualsExample) {
    EXPECT_EQ(BRCodeEstatico(Recebedor("Fulano de Tal", "BRASILIA"), kChaveDoManual, {}, "", ""),
              "00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-42665544000052040000530398"
              "65802BR5913Fulano de Tal6008BRASILIA62070503***63041D3D");
}

// Lengths count the text as written: "São Paulo" turns into "Sao Paulo", hence 09. Field 26 grows
// to 53, that is 18 + 22 for the key + 13 for the information, and the amount is written with a
// point as "1234.57".
TEST(BRCode, StaticPayloadCarriesInformationAmountTxidAndCategory) {
    EXPECT_EQ(BRCodeEstatico(Recebedor("Loja Exemplo", "São Paulo", "", 5411), "pix@exemplo.com.br",
                             rtl::StrToCurr("1234,57"), "Pedido 42", "PEDIDO42"),
              "00020126530014br.gov.bcb.pix0118pix@exemplo.com.br0209Pedido 4252045411530398654071"
              "234.575802BR5912Loja Exemplo6009Sao Paulo62120508PEDIDO4263044969");
}

// "010212" marks the payload as one-use. The location takes subfield 25 in place of a key, and the
// CEP loses its dash to fit "6108".
TEST(BRCode, DynamicPayloadPointsAtTheLocationForOneUse) {
    const std::string esperado =
        "00020101021226520014br.gov.bcb.pix2530pix.example.com/qr/v2/9d36b84f5204000053039865405"
        "10.505802BR5912Loja Exemplo6009Sao Paulo61080131010062070503***63042F67";
    const TPixRecebedor recebedor = Recebedor("Loja Exemplo", "Sao Paulo", "01310-100");
    EXPECT_EQ(
        BRCodeDinamico(recebedor, "pix.example.com/qr/v2/9d36b84f", rtl::StrToCurr("10,5"), ""),
        esperado);
    EXPECT_EQ(BRCodeDinamico(recebedor, "https://pix.example.com/qr/v2/9d36b84f",
                             rtl::StrToCurr("10,5"), ""),
              esperado);
}

TEST(BRCode, RefusesWhatTheFieldsCannotHold) {
    const TPixRecebedor recebedor = Recebedor("Loja", "Recife");
    // Lengths have two digits, so a field ends at 99; here field 26 would need 18 + 40 + 64 = 122.
    EXPECT_THROW(BRCodeEstatico(recebedor, kChaveDoManual, {}, std::string(60, 'x'), ""),
                 EPixError);
    EXPECT_THROW(BRCodeEstatico(recebedor, kChaveDoManual, rtl::Currency(-1), "", ""), EPixError);
}

struct FaltaCase {
    const char* name;
    const char* nome;
    const char* cidade;
    const char* chave;
    const char* mensagem;
};

// The missing values are all collected before the error is raised, so one exception can carry
// several lines. A city of one blank counts as missing. "12345678900" has eleven digits like a
// CPF, but its check digits do not match, which makes it invalid and not missing.
class GerarQRCodeEstatico : public testing::TestWithParam<FaltaCase> {};

TEST_P(GerarQRCodeEstatico, JoinsEveryMissingValueByLines) {
    const FaltaCase& c = GetParam();
    TPixCDLoc cliente;
    cliente.Recebedor.SetNome(c.nome);
    cliente.Recebedor.SetCidade(c.cidade);
    try {
        cliente.GerarQRCodeEstatico(c.chave, {}, "", "");
        FAIL() << "no error";
    } catch (const EPixError& erro) {
        EXPECT_EQ(erro.Message(), c.mensagem);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Messages, GerarQRCodeEstatico,
    testing::Values(FaltaCase{"EverythingMissing", "", " ", "",
                              "Nome do Recebedor não informado\nCidade do Recebedor não informada\n"
                              "Chave Pix não informada"},
                    FaltaCase{"InvalidKey", "Loja", "Recife", "12345678900", "Chave Pix inválida"},
                    FaltaCase{"CityOnly", "Loja", "", kChaveDoManual,
                              "Cidade do Recebedor não informada"}),
    [](const auto& info) { return std::string(info.param.name); });

// The overload without a key asks the linked provider for one. None is linked here, so the error
// is about the provider and not about the key.
TEST(GerarQRCodeEstatico, WithoutAKeyTakesTheProvidersAndNeedsOne) {
    TPixCDLoc cliente;
    cliente.Recebedor.SetNome("Fulano de Tal");
    cliente.Recebedor.SetCidade("BRASILIA");
    try {
        cliente.GerarQRCodeEstatico({}, "", "");
        FAIL() << "no error";
    } catch (const EPixError& erro) {
        EXPECT_EQ(erro.Message(), "Componente ACBrPSP não atribuido");
    }
}

// A dynamic payload carries a location, so no key is asked for and only the two receiver lines
// appear.
TEST(GerarQRCodeDinamico, NeedsNameAndCity) {
    TPixCDLoc cliente;
    try {
        cliente.GerarQRCodeDinamico("pix.example.com/qr/v2/1");
        FAIL() << "no error";
    } catch (const EPixError& erro) {
        EXPECT_EQ(erro.Message(),
                  "Nome do Recebedor não informado\nCidade do Recebedor não informada");
    }
}

// The payload as a QR code in byte mode, written as a PGM picture with a quiet zone.
void EscreverQr(const std::string& payload, const std::string& arquivo) {
    // Version 0 lets the library pick the smallest symbol that holds the payload. The size is
    // passed explicitly, and the deleter frees the symbol on each way out.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> qr(
        QRcode_encodeData(static_cast<int>(payload.size()),
                          reinterpret_cast<const unsigned char*>(payload.data()), 0, QR_ECLEVEL_M),
        QRcode_free);
    ASSERT_NE(qr, nullptr);
    constexpr int kEscala = 6;
    constexpr int kMargem = 4;
    // The margin is counted in modules on both sides: a symbol 21 modules wide gives (21 + 8) * 6
    // = 174 pixels.
    const int lado = (qr->width + 2 * kMargem) * kEscala;
    std::ofstream out(arquivo, std::ios::binary);
    out << "P5\n" << lado << " " << lado << "\n255\n";
    for (int y = 0; y < lado; ++y) {
        for (int x = 0; x < lado; ++x) {
            // Pixel to module: x = 24 gives 24 / 6 - 4 = 0, the first module, and x = 0 gives -4,
            // inside the margin.
            const int mx = x / kEscala - kMargem;
            const int my = y / kEscala - kMargem;
            // The bounds are tested before the array is indexed, so margin pixels never read
            // outside it. Only the lowest bit of a module's byte tells dark from light.
            const bool escuro = mx >= 0 && my >= 0 && mx < qr->width && my < qr->width &&
                                (qr->data[my * qr->width + mx] & 1) != 0;
            out.put(static_cast<char>(escuro ? 0 : 255));
        }
    }
}

std::string Zbarimg(const std::string& arquivo) {
    std::unique_ptr<FILE, decltype(&pclose)> saida(
        popen(("zbarimg --quiet --raw '" + arquivo + "'").c_str(), "r"), pclose);
    std::string texto;
    char bloco[512];
    // Text longer than one block is gathered over several reads. If the pipe could not be opened
    // the result stays empty, and the comparison with the payload fails.
    while (saida && fgets(bloco, sizeof bloco, saida.get()) != nullptr)
        texto += bloco;
    // The reader ends its output with a newline that is not part of the payload.
    if (texto.ends_with('\n'))
        texto.pop_back();
    return texto;
}

TEST(BRCode, QrCodeOfThePayloadReadsBackExactly) {
    const support::TempDir pasta;
    TPixCDLoc cliente;
    cliente.Recebedor.SetNome("Comércio São João de Deus Ltda");
    cliente.Recebedor.SetCidade("Florianópolis");
    cliente.Recebedor.SetCEP("88010-000");
    const std::string payload =
        cliente.GerarQRCodeDinamico("pix.example.com/qr/v2/9d36b84f", "", rtl::StrToCurr("99,90"));
    const std::string arquivo = pasta.file("qr.pgm");
    EscreverQr(payload, arquivo);
    EXPECT_EQ(Zbarimg(arquivo), payload);
    // The name is cut to 25 characters after its accents are removed, which drops " Ltda".
    EXPECT_NE(payload.find("5925Comercio Sao Joao de Deus6013Florianopolis"), std::string::npos);
}

}  // namespace
}  // namespace pix
