// The charge endpoints of a provider: "/cob" (immediate charges) and "/cobv" (charges with a due
// date), one class for both, as the API treats them alike. A charge is created with PUT on the
// path and its txid, or POST on the bare path when there is no txid (the bank then chooses one;
// the API offers that for "/cob" only), revised with PATCH and read with GET, with the query
// parameter "revisao" when a revision other than 0 is asked for:
//   PUT   /cob/0F8FAD5BD9CB469FA16570867728950E            201 Created
//   PATCH /cobv/0F8FAD5BD9CB469FA16570867728950E           200
//   GET   /cob/0F8FAD5BD9CB469FA16570867728950E?revisao=1  200
// The charge answered is read into CobCompleta. Any other answer fills Problema and answers
// false; nothing is raised for it. A revision or query without txid answers false at once.
#pragma once

#include <string>

#include "bankslips/pix/cobranca_completa.h"
#include "bankslips/pix/problema.h"

namespace pix {

class TPixCDPSP;

class TACBrPixEndPointCobranca {
  public:
    static constexpr const char* kPathCob = "/cob";
    static constexpr const char* kPathCobV = "/cobv";

    TACBrPixEndPointCobranca(TPixCDPSP& psp, const char* path) : psp_(psp), path_(path) {}

    TCobCompleta CobCompleta;
    TPixProblema Problema;

    // The results of the last call: CobCompleta and Problema.
    void Clear();
    // The bodies are the requested charge and the revision as JSON (cobranca_solicitada.h).
    bool CriarCobranca(const std::string& txid, std::string corpo);
    bool RevisarCobranca(const std::string& txid, std::string corpo);
    bool ConsultarCobranca(const std::string& txid, int revisao = 0);

  private:
    bool Trocar(const char* metodo, const std::string& txid, int sucesso);

    TPixCDPSP& psp_;
    const char* path_;
};

}  // namespace pix
