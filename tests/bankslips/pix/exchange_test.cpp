// The HTTPS exchange under the provider: compressed bodies, redirects and where they may lead,
// a server that stalls, and a server certificate that nothing vouches for.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <fstream>
#include <thread>

#include "bankslips/pix/end_point_loc.h"
#include "bankslips/pix/pix_exception.h"
#include "pix_bank_test.h"

namespace pix_test {
namespace {

// Drives location requests, and the token request before them, through the provider and changes
// what the server, the proxy or the settings do. A replaced answer covers codings, size limits,
// redirects and stalls, while a small socket proxy covers what happens before the bank is reached.
// Settings are taken up when a provider is created, so tests that edit pix.ini call NovoPsp
// afterwards. Failures of a location request show in Problema; failures to get a token raise an
// exception.
constexpr const char* kLocation7 =
    R"({"id":7,"txid":"TXIDCOMPRIMIDO00000000000007","location":"pix.example.com/qr/v2/7",)"
    R"("tipoCob":"cob","criacao":"2026-03-01T10:00:00Z"})";

// zlib's deflate with the window bits that choose the wrapping: 31 gzip, 15 zlib, -15 raw.
std::string Comprimir(const std::string& texto, int windowBits) {
    // Zeroed members select zlib's default allocator, which deflateInit2 requires to be settled
    // beforehand.
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the largest size the result can have, so a single deflate call with
    // Z_FINISH completes. The string is cut to the real length afterwards.
    std::string saida(deflateBound(&stream, texto.size()), '\0');
    // next_in may be declared without const, but deflate only reads from it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(texto.data()));
    stream.avail_in = static_cast<uInt>(texto.size());
    stream.next_out = reinterpret_cast<Bytef*>(saida.data());
    stream.avail_out = static_cast<uInt>(saida.size());
    deflate(&stream, Z_FINISH);
    saida.resize(stream.total_out);
    deflateEnd(&stream);
    return saida;
}

struct CodificacaoCase {
    const char* name;
    const char* encoding;
    int windowBits;
};

class Codificacao : public PixBankTest, public testing::WithParamInterface<CodificacaoCase> {};

// One location is served in each wrapping, and a field of the decoded JSON shows that it was read.
// The reference taken by the handler stays valid because the request happens inside this test.
TEST_P(Codificacao, BodyIsDecodedBeforeItIsRead) {
    const CodificacaoCase& c = GetParam();
    Responder("/loc/7", [&](const Request&) {
        return Reply{
            200, "OK", {{"Content-Encoding", c.encoding}}, Comprimir(kLocation7, c.windowBits)};
    });
    ASSERT_TRUE(psp_->epLoc().ConsultarLocation("7")) << psp_->epLoc().Problema.title;
    EXPECT_EQ(psp_->epLoc().LocCompleta.txid, "TXIDCOMPRIMIDO00000000000007");
}

// "Deflate" with a capital shows that the coding's name is matched without regard to case. Both
// zlib-wrapped and raw data must be accepted under that name.
INSTANTIATE_TEST_SUITE_P(Codings, Codificacao,
                         testing::Values(CodificacaoCase{"Gzip", "gzip", 31},
                                         CodificacaoCase{"DeflateZlib", "deflate", 15},
                                         CodificacaoCase{"DeflateRaw", "Deflate", -15}),
                         [](const auto& info) { return std::string(info.param.name); });

class Exchange : public PixBankTest {};

// A proxy on 127.0.0.1 that reads the first request of one connection (within 5 s), keeps it,
// and refuses it with 407: enough to see what the client asks of a proxy, and nothing passes.
class ProxyQueRecusa {
  public:
    // The port is left at 0 so that the system picks a free one, and getsockname then tells which.
    // Listening starts before the thread does, so a client that connects early waits in the queue.
    ProxyQueRecusa() {
        socket_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in endereco{};
        endereco.sin_family = AF_INET;
        endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(socket_, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco);
        listen(socket_, 1);
        socklen_t tamanho = sizeof endereco;
        getsockname(socket_, reinterpret_cast<sockaddr*>(&endereco), &tamanho);
        porta_ = ntohs(endereco.sin_port);
        thread_ = std::thread([this] { Atender(); });
    }
    // The thread uses the socket, so it is joined before the socket is closed.
    ~ProxyQueRecusa() {
        thread_.join();
        close(socket_);
    }
    std::string Porta() const { return std::to_string(porta_); }
    // After the exchange: the request the proxy read.
    const std::string& Pedido() const { return pedido_; }

