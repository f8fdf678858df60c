// The financial distribution of a direct order's item, on the demo's maintenance service
// (16 h × 150,00 of material 331, family 30 group 4, whose own commitment is 4): the rows the
// buyer types in the distribution editor, the rules before each post, the commitment's three
// variants, the unified chart's account rule, the cost object's warnings, the approval rules,
// the generation from a distribution table and the check that the rows add up.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/fields.h"
#include "directorders/orders/editor/distribuicao_item.h"
#include "directorders/orders/editor/empenho_distribuicao.h"
#include "directorders/orders/editor/ordem_compra_direta_detalhe_item.h"
#include "directorders/orders/editor/ordem_compra_direta_detalhe_item_distribuicao.h"
#include "directorders/orders/editor/tabela_rateio.h"
#include "directorders/orders/editor/validacao_distribuicao.h"
#include "ordem_compra_direta_fixture.h"
#include "rtl/exceptions.h"
#include "shell/zevra_query.h"
#include "support/gallery.h"
#include "support/while_open.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/input.h"

namespace {

using directorders::ContextoDistribuicao;
using directorders::DistribuicaoDoItem;
using directorders::TF_OrdemCompraDiretaDetalheItemDistribuicao;
using ui::DialogKind;

// The beginning of the order's observation, by which Ordem finds it; exactly one direct order may
// begin so.
constexpr const char* kServico = "Revisão preventiva das empilhadeiras";
constexpr const char* kAdvertencia = ".:: Advertência ::.";
constexpr const char* kUltrapassado = "Valor a ser distribuído foi ultrapassado !";

class DistribuicaoTest : public direct_orders_test::OrdemCompraDiretaTest {
  protected:
    void SetUp() override {
        OrdemCompraDiretaTest::SetUp();
        ordem_ = Ordem(kServico);
        MostraOrdem(ordem_);
        item.SetDatabaseName("DBXConnection");
        item.SQL().SetText(
            "SELECT ID_ITEM_COMPRA, TIPO_APLICACAO, CODIGO_MATERIAL, VALOR_TOTAL "
            "FROM ZEVRA_MAT.ITEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = :ORDEM");
        item.ParamByName("ORDEM").SetAsFloat(ordem_);
        item.Open();
        idItem_ = Id();
        // The context is put together when the lambda is called, not here, where janela is still
        // null. It reads the item's application type and the window's unified chart flag at that
        // moment, so a later Item() or a newly opened window is taken into account.
        distribuicao = std::make_unique<DistribuicaoDoItem>(linhas, total, [this] {
            return ContextoDistribuicao{
                .empresa = janela->Empresa,
                .planoContasUnificado = janela->plano_contas_unificado,
                .tipoAplicacao = item.FieldByName("TIPO_APLICACAO").AsString(),
                .empresaDaLista = data::Variant(1),
                .verificaContaContabil =
                    [this](const data::Variant& empenho) {
                        return janela->verifica_conta_contabil(empenho);
                    },
                .dispensaValidacao = [this] { dispensada = true; },
            };
        });
        janela = ui::CreateForm<TF_OrdemCompraDiretaDetalheItemDistribuicao>(nullptr);
        janela->Liga(*distribuicao, item, lista->MainTable);
        // As the window's opening reads them, for the rows posted without it.
        janela->Empresa = 1;
        distribuicao->Abre(item.FieldByName("ID_ITEM_COMPRA").Value());
    }
    void TearDown() override {
        // The window goes before the base class frees the module's library and connection.
        janela->Free();
        OrdemCompraDiretaTest::TearDown();
    }

