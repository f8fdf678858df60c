// The direct order's item editor on the demo's orders, offscreen, opened from the order editor
// as the buyer opens it: the application each category gives, the material the item may take,
// the amounts as each box is left, the traceability and approval tiers that refuse an item as
// it is saved, and the order's totals after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/fields.h"
#include "ordem_compra_direta_fixture.h"
#include "support/real_input.h"
#include "support/while_open.h"
#include "ui/input.h"

namespace {

using direct_orders_test::DigitaComoUsuario;
using direct_orders_test::OrdemCompraDiretaTest;
using directorders::TF_OrdemCompraDiretaDetalheItem;
using ui::DialogKind;

constexpr const char* kGravar = "Dados alterados. Deseja gravar o registro?";
// Company 1's order of category "Compra direta" (each item chooses), supplier 1005 (no BRC
// homologation), without items.
constexpr const char* kEmDigitacao = "Rolamentos e correias para a parada";
constexpr const char* kNaoLocalizado = "ATENÇÃO! Material não localizada. Por favor verifique.";

class ItemTest : public OrdemCompraDiretaTest {
  protected:
    TF_OrdemCompraDiretaDetalheItem& Item() { return *editor->F_OrdemCompraDiretaDetalheItem; }
    data::TField& Campo(const char* nome) { return editor->Q_ItemCompra->FieldByName(nome); }
    void Digita(ui::TWinControl& edit, const std::string& texto) {
        ui::FocusByUser(edit);
        if (auto* caixa = dynamic_cast<ui::TCustomEdit*>(&edit))
            caixa->SelectAll();
        ui::TypeText(edit, texto);
        ui::PressKey(edit, ui::VK_TAB);
    }
    // The user picks the application's item (0 stock, 1 direct) and leaves the group.
    void Aplicacao(int indice) {
        ui::FocusByUser(*Item().rgAplicacao);
        ui::ClickRadioItem(*Item().rgAplicacao, indice);
        ui::PressKey(*Item().rgAplicacao, ui::VK_TAB);
    }
    // A new item of the order being shown, each step the user's next action in its window.
    void NovoItem(std::vector<std::function<void()>> passos) {
        support::WhileOpen(
            Item(), [&] { ui::ClickControl(*editor->B_Adiciona); }, std::move(passos));
    }
    // A stock item typed and saved.
    void ItemDeEstoque(const char* material) {
        Aplicacao(0);
        Digita(*Item().edtMaterial, material);
        Digita(*Item().edtQuantidade, "1");
        Digita(*Item().edtValorUnitario, "10");
        ui::ClickControl(*Item().B_Grava);
    }
    void SaiSemGravar(ui::TSpeedButton& sair) {
        dialogs.Expect(DialogKind::Confirmation, kGravar, ui::mrNo);
        ui::ClickControl(sair);
    }
    // An item stored beside the editor, as another session writes it.
    void JaGravado(double ordem, int material, const char* aplicacao) {
        ComoDono(
            "INSERT INTO ZEVRA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, "
            "NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, TIPO_APLICACAO, "
            "QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL) SELECT ZEVRA_MAT.SQ_ITEM_COMPRA.NEXTVAL, "
            "O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, M.CODIGO_MATERIAL, "
            "M.CODIGO_UNIDADE_MEDIDA, '" +
            std::string(aplicacao) +
            "', 1, 10, 10 FROM ZEVRA_MAT.ORDEM_COMPRA O, ZEVRA_MAT.MATERIAL M WHERE "
            "O.NUMERO_ORDEM_COMPRA = " +
            Numero(ordem) + " AND M.CODIGO_MATERIAL = " + std::to_string(material));
    }
    // The order's items as stored, in their order: material, application, quantity, generated
    // quantity, unit price, IPI type and rate, IPI, total.
    std::string Itens(double ordem) {
        return Mostrado(
            Le("SELECT LISTAGG(CODIGO_MATERIAL || ' ' || TIPO_APLICACAO || ' ' || QUANTIDADE "
               "|| ' ' || QUANTIDADE_GERADA || ' ' || VALOR_UNITARIO || ' ' || TIPO_IPI || ' ' "
               "|| PERCENTUAL_IPI || ' ' || VALOR_IPI || ' ' || VALOR_TOTAL, '; ') FROM (SELECT * "
               "FROM ZEVRA_MAT.ITEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = " +
               Numero(ordem) + " ORDER BY ID_ITEM_COMPRA)"));
    }
};

// The buyer's road: a stock item on an order without items, its amounts as each box is left,
// saved, and the order's totals with it.
TEST_F(ItemTest, ABuyerAddsAnItemAndTheOrdersTotalsFollow) {
    const double ordem = Ordem(kEmDigitacao);
    Abre(ordem, {[&] {
             NovoItem({[&] {
                 TF_OrdemCompraDiretaDetalheItem& item = Item();
                 EXPECT_EQ(item.ActiveControl(), item.edtMaterial);
                 EXPECT_TRUE(item.rgAplicacao->Enabled()) << "the category lets the item choose";
                 EXPECT_EQ(item.rgAplicacao->ItemIndex(), 1) << "and starts it as direct";
                 EXPECT_TRUE(item.gbDistribuicao->Visible());
                 EXPECT_EQ(item.Height(), item.tamanhoOriginalTela);
                 const int semDistribuicao =
                     item.tamanhoOriginalTela - item.tamanhoOriginalGrupoDistribuicao;
                 Aplicacao(0);
                 EXPECT_FALSE(item.gbDistribuicao->Visible());
                 EXPECT_EQ(item.Height(), semDistribuicao);
                 Aplicacao(0);
                 EXPECT_EQ(item.Height(), semDistribuicao) << "shorter once, however often left";

                 Digita(*item.edtMaterial, "301");
                 EXPECT_EQ(item.txtMaterial->Caption(), "Rolamento rígido de esferas 6205-2RS");
                 EXPECT_EQ(item.txtUnidade->Caption(), "PC");
                 Digita(*item.edtQuantidade, "4");
                 Digita(*item.edtValorUnitario, "2,5025");
                 EXPECT_EQ(item.txtValorTotal->Caption(), "10,01");
                 Digita(*item.edtIPI, "10");
                 EXPECT_EQ(Campo("VALOR_IPI").AsFloat(), 1.0);
                 Digita(*item.edtAcrescimo, "5");
                 Digita(*item.edtDesconto, "2,5");
                 EXPECT_EQ(item.txtValorTotal->Caption(), "12,51") << "the IPI stays outside";
                 ui::ClickControl(*item.B_Grava);
             }});
             EXPECT_EQ(editor->txtSubTotal->Caption(), "12,51");
             EXPECT_EQ(editor->txtIPI->Caption(), "1,00");
             EXPECT_EQ(editor->txtTotalCompra->Caption(), "13,51");
             EXPECT_EQ(editor->txtTotal->Caption(), "13,51") << "the order's own total";
             SaiSemGravar(*editor->B_Sair);
         }});
    EXPECT_EQ(Itens(ordem), "301 E 4 4 2,5025 P 10 1 12,51");
    EXPECT_TRUE(errors.empty());
}

// 50 % of IPI on 1 x 100,005: the item stores 50.01, 50 % of the goods rounded to 100.01, and
// the order counted 50.00, the unrounded product's: 150.01 in its total and its instalments.
TEST_F(ItemTest, TheOrderCountsTheIpiItsItemStores) {
    const double ordem = Ordem(kEmDigitacao);
    ComoDono(
        "UPDATE ZEVRA_MAT.ORDEM_COMPRA SET PREVISAO_ENTREGA = TRUNC(SYSDATE) + 10, "
        "ID_CONDICAO_PAGAMENTO_COMPRA = (SELECT ID_CONDICAO_PAGAMENTO_COMPRA FROM "
        "ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA WHERE DESCRICAO = 'À vista') WHERE "
        "NUMERO_ORDEM_COMPRA = " +
        Numero(ordem));
    Abre(ordem, {[&] {
             NovoItem({[&] {
                 TF_OrdemCompraDiretaDetalheItem& item = Item();
                 support::ClickRadioItem(*item.rgAplicacao, 0);
                 DigitaComoUsuario(*item.edtMaterial, "301");
                 DigitaComoUsuario(*item.edtQuantidade, "1");
                 DigitaComoUsuario(*item.edtValorUnitario, "100,005");
                 DigitaComoUsuario(*item.edtIPI, "50");
                 EXPECT_EQ(item.txtValorTotal->Caption(), "100,01");
                 support::Click(*item.B_Grava);
             }});
             EXPECT_EQ(editor->txtIPI->Caption(), "50,01");
             EXPECT_EQ(editor->txtTotalCompra->Caption(), "150,02");
             editor->PageControl1->SetActivePage(editor->tsCondicoes);
             support::Click(*editor->btnGeraParcelas);  // none yet: no question
             support::Click(*editor->B_Grava);          // the instalments add up
         }});
    EXPECT_EQ(Itens(ordem), "301 E 1 1 100,005 P 50 50,01 100,01");
    EXPECT_EQ(Mostrado(Le("SELECT IPI || ' ' || VALOR_TOTAL || ' ' || (SELECT SUM(VALOR_PARCELA) "
                          "FROM ZEVRA_MAT.PAGAMENTO_ORDEM P WHERE P.NUMERO_ORDEM_COMPRA = "
                          "O.NUMERO_ORDEM_COMPRA) FROM ZEVRA_MAT.ORDEM_COMPRA O WHERE "
                          "NUMERO_ORDEM_COMPRA = " +
                          Numero(ordem))),
              "50,01 150,02 150,02");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Picking "Estoque" with the mouse left the focus on the group's button, whose exit the window
// never saw: "Distribuição Financeira" stayed until the group was left by the keyboard.
TEST_F(ItemTest, PickingTheApplicationWithTheMouseShowsOrHidesTheDistribution) {
    Abre(Ordem(kEmDigitacao), {[&] {
             NovoItem({[&] {
                 TF_OrdemCompraDiretaDetalheItem& item = Item();
                 const int semDistribuicao =
                     item.tamanhoOriginalTela - item.tamanhoOriginalGrupoDistribuicao;
                 ASSERT_TRUE(item.gbDistribuicao->Visible());
                 support::ClickRadioItem(*item.rgAplicacao, 0);
                 support::Click(*item.edtMaterial);
                 EXPECT_FALSE(item.gbDistribuicao->Visible());
                 EXPECT_EQ(item.Height(), semDistribuicao);
                 EXPECT_EQ(Campo("TIPO_APLICACAO").AsString(), "E");
                 support::ClickRadioItem(*item.rgAplicacao, 1);
                 EXPECT_TRUE(item.gbDistribuicao->Visible());
                 EXPECT_EQ(item.Height(), item.tamanhoOriginalTela);
                 EXPECT_EQ(Campo("TIPO_APLICACAO").AsString(), "A");
                 SaiSemGravar(*item.B_Sair);
             }});
             Sai();
         }});
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A changed item's amounts are worked out again and the order's totals read again.
TEST_F(ItemTest, AChangedItemChangesTheTotals) {
    const double ordem = Ordem("Revisão preventiva das empilhadeiras");
    Abre(ordem, {[&] {
             support::WhileOpen(Item(), [&] { ui::ClickControl(*editor->B_Altera); }, {[&] {
                                    Digita(*Item().edtQuantidade, "10");
                                    ui::FocusByUser(*Item().cmbTipo);
                                    ui::PressKey(*Item().cmbTipo, ui::VK_DOWN);  // "%" to "$"
                                    Digita(*Item().edtIPI, "30");
                                    EXPECT_EQ(Campo("PERCENTUAL_IPI").AsFloat(), 2.0);
                                    // Its distribution made again over the new value.
                                    Digita(*Item().edtTabelaDistribuicao, "1");
                                    dialogs.Expect(DialogKind::Confirmation,
                                                   "Deseja incluir a Distribuição Financeira "
                                                   "com base na Tabela Manutenção fábrica e "
                                                   "logística (60/40)?",
                                                   ui::mrYes);
                                    ui::ClickControl(*Item().btnGerarDistribuicao);
                                    ui::ClickControl(*Item().B_Grava);
                                }});
             EXPECT_EQ(editor->txtSubTotal->Caption(), "1.500,00");
             EXPECT_EQ(editor->txtIPI->Caption(), "30,00");
             EXPECT_EQ(editor->txtTotalCompra->Caption(), "1.430,00") << "less the 100.00";
             SaiSemGravar(*editor->B_Sair);
         }});
    EXPECT_EQ(Itens(ordem), "331 A 10 10 150 V 2 30 1500");
    EXPECT_TRUE(errors.empty());
}

struct AplicacaoCase {
    const char* name;
    const char* observacao;
    int empresa;
    bool escolhe;
    const char* tipo;
};

class AplicacaoTest : public ItemTest, public testing::WithParamInterface<AplicacaoCase> {};

// "A" lets the item choose and starts it as direct application; "E" makes it stock and any
// other category direct application.
TEST_P(AplicacaoTest, TheCategoryGivesTheApplication) {
    const AplicacaoCase& c = GetParam();
    Abre(Ordem(c.observacao), {[&] {
             NovoItem({[&] {
                 EXPECT_EQ(Item().rgAplicacao->Enabled(), c.escolhe);
                 EXPECT_EQ(Campo("TIPO_APLICACAO").AsString(), c.tipo);
                 EXPECT_EQ(Item().gbDistribuicao->Visible(), std::string(c.tipo) == "A");
                 for (const char* zero : {"DESCONTO_VALOR", "ACRESCIMO_VALOR", "VALOR_ICMS_ST",
                                          "PERCENTUAL_IPI", "VALOR_IPI", "IPI"})
                     EXPECT_EQ(Campo(zero).AsString(), "0") << zero;
                 EXPECT_EQ(Campo("TIPO_IPI").AsString(), "P");
                 SaiSemGravar(*Item().B_Sair);
             }});
             editor->Close();
         }},
         c.empresa);
    EXPECT_TRUE(errors.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Categories, AplicacaoTest, testing::Values(
    AplicacaoCase{"EachItemChooses",   kEmDigitacao,                           1, true,  "A"},
    AplicacaoCase{"DirectApplication", "Revisão preventiva das empilhadeiras", 1, false, "A"},
    AplicacaoCase{"Stock",             "Açúcar refinado para a filial",        2, false, "E"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// An item of direct application takes only materials bought directly of a group the user may
// buy so; a stock item any active one.
TEST_F(ItemTest, TheMaterialIsOneTheItemMayTake) {
    Abre(Ordem(kEmDigitacao), {[&] {
             NovoItem({[&] {
                 TF_OrdemCompraDiretaDetalheItem& item = Item();
                 Digita(*item.edtMaterial, "331");
                 EXPECT_EQ(item.txtMaterial->Caption(), "Serviço de manutenção de empilhadeira");
                 EXPECT_EQ(item.txtUnidade->Caption(), "H");
                 for (const char* recusado : {"102", "9876"}) {
                     dialogs.Expect(DialogKind::Error, kNaoLocalizado);
                     Digita(*item.edtMaterial, recusado);
                     EXPECT_EQ(item.ActiveControl(), item.edtMaterial) << recusado;
                     EXPECT_EQ(item.txtMaterial->Caption(), "") << recusado;
                     EXPECT_TRUE(Campo("CODIGO_UNIDADE_MEDIDA").IsNull()) << recusado;
                 }
                 Digita(*item.edtMaterial, "0");
                 EXPECT_NE(item.ActiveControl(), item.edtMaterial);
                 Aplicacao(0);
                 Digita(*item.edtMaterial, "102");
                 EXPECT_EQ(item.txtMaterial->Caption(), "Farinha de trigo integral")
                     << "bought through quotations, but a stock item may take it";
                 EXPECT_EQ(Campo("ID_TIPO_MATERIAL_BRC").AsInteger(), 1);
                 SaiSemGravar(*item.B_Sair);
             }});
             editor->Close();
         }});
    EXPECT_TRUE(errors.empty());
}

struct RecusaCase {
    const char* name;
    int fornecedor;
    // Stored before the editor opens (0: none), and the material of the new stock item.
    int anterior;
    const char* material;
    DialogKind tipo;
    const char* mensagem;
    // The packaging group 20/2 loses its approval tier.
    bool semAlcada = false;
};

class RecusaTest : public ItemTest, public testing::WithParamInterface<RecusaCase> {};

// A refused item keeps its window open with what the user typed; nothing is stored.
TEST_P(RecusaTest, TheItemIsRefusedAsItIsSaved) {
    const RecusaCase& c = GetParam();
    const double ordem = Ordem(kEmDigitacao);
    ComoDono("UPDATE ZEVRA_MAT.ORDEM_COMPRA SET CODIGO_FORNECEDOR = " +
             std::to_string(c.fornecedor) + " WHERE NUMERO_ORDEM_COMPRA = " + Numero(ordem));
    if (c.semAlcada)
        ComoDono(
            "DELETE FROM ZEVRA_GER.ALCADA_WF_GRUPO WHERE CODIGO_FAMILIA = 20 AND CODIGO_GRUPO = 2");
    if (c.anterior != 0)
        JaGravado(ordem, c.anterior, "E");
    const std::string antes = Itens(ordem);
    Abre(ordem, {[&] {
             NovoItem({[&] {
                 dialogs.Expect(c.tipo, c.mensagem);
                 ItemDeEstoque(c.material);
                 EXPECT_TRUE(Item().Modal());
                 EXPECT_EQ(Campo("CODIGO_MATERIAL").AsString(), c.material);
                 EXPECT_EQ(Item().vNaoValidarDistribuicao, c.tipo == DialogKind::Warning)
                     << "an approval tier's refusal lets the window close";
                 SaiSemGravar(*Item().B_Sair);
             }});
             editor->Close();
         }});
    EXPECT_EQ(Itens(ordem), antes);
    EXPECT_TRUE(errors.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rules, RecusaTest, testing::Values(
    RecusaCase{"SupplierWithoutHomologation", 1005, 0,   "311", DialogKind::Error,
               "ATENÇÃO! O Fornecedor informado não está com homologação vigente. Por favor verifique."},
    RecusaCase{"HomologationSuspended",       1009, 0,   "311", DialogKind::Error,
               "ATENÇÃO! O Fornecedor informado não está com homologação vigente. Por favor verifique."},
    RecusaCase{"KindNotHomologated",          1002, 0,   "311", DialogKind::Error,
               "ATENÇÃO! O Tipo de Material 3 - Produto químico de área produtiva não está homologado para o fornecedor informado. Por favor verifique."},
    RecusaCase{"TracedAmongUntraced",         1002, 301, "311", DialogKind::Error,
               "ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido inserir um item rastreado. Por favor verifique."},
    RecusaCase{"UntracedAmongTraced",         1002, 201, "301", DialogKind::Error,
               "ATENÇÃO! Já existe(m) item(s) rastreado(s) e não é permitido inserir um item não rastreado. Por favor verifique."},
    RecusaCase{"NoTierForTheGroup",           1005, 0,   "211", DialogKind::Warning,
               "Essa solicitação não pode ser incluída no processo de compras porque não possui Regras de Alçada de compras tipo \"Estoque\" para a Família: 20 - Embalagens e o Grupo: 2 - Embalagens secundárias", true},
    RecusaCase{"TierDivergesFromTheFirstItem", 1005, 301, "211", DialogKind::Warning,
               "Essa solicitação não pode ser incluída no processo de compras porque a Regra de Alçada para a Família 20 - Embalagens e o Grupo 2 - Embalagens secundárias diverge da regra dos ítens já incluídos!"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The first stock item passes the tiers' comparison whatever its tier (the packaging's go by
// value, the maintenance's by levels): none is stored yet.
TEST_F(ItemTest, TheFirstStockItemHasNoTierToDivergeFrom) {
    const double ordem = Ordem(kEmDigitacao);
    Abre(ordem, {[&] {
             NovoItem({[&] { ItemDeEstoque("211"); }});
             SaiSemGravar(*editor->B_Sair);
         }});
    EXPECT_EQ(Itens(ordem), "211 E 1 1 10 P 0 0 10");
    EXPECT_TRUE(errors.empty());
}

// A closed order's item opens to be looked at: nothing can be typed or saved.
TEST_F(ItemTest, AClosedOrdersItemIsOnlyLookedAt) {
    Abre(Ordem("Caixas e fitas para a nova linha"), {[&] {
             support::WhileOpen(
                 Item(), [&] { ui::ClickControl(*editor->B_Altera); }, {[&] {
                     TF_OrdemCompraDiretaDetalheItem& item = Item();
                     for (ui::TCustomEdit* edit :
                          {item.edtMaterial, item.edtQuantidade, item.edtValorUnitario, item.edtIPI,
                           item.edtST, item.edtAcrescimo, item.edtDesconto})
                         EXPECT_TRUE(edit->ReadOnly()) << edit->Name();
                     for (ui::TSpeedButton* botao : {item.btnMaterial, item.B_Grava, item.B_Novo,
                                                     item.B_Adiciona, item.btnGerarDistribuicao})
                         EXPECT_FALSE(botao->Enabled()) << botao->Name();
                     EXPECT_FALSE(item.rgAplicacao->Enabled());
                     ui::ClickControl(*item.B_Sair);
                 }});
             editor->Close();
         }});
    EXPECT_EQ(dialogs.Asked().size(), 0u);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
