// The log of whole exchanges at its most detailed level: what it shows, and that no secret of
// the test is anywhere in it.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "bankslips/pix/end_point_loc.h"
#include "bankslips/pix/pix_exception.h"
#include "net/url_encoding.h"
#include "pix_bank_test.h"

namespace pix_test {
namespace {

class Log : public PixBankTest {};

// A file that cannot be opened gives an empty text, in which no secret would be found either. The
// tests therefore also look for lines that must be there.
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
    // Container, password and encrypted key are loaded so that there are real secrets the log
    // could give away.
    psp_->SetPFX(pki_.clientPkcs12);
    psp_->SetSenhaPFX(TestPki::kSenha);
    psp_->SetChavePrivada(pki_.clientKeyPemEncrypted);
    // The refusal repeats the access token in its detail, so hiding it in the request's headers
    // alone would not pass.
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
    // The renewal is made in production, where the client certificate is presented: the server
    // must see its common name. The order keeps the calls above in the sandbox.
    cliente_.Ambiente = pix::TPixAmbiente::ambProducao;
    psp_->RenovarCertificado();
    EXPECT_EQ(RequisicoesA("/certificado/renovacao").at(0).clientCertificateCN,
              TestPki::kClienteCN);

    const std::string log = Conteudo(arquivo);
    // Proves that the exchanges were logged in detail, without which the search for secrets would
    // mean nothing.
    for (const char* linha :
         {"CriarLocation( TXLOG )", "AcessarEndPoint( /loc, POST )",
          "TransmitirHttp( POST, https://", "  ResultCode: 201", "  ResultCode: 400",
          "URL: https://", "Headers da resposta:", "Corpo da resposta:", "ConsultarLocation( 7 )"})
        EXPECT_NE(log.find(linha), std::string::npos) << linha;

    // The client secret is sought both as it is and percent-encoded, since the two spellings
    // differ.
    std::vector<std::string> segredos = {
        kClientId,         kClientSecret,       net::PercentEncode(kClientSecret),
        "token-secreto-1", "refresh-secreto-1", "token-temporario-secreto",
        TestPki::kSenha};
    // Each line of the key and certificate is a secret of its own, so a block logged in part is
    // found too.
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

std::string Base64(const std::string& bytes) {
    // Base64 takes four characters for each three bytes begun, and EVP_EncodeBlock adds a
    // terminating NUL. Five bytes need 4 * (7 / 3) + 1 = 9 places; the function returns 8, and the
    // resize drops the NUL.
    std::string encoded(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    encoded.resize(static_cast<std::size_t>(EVP_EncodeBlock(
        reinterpret_cast<unsigned char*>(encoded.data()),
        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()))));
    return encoded;
}

// A bank that echoes the credentials in its error answers, in each encoding it might use: the
// token request's body is never logged, and no spelling of a secret is left in any line.
TEST_F(Log, NoSpellingOfTheSecretsTheBankEchoesReachesTheLog) {
    const std::string arquivo = pasta_.file("pix.log");
    cliente_.ArqLOG = arquivo;
    cliente_.NivelLog = 4;
    const std::string basic = Base64(std::string(kClientId) + ":" + kClientSecret);
    // The secret as it is, with JSON escapes, form-encoded, percent-encoded with lower-case hex,
    // in upper case and in Base64; then the Basic credentials, and the client id and token in
    // upper case. The raw string keeps the backslashes, so the escapes reach the log unresolved.
    const std::vector<std::string> grafias = {
        kClientSecret,
        R"(segredo\u0026do\u0020cliente\u003d93f0)",
        "segredo%26do+cliente%3D93f0",
        "segredo%26do%20cliente%3d93f0",
        "SEGREDO&DO CLIENTE=93F0",
        Base64(kClientSecret),
        basic,
        "ID-DO-CLIENTE-8C41",
        "TOKEN-SECRETO-1",
    };
    std::string eco = R"({"title":"invalid_client","status":401,"detail":")";
    for (const std::string& grafia : grafias)
        eco += grafia + " ";
    eco += R"("})";
    // Captures eco and basic by reference; both live until the test ends, after the last request.
    // The header carries the credentials too, so headers are tested along with bodies.
    const Rota ecoar = [&](const Request&) {
        return Reply{401, "Unauthorized", {{"X-Eco", basic}}, eco};
    };

    // The order matters: the first query still gets a normal token and is refused at the endpoint,
    // which drops that token. The second must then authenticate and meets the echo there.
    Responder("/loc/8", ecoar);
    EXPECT_FALSE(psp_->epLoc().ConsultarLocation("8"));  // a 401: the token is asked again
    Responder("/api/jwt", ecoar);
    // A refused token request throws, whereas a refused endpoint call answers false.
    EXPECT_THROW(psp_->epLoc().ConsultarLocation("7"), pix::EPixError);

    const std::string log = Conteudo(arquivo);
    // The endpoint's body is logged with its secrets masked, while the token request's is left out
    // whole; both ways must have been taken.
    EXPECT_NE(log.find("Corpo da resposta:\n{\"title\":\"invalid_client\""), std::string::npos);
    EXPECT_NE(log.find("Corpo da resposta omitido"), std::string::npos);
    EXPECT_NE(log.find("X-Eco: ***"), std::string::npos);
    for (const std::string& grafia : grafias)
        EXPECT_EQ(log.find(grafia), std::string::npos) << grafia;
    // The log file is readable and writable by its owner and by nobody else.
    EXPECT_EQ(std::filesystem::status(arquivo).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

}  // namespace
}  // namespace pix_test
