// The participant and payment-term windows for the picture gallery (support/gallery.h), on the
// demo quotation: observations of the open and of the closed bid, the supplier's data, an
// item's three lists, the terms of both groups and a term's editor. The payment-term windows
// follow the language through their bases' texts, so they are taken in each language.
#include <gtest/gtest.h>

#include <string>

#include "participante_fixture.h"
#include "purchasing/common/janela_de_uso.h"
#include "purchasing/payment_terms/condicao_pagamento_compra.h"
#include "purchasing/quotation/cotacao_compra_detalhe_fornecedor.h"
#include "purchasing/quotation/cotacao_compra_observacao.h"
#include "purchasing/quotation/cotacao_compra_ultimas_compras.h"
#include "support/gallery.h"
#include "ui/input.h"

namespace {

using participante_test::kParticipanteAberto;
using participante_test::kParticipanteEncerrado;

// Adds no members of its own: janelas_, the modal helpers and the collected errors that the tests
// below use come from ParticipanteTest.
class ParticipanteGallery : public participante_test::ParticipanteTest {};

// The first lambda of WhileModal opens a window, the second works on it while it is up. The click
// on B_Sair that ends the second is what lets the opening call return, so every step on a modal
// window ends with it.
TEST_F(ParticipanteGallery, ParticipantWindowsInTheirStates) {
    for (const auto& [participante, estado] :
         {std::pair{kParticipanteAberto, "aberta"}, std::pair{kParticipanteEncerrado, "encerrada"}})
        WhileModal(
            [&] { purchasing::MostraObservacaoParticipante(janelas_.get(), participante); }, {[&] {
                auto* janela = Modal<purchasing::TF_CotacaoCompraObservacao>();
                // A failed ASSERT leaves the lambda it stands in, not the test, so the lines that
                // use the pointer are skipped and the test body still goes on.
                ASSERT_NE(janela, nullptr);
                support::Gallery(*janela, std::string("cotacao_compra_observacao-") + estado);
                ui::ClickControl(*janela->B_Sair);
            }});

    WhileModal([&] { purchasing::MostraDetalheFornecedor(janelas_.get(), 1009); }, {[&] {
                   auto* janela = Modal<purchasing::TF_CotacaoCompraDetalheFornecedor>();
                   ASSERT_NE(janela, nullptr);
                   support::Gallery(*janela, "cotacao_compra_detalhe_fornecedor");
                   ui::ClickControl(*janela->B_Sair);
               }});

    // Unlike the windows above, this one is shown without a modal loop, so the test can turn its
    // pages and take the pictures directly.
    auto item = UltimasComprasDaGordura();
    item->SetWindowState(ui::TWindowState::wsNormal);
    item->Show();
    // One window gives three pictures; the second of each pair ends the picture's name, so that no
    // page overwrites another.
    for (const auto& [pagina, estado] :
         {std::pair{item->tsUltimasCompras, "ultimas_compras"},
          std::pair{item->tsEstoque, "estoque"},
          std::pair{item->tsQtdeAjustada, "quantidades_ajustadas"}}) {
        item->PageControl1->SetActivePage(pagina);
        support::Gallery(*item, std::string("cotacao_compra_ultimas_compras-") + estado);
    }
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
}

TEST_F(ParticipanteGallery, PaymentTermWindowsInTheirLanguages) {
    // Slot 0 is a filler that lets the language number index the array: language 2 gives the
    // suffix "-es" and the picture "condicao_pagamento_compra-globais-es".
    const char* const kIdiomas[] = {"", "pt", "es", "en"};
    for (int idioma = 1; idioma <= 3; ++idioma) {
        SetLanguage(idioma);
        // The form is created after SetLanguage and freed at the end of each turn, so no window
        // made in one language is pictured under the next.
        auto* lista = ui::CreateForm<purchasing::TF_CondicaoPagamentoCompra>(janelas_.get());
        lista->Show();
        const std::string sufixo = std::string("-") + kIdiomas[idioma];
        support::Gallery(*lista, "condicao_pagamento_compra-globais" + sufixo);
        // B_Altera opens the editor on the current row, so the cursor is put on a known term
        // first.
        ASSERT_TRUE(lista->MainTable->Locate("DESCRICAO", data::Variant("30/60/90 dias")));
        WhileModal([&] { lista->B_Altera->Click(); }, {[&] {
                       auto* editor = Modal<purchasing::TF_CondicaoPagamentoCompraDetalhe>();
                       ASSERT_NE(editor, nullptr);
                       support::Gallery(*editor, "condicao_pagamento_compra_detalhe" + sufixo);
                       ui::ClickControl(*editor->B_Sair);
                   }});
        // The key is set from code, and the handler of the user's choice is then called by hand to
        // bring the list to this supplier's terms.
        lista->DBLookupComboBox1->SetKeyValue(data::Variant(1009.0));
        lista->DBLookupComboBox1->OnClick(lista->DBLookupComboBox1);
        support::Gallery(*lista, "condicao_pagamento_compra-fornecedor" + sufixo);
        WhileModal([&] { lista->B_Altera->Click(); }, {[&] {
                       auto* editor = Modal<purchasing::TF_CondicaoPagamentoCompraDetalhe>();
                       ASSERT_NE(editor, nullptr);
                       support::Gallery(*editor,
                                        "condicao_pagamento_compra_detalhe-fornecedor" + sufixo);
                       ui::ClickControl(*editor->B_Sair);
                   }});
        lista->Free();
    }
    // The loop ends in language 3; this puts Portuguese back.
    SetLanguage(1);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
}

}  // namespace
