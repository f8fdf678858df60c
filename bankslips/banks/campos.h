// The banks' notation for the fields of a slip, so that each rule reads as the bank states it:
// the fields go by their short names (AG the agency, NN the nosso número, ...), and X[n] is X
// through FormatarCampo to n characters, right-aligned with zeros (upper-cased, accents folded,
// its last n characters). A field joined with '+' as it stands is its text as stored.
//   Campo("123", 8) is "00000123"      Campo("1234567", 5) is "34567"
//   c.AG[4] + "/" + c.CE[5] + "-" + c.DCE  for agency 1234, code 13877, digit "4 ": "1234/13877-4 "
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "bankslips/core/textos.h"

namespace bankslips {

class TbsTitulo;

inline std::string Campo(std::string_view valor, int largura) {
    return FormatarCampo(valor, largura, false, '0');
}

// One field of a slip, seen where it is stored (it lives as long as the slip).
class CampoDoTitulo {
  public:
    CampoDoTitulo() = default;
    explicit CampoDoTitulo(std::string_view texto) : texto_(texto) {}

    std::string operator[](int largura) const { return Campo(texto_, largura); }  // X[n]
    // X[n, left]: the first n characters, blanks after them.
    std::string Esquerda(int largura) const { return FormatarCampo(texto_, largura, true, ' '); }
    // X[n, blanks]: right-aligned, blanks before it.
    std::string Brancos(int largura) const { return FormatarCampo(texto_, largura, false, ' '); }
    std::string Aparado() const;  // only the blanks around it removed

    // The first k characters, or characters `de` to `ate` (from 1), of the stored text, before
    // it is fitted.
    CampoDoTitulo Primeiros(std::size_t k) const { return Caracteres(1, k); }
    CampoDoTitulo Caracteres(std::size_t de, std::size_t ate) const;
    // The stored text without its last k characters.
    CampoDoTitulo SemUltimos(std::size_t k) const;

    std::size_t Tamanho() const;  // in characters, as stored
    bool Vazio() const { return texto_.empty(); }
    std::string_view Texto() const { return texto_; }
    bool operator==(std::string_view texto) const { return texto_ == texto; }

    friend std::string operator+(std::string antes, const CampoDoTitulo& campo) {
        return antes.append(campo.texto_);
    }
    friend std::string operator+(const CampoDoTitulo& campo, std::string_view depois) {
        return std::string(campo.texto_).append(depois);
    }

  private:
    std::string_view texto_;
};

// The fields of a slip by the names the banks' rules give them. Upper-case names, as the banks
// write them, so that a rule can be read beside the bank's own statement of it.
struct CamposDoTitulo {
    explicit CamposDoTitulo(const TbsTitulo& titulo);

    // The beneficiary's account: agency, its digit and post; account and its digit; account
    // type; contract type, number and digit; correspondent bank and its agency; bank use.
    CampoDoTitulo AG, DAG, PA, CC, DCC, TC, TCT, NCT, DCT, BC, AGC, UB;
    // The beneficiary: agreement, beneficiary code and its digit, company code at the bank.
    CampoDoTitulo CV, CE, DCE, EB;
    // The slip: nosso número, portfolio, instalment, Julian date.
    CampoDoTitulo NN, CA, PC, DJ;
    // CE[w] is the beneficiary code at its own width, but never below 7.
    int w;
};

}  // namespace bankslips
