// Bank 341's provider: the token request and its failures, the token's renewal on an injected
// clock, the environments' URLs and headers, the client certificate in each of its forms and
// where it goes, and the certificate request with its CSR.
#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include "bankslips/pix/end_point_loc.h"
#include "bankslips/pix/pix_exception.h"
#include "pix_bank_test.h"

namespace pix_test {
namespace {

// Tests that leave cliente_.Ambiente alone expect the sandbox's paths; those that look for the
// client certificate on the connection set production first.
class Itau : public PixBankTest {};

TEST_F(Itau, AsksTheTokenWithTheClientCredentialsGrant) {
    // The token is not asked for directly: the first API call fetches it, so creating a location
    // is enough to produce the request to /api/jwt.
    ASSERT_TRUE(psp_->epLoc().CriarLocation("TX"));
    const Request token = RequisicoesA("/api/jwt").at(0);
    EXPECT_EQ(token.method, "POST");
    EXPECT_EQ(token.Header("Content-Type"), "application/x-www-form-urlencoded");
    // There is no bearer token yet, and the credentials travel in the form body.
    EXPECT_FALSE(token.HasHeader("Authorization"));
    pix::TACBrQueryParams corpo;
    // Parsed back into pairs, so the comparison does not depend on how characters are escaped,
    // while the order and number of pairs still count.
    corpo.SetAsURL(token.body);
    const std::vector<pix::TACBrQueryParams::Par> esperado = {{"grant_type", "client_credentials"},
                                                              {"client_id", kClientId},
                                                              {"client_secret", kClientSecret}};
    EXPECT_EQ(corpo.Pares(), esperado);
    EXPECT_EQ(psp_->Token(), "token-secreto-1");
    EXPECT_EQ(psp_->RefreshToken(), "refresh-secreto-1");
}

// The answer the token endpoint gives and the error expected for it. HOST in mensagem is a
// placeholder for the server's address, known only when the test runs.
struct TokenFalhoCase {
    const char* name;
    Reply resposta;
    const char* mensagem;  // after "https://host"
};

class TokenFalho : public PixBankTest, public testing::WithParamInterface<TokenFalhoCase> {};

TEST_P(TokenFalho, IsRaisedAndLogged) {
    const TokenFalhoCase& c = GetParam();
    // The reference to c stays valid, as the suite's parameter outlives the test body.
    Responder("/api/jwt", [&](const Request&) { return c.resposta; });
    std::vector<std::string> linhas;
    // Installed before the call, as the error is logged while CriarLocation runs.
    cliente_.QuandoGravarLog = [&](const std::string& linha, bool&) { linhas.push_back(linha); };
    std::string mensagem = c.mensagem;
    if (const std::size_t host = mensagem.find("HOST"); host != std::string::npos)
        mensagem.replace(host, 4, servidor_.Host());
    try {
        psp_->epLoc().CriarLocation("TX");
        // FAIL returns from the test, so the checks after the catch run only when the expected
        // error was raised.
        FAIL() << "no error";
    } catch (const pix::EPixError& erro) {
        EXPECT_EQ(erro.Message(), mensagem);
    }
    // A failed token must leave no sign of success: the provider stays unauthenticated, and the
    // location request, which would need the token, is not sent.
    EXPECT_FALSE(psp_->Autenticado());
    EXPECT_NE(std::find(linhas.begin(), linhas.end(), "EPixError: " + mensagem), linhas.end());
    EXPECT_TRUE(RequisicoesA("/loc").empty());
}

// A 200 whose JSON has no access_token is refused as well as a 401. The whole message is compared,
// so the text of the 401's body must not appear in it.
INSTANTIATE_TEST_SUITE_P(
    Answers, TokenFalho,
    testing::Values(TokenFalhoCase{"WithoutAccessToken",
                                   {200, "OK", {}, R"({"expires_in":3600})"},
                                   "Erro de Autenticação"},
                    TokenFalhoCase{"Refused",
                                   {401, "Unauthorized", {}, R"({"error":"invalid_client"})"},
                                   "Erro HTTP: 401, Metodo: POST, URL: https://HOST/api/jwt"}),
    [](const auto& info) { return std::string(info.param.name); });

// Times are counted in days, so n seconds are n / 86400. A token fetched at 09:00:00 for 3600
// seconds runs to 10:00:00: at 09:59:59 it is used again, and at 10:00:01 a new one is fetched.
TEST_F(Itau, RenewsTheTokenOnlyOnceItsValidityHasPassed) {
    rtl::TDateTime agora = rtl::EncodeDate(2026, 3, 1) + rtl::EncodeTime(9, 0, 0, 0);
    // Captured by reference, so adding to agora below moves the provider's clock without any
    // waiting.
    psp_->Agora = [&] { return agora; };
    ASSERT_TRUE(psp_->epLoc().CriarLocation("TX"));
    EXPECT_DOUBLE_EQ(psp_->ValidadeToken(), agora + 3600.0 / 86400);

    agora += 3599.0 / 86400;
    ASSERT_TRUE(psp_->epLoc().ConsultarLocation("7"));
    EXPECT_EQ(RequisicoesA("/api/jwt").size(), 1u);

    agora += 2.0 / 86400;
    ASSERT_TRUE(psp_->epLoc().ConsultarLocation("7"));
    EXPECT_EQ(RequisicoesA("/api/jwt").size(), 2u);
    // Index 1 is the second query of /loc/7, made after the renewal, and it must carry the new
    // token, not the expired one.
    EXPECT_EQ(RequisicoesA("/loc/7").at(1).Header("Authorization"), "Bearer token-secreto-2");
}

// The two paths are those expected of the token and location requests. One flag is for the
// x-sandbox-token header on the location request, the other for the client certificate on both.
struct AmbienteCase {
    const char* name;
    pix::TPixAmbiente ambiente;
    const char* token;
    const char* loc;
    bool sandboxToken;
    bool certificado;
};

class Ambientes : public PixBankTest, public testing::WithParamInterface<AmbienteCase> {};

TEST_P(Ambientes, ChooseTheServersTheHeadersAndTheCertificate) {
    const AmbienteCase& c = GetParam();
    cliente_.Ambiente = c.ambiente;
    // Set in each environment, so that where no certificate is presented it is the provider's
    // choice and not for want of one.
    UsarCertificadoPem();
    ASSERT_TRUE(psp_->epLoc().CriarLocation("TX")) << psp_->epLoc().Problema.title;
    const std::vector<Request> requisicoes = servidor_.Requests();
    // The token request comes first, then the location. ASSERT guards the indexing that follows.
    ASSERT_EQ(requisicoes.size(), 2u);
    EXPECT_EQ(requisicoes[0].target, c.token);
    EXPECT_EQ(requisicoes[1].target, c.loc);
    EXPECT_EQ(requisicoes[1].HasHeader("x-sandbox-token"), c.sandboxToken);
    // An empty CN means that the client presented no certificate on that connection.
    for (const Request& r : requisicoes)
        EXPECT_EQ(r.clientCertificateCN, c.certificado ? TestPki::kClienteCN : "") << r.target;
}

// PreProduction shares the sandbox's paths and differs by leaving out x-sandbox-token. Production
// changes both paths and is the only one of the three rows to present the certificate.
INSTANTIATE_TEST_SUITE_P(
    Environments, Ambientes,
    testing::Values(AmbienteCase{"Sandbox", pix::TPixAmbiente::ambTeste, "/api/jwt",
                                 "/sandboxapi/pix_recebimentos_ext_v2/v2/loc", true, false},
                    AmbienteCase{"PreProduction", pix::TPixAmbiente::ambPreProducao, "/api/jwt",
                                 "/sandboxapi/pix_recebimentos_ext_v2/v2/loc", false, false},
                    AmbienteCase{"Production", pix::TPixAmbiente::ambProducao, "/as/token.oauth2",
                                 "/pix_recebimentos/v2/loc", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Puts the certificate and its key on the provider in one of the accepted forms; std::function
// gives the rows' generic lambdas a common type.
struct FormaCase {
    const char* name;
    std::function<void(pix::TPixCDPSPItau&, const TestPki&)> definir;
};

class FormasDoCertificado : public PixBankTest, public testing::WithParamInterface<FormaCase> {};

// Runs in production, where the certificate is presented. The token connection and the location
// connection must both carry it, whichever form it was set in.
TEST_P(FormasDoCertificado, EachGoesOnTheProductionConnection) {
    cliente_.Ambiente = pix::TPixAmbiente::ambProducao;
    GetParam().definir(*psp_, pki_);
    ASSERT_TRUE(psp_->epLoc().CriarLocation("TX")) << psp_->epLoc().Problema.title;
    EXPECT_EQ(RequisicoesA("/as/token.oauth2").at(0).clientCertificateCN, TestPki::kClienteCN);
    EXPECT_EQ(RequisicoesA("/loc").at(0).clientCertificateCN, TestPki::kClienteCN);
}

INSTANTIATE_TEST_SUITE_P(Forms, FormasDoCertificado,
                         testing::Values(FormaCase{"PemFiles",
                                                   [](auto& p, const auto& k) {
                                                       // The blanks around the path must be trimmed, or the
                                                       // name would not match the file.
                                                       p.SetArquivoCertificado(
                                                           "  " + k.clientCertificateFile + " ");
                                                       p.SetArquivoChavePrivada(k.clientKeyFile);
                                                   }},
                                         FormaCase{"PemContent",
                                                   [](auto& p, const auto& k) {
                                                       p.SetCertificado(k.clientCertificatePem);
                                                       p.SetChavePrivada(k.clientKeyPem);
                                                   }},
                                         FormaCase{"DerContent",
                                                   [](auto& p, const auto& k) {
                                                       // The same setters take PEM text and DER bytes, and
                                                       // nothing in the call says which of the two it is.
                                                       p.SetCertificado(k.clientCertificateDer);
                                                       p.SetChavePrivada(k.clientKeyDer);
                                                   }},
                                         FormaCase{"EncryptedPemKey",
                                                   [](auto& p, const auto& k) {
                                                       p.SetCertificado(k.clientCertificatePem);
                                                       p.SetChavePrivada(k.clientKeyPemEncrypted);
                                                       // The password set for a bundle also opens an
                                                       // encrypted PEM key.
                                                       p.SetSenhaPFX(TestPki::kSenha);
                                                   }},
                                         FormaCase{"Pkcs12Content",
                                                   [](auto& p, const auto& k) {
                                                       // A PKCS#12 bundle can hold certificate and key
                                                       // together, so neither is set on its own.
                                                       p.SetPFX(k.clientPkcs12);
                                                       p.SetSenhaPFX(TestPki::kSenha);
                                                   }},
                                         FormaCase{"Pkcs12File",
                                                   [](auto& p, const auto& k) {
                                                       p.SetArquivoPFX(k.clientPkcs12File);
                                                       p.SetSenhaPFX(TestPki::kSenha);
                                                   }}),
                         [](const auto& info) { return std::string(info.param.name); });

// A bad password is raised as net::EHttpError, while the refused HTTP answers tested here give
// pix::EPixError, so a caller has to expect both.
TEST_F(Itau, AWrongBundlePasswordFailsBeforeAnythingIsSent) {
    cliente_.Ambiente = pix::TPixAmbiente::ambProducao;
    psp_->SetPFX(pki_.clientPkcs12);
    psp_->SetSenhaPFX("senha errada");
    try {
        psp_->epLoc().CriarLocation("TX");
        FAIL() << "no error";
    } catch (const net::EHttpError& erro) {
        EXPECT_TRUE(erro.Message().starts_with("Senha do certificado PFX incorreta"))
            << erro.Message();
        // The password must not be repeated in a message that may end up in a log.
        EXPECT_EQ(erro.Message().find("senha errada"), std::string::npos);
    }
    // Not even the token request may go out, since in production that connection carries the
    // certificate too.
    EXPECT_TRUE(servidor_.Requests().empty());
}

// File and content are two sources for one certificate, and the last one set wins: setting either
// empties the other, in both directions, so they cannot disagree. The path is also trimmed.
TEST_F(Itau, SettingAFileClearsTheContentOfTheSameItem) {
    psp_->SetCertificado(pki_.clientCertificatePem);
    psp_->SetArquivoCertificado(" /tmp/cert.pem ");
    EXPECT_EQ(psp_->Certificado(), "");
    EXPECT_EQ(psp_->ArquivoCertificado(), "/tmp/cert.pem");
    psp_->SetCertificado(pki_.clientCertificatePem);
    EXPECT_EQ(psp_->ArquivoCertificado(), "");
}

// The subject and the signature of a CSR in PEM, read with OpenSSL.
struct CsrLido {
    std::string subject;
    std::string assinatura;
    // False by default, so the empty result that LerCsr gives for unreadable PEM fails a check of
    // valida.
    bool valida = false;
};

// BIO_new_mem_buf reads pem in place without copying it, so the text must outlive bio; both smart
// pointers release their objects before the call returns.
CsrLido LerCsr(const std::string& pem) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(
        BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free);
    std::unique_ptr<X509_REQ, decltype(&X509_REQ_free)> csr(
        PEM_read_bio_X509_REQ(bio.get(), nullptr, nullptr, nullptr), X509_REQ_free);
    if (!csr)
        return {};
    char subject[512];
    // Writes the entries in the subject's own order as /CN=.../O=..., cut short if they exceed the
    // buffer.
    X509_NAME_oneline(X509_REQ_get_subject_name(csr.get()), subject, sizeof subject);
    // The get0 call only lends the key: csr still owns it, so it must not be freed here.
    EVP_PKEY* chave = X509_REQ_get0_pubkey(csr.get());
    // The signature is checked with the public key inside the request itself, which shows that the
    // signer held the matching private key.
    return {subject, OBJ_nid2ln(X509_REQ_get_signature_nid(csr.get())),
            chave != nullptr && X509_REQ_verify(csr.get(), chave) == 1};
}

// A certificate is set here and still must not be presented, because this request relies on the
// temporary token. The blanks around that token are trimmed, and the PEM certificate the bank
// answers with is the return value.
TEST_F(Itau, RequestsTheCertificateWithoutOneAndWithTheTemporaryToken) {
    cliente_.Ambiente = pix::TPixAmbiente::ambProducao;
    UsarCertificadoPem();
    EXPECT_EQ(psp_->SolicitarCertificado("  token-temporario "), pki_.clientCertificatePem);
    const std::vector<Request> requisicoes = servidor_.Requests();
    ASSERT_EQ(requisicoes.size(), 1u);  // production asks no token first
    const Request& pedido = requisicoes[0];
    EXPECT_EQ(pedido.target, "/seguranca/v1/certificado/solicitacao");
    EXPECT_EQ(pedido.clientCertificateCN, "");
    EXPECT_EQ(pedido.Header("Authorization"), "Bearer token-temporario");
    EXPECT_EQ(pedido.Header("Content-Type"), "text/plain");
    const CsrLido csr = LerCsr(pedido.body);
    // One comparison fixes the order of the subject's entries as well as their values.
    EXPECT_EQ(csr.subject,
              std::string("/CN=") + kClientId + "/O=Loja Exemplo/OU=Zevra/L=Sao Paulo/ST=SP/C=BR");
    // An ECDSA name also shows that the key is an elliptic-curve one; an RSA key would give
    // another algorithm here.
    EXPECT_EQ(csr.assinatura, "ecdsa-with-SHA512");
    EXPECT_TRUE(csr.valida);
}

// Two requests where production made one: the provider fetches its own token first and sends it as
// the bearer.
TEST_F(Itau, InTheSandboxTheCertificateRequestAuthenticatesFirst) {
    // The key is needed to sign the CSR; no certificate has to be set for this request.
    psp_->SetChavePrivada(pki_.clientKeyPem);
    psp_->SolicitarCertificado("");
    const std::vector<Request> requisicoes = servidor_.Requests();
    ASSERT_EQ(requisicoes.size(), 2u);
    EXPECT_EQ(requisicoes[0].target, "/api/jwt");
    EXPECT_EQ(requisicoes[1].target, "/sandboxapi/seguranca/v1/certificado/solicitacao");
    EXPECT_EQ(requisicoes[1].Header("Authorization"), "Bearer token-secreto-1");
}

// Unlike the first request, a renewal is authenticated by what the provider already has, its own
// token and the current certificate, and sends a signed CSR in the body.
TEST_F(Itau, RenewsTheCertificateWithTheProvidersTokenAndCertificate) {
    cliente_.Ambiente = pix::TPixAmbiente::ambProducao;
    UsarCertificadoPem();
    EXPECT_EQ(psp_->RenovarCertificado(), pki_.clientCertificatePem);
    const Request renovacao = RequisicoesA("/seguranca/v1/certificado/renovacao").at(0);
    EXPECT_EQ(renovacao.Header("Authorization"), "Bearer token-secreto-1");
    EXPECT_EQ(renovacao.clientCertificateCN, TestPki::kClienteCN);
    EXPECT_TRUE(LerCsr(renovacao.body).valida);
}

TEST_F(Itau, ARefusedCertificateRequestIsRaised) {
    psp_->SetChavePrivada(pki_.clientKeyPem);
    // Only the certificate path gets this answer, so the token request before it still succeeds
    // and the error names the later URL.
    Responder("/certificado/solicitacao", [](const Request&) {
        return Reply{500, "Internal Server Error", {}, ""};
    });
    try {
        psp_->SolicitarCertificado("t");
        FAIL() << "no error";
    } catch (const pix::EPixError& erro) {
        EXPECT_EQ(erro.Message(), "Erro HTTP: 500, Metodo: POST, URL: https://" + servidor_.Host() +
                                      "/sandboxapi/seguranca/v1/certificado/solicitacao");
    }
}

// With no key set, the provider asks for it through the event. Comparing the whole list shows that
// it asks once and for no other credential.
TEST_F(Itau, TheCsrKeyMayComeFromTheCredentialsEvent) {
    std::vector<pix::TPixCredencial> pedidas;
    psp_->QuandoNecessitarCredenciais = [&](pix::TPixCredencial tipo, std::string& valor) {
        pedidas.push_back(tipo);
        valor = pki_.clientKeyPem;
    };
    EXPECT_TRUE(LerCsr(psp_->GerarCertificadoCSR()).valida);
    EXPECT_EQ(pedidas, std::vector<pix::TPixCredencial>{pix::TPixCredencial::ChavePrivada});
}

// Takes one property away from a setup that is otherwise complete, and gives the error that must
// name it.
struct PropriedadeCase {
    const char* name;
    std::function<void(pix::TPixCDLoc&, pix::TPixCDPSPItau&)> tirar;
    const char* mensagem;
};

class PropriedadesDoCsr : public PixBankTest,
                          public testing::WithParamInterface<PropriedadeCase> {};

TEST_P(PropriedadesDoCsr, AreRequired) {
    // Set before the row runs, because the fixture brings no key; without it the other rows could
    // fail for the key and not for the property they remove.
    psp_->SetChavePrivada(pki_.clientKeyPem);
    GetParam().tirar(cliente_, *psp_);
    try {
        psp_->GerarCertificadoCSR();
        FAIL() << "no error";
    } catch (const pix::EPixError& erro) {
        EXPECT_EQ(erro.Message(), GetParam().mensagem);
    }
}

// A name of one blank counts as missing, just as an empty city does. A key file that does not
// exist ends in the same message as an empty key. The last row detaches the provider from its
// client component while psp_ is still called, so the error names a component and not a property.
INSTANTIATE_TEST_SUITE_P(
    Properties, PropriedadesDoCsr,
    testing::Values(
        PropriedadeCase{"Key", [](auto&, auto& p) { p.SetChavePrivada(""); },
                        "Propriedade ChavePrivada não atribuida"},
        PropriedadeCase{"KeyFileMissing",
                        [](auto&, auto& p) { p.SetArquivoChavePrivada("/nao/existe.key"); },
                        "Propriedade ChavePrivada não atribuida"},
        PropriedadeCase{"ClientId", [](auto&, auto& p) { p.SetClientID(""); },
                        "Propriedade ClientID não atribuida"},
        PropriedadeCase{"Name", [](auto& c, auto&) { c.Recebedor.SetNome(" "); },
                        "Propriedade ACBrPixCD.Recebedor.Nome não atribuida"},
        PropriedadeCase{"City", [](auto& c, auto&) { c.Recebedor.SetCidade(""); },
                        "Propriedade ACBrPixCD.Recebedor.Cidade não atribuida"},
        PropriedadeCase{"State", [](auto& c, auto&) { c.Recebedor.SetUF(""); },
                        "Propriedade ACBrPixCD.Recebedor.UF não atribuida"},
        PropriedadeCase{"Application", [](auto& c, auto&) { c.DadosAutomacao.NomeAplicacao = ""; },
                        "Propriedade ACBrPixCD.DadosAutomacao.NomeAplicacao não atribuida"},
        PropriedadeCase{"Client", [](auto& c, auto&) { c.SetPSP(nullptr); },
                        "Componente ACBrPSP não atribuido"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pix_test