    std::string Id() const { return std::to_string(static_cast<long long>(IdItem())); }
    double IdItem() const { return item.FieldByName("ID_ITEM_COMPRA").AsFloat(); }
    // The item's stored rows, "commitment/cost object value" in their order.
    std::vector<std::string> Gravadas() {
        std::vector<std::string> texto;
        // Walks the item's rows by ascending id, one at a time, with ultimo_ as the last id read.
        // The count comes first because Linha records a failure when it finds no row, which would
        // happen at the end of each walk.
        for (;;) {
            const db::Value n =
                Le("SELECT COUNT(*) FROM ZEVRA_MAT.ITEM_COMPRA_CUSTO WHERE "
                   "ID_ITEM_COMPRA = " +
                   idItem_ + " AND ID_ITEM_COMPRA_CUSTO > " + ultimo_);
            if (n.asInteger() == 0)
                break;
            const std::vector<db::Value> linha = Linha(
                "SELECT ID_ITEM_COMPRA_CUSTO, NVL(CODIGO_EMPENHO, 0), "
                "NVL(CODIGO_OBJETO_CUSTO, 0), VALOR FROM ZEVRA_MAT.ITEM_COMPRA_CUSTO "
                "WHERE ID_ITEM_COMPRA_CUSTO = (SELECT MIN(ID_ITEM_COMPRA_CUSTO) FROM "
                "ZEVRA_MAT.ITEM_COMPRA_CUSTO WHERE ID_ITEM_COMPRA = " +
                idItem_ + " AND ID_ITEM_COMPRA_CUSTO > " + ultimo_ + ")");
            ultimo_ = Mostrado(linha[0]);
            // A row with commitment 4, cost object 13 and value 1440 becomes "4/13 1440"; a null
            // code shows as 0.
            texto.push_back(Mostrado(linha[1]) + "/" + Mostrado(linha[2]) + " " +
                            Mostrado(linha[3]));
        }
        // Back to the start, so the next call reads all rows again.
        ultimo_ = "0";
        return texto;
    }
    // The item worth the value, with the rows given (commitment, cost object, value) stored.
    void Item(const std::string& valor, const std::vector<std::string>& linhasGravadas = {}) {
        // The old rows go first, so the item ends up with exactly the ones given.
        ComoDono("DELETE FROM ZEVRA_MAT.ITEM_COMPRA_CUSTO WHERE ID_ITEM_COMPRA = " + idItem_);
        ComoDono("UPDATE ZEVRA_MAT.ITEM_COMPRA SET VALOR_TOTAL = " + valor +
                 " WHERE ID_ITEM_COMPRA = " + idItem_);
        // Each text is put into the statement as it is: "4, 13, 60" means commitment 4, cost
        // object 13, value 60. The ids come from the sequence one after another, which is the
        // order Gravadas reads them in.
        for (const std::string& linha : linhasGravadas)
            ComoDono(
                "INSERT INTO ZEVRA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, "
                "ID_ITEM_COMPRA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR) VALUES "
                "(ZEVRA_MAT.SQ_ITEM_COMPRA_CUSTO.NEXTVAL, " +
                idItem_ + ", " + linha + ")");
        // The rows and the value were changed by the owner's session, so the item is read anew and
        // its distribution opened again.
        item.Close();
        item.Open();
        distribuicao->Abre(item.FieldByName("ID_ITEM_COMPRA").Value());
    }
    void Digita(ui::TDBEdit& edit, const std::string& texto) {
        ui::FocusByUser(edit);
        // Selecting the old text makes the typing replace it, so the same field can be filled
        // several times in one step.
        edit.SelectAll();
        ui::TypeText(edit, texto);
        // Leaving the field with Tab is what sets off its check and fills in the description
        // beside it.
        ui::PressKey(edit, ui::VK_TAB);
    }
    // The distribution editor opened on a new row, each step as the user's next action.
    void NovaLinha(std::vector<std::function<void()>> passos) {
        support::WhileOpen(
            *janela, [&] { janela->NovoRegistro(linhas); }, std::move(passos));
    }
    void Grava() { ui::ClickControl(*janela->B_Grava); }
    void Sai() {
        // The question opens inside the click, so its answer has to be scripted beforehand. With
        // "no" the typed row is dropped and the stored rows stay as they were.
        dialogs.Expect(DialogKind::Confirmation, "Dados alterados. Deseja gravar o registro?",
                       ui::mrNo);
        ui::ClickControl(*janela->B_Sair);
    }
    // Switches the database to the unified chart. A test calls it before it opens the window,
    // whose label and checks follow the flag. From then on the group's own commitment is 3201 and
    // no longer 4.
    void PlanoUnificado() {
        ComoDono("UPDATE ZEVRA.CONFIG_ZEVRA SET PLANO_CONTAS_UNIFICADO = 1");
        // The service's group charged to the account of the same code.
        ComoDono(
            "UPDATE ZEVRA_MAT.GRUPO SET CODIGO_EMPENHO = 3201 WHERE CODIGO_FAMILIA = 30 "
            "AND CODIGO_GRUPO = 4");
    }

    data::TQuery item{"Q_ItemCompra"};
    data::TQuery linhas{"Q_Distrib"};
    data::TQuery total{"Q_TotalDistrib"};
    std::unique_ptr<DistribuicaoDoItem> distribuicao;
    TF_OrdemCompraDiretaDetalheItemDistribuicao* janela = nullptr;
    // Set by the dispensaValidacao callback and not reset within a test.
    bool dispensada = false;

