// The receiver of a PIX payment as the BR Code and the bank's certificate request carry it.
// Name and city are kept as the payload wants them: accents folded and other characters made
// blanks (texto_pix.h), trimmed, and cut to 25 and 15 characters:
//   SetNome("  Comércio São João de Deus Ltda ")  ->  "Comercio Sao Joao de Deus"
// The setters raise on a value that cannot be kept; the old value then stays.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pix {

class TPixRecebedor {
  public:
    static constexpr std::size_t kTamanhoNome = 25;
    static constexpr std::size_t kTamanhoCidade = 15;

    const std::string& Nome() const { return nome_; }
    void SetNome(std::string_view nome);
    const std::string& Cidade() const { return cidade_; }
    void SetCidade(std::string_view cidade);
    // Trimmed; a value that is no Brazilian state ("SP", "DF", ...) raises "UF inválida: X".
    const std::string& UF() const { return uf_; }
    void SetUF(std::string_view uf);
    // Its digits only.
    const std::string& CEP() const { return cep_; }
    void SetCEP(std::string_view cep);
    // The merchant category code: 0, or 100 to 9999 ("MCC fora da Faixa, 0100-9999").
    std::int32_t CodCategoriaComerciante() const { return mcc_; }
    void SetCodCategoriaComerciante(std::int32_t mcc);

  private:
    std::string nome_;
    std::string cidade_;
    std::string uf_;
    std::string cep_;
    std::int32_t mcc_ = 0;
};

// The software that sends the requests, for the bank's certificate request.
struct TPixDadosAutomacao {
    std::string NomeSoftwareHouse;
    std::string CNPJSoftwareHouse;
    std::string NomeAplicacao;
    std::string VersaoAplicacao;
};

struct TPixProxy {
    std::string Host;
    std::string Port;
    std::string User;
    std::string Pass;
};

}  // namespace pix
