// Written fields are ASCII (FormatarCampo folds everything else), so a record's bytes are its
// characters. A read line is ASCII almost always, and is then cut by bytes and its numbers and
// dates read in place; a line with another character is cut by code points.
#include "bankslips/core/registro_arquivo.h"

#include <algorithm>

#include "bankslips/core/conversoes.h"
#include "bankslips/core/erro_boleto.h"
#include "bankslips/core/textos.h"
#include "bankslips/core/valores.h"
#include "rtl/ascii.h"
#include "rtl/date_format.h"
#include "rtl/exceptions.h"
#include "rtl/strings.h"
#include "rtl/unicode.h"

namespace bankslips {

namespace {

constexpr std::int64_t kEscalaPorCentavo = rtl::Currency::kScale / 100;

std::string Posicoes(int de, int ate) {
    return std::to_string(de) + " a " + std::to_string(ate);
}

// True for a date field of zeros only or of blanks only, both read as no date. A mix such as "00
// 00" is neither, and Data goes on to refuse it.
bool SemData(std::string_view texto) {
    return std::all_of(texto.begin(), texto.end(), [](char c) { return c == '0'; }) ||
           std::all_of(texto.begin(), texto.end(), [](char c) { return c == ' '; });
}

// The largest amount of `digitos` digits of cents, as Currency.
rtl::Currency MaiorValor(int digitos) {
    // Each turn appends a nine: three digits give 9, 99, then 999 cents, which is 9,99.
    std::int64_t centavos = 0;
    for (int i = 0; i < digitos; ++i) {
        centavos = centavos * 10 + 9;
    }
    return rtl::Currency::FromScaled(centavos * kEscalaPorCentavo);
}

}  // namespace

RegistroGravado::RegistroGravado(int tamanho, std::string titulo)
    : tamanho_(tamanho), titulo_(std::move(titulo)) {
    linha_.reserve(static_cast<std::size_t>(tamanho));
}

// Positions count from 1 and include both ends. A field is accepted only when it starts right
// after the last character written, its text is exactly as wide as the range, and it ends within
// the record: with 10 characters written, 11 to 20 needs 10 characters. Fields must therefore be
// written in order, with no gap or overlap.
bool RegistroGravado::Cabe(int de, int ate, std::size_t largura) const {
    return de == static_cast<int>(linha_.size()) + 1 && ate - de + 1 == static_cast<int>(largura) &&
           ate <= tamanho_;
}

void RegistroGravado::FalhaCampo(int de, int ate, std::string_view texto) const {
    throw EBoleto("O campo das posições " + Posicoes(de, ate) + " do registro, \"" +
                  std::string(texto) + "\", não cabe depois da posição " +
                  std::to_string(linha_.size()));
}

RegistroGravado& RegistroGravado::Campo(int de, int ate, std::string_view texto) {
    // The check comes before the append, so a refused field leaves the record as it was. The text
    // must already have the exact width, as nothing is padded or cut here.
    if (!Cabe(de, ate, texto.size())) {
        FalhaCampo(de, ate, texto);
    }
    linha_.append(texto);
    return *this;
}

RegistroGravado& RegistroGravado::Repetido(int de, int ate, char caractere) {
    // The width is held at zero because a negative one would turn huge when made unsigned. Cabe
    // still refuses such a range, as ate - de + 1 stays negative.
    const auto largura = static_cast<std::size_t>(std::max(ate - de + 1, 0));
    if (!Cabe(de, ate, largura)) {
        FalhaCampo(de, ate, std::string(largura, caractere));
    }
    linha_.append(largura, caractere);
    return *this;
}

RegistroGravado& RegistroGravado::Fixo(int de, int ate, std::string_view texto) {
    return Campo(de, ate, texto);
}

// Fitted straight into the record; a field that does not fit is fitted alone for the message.
RegistroGravado& RegistroGravado::Ajustado(int de, int ate, std::string_view valor,
                                           bool alinharEsquerda, char preenchimento) {
    const int largura = ate - de + 1;
    // The width is tested first, so a negative one is not cast to an unsigned size.
    if (largura <= 0 || !Cabe(de, ate, static_cast<std::size_t>(largura))) {
        return Campo(de, ate, FormatarCampo(valor, largura, alinharEsquerda, preenchimento));
    }
    AcrescentaCampo(linha_, valor, largura, alinharEsquerda, preenchimento);
    return *this;
}

RegistroGravado& RegistroGravado::Numero(int de, int ate, std::string_view valor) {
    return Ajustado(de, ate, valor, false, '0');
}

// A number that is not negative is its last digits, zeros before them, as FormatarCampo fits its
// text, written without the text.
RegistroGravado& RegistroGravado::Numero(int de, int ate, std::int64_t valor) {
    constexpr int kMaisDigitos = 32;
    const int largura = ate - de + 1;
    // A negative remainder would give characters below '0', and a field wider than the buffer
    // would overrun it, so these cases go through the text.
    if (valor < 0 || largura <= 0 || largura > kMaisDigitos) {
        return Numero(de, ate, std::to_string(valor));
    }
    char digitos[kMaisDigitos];
    // Filled from the last place back: 42 in five positions gives 00042, and 12345 in three gives
    // 345, the higher digits being dropped without an error.
    for (int i = largura; i-- > 0; valor /= 10) {
        digitos[i] = static_cast<char>('0' + valor % 10);
    }
    return Campo(de, ate, std::string_view(digitos, static_cast<std::size_t>(largura)));
}

RegistroGravado& RegistroGravado::Texto(int de, int ate, std::string_view valor) {
    return Ajustado(de, ate, valor, true, ' ');
}

RegistroGravado& RegistroGravado::TextoComZerosADireita(int de, int ate, std::string_view valor) {
    return Ajustado(de, ate, valor, true, '0');
}

RegistroGravado& RegistroGravado::TextoComBrancosAEsquerda(int de, int ate,
                                                           std::string_view valor) {
    return Ajustado(de, ate, valor, false, ' ');
}

RegistroGravado& RegistroGravado::Brancos(int de, int ate) {
    return Repetido(de, ate, ' ');
}

RegistroGravado& RegistroGravado::Zeros(int de, int ate) {
    return Repetido(de, ate, '0');
}

// The digits FormatDateTime writes for ddmmyy or ddmmyyyy, put straight in place for a year of
// four digits or fewer.
RegistroGravado& RegistroGravado::Data(int de, int ate, rtl::TDateTime data) {
    // Zero stands for no date, and RegistroLido::Data gives zero back for a field of zeros.
    if (data == 0) {
        return Zeros(de, ate);
    }
    // Six positions take a two-digit year; another width gets the eight-character form, which
    // Campo refuses unless the range has eight positions. 7 March 2026 is 070326 or 07032026.
    const bool doisDigitos = ate - de + 1 == 6;
    int ano, mes, dia;
    rtl::DecodeDate(data, ano, mes, dia);
    if (ano < 0 || ano > 9999) {
        return Campo(de, ate, rtl::FormatDateTime(doisDigitos ? "ddmmyy" : "ddmmyyyy", data));
    }
    char texto[8];
    // Puts the last quantos digits of a number at index at, from right to left, so a short number
    // gets leading zeros.
    const auto poe = [&texto](int at, int valor, int quantos) {
        for (int i = at + quantos; i-- > at; valor /= 10) {
            texto[i] = static_cast<char>('0' + valor % 10);
        }
    };
    poe(0, dia, 2);
    poe(2, mes, 2);
    poe(4, doisDigitos ? ano % 100 : ano, doisDigitos ? 2 : 4);
    return Campo(de, ate, std::string_view(texto, doisDigitos ? 6 : 8));
}

RegistroGravado& RegistroGravado::Hora(int de, int ate, rtl::TDateTime hora) {
    return Campo(de, ate, rtl::FormatDateTime("hhmmss", hora));
}

RegistroGravado& RegistroGravado::Valor(int de, int ate, rtl::Currency valor) {
    // The limit is tested here because Numero would keep just the last digits: five positions hold
    // up to 999,99, and 1.000,00, which is 100000 cents, would be written as 00000.
    const rtl::Currency maior = MaiorValor(ate - de + 1);
    if (valor < 0 || valor > maior) {
        throw EBoleto("O valor " + TextoValor(valor) + " não cabe nas posições " +
                      Posicoes(de, ate) + " do arquivo remessa, que vão de 0,00 a " +
                      TextoValor(maior) + (titulo_.empty() ? "" : " - Nosso número: " + titulo_));
    }
    return Numero(de, ate, CentavosDe(valor));
}

std::string RegistroGravado::Linha() const {
    // Fields can only be appended one after another, so a full length proves that each position
    // was written, and a short one that fields are missing at the end.
    if (static_cast<int>(linha_.size()) != tamanho_) {
        throw EBoleto("O registro tem " + std::to_string(linha_.size()) + " posições em vez de " +
                      std::to_string(tamanho_));
    }
    return linha_;
}

// The length counts characters, not bytes: a line with one two-byte "É" is one shorter than its
// bytes. Members are initialized in declaration order, so ascii_ must be declared before tamanho_,
// which reads it.
RegistroLido::RegistroLido(std::string_view linha, int numero)
    : linha_(linha),
      numero_(numero),
      ascii_(SoAscii(linha)),
      tamanho_(static_cast<int>(ascii_ ? linha.size() : rtl::Utf8Length(linha))) {}

void RegistroLido::ConfereTamanho(int tamanho) const {
    if (tamanho_ != tamanho) {
        throw EBoleto("A linha " + std::to_string(numero_) + " do arquivo retorno tem " +
                      std::to_string(tamanho_) + " caracteres em vez de " +
                      std::to_string(tamanho));
    }
}

void RegistroLido::ConferePosicoes(int de, int ate) const {
    // Must pass before a slice is cut: with de at zero, de - 1 would wrap round when made
    // unsigned, and a range past the end would come back shorter than asked.
    if (de < 1 || ate < de || ate > tamanho_) {
        throw EBoleto("A linha " + std::to_string(numero_) + " do arquivo retorno tem " +
                      std::to_string(tamanho_) + " caracteres e não tem as posições " +
                      Posicoes(de, ate));
    }
}

template <class Leitura>
auto RegistroLido::ComTrecho(int de, int ate, Leitura&& ler) const {
    ConferePosicoes(de, ate);
    const auto inicio = static_cast<std::size_t>(de - 1);
    const auto quantos = static_cast<std::size_t>(ate - de + 1);
    if (ascii_) {
        return ler(linha_.substr(inicio, quantos));
    }
    // The view handed to ler points into this local string, so what ler returns must own its data,
    // as the string made by Texto does.
    const std::string trecho = rtl::Utf8Substr(linha_, inicio, quantos);
    return ler(std::string_view(trecho));
}

std::string RegistroLido::Texto(int de, int ate) const {
    return ComTrecho(de, ate, [](std::string_view trecho) { return std::string(trecho); });
}

std::string RegistroLido::TextoAparado(int de, int ate) const {
    return ComTrecho(de, ate, [](std::string_view trecho) { return rtl::Trim(trecho); });
}

void RegistroLido::FalhaConversao(int de, int ate, const std::string& motivo) const {
    throw rtl::EConvertError("Linha " + std::to_string(numero_) + " do arquivo retorno, posições " +
                             Posicoes(de, ate) + ": " + motivo);
}

// The positions serve only the message: a conversion error is thrown again with the line number
// and positions added.
std::int64_t RegistroLido::InteiroDe(std::string_view digitos, int de, int ate) const {
    try {
        return InteiroDeDigitos(digitos);
    } catch (const rtl::EConvertError& e) {
        FalhaConversao(de, ate, e.Message());
    }
}

std::int64_t RegistroLido::Inteiro(int de, int ate) const {
    return ComTrecho(de, ate, [&](std::string_view trecho) { return InteiroDe(trecho, de, ate); });
}

// Trims the slice before the conversion, whereas Inteiro hands over blanks as they are.
std::int64_t RegistroLido::InteiroAparado(int de, int ate) const {
    return ComTrecho(de, ate,
                     [&](std::string_view trecho) { return InteiroDe(Aparado(trecho), de, ate); });
}

rtl::Currency RegistroLido::Valor(int de, int ate) const {
    // "0000012345" is 12345 cents, that is 123,45.
    return rtl::Currency::FromScaled(Inteiro(de, ate) * kEscalaPorCentavo);
}

rtl::Currency RegistroLido::ValorAparado(int de, int ate) const {
    return rtl::Currency::FromScaled(InteiroAparado(de, ate) * kEscalaPorCentavo);
}

rtl::TDateTime RegistroLido::Data(int de, int ate) const {
    return ComTrecho(de, ate, [&](std::string_view texto) {
        if (SemData(texto)) {
            return rtl::TDateTime(0);
        }
        const bool digitos = std::all_of(texto.begin(), texto.end(), rtl::ascii::IsDigit);
        rtl::TDateTime data = 0;
        if (digitos) {
            // This de counts from 0 inside the field and hides the outer de, which is a position
            // in the line.
            const auto numero = [&](std::size_t de, std::size_t quantos) {
                return static_cast<int>(InteiroDeDigitos(texto.substr(de, quantos)));
            };
            // The year is what follows day and month: 150826 gives 26, which goes through
            // AnoDeDoisDigitos, and 15082026 gives 2026, used as it is.
            const int ano = numero(4, texto.size() - 4);
            if (rtl::TryEncodeDate(texto.size() == 6 ? AnoDeDoisDigitos(ano) : ano, numero(2, 2),
                                   numero(0, 2), data)) {
                return data;
            }
        }
        // Reached by text that is not all digits and by digits that are no calendar date, such as
        // 31022026.
        FalhaConversao(de, ate, "\"" + std::string(texto) + "\" não é uma data");
    });
}

}  // namespace bankslips
