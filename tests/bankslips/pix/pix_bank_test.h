// The fixture of the exchange tests: a receiver's location client with bank 341's provider,
// and a fake bank on 127.0.0.1 behind them. The PIX settings file of the test (in a
// configuration folder of its own) names the test server for the bank's three servers and the
// test CA as the extra trusted one; nothing else is ever reached.
//
// The fake bank first checks every request to the API's paths against the public definition
// (forma_api_pix.h) and refuses one that breaks it with a 400 problem naming each violation.
// Then it hands out numbered tokens ("token-secreto-1", ...) valid for 3600 s, keeps charges
// (banco_cobrancas.h), creates location 7, reads it back, and answers certificate requests with
// a certificate; any other path is a 404 problem. A test puts its own answer for a path first
// (Responder).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "banco_cobrancas.h"
#include "bankslips/pix/cobranca_pix.h"
#include "bankslips/pix/pix_cd_loc.h"
#include "bankslips/pix/psp_itau.h"
#include "support/temp_dir.h"
#include "test_pki.h"
#include "tls_test_server.h"

namespace pix_test {

// The test's secrets, which no log line may ever show.
inline constexpr const char* kClientId = "id-do-cliente-8c41";
inline constexpr const char* kClientSecret = "segredo&do cliente=93f0";
inline constexpr const char* kLocationJson =
    R"({"id":7,"location":"pix.example.com/qr/v2/9d36b84f","tipoCob":"cob",)"
    R"("criacao":"2026-03-01T10:00:00Z"})";

// Points the settings at a folder of the test while it lives.
class ConfigHome {
  public:
    explicit ConfigHome(const std::filesystem::path& folder);
    ~ConfigHome();

  private:
    std::string previous_;
    bool hadPrevious_ = false;
};

class PixBankTest : public ::testing::Test {
  protected:
    using Rota = std::function<Reply(const Request&)>;

    PixBankTest();

    void Responder(const std::string& finalDoCaminho, Rota rota);
    std::vector<Request> RequisicoesA(const std::string& finalDoCaminho) const;
    // The settings file again, with another extra CA (empty for none).
    void EscreverSettings(const std::string& caAdicional);
    // The provider made again, reading the settings anew, with the test's credentials.
    void NovoPsp();
    void UsarCertificadoPem();
    // The charge routines' configuration for this bank: bank 341 in the sandbox, the test's
    // credentials and key, the client's receiver.
    pix::TConfiguracaoPix ConfiguracaoPix() const;
    // The dynamic payload of a location for that configuration's receiver.
    static std::string Payload(const std::string& location, const std::string& txid = "");
    // The bank's side of its charges (banco_cobrancas.h), while its server may be reading them.
    void DefinirCopiaECola(std::string copiaECola);
    bool AlterarCobranca(const std::string& txid,
                         const std::function<void(nlohmann::json&)>& alteracao);

  private:
    Reply Banco(const Request& requisicao);

    // Before the server, whose thread reads them until it stops.
    mutable std::mutex mutex_;
    std::map<std::string, Rota> rotas_;
    int tokens_ = 0;
    CobrancasDoBanco cobrancas_;

  protected:
    support::TempDir pasta_;
    ConfigHome config_;
    TestPki pki_;
    TlsTestServer servidor_;
    pix::TPixCDLoc cliente_;
    std::unique_ptr<pix::TPixCDPSPItau> psp_;
};

}  // namespace pix_test
