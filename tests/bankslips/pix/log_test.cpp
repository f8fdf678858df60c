// The log of whole exchanges at its most detailed level: what it shows, and that no secret of
// the test is anywhere in it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "net/url_encoding.h"
#include "pix/end_point_loc.h"
#include "pix_bank_test.h"

namespace pix_test {
namespace {

class Log : public PixBankTest {};

std::string Conteudo(const std::string& arquivo) {
    std::ifstream in(arquivo);
    std::stringstream texto;
    texto << in.rdbuf();
    return texto.str();
}

// The lines of a PEM text between its markers.
std::vector<std::string> LinhasBase64(const std::string& pem) {
    std::vector<std::string> linhas;
    std::istringstream in(pem);
    for (std::string linha; std::getline(in, linha);) {
        if (!linha.starts_with("-----"))
            linhas.push_back(linha);
    }
    return linhas;
}

TEST_F(Log, AtLevelFourShowsTheExchangesAndNoSecret) {
    const std::string arquivo = pasta_.file("pix.log");
    cliente_.ArqLOG = arquivo;
    cliente_.NivelLog = 4;
    psp_->SetPFX(pki_.clientPkcs12);
    psp_->SetSenhaPFX(TestPki::kSenha);
    psp_->SetChavePrivada(pki_.clientKeyPemEncrypted);
    Responder("/loc/8", [](const Request&) {
        return Reply{400,
                     "Bad Request",
                     {},
                     R"({"title":"x","status":400,"detail":"token-secreto-1 recusado"})"};
    });

    ASSERT_TRUE(psp_->epLoc().CriarLocation("TXLOG"));
    ASSERT_TRUE(psp_->epLoc().ConsultarLocation("7"));
    EXPECT_FALSE(psp_->epLoc().ConsultarLocation("8"));
    psp_->SolicitarCertificado("token-temporario-secreto");
    cliente_.Ambiente = pix::TPixAmbiente::ambProducao;
    psp_->RenovarCertificado();
    EXPECT_EQ(RequisicoesA("/certificado/renovacao").at(0).clientCertificateCN,
              TestPki::kClienteCN);

    const std::string log = Conteudo(arquivo);
    for (const char* linha :
         {"CriarLocation( TXLOG )", "AcessarEndPoint( /loc, POST )",
          "TransmitirHttp( POST, https://", "  ResultCode: 201", "  ResultCode: 400",
          "URL: https://", "Headers da resposta:", "Corpo da resposta:", "ConsultarLocation( 7 )"})
        EXPECT_NE(log.find(linha), std::string::npos) << linha;

    std::vector<std::string> segredos = {
        kClientId,         kClientSecret,       net::PercentEncode(kClientSecret),
        "token-secreto-1", "refresh-secreto-1", "token-temporario-secreto",
        TestPki::kSenha};
    for (const std::string& pem : {pki_.clientKeyPemEncrypted, pki_.clientCertificatePem})
        for (const std::string& linha : LinhasBase64(pem))
            segredos.push_back(linha);
    for (const std::string& segredo : segredos)
        EXPECT_EQ(log.find(segredo), std::string::npos) << segredo;
    // Every PEM block (the CSRs, the certificates the bank answered) is only its markers.
    for (std::size_t at = log.find("-----BEGIN "); at != std::string::npos;
         at = log.find("-----BEGIN ", at + 1))
        EXPECT_EQ(log.substr(log.find("-----", at + 11) + 5, 3), "***");
}

}  // namespace
}  // namespace pix_test
