// The editor's returns, DIFAL and reimbursement tabs offscreen on the demo database: the
// options with the defaults the combos offer, the cost object shown only with "Nota Entrada",
// the bank and current account with two banks holding one account number, the two
// reimbursement prefixes, and values of each tab that a save stores and a reopening shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parametros_fixture.h"

namespace {

using materials_test::ParametrosMateriaisTest;
using ui::DialogKind;

using AbasFinanceiras = ParametrosMateriaisTest;

// Reads the codes a combo offers, in the order of its query, so the expected lists depend on that
// order too. The query is left at its end, and an empty one gives an empty list.
std::vector<std::string> Codigos(data::TQuery& opcoes) {
    std::vector<std::string> codigos;
    for (opcoes.First(); !opcoes.Eof(); opcoes.Next())
        codigos.push_back(opcoes.FieldByName("CODIGO").AsString());
    return codigos;
}

// The user leaves the edit for another control of its page.
void Sai(ui::TWinControl& edit, ui::TWinControl& proximo) {
    // The edit has to hold the focus before it can lose it. Set writes straight to the column, so
    // rules that run when an edit is left happen only after this second change of focus.
    ui::FocusByUser(edit);
    ui::FocusByUser(proximo);
}

TEST_F(AbasFinanceiras, ReturnOptionsVetoASecondOneAndPermittingOffersThreeWithEmptyDefaults) {
    Open();
    // The list opens on another row; this must happen before the editor is opened, which works on
    // the current row.
    Lista().Next();  // the branch: abatement only, both defaults "AB"
    // Announced before the click that opens the editor, because the veto appears while the steps
    // inside WhileOpen are still running.
    dialogs.Expect(DialogKind::Error,
                   "Para marcar Gerar Ocorrência os parâmetros \"Utiliza Abatimento de Título\", "
                   "\"Gerar Título Receber\" e \"Gerar Adiantamento\" precisa estar desmarcado! "
                   "Verifique!");
    // The first argument opens the editor, and the list holds the steps to run while it is open.
    // Each step must end by closing or saving, as this one does with Close.
    WhileOpen([&] { ui::ClickControl(*window_->B_Altera); }, {[&] {
                  auto& e = Editor();
                  e.PageControl1->SetActivePage(e.tabDevolucao);
                  EXPECT_EQ(Codigos(*e.Q_DevolucaoFinanceiraDefault),
                            (std::vector<std::string>{"AB", "SD"}));
                  EXPECT_EQ(e.cmbDevolucaoFinanceiraDefault->KeyValue().ToString(), "AB");
                  // With a single option allowed, the default follows from it and the user has
                  // nothing to choose, so the combo is locked.
                  EXPECT_TRUE(e.cmbDevolucaoFinanceiraDefaultMP->ReadOnly());
                  EXPECT_TRUE(e.edtTipoBaixa->Enabled());
                  EXPECT_FALSE(e.edtOcorrencia->Enabled());

                  // The click is vetoed because the abatement is already on: the box falls back to
                  // unchecked, and the occurrence's edit stays disabled.
                  ui::ClickControl(*e.ckbGeraOcorrencia);
                  EXPECT_FALSE(e.ckbGeraOcorrencia->Checked());
                  EXPECT_FALSE(e.edtOcorrencia->Enabled());

                  // Permitting turns on three options at once. The occurrence is not one of them:
                  // it was off and stays off, so "OC" is missing from the codes below.
                  ui::ClickControl(*e.ckbPermiteAlterarDevFinanceira);
                  for (const char* coluna : {"ABATIMENTO_TITULO_DEVOLUCAO", "GERAR_TITULO_RECEBER",
                                             "GERA_ADIANTAMENTO_DEVOLUCAO"})
                      EXPECT_EQ(Lista().FieldByName(coluna).AsFloat(), 1) << coluna;
                  EXPECT_EQ(Lista().FieldByName("GERAR_OCORRENCIA").AsFloat(), 0);
                  // This query gives the codes in alphabetical order, with AD before TR, unlike
                  // CodigosOferecidos, which follows the order of the flags.
                  EXPECT_EQ(Codigos(*e.Q_DevolucaoFinanceiraDefaultMP),
                            (std::vector<std::string>{"AB", "AD", "SD", "TR"}));
                  // "AB" is still on offer, but the default is emptied all the same and the combo
                  // unlocked, leaving the choice to the user.
                  EXPECT_TRUE(Lista().FieldByName("DEVOLUCAO_FINANCEIRA_DEFAULT").IsNull());
                  EXPECT_FALSE(e.cmbDevolucaoFinanceiraDefault->ReadOnly());
                  EXPECT_TRUE(e.edtEmpresaLocalAdto->Enabled());
                  EXPECT_TRUE(e.edtContaContabil->Enabled());
                  // Raised before Close because this step leaves the editor without going through
                  // B_Grava.
                  e.NO_Update = true;
                  e.Close();
              }});
    // Zero pending means that the announced veto really appeared.
    EXPECT_EQ(dialogs.Pending(), 0u);
}

TEST_F(AbasFinanceiras, TheCostObjectShowsOnlyWhileTheTaxComesFromTheEntryNote) {
    Open();
    WhileOpen([&] { ui::ClickControl(*window_->B_Altera); }, {[&] {
                  auto& e = Editor();
                  e.PageControl1->SetActivePage(e.TbS_DIFAL);
                  EXPECT_FALSE(e.Edt_CodigoFornecedorDifal->Enabled()) << "no title generated";
                  // Generating the title is what opens the tab's fields. The cost object is
                  // already visible at this point, since the tax source starts on the entry note.
                  ui::ClickControl(*e.Ckb_GerarTituloPagarDifal);
                  EXPECT_TRUE(e.Edt_CodigoFornecedorDifal->Enabled());
                  EXPECT_TRUE(e.Edt_CodigoObjetoCustoDifal->Visible());
                  // A value is entered before the edit is hidden, to prove below that hiding does
                  // not clear the column.
                  Set("CODIGO_OBJETO_CUSTO_DIFAL", "1");
                  // Item 1 is a source other than the entry note, so the edit and its search
                  // button disappear together. Item 0 brings the edit back.
                  e.RdG_BuscaTipoImpostoDifal->SetItemIndex(1);
                  EXPECT_FALSE(e.Edt_CodigoObjetoCustoDifal->Visible());
                  EXPECT_FALSE(e.SpB_ObjetoCustoDifal->Visible());
                  EXPECT_EQ(Lista().FieldByName("CODIGO_OBJETO_CUSTO_DIFAL").AsString(), "1");
                  e.RdG_BuscaTipoImpostoDifal->SetItemIndex(0);
                  EXPECT_TRUE(e.Edt_CodigoObjetoCustoDifal->Visible());
                  e.NO_Update = true;
                  e.Close();
              }});
    // The message reads errors.front() only when the expectation fails, that is when the list has
    // an element.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AbasFinanceiras, TheCurrentAccountIsTheChosenBanksAndABankKeptKeepsTheAccountChosen) {
    // Bank 1 holds an account with the number of bank 341's default account.
    owner_->execute(
        "INSERT INTO ZEVRA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, ID_AGENCIA, "
        "CODIGO_EMPRESA, NUMERO_CONTA, DIGITO_CONTA, NOME) VALUES (90, 2, 1, '45871', '0', "
        "'Banco do Brasil - Cobrança Curitiba')");
    // The row is inserted through the owner's session, so it has to be committed before other
    // sessions can see it.
    owner_->commit();
    Open();
    WhileOpen([&] { ui::ClickControl(*window_->B_Altera); }, {[&] {
                  auto& e = Editor();
                  e.PageControl1->SetActivePage(e.TabS_Ressarcimento);
                  EXPECT_FALSE(e.Edt_CodigoEmpresaLocal->Enabled()) << "\"Não Gerar\"";
                  // Leaving "Não Gerar" opens the collection type, but the bank stays closed until
                  // that type is one collected through a bank.
                  e.RdG_RessarcimentoAutomatico->SetItemIndex(1);
                  EXPECT_TRUE(e.Edt_IdEspecieCobranca->Enabled());
                  EXPECT_FALSE(e.Edt_CodigoBanco->Enabled()) << "no bank collection yet";

                  Set("ID_ESPECIE_COBRANCA", "1");  // "CO"
                  // Leaving the edit is what makes the rule look at the collection type just
                  // entered, and "CO" opens the bank.
                  Sai(*e.Edt_IdEspecieCobranca, *e.Edt_Moeda);
                  ASSERT_TRUE(e.Edt_CodigoBanco->Enabled());

                  Set("CODIGO_BANCO", "1");
                  // Leaving the bank with a new value brings in that bank's default account,
                  // 30655.
                  Sai(*e.Edt_CodigoBanco, *e.Edt_Moeda);
                  EXPECT_EQ(Lista().FieldByName("NUMERO_CONTA_CORRENTE").AsString(), "30655")
                      << "the bank's default account";

                  // Two accounts now carry the number 45871, the inserted one of bank 1 and the
                  // default of bank 341. Only a search that takes the bank into account ends at
                  // 90.
                  Set("NUMERO_CONTA_CORRENTE", "45871");
                  Sai(*e.Edt_SequencialContaCorrente, *e.Edt_Moeda);
                  EXPECT_EQ(Lista().FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsFloat(), 90)
                      << "bank 1's account, not bank 341's";
                  EXPECT_EQ(Lista().FieldByName("DESCRICAO_CONTA_CORRENTE").AsString(),
                            "Banco do Brasil - Cobrança Curitiba");

                  // The bank's edit is left again with the same value. If that counted as a
                  // change, the default 30655 would replace the account just chosen.
                  Sai(*e.Edt_CodigoBanco, *e.Edt_Moeda);
                  EXPECT_EQ(Lista().FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsFloat(), 90)
                      << "the same bank keeps the account chosen";

                  // "CA" needs no bank, so the edit closes and both the bank and the account are
                  // emptied, leaving no stale values in the row.
                  Set("ID_ESPECIE_COBRANCA", "2");  // "CA"
                  Sai(*e.Edt_IdEspecieCobranca, *e.Edt_Moeda);
                  EXPECT_FALSE(e.Edt_CodigoBanco->Enabled());
                  EXPECT_TRUE(Lista().FieldByName("CODIGO_BANCO").IsNull());
                  EXPECT_TRUE(Lista().FieldByName("SEQUENCIAL_CONTA_CORRENTE").IsNull());
                  e.NO_Update = true;
                  e.Close();
              }});
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The tab's mode proposes "RESSARCIMENTO / "; a prefix still empty at the save is stored as
// "RESSARCIMENTO /". A due day missing at the save focuses the tab's own edit of the column
// the returns tab shows too.
TEST_F(AbasFinanceiras, EachReimbursementPrefixAtItsPlace) {
    Open();
    // Announced once, for the first save only. The second one has a due day and must raise no
    // message.
    dialogs.Expect(DialogKind::Information,
                   "É necessário informar o Dia Vencimento do Ressarcimento!");
    // Fills what the reimbursement requires besides the due day, so that the missing due day is
    // the one thing left to refuse the save.
    const auto preenche = [&] {
        // Only the first pair spells out its type. The braces after it take the same one, which
        // lets the list be iterated.
        for (auto [coluna, valor] : {std::pair{"CODIGO_EMPRESA_LOCAL", "1"},
                                     {"CODIGO_ESPECIE_RESSARCIMENTO", "DP"},
                                     {"SEQUENCIAL_ESPECIE_TITULO", "1"},
                                     {"ID_ESPECIE_COBRANCA", "2"},
                                     {"CODIGO_INDICE", "1"},
                                     {"CODIGO_SITUACAO", "01"},
                                     {"SEQUENCIAL_SITUACAO_CLIENTE_RE", "1"}})
            Set(coluna, valor);
        // The account is read from the database instead of being fixed: the lowest one of company
        // 1 that also exists in EMPENHO. At least one must exist, because front() is called on the
        // result.
        Set("CONTA_CONTABIL", Stored("(SELECT MIN(C.CONTA) FROM ZEVRA_FIS.CONTA_CONTABIL C JOIN "
                                     "ZEVRA_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CONTA WHERE "
                                     "C.CODIGO_EMPRESA = 1)")
                                  .front());
    };
    WhileOpen([&] { ui::ClickControl(*window_->B_Altera); },
              {[&] {
                   auto& e = Editor();
                   e.PageControl1->SetActivePage(e.TabS_Ressarcimento);
                   // Zeroed before the mode is chosen, so that the 20 found below is known to come
                   // from the mode and not from the row.
                   Set("DIAS_VENCIMENTO", "0");
                   e.RdG_RessarcimentoAutomatico->SetItemIndex(2);
                   Set("RESSARCIMENTO_AUTOMATICO", "G");
                   EXPECT_EQ(Lista().FieldByName("PREFIXO_DOCUMENTO").AsString(),
                             "RESSARCIMENTO / ");
                   EXPECT_EQ(Lista().FieldByName("DIAS_VENCIMENTO").AsFloat(), 20);
                   EXPECT_EQ(Lista().FieldByName("VENCIMENTO_PROXIMO_MES").AsFloat(), 1);
                   // Both tabs show the column DIAS_VENCIMENTO, so a proposal made on one appears
                   // on the other as well.
                   EXPECT_EQ(e.edtDiasVencimento->Text(), "20") << "the returns tab's due days";
                   preenche();
                   // Undoes two proposals after the rest is filled in: the empty prefix is for the
                   // save to complete, and the zero due day is for it to refuse.
                   Set("PREFIXO_DOCUMENTO", "");
                   Set("DIAS_VENCIMENTO", "0");
                   ui::ClickControl(*e.B_Grava);
               },
               [&] {
                   auto& e = Editor();
                  // Two edits show this column, so the column's name alone does not tell which one
                  // to focus. The refusal must pick the one on the reimbursement tab.
                  EXPECT_EQ(e.ActiveControl(), e.SpE_DiaVencimento)
                       << "the reimbursement's own due day, not the returns tab's";
                   Set("DIAS_VENCIMENTO", "20");
                   ui::ClickControl(*e.B_Grava);
               }});
    EXPECT_TRUE(errors.empty()) << errors.front();
    // The stored prefix has no trailing space, unlike the proposed one, which shows that it was
    // filled in at the save and is not left over from the choice of mode.
    EXPECT_EQ(Stored("PREFIXO_DOCUMENTO").front(), "RESSARCIMENTO /");
}

TEST_F(AbasFinanceiras, AUserWhoMayOnlyLookFindsTheTabsLockedAndTheirRulesIdle) {
    // The user is changed before Open, so that the window and its editor start with this user's
    // rights.
    Connect("CARLA", 1);
    Open();
    WhileOpen([&] { ui::ClickControl(*window_->B_Altera); }, {[&] {
                  auto& e = Editor();
                  e.PageControl1->SetActivePage(e.tabDevolucao);
                  EXPECT_FALSE(e.edtEmpresaLocal->Enabled()) << "the receivable title is on";
                  EXPECT_TRUE(e.cmbDevolucaoFinanceiraDefault->ReadOnly());
                  e.PageControl1->SetActivePage(e.TabS_Ressarcimento);
                  // The same choice proposes a prefix for a user who may edit. Here it must
                  // neither enable the fields nor write to the row.
                  e.RdG_RessarcimentoAutomatico->SetItemIndex(2);
                  EXPECT_FALSE(e.Edt_CodigoEmpresaLocal->Enabled());
                  EXPECT_EQ(Lista().FieldByName("PREFIXO_DOCUMENTO").AsString(), "");
                  e.Close();
              }});
    // Checked after the editor has closed, so it covers the closing as well as the attempted
    // changes.
    EXPECT_FALSE(Writes());
}

TEST_F(AbasFinanceiras, AValueOfEachTabIsStoredAndShownAgainWhenReopened) {
    Open();
    // Takes the action that opens the editor and the changes to make in it. The changes end
    // without a click on B_Grava, yet the columns are expected to be stored afterwards.
    Edita([&] { ui::ClickControl(*window_->B_Altera); },
          [&] {
              auto& e = Editor();
              // Every page is shown once before anything is changed, so the rules that run when a
              // page appears have already run and must not disturb the values to be saved.
              for (int i = 0; i < e.PageControl1->PageCount(); ++i)
                  e.PageControl1->SetActivePageIndex(i);
              e.PageControl1->SetActivePage(e.tabDevolucao);
              Set("SEQUENCIAL_CATEGORIA_DEV", "3");
              // The category's edit is left so that its exit rule runs for the new code, as when a
              // user moves on to the next field.
              Sai(*e.edtCategoriaSaida, *e.edtAgente);
              e.PageControl1->SetActivePage(e.TbS_DIFAL);
              Set("MARCAR_AUTO_NOTA_ENTRADA_DIFAL", "1");
              e.PageControl1->SetActivePage(e.TabS_Ressarcimento);
              Set("CODIGO_REPRESENTANTE_RE", "1");
          });
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(Stored("SEQUENCIAL_CATEGORIA_DEV").front(), "3");
    EXPECT_EQ(Stored("MARCAR_AUTO_NOTA_ENTRADA_DIFAL").front(), "1");
    EXPECT_EQ(Stored("CODIGO_REPRESENTANTE_RE").front(), "1");
    // Opened a second time to show that the controls, and not only the table, give the stored
    // values back. The description must match category 3, although the test never wrote that text.
    WhileOpen([&] { ui::ClickControl(*window_->B_Altera); }, {[&] {
                  auto& e = Editor();
                  EXPECT_TRUE(e.CkB_MarcarAutoNotaEntradaDifal->Checked());
                  EXPECT_EQ(e.edtCategoriaSaida->Text(), "3");
                  EXPECT_EQ(e.edtDescCategoriaSaida->Text(), "Devolução de matéria-prima");
                  EXPECT_EQ(e.Edt_AgenteRessarcimento->Text(), "1");
                  e.NO_Update = true;
                  e.Close();
              }});
}

}  // namespace
