// The justification and winners dialogs for the picture gallery (support/gallery.h), on the
// demo quotation of the palm-fat process: a quantity justification, a winner change, the
// winners of the palm fat, and their justifications with and without the quantity's.
#include <gtest/gtest.h>

#include <string>

#include "participante_fixture.h"
#include "purchasing/common/janela_de_uso.h"
#include "purchasing/quotation/cotacao_compra_detalhe_justificativa.h"
#include "purchasing/quotation/cotacao_compra_detalhe_vencedores.h"
#include "purchasing/quotation/cotacao_compra_detalhe_vencedores_justificativa.h"
#include "support/gallery.h"
#include "ui/memo.h"

namespace {

// Each dialog is created under an owner, given its state through public fields, shown with Show()
// and passed to support::Gallery under a name that ends in the state where there are two. The
// plain justification dialog stands alone. The winners dialog must be filled and shown first and
// stay alive, because the winners' justification dialog is created from it and takes its flags.
class VencedoresGallery : public participante_test::ParticipanteTest {};

TEST_F(VencedoresGallery, JustificationAndWinnersDialogs) {
    for (const auto& [vencedor, estado] :
         {std::pair{false, "quantidade"}, std::pair{true, "vencedor"}}) {
        auto janela = purchasing::CriaJanelaDeUso<purchasing::TF_CotacaoCompraDetalheJustificativa>(
            janelas_.get());
        // The flag is set before Show(), so the form already has its state when it opens.
        janela->vencedor = vencedor;
        janela->Memo1->SetText(vencedor ? "Entrega em 5 dias, contra 20 do primeiro colocado"
                                        : "O fornecedor só entrega em fardos fechados");
        janela->Show();
        support::Gallery(*janela, std::string("cotacao_compra_detalhe_justificativa-") + estado);
    }

    auto vencedores =
        purchasing::CriaJanelaDeUso<purchasing::TF_CotacaoCompraDetalheVencedores>(janelas_.get());
    // The process keys are read from the database, so the test doesn't depend on generated ids.
    // Material 122 is fixed and must have winners in that process.
    const auto processo = owner_->query(
        "SELECT ID_COTACAO_COMPRA, ANO_PROCESSO, NUMERO_PROCESSO FROM ZEVRA_MAT.COTACAO_COMPRA")[0];
    vencedores->Item = {.idCotacao = processo[0].asReal(),
                        .anoProcesso = processo[1].asReal(),
                        .numeroProcesso = processo[2].asReal(),
                        .codigoMaterial = 122,
                        .quantidadeSolicitacao = 1200};
    vencedores->Show();
    // Stops here rather than picturing an empty grid and building the next dialogs on it.
    ASSERT_FALSE(vencedores->Q_Vencedores->IsEmpty());
    support::Gallery(*vencedores, "cotacao_compra_detalhe_vencedores");

    for (const auto& [quantidade, estado] :
         {std::pair{false, "vencedores"}, std::pair{true, "quantidade"}}) {
        // Both flags go on the winners dialog, not on the new one, and before the creation below,
        // which receives that dialog as an argument.
        vencedores->vencedor = true;
        vencedores->quantidade = quantidade;
        auto janela =
            purchasing::CriaJanelaDeUso<purchasing::TF_CotacaoCompraDetalheVencedoresJustificativa>(
                vencedores.get(), *vencedores);
        janela->Show();
        support::Gallery(*janela,
                         std::string("cotacao_compra_detalhe_vencedores_justificativa-") + estado);
    }
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
}

}  // namespace
