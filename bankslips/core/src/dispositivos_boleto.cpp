// The program's devices are the report engine's; the slips run on the GUI thread only, so the
// devices in place are a plain pointer, as the stopped clock is.
#include "bankslips/core/dispositivos_boleto.h"

#include "report/preview_form.h"
#include "report/printer_device.h"

namespace bankslips {

namespace {

const DispositivosBoleto kDoPrograma;
const DispositivosBoleto* emUso = &kDoPrograma;

}  // namespace

void DispositivosBoleto::Visualizar(report::Report& relatorio) const {
    report::PreviewReport(relatorio);
}

void DispositivosBoleto::Imprimir(report::Report& relatorio, const std::string& impressora) const {
    report::PrintOptions opcoes;
    opcoes.printerName = impressora;
    report::PrintReport(relatorio, opcoes);
}

std::vector<std::string> DispositivosBoleto::Impressoras() const {
    return report::AvailablePrinters();
}

const DispositivosBoleto& Dispositivos() {
    return *emUso;
}

DispositivosTrocados::DispositivosTrocados(const DispositivosBoleto& dispositivos)
    : anteriores_(emUso) {
    emUso = &dispositivos;
}

DispositivosTrocados::~DispositivosTrocados() {
    emUso = anteriores_;
}

}  // namespace bankslips
