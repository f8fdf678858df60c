// The digitable line and the bar-code picture. The picture is written as a PBM image (one bit a
// pixel, black is 1) and read by the report engine's Picture, so the layouts paint it like any
// other picture and this code draws without the toolkit.
#include "bankslips/core/codigo_barras.h"

#include <algorithm>
#include <array>
#include <vector>

#include "bankslips/core/modulos.h"
#include "rtl/ascii.h"

namespace bankslips {

namespace {

// Per digit, its five elements.
constexpr std::array<const char*, 10> kElementos = {"00110", "10001", "01001", "11000", "00101",
                                                    "10100", "01100", "00011", "10010", "01010"};

constexpr int kAltura = 50;
constexpr int kLarguraEstreito = 1;
constexpr int kLarguraLargo = 3;

// Up to `tamanho` characters of the code from the 1-based position, fewer past its end.
std::string_view Trecho(std::string_view codigo, std::size_t posicao, std::size_t tamanho) {
    return posicao > codigo.size() ? std::string_view() : codigo.substr(posicao - 1, tamanho);
}

// A field of the line: its digits and their modulo-10 digit, split after the fifth.
void AcrescentaCampo(std::string& linha, std::string_view digitos) {
    const char digito = CalcularModulo10(digitos).front();
    linha.append(digitos.substr(0, 5)) += '.';
    if (digitos.size() > 5) {
        linha.append(digitos.substr(5));
    }
    (linha += digito) += ' ';
}

// A picture of `largura` by kAltura pixels whose dark pixels `escuro(x, y)` says.
template <class Escuro>
report::Picture Desenha(int largura, Escuro escuro) {
    const int bytesPorLinha = (largura + 7) / 8;
    std::string pbm = "P4\n" + std::to_string(largura) + " " + std::to_string(kAltura) + "\n";
    const std::size_t inicio = pbm.size();
    pbm.resize(inicio + static_cast<std::size_t>(bytesPorLinha) * kAltura, '\0');
    for (int y = 0; y < kAltura; ++y) {
        for (int x = 0; x < largura; ++x) {
            if (escuro(x, y)) {
                pbm[inicio + y * bytesPorLinha + x / 8] |= static_cast<char>(0x80 >> (x % 8));
            }
        }
    }
    return report::Picture::FromBytes(pbm);
}

// "Erro" in a 5 by 7 pixel font, each pixel drawn as 2 by 2 from (2, 2).
report::Picture ImagemDeErro() {
    constexpr std::array<std::array<const char*, 7>, 4> kLetras = {{
        {"#####", "#....", "#....", "####.", "#....", "#....", "#####"},
        {".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."},
        {".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."},
        {".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."},
    }};
    constexpr int kMargem = 2, kEscala = 2, kPasso = 6;  // a letter and its blank column
    return Desenha(kAltura, [&](int x, int y) {
        const int coluna = (x - kMargem) / kEscala, linha = (y - kMargem) / kEscala;
        if (x < kMargem || y < kMargem || linha >= 7 || coluna >= kPasso * 4) {
            return false;
        }
        const int letra = coluna / kPasso, dentro = coluna % kPasso;
        return dentro < 5 && kLetras[letra][linha][dentro] == '#';
    });
}

}  // namespace

std::string TbsCobCodBar::LinhaDigitavel() const {
    std::string linha;
    linha.reserve(54);
    char primeiro[9];  // positions 1-4 and 20-24, as many of them as the code holds
    const std::string_view banco = Trecho(Codigo, 1, 4), inicioLivre = Trecho(Codigo, 20, 5);
    std::copy(inicioLivre.begin(), inicioLivre.end(),
              std::copy(banco.begin(), banco.end(), primeiro));
    AcrescentaCampo(linha, std::string_view(primeiro, banco.size() + inicioLivre.size()));
    AcrescentaCampo(linha, Trecho(Codigo, 25, 10));
    AcrescentaCampo(linha, Trecho(Codigo, 35, 10));
    return linha.append(Trecho(Codigo, 5, 1)).append(1, ' ').append(Trecho(Codigo, 6, 14));
}

report::Picture TbsCobCodBar::Imagem() const {
    const std::string padrao = PadraoInterleaved2of5(Codigo);
    if (padrao == "Erro") {
        return ImagemDeErro();
    }
    std::vector<bool> barra;  // per pixel column, whether it is black
    for (std::size_t i = 0; i < padrao.size(); ++i) {
        const int largura = padrao[i] == '1' ? kLarguraLargo : kLarguraEstreito;
        barra.insert(barra.end(), largura, i % 2 == 0);
    }
    return Desenha(static_cast<int>(barra.size()), [&](int x, int) { return barra[x]; });
}

std::string PadraoInterleaved2of5(std::string_view codigo) {
    for (const char c : codigo) {
        if (!rtl::ascii::IsDigit(c)) {
            return "Erro";
        }
    }
    const std::string digitos =
        codigo.size() % 2 == 0 ? std::string(codigo) : "0" + std::string(codigo);
    std::string padrao = "0000";
    padrao.reserve(4 + digitos.size() * 5 + 3);
    for (std::size_t i = 0; i < digitos.size(); i += 2) {
        const char* barras = kElementos[digitos[i] - '0'];
        const char* espacos = kElementos[digitos[i + 1] - '0'];
        for (int k = 0; k < 5; ++k) {
            padrao += barras[k];
            padrao += espacos[k];
        }
    }
    return padrao + "100";
}

}  // namespace bankslips
