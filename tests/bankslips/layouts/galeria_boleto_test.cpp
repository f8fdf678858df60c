// The gallery's pictures of the printed slips (scripts/gallery): the standard form of several
// banks, one with every optional band on its two pages, and each of the other three forms with
// every band; each page
// is also drawn at 300 dpi and its bar code read back by zbarimg, as a bank's reader would.
#include <gtest/gtest.h>

#include "bankslips/core/formularios.h"
#include "bankslips/core/relogio.h"
#include "bankslips/core/titulo.h"
#include "leitura_pdf.h"
#include "report/pdf_device.h"
#include "report/prepared_report.h"
#include "support/gallery.h"
#include "support/temp_dir.h"
#include "titulo_impresso.h"

namespace bankslips {
namespace {

struct Figura {
    const char* nome;
    const char* banco;
    bool todasAsVias;
    int cobrancaRegistrada = 1;
};

// clang-format off
const Figura kFiguras[] = {
    {"boleto-341",               "341", false},
    {"boleto-237",               "237", false},
    {"boleto-001",               "001", false},
    {"boleto-748",               "748", false},
    {"boleto-341-todas_as_vias", "341", true},
    {"boleto_021",               "021", true},
    {"boleto_sem_registro-399",  "399", true, 0},
    {"boleto_104",               "104", true},
};
// clang-format on

TEST(BoletoGallery, TheFormsOfTheBanks) {
    const RelogioParado relogio(rtl::EncodeDate(2026, 2, 12));
    const support::TempDir pasta;
    for (const Figura& figura : kFiguras) {
        TbsTitulo titulo = TituloImpresso(figura.banco);
        titulo.CobrancaRegistrada = figura.cobrancaRegistrada;
        titulo.Parcela = "2/5";
        if (figura.todasAsVias) {
            TodasAsVias(titulo);
        }
        const auto formulario = NovoFormulario(FormularioDoTitulo(titulo));
        formulario->Preencher(titulo);
        const std::string pdf = pasta.file(std::string(figura.nome) + ".pdf");
        report::ExportPdf(formulario->Relatorio(), pdf);
        const int paginas = report_test::PdfPageCount(pdf);
        EXPECT_EQ(CodigosNaPagina(pdf, paginas), "I2/5:" + titulo.CodigoBarra().Codigo + "\n")
            << figura.nome;
        const report::PreparedReport preparado(formulario->Relatorio());
        report::ImageOptions opcoes;
        opcoes.dpi = 110;
        for (int pagina = 0; pagina < preparado.PageCount(); ++pagina) {
            const std::string nome =
                figura.nome + (pagina == 0 ? "" : "-folha" + std::to_string(pagina + 1));
            if (const auto arquivo = support::GalleryFile(nome)) {
                preparado.PageImage(pagina, opcoes).SavePng(arquivo->string());
            }
        }
    }
}

}  // namespace
}  // namespace bankslips
