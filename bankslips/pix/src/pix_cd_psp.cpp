/*
 * Carries a PIX call from preparation to answer for a payment provider. PrepararHTTP authenticates
 * if needed and empties the shared request; the caller then sets the body and parameters, and
 * AcessarEndPoint composes the URL and passes it to TransmitirHttp, which sends a copy of the
 * request. Subclasses supply the server address and may override the authentication, query, header
 * and certificate steps. The token, its validity and the autenticado_ flag persist between calls,
 * and a 401 passed to TratarRetornoComErro makes the next preparation authenticate again.
 */
#include "bankslips/pix/pix_cd_psp.h"

#include <algorithm>

#include "bankslips/pix/chave_pix.h"
#include "bankslips/pix/end_point_cobranca.h"
#include "bankslips/pix/end_point_loc.h"
#include "bankslips/pix/pix_cd_loc.h"
#include "bankslips/pix/pix_exception.h"
#include "ligacao.h"
#include "net/url_encoding.h"
#include "rtl/ascii.h"
#include "rtl/strings.h"

namespace pix {

namespace {

std::string SemBarraFinal(std::string texto) {
    while (texto.ends_with('/'))
        texto.pop_back();
    return texto;
}

// One "name: value" line per header, each after a line break.
std::string Linhas(const std::vector<net::HttpHeader>& headers) {
    std::string linhas;
    for (const net::HttpHeader& header : headers)
        linhas += "\n" + header.name + ": " + header.value;
    return linhas;
}

}  // namespace

TPixCDPSP::TPixCDPSP()
    : epLoc_(std::make_unique<TACBrPixEndPointLoc>(*this)),
      epCob_(std::make_unique<TACBrPixEndPointCobranca>(*this, TACBrPixEndPointCobranca::kPathCob)),
      epCobV_(
          std::make_unique<TACBrPixEndPointCobranca>(*this, TACBrPixEndPointCobranca::kPathCobV)),
      configuracao_(LoadPixSettings()) {}

TPixCDPSP::~TPixCDPSP() {
    // Clears the client's pointer to this provider before the provider goes away.
    SetACBrPixCD(nullptr);
}

void TPixCDPSP::SetACBrPixCD(TPixCDLoc* cliente) {
    detail::TrocarLigacao(cliente_, cliente, this, &TPixCDLoc::SetPSP);
}

void TPixCDPSP::SetChavePIX(std::string_view chave) {
    const std::string valor = rtl::Trim(chave);
    const TPixTipoChave tipo = DetectarTipoChave(valor);
    // An empty key is accepted and clears the property. The check precedes both assignments, so a
    // refused key leaves the former key and type in place.
    if (!valor.empty() && tipo == TPixTipoChave::tchNenhuma)
        throw EPixError("Chave Inválida: " + valor);
    chavePix_ = valor;
    tipoChave_ = tipo;
}

void TPixCDPSP::SetClientID(std::string_view valor) {
    // When Definir returns true, the token belongs to the former credentials; dropping the flag
    // makes the next VerificarAutenticacao obtain another.
    if (clientId_.Definir(valor))
        autenticado_ = false;
}

void TPixCDPSP::SetClientSecret(std::string_view valor) {
    if (clientSecret_.Definir(valor))
        autenticado_ = false;
}

// The base sends nothing and just raises the flag. A provider that needs a token overrides this
// and stores it with DefinirAutenticacao, as TPixCDPSPItau does.
void TPixCDPSP::Autenticar() {
    autenticado_ = true;
}

void TPixCDPSP::ChamarDepoisAutenticar() {
    if (OnDepoisAutenticar)
        OnDepoisAutenticar(token_, validadeToken_);
}

void TPixCDPSP::VerificarAutenticacao() {
    RegistrarLog(3, "VerificarAutenticacao");
    if (!autenticado_) {
        std::string token;
        rtl::TDateTime validade = 0;
        if (OnAntesAutenticar)
            OnAntesAutenticar(token, validade);
        // The handler's token counts if it comes with a validity; a token with validade still 0 is
        // ignored and Autenticar runs instead.
        if (!token.empty() && validade != 0) {
            DefinirAutenticacao(std::move(token), {}, validade);
            RegistrarLog(2, "Efetuada autenticação manual");
        } else {
            Autenticar();
            ChamarDepoisAutenticar();
        }
    }
    // Also runs right after authentication, so a token handed over with a validity already past is
    // renewed before use.
    VerificarValidadeToken();
}

void TPixCDPSP::VerificarValidadeToken() {
    // Zero stands for no known expiry: such a token is not renewed by time.
    if (validadeToken_ != 0 && Agora() > validadeToken_)
        RenovarToken();
}

// Goes straight to Autenticar, without asking OnAntesAutenticar for a token first.
void TPixCDPSP::RenovarToken() {
    RegistrarLog(3, "RenovarToken");
    Autenticar();
    ChamarDepoisAutenticar();
}

// The base knows no server, so a provider that reaches AcessarEndPoint without overriding this
// raises an error naming its class.
std::string TPixCDPSP::ObterURLAmbiente(TPixAmbiente) const {
    NaoImplementado("ObterURLAmbiente");
}

void TPixCDPSP::NaoImplementado(const std::string& metodo) const {
    throw EPixError("Método " + metodo + " não implementado na Classe " + NomeClasse());
}

TPixCDLoc& TPixCDPSP::Cliente() const {
    if (cliente_ == nullptr)
        ComponenteNaoAtribuido();
    return *cliente_;
}

// Sets the token, its validity and the flag together, so that they describe the same
// authentication. Pass 0 as validade when the expiry is unknown.
void TPixCDPSP::DefinirAutenticacao(std::string token, std::string refreshToken,
                                    rtl::TDateTime validade) {
    token_ = std::move(token);
    refreshToken_ = std::move(refreshToken);
    validadeToken_ = validade;
    autenticado_ = true;
}

// Resets what belongs to one request; the token and its validity are kept.
void TPixCDPSP::LimparHTTP() {
    requisicao_ = {};
    URLPathParams.clear();
    URLQueryParams.Clear();
}

void TPixCDPSP::PrepararHTTP() {
    // Called for its exception: without a client nothing further is attempted.
    Cliente();
    RegistrarLog(3, "PrepararHTTP");
    VerificarAutenticacao();
    // Must follow the authentication, which may itself have used requisicao_ for its form. For the
    // same reason callers set the body and parameters after PrepararHTTP, or they would be lost
    // here.
    LimparHTTP();
}

void TPixCDPSP::DefinirCorpo(std::string corpo, std::string contentType) {
    requisicao_.body = std::move(corpo);
    requisicao_.contentType = std::move(contentType);
}

// Appends without looking for the same name, so calling it twice sends the header twice unless
// LimparHTTP comes between.
void TPixCDPSP::AdicionarHeader(std::string nome, std::string valor) {
    requisicao_.headers.push_back({std::move(nome), std::move(valor)});
}

// Removes earlier Authorization headers, whatever their case, before adding the new one, so
// repeated calls leave at most one. An empty token leaves none.
void TPixCDPSP::ConfigurarAutorizacao(const std::string& token) {
    auto& headers = requisicao_.headers;
    std::erase_if(headers, [](const net::HttpHeader& header) {
        return rtl::ascii::EqualIgnoringCase(header.name, "Authorization");
    });
    if (!token.empty())
        headers.insert(headers.begin(), {"Authorization", "Bearer " + token});
}

void TPixCDPSP::ConfigurarQueryParameters(const std::string&, const std::string&) {}

void TPixCDPSP::ConfigurarHeaders(const std::string&, const std::string&) {}

std::shared_ptr<const net::ClientCertificate> TPixCDPSP::CertificadoDaRequisicao(
    const std::string&) const {
    return nullptr;
}

TPixRespostaHttp TPixCDPSP::AcessarEndPoint(const std::string& metodoPedido,
                                            const std::string& endPoint) {
    RegistrarLog(2, "AcessarEndPoint( " + endPoint + ", " + metodoPedido + " )");
    ConfigurarAutorizacao(token_);
    std::string url = SemBarraFinal(ObterURLAmbiente(Cliente().Ambiente)) + endPoint;
    // Overrides may add to URLQueryParams, so this has to run before the test for a query string
    // below.
    ConfigurarQueryParameters(metodoPedido, endPoint);
    // Parameters become path segments after the end point. Trailing slashes go before encoding, so
    // "ab/" adds "/ab".
    for (const std::string& parametro : URLPathParams)
        url += "/" + net::PercentEncode(SemBarraFinal(parametro));
    if (!URLQueryParams.Empty())
        url += "?" + URLQueryParams.AsURL();
    RegistrarLog(4, "URL: " + url);
    std::string metodo = metodoPedido;
    if (QuandoAcessarEndPoint)
        QuandoAcessarEndPoint(endPoint, url, metodo);
    // Runs after the handler, and so receives the method and URL that will be passed on.
    ConfigurarHeaders(metodo, url);
    TPixRespostaHttp resposta = TransmitirHttp(metodo, url);
    if (QuandoReceberRespostaEndPoint)
        QuandoReceberRespostaEndPoint(endPoint, url, metodo, resposta.Status, resposta.Corpo);
    return resposta;
}

// Also called directly by steps outside the end points, such as obtaining a token; those get
// neither the query and header hooks nor an automatic Authorization header.
TPixRespostaHttp TPixCDPSP::TransmitirHttp(const std::string& metodo, const std::string& url,
                                           TPixCorpoNoLog corpo) {
    const TPixCDLoc& cliente = Cliente();
    net::HttpsClient http;
    http.ExtraCaFile = configuracao_.CaAdicional;
    http.MaxBodyBytes = configuracao_.TamanhoMaximoResposta;
    http.Proxy = {cliente.Proxy.Host, cliente.Proxy.Port, cliente.Proxy.User, cliente.Proxy.Pass};
    // The log line gives the host and port and leaves out the proxy's user and password.
    if (!cliente.Proxy.Host.empty())
        RegistrarLog(4, "Proxy: " + cliente.Proxy.Host + ":" + cliente.Proxy.Port);
    // Milliseconds; 0 keeps the HTTP client's own default.
    if (cliente.TimeOut != 0) {
        http.Timeout = std::chrono::milliseconds(cliente.TimeOut);
        RegistrarLog(4, "TimeOut: " + std::to_string(cliente.TimeOut));
    }
    // The handler and the send work on this copy, so requisicao_ stays as the caller prepared it.
    net::HttpRequest requisicao = requisicao_;
    requisicao.method = metodo;
    requisicao.url = url;
    if (QuandoTransmitirHttp)
        QuandoTransmitirHttp(requisicao.url, requisicao.method, requisicao.headers,
                             requisicao.body);
    // Taken after the handler has run, so the certificate and the log follow what the request then
    // holds. They are copies because requisicao is moved into Send.
    const std::string destino = requisicao.url;
    const std::string metodoEnviado = requisicao.method;
    http.Certificate = CertificadoDaRequisicao(destino);
    RegistrarLog(2, "TransmitirHttp( " + metodoEnviado + ", " + destino + " )");
    RegistrarLog(3, "Headers da requisição:" + Linhas(requisicao.headers));

    TPixRespostaHttp resposta;
    try {
        net::HttpResponse recebida = http.Send(std::move(requisicao));
        resposta = {static_cast<int>(recebida.status), std::move(recebida.statusText),
                    std::move(recebida.headers), std::move(recebida.body)};
    } catch (const net::EHttpError& erro) {
        RegistrarLog(4, std::string("Erro de comunicação: ") + erro.what());
        // A communication failure is not raised: its message becomes the status text, and the
        // response handler and the final log line still run. Callers must therefore look at
        // Status.
        resposta.StatusTexto = erro.what();
    }
    RegistrarLog(4, "Headers da resposta:" + Linhas(resposta.Headers));
    RegistrarLog(3, corpo == TPixCorpoNoLog::Omitir ? std::string("Corpo da resposta omitido")
                                                    : "Corpo da resposta:\n" + resposta.Corpo);
    if (QuandoReceberRespostaHttp)
        QuandoReceberRespostaHttp(destino, metodoEnviado, resposta.Headers, resposta.Status,
                                  resposta.Corpo);
    RegistrarLog(2, "  ResultCode: " + std::to_string(resposta.Status));
    return resposta;
}

// Fills problema from a failed answer, preferring the server's own problem object. When the body
// is empty, is not such an object or holds nothing of use, as with "{}", the HTTP status, its text
// and the raw body take its place.
void TPixCDPSP::TratarRetornoComErro(const TPixRespostaHttp& resposta, TPixProblema& problema) {
    // The server refused the token, so the next PrepararHTTP authenticates again even if the
    // validity has not run out.
    if (resposta.Status == 401)
        autenticado_ = false;
    problema.Clear();
    if (!resposta.Corpo.empty()) {
        try {
            problema.LerJSON(resposta.Corpo);
        } catch (const EPixError&) {
            problema.Clear();  // no problem object: the status speaks instead
        }
    }
    if (problema.Vazio()) {
        problema.status = resposta.Status;
        problema.title = resposta.StatusTexto;
        problema.detail = resposta.Corpo;
    }
}

void TPixCDPSP::RegistrarLog(int nivel, std::string_view texto) const {
    // Without a client there is no log, and the line is dropped; this lets the provider log at any
    // point of its life.
    if (cliente_ != nullptr)
        cliente_->RegistrarLog(nivel, texto);
}

// Values the client's log is given as secrets; an override should extend this list, as
// TACBrPSPCertificate does.
std::vector<std::string> TPixCDPSP::Segredos() const {
    return {clientId_.Valor(), clientSecret_.Valor(), token_, refreshToken_};
}

}  // namespace pix
