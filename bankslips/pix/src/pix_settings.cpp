/*
 * Loads the PIX settings from their file and turns them into a TPixSettings. The table gives each
 * setting's name, default and description, and LoadPixSettings looks the values up by the same
 * names. Server names pass through as text, while the size limit is converted and checked.
 */
#include "bankslips/pix/pix_settings.h"

#include <charconv>

#include "bankslips/pix/pix_exception.h"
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
    {"tamanho_maximo_resposta", "1048576",
     "longest answer body taken from the PIX servers once decoded, in bytes"},
};

// Accepts a positive decimal number that fills the whole text. "1048576" passes; "10 MB" stops at
// the space and is refused, as are "0", "-5", an empty text and a number too large for size_t.
std::size_t Tamanho(const std::string& nome, const std::string& texto) {
    std::size_t valor = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (erro != std::errc() || fim != texto.data() + texto.size() || valor == 0)
        throw EPixError("Valor inválido de " + nome + " em pix.ini: " + texto);
    return valor;
}

}  // namespace

TPixSettings LoadPixSettings() {
    const auto values = rtl::LoadSettingsFile(rtl::SettingsFilePath("pix"),
                                              "Settings of the PIX clients.", kSettings);
    // at() throws for a name that is not in the map, so the names here must stay in step with
    // kSettings.
    return {.Itau = {.Autenticacao = values.at("itau_servidor_autenticacao"),
                     .Api = values.at("itau_servidor_api"),
                     .Sandbox = values.at("itau_servidor_sandbox")},
            .CaAdicional = values.at("ca_adicional"),
            .TamanhoMaximoResposta =
                Tamanho("tamanho_maximo_resposta", values.at("tamanho_maximo_resposta"))};
}

}  // namespace pix
