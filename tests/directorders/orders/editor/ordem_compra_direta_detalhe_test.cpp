// The direct order editor on the demo's orders, offscreen, driven as the buyer drives it: the
// state each situation allows, the header's code fields, the totals, the checks before a save,
// the closing question, the redispatch, the items written by their own key and the divergence
// tab.
#include <gtest/gtest.h>
#include <QTimer>

#include <string>
#include <vector>

#include "data/fields.h"
#include "framework/module_context.h"
#include "framework/pesquisa_global_xe.h"
#include "ordem_compra_direta_fixture.h"
#include "support/while_open.h"
#include "ui/cx_grid.h"
#include "ui/input.h"
#include "ui/page_control.h"

namespace {

using direct_orders_test::OrdemCompraDiretaTest;
using ui::DialogKind;

// Asked when a window closes over unsaved changes. The order editor and the item editor share this
// text, so a test that closes both must queue one answer for each question it expects.
constexpr const char* kGravar = "Dados alterados. Deseja gravar o registro?";
constexpr const char* kExcluir = "Deseja excluir registro?";
// The demo's orders, by the beginning of their observation.
constexpr const char* kEmDigitacao = "Rolamentos e correias para a parada";  // no items yet
// A service of 16 x 150.00 less 100.00, paid at once, its instalment generated: 2,300.00.
constexpr const char* kProntaParaFechar = "Revisão preventiva das empilhadeiras";
// Used twice below: as the partly received case of the situation table, and for the divergence
// tab, whose one occurrence and two history rows belong to this order.
constexpr const char* kRecebidaEmParte = "Farinha de trigo para a produção";

// Gives the tests two views of one order: Campo and Texto read the row being edited, saved or not,
// while Gravado reads what the database holds. Comparing them tells a change that was merely typed
// from one that was stored.
class EditorTest : public OrdemCompraDiretaTest {
  protected:
    // The editor works on the current row of the list's MainTable, so a field read here shows an
    // edit before it is saved. The reference is to the live field, and a test may also set a value
    // through it.
    data::TField& Campo(const char* nome) { return lista->MainTable.FieldByName(nome); }
    // The text follows the screen's number format, with a decimal comma: the amount that Texto
    // gives as "2156,34" comes back from Gravado as "2156.34".
    std::string Texto(const char* nome) { return Campo(nome).AsString(); }
    // The order's columns as another session reads them, one blank between them: a number in
    // its shortest form ("2156.34"), a text as it is, NULL.
    std::string Gravado(const std::string& colunas, double ordem) {
        // The columns are pasted into the SELECT as they are, so an expression works as well as a
        // name: "PREVISAO_ENTREGA - DATA_EMISSAO" yields "7". Values come out in the order asked
        // for, which the expected strings rely on.
        std::string texto;
        for (const db::Value& valor : Linha("SELECT " + colunas +
                                            " FROM ZEVRA_MAT.ORDEM_COMPRA WHERE "
                                            "NUMERO_ORDEM_COMPRA = " +
                                            Numero(ordem)))
            texto += (texto.empty() ? "" : " ") + Mostrado(valor);
        return texto;
    }
    // The user types a code into the box and leaves it with Tab.
    void Digita(ui::TDBEdit& edit, const std::string& codigo) {
        // The order matters: the box needs the focus before it takes keys, selecting everything
        // makes the new code replace the old one, and Tab leaves the box, which is when the editor
        // looks the code up. Without the Tab the description would not be read.
        ui::FocusByUser(edit);
        edit.SelectAll();
        ui::TypeText(edit, codigo);
        ui::PressKey(edit, ui::VK_TAB);
    }
    // Filters the traced statements down to those that begin with INSERT, UPDATE or DELETE in
    // capitals. Queries are left out, so an empty result means that nothing was written through
    // the traced connection, however much was read.
    std::vector<std::string> Escritas() {
        std::vector<std::string> escritas;
        for (const std::string& sql : TakeTrace()) {
            if (sql.starts_with("INSERT") || sql.starts_with("UPDATE") || sql.starts_with("DELETE"))
                escritas.push_back(sql);
        }
        return escritas;
    }
};

TEST_F(EditorTest, OpensAPendingOrderWithItsTotals) {
    // The steps in braces run while the editor is open, and they must end by closing it, through
    // Sai or a save that closes. The expectations after Abre see the state once the window is
    // gone.
    Abre(Ordem(kProntaParaFechar), {[&] {
             EXPECT_EQ(editor->ActiveControl(), editor->edtFornecedor);
             EXPECT_EQ(editor->txtSituacao->Caption(), "Pendente");
             EXPECT_EQ(editor->txtTotal->Caption(), "2.300,00");
             EXPECT_EQ(editor->txtFornecedor->Caption(), "João Batista Ferreira");
             EXPECT_EQ(editor->txtCategoria->Caption(), "Serviços e manutenção");
             EXPECT_EQ(editor->txtMoeda->Caption(), "(R$) Real");
             EXPECT_EQ(editor->grdItensView->RowCount(), 1);
             // The parts must add up to the total: 2,400.00 of items, less 100.00 of discount,
             // with freight, surcharge, IPI and ST at zero, gives 2,300.00. The control's name is
             // printed on failure because the loop shares one line.
             for (auto [texto, esperado] : std::vector<std::pair<ui::TDBText*, const char*>>{
                      {editor->txtSubTotal, "2.400,00"},
                      {editor->txtValorFrete, "0,00"},
                      {editor->txtDesconto, "100,00"},
                      {editor->txtAcrescimo, "0,00"},
                      {editor->txtIPI, "0,00"},
                      {editor->txtST, "0,00"},
                      {editor->txtTotalCompra, "2.300,00"}})
                 EXPECT_EQ(texto->Caption(), esperado) << texto->Name();
             EXPECT_FALSE(editor->lblOrdemVenda->Visible()) << "entered here, not from a sale";
             EXPECT_TRUE(editor->tsOcorrencias->TabVisible()) << "the head office's console";
             Sai();
         }});
    EXPECT_EQ(dialogs.Asked().size(), 0u) << "nothing changed";
    EXPECT_EQ(Escritas(), std::vector<std::string>{});
    EXPECT_TRUE(errors.empty());
}

// One row for each situation: which order to open and in which company, then what the editor must
// show and allow.
struct SituacaoCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters and digits.
    const char* name;
    // The beginning of the observation, by which Ordem finds the order's number.
    const char* observacao;
    // The company the editor is opened in. It also decides whether the divergence tab shows: in
    // company 1 it does, in company 2 it does not.
    int empresa;
    const char* situacao;
    // Whether the header, the instalments and the adding and deleting of items are open to change;
    // one flag drives all those expectations.
    bool altera;
    const char* botao;
    // Kept apart from altera because the two differ: an order awaiting delivery is read-only, yet
    // its "&Reabrir" is enabled, while a rejected one is read-only with the button disabled.
    bool botaoHabilitado;
};

