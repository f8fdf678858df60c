// The standard printed slip written to PDF by GerarPDF and read back: every text of every box
// at its place by pdftotext, the bar code by zbarimg from a 300-dpi rendering, the instruction
// lines handed back, and the file private to its user.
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
};

class BoletoPdf : public testing::TestWithParam<Caso> {};

TEST_P(BoletoPdf, PrintsEveryTextAtItsPlaceAndABarCodeThatScans) {
    const RelogioParado relogio(kAgora);
    TbsTitulo titulo = TituloImpresso(GetParam().banco);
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
                                         Caso{"341", true}),
                         [](const auto& info) {
                             return std::string("Banco") + info.param.banco +
                                    (info.param.todasAsVias ? "TodasAsVias" : "");
                         });

}  // namespace
}  // namespace bankslips
