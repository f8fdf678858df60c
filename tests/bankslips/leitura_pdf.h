// Reading a slip's PDF back as a reader would: its words with their boxes by `pdftotext -bbox`,
// its pages drawn by `pdftoppm` and their codes read by `zbarimg`. A form's boxes are checked
// against the words: every text a box prints must stand, word after word, inside that box on the
// page where the box's band printed.
#pragma once

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "readback.h"
#include "report/band.h"
#include "report/elements.h"
#include "report/report.h"
#include "support/temp_dir.h"

namespace bankslips {

struct Palavra {
    int pagina;
    double x0, y0, x1, y1;  // points from the page's top-left corner
    std::string texto;
};

inline std::string SemEntidades(std::string texto) {
    const std::pair<const char*, const char*> entidades[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entidade, caractere] : entidades) {
        for (std::size_t p; (p = texto.find(entidade)) != std::string::npos;) {
            texto.replace(p, std::string(entidade).size(), caractere);
        }
    }
    return texto;
}

inline std::vector<Palavra> PalavrasDoPdf(const std::string& pdf) {
    static const std::regex kPagina(R"(<page )");
    static const std::regex kPalavra(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::istringstream linhas(report_test::Run("pdftotext -bbox '" + pdf + "' -"));
    std::vector<Palavra> palavras;
    int pagina = 0;
    for (std::string linha; std::getline(linhas, linha);) {
        std::smatch m;
        if (std::regex_search(linha, kPagina)) {
            ++pagina;
        } else if (std::regex_search(linha, m, kPalavra)) {
            palavras.push_back({pagina, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]),
                                std::stod(m[4]), SemEntidades(m[5])});
        }
    }
    return palavras;
}

// Where a band's top printed: its page (from 1) and y in points.
struct LugarDaBanda {
    const report::Band* banda;
    int pagina;
    double y;
};

inline std::vector<std::string> PalavrasDe(const std::string& texto) {
    std::istringstream entrada(texto);
    std::vector<std::string> palavras;
    for (std::string palavra; entrada >> palavra;) {
        palavras.push_back(palavra);
    }
    return palavras;
}

// The words of every visible text of the bands, each run found in order inside its box, widened
// by `folga` points for the fonts' ascent and the way pdftotext measures a word.
inline void ConfereTextosNosLugares(const std::vector<Palavra>& palavras,
                                    const std::vector<LugarDaBanda>& bandas, double margemEsquerda,
                                    double folga = 2.5) {
    for (const LugarDaBanda& lugar : bandas) {
        for (const auto& elemento : lugar.banda->Elements()) {
            std::string texto;
            if (const auto* memo = dynamic_cast<const report::Memo*>(elemento.get())) {
                texto = memo->Text();
            } else if (const auto* rotulo = dynamic_cast<const report::Label*>(elemento.get())) {
                texto = rotulo->Text();
            }
            const std::vector<std::string> esperadas = PalavrasDe(texto);
            if (!elemento->Visible() || esperadas.empty()) {
                continue;
            }
            const report::Rect& b = elemento->Bounds();
            const double x0 = margemEsquerda + b.x - folga, x1 = margemEsquerda + b.Right() + folga;
            const double y0 = lugar.y + b.y - folga, y1 = lugar.y + b.Bottom() + folga;
            std::size_t achadas = 0;
            for (const Palavra& p : palavras) {
                if (p.pagina == lugar.pagina && p.x0 >= x0 && p.x1 <= x1 && p.y0 >= y0 &&
                    p.y1 <= y1 && p.texto == esperadas[achadas] && ++achadas == esperadas.size()) {
                    break;
                }
            }
            EXPECT_EQ(achadas, esperadas.size())
                << elemento->Name() << " \"" << texto << "\" in its box on page " << lugar.pagina;
        }
    }
}

// A PDF's page drawn at 300 dpi in gray, as a scanner sees the print, written to `png`.
inline constexpr double kDpiDaLeitura = 300;
inline void DesenhaPagina(const std::string& pdf, int pagina, const std::string& png) {
    const std::string p = std::to_string(pagina);
    const std::string semExtensao = png.substr(0, png.rfind(".png"));
    report_test::Run("pdftoppm -r 300 -gray -png -singlefile -f " + p + " -l " + p + " '" + pdf +
                     "' '" + semExtensao + "'");
}

// What zbarimg reads in the 300-dpi picture of a PDF's page.
inline std::string CodigosNaPagina(const std::string& pdf, int pagina) {
    const support::TempDir pasta;
    const std::string png = pasta.file("pagina" + std::to_string(pagina) + ".png");
    DesenhaPagina(pdf, pagina, png);
    return report_test::DecodeCodes(png);
}

}  // namespace bankslips
