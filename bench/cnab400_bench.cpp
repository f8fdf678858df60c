// A CNAB 400 remittance of 100,000 slips of bank 341 written through the batch, and a return file
// of 100,000 occurrences read back into slips. The batch is filled and the return file written
// once, outside the timing; each pass writes or reads the whole file, file system included. A
// slip is some 4 KB, so each side holds about 400 MB of slips while it runs (docs/bank_slips.md).
// Anchors: a writer and a reader of the layout written by hand (cnab400_plain.h), the writer
// formatting every field of the same slips into one buffer, checked here to give the batch's
// own bytes, and writing it as the batch writes its file; the reader parsing every field into
// plain records. A third pair sets the batch's remittance against its I/O floor: its own bytes,
// precomputed, only written and synced.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bankslips/core/cobranca.h"
#include "cnab400_pairs.h"
#include "cnab400_plain.h"
#include "rtl/datetime.h"

namespace {

constexpr int kTitulos = 100'000;

bankslips::TbsCobranca Remessa(const std::string& caminho) {
    bankslips::TbsCobranca cobranca;
    cobranca.NomeArquivo = caminho;
    cobranca.DataArquivo = rtl::EncodeDate(2026, 1, 5);
    bankslips::TbsTitulo titulo;
    bankslips::TbsCedente& cedente = titulo.Cedente;
    cedente.TipoInscricao = bankslips::tiPessoaJuridica;
    cedente.NumeroCPFCGC = "12345678000195";
    cedente.Nome = "Comércio de Peças Ltda";
    cedente.ContaBancaria.Banco.SetCodigo("341");
    cedente.ContaBancaria.CodigoAgencia = "1565";
    cedente.ContaBancaria.NumeroConta = "13877";
    cedente.ContaBancaria.DigitoConta = "4";
    titulo.Carteira = "175";
    titulo.DataDocumento = rtl::EncodeDate(2026, 1, 5);
    titulo.Sacado.Endereco.Rua = "Rua das Flores";
    titulo.Sacado.Endereco.Bairro = "Centro";
    titulo.Sacado.Endereco.CEP = "01310100";
    titulo.Sacado.Endereco.Cidade = "São Paulo";
    titulo.Sacado.Endereco.Estado = "SP";
    const rtl::TDateTime primeiroVencimento = rtl::EncodeDate(2026, 2, 1);
    for (int i = 0; i < kTitulos; ++i) {
        titulo.NossoNumero = std::to_string(10'000'000 + i);
        titulo.SeuNumero = "PED-" + std::to_string(i);
        titulo.NumeroDocumento = "NF" + std::to_string(i);
        titulo.DataVencimento = primeiroVencimento + i % 365;
        titulo.ValorDocumento = rtl::Currency::FromScaled(100 * (1000 + 37 * i));
        titulo.Sacado.NumeroCPFCGC = std::to_string(10'000'000'000LL + i);
        titulo.Sacado.Nome = "Cliente número " + std::to_string(i);
        titulo.Sacado.Endereco.Numero = std::to_string(i % 2000);
        cobranca.Titulos.Add(titulo);
    }
    return cobranca;
}

// A return of bank 341 with a payment (06) of each slip: its numbers, its amount, a collection
// expense and the credit date.
void GravaRetorno(const std::string& caminho) {
    std::ofstream arquivo(caminho, std::ios::binary);
    auto campo = [](std::string& linha, int de, const std::string& texto) {
        linha.replace(static_cast<std::size_t>(de - 1), texto.size(), texto);
    };
    auto digitos = [](std::int64_t valor, int largura) {
        std::string texto = std::to_string(valor);
        return std::string(static_cast<std::size_t>(largura) - texto.size(), '0') + texto;
    };
    std::string cabecalho(400, ' ');
    campo(cabecalho, 1, "02RETORNO01COBRANCA");
    campo(cabecalho, 47, "COMERCIO DE PECAS LTDA");
    campo(cabecalho, 77, "341BANCO ITAU S.A.120226");
    campo(cabecalho, 109, "00042");
    arquivo << cabecalho << "\r\n";
    for (int i = 0; i < kTitulos; ++i) {
        std::string detalhe(400, ' ');
        campo(detalhe, 1, "10212345678000195156500138774");
        campo(detalhe, 38, "PED-" + std::to_string(i));
        campo(detalhe, 63, digitos(10'000'000 + i, 8));
        campo(detalhe, 83, "175");
        campo(detalhe, 109, "06");
        campo(detalhe, 153, digitos(1000 + 37 * i, 13));
        campo(detalhe, 174, "01" + digitos(250, 13));
        campo(detalhe, 215, std::string(78, '0'));
        campo(detalhe, 296, "120226");
        campo(detalhe, 325, "CLIENTE NUMERO " + std::to_string(i));
        campo(detalhe, 395, digitos(i + 2, 6));
        arquivo << detalhe << "\r\n";
    }
    arquivo << "9" << std::string(393, ' ') << digitos(kTitulos + 2, 6) << "\r\n";
}

std::string Bytes(const std::string& caminho) {
    std::ifstream arquivo(caminho, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(arquivo), {});
}

bench::Side RemessaDoLote() {
    return {[] {
        auto cobranca =
            std::make_shared<bankslips::TbsCobranca>(Remessa(bench::PrivateFile("cnab400.rem")));
        return bench::Work{[cobranca] {
            if (!cobranca->GerarRemessa())
                throw std::runtime_error("the batch wrote no remittance");
        }};
    }};
}

// Written to a new file beside the target, synced and moved over it, as the batch writes.
void GravaSincronizado(const std::string& caminho, const std::string& conteudo) {
    const std::string novo = caminho + ".novo";
    const int descritor = ::open(novo.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::size_t gravados = 0;
    while (descritor >= 0 && gravados < conteudo.size()) {
        const ssize_t n =
            ::write(descritor, conteudo.data() + gravados, conteudo.size() - gravados);
        if (n <= 0)
            break;
        gravados += static_cast<std::size_t>(n);
    }
    if (descritor < 0 || gravados != conteudo.size() || ::fsync(descritor) != 0 ||
        ::close(descritor) != 0 || ::rename(novo.c_str(), caminho.c_str()) != 0)
        throw std::runtime_error("cannot write " + novo);
}

bench::Side RemessaEscritaAMao() {
    return {[] {
        const std::string caminho = bench::PrivateFile("cnab400-plain.rem");
        auto cobranca = std::make_shared<bankslips::TbsCobranca>(Remessa(caminho));
        const std::string nomeDoBanco =
            cobranca->Titulos.GetItem(0).Cedente.ContaBancaria.Banco.Nome();
        cobranca->GerarRemessa();
        if (plain::Remittance341(*cobranca, nomeDoBanco) != Bytes(caminho))
            throw std::runtime_error("the plain remittance differs from the batch's");
        return bench::Work{[cobranca, nomeDoBanco, caminho] {
            GravaSincronizado(caminho, plain::Remittance341(*cobranca, nomeDoBanco));
        }};
    }};
}

bench::Side MesmosBytes() {
    return {[] {
        const std::string caminho = bench::PrivateFile("cnab400-bytes.rem");
        bankslips::TbsCobranca cobranca = Remessa(caminho);
        cobranca.GerarRemessa();
        auto conteudo = std::make_shared<std::string>(Bytes(caminho));
        return bench::Work{[conteudo, caminho] { GravaSincronizado(caminho, *conteudo); }};
    }};
}

bench::Side RetornoLido() {
    return {[] {
        const std::string caminho = bench::PrivateFile("cnab400.ret");
        GravaRetorno(caminho);
        auto cobranca = std::make_shared<bankslips::TbsCobranca>();
        cobranca->NomeArquivo = caminho;
        return bench::Work{[cobranca] {
            cobranca->LerRetorno();
            if (cobranca->Titulos.Count() != kTitulos)
                throw std::runtime_error("the return read another number of slips");
        }};
    }};
}

bench::Side RetornoLidoAMao() {
    return {[] {
        const std::string caminho = bench::PrivateFile("cnab400-plain.ret");
        GravaRetorno(caminho);
        const plain::Return lido = plain::ReadReturn341(caminho);
        bankslips::TbsCobranca cobranca;
        cobranca.NomeArquivo = caminho;
        cobranca.LerRetorno();
        const bankslips::TbsTitulo& ultimo = cobranca.Titulos.GetItem(kTitulos - 1);
        const plain::Payment& pagamento = lido.payments.back();
        if (lido.payments.size() != kTitulos || pagamento.ourNumber != ultimo.NossoNumero ||
            pagamento.yourNumber != ultimo.SeuNumero || pagamento.payerName != ultimo.Sacado.Nome ||
            pagamento.amount * (rtl::Currency::kScale / 100) != ultimo.ValorDocumento.scaled() ||
            pagamento.creditDate != static_cast<int>(ultimo.DataCredito))
            throw std::runtime_error("the plain reader read another return than the batch");
        return bench::Work{[caminho] {
            const plain::Return lido = plain::ReadReturn341(caminho);
            if (lido.payments.size() != kTitulos)
                throw std::runtime_error("the return read another number of slips");
            bench::Keep(lido);
        }};
    }};
}

}  // namespace

std::vector<bench::Pair> Cnab400Pairs() {
    constexpr double kObjetivo = 1.5;
    return {{"CNAB 400 remittance of 100,000 slips of bank 341", RemessaEscritaAMao(),
             RemessaDoLote(), kTitulos, kObjetivo},
            {"CNAB 400 return of 100,000 payments of bank 341", RetornoLidoAMao(), RetornoLido(),
             kTitulos, kObjetivo},
            {"CNAB 400 remittance of 100,000 slips of bank 341, against its I/O floor",
             MesmosBytes(), RemessaDoLote(), kTitulos}};
}
