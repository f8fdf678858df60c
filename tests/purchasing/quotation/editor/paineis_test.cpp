// The quotation editor's participant panels offscreen: the copies' names, places and colours,
// the closed and open states, a process with fewer participants after one with more, a set
// that fails to build, the end of eight panels, and a user without update rights.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "processos_fixture.h"
#include "purchasing/credits/cotacao_compra_detalhe_credito.h"
#include "purchasing/quotation/editor/cotacao_compra_detalhe.h"
#include "quando_modal.h"
#include "support/gallery.h"
#include "support/while_open.h"
#include "ui/combo_box.h"
#include "ui/cx_grid.h"
#include "ui/image.h"
#include "ui/panel.h"
#include "ui/scroll_box.h"
#include "ui/speed_button.h"

namespace {

// Description of the demo process of five participants. FewerParticipantsHideTheSurplusPanels
// passes it to AbreLista and then locates the row by it, so it must match the DESCRICAO column
// letter for letter.
constexpr const char* kReposicao = "Reposição geral do almoxarifado";

// The inherited fixture supplies the session, the list window, the editor pointer and the
// collected errors. NoEditor takes a process description and a list of steps to run while the
// editor is open. The last step in these tests calls Sai(), since the editor has to be left before
// the opening call can return.
class PaineisTest : public purchasing_test::EditorCotacaoTest {
  protected:
    // Finds a control of participant n, counted from 1, as the common base class. Checks of
    // visibility, colour, hint or caption need no concrete type. Tests that need the items of a
    // combo box or the frames of an image call De with that type.
    ui::TControl& Controle(int n, const std::string& nome) { return De<ui::TControl>(n, nome); }
};

// The process has two participants, one odd and one even, which is enough to see both colour pairs
// and the step from one panel to the next.
TEST_F(PaineisTest, TwoParticipantsStandSideBySideInTheColoursOfTheirParity) {
    NoEditor(ProcessoComParticipantes(811, 2),
             {[&] {
                  // The field holds the highest participant number built so far, so two
                  // participants leave it at 2. Looking up a component of a third set then gives
                  // null, not an exception.
                  EXPECT_EQ(editor->FUltimoIndiceFornecedorCriado, 2);
                  EXPECT_EQ(editor->BuscaComponenteFornecedor("Upd_Fornecedor_3"), nullptr);
                  // A panel starts at (n - 1) * 420, so 0 for the first and 420 for the second.
                  // The body has a pale colour, while the header and the button strip share the
                  // stronger one.
                  struct Caso {
                      int n;
                      int left;
                      ui::TColor painel;
                      ui::TColor cabecalho;
                  } casos[] = {{1, 0, 0xFFFFD7, 0xFFFF00}, {2, 420, 0xCEFFFF, 0x00FFFF}};
                  for (const Caso& c : casos) {
                      SCOPED_TRACE(c.n);
                      EXPECT_TRUE(Controle(c.n, "pnlFornecedor").Visible());
                      EXPECT_EQ(Controle(c.n, "pnlFornecedor").Left(), c.left);
                      EXPECT_EQ(Controle(c.n, "pnlFornecedor").Color(), c.painel);
                      EXPECT_EQ(Controle(c.n, "PanelFornecedor").Color(), c.cabecalho);
                      EXPECT_EQ(Controle(c.n, "pnlBotoesFornecedor").Color(), c.cabecalho);
                      // The winner column is looked up by its whole name, such as
                      // cxGridFor_2VENCEDOR. The participant's number stands in the middle and no
                      // suffix follows.
                      EXPECT_NE(editor->BuscaComponenteFornecedor("cxGridFor_" +
                                                                  std::to_string(c.n) + "VENCEDOR"),
                                nullptr);
                  }
                  // Each copy shows its own participant's fields of the pivot.
                  auto& coluna = De<ui::TcxGridColumn>(2, "cxGridFor_2QUANTIDADE");
                  // Column and field names differ here: the column called QUANTIDADE reads
                  // QUANTIDADE_COMPRA_2. A copy still bound to another participant's field would
                  // show the wrong supplier's quantity.
                  EXPECT_EQ(coluna.FieldName, "QUANTIDADE_COMPRA_2");
                  // The winner column of copy 2 reads VENCEDOR without a number, unlike the
                  // quantity column. The field is common to the panels and does not belong to one
                  // participant.
                  EXPECT_EQ(dynamic_cast<ui::TcxGridColumn*>(
                                editor->BuscaComponenteFornecedor("cxGridFor_2VENCEDOR"))
                                ->FieldName,
                            "VENCEDOR");
                  // No web process for the company: a stored web format shows as e-mail.
                  EXPECT_EQ(De<ui::TComboBox>(1, "ComboProposta").Text(), "E-Mail");
                  // A set built while the editor is open keeps the template's send types until
                  // the editor is shown again.
                  editor->CriaComponentesFornecedor(3);
                  // The new set still offers the three entries of the template, although set 1,
                  // present since the editor was shown, already has the reduced list checked next.
                  EXPECT_EQ(De<ui::TComboBox>(3, "ComboProposta").Items(),
                            (std::vector<std::string>{"Fax", "E-Mail", "Web"}));
                  EXPECT_EQ(De<ui::TComboBox>(1, "ComboProposta").Items(),
                            (std::vector<std::string>{"Impresso", "E-Mail"}));
                  editor->MontarAbrirQueryMaterial();
              },
              [&] { Sai(); }});
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The third argument closes participant 2 and leaves 1 open, so one opening compares both states.
// The process is then opened again after the right is taken from ANA.
TEST_F(PaineisTest, AClosedParticipantKeepsOnlyTermAndConditionForTheExtensionRight) {
    // ANA has the extension right.
    NoEditor(ProcessoComParticipantes(812, 2, {2}),
             {[&] {
                  // With the right, delivery term and payment condition stay enabled on the closed
                  // panel and keep the window colour, which marks them as fields that can be typed
                  // in.
                  for (const char* nome : {"edtPrazoEntrega", "cmbPrazoPagamento"}) {
                      EXPECT_TRUE(Controle(2, nome).Enabled()) << nome;
                      EXPECT_EQ(Controle(2, nome).Color(), ui::clWindow) << nome;
                  }
                  for (const char* nome :
                       {"edtLocalEntrega", "edtMoeda", "edtValidade", "edtObservacao",
                        "edtValorFrete", "rdgFretePorConta", "ComboProposta", "btnEnviarProposta",
                        "btnExcluiFornecedor", "btnAdicDocumento"})
                      EXPECT_FALSE(Controle(2, nome).Enabled()) << nome;
                  // A locked field takes the body colour of its own panel, here that of an even
                  // participant, in place of the window colour.
                  EXPECT_EQ(Controle(2, "edtMoeda").Color(), 0xCEFFFF);
                  // The closing button works both ways: on a closed participant its caption offers
                  // to undo the closing, on an open one to close.
                  EXPECT_EQ(Controle(2, "btnEncerrarCotacao").Caption(),
                            "Desfazer Encerramento Cotação");
                  EXPECT_EQ(Controle(2, "imgFornecedor").Hint(), "Cotação encerrada");
                  // One frame means a picture is loaded. The open participant below has zero
                  // frames and an empty hint, so picture and hint go together.
                  EXPECT_EQ(De<ui::TImage>(2, "imgFornecedor").FrameCount(), 1);
                  // The open one: no request sent yet, so no picture.
                  EXPECT_TRUE(Controle(1, "edtMoeda").Enabled());
                  EXPECT_EQ(Controle(1, "btnEncerrarCotacao").Caption(), "Encerrar Cotação");
                  EXPECT_EQ(De<ui::TImage>(1, "imgFornecedor").FrameCount(), 0);
                  EXPECT_EQ(Controle(1, "imgFornecedor").Hint(), "");
              },
              [&] { Sai(); }});
    // The message after << is evaluated only when the assertion fails, so errors.front() is never
    // called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Without it the two are locked too.
    Session().execute(
        "UPDATE ZEVRA_RH.FUNCIONARIO SET PERMITE_PRORROGAR_ENTR_VENC = 0 WHERE USERNAME = 'ANA'");
    // The list window of the first opening is freed so that the next one does not reuse it after
    // the change of rights. The pointer is cleared because the object it named is gone.
    lista->Free();
    lista = nullptr;
    // The process built above is opened again by its description. Calling
    // ProcessoComParticipantes(812, ...) a second time would insert the same process twice.
    NoEditor("Processo de teste 812",
             {[&] {
                  // The same two fields as in the first opening, now disabled and in the panel
                  // colour.
                  for (const char* nome : {"edtPrazoEntrega", "cmbPrazoPagamento"}) {
                      EXPECT_FALSE(Controle(2, nome).Enabled()) << nome;
                      EXPECT_EQ(Controle(2, nome).Color(), 0xCEFFFF) << nome;
                  }
              },
              [&] { Sai(); }});
}

// The suffix is what ties a component name to its participant, so a number of two digits has to
// survive both when a name is taken apart and when a set is built.
TEST_F(PaineisTest, SuffixesAndAParticipantOfTwoDigits) {
    // The suffix includes the underscore: Q_Fornecedor_12 gives _12, not 12 or _2. A name without
    // a number, as in the template, gives an empty string.
    struct Caso {
        const char* nome;
        const char* sufixo;
    } casos[] = {{"Q_Fornecedor_12", "_12"}, {"cxGridFor_3", "_3"}, {"pnlFornecedor", ""}};
    for (const Caso& c : casos)
        EXPECT_EQ(purchasing::TF_CotacaoCompraDetalhe::SufixoNomeComponente(c.nome), c.sufixo)
            << c.nome;
    NoEditor(ProcessoComParticipantes(813, 1),
             {[&] {
                  // The process has one participant, so this call jumps from 1 straight to 12. The
                  // highest index then reads 12, which shows that it is not a count of
                  // participants.
                  editor->CriaComponentesFornecedor(12);
                  EXPECT_NE(editor->BuscaComponenteFornecedor("Q_Fornecedor_12"), nullptr);
                  // The quantity column carries the number twice, once after cxGridFor_ and once
                  // as the suffix.
                  EXPECT_NE(editor->BuscaComponenteFornecedor("cxGridFor_12QUANTIDADE_12"),
                            nullptr);
                  EXPECT_EQ(editor->FUltimoIndiceFornecedorCriado, 12);
                  editor->MontarAbrirQueryMaterial();
              },
              [&] { Sai(); }});
}

// A name already taken stops the copy midway: nothing of the set stays and it is not counted.
TEST_F(PaineisTest, ASetThatFailsToBuildIsRemovedWhole) {
    NoEditor(ProcessoComParticipantes(814, 1),
             {[&] {
                  // Takes one of the names that set 2 needs. Component names are unique within
                  // their owner, so the copy fails when it reaches this panel, after other parts
                  // may already exist.
                  ui::NewComponent<ui::TPanel>(*editor, "pnlAnexoFornecedor_2");
                  EXPECT_ANY_THROW(editor->CriaComponentesFornecedor(2));
                  // The names cover non-visual components, the outer panel, the grid and a field,
                  // so leftovers of different kinds would be noticed. The panel planted above is
                  // not in the list because it does not belong to the failed set.
                  for (const char* nome : {"Upd_Fornecedor_2", "Q_Fornecedor_2", "pnlFornecedor_2",
                                           "cxGridFor_2", "edtMoeda_2"})
                      EXPECT_EQ(editor->BuscaComponenteFornecedor(nome), nullptr) << nome;
                  EXPECT_EQ(editor->FUltimoIndiceFornecedorCriado, 1);
                  editor->MontarAbrirQueryMaterial();
              },
              [&] { Sai(); }});
}

// The same list window opens a process of two after the demo process of five.
TEST_F(PaineisTest, FewerParticipantsHideTheSurplusPanels) {
    // The process is inserted before the list opens, so that its row is there to be located.
    const std::string menor = ProcessoComParticipantes(815, 2);
    AbreLista(kReposicao);
    // This test does not go through NoEditor, so it sets the fixture's editor pointer itself.
    // Controle and the checks after the loop depend on it.
    editor = purchasing::F_CotacaoCompraDetalhe;
    // The order matters: five participants first, then two in the same editor. The other way round
    // there would be no surplus panels to hide.
    for (const std::string& descricao : {std::string(kReposicao), menor}) {
        ASSERT_TRUE(lista->Q_Maintable->Locate("DESCRICAO", descricao));
        // The last argument reports the editor as busy while FLoading is set or the material query
        // is not active, so that Sai() does not run in the middle of loading.
        support::WhileOpen(
            *editor, [&] { editor->AlteraRegistro(*lista->Q_Maintable); }, {[&] { Sai(); }},
            [this] { return editor->FLoading != nullptr || !editor->Q_Material->Active(); });
    }
    // Still 5 after the smaller process: surplus sets are hidden and kept, not destroyed, so the
    // index does not go down.
    EXPECT_EQ(editor->FUltimoIndiceFornecedorCriado, 5);
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(Controle(n, "pnlFornecedor").Visible(), n <= 2) << n;
    // The second panel was built for the larger process, so its caption shows that a reused set is
    // filled with the supplier of the process now open.
    EXPECT_EQ(Controle(2, "txtRazaoFornecedor").Caption(), "Embalagens Iguaçu");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Eight panels of 420 make a content of 3360, wide enough that the end lies beyond any short fixed
// scroll position.
TEST_F(PaineisTest, TheEndOfEightPanelsIsReachedAndTheStartAgain) {
    NoEditor(ProcessoComParticipantes(816, 8),
             {[&] {
                  ui::TScrollBox& caixa = *editor->ScrollBox1;
                  editor->SpeedButton2->Click();
                  EXPECT_GT(caixa.HorzScrollMax(),
                            817);  // beyond where a fixed position would stop
                  EXPECT_EQ(caixa.HorzScrollPosition(), caixa.HorzScrollMax());
                  const ui::TControl& ultimo = Controle(8, "pnlFornecedor");
                  // Checked while scrolled to the end: Left is still counted from the start of the
                  // content, so the right edge of panel 8 is 8 * 420 = 3360.
                  EXPECT_EQ(ultimo.Left() + ultimo.Width(), 8 * 420);
                  editor->SpeedButton3->Click();
                  EXPECT_EQ(caixa.HorzScrollPosition(), 0);
              },
              [&] { Sai(); }});
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The process is inserted before Connect changes the user, and the editor is opened after it, so
// that the rights it reads are those of CARLA.
TEST_F(PaineisTest, WithoutUpdateRightsNoPanelControlWrites) {
    const std::string descricao = ProcessoComParticipantes(817, 1);
    Connect("CARLA", 1);
    NoEditor(descricao, {[&] {
                             for (const char* nome :
                                  {"PanelFornecedorDados", "btnExcluiFornecedor",
                                   "btnAdicDocumento", "btnExcDocumento", "PanelFornecedorBotoes"})
                                 EXPECT_FALSE(Controle(1, nome).Enabled()) << nome;
                         },
                         [&] { Sai(); }});
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The credits notice opens the supplier's credits once a price typed meanwhile is stored.
TEST_F(PaineisTest, TheCreditsNoticeSavesThePendingItemRowFirst) {
    NoEditor("Embalagens e insumos da linha de wafer",
             {[&] {
                  data::TDataSet& itens = *editor->Q_Material;
                  // Edit() leaves the item row pending with an unsaved brand, the situation in
                  // which the click on the notice has to store it.
                  itens.Edit();
                  itens.FieldByName("MARCA_5").SetAsString("Marca digitada");
                  // Starts as dsEdit on purpose: if the credits window never opens, the variable
                  // keeps this value and the check below fails.
                  data::TDataSetState estado = data::TDataSetState::dsEdit;
                  // Registered before the click, because the click does not return until the modal
                  // window closes. The handler notes the state of the items while the window is
                  // up.
                  purchasing_test::QuandoModal<purchasing::TF_CotacaoCompraDetalheCredito>(
                      *editor, [&](purchasing::TF_CotacaoCompraDetalheCredito& janela) {
                          estado = itens.State();
                          janela.Close();
                      });
                  ui::TControl& aviso = Controle(5, "lblCreditoFornecedor");
                  aviso.OnClick(&aviso);
                  EXPECT_EQ(estado, data::TDataSetState::dsBrowse);
              },
              [&] { Sai(); }});
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The demo processes of the panels: five participants in their states, and eight scrolled
// to the end, for the picture gallery.
TEST_F(PaineisTest, GalleryOfTheDemoProcessesInTheirStates) {
    // The first process has one participant per state, so the hints and the credits notice are
    // checked before the picture is taken.
    NoEditor("Embalagens e insumos da linha de wafer",
             {[&] {
                  // Indexed by n - 1. Participants 4 and 5 have an empty hint, and of the five
                  // only the last shows the credits notice.
                  const char* hints[] = {"Cotação encerrada", "Fornecedor finalizou digitação",
                                         "Liberado para digitação de preços", "", ""};
                  for (int n = 1; n <= 5; ++n) {
                      EXPECT_EQ(Controle(n, "imgFornecedor").Hint(), hints[n - 1]) << n;
                      EXPECT_EQ(Controle(n, "lblCreditoFornecedor").Visible(), n == 5) << n;
                  }
                  EXPECT_EQ(De<ui::TComboBox>(4, "ComboProposta").Text(), "Impresso");
                  support::Gallery(*editor, "cotacao_compra_detalhe-cinco_participantes");
              },
              [&] { Sai(); }});
    NoEditor("Cotação ampla de insumos e embalagens",
             {[&] {
                  // Scrolls to the last panels first, so that the picture shows the end of the
                  // eight.
                  editor->SpeedButton2->Click();
                  support::Gallery(*editor, "cotacao_compra_detalhe-oito_participantes");
              },
              [&] { Sai(); }});
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
