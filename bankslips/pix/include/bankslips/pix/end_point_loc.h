// The payload-location endpoint "/loc" of a provider: CriarLocation POSTs the requested
// location and answers true on 201, ConsultarLocation GETs "/loc/<id>" and answers true on 200.
// Any other answer fills Problema and answers false; nothing is raised for it. A created
// location gets its copy-and-paste payload from the receiver's data when the bank sent none.
#pragma once

#include <string>

#include "bankslips/pix/location.h"
#include "bankslips/pix/problema.h"

namespace pix {

class TPixCDPSP;

class TACBrPixEndPointLoc {
  public:
    static constexpr const char* kPath = "/loc";

    explicit TACBrPixEndPointLoc(TPixCDPSP& psp) : psp_(psp) {}

    TLocationSolicitada LocSolicitada;
    TLocationCompleta LocCompleta;
    std::string CopiaECola;
    TPixProblema Problema;

    // The results of the last call: LocCompleta, CopiaECola, Problema.
    void Clear();
    // The txid names the call in the log only.
    bool CriarLocation(const std::string& txid);
    bool ConsultarLocation(const std::string& id);

  private:
    TPixCDPSP& psp_;
};

}  // namespace pix
