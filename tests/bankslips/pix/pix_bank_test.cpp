#include "pix_bank_test.h"

#include <cstdlib>
#include <fstream>

namespace pix_test {

namespace {

Reply Json(int status, const char* reason, std::string body) {
    return {status, reason, {{"Content-Type", "application/json"}}, std::move(body)};
}

}  // namespace

ConfigHome::ConfigHome(const std::filesystem::path& folder) {
    if (const char* previous = std::getenv("XDG_CONFIG_HOME")) {
        previous_ = previous;
        hadPrevious_ = true;
    }
    std::filesystem::create_directories(folder / "zevra");
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
}

ConfigHome::~ConfigHome() {
    if (hadPrevious_)
        setenv("XDG_CONFIG_HOME", previous_.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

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

void PixBankTest::EscreverSettings(const std::string& caAdicional) {
    std::ofstream(pasta_.path() / "config" / "zevra" / "pix.ini")
        << "itau_servidor_autenticacao=" << servidor_.Host() << "\n"
        << "itau_servidor_api=" << servidor_.Host() << "\n"
        << "itau_servidor_sandbox=" << servidor_.Host() << "\n"
        << "ca_adicional=" << caAdicional << "\n";
}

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

void PixBankTest::Responder(const std::string& finalDoCaminho, Rota rota) {
    std::lock_guard lock(mutex_);
    rotas_[finalDoCaminho] = std::move(rota);
}

std::vector<Request> PixBankTest::RequisicoesA(const std::string& finalDoCaminho) const {
    std::vector<Request> encontradas;
    for (Request& requisicao : servidor_.Requests()) {
        if (requisicao.Path().ends_with(finalDoCaminho))
            encontradas.push_back(std::move(requisicao));
    }
    return encontradas;
}

Reply PixBankTest::Banco(const Request& requisicao) {
    std::lock_guard lock(mutex_);
    const std::string caminho = requisicao.Path();
    for (const auto& [final, rota] : rotas_) {
        if (caminho.ends_with(final))
            return rota(requisicao);
    }
    if (caminho.ends_with("/api/jwt") || caminho.ends_with("/as/token.oauth2")) {
        const std::string n = std::to_string(++tokens_);
        return Json(
            200, "OK",
            R"({"access_token":"token-secreto-)" + n +
                R"(","token_type":"Bearer","expires_in":3600,"refresh_token":"refresh-secreto-)" +
                n + R"("})");
    }
    if (requisicao.method == "POST" && caminho.ends_with("/loc"))
        return Json(201, "Created", kLocationJson);
    if (requisicao.method == "GET" && caminho.ends_with("/loc/7"))
        return Json(200, "OK",
                    R"({"id":7,"txid":"TXIDDALOCATION0000000000007","location":)"
                    R"("pix.example.com/qr/v2/9d36b84f","tipoCob":"cob",)"
                    R"("criacao":"2026-03-01T10:00:00Z"})");
    if (caminho.ends_with("/certificado/solicitacao") ||
        caminho.ends_with("/certificado/renovacao"))
        return {200, "OK", {{"Content-Type", "text/plain"}}, pki_.clientCertificatePem};
    return Json(404, "Not Found",
                R"({"type":"https://pix.bcb.gov.br/api/v2/error/NaoEncontrado",)"
                R"("title":"Não Encontrado","status":404})");
}

}  // namespace pix_test
