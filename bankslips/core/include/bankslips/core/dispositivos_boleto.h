// Where a slip's report goes when it is shown or printed: the report engine's preview window
// (modal) and the printers. A test puts devices of its own in place for as long as it holds a
// DispositivosTrocados, as RelogioParado stops the clock:
//   const DispositivosTrocados trocados(meusDispositivos);  // the slips now print through them
#pragma once

#include <string>
#include <vector>

#include "report/report.h"

namespace bankslips {

class DispositivosBoleto {
  public:
    virtual ~DispositivosBoleto() = default;

    // Shows the report in the preview window and returns when the window closes.
    virtual void Visualizar(report::Report& relatorio) const;
    // Prints the report on the printer of that name, or on the system's default one for an
    // empty name, without a dialog.
    virtual void Imprimir(report::Report& relatorio, const std::string& impressora) const;
    // The installed printers, in the system's order.
    virtual std::vector<std::string> Impressoras() const;
};

// The devices in place: the program's, or those a DispositivosTrocados holds.
const DispositivosBoleto& Dispositivos();

class DispositivosTrocados {
  public:
    explicit DispositivosTrocados(const DispositivosBoleto& dispositivos);
    ~DispositivosTrocados();
    DispositivosTrocados(const DispositivosTrocados&) = delete;
    DispositivosTrocados& operator=(const DispositivosTrocados&) = delete;

  private:
    const DispositivosBoleto* anteriores_;
};

}  // namespace bankslips
