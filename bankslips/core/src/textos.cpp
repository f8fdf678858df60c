// FormatarCampo works on code points: after its folding every character is ASCII, so the width
// counts characters and bytes alike. AplicarMascara keeps the value's characters whole, so an
// accented letter fills one place.
#include "bankslips/core/textos.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "bankslips/core/erro_boleto.h"
#include "rtl/ascii.h"
#include "rtl/strings.h"
#include "rtl/unicode.h"

namespace bankslips {

namespace {

constexpr std::string_view kSinaisMantidos = "`~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>";

// The accented capitals a field writes as their plain letter, by code point.
struct LetraAcentuada {
    char32_t primeira, ultima;
    char letra;
};
constexpr LetraAcentuada kLetrasAcentuadas[] = {
    {192, 196, 'A'}, {199, 199, 'C'}, {200, 203, 'E'}, {204, 207, 'I'},
    {209, 209, 'N'}, {210, 214, 'O'}, {217, 220, 'U'},
};

// What a field writes for each ASCII character: blanks, digits, letters and the signs it keeps
// as they are, a blank for the others.
constexpr std::array<char, 128> kAsciiDoCampo = [] {
    std::array<char, 128> tabela{};
    for (std::size_t c = 0; c < tabela.size(); ++c) {
        const char ascii = static_cast<char>(c);
        const bool mantido = ascii == ' ' || rtl::ascii::IsLetterOrDigit(ascii) ||
                             kSinaisMantidos.find(ascii) != std::string_view::npos;
        tabela[c] = mantido ? ascii : ' ';
    }
    return tabela;
}();

// The same for an ASCII character before it is upper-cased, so a field's byte takes one look.
constexpr std::array<char, 128> kAsciiMaiusculoDoCampo = [] {
    std::array<char, 128> tabela{};
    for (std::size_t c = 0; c < tabela.size(); ++c) {
        tabela[c] =
            kAsciiDoCampo[static_cast<unsigned char>(rtl::ascii::ToUpper(static_cast<char>(c)))];
    }
    return tabela;
}();

// The character a field keeps for an upper-cased code point.
char CaractereDoCampo(char32_t c) {
    if (c < kAsciiDoCampo.size()) {
        return kAsciiDoCampo[c];
    }
    for (const LetraAcentuada& acentuada : kLetrasAcentuadas) {
        if (c >= acentuada.primeira && c <= acentuada.ultima) {
            return acentuada.letra;
        }
    }
    return ' ';
}

struct ElementoMascara {
    bool lugar;        // a place for one of the value's characters
    char32_t literal;  // otherwise the character written
};

struct Mascara {
    std::vector<ElementoMascara> elementos;
    bool daDireita = false;
    char32_t branco = U' ';
};

Mascara LeMascara(std::string_view texto) {
    const std::u32string mascara = rtl::Utf8Decode(texto);
    Mascara lida;
    std::vector<std::u32string> secoes(1);
    for (std::size_t i = 0; i < mascara.size(); ++i) {
        const char32_t c = mascara[i];
        if (secoes.size() > 1) {
            if (c == U';') {
                secoes.emplace_back();
            } else {
                secoes.back() += c;
            }
        } else if (c == U'\\' && i + 1 < mascara.size()) {
            lida.elementos.push_back({false, mascara[++i]});
        } else if (c == U';') {
            secoes.emplace_back();
        } else if (c == U'!') {
            lida.daDireita = true;
        } else {
            lida.elementos.push_back({c == U'#' || c == U'0', c});
        }
    }
    if (secoes.size() < 2 || secoes[1] != U"0") {
        throw EBoleto("A máscara \"" + std::string(texto) +
                      "\" não diz \";0\": só valores sem os literais da máscara são formatados");
    }
    if (secoes.size() > 2 && !secoes[2].empty()) {
        lida.branco = secoes[2].front();
    }
    return lida;
}

// The characters of a text that is not all ASCII, trimmed, upper-cased and folded: upper-casing
// neither makes nor removes the blanks and control characters a trim takes off, and a malformed
// byte, kept as it is, folds to a blank either way. Names and cities have only ASCII and
// two-byte letters, read here in one pass; a text with any other sequence is decoded whole.
std::string CaracteresDoCampo(std::string_view texto) {
    const std::string_view aparado = Aparado(texto);
    std::string campo;
    campo.reserve(aparado.size());
    const auto continua = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    for (std::size_t i = 0; i < aparado.size(); ++i) {
        const auto byte = static_cast<unsigned char>(aparado[i]);
        if (byte < 0x80) {
            campo += kAsciiMaiusculoDoCampo[byte];
        } else if (byte >= 0xC2 && byte <= 0xDF && i + 1 < aparado.size() &&
                   continua(aparado[i + 1])) {
            const char32_t c =
                ((byte & 0x1Fu) << 6) | (static_cast<unsigned char>(aparado[++i]) & 0x3Fu);
            campo += CaractereDoCampo(rtl::UnicodeUpper(c));
        } else {
            campo.clear();
            for (const char32_t c : rtl::Utf8Decode(aparado)) {
                campo += CaractereDoCampo(rtl::UnicodeUpper(c));
            }
            return campo;
        }
    }
    return campo;
}

}  // namespace

std::string_view Aparado(std::string_view texto) {
    while (!texto.empty() && rtl::ascii::IsBlank(texto.front())) {
        texto.remove_prefix(1);
    }
    while (!texto.empty() && rtl::ascii::IsBlank(texto.back())) {
        texto.remove_suffix(1);
    }
    return texto;
}

// Thirty-two bytes at a time, their high bits gathered before one test, then eight: every field
// written and every line read is checked, and almost all are ASCII.
bool SoAscii(std::string_view texto) {
    constexpr std::uint64_t kBitsAltos = 0x8080808080808080u;
    const auto palavra = [&texto](std::size_t at) {
        std::uint64_t oito;
        std::memcpy(&oito, texto.data() + at, sizeof oito);
        return oito;
    };
    std::size_t i = 0;
    for (; i + 32 <= texto.size(); i += 32) {
        if (((palavra(i) | palavra(i + 8) | palavra(i + 16) | palavra(i + 24)) & kBitsAltos) != 0) {
            return false;
        }
    }
    for (; i + 8 <= texto.size(); i += 8) {
        if ((palavra(i) & kBitsAltos) != 0) {
            return false;
        }
    }
    return std::all_of(texto.begin() + static_cast<std::ptrdiff_t>(i), texto.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Most fields are ASCII, and their bytes are folded straight into the fitted field. Other text
// is folded by code point first; either way the folded characters are ASCII.
void AcrescentaCampo(std::string& destino, std::string_view texto, int largura,
                     bool alinharEsquerda, char preenchimento) {
    if (largura <= 0) {
        return;
    }
    std::string naoAscii;
    std::string_view caracteres = Aparado(texto);
    if (!SoAscii(caracteres)) {
        naoAscii = CaracteresDoCampo(texto);
        caracteres = naoAscii;
    }
    const auto tamanho = static_cast<std::size_t>(largura);
    const std::size_t usados = std::min(caracteres.size(), tamanho);
    const char pad =
        rtl::ascii::IsLetterOrDigit(preenchimento) ? rtl::ascii::ToUpper(preenchimento) : ' ';
    const std::size_t inicio = destino.size();
    destino.append(tamanho, pad);
    const char* de = caracteres.data() + (alinharEsquerda ? 0 : caracteres.size() - usados);
    char* para = destino.data() + inicio + (alinharEsquerda ? 0 : tamanho - usados);
    for (std::size_t i = 0; i < usados; ++i) {
        para[i] = kAsciiMaiusculoDoCampo[static_cast<unsigned char>(de[i])];
    }
}

std::string FormatarCampo(std::string_view texto, int largura, bool alinharEsquerda,
                          char preenchimento) {
    std::string campo;
    AcrescentaCampo(campo, texto, largura, alinharEsquerda, preenchimento);
    return campo;
}

std::string AplicarMascara(std::string_view mascara, std::string_view valor) {
    const Mascara lida = LeMascara(mascara);
    const std::u32string caracteres = rtl::Utf8Decode(valor);
    std::u32string formatado;
    if (lida.daDireita) {
        std::size_t restantes = caracteres.size();
        for (auto e = lida.elementos.rbegin(); e != lida.elementos.rend(); ++e) {
            const char32_t c = !e->lugar       ? e->literal
                               : restantes > 0 ? caracteres[--restantes]
                                               : lida.branco;
            formatado.insert(formatado.begin(), c);
        }
        formatado.insert(0, caracteres.substr(0, restantes));
    } else {
        std::size_t proximo = 0;
        for (const ElementoMascara& e : lida.elementos) {
            formatado += !e.lugar                      ? e.literal
                         : proximo < caracteres.size() ? caracteres[proximo++]
                                                       : lida.branco;
        }
        formatado += caracteres.substr(std::min(proximo, caracteres.size()));
    }
    return rtl::Utf8Encode(formatado);
}

std::string RemoverZerosEsquerda(std::string_view texto) {
    const std::size_t inicio = texto.find_first_of("-123456789");
    return inicio == std::string_view::npos ? "" : std::string(texto.substr(inicio));
}

}  // namespace bankslips