  private:
    // Runs on the proxy's own thread and serves a single connection. The time limit on poll lets
    // the thread end, and the destructor's join return, even if no client connects.
    void Atender() {
        pollfd espera{socket_, POLLIN, 0};
        if (poll(&espera, 1, 5000) <= 0)
            return;
        const int conexao = accept(socket_, nullptr, nullptr);
        char bloco[2048];
        // A request may arrive in pieces; the blank line ends its headers. A closed connection or
        // an error ends the loop with whatever was read.
        while (pedido_.find("\r\n\r\n") == std::string::npos) {
            const ssize_t lidos = recv(conexao, bloco, sizeof bloco, 0);
            if (lidos <= 0)
                break;
            pedido_.append(bloco, lidos);
        }
        const std::string recusa =
            "HTTP/1.1 407 Proxy Authentication Required\r\nContent-Length: 0\r\n\r\n";
        send(conexao, recusa.data(), recusa.size(), 0);
        close(conexao);
    }

    int socket_ = -1;
    int porta_ = 0;
    std::string pedido_;
    std::thread thread_;
};

std::string Base64(const std::string& texto) {
    // Four characters for every three bytes begun, plus one for the terminating zero that
    // EVP_EncodeBlock writes. The 33 bytes of the credentials used below need 4 * 11 + 1 = 45, cut
    // back to 44.
    std::string saida(4 * ((texto.size() + 2) / 3) + 1, '\0');
    const int tamanho = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(saida.data()),
                                        reinterpret_cast<const unsigned char*>(texto.data()),
                                        static_cast<int>(texto.size()));
    saida.resize(tamanho);
    return saida;
}

// Follows the credentials both ways: they must reach the proxy in its header, but the password may
// not appear in any log line, even at level 4.
TEST_F(Exchange, GoesThroughTheClientsProxyWithItsCredentials) {
    std::string pedido;
    {
        // The inner block ends the proxy and its thread before the final checks, so the request is
        // copied out first.
        ProxyQueRecusa proxy;
        cliente_.Proxy = {"127.0.0.1", proxy.Porta(), "usuario-proxy", "senha-proxy-secreta"};
        std::vector<std::string> linhas;
        cliente_.NivelLog = 4;
        cliente_.QuandoGravarLog = [&](const std::string& linha, bool&) {
            linhas.push_back(linha);
        };
        // The token is fetched first and already fails at the proxy, hence an exception and not a
        // false result.
        EXPECT_THROW(psp_->epLoc().CriarLocation("TX"), pix::EPixError);
        for (const std::string& linha : linhas)
            EXPECT_EQ(linha.find("senha-proxy-secreta"), std::string::npos) << linha;
        EXPECT_NE(std::find(linhas.begin(), linhas.end(), "Proxy: 127.0.0.1:" + proxy.Porta()),
                  linhas.end());
        pedido = proxy.Pedido();
    }
    EXPECT_TRUE(pedido.starts_with("CONNECT " + servidor_.Host() + " HTTP/1.1\r\n")) << pedido;
    EXPECT_NE(
        pedido.find("Proxy-Authorization: Basic " + Base64("usuario-proxy:senha-proxy-secreta")),
        std::string::npos)
        << pedido;
    // The proxy let nothing through, so the bank must have seen no request at all.
    EXPECT_TRUE(servidor_.Requests().empty());
}

TEST_F(Exchange, ACodingWithoutDecoderOrABrokenBodyIsAFailureOfTheExchange) {
    Responder("/loc/7", [](const Request&) {
        return Reply{200, "OK", {{"Content-Encoding", "compress"}}, "\x1f\x9d\x90"};
    });
    EXPECT_FALSE(psp_->epLoc().ConsultarLocation("7"));
    // The server did answer 200, but a body that cannot be decoded counts as a failed exchange,
    // reported with status 0.
    EXPECT_EQ(psp_->epLoc().Problema.status, 0);
    EXPECT_EQ(psp_->epLoc().Problema.title, "Codificação de conteúdo não suportada: compress");

    Responder("/loc/7", [](const Request&) {
        return Reply{200, "OK", {{"Content-Encoding", "gzip"}}, "isto não é gzip"};
    });
    EXPECT_FALSE(psp_->epLoc().ConsultarLocation("7"));
    EXPECT_EQ(psp_->epLoc().Problema.title, "Corpo da resposta inválido para a codificação gzip");
}

// pix.ini caps the body once decoded, here at 4 KiB: a location padded to the cap is read, a
// byte more is refused, and so is a kilobyte of gzip or deflate that inflates to a megabyte.
TEST_F(Exchange, AnAnswerLongerThanTheCapOnceDecodedIsAFailureOfTheExchange) {
    constexpr std::size_t kCap = 4096;
    // Appended to the settings already written; the new provider made next is the one that knows
    // the cap.
    std::ofstream(pasta_.path() / "config" / "zevra" / "pix.ini", std::ios::app)
        << "tamanho_maximo_resposta=" << kCap << "\n";
    NovoPsp();
    // JSON permits blanks after the value, so padding changes the size without changing what is
    // read. The size must not be below that of the location itself.
    const auto padded = [](std::size_t size) {
        std::string body = kLocation7;
        return body.append(size - body.size(), ' ');
    };
    const std::string bomb(1024 * 1024, '0');
    const std::string refused = "Corpo da resposta maior que 4096 bytes depois de decodificado";
    const struct {
        const char* name;
        const char* encoding;
        std::string body;
        std::string error;
    } cases[] = {
        {"at the cap", "gzip", Comprimir(padded(kCap), 31), ""},
        {"a byte beyond it", "gzip", Comprimir(padded(kCap + 1), 31),
         refused + " (codificação gzip)"},
        {"a gzip bomb", "gzip", Comprimir(bomb, 31), refused + " (codificação gzip)"},
        {"a raw deflate bomb", "deflate", Comprimir(bomb, -15), refused + " (codificação deflate)"},
        {"uncompressed", "", padded(kCap + 1), refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes sure that what is sent stays small, so the megabyte can only come from inflating
        // it and the cap must be applied to the decoded size.
        EXPECT_LT(c.body.size(), 8 * 1024u);
        Responder("/loc/7", [&](const Request&) {
            return Reply{200, "OK", {{"Content-Encoding", c.encoding}}, c.body};
        });
        // An empty expected error stands for success, which lets one line check both outcomes.
        EXPECT_EQ(psp_->epLoc().ConsultarLocation("7"), c.error.empty());
        EXPECT_EQ(psp_->epLoc().Problema.title, c.error);
    }
}

TEST_F(Exchange, ACapThatIsNoPositiveWholeNumberIsRefusedNamingIt) {
    // Turns the outcome of creating a provider into text; an empty string means that nothing was
    // raised.
    const auto erroAoCriar = [this] {
        try {
            NovoPsp();
        } catch (const pix::EPixError& erro) {
            return std::string(erro.what());
        }
        return std::string();
    };
    for (const std::string valor : {"0", "4k", "-1", ""}) {
        // Rewrites the settings in each round, so the cap appended in the previous one is gone and
        // the file holds a single value.
        EscreverSettings(pki_.caFile);
        std::ofstream(pasta_.path() / "config" / "zevra" / "pix.ini", std::ios::app)
            << "tamanho_maximo_resposta=" << valor << "\n";
        EXPECT_EQ(erroAoCriar(), "Valor inválido de tamanho_maximo_resposta em pix.ini: " + valor);
    }
}

// The relative "7" leads from "/loc/7" back to itself, so the chain has no natural end. The first
// request and ten followed redirects make eleven; the answer to the last is then reported as it
// stands.
TEST_F(Exchange, ARedirectChainOfElevenStopsAfterTenWithTheLastStatus) {
    Responder("/loc/7", [](const Request&) {
        return Reply{302, "Found", {{"Location", "7; motivo=rodizio"}}, ""};
    });
    EXPECT_FALSE(psp_->epLoc().ConsultarLocation("7"));
    EXPECT_EQ(psp_->epLoc().Problema.status, 302);
    EXPECT_EQ(RequisicoesA("/loc/7").size(), 11u);
}

TEST_F(Exchange, RedirectsOnTheSameHostFollowWithTheirHeadersAndMethodRules) {
    Responder("/loc", [](const Request& r) {
        // A location starting with "//" keeps the scheme and names only host and path. The "final"
        // of the next step is relative and replaces the last segment, giving "/v2/final".
        return Reply{
            307,
            "Temporary Redirect",
            {{"Location", "//" + r.Header("Host") + "/sandboxapi/pix_recebimentos_ext_v2/v2/nova"}},
            ""};
    });
    Responder("/nova", [](const Request&) {
        return Reply{302, "Found", {{"Location", "final"}}, ""};
    });
    Responder("/final", [](const Request&) { return Reply{201, "Created", {}, kLocationJson}; });
    ASSERT_TRUE(psp_->epLoc().CriarLocation("TX")) << psp_->epLoc().Problema.title;
    const Request nova = RequisicoesA("/v2/nova").at(0);
    EXPECT_EQ(nova.method, "POST");  // a 307 keeps the method and the body
    EXPECT_EQ(nova.body, R"({"tipoCob" : "cob"})");
    EXPECT_EQ(nova.Header("Authorization"), "Bearer token-secreto-1");
    const Request final = RequisicoesA("/v2/final").at(0);
    EXPECT_EQ(final.method, "GET");  // a 302 after a POST
    EXPECT_EQ(final.body, "");
    EXPECT_EQ(final.Header("Authorization"), "Bearer token-secreto-1");
}

TEST_F(Exchange, RedirectsAwayFromTheHostOrToPlainHttpAreRefused) {
    // A second working server, so that a redirect followed by mistake would be recorded there.
    TlsTestServer outro(pki_, [](const Request&) {
        return Reply{201, "Created", {}, kLocationJson};
    });
    // Four ways out: another host, the same host over plain HTTP, a host name without a scheme,
    // and a scheme that is not HTTP. Each must be refused before the target is contacted.
    for (const std::string& destino :
         {"https://" + outro.Host() + "/loc", "http://" + servidor_.Host() + "/loc",
          std::string("www.exemplo.com.br/loc"),
          std::string("ftp://" + servidor_.Host() + "/loc")}) {
        Responder("/loc", [&](const Request&) {
            return Reply{302, "Found", {{"Location", destino}}, ""};
        });
        EXPECT_FALSE(psp_->epLoc().CriarLocation("TX")) << destino;
        EXPECT_TRUE(psp_->epLoc().Problema.title.starts_with("Redirecionamento recusado para "))
            << psp_->epLoc().Problema.title;
    }
    EXPECT_TRUE(outro.Requests().empty());
}

TEST_F(Exchange, AServerThatStallsEndsAtTheTimeOut) {
    // Set on the client after the provider exists, and still applied to the next exchange.
    cliente_.TimeOut = 300;
    Responder("/loc", [](const Request&) {
        Reply parado;
        parado.stall = true;
        return parado;
    });
    EXPECT_FALSE(psp_->epLoc().CriarLocation("TX"));
    // No answer arrived, so there is no HTTP status to report and the title alone tells the cause.
    EXPECT_EQ(psp_->epLoc().Problema.status, 0);
    EXPECT_TRUE(psp_->epLoc().Problema.title.starts_with("Tempo esgotado ao acessar https://"))
        << psp_->epLoc().Problema.title;
}

TEST_F(Exchange, AServerCertificateNothingVouchesForIsRefused) {
    EscreverSettings("");  // the system's trusted certificates only
    NovoPsp();
    std::vector<std::string> linhas;
    cliente_.NivelLog = 4;
    cliente_.QuandoGravarLog = [&](const std::string& linha, bool&) { linhas.push_back(linha); };
    try {
        psp_->epLoc().CriarLocation("TX");
        FAIL() << "no error";
    } catch (const pix::EPixError& erro) {
        // The token request comes first, so its URL is the one named. Status 0 says that no HTTP
        // answer was received.
        EXPECT_EQ(erro.Message(),
                  "Erro HTTP: 0, Metodo: POST, URL: https://" + servidor_.Host() + "/api/jwt");
    }
    // The exception does not say why; the cause is found in the log, where the line must mention
    // the certificate. The wording after that depends on the TLS library and is not compared.
    EXPECT_TRUE(std::any_of(linhas.begin(), linhas.end(), [](const std::string& linha) {
        return linha.starts_with("Erro de comunicação: ") &&
               linha.find("certificate") != std::string::npos;
    }));
    // The connection ends during the handshake, before the request with the credentials is sent.
    EXPECT_TRUE(RequisicoesA("/api/jwt").empty());
}

}  // namespace
}  // namespace pix_test
