// Slips written to PDF by GerarPDF on each form (the standard one of banks 341, 237 and 001, and
// those of bank 021, of bank 399's unregistered slips and of bank 104) and read back: every text
// of every box at its place by pdftotext, the bar code by zbarimg from a 300-dpi rendering, and
// the instruction lines handed back.
#include <gtest/gtest.h>

#include <filesystem>

#include "formulario_impresso.h"
#include "slips/formularios.h"
#include "slips/relogio.h"
#include "slips/titulo.h"
#include "titulo_impresso.h"

namespace bankslips {
namespace {

const rtl::TDateTime kAgora = rtl::EncodeDate(2026, 2, 12) + 0.5;

struct Caso {
    const char* banco;
    bool todasAsVias;
    int cobrancaRegistrada = 1;
};

class BoletoPdf : public testing::TestWithParam<Caso> {};

TEST_P(BoletoPdf, PrintsEveryTextAtItsPlaceAndABarCodeThatScans) {
    const RelogioParado relogio(kAgora);
    TbsTitulo titulo = TituloImpresso(GetParam().banco);
    titulo.CobrancaRegistrada = GetParam().cobrancaRegistrada;
    titulo.Parcela = "2/5";
    if (GetParam().todasAsVias) {
        TodasAsVias(titulo);
    }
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
