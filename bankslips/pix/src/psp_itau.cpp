/*
 * Connects the provider base to Itaú's PIX API: it picks the servers by environment, obtains the
 * token and requests or renews the client certificate. Ordinary calls go through AcessarEndPoint,
 * which uses the URL, query and header overrides here. The token and certificate requests instead
 * fill the shared request themselves and call TransmitirHttp directly, so they must clear it and
 * set any authorization on their own. Failures in these steps are logged and raised again.
 */
#include "bankslips/pix/psp_itau.h"

#include <charconv>
#include <filesystem>

#include "bankslips/pix/guid.h"
#include "bankslips/pix/pix_cd_loc.h"
#include "bankslips/pix/pix_exception.h"
#include "json_pix.h"
#include "net/certificate_request.h"
#include "rtl/strings.h"

namespace pix {

namespace {

std::string Servidor(const std::string& host) {
    return "https://" + host;
}

[[noreturn]] void ErroHttp(int status, const std::string& metodo, const std::string& url) {
    throw EPixError("Erro HTTP: " + std::to_string(status) + ", Metodo: " + metodo +
                    ", URL: " + url);
}

[[noreturn]] void NaoAtribuida(const std::string& propriedade) {
    throw EPixError("Propriedade " + propriedade + " não atribuida");
}

// "expires_in" as a number or as the text of one.
long long SegundosDeValidade(const nlohmann::json& resposta) {
    // An absent member gives 0. The text "300" gives 300, while "300s" is refused because the
    // number must fill the whole text.
    const auto it = resposta.find("expires_in");
    if (it == resposta.end() || !it->is_string())
        return detail::Inteiro(resposta, "expires_in");
    const std::string texto = it->get<std::string>();
    long long segundos = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), segundos);
    if (erro != std::errc() || fim != texto.data() + texto.size())
        throw EPixError("Validade do token inválida: " + texto);
    return segundos;
}

// Runs the step; a failure is logged as its class and message, then raised again.
template <typename Passo>
auto RegistrandoFalha(const TPixCDPSP& psp, Passo passo) -> decltype(passo()) {
    // Steps can nest: a failed authentication inside SolicitarCertificado is logged by both.
    try {
        return passo();
    } catch (const std::exception& erro) {
        psp.RegistrarLog(1, NomeClasseErro(erro) + ": " + erro.what());
        throw;
    }
}

}  // namespace

bool TPixCDPSPItau::Producao() const {
    return Cliente().Ambiente == TPixAmbiente::ambProducao;
}

// Any environment other than production goes to the sandbox server.
std::string TPixCDPSPItau::ObterURLAmbiente(TPixAmbiente ambiente) const {
    if (ambiente == TPixAmbiente::ambProducao)
        return Servidor(Configuracao().Itau.Api) + "/pix_recebimentos/v2";
    return Servidor(Configuracao().Itau.Sandbox) + "/sandboxapi/pix_recebimentos_ext_v2/v2";
}

std::string TPixCDPSPItau::URLSeguranca(const std::string& acao) const {
    if (Producao())
        return Servidor(Configuracao().Itau.Autenticacao) + "/seguranca/v1/certificado/" + acao;
    return Servidor(Configuracao().Itau.Sandbox) + "/sandboxapi/seguranca/v1/certificado/" + acao;
}

// Requests a token with the client credentials and stores it. It overwrites the shared request and
// leaves its form there, so a caller must clear the request before building its own.
void TPixCDPSPItau::Autenticar() {
    RegistrarLog(3, "Autenticar");
    RegistrandoFalha(*this, [this] {
        LimparHTTP();
        const std::string url =
            Producao() ? Servidor(Configuracao().Itau.Autenticacao) + "/as/token.oauth2"
                       : Servidor(Configuracao().Itau.Sandbox) + "/api/jwt";
        TACBrQueryParams formulario;
        formulario.Add("grant_type", "client_credentials");
        formulario.Add("client_id", ClientID());
        formulario.Add("client_secret", ClientSecret());
        DefinirCorpo(formulario.AsURL(), "application/x-www-form-urlencoded");
        // The answer holds the token, so its body is kept out of the log.
        const TPixRespostaHttp resposta = TransmitirHttp("POST", url, TPixCorpoNoLog::Omitir);
        if (resposta.Status != 200)
            ErroHttp(resposta.Status, "POST", url);
        const nlohmann::json corpo = detail::LerObjeto(resposta.Corpo);
        std::string token = detail::Texto(corpo, "access_token");
        if (token.empty())
            throw EPixError("Erro de Autenticação");
        const long long segundos = SegundosDeValidade(corpo);
        // TDateTime counts days, hence the division: 3600 seconds add 3600 / 86400, about 0.0417
        // of a day. A missing, zero or negative duration is stored as 0, which turns off renewal
        // by time.
        DefinirAutenticacao(std::move(token), detail::Texto(corpo, "refresh_token"),
                            segundos > 0 ? Agora() + static_cast<double>(segundos) / 86400.0 : 0);
    });
}

