// "En&viar O.C.": the marked orders, and only they, are checked and written to the IN-list
// keys 20 and 21 before the sending window opens over the list; the window shows an order
// sent in the list's rows, which leaves the list nothing to write.
#include <gtest/gtest.h>
#include <QTimer>

#include <functional>

#include "directorders/sending/ordem_compra_direta_enviar.h"
#include "orders/lista_fixture.h"
#include "rtl/number_format.h"
#include "ui/input.h"

namespace directorders_test {
namespace {

using ui::DialogKind;

class EnvioDaListaTest : public ListaTest {
  protected:
    // Clicks "En&viar O.C." and runs `naJanela` in the sending window once it shows; false
    // when none showed.
    bool Envia(const std::function<void(directorders::TF_OrdemCompraDiretaEnviar&)>& naJanela) {
        bool mostrou = false;
        QTimer::singleShot(0, [&] {
            auto* janela = dynamic_cast<directorders::TF_OrdemCompraDiretaEnviar*>(
                lista->FindComponent("F_OrdemCompraDiretaEnviar"));
            if (janela == nullptr || !janela->Modal())
                return;
            mostrou = true;
            naJanela(*janela);
            janela->Close();
        });
        ui::ClickControl(*lista->btnEnviarOrdemCompra);
        return mostrou;
    }
};

TEST_F(EnvioDaListaTest, NothingMarkedIsRefused) {
    dialogs.Expect(DialogKind::Error,
                   "OPERAÇÃO NÃO PERMITIDA! É obrigatório é necessário Selecionar uma Ordem de "
                   "Compra. Por favor verifique.");
    EXPECT_FALSE(Envia([](auto&) {}));
}

// The current row, a pending order without forecast or items, is not marked: it does not stop
// the sending of the marked ones.
TEST_F(EnvioDaListaTest, WritesOneKeyRowOfEachPerMarkedOrderAndOpensTheWindow) {
    const double aprovada = NumeroDaLinha(LinhaNaGrade("Aprovado"));
    const double aguardando = NumeroDaLinha(LinhaNaGrade("Aguardando Recebimento"));
    Marca(LinhaNaGrade("Aprovado"));
    Marca(LinhaNaGrade("Aguardando Recebimento"));
    ui::ClickGridCell(*lista->cxGridPrincipal, LinhaNaGrade(kPendenteSemItens), 3);
    const std::string ano = Inteiro(Ordens().FieldByName("ANO_ORDEM_COMPRA").AsFloat());
    std::string chave20, chave21;
    int fornecedores = 0;
    const bool mostrou = Envia([&](directorders::TF_OrdemCompraDiretaEnviar& janela) {
        chave20 = ClausulaIn(20);
        chave21 = ClausulaIn(21);
        fornecedores = janela.Q_FornecedorGrid->RecordCount();
        TakeTrace();
        janela.AtualizarOrdemCompra(aprovada, Ordens().FieldByName("ANO_ORDEM_COMPRA").AsFloat());
    });
    ASSERT_TRUE(mostrou);
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(chave20, Inteiro(aguardando) + "," + Inteiro(aprovada)) << "in the list's order";
    EXPECT_EQ(chave21, ano + "," + ano);
    EXPECT_GE(fornecedores, 1);
    EXPECT_EQ(Ordens().FieldByName("SITUACAO_COMPRA").AsString(), "Pendente") << "the cursor stays";
    // The sent order reads "Aguardando Recebimento" in the list, which writes nothing for it:
    // only the window marks the order sent.
    int escritas = 0;
    for (const std::string& sql : TakeTrace())
        escritas += sql.find("ORDEM_COMPRA SET") != std::string::npos;
    EXPECT_EQ(escritas, 1);
    EXPECT_FALSE(Ordens().UpdatesPending());
    ASSERT_TRUE(Ordens().Locate("NUMERO_ORDEM_COMPRA", aprovada));
    EXPECT_EQ(Ordens().FieldByName("SITUACAO_COMPRA").AsString(), "Aguardando Recebimento");
}

// A marked order that lost its items since it was marked stops the sending, shown as the
// current row.
TEST_F(EnvioDaListaTest, AMarkedOrderWithoutItemsIsRefusedAndShown) {
    const double aprovada = NumeroDaLinha(LinhaNaGrade("Aprovado"));
    Marca(LinhaNaGrade("Aprovado"));
    Marca(LinhaNaGrade("Baixado"));
    AsOwner("DELETE FROM ZEVRA_MAT.ITEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = " + Inteiro(aprovada));
    dialogs.Expect(DialogKind::Error,
                   "OPERAÇÃO NÃO PERMITIDA! É obrigatório informar o(s) Iten(s) da Ordem de "
                   "Compra. Por favor verifique.");
    EXPECT_FALSE(Envia([](auto&) {}));
    EXPECT_EQ(Ordens().FieldByName("NUMERO_ORDEM_COMPRA").AsFloat(), aprovada);
    EXPECT_EQ(ClausulaIn(20), "");
}

}  // namespace
}  // namespace directorders_test
