// The parameter editor offscreen over the list's row: how it opens for a new and for a stored
// row, the company choice that refuses a company with parameters, a refused save that keeps
// what the user typed, a row another session saved after the opening that is not written over,
// the save button's own steps, and a save that reaches the database.
#include <gtest/gtest.h>

#include <string>

#include "parametros_fixture.h"
#include "rtl/exceptions.h"
#include "support/real_input.h"
#include "ui/db_edit.h"

namespace {

using materials_test::ParametrosMateriaisTest;
using ui::DialogKind;

using EditorTest = ParametrosMateriaisTest;

// The button click opens the editor modally and returns only once it has closed, so the checks are
// handed to WhileOpen as a step that runs while the editor shows. The same window is opened twice,
// first from B_Novo and then from B_Altera, to compare the two states of the company combo.
TEST_F(EditorTest, ANewRowOpensOnGeralWithTheCompanyToChooseAStoredOneWithItFixed) {
    Open();
    WhileOpen([&] { ui::ClickControl(*window_->B_Novo); }, {[&] {
                  auto& e = Editor();
                  EXPECT_EQ(e.Caption(), "Detalhes de Parâmetros do Módulo Suprimentos");
                  EXPECT_EQ(e.PageControl1->ActivePage(), e.TabSheet1);
                  EXPECT_EQ(e.PageControl2->ActivePage(), e.tsGeral);
                  EXPECT_EQ(e.PageControl3->ActivePage(), e.TabSheet5);
                  EXPECT_TRUE(e.DBLookupComboBox1->Enabled());
                  EXPECT_EQ(e.DBLookupComboBox1->Text(), "");
                  EXPECT_EQ(e.ActiveControl(), e.DBLookupComboBox1);
                  // NO_Update is set before Close because no dialog answer is queued here. A
                  // closing that leaves it unset over changed data is met by the question whether
                  // to save, as the test with the other session's row shows.
                  e.NO_Update = true;
                  e.Close();
              }});
    WhileOpen([&] { ui::ClickControl(*window_->B_Altera); }, {[&] {
                  auto& e = Editor();
                  EXPECT_FALSE(e.DBLookupComboBox1->Enabled());
                  EXPECT_EQ(e.DBLookupComboBox1->KeyValue().ToDouble(), 1);
                  e.NO_Update = true;
                  e.Close();
              }});
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The refusal has to undo the pick, not just report it: the key in the row goes back to null, the
// combo to -1, and the focus returns to the combo so that the user can choose again.
TEST_F(EditorTest, ACompanyThatHasParametersCannotBeChosenForANewRow) {
    Open();
    dialogs.Expect(DialogKind::Error,
                   "Já existe cadastro de Parâmetros Materiais para esta empresa !");
    WhileOpen([&] { ui::ClickControl(*window_->B_Novo); }, {[&] {
                  auto& combo = *Editor().DBLookupComboBox1;
                  // A pick writes the key into the row and clicks, as the branch's does here.
                  Set("CODIGO_EMPRESA", "2");
                  // The handler is called directly with the combo as sender, so its EAbort arrives
                  // here and can be checked.
                  EXPECT_THROW(combo.OnClick(&combo), rtl::EAbort);
                  EXPECT_TRUE(Lista().FieldByName("CODIGO_EMPRESA").IsNull());
                  EXPECT_EQ(combo.KeyValue().ToDouble(), -1);
                  EXPECT_EQ(Editor().ActiveControl(), &combo);
                  Editor().NO_Update = true;
                  Editor().Close();
              }});
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_TRUE(errors.empty()) << "the choice stops silently";
}

// The first step is refused for the empty port and the second corrects only the port. The title
// typed in the first step is not set again, so finding it stored proves that the refusal left the
// row's edit intact.
TEST_F(EditorTest, ARefusedSaveKeepsWhatTheUserTypedAndTheNextSaveStoresIt) {
    Open();
    dialogs.Expect(DialogKind::Information, "Porta Impressão Etiquetas Deve Ser Informado !");
    WhileOpen([&] { ui::ClickControl(*window_->B_Altera); },
              {[&] {
                   Set("COMPLEMENTO_TITULO", "Compras da matriz");
                   Set("PORTA_IMPRESSAO_ETIQUETAS", "");
                   ui::ClickControl(*Editor().B_Grava);
               },
               [&] {
                   EXPECT_TRUE(Editor().Modal()) << "the editor stays open";
                   EXPECT_EQ(Lista().State(), data::TDataSetState::dsEdit);
                   EXPECT_EQ(Lista().FieldByName("COMPLEMENTO_TITULO").AsString(),
                             "Compras da matriz");
                   // The refusal ends the database transaction but not the dataset's edit. Both
                   // halves matter: an open transaction would keep its locks while the user types,
                   // and a cancelled edit would lose the text.
                   EXPECT_FALSE(Database1().InTransaction()) << "rolled back";
                   EXPECT_EQ(Stored("COMPLEMENTO_TITULO").front(), "");
                   Set("PORTA_IMPRESSAO_ETIQUETAS", "LPT2");
                   // A save that succeeds closes the editor itself, so this last step needs no
                   // Close.
                   ui::ClickControl(*Editor().B_Grava);
               }});
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Both columns are joined into one string, so a single comparison shows that the text from the
    // first step and the port from the second were stored together.
    EXPECT_EQ(Stored("COMPLEMENTO_TITULO || ' ' || PORTA_IMPRESSAO_ETIQUETAS").front(),
              "Compras da matriz LPT2");
}

// Another session saves company 1's row after the editor opened on it: the save through the
// button is refused with its message and writes nothing, closing offers to drop the typing,
// and the other session's value stays.
TEST_F(EditorTest, ARowAnotherSessionSavedAfterTheOpeningIsNotWrittenOver) {
    const std::string alterado =
        "Os parâmetros desta empresa foram alterados depois que esta tela os leu! Por favor, "
        "saia e entre novamente nesta tela para atualizá-la!";
    Open();
    WhileOpen([&] { ui::ClickControl(*window_->B_Altera); }, {[&] {
                  // The other session writes after the editor has read the row, and into a column
                  // the user does not touch. If the save wrote the whole row from what it had
                  // read, the 77 would be lost.
                  owner_->execute(
                      "UPDATE ZEVRA_MAT.PARAMETRO_MATERIAIS SET TAMANHO_MAXIMO_ANEXO = 77 "
                      "WHERE CODIGO_EMPRESA = 1");
                  // The text goes in through a real click and real keys instead of Set, so the
                  // focus and the edit's own handling take part in the save that follows.
                  support::Click(*Editor().DBEdit1);
                  support::Type("Compras da matriz");
                  dialogs.Expect(DialogKind::Error, alterado);
                  support::Click(*Editor().B_Grava);
                  EXPECT_TRUE(Editor().Modal());
                  EXPECT_FALSE(Writes());
                  // The three dialogs are one chain. Yes to saving leads to the same refusal
                  // again, and only then comes the offer to discard, where Yes lets the editor
                  // close.
                  dialogs
                      .Expect(DialogKind::Confirmation,
                              "Dados alterados. Deseja gravar o registro?", ui::mrYes)
                      .Expect(DialogKind::Error, alterado)
                      .Expect(DialogKind::Confirmation,
                              "Não foi possível gravar as alterações. Deseja descartá-las e "
                              "fechar a tela?",
                              ui::mrYes);
                  support::CloseByTitleBar(Editor());
              }});
    EXPECT_FALSE(Editor().Modal());
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_TRUE(errors.empty()) << errors.front();
    // The text "77/" holds the other session's value before the slash and an empty title after it,
    // so neither save attempt reached the table.
    EXPECT_EQ(Stored("TAMANHO_MAXIMO_ANEXO || '/' || COMPLEMENTO_TITULO").front(), "77/");
    EXPECT_EQ(Lista().State(), data::TDataSetState::dsBrowse);
}

// Two rules are broken at once, the empty port and the missing template, yet only the template's
// warning is queued. The test therefore fixes the order: the template is looked at first and its
// refusal ends the save.
TEST_F(EditorTest, ARejectedNotificationWithoutTemplateStopsBeforeAnyCheck) {
    Open();
    dialogs.Expect(DialogKind::Warning,
                   "Ao marcar a opção de envio de notificação, o auto texto se torna obrigatório!");
    WhileOpen([&] { ui::ClickControl(*window_->B_Altera); },
              {[&] {
                   Set("PORTA_IMPRESSAO_ETIQUETAS", "");  // check 4 would refuse too
                   Set("NOTIF_COMPRA_REPROVADA", "1");
                   ui::ClickControl(*Editor().B_Grava);
               },
               [&] {
                   EXPECT_EQ(Lista().State(), data::TDataSetState::dsEdit) << "nothing posted";
                   EXPECT_FALSE(Writes());
                   Editor().NO_Update = true;
                   Editor().Close();
               }});
    EXPECT_EQ(dialogs.Pending(), 0u);
}

// One row of the table of cases. The name becomes the suffix of the test's name, so it may hold
// only letters, digits and underscores.
struct HoraCase {
    const char* name;
    const char* typed;
    const char* stored;  // empty: the save is refused by the hour's check
};

class CancellationHour : public ParametrosMateriaisTest,
                         public ::testing::WithParamInterface<HoraCase> {};

// The hour is kept as a part of the day: 07:30 is 7.5 hours, and 7.5 / 24 = 0.3125. Read back as
// text it has a decimal comma and no leading zero, hence ",3125".
TEST_P(CancellationHour, IsStoredAsADayFraction) {
    const HoraCase& c = GetParam();
    Open();
    // The confirmation is queued for every case, ahead of the warning, because the question about
    // the cancellation is asked even when the hour is then refused.
    dialogs.Expect(DialogKind::Confirmation,
                   "As requisições não atendidas serão canceladas automaticamente a partir do "
                   "próximo dia. Confirma a operação ?",
                   ui::mrYes);
    if (*c.stored == '\0') {
        dialogs.Expect(DialogKind::Warning,
                       "Ao marcar opção \"Cancelar Requisições Pendentes\", o Horário Execução "
                       "torna-se obrigatório!");
    }
    std::vector<std::function<void()>> steps = {[&] {
        Set("CANCELAR_REQUISICAO_AUTOMATIC", "1");
        Set("DIAS_REQUISICAO", "5");
        Set("DESC_HR_EXECUCAO_CANCELA_REQ", c.typed);
        ui::ClickControl(*Editor().B_Grava);
    }};
    // Only a refused save leaves the editor open, so only those cases get a second step to close
    // it. With a valid hour the editor is already gone after the first step.
    if (*c.stored == '\0') {
        steps.push_back([&] {
            EXPECT_TRUE(Lista().FieldByName("HR_EXECUCAO_CANCELAMENTO_REQ").IsNull());
            Editor().NO_Update = true;
            Editor().Close();
        });
    }
    WhileOpen([&] { ui::ClickControl(*window_->B_Altera); }, steps);
    // For the refused cases the column is still null and reads as an empty string, which equals
    // the empty expectation, so one comparison serves all the cases.
    EXPECT_EQ(Stored("HR_EXECUCAO_CANCELAMENTO_REQ").front(), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Texts, CancellationHour,
                         ::testing::Values(HoraCase{"SevenThirty", "07:30", ",3125"},
                                           HoraCase{"OnlyTheSeparator", ":", ""},
                                           HoraCase{"NotAnHour", "7h30", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
