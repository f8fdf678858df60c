// The PIX settings file, pix.ini in the settings folder (rtl/settings_file.h): the host names
// of bank 341's servers, each "host" or "host:port" (https is implied), an extra trusted CA
// for the server certificates besides the system's (a PEM file; empty for none), and the
// longest answer body taken from them once decoded, in bytes. Created with these defaults,
// readable by its owner only:
//   itau_servidor_autenticacao = sts.itau.com.br        (production token and certificates)
//   itau_servidor_api          = secure.api.itau        (production PIX API)
//   itau_servidor_sandbox      = devportal.itau.com.br  (the developers' sandbox)
//   ca_adicional               =
//   tamanho_maximo_resposta    = 1048576                (the answers run to some kilobytes)
// A size that is no positive whole number raises EPixError naming it. Credentials are no
// settings of this file: the caller hands them to the provider.
#pragma once

#include <cstddef>
#include <string>

namespace pix {

struct TServidoresItau {
    std::string Autenticacao;
    std::string Api;
    std::string Sandbox;
};

struct TPixSettings {
    TServidoresItau Itau;
    std::string CaAdicional;
    std::size_t TamanhoMaximoResposta = 0;
};

TPixSettings LoadPixSettings();

}  // namespace pix