  private:
    double ordem_ = 0;
    std::string idItem_;
    // The id Gravadas read last, kept as text because it goes straight into the statements; "0"
    // lies below the ids it looks for.
    std::string ultimo_ = "0";
};

TEST_F(DistribuicaoTest, TheBuyerDistributesTheItemOverTwoCostObjects) {
    Item("2400");
    NovaLinha({[&] {
                   EXPECT_EQ(janela->Caption(), "Distribuição Financeira");
                   EXPECT_EQ(janela->ActiveControl(), janela->dbValor);
                   EXPECT_EQ(janela->lblEmpenho->Caption(), "Empenho");
                   EXPECT_EQ(janela->txtADistribuir->Caption(), "2.400,00");
                   Digita(*janela->dbValor, "1440");
                   Digita(*janela->dbEmpenho, "4");
                   EXPECT_EQ(janela->dbLbl_Empenho->Caption(), "Manutenção corretiva");
                   Digita(*janela->dbObjCusto, "13");
                   EXPECT_EQ(janela->dbLbl_Objeto->Caption(), "Manutenção industrial");
                   // Posts this row and goes on to a new one, on which the second step runs.
                   ui::ClickControl(*janela->B_Novo);
               },
               [&] {
                   // 1440 of 2400 is now stored, so 960 is left, and the second row takes exactly
                   // that.
                   EXPECT_EQ(janela->txtDistribuido->Caption(), "1.440,00");
                   EXPECT_EQ(janela->txtADistribuir->Caption(), "960,00");
                   Digita(*janela->dbValor, "960");
                   Digita(*janela->dbEmpenho, "4");
                   Digita(*janela->dbObjCusto, "16");
                   Grava();
               }});
    EXPECT_EQ(Gravadas(), (std::vector<std::string>{"4/13 1440", "4/16 960"}));
    // 1440 and 960 make 2400, so the check passes without a dialog; one that was not scripted
    // would fail the test.
    EXPECT_TRUE(directorders::ValidaDistribuicao({.idItemCompra = IdItem(),
                                                  .valorTotal = 2400,
                                                  .aplicacaoDireta = true,
                                                  .permiteAlteracao = true}));
    EXPECT_TRUE(errors.empty());
}

// Left and the row's increase are measured on what is stored, so a changed row counts only
// what it adds.
TEST_F(DistribuicaoTest, ARowMayNotPassWhatIsLeftToDistribute) {
    // 60 of 100 is stored, which leaves 40 for the new row.
    Item("100", {"4, 13, 60"});
    // Fills the row and posts it without the window, so the rules that run before the post are
    // tested alone.
    const auto posta = [&](double valor) {
        linhas.FieldByName("VALOR").SetAsFloat(valor);
        linhas.FieldByName("CODIGO_EMPENHO").SetAsInteger(4);
        linhas.FieldByName("CODIGO_OBJETO_CUSTO").SetAsInteger(16);
        linhas.Post();
    };
    linhas.Append();
    dialogs.Expect(DialogKind::Error, "O Valor deve ser maior do que 0 (zero).");
    EXPECT_THROW(posta(0), rtl::EAbort) << "before any other rule";
    dialogs.Expect(DialogKind::Error, kUltrapassado);
    // 40.01 is one cent over the 40 left. The refused post leaves the row in insertion, so the
    // next call fills the same row again, and exactly 40 is accepted.
    EXPECT_THROW(posta(40.01), rtl::EAbort);
    EXPECT_NO_THROW(posta(40));
    // The post only changed the query's own rows. Writing them and reading the total again brings
    // the stored sum to 100, on which the next refusal depends.
    linhas.ApplyUpdates();
    distribuicao->AtualizaTotal();

    linhas.First();
    linhas.Edit();
    dialogs.Expect(DialogKind::Error, kUltrapassado);
    // The row would grow from 60 to 100, by 40, while nothing is left to distribute.
    EXPECT_THROW(posta(100), rtl::EAbort) << "60 more while 40 are stored";
    linhas.Cancel();

    Item("100", {"4, 13, 60"});
    linhas.Edit();
    // Here 60 is stored and 40 is left, so the same growth of 40 just fits.
    EXPECT_NO_THROW(posta(100)) << "alone, the row may take the whole value";
    // The first dialog of the test, the one about a value of zero.
    EXPECT_EQ(dialogs.Asked().front().caption, kAdvertencia);
}

// The item's group allows only its own commitment; a stock item is charged to the financial
// commitments of the user's cost objects or, under the unified chart, to the company's leaf
// accounts.
TEST_F(DistribuicaoTest, EachVariantAcceptsItsOwnCommitments) {
    using directorders::VarianteEmpenho;
    const auto aceitos = [&](VarianteEmpenho variante) {
        std::vector<int> codigos;
        // Only these seven codes are tried, so the result says which of them are accepted and not
        // which accounts exist.
        for (int codigo : {1, 2, 3, 4, 5, 6, 3201})
            if (directorders::EmpenhoAceito({variante, 1, data::Variant(331)},
                                            data::Variant(codigo)))
                codigos.push_back(codigo);
        return codigos;
    };
    // The lookups list what the checks accept.
    const auto listados = [&](VarianteEmpenho variante, const char* coluna) {
        std::vector<int> codigos;
        const auto q = shell::Consulta(
            directorders::PesquisaEmpenhoSql({variante, 1, data::Variant(331)}), {});
        // Each code the lookup offers must also pass the check, or the user could choose a
        // commitment that is then refused.
        for (; !q->Eof(); q->Next()) {
            codigos.push_back(q->FieldByName(coluna).AsInteger());
            EXPECT_TRUE(directorders::EmpenhoAceito({variante, 1, data::Variant(331)},
                                                    q->FieldByName(coluna).Value()));
        }
        // The order in which the lookup lists its rows is not under test.
        std::sort(codigos.begin(), codigos.end());
        return codigos;
    };
    EXPECT_EQ(aceitos(VarianteEmpenho::AplicacaoDireta), std::vector<int>{4});
    EXPECT_EQ(listados(VarianteEmpenho::AplicacaoDireta, "Conta Contábil"), std::vector<int>{4});
    EXPECT_EQ(aceitos(VarianteEmpenho::EstoqueFuncionario), (std::vector<int>{3, 4}));
    EXPECT_EQ(listados(VarianteEmpenho::EstoqueFuncionario, "Código Empenho"),
              (std::vector<int>{3, 4}));
    // Comes after the checks above, because it replaces the group's commitment 4 that they rely
    // on.
    PlanoUnificado();
    EXPECT_EQ(aceitos(VarianteEmpenho::EstoquePlanoUnificado), std::vector<int>{3201});
    // The lookup shows four leaf accounts where the check above gave one: 3101, 3102 and 3202 are
    // not among the codes tried there.
    EXPECT_EQ(listados(VarianteEmpenho::EstoquePlanoUnificado, "Conta Contábil"),
              (std::vector<int>{3101, 3102, 3201, 3202}));
    // The direct application follows the group, which is now charged to 3201, so 4 is no longer
    // accepted.
    EXPECT_EQ(aceitos(VarianteEmpenho::AplicacaoDireta), std::vector<int>{3201});
}

TEST_F(DistribuicaoTest, ARefusedCommitmentKeepsTheFocus) {
    Item("100");
    NovaLinha({[&] {
        // Commitment 3 is refused because the group of this material allows only 4.
        dialogs.Expect(DialogKind::Warning,
                       "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou "
                       "pode não estar no grupo famila deste material! Verifique o cadastro de "
                       "Conta Contábil!");
        Digita(*janela->dbEmpenho, "3");
        // Tab was pressed, yet the field keeps the focus until its code is accepted.
        EXPECT_EQ(janela->ActiveControl(), janela->dbEmpenho);
        Digita(*janela->dbEmpenho, "4");
        EXPECT_NE(janela->ActiveControl(), janela->dbEmpenho);
        Sai();
    }});
}

// An unknown or inactive cost object is warned about, and the user may still leave.
TEST_F(DistribuicaoTest, ACostObjectOnlyWarns) {
    Item("100");
    NovaLinha({[&] {
        dialogs.Expect(DialogKind::Warning, "\"Objeto de Custo\" não ativado!");
        // Cost object 19 is known but not active, so its description stays blank; 999 is not found
        // at all and brings the other text.
        Digita(*janela->dbObjCusto, "19");
        EXPECT_EQ(dialogs.Asked().back().caption, kAdvertencia);
        EXPECT_EQ(janela->dbLbl_Objeto->Caption(), "");
        dialogs.Expect(DialogKind::Warning, "\"Objeto de Custo\" não encontrado!");
        Digita(*janela->dbObjCusto, "999");
        // After each warning the field can be typed in again, and a valid code then shows its
        // description.
        Digita(*janela->dbObjCusto, "16");
        EXPECT_EQ(janela->dbLbl_Objeto->Caption(), "Almoxarifado e logística");
        Sai();
    }});
}

TEST_F(DistribuicaoTest, UnderTheUnifiedChartTheAccountDecidesTheCostObject) {
    // Switched before the window opens, since its label already has to read "Conta Contábil".
    PlanoUnificado();
    Item("100");
    NovaLinha({[&] {
        EXPECT_EQ(janela->lblEmpenho->Caption(), "Conta Contábil");
        Digita(*janela->dbValor, "100");
        Digita(*janela->dbEmpenho, "3201");
        EXPECT_EQ(janela->dbLbl_Empenho->Caption(), "Manutenção de máquinas e equipamentos");
        EXPECT_TRUE(janela->b_ObjCusto->Enabled()) << "13 and 16 are allowed";
        // Typing 14 brings no dialog; the account's rule is applied only when the row is saved,
        // and the window then stays open.
        Digita(*janela->dbObjCusto, "14");
        dialogs.Expect(DialogKind::Error,
                       "Objeto de Custo não permitido para esta Conta "
                       "Contábil! Verificar Tabela de Rateio! ");
        Grava();
        EXPECT_TRUE(janela->Visible());

        // Takes 16 away from the account, which leaves 13 as the only cost object allowed.
        ComoDono(
            "DELETE FROM ZEVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = "
            "16 AND CODIGO_CONTA_CONTABIL = (SELECT CODIGO_CONTA_CONTABIL FROM "
            "ZEVRA_FIS.CONTA_CONTABIL WHERE CODIGO_EMPRESA = 1 AND CONTA = 3201)");
        // The same account is typed again so that its check runs against the changed table. With
        // one cost object left, the field is filled with it and locked.
        Digita(*janela->dbEmpenho, "3201");
        EXPECT_EQ(janela->dbLbl_Objeto->Caption(), "Manutenção industrial");
        EXPECT_FALSE(janela->b_ObjCusto->Enabled()) << "its single cost object, locked";
        EXPECT_TRUE(janela->dbObjCusto->ReadOnly());
        Grava();
    }});
    // The 13 was never typed: it came from the account, and the refused 14 left no row.
    EXPECT_EQ(Gravadas(), std::vector<std::string>{"3201/13 100"});
}

TEST_F(DistribuicaoTest, ACostObjectWithoutOrAgainstTheFirstRowsApprovalRuleIsRefused) {
    // The approval rules are turned on for company 1 before the first post.
    ComoDono(
        "UPDATE ZEVRA_MAT.PARAMETRO_MATERIAIS SET ATIVAR_ALCADAS_COMPRAS = 1 "
        "WHERE CODIGO_EMPRESA = 1");
    // The stored row's cost object 13 sets the approval rule that later rows are compared with.
    // The 50 left is more than the 10 of each new row, so the value rule does not interfere.
    Item("100", {"4, 13, 50"});
    const auto posta = [&](int objeto) {
        linhas.Append();
        linhas.FieldByName("VALOR").SetAsFloat(10);
        linhas.FieldByName("CODIGO_EMPENHO").SetAsInteger(4);
        linhas.FieldByName("CODIGO_OBJETO_CUSTO").SetAsInteger(objeto);
        // Set by hand, as no window looks it up here; the warning quotes it after the code, as in
        // "15 - Objeto".
        linhas.FieldByName("DESCRICAO_OBJ").SetAsString("Objeto");
        linhas.Post();
    };
    // The beginning shared by both warnings. It stands alone when the cost object has no rule, and
    // has an ending added when its rule differs from the first row's.
    const std::string regra =
        "Essa solicitação não pode ser incluída no processo de compras "
        "porque a Regra de Alçada para o Objeto de Custo 15 - Objeto";
    dialogs.Expect(DialogKind::Warning, regra);
    EXPECT_THROW(posta(15), rtl::EAbort);
    EXPECT_TRUE(dispensada);
    // Drops the refused row, so the next call appends a new one.
    linhas.Cancel();

    // Gives cost object 15 a rule of its own, with CARLA on the first level. The refusal changes
    // from a missing rule to one that differs from the first row's.
    ComoDono(
        "INSERT INTO ZEVRA_GER.ALCADA_WF_CUSTO (ID_ALCADA_WF_CUSTO, ID_ALCADA_WF, "
        "CODIGO_OBJETO_CUSTO, ALCADA_VALOR, NIVEL_1) SELECT "
        "ZEVRA_GER.SQ_ALCADA_WF_CUSTO.NEXTVAL, ID_ALCADA_WF, 15, 0, 'CARLA' "
        "FROM ZEVRA_GER.ALCADA_WF WHERE CODIGO_EMPRESA = 1");
    dialogs.Expect(DialogKind::Warning, regra + " diverge da regra dos ítens já incluídos!");
    EXPECT_THROW(posta(15), rtl::EAbort);
    linhas.Cancel();
    EXPECT_NO_THROW(posta(16)) << "the same levels as the first row's";
}

// A value to share out and the rows the table must make of it. The name becomes part of the test's
// name, and valor is text because Item() puts it into a statement.
struct GeracaoCase {
    const char* name;
    const char* valor;
    std::vector<std::string> linhas;
};

class GeracaoTest : public DistribuicaoTest, public testing::WithParamInterface<GeracaoCase> {};

// Thirds of the cleaning table: the largest share takes what rounding left.
TEST_P(GeracaoTest, TheTableMakesRowsThatAddUp) {
    // Begins with a stored row that is not among those expected, so the generation has to replace
    // it and not add to it.
    Item(GetParam().valor, {"4, 13, 1"});
    dialogs.Expect(DialogKind::Confirmation,
                   "Deseja incluir a Distribuição Financeira com base na Tabela Limpeza das "
                   "linhas e da qualidade (terços)?",
                   ui::mrYes);
    // The blank before the number does no harm: the text still names table 2.
    const std::optional<long long> tabela = directorders::TabelaConfirmada(" 2");
    // Stops the test when no table came back, as the next line reads the value.
    ASSERT_EQ(tabela, 2);
    directorders::GeraDistribuicao(*tabela, IdItem());
    // A third of 100 rounds to 33.33, and three of them make 99.99, so cost object 15 takes 33.34.
    // A third of 10.01 rounds to 3.34, and three make 10.02, so it takes 3.33 instead.
    EXPECT_EQ(Gravadas(), GetParam().linhas);
    EXPECT_TRUE(
        directorders::ValidaDistribuicao({.idItemCompra = IdItem(),
                                          .valorTotal = item.FieldByName("VALOR_TOTAL").AsFloat(),
                                          .aplicacaoDireta = true,
                                          .permiteAlteracao = true}));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Valores, GeracaoTest, testing::Values(
    GeracaoCase{"Cem",      "100",   {"3/11 33.33", "3/12 33.33", "3/15 33.34"}},
    GeracaoCase{"CentoQuarentaECinco", "145", {"3/11 48.33", "3/12 48.33", "3/15 48.34"}},
    GeracaoCase{"DezEUmCentavo", "10.01", {"3/11 3.34", "3/12 3.34", "3/15 3.33"}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// A text that names no table is refused before the question and the procedure.
TEST_F(DistribuicaoTest, AnUnknownTableIsRefusedBeforeAnythingRuns) {
    Item("100", {"4, 13, 100"});
    // A number without a table, a word, and a text that only begins with a valid number; "2x" must
    // not be taken for table 2.
    for (const char* texto : {"77", "dois", "2x"}) {
        SCOPED_TRACE(texto);
        dialogs.Expect(DialogKind::Error, directorders::kTabelaNaoLocalizada);
        EXPECT_EQ(directorders::TabelaConfirmada(texto), std::nullopt);
        EXPECT_TRUE(data::VarIsNull(directorders::DescricaoDaTabela(texto)));
    }
    // An empty text also gives no table, but without the error.
    EXPECT_EQ(directorders::TabelaConfirmada(""), std::nullopt);
    dialogs.Expect(DialogKind::Confirmation,
                   "Deseja incluir a Distribuição Financeira com base na Tabela Manutenção "
                   "fábrica e logística (60/40)?",
                   ui::mrNo);
    // The table exists, but the answer "no" gives no number back either, so a caller has nothing
    // to generate from.
    EXPECT_EQ(directorders::TabelaConfirmada("1"), std::nullopt);
    EXPECT_EQ(Gravadas(), std::vector<std::string>{"4/13 100"});
}

TEST_F(DistribuicaoTest, AnItemWhoseRowsDoNotAddUpIsNotSaved) {
    // 60 and 39.99 make 99.99, one cent short of the item's 100.
    Item("100", {"4, 13, 60", "4, 16, 39.99"});
    const directorders::ItemDistribuido direto{.idItemCompra = IdItem(),
                                               .valorTotal = 100,
                                               .aplicacaoDireta = true,
                                               .permiteAlteracao = true};
    dialogs.Expect(DialogKind::Error,
                   "Valor da distribuição divergente!\rValor do Item: "
                   "100,00 , Valor distribuido: 99,99");
    EXPECT_FALSE(directorders::ValidaDistribuicao(direto));
    // The rows make 1234567 against 1234567.5. Amounts this large also show the thousands
    // separators in the message.
    Item("1234567.5", {"4, 13, 1000000", "4, 16, 234567"});
    dialogs.Expect(DialogKind::Error,
                   "Valor da distribuição divergente!\rValor do Item: "
                   "1.234.567,50 , Valor distribuido: 1.234.567,00");
    EXPECT_FALSE(directorders::ValidaDistribuicao({.idItemCompra = IdItem(),
                                                   .valorTotal = 1234567.5,
                                                   .aplicacaoDireta = true,
                                                   .permiteAlteracao = true}));
    // The stored rows are far from 100, yet no dialog comes up, because permiteAlteracao is not
    // set.
    EXPECT_TRUE(directorders::ValidaDistribuicao(
        {.idItemCompra = IdItem(), .valorTotal = 100, .aplicacaoDireta = true}))
        << "a closed order's item is only looked at";
}

TEST_F(DistribuicaoTest, AStockItemLosesItsDistribution) {
    // Item() is not called here, so the demo's own rows are read: 60 and 40 per cent of 2400, that
    // is 1440 and 960.
    EXPECT_EQ(Gravadas().size(), 2u) << "the demo's table 60/40";
    // Without aplicacaoDireta the item counts as stock. The check then passes and deletes the rows
    // itself, so it is more than a reading check.
    EXPECT_TRUE(directorders::ValidaDistribuicao({.idItemCompra = IdItem(), .valorTotal = 2400}));
    EXPECT_EQ(Gravadas(), std::vector<std::string>{});
}

}  // namespace

namespace {

// The distribution editor for the picture gallery (support/gallery.h): a second row being
// typed, and under the unified chart an account that fixes the cost object.
TEST_F(DistribuicaoTest, GalleryOfTheDistributionEditor) {
    const auto tira = [&](const std::string& estado) {
        // Lets pending messages, repaints among them, run before the picture is taken.
        ui::Application().ProcessMessages();
        support::Gallery(*janela, "ordem_compra_direta_detalhe_item_distribuicao-" + estado);
    };
    // 1440 is stored, so the 960 typed in both pictures is exactly what is left.
    Item("2400", {"4, 13, 1440"});
    NovaLinha({[&] {
        Digita(*janela->dbValor, "960");
        Digita(*janela->dbEmpenho, "4");
        Digita(*janela->dbObjCusto, "16");
        tira("segunda_linha");
        Sai();
    }});
    PlanoUnificado();
    // Leaves account 3201 with a single cost object, which the window then fills in and locks.
    ComoDono(
        "DELETE FROM ZEVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = 16 "
        "AND CODIGO_CONTA_CONTABIL = (SELECT CODIGO_CONTA_CONTABIL FROM "
        "ZEVRA_FIS.CONTA_CONTABIL WHERE CODIGO_EMPRESA = 1 AND CONTA = 3201)");
    NovaLinha({[&] {
        Digita(*janela->dbValor, "960");
        Digita(*janela->dbEmpenho, "3201");
        tira("conta_contabil");
        Sai();
    }});
    EXPECT_TRUE(errors.empty());
}

}  // namespace

namespace {

// The item editor's side, from the order editor as the buyer works: the demo service's rows
// replaced by two typed ones and the order saved; the service made a stock item loses them.
class GrupoDistribuicaoTest : public direct_orders_test::OrdemCompraDiretaTest {
  protected:
    // The item window belongs to the order editor, so this is valid once the fixture has created
    // the editor.
    directorders::TF_OrdemCompraDiretaDetalheItem& Item() {
        return *editor->F_OrdemCompraDiretaDetalheItem;
    }
    // Exists only while the item takes a distribution. For a stock item the pointer is null, and
    // this must not be called.
    TF_OrdemCompraDiretaDetalheItemDistribuicao& Linha() {
        return *Item().F_OrdemCompraDiretaDetalheItemDistribuicao;
    }
    void Digita(ui::TWinControl& edit, const std::string& texto) {
        ui::FocusByUser(edit);
        // The control may be something other than a text box, and only a text box has old text to
        // select.
        if (auto* caixa = dynamic_cast<ui::TCustomEdit*>(&edit))
            caixa->SelectAll();
        ui::TypeText(edit, texto);
        ui::PressKey(edit, ui::VK_TAB);
    }
    std::string Distribuicao(double ordem) {
        // Gives the rows in the order they were stored, such as "13=1440 16=960". An item without
        // rows gives "-", so a test compares a text and not a null.
        return Le("SELECT NVL(LISTAGG(C.CODIGO_OBJETO_CUSTO || '=' || C.VALOR, ' ') WITHIN GROUP "
                  "(ORDER BY C.ID_ITEM_COMPRA_CUSTO), '-') FROM ZEVRA_MAT.ITEM_COMPRA_CUSTO C JOIN "
                  "ZEVRA_MAT.ITEM_COMPRA I ON I.ID_ITEM_COMPRA = C.ID_ITEM_COMPRA "
                  "WHERE I.NUMERO_ORDEM_COMPRA = " +
                  std::to_string(static_cast<long long>(ordem)))
            .text();
    }
    void AbreItem(std::vector<std::function<void()>> passos) {
        // The steps run while the item window is open; the click on the editor's change button
        // opens it.
        support::WhileOpen(
            Item(), [&] { ui::ClickControl(*editor->B_Altera); }, std::move(passos));
    }
};

TEST_F(GrupoDistribuicaoTest, TheBuyerDistributesTheServiceOverTwoCostObjects) {
    const double ordem = Ordem(kServico);
    // The test counts on these two rows, so it stops here if the demo holds others.
    ASSERT_EQ(Distribuicao(ordem), "13=1440 16=960");
    Abre(ordem, {[&] {
             AbreItem({[&] {
                 EXPECT_TRUE(Item().gbDistribuicao->Visible());
                 EXPECT_EQ(Item().grdDistribuicaoView->RowCount(), 2);
                 // Both rows go, each with a question of its own, which makes the whole 2400 free
                 // again.
                 for (int i = 0; i < 2; ++i) {
                     dialogs.Expect(DialogKind::Confirmation, "Deseja excluir registro?",
                                    ui::mrYes);
                     ui::ClickControl(*Item().B_Exclui);
                 }
                 // The row window opens inside the item window's step. B_Novo stores 1000 and
                 // begins the second row, which takes the remaining 1400.
                 support::WhileOpen(Linha(), [&] { ui::ClickControl(*Item().B_Adiciona); },
                                    {[&] {
                                         Digita(*Linha().dbValor, "1000");
                                         Digita(*Linha().dbEmpenho, "4");
                                         Digita(*Linha().dbObjCusto, "13");
                                         ui::ClickControl(*Linha().B_Novo);
                                     },
                                     [&] {
                                         Digita(*Linha().dbValor, "1400");
                                         Digita(*Linha().dbEmpenho, "4");
                                         Digita(*Linha().dbObjCusto, "16");
                                         ui::ClickControl(*Linha().B_Grava);
                                     }});
                 EXPECT_EQ(Item().grdDistribuicaoView->RowCount(), 2);
                 // Closes the windows from the inside out: the item is saved first, then the order
                 // that holds it.
                 ui::ClickControl(*Item().B_Grava);
             }});
             ui::ClickControl(*editor->B_Grava);
         }});
    // Read by the owner's session after the editor has closed, so these are the committed rows.
    EXPECT_EQ(Distribuicao(ordem), "13=1000 16=1400");
    EXPECT_TRUE(errors.empty());
}

TEST_F(GrupoDistribuicaoTest, AnItemThatDoesNotAddUpIsRefusedAndAStockItemLosesItsRows) {
    const double ordem = Ordem(kServico);
    Abre(ordem, {[&] {
             AbreItem({[&] {
                 // Deletes the row of 1440, so only 960 of 2400 remains and the item's save is
                 // refused.
                 dialogs.Expect(DialogKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
                 ui::ClickControl(*Item().B_Exclui);
                 dialogs.Expect(DialogKind::Error,
                                "Valor da distribuição divergente!\rValor do "
                                "Item: 2.400,00 , Valor distribuido: 960,00");
                 ui::ClickControl(*Item().B_Grava);
                 EXPECT_TRUE(Item().Visible()) << "not saved";
                 // Made a stock item (the service's category would not let the user choose).
                 Item().MainTable->FieldByName("TIPO_APLICACAO").SetAsString("E");
                 // Called directly because the field was set in code. It hides the group and
                 // releases the row window, whose pointer becomes null.
                 Item().AjustaDistribuicao();
                 EXPECT_FALSE(Item().gbDistribuicao->Visible());
                 EXPECT_EQ(Item().F_OrdemCompraDiretaDetalheItemDistribuicao, nullptr);
                 ui::ClickControl(*Item().B_Grava);
             }});
             // The order editor is left with its exit button, not its save button, and the item's
             // rows are gone all the same.
             ui::ClickControl(*editor->B_Sair);
         }});
    EXPECT_EQ(Distribuicao(ordem), "-");
    EXPECT_TRUE(errors.empty());
}

// The grid showed the cost object's description after its code, where the commitment's goes.
TEST_F(GrupoDistribuicaoTest, TheGridShowsTheCommitmentsDescriptionAfterTheCostObject) {
    const std::string empenho =
        Le("SELECT DESCRICAO FROM ZEVRA_GER.EMPENHO WHERE CODIGO_EMPENHO = 4").text();
    const std::string objeto =
        Le("SELECT DESCRICAO FROM ZEVRA_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = 13").text();
    // If both descriptions were equal, the row compared below could not tell which column shows
    // which.
    ASSERT_NE(empenho, objeto);
    Abre(Ordem(kServico), {[&] {
             AbreItem({[&] {
                 ui::TcxGridTableView& grade = *Item().grdDistribuicaoView;
                 std::vector<std::string> titulos;
                 // The captions are gathered by position, since two columns are both called
                 // "Descrição" and only their place tells them apart.
                 for (int coluna = 0; coluna < grade.ShownColumnCount(); ++coluna)
                     titulos.push_back(grade.ColumnCaption(coluna));
                 EXPECT_EQ(titulos,
                           (std::vector<std::string>{"Objeto Custo", "Descrição", "Conta Contábil",
                                                     "Descrição", "Valor"}));
                 EXPECT_EQ(grade.PaintRow(0).texts,
                           (std::vector<std::string>{"13", empenho, "4", objeto, "1.440,00"}));
                 // Nothing was changed in either window, so both close without a question.
                 ui::ClickControl(*Item().B_Sair);
             }});
             ui::ClickControl(*editor->B_Sair);
         }});
    EXPECT_TRUE(errors.empty());
}

}  // namespace
