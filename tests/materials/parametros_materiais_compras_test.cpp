// The parameter editor's tab "Compras" offscreen on the demo rows: closing an untouched row,
// the enabling rules as the record's options change, the auto-text selectors, the responsible
// employee, the delivery-deadline hour, the tolerance kinds, and the numeric code ranges.
#include <gtest/gtest.h>

#include <string>

#include "materials/faixas_numericas.h"
#include "materials/hora_execucao.h"
#include "parametros_fixture.h"
#include "rtl/exceptions.h"

namespace {

using materials_test::ParametrosMateriaisTest;
using ui::DialogKind;

using ComprasTest = ParametrosMateriaisTest;

// Shared by the selector that refuses a wrong template and the one that merely warns.
constexpr const char* kAutoTextoNaoLocalizado =
    "ATENÇÃO! Auto Texto não localizado. Por favor verifique.";

// Opening the editor fills descriptions and sets controls; none of that may count as a change to
// the record. The untouched rows are closed without NO_Update, so the check for changes really
// runs.
TEST_F(ComprasTest, AnUntouchedRowClosesWithoutAskingAChangedOneAsks) {
    Open();
    for (int empresa : {1, 2}) {
        // The editor opens on the list's current row, so the row is chosen before the click.
        Lista().Locate("CODIGO_EMPRESA", data::Variant(empresa));
        WhileOpen([&] { ui::ClickControl(*window_->B_Altera); }, {[&] { Editor().Close(); }});
    }
    // Checked before an answer is queued below, while no question at all should have appeared.
    EXPECT_TRUE(dialogs.Asked().empty()) << dialogs.Asked().front().text;
    // Answering No lets the editor close with the change dropped. The row is still company 2's,
    // where the loop left the list.
    dialogs.Expect(DialogKind::Confirmation, "Dados alterados. Deseja gravar o registro?",
                   ui::mrNo);
    WhileOpen([&] { ui::ClickControl(*window_->B_Altera); }, {[&] {
                  Set("DIAS_TOLERANCIA_PRAZO_PAGTO", "7");
                  Editor().Close();
              }});
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Each option as the record's value changes the box, and the control it governs.
struct Regra {
    const char* coluna;
    const char* valor;
    // A function rather than a member pointer, because the governed controls have different types.
    // Captureless lambdas convert to it, and their written return type is needed: one returning a
    // derived pointer would not match this signature.
    ui::TControl* (*controle)(materials::TF_Parametros_Materiais_Detalhe&);
    bool habilitado;
};

// Applies the rules one after another to the same open editor, so a row starts from what the rows
// before it left in the record.
TEST_F(ComprasTest, EachOptionEnablesItsControls) {
    using E = materials::TF_Parametros_Materiais_Detalhe;
    // The order carries meaning. REENVIAR_MONITORAR = 1 enables dbeQtdHrReenvio; then
    // MONITORAR_PROCESSA_COMPRA = 0 must disable that same edit although the resend option is
    // still 1. For options with both values, the later row shows the control following the column
    // in the other direction.
    const Regra regras[] = {
        {"UNICA_SOLICITACAO_COMPRA_MAT", "1",
         [](E& e) -> ui::TControl* { return e.rdgUnicaSolicitacao; }, true},
        {"UNICA_SOLICITACAO_COMPRA_MAT", "0",
         [](E& e) -> ui::TControl* { return e.rdgUnicaSolicitacao; }, false},
        {"NOTIF_SOLICITACAO_REPROVADA", "1", [](E& e) -> ui::TControl* { return e.btnSCompraR; },
         true},
        {"NOTIF_SOLICITACAO_REPROVADA", "0", [](E& e) -> ui::TControl* { return e.edtSCompraR; },
         false},
        {"NOTIF_COMPRA_REPROVADA", "1", [](E& e) -> ui::TControl* { return e.edtOCompraR; }, true},
        {"NOTIF_COMPRA_REPROVADA", "0", [](E& e) -> ui::TControl* { return e.btnOCompraR; }, false},
        {"UTILIZA_PROCESSO_WEB", "1", [](E& e) -> ui::TControl* { return e.gbProcessoWeb; }, true},
        {"UTILIZA_PROCESSO_WEB", "0",
         [](E& e) -> ui::TControl* { return e.btnAutoTextoProcessoWEB; }, false},
        {"UTILIZA_NOTIFY_FOLLOW_UP", "1",
         [](E& e) -> ui::TControl* { return e.edtAutoTextoFollowUP; }, true},
        {"UTILIZA_NOTIFY_FOLLOW_UP", "0",
         [](E& e) -> ui::TControl* { return e.btnAutoTextoOrdemFollowUP; }, false},
        {"REENVIAR_MONITORAR", "1", [](E& e) -> ui::TControl* { return e.dbeQtdHrReenvio; }, true},
        {"MONITORAR_PROCESSA_COMPRA", "0",
         [](E& e) -> ui::TControl* { return e.dbeQtdHrSolicitaUrgente; }, false},
        {"MONITORAR_PROCESSA_COMPRA", "0", [](E& e) -> ui::TControl* { return e.dbeQtdHrReenvio; },
         false},
        {"MONITORAR_PROCESSA_COMPRA", "1",
         [](E& e) -> ui::TControl* { return e.DBEAutoTextoMonitorar; }, true},
        {"ATIVAR_ALCADAS_COMPRAS", "0", [](E& e) -> ui::TControl* { return e.cbAprovarOcAlcada; },
         false},
        {"ATIVAR_ALCADAS_COMPRAS", "1", [](E& e) -> ui::TControl* { return e.cbAprovarOcAlcada; },
         true},
    };
    Open();
    WhileOpen([&] { ui::ClickControl(*window_->B_Altera); }, {[&] {
                  for (const Regra& r : regras) {
                      // The checks share one line, so the trace tells which option and value
                      // failed.
                      SCOPED_TRACE(std::string(r.coluna) + " = " + r.valor);
                      Set(r.coluna, r.valor);
                      EXPECT_EQ(r.controle(Editor())->Enabled(), r.habilitado);
                  }
                  // The record has been changed, so a plain Close would ask whether to save.
                  // NO_Update leaves without the question and without storing these trial values.
                  Editor().NO_Update = true;
                  Editor().Close();
              }});
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Checks the clearing twice: in the record as soon as the option changes, and in the database
// after the save.
TEST_F(ComprasTest, SwitchingOffARejectionOrTheApprovalTiersEmptiesWhatTheyGovern) {
    Open();
    Edita([&] { ui::ClickControl(*window_->B_Altera); },
          [&] {
              // The notification is switched on and given template 2 first, so that there is
              // something to empty when it goes off.
              Set("NOTIF_COMPRA_REPROVADA", "1");
              Set("ID_AUTOTEXTO_COMPRAREPROVADA", "2");
              Set("NOTIF_COMPRA_REPROVADA", "0");
              EXPECT_TRUE(Lista().FieldByName("ID_AUTOTEXTO_COMPRAREPROVADA").IsNull());
              Set("ATIVAR_ALCADAS_COMPRAS", "0");
              // A flag goes to 0, while the template code above goes to Null. The stored values
              // keep that difference: Stored gives an empty text for Null and "0" for zero.
              EXPECT_EQ(Lista().FieldByName("APROVAR_OC_ALCADA").AsInteger(), 0);
          });
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(Stored("ID_AUTOTEXTO_COMPRAREPROVADA").front(), "");
    EXPECT_EQ(Stored("APROVAR_OC_ALCADA").front(), "0");
}

// Two selectors meet the same unsuitable template, 5, and react differently, hence two identical
// warnings. The quotation's selector aborts the exit and takes the focus back.
TEST_F(ComprasTest, TheSelectorsShowATemplateOfPurchasingAndRefuseAnyOther) {
    Open();
    dialogs.Expect(DialogKind::Warning, kAutoTextoNaoLocalizado)
        .Expect(DialogKind::Warning, kAutoTextoNaoLocalizado);
    WhileOpen([&] { ui::ClickControl(*window_->B_Altera); }, {[&] {
                  auto& e = Editor();
                  // Runs the exit handler directly, so the exception reaches the test instead of
                  // the window's own handling of events.
                  auto sai = [](ui::TDBEdit* edit) { edit->OnExit(edit); };
                  Set("ID_AUTO_TEXTO_COTACAO", "2");
                  sai(e.edtAutoTextoCotacao);
                  EXPECT_EQ(Lista().FieldByName("DESC_AUTO_TEXTO_COTACAO").AsString(),
                            "Envio de ordem de compra");
                  Set("ID_AUTO_TEXTO_COTACAO", "5");  // a financial template
                  // The focus is moved away first, as on a real exit; finding it on the selector
                  // afterwards proves that the handler brought it back.
                  e.DBEdit16->SetFocus();
                  EXPECT_THROW(sai(e.edtAutoTextoCotacao), rtl::EAbort);
                  EXPECT_TRUE(e.edtAutoTextoCotacao->Focused());
                  // The description of template 2 was there a moment ago. It must go, or it would
                  // stand beside the code of another template.
                  EXPECT_TRUE(Lista().FieldByName("DESC_AUTO_TEXTO_COTACAO").IsNull());
                  // An empty code is accepted in silence: both queued warnings belong to the two
                  // exits with template 5.
                  Set("ID_AUTO_TEXTO_COTACAO", "");
                  sai(e.edtAutoTextoCotacao);
                  // The web process's selector only warns and keeps the code; the focus
                  // moves on.
                  Set("UTILIZA_PROCESSO_WEB", "1");
                  Set("ID_AUTO_TEXTO_PROCESSO_WEB", "5");
                  e.edtLinkProcessoWEB->SetFocus();
                  EXPECT_NO_THROW(sai(e.edtAutoTextoProcessoWEB));
                  EXPECT_TRUE(e.edtLinkProcessoWEB->Focused());
                  EXPECT_EQ(Lista().FieldByName("ID_AUTO_TEXTO_PROCESSO_WEB").AsString(), "5");
                  e.NO_Update = true;
                  e.Close();
              }});
    EXPECT_EQ(dialogs.Pending(), 0u);
}

// Unlike the tests that call OnExit themselves, this one types and moves the focus as a user
// would, so it covers the whole way from the keyboard to the refusal. 1-2 stands for a text that
// is not a number.
TEST_F(ComprasTest, AnUnknownOrNonNumericEmployeeIsRefusedAndLeftOutOfTheRow) {
    Open();
    dialogs.Expect(DialogKind::Error, "Funcionário Inexistente !")
        .Expect(DialogKind::Error, "Funcionário Inexistente !");
    WhileOpen([&] { ui::ClickControl(*window_->B_Altera); }, {[&] {
                  auto& e = Editor();
                  // The outer page is shown before the one nested in it, so that the edit is on
                  // screen when the user's focus goes to it.
                  e.PageControl1->SetActivePage(e.Compra);
                  e.PageControl3->SetActivePage(e.TabSheetSolicitacao);
                  ui::TDBEdit& edit = *e.DBEUsuarioSolicitacaoAutomatica;
                  for (const char* typed : {"999", "1-2"}) {
                      SCOPED_TRACE(typed);
                      ui::FocusByUser(edit);
                      // On the second pass the edit may still show the refused text; selecting it
                      // makes the new typing replace it instead of adding to it.
                      edit.SelectAll();
                      ui::TypeText(edit, typed);
                      ui::FocusByUser(*e.edtObsSolicitacaoAutomatica);
                      EXPECT_EQ(e.ActiveControl(), &edit) << "the focus stays";
                      // A refused code must not reach the row, where a later save would store it.
                      EXPECT_TRUE(Lista().FieldByName("USUARIO_SOLICITACAO_AUTOMATICA").IsNull());
                  }
                  // A known code is accepted and brings the employee's name. It also leaves the
                  // edit with a value that passes when the editor closes.
                  Set("USUARIO_SOLICITACAO_AUTOMATICA", "3");
                  edit.OnExit(&edit);
                  EXPECT_EQ(Lista().FieldByName("NOME_FUNCIONARIO_SOLIC_AUTOM").AsString(),
                            "Carla Mendes");
                  e.NO_Update = true;
                  e.Close();
              }});
    EXPECT_EQ(dialogs.Pending(), 0u);
    // The refusals were shown as dialogs and then aborted quietly; neither may also turn up as an
    // error.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// One delivery-hour case: the notification option, the text in the hour column, and whether
// leaving the edit accepts the pair.
struct HoraPrazo {
    const char* name;
    const char* notificacao;
    const char* texto;
    bool aceita;
};

class DeliveryHour : public ParametrosMateriaisTest,
                     public ::testing::WithParamInterface<HoraPrazo> {};

// The option is set before the hour because the verdict on an empty hour depends on it.
TEST_P(DeliveryHour, IsAcceptedOnlyAsAnHourOfTheDay) {
    const HoraPrazo& c = GetParam();
    Open();
    if (!c.aceita)
        dialogs.Expect(DialogKind::Message, "não é uma hora válida!");
    WhileOpen([&] { ui::ClickControl(*window_->B_Altera); }, {[&] {
                  auto& e = Editor();
                  Set("ENVIA_NOTIF_PRAZO_ENTREGA", c.notificacao);
                  Set("HR_EXECUCAO_PRAZO_ENTREGA", c.texto);
                  if (c.aceita)
                      EXPECT_NO_THROW(e.edtHoraPrazo->OnExit(e.edtHoraPrazo));
                  else
                      EXPECT_THROW(e.edtHoraPrazo->OnExit(e.edtHoraPrazo), rtl::EAbort);
                  // Closing leaves the edit, which would check it again.
                  Set("ENVIA_NOTIF_PRAZO_ENTREGA", "0");
                  // An empty hour passes only while the notification is off, so both columns are
                  // reset before closing. This is the pair tried in EmptyMaskWhileOff.
                  Set("HR_EXECUCAO_PRAZO_ENTREGA", "");
                  e.NO_Update = true;
                  e.Close();
              }});
    EXPECT_EQ(dialogs.Pending(), 0u);
}

// The accepted hours end at 23:59; 24:00 is refused. An empty hour is refused with the
// notification on and accepted with it off, but a wrong hour such as 25:00 is refused even when it
// is off.
INSTANTIATE_TEST_SUITE_P(Texts, DeliveryHour,
                         ::testing::Values(HoraPrazo{"NineThirty", "1", "09:30", true},
                                           HoraPrazo{"MidnightMinusOne", "1", "23:59", true},
                                           HoraPrazo{"HourAbove23", "1", "24:00", false},
                                           HoraPrazo{"MinutesAbove59", "1", "10:60", false},
                                           HoraPrazo{"EmptyMaskWhileOn", "1", "", false},
                                           HoraPrazo{"EmptyMaskWhileOff", "0", "", true},
                                           HoraPrazo{"NotAnHourWhileOff", "0", "25:00", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Changes the tolerance from a percentage to days, saves, and opens the row again to see that the
// kind read from the database picks the right edit.
TEST_F(ComprasTest, ATolerancyInDaysIsStoredAndShownInTheDaysEdit) {
    Open();
    Edita([&] { ui::ClickControl(*window_->B_Altera); },
          [&] {
              auto& e = Editor();
              EXPECT_TRUE(e.edtPercentualPrazo->Visible());
              // The demo row starts as a percentage of 10, so the change of kind below is a real
              // one.
              EXPECT_EQ(Lista().FieldByName("PERC_TOLERANCIA_PRAZO_PAGTO").AsFloat(), 10);
              Set("TIPO_TOLERANCIA_PRAZO_PAGTO", "D");
              // The click handler is run by hand once the column holds D, as it would run after
              // the user's choice, and swaps the edit that shows.
              e.rdgPercentual->OnClick(e.rdgPercentual);
              EXPECT_FALSE(e.edtPercentualPrazo->Visible());
              EXPECT_TRUE(e.edtDiasPrazo->Visible());
              Set("DIAS_TOLERANCIA_PRAZO_PAGTO", "5");
          });
    EXPECT_TRUE(errors.empty()) << errors.front();
    // The column expression joins the kind and the value in one text. The 5 was entered in
    // DIAS_TOLERANCIA_PRAZO_PAGTO but is stored in VALOR_TOLERANCIA_PRAZO_PAGTO, where the letter
    // D says that it means days.
    EXPECT_EQ(Stored("TIPO_TOLERANCIA_PRAZO_PAGTO || VALOR_TOLERANCIA_PRAZO_PAGTO").front(), "D5");
    WhileOpen([&] { ui::ClickControl(*window_->B_Altera); }, {[&] {
                  auto& e = Editor();
                  EXPECT_TRUE(e.edtDiasPrazo->Visible());
                  EXPECT_FALSE(e.edtPercentualPrazo->Visible());
                  EXPECT_EQ(e.edtDiasPrazo->Text(), "5");
                  // Closed without NO_Update: the row has just been read and not changed, so no
                  // question is due.
                  e.Close();
              }});
}

// The advance account of the record's company (or of a company it is a branch of) and the
// cost object its linked objects leave.
struct ContaAdiantamento {
    const char* name;
    int empresa;
    const char* conta;
    const char* objeto;  // empty: emptied
    bool livre;          // the cost object can be chosen
};

class AdvanceAccount : public ParametrosMateriaisTest,
                       public ::testing::WithParamInterface<ContaAdiantamento> {};

// Leaving the account decides the cost object. With two linked objects the user may choose, so the
// code stays and the edit is free; with one, that object is filled in and locked; with none, the
// column is emptied and locked.
TEST_P(AdvanceAccount, FixesFreesOrEmptiesTheCostObject) {
    const ContaAdiantamento& c = GetParam();
    Open();
    Lista().Locate("CODIGO_EMPRESA", data::Variant(c.empresa));
    WhileOpen([&] { ui::ClickControl(*window_->B_Altera); }, {[&] {
                  auto& e = Editor();
                  // Object 13 is put in before the account so that the outcomes can be told apart:
                  // 13 is kept, replaced by 21, or emptied.
                  Set("OBJETO_CUSTO_ADTO_OC", "13");
                  Set("CONTA_ADTO_OC", c.conta);
                  e.DBEditContaContabilAdto_OC->OnExit(e.DBEditContaContabilAdto_OC);
                  EXPECT_EQ(Lista().FieldByName("OBJETO_CUSTO_ADTO_OC").AsString(), c.objeto);
                  // The edit is locked by ReadOnly and its search button by Enabled, so the two
                  // must be opposite.
                  EXPECT_EQ(e.DBEditObjetoCustoAdto_OC->ReadOnly(), !c.livre);
                  EXPECT_EQ(e.b_objetocustoAdto_OC->Enabled(), c.livre);
                  e.NO_Update = true;
                  e.Close();
              }});
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Account 3101 appears twice on purpose: for company 1 it leaves two objects to choose from, while
// company 2 has its own account of that code with the single object 21.
INSTANTIATE_TEST_SUITE_P(
    Accounts, AdvanceAccount,
    ::testing::Values(ContaAdiantamento{"TwoLinkedObjects", 1, "3101", "13", true},
                      ContaAdiantamento{"OneLinkedObjectOfTheBranchsOwnAccount", 2, "3101", "21",
                                        false},
                      ContaAdiantamento{"NoCostCentre", 1, "3301", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The account code exists, but not for company 2, so the search must be bound to the record's
// company and not just to the code.
TEST_F(ComprasTest, AnAccountOfAnotherCompanyIsNotFound) {
    Open();
    Lista().Locate("CODIGO_EMPRESA", data::Variant(2));
    dialogs.Expect(DialogKind::Warning,
                   "ATENÇÃO! Conta Contabil não encontrada. Por favor verifique.");
    WhileOpen([&] { ui::ClickControl(*window_->B_Altera); }, {[&] {
                  auto& e = Editor();
                  Set("CONTA_ADTO_OC", "11201");  // the head office's only
                  EXPECT_THROW(e.DBEditContaContabilAdto_OC->OnExit(e.DBEditContaContabilAdto_OC),
                               rtl::EAbort);
                  // Nothing of the other company's account may be left in the row after the
                  // refusal.
                  EXPECT_TRUE(Lista().FieldByName("CONTA_CONTABIL_ADTO_OC").IsNull());
                  Set("CONTA_ADTO_OC", "");  // closing leaves the edit, which would check it again
                  e.NO_Update = true;
                  e.Close();
              }});
    EXPECT_EQ(dialogs.Pending(), 0u);
}

// Clicking the caption flips a flag in the record, and the save then stores it.
TEST_F(ComprasTest, TheCaptionOfTheSafetyStockTogglesThePriceTableUpdate) {
    Open();
    Edita([&] { ui::ClickControl(*window_->B_Altera); },
          [&] {
              auto& e = Editor();
              e.Label29->OnClick(e.Label29);
              EXPECT_EQ(Lista().FieldByName("COMPRA_ATUALIZA_TABELA_PRECO").AsInteger(), 1);
              e.Label29->OnClick(e.Label29);
              EXPECT_EQ(Lista().FieldByName("COMPRA_ATUALIZA_TABELA_PRECO").AsInteger(), 0);
              // The third click matters: after two the flag is back at 0, and the stored 1 could
              // not be told from a click that did nothing.
              e.Label29->OnClick(e.Label29);
          });
    EXPECT_EQ(Stored("COMPRA_ATUALIZA_TABELA_PRECO").front(), "1");
}

// The separator is a colon and not the system's, so 07.30 fails. A blank may replace the leading
// zero of the hour, as in " 7:30", but may not follow the digit, as in "1 :00". Here an empty text
// is not valid; whether an empty hour is allowed is for the caller to decide.
TEST(HoraDoDia, ReadsHoursAndMinutesWhateverTheLocale) {
    for (const char* valida : {"00:00", "07:30", " 7:30", "23:59"})
        EXPECT_TRUE(materials::HoraDoDiaValida(valida)) << valida;
    for (const char* invalida : {"", ":", "  :  ", "24:00", "12:60", "07.30", "ab:cd", "1 :00"})
        EXPECT_FALSE(materials::HoraDoDiaValida(invalida)) << invalida;
}

// One set of ranges with the message and the column to focus when it is refused.
struct CasoFaixas {
    const char* name;
    // The six limits are start and end of supplies, then of products, then of services, as texts,
    // so that an empty limit can be told from zero.
    materials::FaixasNumericas faixas;
    const char* mensagem;  // empty: accepted
    const char* foco;
};

class CodeRanges : public ::testing::TestWithParam<CasoFaixas> {};

// Checks the rule on its own, without a window or a database. The result converts to false when
// the ranges are accepted and otherwise holds the message and the column to focus.
TEST_P(CodeRanges, AreRefusedAtTheirFirstConflict) {
    const CasoFaixas& c = GetParam();
    const auto recusa = materials::VerificaFaixasNumericas(c.faixas);
    if (*c.mensagem == '\0') {
        EXPECT_FALSE(recusa) << recusa->mensagem;
        // An accepted set has no message or focus, so the checks below must not read them.
        return;
    }
    // ASSERT rather than EXPECT: with no refusal there would be nothing to dereference in the next
    // two lines.
    ASSERT_TRUE(recusa);
    EXPECT_EQ(recusa->mensagem, c.mensagem);
    EXPECT_EQ(recusa->foco, c.foco);
}

// Limits belong to their range: 1-199 beside 200-299 passes, while 1-200 beside 200-299 conflicts
// at 200. A range lying wholly inside another is caught in either order: services 300-310 inside
// products 200-399, and products 50-60 inside supplies 1-199. The message names the inner range in
// both. A single missing limit sends the focus to the start of supplies, even when the missing one
// is the end of services.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CodeRanges,
    ::testing::Values(
        CasoFaixas{"Apart", {"1", "199", "200", "299", "300", "399"}, "", ""},
        CasoFaixas{"SuppliesTouchProducts",
                   {"1", "200", "200", "299", "300", "399"},
                   "Atenção! A Faixa numérica de Suprimentos 1 a 200 conflita com a Faixa de "
                   "Produtos.",
                   "FAIXA_NUMERICA_SUPRIMENTO_INI"},
        CasoFaixas{"ServicesInsideProducts",
                   {"1", "99", "200", "399", "300", "310"},
                   "Atenção! A Faixa numérica de Serviços 300 a 310 conflita com a Faixa de "
                   "Produtos.",
                   "FAIXA_NUMERICA_SERVICO_INI"},
        CasoFaixas{"ProductsInsideSupplies",
                   {"1", "199", "50", "60", "300", "399"},
                   "Atenção! A Faixa numérica de Produtos 50 a 60 conflita com a Faixa de "
                   "Suprimentos.",
                   "FAIXA_NUMERICA_PRODUTO_INI"},
        CasoFaixas{"AllEmpty",
                   {"", "", "", "", "", ""},
                   "Atenção! A Faixa numérica de Suprimentos  a  conflita com a Faixa de "
                   "Produtos.",
                   "FAIXA_NUMERICA_SUPRIMENTO_INI"},
        CasoFaixas{"OneLimitEmpty",
                   {"1", "199", "200", "299", "300", ""},
                   "Atenção! Informe as Faixas Numéricas para Suprimentos, Produtos e Serviços!",
                   "FAIXA_NUMERICA_SUPRIMENTO_INI"},
        CasoFaixas{"StartAfterEnd",
                   {"1", "199", "299", "200", "300", "399"},
                   "Atenção! A Faixa numérica de Produtos 299 a 200 começa depois do seu fim.",
                   "FAIXA_NUMERICA_PRODUTO_INI"},
        CasoFaixas{"EmptyStartOfTheFirst",
                   {"", "199", "200", "299", "300", "399"},
                   "Atenção! Informe as Faixas Numéricas para Suprimentos, Produtos e Serviços!",
                   "FAIXA_NUMERICA_SUPRIMENTO_INI"}),
    [](const auto& info) { return std::string(info.param.name); });

// The ranges live in a query of their own, apart from the parameters row, but are checked and
// stored by the same save button. The first save is refused and the second, one number lower, goes
// through.
TEST_F(ComprasTest, ActiveRangesAreStoredAtTheSaveWithWhoActivatedThem) {
    Open();
    dialogs.Expect(DialogKind::Error,
                   "Atenção! A Faixa numérica de Suprimentos 1 a 200000 conflita com a Faixa de "
                   "Produtos.");
    WhileOpen([&] { ui::ClickControl(*window_->B_Altera); },
              {[&] {
                   data::TQuery& faixas = *Editor().Q_CONFIG_ZEVRA;
                   // This query has to be put into edit mode by hand before its fields are set.
                   faixas.Edit();
                   faixas.FieldByName("FAIXA_NUMERICA_ATIVAR").SetAsInteger(1);
                   // The products begin at 200000, so ending the supplies there makes both ranges
                   // share one number.
                   faixas.FieldByName("FAIXA_NUMERICA_SUPRIMENTO_FIM").SetAsInteger(200000);
                   ui::ClickControl(*Editor().B_Grava);
               },
               [&] {
                   // A separate step, because the refused save must first return to the open
                   // editor before the user can act again.
                   EXPECT_TRUE(Editor().Modal()) << "the editor stays open";
                   // The refusal came before the record was posted, so the limit can be corrected
                   // below without another Edit.
                   EXPECT_EQ(Editor().Q_CONFIG_ZEVRA->State(), data::TDataSetState::dsEdit);
                   Editor()
                       .Q_CONFIG_ZEVRA->FieldByName("FAIXA_NUMERICA_SUPRIMENTO_FIM")
                       .SetAsInteger(199999);
                   ui::ClickControl(*Editor().B_Grava);
               }});
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Read by the owner's session from ZEVRA.CONFIG_ZEVRA; Stored cannot be used, since it reads
    // the parameters table.
    const auto linha = owner_->query(
        "SELECT TO_CHAR(FAIXA_NUMERICA_ATIVAR), TO_CHAR(FAIXA_NUMERICA_SUPRIMENTO_FIM), "
        "FAIXA_NUMERICA_USUARIO, "
        "FAIXA_NUMERICA_DATA_ATIVACAO FROM ZEVRA.CONFIG_ZEVRA");
    EXPECT_EQ(linha[0][0].text(), "1");
    EXPECT_EQ(linha[0][1].text(), "199999");
    // The test set neither the user nor the activation date, so finding them filled shows that the
    // save recorded both.
    EXPECT_FALSE(linha[0][2].isNull());
    EXPECT_FALSE(linha[0][3].isNull());
}

}  // namespace
