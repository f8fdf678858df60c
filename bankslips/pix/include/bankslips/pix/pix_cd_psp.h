// The base of a PIX service provider (a bank's PIX API): the PIX key, the credentials, the
// OAuth token with its validity, and the exchange of one API request over net::HttpsClient.
// A bank provider derives from it (usually through TACBrPSPCertificate), gives the base URL of
// each environment and the token request (Autenticar), and may add headers, query parameters
// and the client certificate per request.
//
// Its endpoints are "/loc" (epLoc) and the charges' "/cob" and "/cobv" (epCob, epCobV).
// An exchange: PrepararHTTP (the client linked, the authentication checked, the request
// cleared), the body, then AcessarEndPoint(method, "/loc") with URLPathParams and
// URLQueryParams. The URL is the environment's base without its trailing "/", the endpoint,
// each path parameter after a "/" (percent-encoded), and "?" with the query parameters:
//   https://h/v2 + "/loc" + {"7"} + {status_code=201}  ->  https://h/v2/loc/7?status_code=201
// "Authorization: Bearer <token>" goes first among the headers when a token is held. A transport
// failure answers status 0 with its message as the status text; it raises nothing.
//
// Authentication: not authenticated -> authenticated (token and validity held) -> past its
// validity, renewed before the next exchange; a 401 answer or another client id or secret
// returns to not authenticated. The clock is `Agora`, which tests replace.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bankslips/pix/pix_settings.h"
#include "bankslips/pix/pix_tipos.h"
#include "bankslips/pix/problema.h"
#include "bankslips/pix/query_params.h"
#include "bankslips/pix/segredo.h"
#include "net/client_certificate.h"
#include "net/https_client.h"
#include "rtl/datetime.h"

namespace pix {

class TPixCDLoc;
class TACBrPixEndPointLoc;
class TACBrPixEndPointCobranca;

// Whether an exchange's response body may reach the log. The token request's never does: its
// answer holds the token, and an error answer may echo the credentials in any encoding.
enum class TPixCorpoNoLog { Registrar, Omitir };

struct TPixRespostaHttp {
    int Status = 0;
    std::string StatusTexto;
    std::vector<net::HttpHeader> Headers;
    std::string Corpo;
};

class TPixCDPSP {
  public:
    using QuandoTransmitirHttpEvent =
        std::function<void(std::string& url, std::string& metodo,
                           const std::vector<net::HttpHeader>& headers, std::string& corpo)>;
    using QuandoReceberRespostaHttpEvent = std::function<void(
        const std::string& url, const std::string& metodo,
        const std::vector<net::HttpHeader>& headers, int& status, std::string& corpo)>;
    using QuandoAcessarEndPointEvent =
        std::function<void(const std::string& endPoint, std::string& url, std::string& metodo)>;
    using QuandoReceberRespostaEndPointEvent =
        std::function<void(const std::string& endPoint, const std::string& url,
                           const std::string& metodo, int& status, std::string& corpo)>;
    using AntesAutenticarEvent = std::function<void(std::string& token, rtl::TDateTime& validade)>;
    using DepoisAutenticarEvent =
        std::function<void(const std::string& token, rtl::TDateTime validade)>;

    // Reads the PIX settings file (pix_settings.h).
    TPixCDPSP();
    virtual ~TPixCDPSP();
    TPixCDPSP(const TPixCDPSP&) = delete;
    TPixCDPSP& operator=(const TPixCDPSP&) = delete;

    // The client this provider serves; linking is two-way, and either side forgets the other
    // when it goes.
    TPixCDLoc* ACBrPixCD() const { return cliente_; }
    void SetACBrPixCD(TPixCDLoc* cliente);

    // Trimmed; a key of no known kind raises "Chave Inválida: <key>" (chave_pix.h).
    const std::string& ChavePIX() const { return chavePix_; }
    void SetChavePIX(std::string_view chave);
    TPixTipoChave TipoChave() const { return tipoChave_; }

    TPixAPIVersao APIVersion = TPixAPIVersao::ver262;
    TPixScopes Scopes = kScopesPadrao;
    std::vector<std::string> URLPathParams;
    TACBrQueryParams URLQueryParams;

