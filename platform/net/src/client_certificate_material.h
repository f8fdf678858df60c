// What a loaded client certificate holds, for the TLS set-up of https_client.cpp.
#pragma once

#include <openssl/x509.h>

#include <vector>

#include "net/client_certificate.h"
#include "openssl_support.h"

namespace net {

struct ClientCertificate::Material {
    detail::Certificate certificate;
    detail::Key key;
    std::vector<detail::Certificate> chain;  // the intermediates a PKCS#12 bundle carries
};

}  // namespace net
