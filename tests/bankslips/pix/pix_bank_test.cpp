/*
 * Runs a fake bank on a local server and points a real provider and client at it through a
 * settings file in a temporary folder. A request goes to Banco, which first checks its form, then
 * tries the routes a test has set, then the built-in answers for tokens, charges, locations and
 * certificates, and ends in a 404. Tests steer the bank through Responder, AlterarCobranca and
 * DefinirCopiaECola, which share one mutex with Banco. Afterwards they read what arrived through
 * RequisicoesA.
 */
#include "pix_bank_test.h"

#include <cstdlib>
#include <fstream>

#include "bankslips/pix/br_code.h"
#include "forma_api_pix.h"

namespace pix_test {

namespace {

Reply ForaDaDefinicao(const std::vector<ViolacaoForma>& violacoes) {
    nlohmann::json lista = nlohmann::json::array();
    for (const ViolacaoForma& violacao : violacoes)
        lista.push_back({{"razao", violacao.razao}, {"propriedade", violacao.propriedade}});
    return RespostaProblema(400, "Bad Request", "RequisicaoInvalida",
                            "Requisição fora da definição da API", lista);
}

}  // namespace

// Redirects the user's configuration folder for the life of the object. The former value is copied
// before setenv, which may invalidate the pointer getenv gave, and hadPrevious_ tells a variable
// set to nothing from one not set.
ConfigHome::ConfigHome(const std::filesystem::path& folder) {
    if (const char* previous = std::getenv("XDG_CONFIG_HOME")) {
        previous_ = previous;
        hadPrevious_ = true;
    }
    // Created here because the stream that later writes pix.ini does not create folders.
    std::filesystem::create_directories(folder / "zevra");
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
}

ConfigHome::~ConfigHome() {
    if (hadPrevious_)
        setenv("XDG_CONFIG_HOME", previous_.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

// The settings are written once the server exists, as they need its host, and before the first
// provider is made.
PixBankTest::PixBankTest()
    : config_(pasta_.path() / "config"),
      pki_(pasta_.path()),
      servidor_(pki_, [this](const Request& requisicao) { return Banco(requisicao); }) {
    EscreverSettings(pki_.caFile);
    cliente_.Recebedor.SetNome("Loja Exemplo");
    cliente_.Recebedor.SetCidade("São Paulo");
    cliente_.Recebedor.SetUF("SP");
    cliente_.DadosAutomacao.NomeAplicacao = "Zevra";
    cliente_.TimeOut = 5000;
    NovoPsp();
}

// Authentication, API and sandbox all lead to the same server, so Banco tells them apart by path
// alone. Writing again replaces the whole file.
void PixBankTest::EscreverSettings(const std::string& caAdicional) {
    std::ofstream(pasta_.path() / "config" / "zevra" / "pix.ini")
        << "itau_servidor_autenticacao=" << servidor_.Host() << "\n"
        << "itau_servidor_api=" << servidor_.Host() << "\n"
        << "itau_servidor_sandbox=" << servidor_.Host() << "\n"
        << "ca_adicional=" << caAdicional << "\n";
}

// Also serves to start over within a test: the former provider is destroyed and the new one is
// linked to the same client, with no token yet.
void PixBankTest::NovoPsp() {
    psp_ = std::make_unique<pix::TPixCDPSPItau>();
    psp_->SetClientID(kClientId);
    psp_->SetClientSecret(kClientSecret);
    psp_->SetChavePIX("12345678909");
    cliente_.SetPSP(psp_.get());
}

void PixBankTest::UsarCertificadoPem() {
    psp_->SetArquivoCertificado(pki_.clientCertificateFile);
    psp_->SetArquivoChavePrivada(pki_.clientKeyFile);
}

// Mixes values read from the provider and client with fixed ones: a test that changes the city or
// the credentials does not see that change here.
pix::TConfiguracaoPix PixBankTest::ConfiguracaoPix() const {
    pix::TConfiguracaoPix configuracao;
    configuracao.ChavePIX = psp_->ChavePIX();
    configuracao.RecebedorNome = cliente_.Recebedor.Nome();
    configuracao.RecebedorCidade = "São Paulo";
    configuracao.RecebedorUF = cliente_.Recebedor.UF();
    configuracao.RecebedorCEP = "01310-100";
    configuracao.Ambiente = 0;
    configuracao.TimeOut = cliente_.TimeOut;
    configuracao.CodigoBanco = 341;
    configuracao.ClientID = kClientId;
    configuracao.ClientSecret = kClientSecret;
    return configuracao;
}

// Builds the expected payload with the library's own function. City and CEP are given without
// accent and hyphen, unlike in ConfiguracaoPix.
std::string PixBankTest::Payload(const std::string& location, const std::string& txid) {
    pix::TPixRecebedor recebedor;
    recebedor.SetNome("Loja Exemplo");
    recebedor.SetCidade("Sao Paulo");
    recebedor.SetCEP("01310100");
    return pix::BRCodeDinamico(recebedor, location, {}, txid);
}

void PixBankTest::DefinirCopiaECola(std::string copiaECola) {
    std::lock_guard lock(mutex_);
    cobrancas_.copiaECola = std::move(copiaECola);
}

// The change runs while mutex_ is held, so no answer sees a half-altered charge; it should not
// call the fixture's locking methods.
bool PixBankTest::AlterarCobranca(const std::string& txid,
                                  const std::function<void(nlohmann::json&)>& alteracao) {
    std::lock_guard lock(mutex_);
    return cobrancas_.Alterar(txid, alteracao);
}

void PixBankTest::Responder(const std::string& finalDoCaminho, Rota rota) {
    std::lock_guard lock(mutex_);
    // A second route for the same ending replaces the first, even between two calls of one test.
    rotas_[finalDoCaminho] = std::move(rota);
}

std::vector<Request> PixBankTest::RequisicoesA(const std::string& finalDoCaminho) const {
    std::vector<Request> encontradas;
    for (Request& requisicao : servidor_.Requests()) {
        // The query is not part of the path, so "/loc" also finds "/loc?status_code=201".
        if (requisicao.Path().ends_with(finalDoCaminho))
            encontradas.push_back(std::move(requisicao));
    }
    return encontradas;
}

Reply PixBankTest::Banco(const Request& requisicao) {
    std::lock_guard lock(mutex_);
    // Comes before the routes, so a test's own route cannot hide a malformed request: it gets a
    // 400 listing the violations.
    if (const std::vector<ViolacaoForma> violacoes = VerificarForma(requisicao); !violacoes.empty())
        return ForaDaDefinicao(violacoes);
    const std::string caminho = requisicao.Path();
    // The first ending that matches in the container's order answers, and its route runs under the
    // lock.
    for (const auto& [final, rota] : rotas_) {
        if (caminho.ends_with(final))
            return rota(requisicao);
    }
    if (caminho.ends_with("/api/jwt") || caminho.ends_with("/as/token.oauth2")) {
        // Counts the tokens issued here, so a route set for "/api/jwt" does not advance the
        // number.
        const std::string n = std::to_string(++tokens_);
        return RespostaJson(
            200, "OK",
            R"({"access_token":"token-secreto-)" + n +
                R"(","token_type":"Bearer","expires_in":3600,"refresh_token":"refresh-secreto-)" +
                n + R"("})");
    }
    // An empty result means the request is not about a charge, and the search goes on.
    if (std::optional<Reply> cobranca = cobrancas_.Atender(requisicao))
        return *cobranca;
    if (requisicao.method == "POST" && caminho.ends_with("/loc"))
        return RespostaJson(201, "Created", kLocationJson);
    // Location 7 is the one the bank knows; another number, such as 8, ends in the 404 unless a
    // test sets a route for it.
    if (requisicao.method == "GET" && caminho.ends_with("/loc/7"))
        return RespostaJson(200, "OK",
                            R"({"id":7,"txid":"TXIDDALOCATION0000000000007","location":)"
                            R"("pix.example.com/qr/v2/9d36b84f","tipoCob":"cob",)"
                            R"("criacao":"2026-03-01T10:00:00Z"})");
    if (caminho.ends_with("/certificado/solicitacao") ||
        caminho.ends_with("/certificado/renovacao"))
        return {200, "OK", {{"Content-Type", "text/plain"}}, pki_.clientCertificatePem};
    return RespostaProblema(404, "Not Found", "NaoEncontrado", "Não Encontrado");
}

}  // namespace pix_test
