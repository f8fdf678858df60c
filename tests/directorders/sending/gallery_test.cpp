// The gallery's pictures of the direct orders' sending: the window over three of the demo's
// approved orders (one by web, one by e-mail, one printed), and the first page of the order
// document as the supplier receives it.
#include <gtest/gtest.h>

#include "directorders/sending/envio_direto.h"
#include "directorders/sending/ordem_compra_direta_enviar.h"
#include "envio_fixture.h"
#include "orders/documento_ordem_compra.h"
#include "report/prepared_report.h"
#include "support/gallery.h"
#include "ui/application.h"

namespace {

class DirectOrdersGallery : public directorders_test::EnvioTest {};

TEST_F(DirectOrdersGallery, SendingWindow) {
    Marca({{2026, 15}, {2026, 16}, {2026, 20}});
    auto* janela = ui::CreateForm<directorders::TF_OrdemCompraDiretaEnviar>(nullptr);
    janela->Q_FornecedorGrid->Open();
    janela->Show();
    ui::Application().ProcessMessages();
    support::Gallery(*janela, "ordem_compra_direta_enviar");
    EXPECT_TRUE(errors.empty());
    janela->Free();
}

TEST_F(DirectOrdersGallery, OrderDocumentFirstPage) {
    orders::ListaOrdens(2, {{2026, 15}});
    orders::DocumentoOrdemCompra documento(2, 2026, 15, directorders::DocumentoDireto());
    const report::PreparedReport paginas(documento.Report());
    ASSERT_GE(paginas.PageCount(), 1);
    report::ImageOptions opcoes;
    opcoes.dpi = 110;
    if (const auto arquivo = support::GalleryFile("ordem_compra_direta-documento"))
        paginas.PageImage(0, opcoes).SavePng(arquivo->string());
}

}  // namespace