class SituacaoTest : public EditorTest, public testing::WithParamInterface<SituacaoCase> {};

// Only a pending order may change; every other one opens read-only, its items still open to
// be looked at, and its opening writes nothing.
TEST_P(SituacaoTest, OpensTheOrderAsItsSituationAllows) {
    const SituacaoCase& c = GetParam();
    Abre(Ordem(c.observacao), {[&] {
             EXPECT_EQ(editor->txtSituacao->Caption(), c.situacao);
             EXPECT_EQ(editor->permiteAlteracao, c.altera);
             EXPECT_EQ(editor->B_FecharReabrir->Caption(), c.botao);
             EXPECT_EQ(editor->B_FecharReabrir->Enabled(), c.botaoHabilitado);
             // The list names the base class so that edit boxes of different classes can share one
             // loop. Read-only state and colour are checked together, as the grey background is
             // what tells the buyer that a box is closed.
             for (ui::TCustomEdit* edit : std::initializer_list<ui::TCustomEdit*>{
                      editor->edtFornecedor, editor->edtCategoria, editor->edtMoeda,
                      editor->edtDesconto, editor->edtAcrescimo, editor->edtLocalEntrega,
                      editor->edtTransportadora, editor->edtValorFrete, editor->edtJustificativa}) {
                 EXPECT_EQ(edit->ReadOnly(), !c.altera) << edit->Name();
                 EXPECT_EQ(edit->Color(), c.altera ? ui::clWindow : ui::clBtnFace) << edit->Name();
             }
             for (ui::TSpeedButton* botao :
                  {editor->btnFornecedor, editor->btnCategoria, editor->btnMoeda,
                   editor->btnLocalEntrega, editor->btnTransportadora, editor->btnGeraParcelas,
                   editor->btnAlteraParcela, editor->B_Adiciona, editor->B_Exclui})
                 EXPECT_EQ(botao->Enabled(), c.altera) << botao->Name();
             // Checked against true and not against c.altera: this button is also the way to look
             // at the items of an order that is read-only.
             EXPECT_TRUE(editor->B_Altera->Enabled());
             EXPECT_EQ(editor->edtEmissao->ReadOnly(), !c.altera);
             EXPECT_EQ(editor->cmbPrazoPagamento->ReadOnly(), !c.altera);
             EXPECT_EQ(editor->DBCkB_Redespacho->ReadOnly(), !c.altera);
             EXPECT_EQ(editor->rgFretePorConta->Enabled(), c.altera);
             EXPECT_EQ(editor->grdParcelasView->Editing, c.altera);
             // Red marks the pending orders and the rejected one; the rest are navy. The situation
             // is turned into a std::string because comparing two const char* would compare
             // addresses, not text.
             const bool vermelho = c.altera || std::string(c.situacao) == "Reprovado";
             EXPECT_EQ(editor->txtSituacao->Font().Color, vermelho ? ui::clRed : ui::clNavy);
             EXPECT_EQ(editor->tsOcorrencias->TabVisible(), c.empresa == 1);
             Sai();
         }},
         c.empresa);
    // Opening and closing must leave no trace even on the pending orders, where the fields are
    // open: reading descriptions and totals must not count as a change, or the closing question
    // would appear.
    EXPECT_EQ(Escritas(), std::vector<std::string>{});
    EXPECT_EQ(dialogs.Asked().size(), 0u);
    EXPECT_TRUE(errors.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(DemoOrders, SituacaoTest, testing::Values(
    SituacaoCase{"BeingTyped",          kEmDigitacao,                                   1, "Pendente",               true,  "&Fechar",  true},
    SituacaoCase{"HandedToTheWorkflow", "Caixas e fitas para a nova linha",             1, "Liberado Aprovação",     false, "&Reabrir", true},
    SituacaoCase{"Rejected",            "Açúcar cristal para cobrir a falta",           1, "Reprovado",              false, "&Reabrir", false},
    SituacaoCase{"ApprovedToBeSent",    "Óleo de soja e gordura de palma",              1, "Aprovado",               false, "&Reabrir", false},
    SituacaoCase{"AwaitingDelivery",    "Rolamentos de reposição para as embaladoras",  1, "Aguardando Recebimento", false, "&Reabrir", true},
    SituacaoCase{"Late",                "Filme metalizado importado",                   1, "Recebimento em Atraso",  false, "&Reabrir", true},
    SituacaoCase{"PartlyReceived",      kRecebidaEmParte,                               1, "Recebimento Parcial",    false, "&Reabrir", false},
    SituacaoCase{"ReceivedInFull",      "Sacos e caixas para o estoque",                1, "Recebimento Integral",   false, "&Reabrir", false},
    SituacaoCase{"WrittenOff",          "Calibração das balanças",                      1, "Baixado",                false, "&Reabrir", false},
    SituacaoCase{"FromASalesOrder",     "Açúcar refinado para a filial",                2, "Pendente",               true,  "&Fechar",  true}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(EditorTest, AnOrderFromASalesOrderShowsIt) {
    // This order belongs to company 2, passed as the last argument of Abre; the same order is the
    // last row of the situation table.
    Abre(Ordem("Açúcar refinado para a filial"), {[&] {
             EXPECT_TRUE(editor->lblOrdemVenda->Visible());
             EXPECT_EQ(editor->txtOrdemVenda->Caption(), "5001");
             EXPECT_EQ(editor->txtOrigem->Caption(), "Ordem Venda");
             Sai();
         }},
         2);
}

// One row for each code box of the header: the box, the text beside it, the column it writes, a
// code that exists with its description, and the message for a code that does not.
struct CodigoCase {
    const char* name;
    // Pointers to members, not to controls: the table is built before any editor exists, and each
    // test applies them to its own editor with ->*.
    ui::TDBEdit* directorders::TF_OrdemCompraDiretaDetalhe::*edit;
    ui::TDBText* directorders::TF_OrdemCompraDiretaDetalhe::*descricao;
    const char* coluna;
    const char* conhecido;
    const char* texto;
    const char* mensagem;
    // A zero code of a foreign key is kept empty.
    bool zeroVazio;
};

using D = directorders::TF_OrdemCompraDiretaDetalhe;

// clang-format off
const CodigoCase kCodigos[] = {
    {"Supplier",      &D::edtFornecedor,     &D::txtFornecedor,     "CODIGO_FORNECEDOR",         "1005", "Rolamentos Sul Peças Industriais Ltda",
     "ATENÇÃO! Fornecedor não localizado. Por favor verifique.", true},
    {"Category",      &D::edtCategoria,      &D::txtCategoria,      "CODIGO_CATEGORIA",          "30",   "Reposição de estoque",
     "ATENÇÃO! Categoria não localizada. Por favor verifique.", false},
    {"Currency",      &D::edtMoeda,          &D::txtMoeda,          "CODIGO_INDICE",             "2",    "(US$) Dólar americano",
     "ATENÇÃO! Moeda não localizada. Por favor verifique.", false},
    {"DeliveryPlace", &D::edtLocalEntrega,   &D::txtLocalEntrega,   "SEQUENCIAL_LOCAL_ENTREGA",  "2",    "Centro de distribuição Araucária",
     "ATENÇÃO! Local de Entrega não localizado. Por favor verifique.", true},
    {"Carrier",       &D::edtTransportadora, &D::txtTransportadora, "SEQUENCIAL_TRANSPORTADORA", "1",    "Transportes Serra do Mar Ltda",
     "ATENÇÃO! Transportadora não localizada. Por favor verifique.", true},
};
// clang-format on

// Typed and left with Tab: a known code shows what it names, an unknown one keeps the focus
// after its message, a zero one clears the description.
TEST_F(EditorTest, EachCodeFieldReadsWhatItsCodeNames) {
    Abre(Ordem(kProntaParaFechar), {[&] {
             for (const CodigoCase& c : kCodigos) {
                 SCOPED_TRACE(c.name);
                 ui::TDBEdit& edit = *(editor->*c.edit);
                 ui::TDBText& descricao = *(editor->*c.descricao);
                 // Some boxes sit on a page of the page control, which has to be in front before
                 // the user can reach them. For a box whose parent is not a tab sheet the cast
                 // gives null and the page stays as it is.
                 if (auto* aba = dynamic_cast<ui::TTabSheet*>(edit.Parent()))
                     editor->PageControl1->SetActivePage(aba);
                 // The known code comes first so that a description is there to be cleared; the
                 // unknown one then has something to wipe, and the zero has to release the focus
                 // that the unknown one held.
                 Digita(edit, c.conhecido);
                 EXPECT_EQ(descricao.Caption(), c.texto);
                 EXPECT_NE(editor->ActiveControl(), &edit);

                 // Queued before typing, because the message comes up while the Tab key is still
                 // being handled.
                 dialogs.Expect(DialogKind::Error, c.mensagem);
                 Digita(edit, "9876");
                 EXPECT_EQ(editor->ActiveControl(), &edit) << "the focus stays";
                 EXPECT_EQ(descricao.Caption(), "");

                 // Zero means no code, not a wrong one: no message is queued for it, and the focus
                 // moves on.
                 Digita(edit, "0");
                 EXPECT_EQ(descricao.Caption(), "");
                 EXPECT_NE(editor->ActiveControl(), &edit);
                 // Checked just for the optional foreign keys, supplier, delivery place and
                 // carrier. For category and currency the table makes no claim about what the
                 // column holds after a zero.
                 if (c.zeroVazio) {
                     EXPECT_TRUE(Campo(c.coluna).IsNull());
                 }
             }
             // The category's code and its internal key are separate fields; clearing the code
             // must clear the key too, or the order would keep pointing at the old category.
             EXPECT_TRUE(Campo("ID_CATEGORIA_COMPRA_DIRETA").IsNull()) << "cleared with it";
             dialogs.Expect(DialogKind::Confirmation, kGravar, ui::mrNo);
             Sai();
         }});
    // All the queued dialogs must have appeared: five error messages, one for each box, and the
    // closing question.
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_TRUE(errors.empty());
}

// F3 in the box opens the module's lookup; the row the user finds is written and read.
TEST_F(EditorTest, F3OpensTheLookupAndTheChosenCodeIsRead) {
    // The lookup is one form owned by the module and not by the editor, so it can be fetched
    // before the editor opens.
    framework::TF_PesquisaGlobalXE& pesquisa = *framework::Module().F_PesquisaGlobalXE;
    Abre(Ordem(kProntaParaFechar), {[&] {
             // The F3 key press does not return until the lookup closes, so the search has to be
             // scheduled beforehand; the zero timer fires inside the lookup's own event loop.
             QTimer::singleShot(0, [&pesquisa] {
                 EXPECT_EQ(pesquisa.ComboBox1->Text(), "Razão Social");
                 EXPECT_EQ(pesquisa.ComboBox2->Text(), "Iniciado");
                 pesquisa.Word_Search->SetText("embalagens");
                 ui::PressKey(*pesquisa.Word_Search, ui::VK_RETURN);
                 // If Enter chose no row the lookup would stay open and the test would hang.
                 // Cancelling lets F3 return, and the expectations on the supplier then fail
                 // instead.
                 if (pesquisa.ModalResult() == ui::mrNone)
                     pesquisa.SetModalResult(ui::mrCancel);
             });
             ui::FocusByUser(*editor->edtFornecedor);
             ui::PressKey(*editor->edtFornecedor, ui::VK_F3);
             EXPECT_EQ(Texto("CODIGO_FORNECEDOR"), "1002");
             EXPECT_EQ(editor->txtFornecedor->Caption(), "Embalagens Iguaçu Ltda");
             dialogs.Expect(DialogKind::Confirmation, kGravar, ui::mrNo);
             Sai();
         }});
}

TEST_F(EditorTest, TheReservedCategoryIsRefusedWhenTyped) {
    Abre(Ordem(kProntaParaFechar), {[&] {
             dialogs.Expect(DialogKind::Error,
                            "ATENÇÃO! Categoria (1 - Compra de ordem de venda) não permitida. "
                            "Por favor verifique.");
             // Code 1 exists, but is kept for purchases that come from sales orders, so it has a
             // message of its own, different from that of an unknown category.
             Digita(*editor->edtCategoria, "1");
             EXPECT_EQ(editor->ActiveControl(), editor->edtCategoria);
             // The refusal must clear all that was read with the category, not just the visible
             // description; a leftover SOLICITA_JUSTIFICATIVA, for instance, would belong to the
             // previous category.
             for (const char* coluna : {"ID_CATEGORIA_COMPRA_DIRETA", "DESCRICAO_CATEGORIA",
                                        "SOLICITA_JUSTIFICATIVA", "APLICACAO"})
                 EXPECT_TRUE(Campo(coluna).IsNull()) << coluna;
             // The refused code holds the focus in the box, so an allowed one is typed before
             // closing. This also shows that the refusal does not block later codes.
             Digita(*editor->edtCategoria, "30");
             EXPECT_EQ(editor->txtCategoria->Caption(), "Reposição de estoque");
             dialogs.Expect(DialogKind::Confirmation, kGravar, ui::mrNo);
             Sai();
         }});
}

// Leaving the discount reads the totals again and the row takes the amounts; with instalments
// that no longer add up, saving keeps the row's changes and refuses with the two figures.
TEST_F(EditorTest, TheTermsChangeTheTotalsAndTheInstalmentsMustFollow) {
    const double ordem = Ordem(kProntaParaFechar);
    Abre(ordem, {[&] {
             editor->PageControl1->SetActivePage(editor->tsCondicoes);
             Digita(*editor->edtDesconto, "10,5");
             EXPECT_EQ(editor->txtDesconto->Caption(), "10,50") << "the amount typed";
             // The same 10.5 changes meaning with its type, and the totals are read again on
             // leaving the combo: as a percentage it is 2,400.00 x 0.105 = 252.00, leaving
             // 2,148.00.
             ui::FocusByUser(*editor->cmbTipoDesconto);
             ui::PressKey(*editor->cmbTipoDesconto, ui::VK_UP);  // "$" to "%"
             ui::PressKey(*editor->cmbTipoDesconto, ui::VK_TAB);
             EXPECT_EQ(editor->txtDesconto->Caption(), "252,00") << "10.5 % of 2,400.00";
             EXPECT_EQ(editor->txtTotalCompra->Caption(), "2.148,00");
             EXPECT_EQ(Texto("VALOR_TOTAL"), "2148");
             EXPECT_EQ(Texto("VALOR_DESCONTOS"), "252");
             // Three decimals on purpose: the amount shown is rounded to 8.34, and 2,148.00 +
             // 8.335 = 2,156.335 becomes 2,156.34. The type starts as a percentage, so it has to
             // be switched before the figures are compared.
             Digita(*editor->edtAcrescimo, "8,335");
             ui::FocusByUser(*editor->cmbTipoAcrescimo);
             ui::PressKey(*editor->cmbTipoAcrescimo, ui::VK_DOWN);  // "%" to "$"
             ui::PressKey(*editor->cmbTipoAcrescimo, ui::VK_TAB);
             EXPECT_EQ(editor->txtAcrescimo->Caption(), "8,34");
             EXPECT_EQ(Texto("VALOR_ACRESCIMOS"), "8,34");
             EXPECT_EQ(Texto("VALOR_TOTAL"), "2156,34") << "2,148.00 + 8.335 to the cent";

             dialogs.Expect(DialogKind::Error,
                            "ATENÇÃO! O Valor Total das Parcelas das Condições Comerciais(R$ "
                            "2.300,00) está divergente do Valor Total da Compra(R$ 2.156,34). "
                            "Por favor verifique.");
             ui::PressKey(*editor, 'S', {.ctrl = true});
             EXPECT_TRUE(editor->Modal()) << "refused";
             // Closing an order whose instalments do not match its total brings a question of its
             // own, with both figures. The row is already saved, so kGravar is not expected here.
             SaiComParcelasDivergentes("2.300,00", "2.156,34");
         }});
    EXPECT_EQ(dialogs.Asked().size(), 2u) << "saved already: closing asks of the instalments only";
    // The typed terms are stored unrounded, 10.5 and 8.335, next to the rounded amounts they
    // produce, 252 and 8.34. P goes with the discount set to "%" and V with the surcharge set to
    // "$".
    EXPECT_EQ(Gravado("VALOR_TOTAL, VALOR_DESCONTOS, VALOR_ACRESCIMOS, DESCONTO, TIPO_DESCONTO, "
                      "ACRESCIMOS, TIPO_ACRESCIMO",
                      ordem),
              "2156.34 252 8.34 10.5 P 8.335 V");
    EXPECT_TRUE(errors.empty());
}

// An IPI typed as an amount is that amount in the editor, in the order's IPI and in
// V_ITEM_COMPRA_VALOR, which the order document and the instalments read: one figure.
TEST_F(EditorTest, AnIpiTypedAsAnAmountIsOneFigureEverywhere) {
    const double ordem = Ordem(kProntaParaFechar);
    const std::string numero = Numero(ordem);
    // The percentage is chosen not to match the amount: 5.14 % of 2,400.00 is 123.36, not 123.45.
    // Any reader that worked from the percentage would therefore show a different figure.
    ComoDono(
        "UPDATE ZEVRA_MAT.ITEM_COMPRA SET TIPO_IPI = 'V', VALOR_IPI = 123.45, PERCENTUAL_IPI = "
        "5.14 WHERE NUMERO_ORDEM_COMPRA = " +
        numero);
    Abre(ordem, {[&] {
             EXPECT_EQ(editor->txtIPI->Caption(), "123,45");
             // 2,400.00 less 100.00 plus 123.45 of IPI; the instalments still add up to 2,300.00,
             // so the save below is refused, though the row keeps the new total.
             EXPECT_EQ(editor->txtTotalCompra->Caption(), "2.423,45");
             dialogs.Expect(DialogKind::Error,
                            "ATENÇÃO! O Valor Total das Parcelas das Condições Comerciais(R$ "
                            "2.300,00) está divergente do Valor Total da Compra(R$ 2.423,45). "
                            "Por favor verifique.");
             ui::ClickControl(*editor->B_Grava);
             SaiComParcelasDivergentes("2.300,00", "2.423,45");
         }});
    EXPECT_EQ(Gravado("IPI, VALOR_TOTAL", ordem), "123.45 2423.45");
    EXPECT_EQ(Mostrado(Le("SELECT SUM(VALOR_IPI) FROM ZEVRA_MAT.V_ITEM_COMPRA_VALOR WHERE "
                          "NUMERO_ORDEM_COMPRA = " +
                          numero)),
              "123.45");
}

// Saving checks the forecast and the justification the category asks for; each refusal keeps
// the window open and writes nothing, and the save goes through once they are mended.
TEST_F(EditorTest, TheChecksBeforeASaveRefuseUntilMended) {
    // The number must be read before the update below, because Ordem finds the order by its
    // observation and the update replaces that text.
    const double ordem = Ordem(kEmDigitacao);
    ComoDono(
        "UPDATE ZEVRA_MAT.ORDEM_COMPRA SET OBSERVACAO = 'Urgência' WHERE "
        "NUMERO_ORDEM_COMPRA = " +
        Numero(ordem));
    Abre(ordem, {[&] {
             // The forecast is the first thing this order lacks. It has no items yet, and neither
             // refusal in this test is about instalments.
             dialogs.Expect(DialogKind::Error,
                            "ATENÇÃO! É obrigatório informar o Prazo Entrega. Por favor verifique");
             ui::ClickControl(*editor->B_Grava);
             EXPECT_TRUE(editor->Modal());
             EXPECT_EQ(Escritas(), std::vector<std::string>{});

             Digita(*editor->edtCategoria, "40");  // "Compra emergencial" asks for a reason
             // Dates count in days, so this is a forecast seven days after issue. With the first
             // check satisfied, the next save gets as far as the justification.
             Campo("PREVISAO_ENTREGA").SetAsDateTime(Campo("DATA_EMISSAO").AsDateTime() + 7);
             dialogs.Expect(DialogKind::Warning,
                            "ATENÇÃO! A Categoria da Compra solicita que seja informado uma "
                            "justificativa com mais de 10 caracteres. Por favor verifique.");
             ui::ClickControl(*editor->B_Grava);
             EXPECT_TRUE(editor->Modal());
             // Unlike the instalments' check, which keeps the row's changes, these two refuse
             // before anything is written, so the trace stays empty.
             EXPECT_EQ(Escritas(), std::vector<std::string>{});

             editor->PageControl1->SetActivePage(editor->tsObservacao);
             ui::FocusByUser(*editor->edtJustificativa);
             ui::TypeText(*editor->edtJustificativa, "!!");
             // This save passes and closes the window itself, which is why the step ends without
             // Sai.
             ui::ClickControl(*editor->B_Grava);
         }});
    const std::string justificativa = Gravado("OBSERVACAO", ordem);
    // The box writes to OBSERVACAO. Comparing lengths alone accepts the two marks wherever the
    // caret put them, before or after the existing text.
    EXPECT_EQ(justificativa.size(), std::string("Urgência!!").size()) << justificativa;
    // The buyer types the code 40, but the order stores the category's internal key, so the
    // expected value is looked up and not written here.
    EXPECT_EQ(Gravado("ID_CATEGORIA_COMPRA_DIRETA", ordem),
              Mostrado(Le("SELECT ID_CATEGORIA_COMPRA_DIRETA FROM "
                          "ZEVRA_MAT.CATEGORIA_COMPRA_DIRETA WHERE CODIGO = 40")));
    EXPECT_EQ(Gravado("PREVISAO_ENTREGA - DATA_EMISSAO", ordem), "7");
    EXPECT_TRUE(errors.empty());
}

// Closing with header changes not yet saved asks; Yes saves once the checks pass and keeps
// the window open when they fail; No drops the changes.
TEST_F(EditorTest, ClosingWithChangesAsksAndYesSavesAfterTheChecks) {
    const double ordem = Ordem(kProntaParaFechar);
    Abre(ordem, {[&] {
                     editor->PageControl1->SetActivePage(editor->tsEntrega);
                     Digita(*editor->edtValorFrete, "50");
                     // Two dialogs from one attempt to close, in this order: Yes to the question
                     // starts a save, and the save runs into the check, 2,300.00 of instalments
                     // against 2,300.00 + 50.00 of freight.
                     dialogs.Expect(DialogKind::Confirmation, kGravar, ui::mrYes)
                         .Expect(DialogKind::Error,
                                 "ATENÇÃO! O Valor Total das Parcelas das Condições Comerciais(R$ "
                                 "2.300,00) está divergente do Valor Total da Compra(R$ 2.350,00). "
                                 "Por favor verifique.");
                     Sai();
                 },
                 [&] {
                     // The first step's Sai did not close the window, so a second step runs on the
                     // same open editor and leaves it by accepting the divergence.
                     EXPECT_TRUE(editor->Modal()) << "the checks refused the save";
                     SaiComParcelasDivergentes("2.300,00", "2.350,00");
                 }});
    EXPECT_EQ(Gravado("FRETE, VALOR_TOTAL", ordem), "50 2350")
        << "the instalments' check keeps the row's changes";

    Abre(ordem, {[&] {
             Digita(*editor->edtTransportadora, "1");
             // No drops the carrier, but the divergence was stored by the first visit, so the
             // question about the instalments still follows.
             dialogs.Expect(DialogKind::Confirmation, kGravar, ui::mrNo);
             SaiComParcelasDivergentes("2.300,00", "2.350,00");
         }});
    EXPECT_EQ(Gravado("SEQUENCIAL_TRANSPORTADORA", ordem), "NULL");
    EXPECT_TRUE(errors.empty());
}

// The buyer's road: a pending order, a carrier typed and a delivery place found by F3 in its
// box, the redispatch ticked, Ctrl+S; the tick is stored although the list shows it only, and
// the order opened again shows its destination.
TEST_F(EditorTest, ABuyerChangesTheHeaderAndSavesIt) {
    const double ordem = Ordem(kProntaParaFechar);
    framework::TF_PesquisaGlobalXE& pesquisa = *framework::Module().F_PesquisaGlobalXE;
    Abre(ordem, {[&] {
             editor->PageControl1->SetActivePage(editor->tsEntrega);
             Digita(*editor->edtTransportadora, "1");
             // Scheduled before F3 for the same reason as in the supplier's lookup: the key press
             // returns once the lookup has closed.
             QTimer::singleShot(0, [&pesquisa] {
                 pesquisa.Word_Search->SetText("centro");
                 ui::PressKey(*pesquisa.Word_Search, ui::VK_RETURN);
                 if (pesquisa.ModalResult() == ui::mrNone)
                     pesquisa.SetModalResult(ui::mrCancel);
             });
             ui::FocusByUser(*editor->edtLocalEntrega);
             ui::PressKey(*editor->edtLocalEntrega, ui::VK_F3);
             EXPECT_EQ(editor->txtLocalEntrega->Caption(), "Centro de distribuição Araucária");
             EXPECT_FALSE(editor->DBT_Destino->Visible());
             // The destination must appear with the click itself, before any save.
             ui::ClickControl(*editor->DBCkB_Redespacho);
             EXPECT_TRUE(editor->DBT_Destino->Visible());
             EXPECT_EQ(editor->DBT_Destino->Caption(), "( 01) Zevra Alimentos Ltda");
             // Sent to a box and not to the window, as when the buyer presses it while typing. The
             // totals agree, so the save closes the editor and no Sai is needed.
             ui::PressKey(*editor->edtLocalEntrega, 'S', {.ctrl = true});
         }});
    EXPECT_FALSE(editor->Visible());
    // In order: the carrier typed, the delivery place found by the lookup, the tick stored as 1,
    // and the total unchanged, since none of these changes touches an amount.
    EXPECT_EQ(
        Gravado("SEQUENCIAL_TRANSPORTADORA, SEQUENCIAL_LOCAL_ENTREGA, REDESPACHO, VALOR_TOTAL",
                ordem),
        "1 2 1 2300");
    // Opened again, the stored tick shows the destination at once.
    Abre(ordem, {[&] {
             EXPECT_TRUE(editor->DBCkB_Redespacho->Checked());
             EXPECT_TRUE(editor->DBT_Destino->Visible());
             Sai();
         }});
    EXPECT_TRUE(errors.empty());
}

// One material twice in an order is two items: the item editor changes and deletes each by
// its own key.
TEST_F(EditorTest, TwoItemsOfOneMaterialAreChangedAndDeletedApart) {
    const double ordem = Ordem(kProntaParaFechar);
    const std::string numero = Numero(ordem);
    // The second item copies the material and unit of the first and takes a new key from the
    // sequence: 2 x 150.00 = 300.00. Apart from the key, nothing that names the material tells the
    // two rows apart.
    ComoDono(
        "INSERT INTO ZEVRA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
        "CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, TIPO_APLICACAO, QUANTIDADE, VALOR_UNITARIO, "
        "VALOR_TOTAL) SELECT ZEVRA_MAT.SQ_ITEM_COMPRA.NEXTVAL, ANO_ORDEM_COMPRA, "
        "NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, 'A', 2, 150, 300 "
        "FROM ZEVRA_MAT.ITEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = " +
        numero);
    // Distributed, as an item of direct application must be to be saved.
    ComoDono(
        "INSERT INTO ZEVRA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA, "
        "CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR) SELECT "
        "ZEVRA_MAT.SQ_ITEM_COMPRA_CUSTO.NEXTVAL, MAX(ID_ITEM_COMPRA), 4, 13, 300 "
        "FROM ZEVRA_MAT.ITEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = " +
        numero);
    // Reads the items from the database in the order of their keys, as quantity x material, so one
    // string shows both which row changed and which one is left.
    const auto quantidades = [&] {
        return Le("SELECT LISTAGG(QUANTIDADE || 'x' || CODIGO_MATERIAL, ' ') FROM (SELECT * FROM "
                  "ZEVRA_MAT.ITEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = " +
                  numero + " ORDER BY ID_ITEM_COMPRA)")
            .text();
    };
    // Stops the test here if the setup is not as expected, since the later steps rely on there
    // being exactly these two rows.
    ASSERT_EQ(quantidades(), "16x331 2x331");
    directorders::TF_OrdemCompraDiretaDetalheItem& item = *editor->F_OrdemCompraDiretaDetalheItem;
    Abre(ordem, {[&] {
             EXPECT_EQ(editor->txtSubTotal->Caption(), "2.700,00");
             editor->Q_ItemCompra->Last();
             // The click does not return while the item editor is open, so WhileOpen is given both
             // the click and the steps to run inside that window.
             support::WhileOpen(item, [&] { ui::ClickControl(*editor->B_Altera); }, {[&] {
                                    // The item editor works on the same query as the grid, so the
                                    // row made current by Last is the row it changes.
                                    EXPECT_EQ(item.MainTable, editor->Q_ItemCompra);
                                    // Set through the field, so the item's own amount stays at
                                    // 300.00; that is why the subtotal further down is 300,00 and
                                    // not 3 x 150.00 = 450.00.
                                    editor->Q_ItemCompra->FieldByName("QUANTIDADE").SetAsFloat(3);
                                    ui::ClickControl(*item.B_Grava);
                                }});
             EXPECT_EQ(quantidades(), "16x331 3x331");
             // Now the other item: had the deletion gone by material, both rows would disappear
             // and the string below would be empty.
             editor->Q_ItemCompra->First();
             dialogs.Expect(DialogKind::Confirmation, kExcluir, ui::mrYes);
             ui::ClickControl(*editor->B_Exclui);
             EXPECT_EQ(quantidades(), "3x331");
             EXPECT_EQ(editor->txtSubTotal->Caption(), "300,00") << "the totals read again";
             // Deleting the item changed the order's total again, so the header has unsaved
             // changes. No leaves the total stored earlier: 2,400.00 + 300.00 - 100.00 = 2,600.00.
             dialogs.Expect(DialogKind::Confirmation, kGravar, ui::mrNo);
             // The item buttons saved the header with the items' 2,600.00.
             SaiComParcelasDivergentes("2.300,00", "2.600,00");
         }});
    EXPECT_TRUE(errors.empty());
}

// The item buttons save the header first, so that a new order exists before its first item.
TEST_F(EditorTest, TheItemButtonsSaveTheHeaderFirst) {
    const double ordem = Ordem(kProntaParaFechar);
    directorders::TF_OrdemCompraDiretaDetalheItem& item = *editor->F_OrdemCompraDiretaDetalheItem;
    Abre(ordem, {[&] {
             editor->PageControl1->SetActivePage(editor->tsEntrega);
             Digita(*editor->edtTransportadora, "1");
             editor->PageControl1->SetActivePage(editor->tsItens);
             support::WhileOpen(item, [&] { ui::ClickControl(*editor->B_Adiciona); }, {[&] {
                                    // Read from the database while the item editor is still open,
                                    // so the carrier must have been saved before that window came
                                    // up, not after it closed.
                                    EXPECT_EQ(Gravado("SEQUENCIAL_TRANSPORTADORA", ordem), "1");
                                    EXPECT_EQ(item.Caption(), "Detalhes Itens Compra Direta");
                                    // The new row's defaults are a change.
                                    dialogs.Expect(DialogKind::Confirmation, kGravar, ui::mrNo);
                                    ui::ClickControl(*item.B_Sair);
                                }});
             EXPECT_EQ(editor->grdItensView->RowCount(), 1) << "nothing was added";
             // No question is queued: the button already saved the carrier, and the total still
             // matches the instalments.
             Sai();
         }});
    // The one dialog is the item editor's, about its new row.
    EXPECT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(EditorTest, TheDivergenceTabShowsTheOrdersOccurrences) {
    Abre(Ordem(kRecebidaEmParte), {[&] {
             // Opened by a click on its tab, as the user does it, so that whatever the editor
             // loads when the page changes is exercised too.
             ui::ClickTab(*editor->tsOcorrencias);
             EXPECT_EQ(editor->PageControl1->ActivePage(), editor->tsOcorrencias);
             data::TQuery& itens = *editor->frameOcorrencias->Q_ItensOcorencias;
             // An assertion and not an expectation, because the next line reads the current row
             // and needs one to be there.
             ASSERT_EQ(itens.RecordCount(), 1);
             EXPECT_EQ(itens.FieldByName("DESCRICAO_SITUACAO").AsString(), "Aguardando Aprovação");
             EXPECT_EQ(editor->frameOcorrencias->Q_Historico->RecordCount(), 2);
             Sai();
         }});
    EXPECT_TRUE(errors.empty());
}

}  // namespace
