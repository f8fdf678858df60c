// The fixed-width records of the banks' remittance and return files, by 1-based inclusive
// positions as the banks' manuals give them. A record is written field by field in order, each
// field at the positions its table names, so the code reads like the table; a field that does not
// start where the one before it ended, or whose text is not as wide as its positions, is a fault
// of the layout and raises EBoleto. Reading counts characters, not bytes: a return file's
// accented name is one position per letter (the files are Windows-1252, read as UTF-8).
//   RegistroGravado(10).Fixo(1, 2, "01").Numero(3, 6, "12").Texto(7, 10, "ab").Linha()
//     is "010012AB  "
//   RegistroLido("0105012612345", 1).Data(3, 8) is 2026-01-05, .Valor(9, 13) is 123,45
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rtl/currency.h"
#include "rtl/datetime.h"

namespace bankslips {

class RegistroGravado {
  public:
    // `titulo` names the slip the record is of (its nosso número) in the errors, when given.
    explicit RegistroGravado(int tamanho, std::string titulo = {});

    RegistroGravado& Fixo(int de, int ate, std::string_view texto);  // exactly as written
    // Right-aligned with zeros, its last digits kept (the manuals' N fields).
    RegistroGravado& Numero(int de, int ate, std::string_view valor);
    RegistroGravado& Numero(int de, int ate, std::int64_t valor);
    // Left-aligned with blanks, its first characters kept (the manuals' A fields).
    RegistroGravado& Texto(int de, int ate, std::string_view valor);
    RegistroGravado& TextoComZerosADireita(int de, int ate, std::string_view valor);     // a CEP
    RegistroGravado& TextoComBrancosAEsquerda(int de, int ate, std::string_view valor);  // a state
    RegistroGravado& Brancos(int de, int ate);
    RegistroGravado& Zeros(int de, int ate);
    // ddmmyy in six positions, ddmmyyyy in eight; a date of zero (none given) is all zeros.
    RegistroGravado& Data(int de, int ate, rtl::TDateTime data);
    RegistroGravado& Hora(int de, int ate, rtl::TDateTime hora);  // hhmmss
    // The amount in cents, zero-filled. A negative amount, or one whose cents do not fit the
    // positions, raises EBoleto: cutting it would send the bank another amount.
    RegistroGravado& Valor(int de, int ate, rtl::Currency valor);

    // The record; one that does not fill its size raises EBoleto.
    std::string Linha() const;

  private:
    bool Cabe(int de, int ate, std::size_t largura) const;
    [[noreturn]] void FalhaCampo(int de, int ate, std::string_view texto) const;
    RegistroGravado& Campo(int de, int ate, std::string_view texto);
    RegistroGravado& Repetido(int de, int ate, char caractere);
    RegistroGravado& Ajustado(int de, int ate, std::string_view valor, bool alinharEsquerda,
                              char preenchimento);

    int tamanho_;
    std::string titulo_;
    std::string linha_;
};

class RegistroLido {
  public:
    // `numero` is the line's number in the file (from 1), named in the errors.
    RegistroLido(std::string_view linha, int numero);

    int Numero() const { return numero_; }
    int Tamanho() const { return tamanho_; }
    // Raises EBoleto naming the line when it is not `tamanho` characters long.
    void ConfereTamanho(int tamanho) const;

    std::string Texto(int de, int ate) const;  // as it stands
    std::string TextoAparado(int de, int ate) const;
    // Decimal digits only; the trimmed forms allow blanks around them. A field that is not a
    // number raises rtl::EConvertError naming the line and the positions.
    std::int64_t Inteiro(int de, int ate) const;
    std::int64_t InteiroAparado(int de, int ate) const;
    rtl::Currency Valor(int de, int ate) const;  // cents
    rtl::Currency ValorAparado(int de, int ate) const;
    // ddmmyy (years 70-99 are 19yy, 00-69 20yy) or ddmmyyyy. All zeros or all blanks is no date
    // (0), as the banks write the dates an occurrence does not have; any other text that is not a
    // date raises rtl::EConvertError naming the line and the positions.
    rtl::TDateTime Data(int de, int ate) const;

  private:
    void ConferePosicoes(int de, int ate) const;
    // `ler` of the field's text: a view of the line itself when the line is ASCII.
    template <class Leitura>
    auto ComTrecho(int de, int ate, Leitura&& ler) const;
    [[noreturn]] void FalhaConversao(int de, int ate, const std::string& motivo) const;
    std::int64_t InteiroDe(std::string_view digitos, int de, int ate) const;

    std::string_view linha_;
    int numero_;
    bool ascii_;
    int tamanho_;
};

}  // namespace bankslips
