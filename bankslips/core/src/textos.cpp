// FormatarCampo works on code points: after its folding every character is ASCII, so the width
// counts characters and bytes alike. AplicarMascara keeps the value's characters whole, so an
// accented letter fills one place.
#include "slips/textos.h"

#include <vector>

#include "rtl/ascii.h"
#include "rtl/strings.h"
#include "rtl/unicode.h"
#include "slips/erro_boleto.h"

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

// The character a field keeps for an upper-cased code point.
char CaractereDoCampo(char32_t c) {
    if (c < 0x80) {
        const char ascii = static_cast<char>(c);
        const bool mantido = ascii == ' ' || rtl::ascii::IsLetterOrDigit(ascii) ||
                             kSinaisMantidos.find(ascii) != std::string_view::npos;
        return mantido ? ascii : ' ';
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

}  // namespace

std::string FormatarCampo(std::string_view texto, int largura, bool alinharEsquerda,
                          char preenchimento) {
    if (largura <= 0) {
        return "";
    }
    const char pad =
        rtl::ascii::IsLetterOrDigit(preenchimento) ? rtl::ascii::ToUpper(preenchimento) : ' ';
    std::string campo;
    for (const char32_t c : rtl::Utf8Decode(rtl::Trim(rtl::Utf8Upper(texto)))) {
        campo += CaractereDoCampo(c);
    }
    const auto tamanho = static_cast<std::size_t>(largura);
    if (campo.size() >= tamanho) {
        return alinharEsquerda ? campo.substr(0, tamanho) : campo.substr(campo.size() - tamanho);
    }
    const std::string enchimento(tamanho - campo.size(), pad);
    return alinharEsquerda ? campo + enchimento : enchimento + campo;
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
