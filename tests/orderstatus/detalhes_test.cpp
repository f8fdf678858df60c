// The status window's detail tabs over detalhes_fixture.h: each tab follows the selected order
// and reads only its own lists, the shares of an order whose items add up to 0, the requisitions
// of the item chosen, the bids of the first item, the receipts' senders and items, and the
// approval history with its answers, the divergences for a company that uses their console.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/fields.h"
#include "detalhes_fixture.h"
#include "ui/input.h"

namespace {

using status_test::DetalhesTest;
using Linhas = std::vector<std::string>;

// A fragment of each detail list's statement, to know it in the trace.
const std::map<std::string, std::string> kListas = {
    {"itens", "ORDER BY I.ID_ITEM_COMPRA"},
    {"solicitacoes", "SUBSTR(S.USO_INTERNO, 1, 200)"},
    {"cotacao", "ORDER BY CF.ORDEM"},
    {"notas", "DESCRICAO_MODELO_DOCUMENTO"},
    {"itens_notas", "NOME_MATERIAL"},
    {"aprovacao", "ZEVRA_GER.HISTORICO_WORKFLOW H"},
    {"divergencias", "ZEVRA_MAT.NOTA_ENTRADA_OCORR_ITEM IT"},
};

class DetalhesTabsTest : public DetalhesTest {
  protected:
    // The detail lists whose statements ran since the last call.
    std::set<std::string> ListasLidas() {
        std::set<std::string> lidas;
        for (const std::string& sql : TakeTrace()) {
            for (const auto& [lista, trecho] : kListas) {
                if (sql.find(trecho) != std::string::npos)
                    lidas.insert(lista);
            }
        }
        return lidas;
    }
    ui::TTabSheet* Aba(int indice) { return janela->pgcDetalhes->Pages(indice); }
};

TEST_F(DetalhesTabsTest, OnlyTheActiveTabsListsFollowTheSelectedOrder) {
    struct Caso {
        int aba;
        std::set<std::string> aoClicar, aoTrocarDeOrdem;
    };
    const Caso casos[] = {
        {1, {"solicitacoes"}, {"itens", "solicitacoes"}},
        {2, {"itens", "cotacao"}, {"itens", "cotacao"}},
        {3, {"notas", "itens_notas"}, {"notas", "itens_notas"}},
        {4, {"aprovacao"}, {"aprovacao"}},
        {5, {"divergencias"}, {"divergencias"}},
        {0, {"itens"}, {"itens"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.aba);
        Seleciona(9101);
        TakeTrace();
        ui::ClickTab(*Aba(caso.aba));
        EXPECT_EQ(ListasLidas(), caso.aoClicar);
        Seleciona(9106);
        EXPECT_EQ(ListasLidas(), caso.aoTrocarDeOrdem);
    }

    // While a report walks the list, the tabs stay as they are.
    ui::ClickTab(*Aba(4));
    TakeTrace();
    janela->Q_OrdemCompra->DisableControls();
    Seleciona(9101);
    janela->Q_OrdemCompra->EnableControls();
    EXPECT_EQ(ListasLidas(), std::set<std::string>{});

    // Every order on every tab, those without items listed or without a process among them.
    data::TQuery& ordens = *janela->Q_OrdemCompra;
    for (int aba = 0; aba < janela->pgcDetalhes->PageCount(); ++aba) {
        ui::ClickTab(*Aba(aba));
        // Each move reads the tab's lists for the order it lands on.
        for (ordens.First(); !ordens.Eof(); ordens.Next()) {
        }
    }

    // A search closes the lists and goes back to the first tab.
    janela->b_executa->Click();
    EXPECT_EQ(janela->pgcDetalhes->ActivePageIndex(), 0);
    EXPECT_FALSE(janela->QR_Aprovacao->Active());
    EXPECT_TRUE(errors.empty());
}

// Items adding up to 0 share nothing by value: the freight goes evenly, the item with the
// highest key takes the whole discount, and the tab shows them without an error.
TEST_F(DetalhesTabsTest, AnOrderWhoseItemsAddUpToZero) {
    Seleciona(9107);
    data::TQuery& itens = *janela->Q_ItemCompra;
    ASSERT_TRUE(itens.Active());
    EXPECT_EQ(Coluna(itens, "FRETE_ITEM"), (Linhas{"2", "2"}));
    EXPECT_EQ(Coluna(itens, "DESCONTO_ITEM"), (Linhas{"0", "1"}));
    EXPECT_EQ(Coluna(itens, "VALOR_TOTAL_ITEM"), (Linhas{"2", "1"}));
    EXPECT_TRUE(errors.empty());
}

// The requisitions of a tab switch follow the item chosen; the bids are the first item's.
TEST_F(DetalhesTabsTest, RequisitionsOfTheChosenItemBidsOfTheFirst) {
    Seleciona(9106);
    ui::ClickTab(*Aba(1));
    EXPECT_EQ(Coluna(*janela->Q_Solicitacao_Compra, "NUMERO_SOLICITACAO"), Linhas{"9302"});
    EXPECT_EQ(Coluna(*janela->Q_Solicitacao_Compra, "DESCRICAO_CONTA_CONTABIL"),
              Linhas{"Matérias-primas da produção"});

    ui::ClickTab(*Aba(0));
    janela->Q_ItemCompra->Next();
    ui::ClickTab(*Aba(1));
    // 9303 of the same item awaits approval.
    EXPECT_EQ(Coluna(*janela->Q_Solicitacao_Compra, "NUMERO_SOLICITACAO"), Linhas{"9304"});

    ui::ClickTab(*Aba(2));
    data::TQuery& lances = *janela->Q_CotacaoCompra;
    EXPECT_EQ(Coluna(lances, "CODIGO_FORNECEDOR"), (Linhas{"9001", "9002"}));
    EXPECT_EQ(Coluna(lances, "PRAZO_ENTREGA"), (Linhas{"1 Dia", "5 Dias"}));
    EXPECT_EQ(Coluna(lances, "TIPO_IMPOSTO"), (Linhas{"%", "$"}));
    EXPECT_EQ(Coluna(lances, "VENCEDOR"), (Linhas{"Sim", "Não"}));
    EXPECT_EQ(lances.FieldByName("VALOR_TOTAL").DisplayText(), "300,00");
    EXPECT_TRUE(errors.empty());
}

// A receipt without supplier is the customer's; the items are summed per material and price.
TEST_F(DetalhesTabsTest, ReceiptsWithTheirSendersAndItems) {
    Seleciona(9101);
    ui::ClickTab(*Aba(3));
    data::TQuery& notas = *janela->Q_NotaEntrada;
    EXPECT_EQ(Coluna(notas, "NOTA_ENTRADA"), (Linhas{"556", "557"}));
    EXPECT_EQ(Coluna(notas, "REMETENTE"), (Linhas{"9002", "1"}));
    EXPECT_NE(Coluna(notas, "RAZAO_SOCIAL")[1], "");

    data::TQuery& itens = *janela->QR_ItensNotaEntrada;
    EXPECT_EQ(Coluna(itens, "SEQUENCIAL_NOTA_ENTRADA"), (Linhas{"9102", "9102", "9103"}));
    EXPECT_EQ(Coluna(itens, "QUANTIDADE"), (Linhas{"5", "5", "1"}));
    EXPECT_EQ(itens.FieldByName("VALOR_UNITARIO").DisplayText(), "10,0000000000");
    ui::TcxGridTableView& grade = *janela->cxGridItensNotaEntradaView;
    EXPECT_EQ(grade.FooterText(grade.VisibleColumnCount() - 1), "96,67");
    EXPECT_TRUE(errors.empty());
}

// The order's workflow without 'CA' and the steps before its issue; an order without workflow
// shows its approvals, matched by its year and number, for itself and for its requisitions.
TEST_F(DetalhesTabsTest, TheApprovalHistory) {
    ui::ClickTab(*Aba(4));
    Seleciona(9101);
    data::TQuery& historico = *janela->QR_Aprovacao;
    EXPECT_EQ(Coluna(historico, "RESPOSTA"), (Linhas{"Cadastrado", "Aguardando...", "Aprovado"}));
    EXPECT_EQ(Coluna(historico, "ETAPA"), (Linhas{"1", "2", "3"}));
    EXPECT_EQ(Coluna(historico, "TIPO"), Linhas(3, "Ordem de Compra"));

    Seleciona(9106);
    EXPECT_EQ(Coluna(historico, "TIPO"),
              (Linhas{"Solicitação", "Solicitação", "Solicitação", "Solicitação", "Solicitação",
                      "Solicitação", "Ordem de Compra", "Ordem de Compra"}));
    EXPECT_EQ(Coluna(historico, "CHAVE").back(), "99106");
    EXPECT_EQ(Coluna(historico, "USUARIO"),
              (Linhas{"CARLA", "DANI", "CARLA", "DANI", "CARLA", "DANI", "CARLA", "DANI"}));
    EXPECT_TRUE(errors.empty());
}

// The shared divergence frame shows the order's occurrences; its tab is there only while the
// company list stands on a company that uses the divergence console (company 1 of the demo).
TEST_F(DetalhesTabsTest, TheDivergenceTabOfACompanyWithTheConsole) {
    Seleciona(9101);
    ui::ClickTab(*janela->tsOcorrencias);
    EXPECT_EQ(Coluna(*janela->frameOcorrencias->Q_ItensOcorencias, "DESCRICAO_DIVERGENCIA"),
              Linhas{"Preço acima do pedido"});
    EXPECT_EQ(Coluna(*janela->frameOcorrencias->Q_ItensOcorencias, "DESCRICAO_SITUACAO"),
              Linhas{"Aguardando Aprovação"});

    for (const auto& [empresa, visivel] : {std::pair{2.0, false}, {0.0, false}, {1.0, true}}) {
        EscolheEmpresa(empresa);
        EXPECT_EQ(janela->tsOcorrencias->TabVisible(), visivel) << empresa;
    }
    EXPECT_TRUE(errors.empty());
}

}  // namespace
