// A small HTTP server on the loopback for the web-link tests: it answers GET /cripto/<id>
// with the body "\"L<id>\"" when the request carries the expected Basic credentials (401
// otherwise), waits two seconds before answering /lento/..., and answers 404 to anything else.
// It serves on its own thread until it is destroyed; each wait for a client lasts 100 ms.
#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace purchasing_test {

class ServidorHttp {
  public:
    // Credentials "web" / "segredo".
    ServidorHttp();
    ~ServidorHttp();
    ServidorHttp(const ServidorHttp&) = delete;
    ServidorHttp& operator=(const ServidorHttp&) = delete;

    std::string Base() const { return "http://127.0.0.1:" + std::to_string(porta_); }

  private:
    void Serve();
    void Atende(int cliente);

    int socket_ = -1;
    int porta_ = 0;
    std::atomic<bool> parar_{false};
    std::thread thread_;
};

}  // namespace purchasing_test
