// Purchase processes written straight into the test's database for the quotation list: a
// process with its quotation, its participants, its orders with their items and receipts, and
// its history, each dated from today. The processes use the year 1999 as their key year unless
// told otherwise, which no demo process has, so a test reads its own rows whatever the demo
// holds.
#pragma once

#include <optional>
#include <string>

#include "db/session.h"

namespace purchasing_test {

constexpr int kAno = 1999;

// The keys of the test's quotation rows, far above the demo's sequences.
constexpr int IdCotacao(int numero) {
    return 1999000 + numero;
}
constexpr int IdParticipante(int numero, int ordem) {
    return IdCotacao(numero) * 10 + ordem;
}

struct Ordem {
    std::optional<std::string> aprovado{};  // "S", "N" or none
    int enviada = 0;
    std::optional<int> previsaoEmDias{};  // from today
    bool baixada = false;
    bool entregue = false;
};

class Processos {
  public:
    // The processes are of the key year `ano`.
    explicit Processos(db::Session& session, int ano = kAno) : s_(session), ano_(ano) {}

    // Opened `diasAtras` days before today by ANA, for the company at its default delivery place;
    // described as "Processo <numero>" unless a description is given.
    void Processo(int numero, const std::string& situacao = "D", int diasAtras = 1, int empresa = 1,
                  const std::string& descricao = "");
    // A participant with one item; its id is IdParticipante(numero, ordem).
    void Participante(int numero, int ordem, bool encerrada);
    void Historico(int numero);
    // An order of the process (its number is numero * 10 + sequencial) without items.
    void OrdemCompra(int numero, int sequencial, const Ordem& ordem);
    void Item(int numero, int sequencial, double quantidade, double recebida);
    // A pending request bound to the process.
    void Solicitacao(int numero, int solicitacao);

    db::Session& Session() { return s_; }

  private:
    db::Session& s_;
    int ano_;
};

// The quotation of the process so described.
double IdCotacaoDoProcesso(db::Session& session, const std::string& descricao);

}  // namespace purchasing_test
