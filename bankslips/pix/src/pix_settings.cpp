#include "pix/pix_settings.h"

#include "rtl/settings_file.h"

namespace pix {

namespace {

constexpr rtl::SettingSpec kSettings[] = {
    {"itau_servidor_autenticacao", "sts.itau.com.br",
     "bank 341: production server of the token and the client certificates (host[:port])"},
    {"itau_servidor_api", "secure.api.itau", "bank 341: production PIX API server (host[:port])"},
    {"itau_servidor_sandbox", "devportal.itau.com.br",
     "bank 341: sandbox server of the test environment (host[:port])"},
    {"ca_adicional", "",
     "PEM file of a CA trusted besides the system's for the PIX servers (empty: none)"},
};

}  // namespace

TPixSettings LoadPixSettings() {
    const auto values = rtl::LoadSettingsFile(rtl::SettingsFilePath("pix"),
                                              "Settings of the PIX clients.", kSettings);
    return {.Itau = {.Autenticacao = values.at("itau_servidor_autenticacao"),
                     .Api = values.at("itau_servidor_api"),
                     .Sandbox = values.at("itau_servidor_sandbox")},
            .CaAdicional = values.at("ca_adicional")};
}

}  // namespace pix
