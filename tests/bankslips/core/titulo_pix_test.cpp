// The slip's PIX operations against the fake bank of the PIX suite: charges with a due date made
// anew over the one the slip had, immediate charges reused, locations made or rebuilt, the
// readings that swallow their failures, a slip without PIX, and the payload drawn on the slip's
// PDF as a QR code beside its bar code (with the gallery's picture of that slip).
#include <gtest/gtest.h>

#include <filesystem>

#include "bankslips/core/formularios.h"
#include "bankslips/core/relogio.h"
#include "bankslips/core/titulo.h"
#include "bankslips/pix/end_point_cobranca.h"
#include "bankslips/pix/pix_exception.h"
#include "formulario_impresso.h"
#include "leitura_pdf.h"
#include "mensagem_erro.h"
#include "pix_bank_test.h"
#include "report/prepared_report.h"
#include "support/gallery.h"
#include "titulo_impresso.h"

namespace bankslips {
namespace {

using nlohmann::json;

class TituloPix : public pix_test::PixBankTest {
  protected:
    TituloPix() {
        static_cast<pix::TConfiguracaoPix&>(emissao_) = ConfiguracaoPix();
        emissao_.Gerar = 1;
        emissao_.CompradorNome = "Ana Souza";
        emissao_.CompradorDocumento = "123.456.789-09";
        emissao_.Vencimento = rtl::EncodeDate(2026, 3, 31);
        emissao_.DiasPagarAposVenc = 10;
        emissao_.ValorOriginal = rtl::StrToCurr("2952,95");
    }

    // The identifiers of the outcome kept in the settings, as a caller keeps them between runs.
    void GuardarIdentificadores() {
        emissao_.TXID = titulo_.QRCodePix.IdTX;
        emissao_.idLocation = titulo_.QRCodePix.idLocation;
        emissao_.Location = titulo_.QRCodePix.Location;
    }

