// The test's own reading of a bar code, apart from the product's: its general digit and the
// digits of the line's fields recomputed from the rules, and its picture printed as a layout
// prints it and read back by zbarimg, as a bank's reader reads the slip.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bankslips/core/codigo_barras.h"
#include "report/elements.h"
#include "report/picture.h"
#include "report/prepared_report.h"
#include "report/report.h"

namespace bankslips {

inline int DigitoModulo10(const std::string& digitos) {
    int soma = 0;
    for (std::size_t i = 0; i < digitos.size(); ++i) {
        const int peso = (digitos.size() - i) % 2 == 1 ? 2 : 1;  // 2 on the rightmost
        const int produto = (digitos[i] - '0') * peso;
        soma += produto > 9 ? produto - 9 : produto;
    }
    return (10 - soma % 10) % 10;
}

inline int DigitoGeral(const std::string& semDigito) {
    int soma = 0;
    for (std::size_t i = 0; i < semDigito.size(); ++i) {
        soma += (semDigito[semDigito.size() - 1 - i] - '0') * static_cast<int>(2 + i % 8);
    }
    const int resto = soma % 11;
    return resto <= 1 || resto == 10 ? 1 : 11 - resto;
}

// The code's general digit, and the line's five fields where the line puts them, each of the
// first three with its modulo-10 digit.
inline void ConfereCodigoELinha(const std::string& codigo, const std::string& linha) {
    ASSERT_EQ(codigo.size(), 44u) << codigo;
    EXPECT_EQ(codigo[4] - '0', DigitoGeral(codigo.substr(0, 4) + codigo.substr(5))) << codigo;
    ASSERT_EQ(linha.size(), 54u) << linha;
    std::string campos[5];
    for (std::size_t i = 0, campo = 0; i < linha.size(); ++i) {
        if (linha[i] == ' ') {
            ++campo;
        } else if (linha[i] != '.') {
            campos[campo] += linha[i];
        }
    }
    const std::string f1 = codigo.substr(0, 4) + codigo.substr(19, 5);
    const std::string f2 = codigo.substr(24, 10);
    const std::string f3 = codigo.substr(34, 10);
    EXPECT_EQ(campos[0], f1 + std::to_string(DigitoModulo10(f1)));
    EXPECT_EQ(campos[1], f2 + std::to_string(DigitoModulo10(f2)));
    EXPECT_EQ(campos[2], f3 + std::to_string(DigitoModulo10(f3)));
    EXPECT_EQ(campos[3], codigo.substr(4, 1));
    EXPECT_EQ(campos[4], codigo.substr(5, 14));
    EXPECT_EQ(linha[5], '.');
    EXPECT_EQ(linha[17], '.');
    EXPECT_EQ(linha[30], '.');
}

// The pictures as a layout paints them: each stretched into the slip's bar-code box (415 by 49
// screen units), one under the other on a page rendered at 300 dpi, saved as a PNG file.
inline void GravaFichasComCodigos(const std::vector<TbsCobCodBar>& codigos,
                                  const std::string& png) {
    constexpr int kPasso = 80;  // screen units from one box to the next
    report::Report relatorio;
    const double altura = report::Screen(40 + kPasso * static_cast<int>(codigos.size()));
    // An A4 sheet, longer when the boxes need it (a custom sheet is never wider than long).
    relatorio.Page().SetCustomSize(report::Mm(210),
                                   std::max(report::Mm(297), altura + report::Mm(20)));
    report::Band& banda = relatorio.AddBand(report::BandKind::Title, "FichaCompensacao");
    banda.SetHeight(altura);
    for (std::size_t i = 0; i < codigos.size(); ++i) {
        auto& imagem = banda.Add<report::Image>("imgCodigoBarras" + std::to_string(i));
        imagem.SetPicture(codigos[i].Imagem());
        imagem.SetBounds(report::Screen(20), report::Screen(20 + kPasso * static_cast<int>(i)),
                         report::Screen(415), report::Screen(49));
    }
    report::ImageOptions a300;
    a300.dpi = 300;
    report::PreparedReport(relatorio).PageImage(0, a300).SavePng(png);
}

// The elements of the bars in a row of a picture, from its first dark pixel to its last, as '0'
// narrow and '1' wide: a run of `larguraLarga` pixels or more is wide (3 at 96 dpi, where a
// narrow element is one or two pixels and a wide one three or four; 6 at 300 dpi, where they are
// some 3 and 10).
inline std::string ElementosNaLinha(const report::Picture& imagem, int y, int larguraLarga) {
    int inicio = 0, fim = imagem.Width() - 1;
    while (inicio < fim && !imagem.IsDark(inicio, y)) {
        ++inicio;
    }
    while (fim > inicio && !imagem.IsDark(fim, y)) {
        --fim;
    }
    std::string elementos;
    for (int x = inicio; x <= fim;) {
        const bool escuro = imagem.IsDark(x, y);
        int largura = 0;
        for (; x <= fim && imagem.IsDark(x, y) == escuro; ++x) {
            ++largura;
        }
        elementos += largura >= larguraLarga ? '1' : '0';
    }
    return elementos;
}

// What zbarimg reads in the files, in their order: one "I2/5:" line per symbol found.
inline std::string LeComZbarimg(const std::vector<std::string>& pngs) {
    std::string comando = "zbarimg --quiet";
    for (const std::string& png : pngs) {
        comando += " '" + png + "'";
    }
    std::unique_ptr<FILE, int (*)(FILE*)> saida(popen((comando + " 2>/dev/null").c_str(), "r"),
                                                pclose);
    std::string lido;
    std::array<char, 4096> bloco;
    std::size_t n;
    while (saida && (n = fread(bloco.data(), 1, bloco.size(), saida.get())) > 0) {
        lido.append(bloco.data(), n);
    }
    return lido;
}

}  // namespace bankslips