    QuandoTransmitirHttpEvent QuandoTransmitirHttp;
    QuandoReceberRespostaHttpEvent QuandoReceberRespostaHttp;
    QuandoAcessarEndPointEvent QuandoAcessarEndPoint;
    QuandoReceberRespostaEndPointEvent QuandoReceberRespostaEndPoint;
    // May hand a token and its validity over instead of the bank's token request.
    AntesAutenticarEvent OnAntesAutenticar;
    DepoisAutenticarEvent OnDepoisAutenticar;

    // Another value than the one held ends the authentication.
    std::string ClientID() const { return clientId_.Valor(); }
    void SetClientID(std::string_view valor);
    std::string ClientSecret() const { return clientSecret_.Valor(); }
    void SetClientSecret(std::string_view valor);

    bool Autenticado() const { return autenticado_; }
    const std::string& Token() const { return token_; }
    const std::string& RefreshToken() const { return refreshToken_; }
    rtl::TDateTime ValidadeToken() const { return validadeToken_; }  // 0: without end
    std::function<rtl::TDateTime()> Agora = rtl::Now;

    TACBrPixEndPointLoc& epLoc() { return *epLoc_; }
    TACBrPixEndPointCobranca& epCob() { return *epCob_; }
    TACBrPixEndPointCobranca& epCobV() { return *epCobV_; }

    // The bank's token request; the base only marks the provider authenticated.
    virtual void Autenticar();
    void VerificarAutenticacao();
    void VerificarValidadeToken();
    virtual void RenovarToken();
    // The API's base URL in an environment; the base raises "Método ObterURLAmbiente não
    // implementado na Classe ...".
    virtual std::string ObterURLAmbiente(TPixAmbiente ambiente) const;

    void PrepararHTTP();
    void DefinirCorpo(std::string corpo, std::string contentType);
    TPixRespostaHttp AcessarEndPoint(const std::string& metodo, const std::string& endPoint);
    // After a status other than the one expected: a 401 ends the authentication, and the
    // problem is read from the body, or made of the status, its text and the body.
    void TratarRetornoComErro(const TPixRespostaHttp& resposta, TPixProblema& problema);

    // Through the linked client's log, which takes the secrets out.
    void RegistrarLog(int nivel, std::string_view texto) const;
    // Every secret the provider holds, for the log to take out.
    virtual std::vector<std::string> Segredos() const;
    virtual std::string NomeClasse() const { return "TPixCDPSP"; }

  protected:
    // The bank's hooks of an API exchange.
    virtual void ConfigurarQueryParameters(const std::string& metodo, const std::string& endPoint);
    virtual void ConfigurarHeaders(const std::string& metodo, const std::string& url);
    // The client certificate for a request to that URL, or null.
    virtual std::shared_ptr<const net::ClientCertificate> CertificadoDaRequisicao(
        const std::string& url) const;

    [[noreturn]] void NaoImplementado(const std::string& metodo) const;
    // "Componente ACBrPSP não atribuido" without a linked client.
    TPixCDLoc& Cliente() const;
    const TPixSettings& Configuracao() const { return configuracao_; }
    // Clears the request: headers, body, path and query parameters.
    void LimparHTTP();
    void AdicionarHeader(std::string nome, std::string valor);
    // "Authorization: Bearer <token>" first, when a token is held.
    void ConfigurarAutorizacao(const std::string& token);
    void DefinirAutenticacao(std::string token, std::string refreshToken, rtl::TDateTime validade);
    // Sends the request as it stands to the URL: proxy and time-out of the client, the
    // certificate the URL wants, QuandoTransmitirHttp and QuandoReceberRespostaHttp.
    TPixRespostaHttp TransmitirHttp(const std::string& metodo, const std::string& url,
                                    TPixCorpoNoLog corpo = TPixCorpoNoLog::Registrar);

  private:
    void ChamarDepoisAutenticar();

    TPixCDLoc* cliente_ = nullptr;
    std::unique_ptr<TACBrPixEndPointLoc> epLoc_;
    std::unique_ptr<TACBrPixEndPointCobranca> epCob_;
    std::unique_ptr<TACBrPixEndPointCobranca> epCobV_;
    TPixSettings configuracao_;
    std::string chavePix_;
    TPixTipoChave tipoChave_ = TPixTipoChave::tchNenhuma;
    TSegredo clientId_;
    TSegredo clientSecret_;
    bool autenticado_ = false;
    std::string token_;
    std::string refreshToken_;
    rtl::TDateTime validadeToken_ = 0;
    net::HttpRequest requisicao_;
};

}  // namespace pix