    TbsTitulo titulo_ = TituloImpresso("341");
    TEmissaoQrCode& emissao_ = titulo_.EmissaoQrCode;
};

TEST_F(TituloPix, WithoutGerarTheMakingOnesEmptyTheOutcomeAndTheReadingOnesLeaveIt) {
    emissao_.Gerar = 0;
    emissao_.idLocation = "7";
    const TQrCodePIX antes{"7", "pix.example.com/qr/v2/9d36b84f", "000201", "TX"};
    for (auto gerar : {&TbsTitulo::GerarCobrancaPix, &TbsTitulo::GerarCobrancaImediataPix,
                       &TbsTitulo::GerarLocationPix}) {
        titulo_.QRCodePix = antes;
        const TQrCodePIX& depois = (titulo_.*gerar)();
        EXPECT_EQ(&depois, &titulo_.QRCodePix);
        EXPECT_EQ(depois.idLocation + depois.Location + depois.QrCode + depois.IdTX, "");
    }
    titulo_.QRCodePix = antes;
    EXPECT_EQ(titulo_.ConsultarLocation().QrCode, "000201");
    EXPECT_EQ(titulo_.ConsultarCobrancaImediataTXId().QrCodePIX.QrCode, "");
    EXPECT_TRUE(servidor_.Requests().empty());
}

TEST_F(TituloPix, AChargeWithDueDateReplacesTheOneItHadEvenWhenTheBankRefusesTheRemoval) {
    const TQrCodePIX& primeira = titulo_.GerarCobrancaPix();
    EXPECT_EQ(&primeira, &titulo_.QRCodePix);
    EXPECT_EQ(primeira.Location, "pix.example.com/qr/v2/cobv/21");
    EXPECT_EQ(primeira.QrCode, Payload("pix.example.com/qr/v2/cobv/21"));
    const std::string txid = primeira.IdTX;
    const json pedido = json::parse(RequisicoesA("/cobv/" + txid).at(0).body);
    EXPECT_EQ(pedido["valor"]["original"], "2952.95");
    EXPECT_EQ(pedido["calendario"]["dataDeVencimento"], "2026-03-31");

    GuardarIdentificadores();
    const std::string segunda = titulo_.GerarCobrancaPix().IdTX;
    EXPECT_NE(segunda, txid);
    EXPECT_EQ(emissao_.TXID, "");
    EXPECT_EQ(RequisicoesA("/cobv/" + txid).at(1).method, "PATCH");
    ASSERT_TRUE(psp_->epCobV().ConsultarCobranca(txid));
    EXPECT_EQ(psp_->epCobV().CobCompleta.status,
              pix::TPixStatusCobranca::stcREMOVIDA_PELO_USUARIO_RECEBEDOR);

    emissao_.TXID = "COBRANCAQUEOBANCONAOCONHECE00";
    const std::string terceira = titulo_.GerarCobrancaPix().IdTX;
    EXPECT_EQ(RequisicoesA("/cobv/COBRANCAQUEOBANCONAOCONHECE00").at(0).method, "PATCH");
    EXPECT_FALSE(terceira.empty());
    EXPECT_NE(terceira, segunda);
}

TEST_F(TituloPix, AnImmediateChargeIsReusedWhileItIsActive) {
    emissao_.TempoExpiracao = 600;
    const std::string txid = titulo_.GerarCobrancaImediataPix().IdTX;
    ASSERT_FALSE(txid.empty());
    GuardarIdentificadores();
    const TQrCodePIX& reusada = titulo_.GerarCobrancaImediataPix();
    EXPECT_EQ(reusada.IdTX, txid);
    EXPECT_EQ(reusada.QrCode, Payload(reusada.Location, txid));
    EXPECT_EQ(emissao_.TXID, "");
    EXPECT_EQ(RequisicoesA("/cob/" + txid).size(), 2u);  // made, then read
}

TEST_F(TituloPix, ALocationIsMadeOrItsStoredPayloadRebuiltWithTheTxidKept) {
    emissao_.TXID = "TXIDANTERIOR000000000000000";
    const TQrCodePIX& nova = titulo_.GerarLocationPix();
    EXPECT_EQ(nova.idLocation, "7");
    EXPECT_EQ(nova.IdTX, "");  // the new location's, which the bank did not give
    EXPECT_EQ(emissao_.TXID, "");

    const std::size_t pedidos = servidor_.Requests().size();
    emissao_.idLocation = " 7 ";
    emissao_.Location = nova.Location;
    emissao_.TXID = "TXIDGUARDADO000000000000000";
    const TQrCodePIX& guardada = titulo_.GerarLocationPix();
    EXPECT_EQ(guardada.QrCode, Payload(nova.Location, "TXIDGUARDADO000000000000000"));
    EXPECT_EQ(guardada.IdTX, "TXIDGUARDADO000000000000000");
    EXPECT_EQ(guardada.idLocation, " 7 ");
    EXPECT_EQ(servidor_.Requests().size(), pedidos);
}

TEST_F(TituloPix, TheChargeQueryReadsTheChargeOfTheOutcomeWhenThereIsNoLocationToRead) {
    const std::string txid = titulo_.GerarCobrancaImediataPix().IdTX;
    ASSERT_TRUE(AlterarCobranca(txid, [](json& cob) {
        cob["status"] = "CONCLUIDA";
        cob["pix"] = json::array({{{"endToEndId", "E00000000202603011305PAGAMENTO01"},
                                   {"valor", "2952.95"},
                                   {"horario", "2026-03-01T10:05:00-03:00"}}});
    }));
    emissao_.idLocation = "0";
    const TConsultaImediata consulta = titulo_.ConsultarCobrancaImediataTXId();
    EXPECT_EQ(consulta.ConsultaJson, "");
    EXPECT_EQ(consulta.QrCodePIX.IdTX, txid);
    EXPECT_EQ(consulta.QrCodePIX.QrCode, "");  // cleared before the reading
    EXPECT_EQ(emissao_.TXID, txid);
    EXPECT_EQ(consulta.DadosPagamento.Status, pix::TPixStatusCobranca::stcCONCLUIDA);
    EXPECT_EQ(consulta.DadosPagamento.Valor, rtl::StrToCurr("2952,95"));
    EXPECT_EQ(consulta.DadosPagamento.endToEndId, "E00000000202603011305PAGAMENTO01");
    EXPECT_EQ(consulta.CobCompleta.txid, txid);
    EXPECT_EQ(consulta.RetornoJson, consulta.CobCompleta.json);
    EXPECT_EQ(json::parse(consulta.RetornoJson)["status"], "CONCLUIDA");
}

TEST_F(TituloPix, TheReadingsFollowTheLocationAndSwallowTheirFailures) {
    emissao_.idLocation = "7";
    const TConsultaImediata consulta = titulo_.ConsultarCobrancaImediataTXId();
    EXPECT_EQ(consulta.ConsultaJson, "TXIDDALOCATION0000000000007");
    EXPECT_EQ(consulta.QrCodePIX.QrCode, Payload("pix.example.com/qr/v2/9d36b84f"));
    EXPECT_EQ(consulta.DadosPagamento.Status, pix::TPixStatusCobranca::stcNENHUM);  // no charge
    EXPECT_EQ(consulta.RetornoJson, "");
    EXPECT_EQ(RequisicoesA("/cob/TXIDDALOCATION0000000000007").size(), 1u);

    emissao_.idLocation = "sete";  // no number: the reading stops where it reads it
    const TConsultaImediata parada = titulo_.ConsultarCobrancaImediataTXId();
    EXPECT_EQ(parada.QrCodePIX.IdTX, "");
    EXPECT_EQ(titulo_.QRCodePix.QrCode, "");
    EXPECT_EQ(titulo_.QRCodePix.IdTX, "TXIDDALOCATION0000000000007");

    emissao_.idLocation = "7";
    EXPECT_EQ(titulo_.ConsultarLocation().QrCode, Payload("pix.example.com/qr/v2/9d36b84f"));
    Responder("/api/jwt", [](const pix_test::Request&) {
        return pix_test::Reply{401, "Unauthorized", {}, ""};
    });
    const TQrCodePIX& falha = titulo_.ConsultarLocation();  // the token's failure is swallowed
    EXPECT_EQ(falha.QrCode, "");
    EXPECT_EQ(falha.idLocation, "7");
}

TEST_F(TituloPix, MakingLetsTheRoutinesFailuresThrough) {
    emissao_.CompradorDocumento = "";
    EXPECT_THROW(titulo_.GerarCobrancaPix(), pix::EPixError);
    EXPECT_THROW(titulo_.GerarCobrancaImediataPix(), pix::EPixError);
    EXPECT_TRUE(servidor_.Requests().empty());
}

// The API takes no charge with a due date without its debtor: a slip without the payer's name is
// refused before the charge it had is removed, and keeps its outcome.
TEST_F(TituloPix, AChargeWithDueDateWithoutThePayersNameIsRefusedBeforeAnythingIsSent) {
    const TQrCodePIX antes{"21", "pix.example.com/qr/v2/cobv/21", "000201", "TXANTERIOR"};
    for (const char* nome : {"", "   "}) {
        titulo_.QRCodePix = antes;
        emissao_.TXID = "TXANTERIOR";
        emissao_.CompradorNome = nome;
        EXPECT_EQ(MensagemDoErro([&] { titulo_.GerarCobrancaPix(); }),
                  "O título (Nosso Número: 12345678) não tem o nome do pagador, o devedor que a "
                  "cobrança PIX com vencimento exige")
            << '"' << nome << '"';
        EXPECT_EQ(emissao_.TXID, "TXANTERIOR");
        EXPECT_EQ(titulo_.QRCodePix.QrCode, "000201");
    }
    EXPECT_TRUE(servidor_.Requests().empty());
}

// The lines zbarimg reads on the page that are not the slip's bar code.
std::vector<std::string> OutrosCodigos(const std::string& lidos, const std::string& barras) {
    std::vector<std::string> outros;
    std::istringstream linhas(lidos);
    for (std::string linha; std::getline(linhas, linha);) {
        if (linha != "I2/5:" + barras)
            outros.push_back(linha);
    }
    return outros;
}

TEST_F(TituloPix, ThePdfShowsThePayloadAsAQrCodeOfVectorModulesAndItsBarCodeStillReads) {
    const RelogioParado relogio(rtl::EncodeDate(2026, 2, 10) + rtl::EncodeTime(9, 30, 0, 0));
    titulo_.ImprimeFichaRegistro = tSim;
    const std::string payload = titulo_.GerarCobrancaPix().QrCode;
    ASSERT_TRUE(payload.starts_with("000201")) << payload;
    rtl::TStringList mensagens;
    const std::string pdf = titulo_.GerarPDF("P", "A", mensagens);

    const std::string lidos = CodigosNaPagina(pdf, 1);
    const std::string barras = titulo_.CodigoBarra().Codigo;
    EXPECT_NE(lidos.find("I2/5:" + barras + "\n"), std::string::npos) << lidos;
    // The payer's receipt, the registration slip and the compensation slip, each the payload's
    // exact bytes.
    EXPECT_EQ(OutrosCodigos(lidos, barras), std::vector<std::string>(3, "QR-Code:" + payload));
    // Drawn, not pasted as a picture: the page holds no image.
    const std::string imagens = report_test::Run("pdfimages -list '" + pdf + "'");
    EXPECT_EQ(std::count(imagens.begin(), imagens.end(), '\n'), 2) << imagens;  // the header
    // The narrowed instructions still stand in their boxes.
    const auto formulario = NovoFormulario(FormularioDoTitulo(titulo_));
    formulario->Preencher(titulo_);
    ConfereFormularioNoPdf(formulario->Relatorio(), pdf);
    std::filesystem::remove(pdf);
}

// As the gallery draws the other slips (galeria_boleto_test.cpp).
TEST_F(TituloPix, GalleryPictureOfASlipWithPix) {
    const RelogioParado relogio(rtl::EncodeDate(2026, 2, 12));
    ASSERT_FALSE(titulo_.GerarCobrancaPix().QrCode.empty());
    const auto formulario = NovoFormulario(FormularioDoTitulo(titulo_));
    formulario->Preencher(titulo_);
    report::ImageOptions opcoes;
    opcoes.dpi = 110;
    if (const auto arquivo = support::GalleryFile("boleto-pix"))
        report::PreparedReport(formulario->Relatorio())
            .PageImage(0, opcoes)
            .SavePng(arquivo->string());
}

}  // namespace
}  // namespace bankslips
