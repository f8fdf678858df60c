/*
 * Listens on a loopback port that the system picks and serves one client at a time on a background
 * thread, one request per connection. The constructor binds, listens and reads the port back
 * before it starts the thread, so Base() is usable as soon as construction ends. The thread looks
 * at the stop flag between short polls; the destructor sets the flag, joins the thread and only
 * then closes the socket it was polling.
 */
#include "servidor_http.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace purchasing_test {

namespace {

constexpr const char* kCredenciais = "Authorization: Basic d2ViOnNlZ3JlZG8=";

// MSG_NOSIGNAL keeps a client that has already hung up from ending the test process with SIGPIPE.
void Envia(int cliente, int status, const char* motivo, const std::string& corpo) {
    const std::string resposta =
        "HTTP/1.1 " + std::to_string(status) + " " + motivo +
        "\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(corpo.size()) +
        "\r\nConnection: close\r\n\r\n" + corpo;
    (void)!::send(cliente, resposta.data(), resposta.size(), MSG_NOSIGNAL);
}

}  // namespace

ServidorHttp::ServidorHttp() {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks for any free port; getsockname then puts the chosen one here.
    endereco.sin_port = 0;
    socklen_t tamanho = sizeof endereco;
    if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) ||
        ::listen(socket_, 8) ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&endereco), &tamanho))
        throw std::runtime_error("the test's HTTP server could not listen");
    porta_ = ntohs(endereco.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

ServidorHttp::~ServidorHttp() {
    parar_ = true;
    thread_.join();
    ::close(socket_);
}

void ServidorHttp::Serve() {
    while (!parar_) {
        pollfd espera{socket_, POLLIN, 0};
        if (::poll(&espera, 1, 100) <= 0)
            continue;
        const int cliente = ::accept(socket_, nullptr, nullptr);
        if (cliente < 0)
            continue;
        Atende(cliente);
        ::close(cliente);
    }
}

void ServidorHttp::Atende(int cliente) {
    std::string pedido;
    char bloco[1024];
    // Headers may arrive in pieces, so reading goes on until their closing blank line, the size
    // limit or a second of silence.
    while (pedido.find("\r\n\r\n") == std::string::npos && pedido.size() < 16384) {
        pollfd espera{cliente, POLLIN, 0};
        if (::poll(&espera, 1, 1000) <= 0)
            return;
        const ssize_t lidos = ::recv(cliente, bloco, sizeof bloco, 0);
        if (lidos <= 0)
            return;
        pedido.append(bloco, static_cast<std::size_t>(lidos));
    }
    // For "GET /cripto/12 HTTP/1.1" inicio is 4 and caminho "/cripto/12"; substr(8) then leaves
    // "12".
    const std::size_t inicio = pedido.find(' ') + 1;
    const std::string caminho = pedido.substr(inicio, pedido.find(' ', inicio) - inicio);
    if (caminho.rfind("/cripto/", 0) == 0) {
        if (pedido.find(kCredenciais) == std::string::npos)
            return Envia(cliente, 401, "Unauthorized", "");
        return Envia(cliente, 200, "OK", "\"L" + caminho.substr(8) + "\"");
    }
    if (caminho.rfind("/lento/", 0) == 0) {
        // Sleeping in slices lets the destructor's join return early.
        for (int i = 0; i < 20 && !parar_; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return Envia(cliente, 200, "OK", "\"tarde\"");
    }
    Envia(cliente, 404, "Not Found", "");
}

}  // namespace purchasing_test
