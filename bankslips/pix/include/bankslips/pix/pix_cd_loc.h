// The PIX location client: the receiver, the environment, the time-out, the proxy and the log
// of the exchanges its provider (PSP) runs, and the BR Code payloads of the receiver. The
// locations themselves are created and read through the provider's endpoint (PSP()->epLoc()).
//
// The log: every line goes to QuandoGravarLog first; a line the handler leaves unhandled and
// whose level is within NivelLog is appended to ArqLOG (created readable by its owner only).
// Level 2 logs each endpoint call, exchange and status; 3 also the preparation, the request
// headers and the response body (but the token request's); 4 also the proxy and time-out, the
// URL, transport errors and the response headers. No secret ever reaches it, in any spelling
// (net/exchange_log.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "bankslips/pix/pix_tipos.h"
#include "bankslips/pix/recebedor.h"
#include "net/exchange_log.h"
#include "rtl/currency.h"

namespace pix {

class TPixCDPSP;

class TPixCDLoc {
  public:
    TPixCDLoc();
    ~TPixCDLoc();
    TPixCDLoc(const TPixCDLoc&) = delete;
    TPixCDLoc& operator=(const TPixCDLoc&) = delete;

    TPixRecebedor Recebedor;
    TPixDadosAutomacao DadosAutomacao;
    TPixProxy Proxy;
    std::int32_t TimeOut = 90000;  // milliseconds; 0 waits without end
    TPixAmbiente Ambiente = TPixAmbiente::ambTeste;

    TPixCDPSP* PSP() const { return psp_; }
    void SetPSP(TPixCDPSP* psp);

    std::string ArqLOG;
    std::uint8_t NivelLog = 1;
    net::LogLineHandler QuandoGravarLog;
    void RegistrarLog(int nivel, std::string_view texto) const;

    // Without the receiver's name or city raises "Nome do Recebedor não informado" and
    // "Cidade do Recebedor não informada", one a line: what every payload needs.
    void VerificarRecebedor() const;
    // The payload of a location (br_code.h), after VerificarRecebedor.
    std::string GerarQRCodeDinamico(std::string_view location, std::string_view txid = {},
                                    rtl::Currency valor = {}) const;
    // A static payload for the key; the form without a key takes the provider's. Besides the
    // receiver's messages: "Chave Pix não informada", "Chave Pix inválida", and without a
    // provider "Componente ACBrPSP não atribuido".
    std::string GerarQRCodeEstatico(std::string_view chave, rtl::Currency valor,
                                    std::string_view infoAdicional, std::string_view txid) const;
    std::string GerarQRCodeEstatico(rtl::Currency valor, std::string_view infoAdicional,
                                    std::string_view txid) const;

  private:
    TPixCDPSP* psp_ = nullptr;
    net::ExchangeLog log_;
};

// "Componente ACBrPSP não atribuido".
[[noreturn]] void ComponenteNaoAtribuido();

}  // namespace pix