void TPixCDPSPItau::ConfigurarQueryParameters(const std::string&, const std::string&) {
    if (!SandboxStatusCode.empty())
        URLQueryParams.Add("status_code", SandboxStatusCode);
}

void TPixCDPSPItau::ConfigurarHeaders(const std::string&, const std::string&) {
    // A correlation ID set by the caller is repeated on each request; when it is blank, a new GUID
    // is made for every one.
    const std::string correlacao = rtl::Trim(xCorrelationID);
    AdicionarHeader("x-correlationID", correlacao.empty() ? NovoGuidComChaves() : correlacao);
    if (Cliente().Ambiente == TPixAmbiente::ambTeste && !Token().empty())
        AdicionarHeader("x-sandbox-token", Token());
}

// In production the certificate accompanies the token, API and renewal requests. The
// "/solicitacao" request goes without it, being the one that obtains the certificate; the sandbox
// uses none.
bool TPixCDPSPItau::UsarCertificado(const std::string& url) const {
    return Producao() && url.find("/solicitacao") == std::string::npos;
}

// Tries the key file, then the key held in memory, then the handler. A path whose file does not
// exist falls through to the next source, and an empty result means that none had a key.
std::string TPixCDPSPItau::ChavePrivadaDoCSR() const {
    if (!ArquivoChavePrivada().empty() && std::filesystem::exists(ArquivoChavePrivada()))
        return BytesChavePrivada();
    if (!ChavePrivada().empty())
        return ChavePrivada();
    std::string chave;
    if (QuandoNecessitarCredenciais)
        QuandoNecessitarCredenciais(TPixCredencial::ChavePrivada, chave);
    return chave;
}

std::string TPixCDPSPItau::GerarCertificadoCSR() {
    const TPixCDLoc& cliente = Cliente();
    const std::string chave = ChavePrivadaDoCSR();
    if (chave.empty())
        NaoAtribuida("ChavePrivada");
    // Each value goes into the request's subject. The names are those shown in the error, and the
    // first blank one in this order is reported.
    const std::pair<const char*, std::string> exigidas[] = {
        {"ClientID", ClientID()},
        {"ACBrPixCD.Recebedor.Nome", cliente.Recebedor.Nome()},
        {"ACBrPixCD.Recebedor.Cidade", cliente.Recebedor.Cidade()},
        {"ACBrPixCD.Recebedor.UF", cliente.Recebedor.UF()},
        {"ACBrPixCD.DadosAutomacao.NomeAplicacao", cliente.DadosAutomacao.NomeAplicacao}};
    for (const auto& [nome, valor] : exigidas) {
        if (rtl::Trim(valor).empty())
            NaoAtribuida(nome);
    }
    return net::CertificateSigningRequest(
        chave, SenhaPFX(),
        {.commonName = ClientID(),
         .organization = cliente.Recebedor.Nome(),
         .organizationalUnit = cliente.DadosAutomacao.NomeAplicacao,
         .locality = cliente.Recebedor.Cidade(),
         .state = cliente.Recebedor.UF(),
         .country = "BR"});
}

// Sets just the body and its type, so the caller must already have cleared the request and set its
// authorization. Returns the answer's body unparsed.
std::string TPixCDPSPItau::EnviarCSR(const std::string& url, const std::string& csr) {
    DefinirCorpo(csr, "text/plain");
    const TPixRespostaHttp resposta = TransmitirHttp("POST", url);
    if (resposta.Status != 200)
        ErroHttp(resposta.Status, "POST", url);
    return resposta.Corpo;
}

std::string TPixCDPSPItau::SolicitarCertificado(const std::string& tokenTemporario) {
    return RegistrandoFalha(*this, [&] {
        // The sandbox needs a token before the request. In production this step is skipped, and
        // the temporary token normally authorizes the call.
        if (!Producao())
            VerificarAutenticacao();
        const std::string url = URLSeguranca("solicitacao");
        const std::string csr = GerarCertificadoCSR();
        // Comes after the authentication, whose form would otherwise remain, and before the
        // authorization, which it would erase.
        LimparHTTP();
        const std::string temporario = rtl::Trim(tokenTemporario);
        // A blank temporary token falls back on the stored one.
        ConfigurarAutorizacao(temporario.empty() ? Token() : temporario);
        return EnviarCSR(url, csr);
    });
}

std::string TPixCDPSPItau::RenovarCertificado() {
    return RegistrandoFalha(*this, [this] {
        const std::string url = URLSeguranca("renovacao");
        // Built before PrepararHTTP, so a missing key or property is reported before any
        // authentication takes place.
        const std::string csr = GerarCertificadoCSR();
        PrepararHTTP();
        // PrepararHTTP has just cleared the headers, and AcessarEndPoint, which would add the
        // token, is not used here.
        ConfigurarAutorizacao(Token());
        return EnviarCSR(url, csr);
    });
}

}  // namespace pix
