// The quotation editor offscreen, opened from the quotation list on the demo processes and on
// processes of the test's own: the buttons in each state of a process, a process without
// participants, the per-item editability of the participants' cells, the winner guard, a user
// without update rights, and Cancel in the closing question.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "processos_fixture.h"
#include "purchasing/quotation/cotacao_compra.h"
#include "purchasing/quotation/cotacao_compra_ultimas_compras.h"
#include "purchasing/quotation/editor/cotacao_compra_detalhe.h"
#include "quando_modal.h"
#include "rtl/exceptions.h"
#include "support/gallery.h"
#include "support/module_test.h"
#include "support/while_open.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/cx_date_edit.h"
#include "ui/cx_grid.h"
#include "ui/image.h"
#include "ui/panel.h"
#include "ui/speed_button.h"

namespace {

using purchasing::TF_CotacaoCompraUltimasCompras;
using purchasing_test::IdCotacao;
using purchasing_test::IdParticipante;
using purchasing_test::kAno;
using purchasing_test::QuandoModal;

// NoEditor opens the editor on the process with the given description and runs the steps in order;
// the last step leaves through Sai(). Inside the steps, the tests read the shared lista and
// editor, type into participants' cells with Digita and reach panel controls with De. What was or
// wasn't written is checked in the database, mostly after the editor has closed. Tests that change
// quotes work on process 801, built by ProcessoComEncerrada before the editor opens, while the
// demo processes serve for reading states and captions.
constexpr const char* kReposicao = "Reposição geral do almoxarifado";
constexpr const char* kApurado = "Caixas e fitas para o estoque de embalagens";
constexpr const char* kFechado = "Farinha integral e amido para a linha de integrais";
// Compared with the text of the dialog the editor raises, so it must match it exactly.
constexpr const char* kEncerrada = "Não é possível alterar os dados, a cotação está encerrada!";

class CotacaoCompraDetalheTest : public purchasing_test::EditorCotacaoTest {
  protected:
    // Process 1999/801: two participants, the second closed; the first quotes the first item
    // by name (sugar 111, row 0) and not the second (flour 101, row 1).
    void ProcessoComEncerrada(bool comVencedor = false) {
        purchasing_test::Processos(Session()).Processo(801, "D", 1, 1, "Processo de teste 801");
        // One request of 100 units for each material. MAX + 1 is taken anew by each INSERT, so the
        // second gets the number after the first. The row is selected from MATERIAL: a code that
        // isn't there would insert nothing and raise no error.
        for (int material : {101, 111})
            Session().execute(
                "INSERT INTO ZEVRA_MAT.SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, "
                "CODIGO_EMPRESA, DATA, CODIGO_MATERIAL, QUANTIDADE, CODIGO_UNIDADE_MEDIDA, "
                "APROVADO, ANO_PROCESSO, NUMERO_PROCESSO) "
                "SELECT :1, (SELECT MAX(NUMERO_SOLICITACAO) + 1 FROM "
                "ZEVRA_MAT.SOLICITACAO_COMPRA), "
                "1, TRUNC(SYSDATE) - 2, :2, 100, CODIGO_UNIDADE_MEDIDA, 'S', :1, 801 "
                "FROM ZEVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :2",
                {kAno, material});
        // Order 1 becomes supplier 1001 with ENCERRADA 0 (open), order 2 becomes supplier 1002
        // with ENCERRADA 1 (closed).
        for (int ordem : {1, 2})
            Session().execute(
                "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR (ID_COTACAO_COMPRA_FORNECEDOR, "
                "ID_COTACAO_COMPRA, CODIGO_FORNECEDOR, ORDEM, ENCERRADA) VALUES (:1, :2, :3, :4, "
                ":5)",
                {IdParticipante(801, ordem), IdCotacao(801), 1000 + ordem, ordem,
                 ordem == 2 ? 1 : 0});
        // Every quote is 100 units at 2, total 200. The tests that expect no write compare the
        // price with this 2.
        auto cota = [&](int ordem, int material, int vencedor) {
            Session().execute(
                "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_MATERIAL (ID_COTACAO_COMPRA_FORNECEDOR, "
                "CODIGO_MATERIAL, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, VENCEDOR) "
                "VALUES (:1, :2, 100, 2, 200, :3)",
                {IdParticipante(801, ordem), material, vencedor});
        };
        // Participant 1 gets no row for 101, and that gap is what makes its flour cell refuse
        // input. With comVencedor the winner is participant 2's flour, an item participant 1
        // doesn't quote, so a test editing participant 1's sugar shows that the guard looks beyond
        // the edited cell.
        cota(1, 111, 0);
        cota(2, 101, comVencedor ? 1 : 0);
        cota(2, 111, 0);
    }
    // Reads the sugar price of participant 1 from the table and not from the editor's dataset, so
    // an edit still pending in the editor doesn't show here. It is 2 until something is saved.
    double PrecoDoPrimeiro() {
        return Session()
            .queryValue(
                "SELECT VALOR_UNITARIO FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL "
                "WHERE ID_COTACAO_COMPRA_FORNECEDOR = :1 AND CODIGO_MATERIAL = 111",
                {IdParticipante(801, 1)})
            .asReal();
    }
};

// What one process should show. The rows in the test are filled by position and most fields are
// bool, so a new or moved field must be matched in each row by hand; the compiler won't notice two
// swapped flags.
struct EstadoBotoes {
    const char* processo;
    const char* vencedor;
    bool vencedorHabilitado;
    const char* fechar;
    bool fecharHabilitado;
    // Expected of both the invitation button and the button that adds a supplier.
    bool convite;
    bool solicitacoes;
    // Also decides the Redespacho check box, which must be enabled exactly when the orders box is
    // hidden.
    bool ordensVisiveis;
    // This flag and the next are read from the panel of participant 1 only.
    bool vencedorParticipante;
    bool encerrarParticipante;
};

TEST_F(CotacaoCompraDetalheTest, ButtonsFollowTheStateOfTheProcess) {
    // The first process is closed: it can only be reopened, and its orders show. The second has a
    // winner, which can be cleared, or the purchase can be closed. The third has no winner yet, so
    // closing is disabled while invitations and requests stay open. The ampersand marks the
    // shortcut letter and is part of the compared caption.
    const std::vector<EstadoBotoes> estados = {
        {kFechado, "Limpar Venced&or", false, "&Reabrir Compra", true, false, false, true, false,
         false},
        {kApurado, "Limpar Venced&or", true, "&Fechar Compra", true, false, false, false, true,
         false},
        {kReposicao, "&Obter Vencedor", false, "&Fechar Compra", false, true, true, false, false,
         true},
    };
    for (const EstadoBotoes& e : estados) {
        // Names the process in a failure message, since the same checks run for all three.
        SCOPED_TRACE(e.processo);
        NoEditor(e.processo, {[&] {
                                  EXPECT_EQ(editor->b_vencedor->Caption(), e.vencedor);
                                  EXPECT_EQ(editor->b_vencedor->Enabled(), e.vencedorHabilitado);
                                  EXPECT_EQ(editor->b_FecharCotacao->Caption(), e.fechar);
                                  EXPECT_EQ(editor->b_FecharCotacao->Enabled(), e.fecharHabilitado);
                                  EXPECT_EQ(editor->b_EnviarConvite->Enabled(), e.convite);
                                  EXPECT_EQ(editor->btnAdicionaFornecedor->Enabled(), e.convite);
                                  EXPECT_EQ(editor->b_AdicionaSolicitacao->Enabled(),
                                            e.solicitacoes);
                                  EXPECT_EQ(editor->b_ExcluiSolicitacao->Enabled(), e.solicitacoes);
                                  EXPECT_EQ(editor->gbOrdensCompras->Visible(), e.ordensVisiveis);
                                  EXPECT_EQ(editor->DBCkB_Redespacho->Enabled(), !e.ordensVisiveis);
                                  EXPECT_EQ(De<ui::TControl>(1, "btnVencedor").Enabled(),
                                            e.vencedorParticipante);
                                  EXPECT_EQ(De<ui::TControl>(1, "btnEncerrarCotacao").Enabled(),
                                            e.encerrarParticipante);
                              },
                              [&] { Sai(); }});
        // This test opens the editor once per process, so the list of the finished round is freed
        // here. The pointer is cleared because it would otherwise refer to a destroyed form.
        lista->Free();
        lista = nullptr;
    }
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The header is the list's own row and company, handed over by the list that opens the editor.
TEST_F(CotacaoCompraDetalheTest, TheHeaderShowsTheListsProcessAndCompany) {
    NoEditor(kReposicao, {[&] {
                              const data::TDataSet& processo = *lista->Q_Maintable;
                              // Checked first because two empty texts would pass the comparison
                              // that follows.
                              EXPECT_FALSE(editor->DBText2->Caption().empty());
                              EXPECT_EQ(editor->DBText2->Caption(),
                                        processo.FieldByName("PROCESSO_COMPRA").AsString());
                              EXPECT_EQ(editor->DBText1->Caption(),
                                        processo.FieldByName("DESCRICAO_LOCAL").AsString());
                              // Compares addresses: the field must be bound to the list's own data
                              // source, not to another one with equal values.
                              EXPECT_EQ(editor->DBEdit2->DataSource(), &lista->FonteProcesso());
                              EXPECT_EQ(editor->DBT_Destino->Caption(),
                                        lista->Q_Empresa->FieldByName("RAZAO_SOCIAL").AsString());
                          },
                          [&] { Sai(); }});
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The restocking process holds traced items: their mark shows beside the item buttons, not
// under them.
TEST_F(CotacaoCompraDetalheTest, TracedItemsShowTheirMark) {
    NoEditor(kReposicao,
             {[&] {
                  const ui::TControl& marca = *editor->imgBRCFOOD;
                  // Without traced items the visibility of the mark would prove nothing, so the
                  // test stops here.
                  ASSERT_GT(editor->FItensRastreados, 0);
                  EXPECT_TRUE(marca.Visible());
                  EXPECT_EQ(editor->imgBRCFOOD->FrameCount(), 1);
                  // The element type is spelled out so that buttons of different classes convert
                  // to one common base pointer.
                  for (const ui::TControl* botao : std::initializer_list<const ui::TControl*>{
                           editor->b_AdicionaSolicitacao, editor->b_ExcluiSolicitacao,
                           editor->btnAdicionaFornecedor}) {
                      // The mark must start at or past the button's right edge, or lie wholly
                      // below or wholly above it. Touching edges pass: for a button at Left 10
                      // with Width 80, a mark in the same row passes at 90 and fails at 89. A mark
                      // to the left in the same row isn't accepted.
                      const bool aoLado = marca.Left() >= botao->Left() + botao->Width() ||
                                          marca.Top() >= botao->Top() + botao->Height() ||
                                          botao->Top() >= marca.Top() + marca.Height();
                      EXPECT_TRUE(aoLado) << botao->Name();
                  }
              },
              [&] { Sai(); }});
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(CotacaoCompraDetalheTest, EveryParticipantGetsItsColumnsBesideTheIdealValue) {
    NoEditor(kReposicao,
             {[&] {
                  // One row per material, with numbered columns for each participant, such as
                  // VENCEDOR_5.
                  data::TDataSet& pivot = *editor->Q_Material;
                  // Twenty request lines, the flour on two of them.
                  EXPECT_EQ(pivot.RecordCount(), 19);
                  // Finding number 5 but not number 6 shows that the columns stop at the fifth
                  // participant.
                  EXPECT_NE(pivot.FindField("VENCEDOR_5"), nullptr);
                  EXPECT_EQ(pivot.FindField("VENCEDOR_6"), nullptr);
                  for (int n = 1; n <= 5; ++n)
                      EXPECT_TRUE(De<ui::TPanel>(n, "pnlFornecedor").Visible()) << n;
                  EXPECT_GT(pivot.FieldByName("TOTAL_MENOR_VALOR").AsFloat(), 0);
                  EXPECT_FALSE(editor->Q_Dados_Empresa->FieldByName("NOME_COMPRADOR").IsNull());
                  // The footer shows formatted text, so it is compared with DisplayText() and not
                  // with the raw number.
                  EXPECT_EQ(editor->cxGrid5DBTableView1->FooterText(0),
                            pivot.FieldByName("TOTAL_MENOR_VALOR").DisplayText());
              },
              [&] { Sai(); }});
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The closing button of an open participant and the send buttons are set by the panels; in a
// Spanish session they read "Encerrar Cotação" and the Portuguese of each sending format.
TEST_F(CotacaoCompraDetalheTest, TheButtonsThePanelsSetFollowTheLanguage) {
    // Both this parameter and the language are set before NoEditor, so the panels are built with
    // them in force.
    Session().execute(
        "UPDATE ZEVRA_MAT.PARAMETRO_MATERIAIS SET UTILIZA_PROCESSO_WEB = 1 WHERE CODIGO_EMPRESA "
        "= 1");
    SetLanguage(2);
    NoEditor(
        "Embalagens e insumos da linha de wafer",
        {[&] {
             // Participant 3 is open and offers closing; participant 1 is already closed, so the
             // same button offers to undo it.
             EXPECT_EQ(De<ui::TSpeedButton>(3, "btnEncerrarCotacao").Caption(), "Cerca Cotación");
             EXPECT_EQ(De<ui::TSpeedButton>(1, "btnEncerrarCotacao").Caption(),
                       "Deshacer Cierre Cotación");
             // Participants 2, 3 and 4 each have a different sending format, which covers the
             // three captions.
             EXPECT_EQ(De<ui::TSpeedButton>(2, "btnEnviarProposta").Caption(), "Enviar Invitación");
             EXPECT_EQ(De<ui::TSpeedButton>(3, "btnEnviarProposta").Caption(), "Enviar Propuesta");
             EXPECT_EQ(De<ui::TSpeedButton>(4, "btnEnviarProposta").Caption(),
                       "Imprimir Propuesta");
         },
         [&] {
             // Portuguese is restored before leaving, so the editor closes in the language the
             // other tests run in.
             SetLanguage(1);
             Sai();
         }});
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(CotacaoCompraDetalheTest, AProcessWithoutParticipants) {
    purchasing_test::Processos(Session()).Processo(802, "D", 1, 1, "Processo de teste 802");
    NoEditor("Processo de teste 802", {[&] {
                                           // With no participants the pivot has only its 15 fixed
                                           // columns. Adding a fixed column to the query changes
                                           // this number.
                                           EXPECT_EQ(editor->Q_Material->FieldCount(), 15);
                                           EXPECT_FALSE(editor->b_vencedor->Enabled());
                                           EXPECT_TRUE(editor->b_AdicionaSolicitacao->Enabled());
                                           EXPECT_TRUE(editor->btnAdicionaFornecedor->Enabled());
                                       },
                                       [&] { Sai(); }});
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(CotacaoCompraDetalheTest, ParticipantCellsAreEditableOnlyWhereTheyQuoteAndAreOpen) {
    ProcessoComEncerrada();
    NoEditor("Processo de teste 801",
             {[&] {
                  // Digita takes the participant from 1, the row from 0, the field and the text,
                  // and tells whether the cell took the input. Row 1 is the flour, row 0 the
                  // sugar.
                  EXPECT_FALSE(Digita(1, 1, "VALOR_UNITARIO", "3"));  // not quoted
                  EXPECT_FALSE(Digita(2, 0, "VALOR_UNITARIO", "3"));  // closed
                  EXPECT_TRUE(Digita(1, 0, "VALOR_UNITARIO", "3"));
                  // Saves the pending 3, so that the price read after closing is no longer the
                  // initial 2.
                  editor->AtualizaDadosMateriais();
              },
              [&] { Sai(); }});
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_DOUBLE_EQ(PrecoDoPrimeiro(), 3);
}

TEST_F(CotacaoCompraDetalheTest, AWinnerClosesTheQuotationAndNothingIsWritten) {
    ProcessoComEncerrada(true);
    NoEditor("Processo de teste 801",
             {[&] {
                  // The cell still takes the 9 although there is a winner: the guard acts on
                  // saving, not on typing.
                  ASSERT_TRUE(Digita(1, 0, "VALOR_UNITARIO", "9"));
                  // The answer is registered before the call, because the dialog opens inside it.
                  dialogs.Expect(ui::DialogKind::Information, kEncerrada, ui::mrOk);
                  EXPECT_THROW(editor->AtualizaDadosMateriais(), rtl::EAbort);
                  // The abort leaves the row in edit with the 9 pending. Cancel() below drops it,
                  // so leaving finds no changed item to ask about.
                  EXPECT_EQ(editor->Q_Material->State(), data::TDataSetState::dsEdit);
                  editor->Q_Material->Cancel();
              },
              [&] { Sai(); }});
    EXPECT_DOUBLE_EQ(PrecoDoPrimeiro(), 2);
}

// The item list's button column opens the item's last purchases and stock.
TEST_F(CotacaoCompraDetalheTest, TheItemsDetailsButtonShowsItsLastPurchases) {
    ProcessoComEncerrada();
    NoEditor("Processo de teste 801",
             {[&] {
                  // Moves to the flour first, because the clicked row is worked out from the
                  // current record.
                  ASSERT_TRUE(editor->Q_Material->Locate("CODIGO_MATERIAL", 101));
                  std::string material;
                  // Registered before the click: the window is modal, so the click returns only
                  // once this callback has closed it. The text is copied out because the window
                  // isn't available afterwards.
                  QuandoModal<TF_CotacaoCompraUltimasCompras>(
                      *editor, [&](TF_CotacaoCompraUltimasCompras& janela) {
                          material = janela.edtMaterial->Text();
                          janela.Close();
                      });
                  auto* detalhes = editor->cxGridDBTableView5;
                  // The button call takes a position among the visible columns, so the column is
                  // found by name. If it is hidden, coluna stays -1 and the assertion stops the
                  // test before the click.
                  int coluna = -1;
                  for (int c = 0; c < detalhes->VisibleColumnCount(); ++c)
                      if (detalhes->VisibleColumn(c).Name() == "cxGridDBTableView5DETALHES")
                          coluna = c;
                  ASSERT_GE(coluna, 0);
                  EXPECT_TRUE(detalhes->CellHasButton(coluna));
                  // RecNo() counts from 1 and grid rows from 0: the flour is record 2, so row 1 is
                  // clicked.
                  detalhes->CellButtonClicked(editor->Q_Material->RecNo() - 1, coluna);
                  EXPECT_EQ(material, "101");
              },
              [&] { Sai(); }});
}

TEST_F(CotacaoCompraDetalheTest, RemovingAMaterialsRequestRebuildsTheItems) {
    ProcessoComEncerrada();
    NoEditor("Processo de teste 801",
             {[&] {
                  // Process 801 has one request per material, so removing the flour's request must
                  // take its whole row away and leave 1 of the 2.
                  ASSERT_EQ(editor->Q_Material->RecordCount(), 2);
                  ASSERT_TRUE(editor->Q_Material->Locate("CODIGO_MATERIAL", 101));
                  // The request to delete is that of the current item, hence the Locate before the
                  // click.
                  dialogs.Expect(ui::DialogKind::Confirmation, "Deseja excluir a solicitação?",
                                 ui::mrYes);
                  editor->b_ExcluiSolicitacao->Click();
                  EXPECT_EQ(editor->Q_Material->RecordCount(), 1);
                  EXPECT_FALSE(editor->Q_Material->Locate("CODIGO_MATERIAL", 101));
              },
              [&] { Sai(); }});
    EXPECT_TRUE(errors.empty()) << errors.front();
    // The filter is on the process number, so the count is 0 whether the request was deleted or
    // only detached from the process.
    EXPECT_EQ(Session()
                  .queryValue("SELECT COUNT(*) FROM ZEVRA_MAT.SOLICITACAO_COMPRA WHERE "
                              "NUMERO_PROCESSO = 801 AND CODIGO_MATERIAL = 101")
                  .asInteger(),
              0);
}

TEST_F(CotacaoCompraDetalheTest, WithoutUpdateRightsNothingWrites) {
    ProcessoComEncerrada();
    // The user changes only after the process has been inserted, so the setup runs with the
    // fixture's first connection.
    Connect("CARLA", 1);
    NoEditor("Processo de teste 801",
             {[&] {
                  EXPECT_TRUE(editor->NO_Update);
                  // The same cell accepts input in the test of editable cells, so the refusal here
                  // comes from the missing rights and not from the quote.
                  EXPECT_FALSE(Digita(1, 0, "VALOR_UNITARIO", "3"));
                  EXPECT_FALSE(editor->cxGridDBTableView5->Editing);
                  EXPECT_FALSE(De<ui::TPanel>(1, "PanelFornecedorBotoes").Enabled());
              },
              [&] { Sai(); }});
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_DOUBLE_EQ(PrecoDoPrimeiro(), 2);
}

TEST_F(CotacaoCompraDetalheTest, CancelInTheClosingQuestionKeepsTheEdits) {
    ProcessoComEncerrada();
    NoEditor(
        "Processo de teste 801",
        {[&] {
             // Two edits are left pending in different datasets, the description in the list's
             // process row and the price in the editor's items. Cancel must keep both.
             lista->Q_Maintable->Edit();
             lista->Q_Maintable->FieldByName("DESCRICAO").SetAsString("PROCESSO DE TESTE 801 X");
             ASSERT_TRUE(Digita(1, 0, "VALOR_UNITARIO", "5"));
             dialogs.Expect(ui::DialogKind::Confirmation,
                            "Dados alterados. Deseja gravar o registro?", ui::mrCancel);
             // Answered with Cancel, so the editor stays open and the next step finds it still
             // running.
             Sai();
         },
         [&] {
             EXPECT_TRUE(editor->Modal());
             EXPECT_EQ(editor->Q_Material->State(), data::TDataSetState::dsEdit);
             EXPECT_EQ(lista->Q_Maintable->FieldByName("DESCRICAO").AsString(),
                       "PROCESSO DE TESTE 801 X");
             // The 5 is only in the dataset; the table still has the initial price.
             EXPECT_DOUBLE_EQ(PrecoDoPrimeiro(), 2);
             // The question comes again on the second attempt. No discards both edits and lets the
             // editor close.
             dialogs.Expect(ui::DialogKind::Confirmation,
                            "Dados alterados. Deseja gravar o registro?", ui::mrNo);
             Sai();
         }});
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The session is Spanish before the editor is made, as the module's hand-over sets it: the
// editor's own rows came after its base's table had taken the language and stayed Portuguese.
TEST_F(CotacaoCompraDetalheTest, AnEditorMadeInASpanishSessionShowsSpanish) {
    SetLanguage(2);
    // Made without NoEditor, since the test is about creation and never opens the editor on a
    // process. Once the list exists, the global already points to the editor.
    lista = ui::CreateForm<purchasing::TF_CotacaoCompra>(nullptr);
    editor = purchasing::F_CotacaoCompraDetalhe;
    EXPECT_EQ(editor->B_Sair->Caption(), "&Salir");
    EXPECT_EQ(editor->lblDescricao->Caption(), "Descripción");
    EXPECT_EQ(editor->btnEncerrarCotacao->Caption(), "Cerca Cotación");
    EXPECT_EQ(editor->cxGridForVALOR_UNITARIO->Caption, "Unitario");
    EXPECT_EQ(editor->b_ExcluiSolicitacao->Hint(), "Excluir Solicitud");
    // Switching the language while the editor exists must translate it in place; it isn't created
    // again.
    SetLanguage(1);
    EXPECT_EQ(editor->B_Sair->Caption(), "&Sair");
    EXPECT_EQ(editor->b_ExcluiSolicitacao->Hint(), "Excluir Solicitação");
}

// The five-participant demo process in the three languages, for the picture gallery.
TEST_F(CotacaoCompraDetalheTest, GalleryInItsLanguages) {
    GaleriaNosIdiomas(kReposicao, "cotacao_compra_detalhe-");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
