// Slips written to PDF by GerarPDF on each form (the standard one of banks 341, 237 and 001, and
// those of bank 021, of bank 399's unregistered slips and of bank 104) and read back: every text
// of every box at its place by pdftotext, the bar code by zbarimg from a 300-dpi rendering, and
// the instruction lines handed back; and the bar code's place on the sheet.
#include <gtest/gtest.h>

#include <filesystem>

#include "bankslips/core/codigo_barras.h"
#include "bankslips/core/formularios.h"
#include "bankslips/core/relogio.h"
#include "bankslips/core/titulo.h"
#include "formulario_impresso.h"
#include "leitura_codigo.h"
#include "report/picture.h"
#include "support/temp_dir.h"
#include "titulo_impresso.h"

namespace bankslips {
namespace {

const rtl::TDateTime kAgora = rtl::EncodeDate(2026, 2, 12) + 0.5;

struct Caso {
    const char* banco;
    bool todasAsVias;
    int cobrancaRegistrada = 1;
};

class BoletoPdf : public testing::TestWithParam<Caso> {
  protected:
    TbsTitulo TituloDoCaso() const {
        TbsTitulo titulo = TituloImpresso(GetParam().banco);
        titulo.CobrancaRegistrada = GetParam().cobrancaRegistrada;
        titulo.Parcela = "2/5";
        if (GetParam().todasAsVias) {
            TodasAsVias(titulo);
        }
        return titulo;
    }
};

TEST_P(BoletoPdf, PrintsEveryTextAtItsPlaceAndABarCodeThatScans) {
    const RelogioParado relogio(kAgora);
    TbsTitulo titulo = TituloDoCaso();
    rtl::TStringList mensagens;
    mensagens.Add("linha de antes");
    const std::string pdf = titulo.GerarPDF("P", "A", mensagens);

    const auto formulario = NovoFormulario(FormularioDoTitulo(titulo));
    formulario->Preencher(titulo);
    ConfereFormularioNoPdf(formulario->Relatorio(), pdf);
    const std::vector<std::string> instrucoes = formulario->Instrucoes();
    ASSERT_EQ(mensagens.Count(), static_cast<int>(instrucoes.size()));
    for (int i = 0; i < mensagens.Count(); ++i) {
        EXPECT_EQ(mensagens[i], instrucoes[i]);
    }
    const int paginas = report_test::PdfPageCount(pdf);
    EXPECT_EQ(paginas, GetParam().todasAsVias ? 2 : 1);
    EXPECT_EQ(CodigosNaPagina(pdf, paginas), "I2/5:" + titulo.CodigoBarra().Codigo + "\n");
    std::filesystem::remove(pdf);
}

// Many printers print nothing in the last 4 or 5 mm of the sheet: the bars of the code, read
// back from the page as a scanner sees it, end at least 5 mm above the sheet's bottom edge. The
// lowest ink under the bar code's box is its bars, every element of them.
TEST_P(BoletoPdf, TheBarCodeEndsAtLeastFiveMillimetresAboveTheBottomEdge) {
    const RelogioParado relogio(kAgora);
    TbsTitulo titulo = TituloDoCaso();
    rtl::TStringList mensagens;
    const std::string pdf = titulo.GerarPDF("P", "A", mensagens);
    const auto formulario = NovoFormulario(FormularioDoTitulo(titulo));
    formulario->Preencher(titulo);
    const report::Report& relatorio = formulario->Relatorio();
    const report::Rect barras = relatorio.FindElement("imgCodigoBarras3")->Bounds();
    const support::TempDir pasta;
    const std::string png = pasta.file("pagina.png");
    DesenhaPagina(pdf, report_test::PdfPageCount(pdf), png);
    const std::string codigo = titulo.CodigoBarra().Codigo;
    EXPECT_EQ(report_test::DecodeCodes(png), "I2/5:" + codigo + "\n");

    const report::Picture pagina = report::Picture::FromFile(png);
    auto pixels = [](double pontos) { return static_cast<int>(pontos * kDpiDaLeitura / 72); };
    const double esquerda = relatorio.Page().GetMargins().left;
    const int x0 = pixels(esquerda + barras.x) - 10, x1 = pixels(esquerda + barras.Right()) + 10;
    const report::Picture faixa = pagina.Cropped(x0, 0, x1 - x0, pagina.Height());
    auto temTinta = [&](int y) {
        for (int x = 0; x < faixa.Width(); ++x) {
            if (faixa.IsDark(x, y)) {
                return true;
            }
        }
        return false;
    };
    int fundo = faixa.Height() - 1;
    while (fundo > 0 && !temTinta(fundo)) {
        --fundo;
    }
    EXPECT_EQ(ElementosNaLinha(faixa, fundo, 6), PadraoInterleaved2of5(codigo)) << "row " << fundo;
    const double margem = (pagina.Height() - 1 - fundo) * 25.4 / kDpiDaLeitura;
    EXPECT_GE(margem, 5.0) << "mm below the bars";
    std::filesystem::remove(pdf);
}

INSTANTIATE_TEST_SUITE_P(Bancos, BoletoPdf,
                         testing::Values(Caso{"341", false}, Caso{"237", false}, Caso{"001", false},
                                         Caso{"341", true}, Caso{"021", true}, Caso{"399", true, 0},
                                         Caso{"104", true}),
                         [](const auto& info) {
                             return std::string("Banco") + info.param.banco +
                                    (info.param.todasAsVias ? "TodasAsVias" : "") +
                                    (info.param.cobrancaRegistrada == 0 ? "SemRegistro" : "");
                         });

}  // namespace
}  // namespace bankslips
