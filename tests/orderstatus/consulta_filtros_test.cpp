// The status window's filters as the user sets them: the buttons kept consistent, the two
// modes with what they reset, the requisition memo, the search's refusals and the code
// fields' checks on leaving them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/fields.h"
#include "rtl/date_format.h"
#include "rtl/exceptions.h"
#include "status_fixture.h"
#include "ui/input.h"

namespace {

using orderstatus::TF_Consulta_Ordem_Compra_Situacao;
using Janela = TF_Consulta_Ordem_Compra_Situacao;
using ui::DialogKind;

// Sets the status window's filters through code and through simulated typing, then checks what the
// window leaves in its other controls, in the Filtros record and in the order list. SetUp opens
// the window before each test body. Define posts a value straight into Filtros, while Digita goes
// through focus and keys so that the checks on leaving a field run. The two table-driven suites
// build on the same fixture: one runs a choice of buttons and reads their state, the other
// searches once, spoils a filter and searches again. Refusals show up in the fixture's dialogs,
// and conversion failures in its errors list.
class FiltrosTest : public status_test::StatusWindowTest {
  protected:
    void SetUp() override {
        StatusWindowTest::SetUp();
        AbreJanela();
    }

  public:
    data::Variant Filtro(const char* campo) { return janela->Filtros->FieldByName(campo).Value(); }
    // The record has to be in edit state before a field takes a value, and Post ends that state.
    // No focus moves here, unlike in Digita. It is public because the case tables' lambdas call it
    // from outside the class.
    void Define(const char* campo, const data::Variant& valor) {
        janela->Filtros->Edit();
        janela->Filtros->FieldByName(campo).SetValue(valor);
        janela->Filtros->Post();
    }
    // The IN-list's requisition numbers.
    std::vector<std::int64_t> Chave1() {
        std::vector<std::int64_t> numeros;
        // Sorting by number makes the result independent of the order in which the rows were
        // stored, so a test compares the numbers and not the memo's sequence.
        for (const auto& row : Session().query(
                 "SELECT NUMERO FROM ZEVRA.CLAUSULA_IN WHERE CHAVE = 1 ORDER BY NUMERO"))
            numeros.push_back(row[0].asInteger());
        return numeros;
    }
    // Types the text over the edit's and leaves it for the next control, as the user does.
    void Digita(ui::TCustomEdit& edit, const std::string& texto, ui::TWinControl& proximo) {
        // The focus comes first and then the selection, so that the typed text replaces the old
        // one instead of being added to it.
        ui::FocusByUser(edit);
        edit.SelectAll();
        // Typing an empty string would send no key and leave the old text in place, so the
        // selected text is deleted with a key instead.
        if (texto.empty())
            ui::PressKey(edit, ui::VK_DELETE);
        else
            ui::TypeText(edit, texto);
        // Moving the focus is what sets off the field's check on leaving. When the window refuses,
        // the focus ends up back on the edit, which the tests read from ActiveControl.
        ui::FocusByUser(proximo);
    }
};

// What each choice of situation and period leaves checked and enabled.
struct ConsistenciaCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    // Runs on the window as first shown. A case may take several steps, and their order matters,
    // since a later choice can undo what an earlier one disabled.
    std::function<void(Janela&)> escolhe;
    // Must be spelled as in the test's own table of buttons; with another spelling all four
    // buttons would be expected unchecked.
    const char* situacao;  // the checked one
    bool emissao;          // "Emissão" checked (else "Aprovação")
    // Covers both period buttons, which are expected to be enabled or disabled together.
    bool periodoHabilitado;
    // Covers these two only; the buttons for approved and rejected orders are expected to be
    // enabled in each case.
    bool aguardandoETodasHabilitadas;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const ConsistenciaCase& c, std::ostream* os) {
    *os << c.name;
}

class ConsistenciaTest : public FiltrosTest,
                         public ::testing::WithParamInterface<ConsistenciaCase> {};

TEST_P(ConsistenciaTest, TheButtonsFollowTheRules) {
    const ConsistenciaCase& c = GetParam();
    c.escolhe(*janela);
    const std::vector<std::pair<ui::TRadioButton*, std::string>> situacoes = {
        {janela->rbAprovada, "Aprovada"},
        {janela->rbAguardando, "Aguardando"},
        {janela->rbNaoAprovadas, "NaoAprovadas"},
        {janela->rbTodas, "Todas"}};
    // Comparing all four buttons also proves that no second one is checked: for "Todas", rbTodas
    // must be true and the other three false.
    for (const auto& [botao, nome] : situacoes)
        EXPECT_EQ(botao->Checked(), nome == c.situacao) << nome;
    EXPECT_EQ(janela->RdBtnEmissao->Checked(), c.emissao);
    EXPECT_EQ(janela->RdBtnAprovacao->Checked(), !c.emissao);
    EXPECT_EQ(janela->RdBtnEmissao->Enabled(), c.periodoHabilitado);
    EXPECT_EQ(janela->RdBtnAprovacao->Enabled(), c.periodoHabilitado);
    EXPECT_EQ(janela->rbAguardando->Enabled(), c.aguardandoETodasHabilitadas);
    EXPECT_EQ(janela->rbTodas->Enabled(), c.aguardandoETodasHabilitadas);
    EXPECT_TRUE(janela->rbAprovada->Enabled());
    EXPECT_TRUE(janela->rbNaoAprovadas->Enabled());
}

// clang-format off
const ConsistenciaCase kConsistenciaCases[] = {
    {"AsShown",            [](Janela&) {},                                            "Aprovada",     true,  true,  true},
    {"Todas",              [](Janela& j) { j.rbTodas->SetChecked(true); },            "Todas",        true,  false, true},
    {"Aguardando",         [](Janela& j) { j.rbAguardando->SetChecked(true); },       "Aguardando",   true,  false, true},
    {"TodasThenAprovada",  [](Janela& j) { j.rbTodas->SetChecked(true);
                                           // Todas alone leaves the period buttons disabled; going
                                           // on to Aprovada has to enable them again.
                                           j.rbAprovada->SetChecked(true); },          "Aprovada",     true,  true,  true},
    {"NaoAprovadas",       [](Janela& j) { j.rbNaoAprovadas->SetChecked(true); },     "NaoAprovadas", true,  true,  true},
    {"Aprovacao",          [](Janela& j) { j.RdBtnAprovacao->SetChecked(true); },     "Aprovada",     false, true,  false},
    {"AprovacaoThenEmissao", [](Janela& j) { j.RdBtnAprovacao->SetChecked(true);
                                             // Aprovação disables Aguardando and Todas, and
                                             // returning to Emissão has to give them back.
                                             j.RdBtnEmissao->SetChecked(true); },      "Aprovada",     true,  true,  true},
    {"RejectedByApproval", [](Janela& j) { j.rbNaoAprovadas->SetChecked(true);
                                           // Rejected orders go together with the approval period,
                                           // so the choice survives the switch and only Aguardando
                                           // and Todas are disabled.
                                           j.RdBtnAprovacao->SetChecked(true); },      "NaoAprovadas", false, true,  false},
    {"AModeSearchesEveryOne", [](Janela& j) { j.RdBtnAprovacao->SetChecked(true);
                                              // The approval period has just disabled Todas, yet
                                              // the mode must end on it. So the period goes back
                                              // to Emissão, Todas is enabled, and the period
                                              // buttons are disabled as for any choice of Todas.
                                              j.CkB_OrdemCompra->SetChecked(true); },   "Todas",        true,  false, true},
    {"BackFromAMode",      [](Janela& j) { j.CkB_SolicitacoesCompra->SetChecked(true);
                                           // Leaving a mode does not bring back the situation
                                           // chosen before it: Todas stays checked, and the period
                                           // buttons stay disabled with it.
                                           j.CkB_SolicitacoesCompra->SetChecked(false); }, "Todas",    true,  false, true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Escolhas, ConsistenciaTest, ::testing::ValuesIn(kConsistenciaCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A mode leaves the general filters at "any" and aside, and the two modes exclude each other.
TEST_F(FiltrosTest, TheModesResetAndExcludeEachOther) {
    // Each general filter gets a value other than "any", so that the reset below has something to
    // change.
    Define("CODIGO_FORNECEDOR", 9001);
    Define("USUARIO", "BRUNO");
    Define("CODIGO_MATERIAL", 9001);
    Define("NOTA_ENTRADA", 555);
    // Set by hand because Define does not go through the field, and the reset must be seen to
    // replace a name.
    janela->lblNomeFornecedor->SetCaption("Fornecedor 9001");
    janela->CkB_SolicitacoesCompra->SetChecked(true);
    janela->M_Solicitacao->Lines().SetText("10\n");
    const std::string anoAtual = rtl::FormatDateTime("yyyy", rtl::Date());

    // The other mode is still checked at this point; checking this one must uncheck it without
    // further help.
    janela->CkB_OrdemCompra->SetChecked(true);
    EXPECT_FALSE(janela->CkB_SolicitacoesCompra->Checked());
    EXPECT_EQ(janela->Edit_Ano_Ordem->Text(), anoAtual);
    // The mode being left gets year "0" and an empty memo, while the one entered gets the current
    // year.
    EXPECT_EQ(janela->Edt_Ano_Solicitacao->Text(), "0");
    EXPECT_EQ(janela->M_Solicitacao->Text(), "");
    EXPECT_EQ(Filtro("CODIGO_FORNECEDOR").ToDouble(), 0);
    EXPECT_EQ(data::VarToStr(Filtro("USUARIO")), "TODOS");
    EXPECT_TRUE(data::VarIsNull(Filtro("CODIGO_MATERIAL")));
    EXPECT_TRUE(data::VarIsNull(Filtro("NOTA_ENTRADA")));
    EXPECT_TRUE(data::VarIsNull(Filtro("NUMERO_ORDEM")));
    for (ui::TLabel* rotulo : {janela->lblNomeFornecedor, janela->lblNomeComprador,
                               janela->lblNomeMaterial, janela->lblDescricaoNotaEntrada})
        EXPECT_EQ(rotulo->Caption(), "< Todos >") << rotulo->Name();
    EXPECT_TRUE(janela->rbTodas->Checked());
    EXPECT_FALSE(janela->pnlFiltrosGerais->Enabled());
    // The vector's type is spelled out because the controls are of different classes, from which a
    // braced list cannot deduce a common pointer type.
    for (ui::TControl* c : std::vector<ui::TControl*>{janela->Edit_Ano_Ordem, janela->Edit_Ordem,
                                                      janela->b_ordem, janela->Label_Ordem})
        EXPECT_TRUE(c->Enabled()) << c->Name();
    for (ui::TControl* c : std::vector<ui::TControl*>{janela->Edt_Ano_Solicitacao,
                                                      janela->M_Solicitacao, janela->b_Solicitacao})
        EXPECT_FALSE(c->Enabled()) << c->Name();

    // Gives the unchecking below a number to clear.
    Define("NUMERO_ORDEM", 9101);
    janela->CkB_OrdemCompra->SetChecked(false);
    EXPECT_EQ(janela->Edit_Ano_Ordem->Text(), "0");
    EXPECT_TRUE(data::VarIsNull(Filtro("NUMERO_ORDEM")));
    EXPECT_TRUE(janela->pnlFiltrosGerais->Enabled());
    for (ui::TControl* c : std::vector<ui::TControl*>{janela->Edit_Ano_Ordem, janela->Edit_Ordem,
                                                      janela->b_ordem, janela->Label_Ordem})
        EXPECT_FALSE(c->Enabled()) << c->Name();
}

// The user's new year empties the number or the memo; the year the window sets keeps them.
TEST_F(FiltrosTest, TypingAModesYearEmptiesItsValues) {
    janela->CkB_OrdemCompra->SetChecked(true);
    Define("NUMERO_ORDEM", 9101);
    // SetText changes the year from code, as the window itself does, and must not count as typing.
    janela->Edit_Ano_Ordem->SetText("2019");
    EXPECT_EQ(Filtro("NUMERO_ORDEM").ToDouble(), 9101) << "not the user's change";
    ui::FocusByUser(*janela->Edit_Ano_Ordem);
    // One key is enough: the first change made by the user drops the number, whatever year
    // results.
    ui::TypeText(*janela->Edit_Ano_Ordem, "8");
    EXPECT_TRUE(data::VarIsNull(Filtro("NUMERO_ORDEM")));

    janela->CkB_SolicitacoesCompra->SetChecked(true);
    // Filled after the mode is checked, because switching modes empties the memo.
    janela->M_Solicitacao->Lines().SetText("10\n11\n");
    ui::FocusByUser(*janela->Edt_Ano_Solicitacao);
    ui::TypeText(*janela->Edt_Ano_Solicitacao, "7");
    EXPECT_EQ(janela->M_Solicitacao->Text(), "");
}

// The memo's numbers reach the IN-list one a line, blanks before a number and blank lines
// allowed; anything else stops the search with the conversion's error and the list stays.
TEST_F(FiltrosTest, TheRequisitionMemo) {
    InsereOrdens();
    janela->CkB_SolicitacoesCompra->SetChecked(true);
    janela->Edt_Ano_Solicitacao->SetText("2020");
    // Four lines give two numbers: the first has leading blanks, the second is empty and the third
    // holds blanks only.
    janela->M_Solicitacao->Lines().SetText("  9301\n\n   \n9302\n");
    janela->b_executa->Click();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Chave1(), (std::vector<std::int64_t>{9301, 9302}));
    EXPECT_EQ(Ordens(), (std::vector<std::string>{"2020/9102", "2020/9106"}));

    // A trailing blank, a letter O in place of a zero and a decimal comma: none of them is
    // accepted as an integer.
    for (const char* linha : {"9302 ", "93O1", "9,5"}) {
        errors.clear();
        // The bad line stands between two good ones, so the IN-list shows how far the reading got.
        janela->M_Solicitacao->Lines().SetText("9303\n" + std::string(linha) + "\n9301\n");
        janela->b_executa->Click();
        // Fatal on failure, because the next line reads the first element.
        ASSERT_EQ(errors.size(), 1u) << linha;
        EXPECT_EQ(errors[0], "'" + std::string(linha) + "' is not a valid integer value");
        // The earlier 9301 and 9302 are gone and 9303 is in, but the 9301 after the bad line was
        // not reached.
        EXPECT_EQ(Chave1(), std::vector<std::int64_t>{9303}) << "the lines before it";
        EXPECT_EQ(Ordens(), (std::vector<std::string>{"2020/9102", "2020/9106"}))
            << "the list stays as it was";
    }
}

// What stops a search, with the focus where the user mends it. The year checks come after the
// list was closed.
struct RecusaCase {
    const char* name;
    // Receives the fixture as well as the window, so that a case can set Filtros fields through
    // Define.
    std::function<void(FiltrosTest&, Janela&)> prepara;
    const char* mensagem;
    // A function and not a pointer, because the table is built before any window exists; it is
    // called once the search has been refused.
    std::function<ui::TWinControl*(Janela&)> foco;
    // False for a missing number or memo, which is noticed while the earlier result is still open.
    bool listaFechada;
};

void PrintTo(const RecusaCase& c, std::ostream* os) {
    *os << c.name;
}

class RecusaTest : public FiltrosTest, public ::testing::WithParamInterface<RecusaCase> {};

TEST_P(RecusaTest, StopsTheSearch) {
    const RecusaCase& c = GetParam();
    // A first, successful search opens the list; without it a closed list would prove nothing
    // about the refusal.
    janela->b_executa->Click();
    ASSERT_TRUE(janela->Q_OrdemCompra->Active());
    c.prepara(*this, *janela);
    // Announced before the click, because the warning comes up while the click is being handled.
    // Pending is zero afterwards only if it was shown.
    dialogs.Expect(DialogKind::Warning, c.mensagem);
    janela->b_executa->Click();
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(janela->ActiveControl(), c.foco(*janela));
    EXPECT_EQ(janela->Q_OrdemCompra->Active(), !c.listaFechada);
}

// clang-format off
const RecusaCase kRecusaCases[] = {
    {"NoRequisition", [](auto&, auto& j) { j.CkB_SolicitacoesCompra->SetChecked(true); },
     "Solicitações Compra não foi informada. Favor verificar !",
     [](Janela& j) -> ui::TWinControl* { return j.M_Solicitacao; }, false},
    {"NoOrderNumber", [](auto&, auto& j) { j.CkB_OrdemCompra->SetChecked(true); },
     "Ordem Compra não foi informada. Favor verificar !",
     [](Janela& j) -> ui::TWinControl* { return j.Edit_Ordem; }, false},
    {"OrderYearZero", [](auto& t, auto& j) {
         // The order number is filled in so that the search gets past the check for a missing
         // number and reaches the year.
         j.CkB_OrdemCompra->SetChecked(true); t.Define("NUMERO_ORDEM", 9101);
         // Set after the mode is checked, since checking it writes the current year here.
         j.Edit_Ano_Ordem->SetText("0"); },
     "Deve ser informado um ano válido para a Ordem Compra. Favor verificar !",
     [](Janela& j) -> ui::TWinControl* { return j.Edit_Ano_Ordem; }, true},
    {"OrderYearNotANumber", [](auto& t, auto& j) {
         j.CkB_OrdemCompra->SetChecked(true); t.Define("NUMERO_ORDEM", 9101);
         // The text begins with a valid year but is not a number as a whole, so it gets the same
         // message as zero.
         j.Edit_Ano_Ordem->SetText("2020) OR (1=1"); },
     "Deve ser informado um ano válido para a Ordem Compra. Favor verificar !",
     [](Janela& j) -> ui::TWinControl* { return j.Edit_Ano_Ordem; }, true},
    {"RequisitionYear", [](auto&, auto& j) {
         // One requisition is enough to pass the check for an empty memo.
         j.CkB_SolicitacoesCompra->SetChecked(true); j.M_Solicitacao->Lines().SetText("9301\n");
         j.Edt_Ano_Solicitacao->SetText("x"); },
     "Deve ser informado um ano válido para a Solicitações Compra. Favor verificar !",
     [](Janela& j) -> ui::TWinControl* { return j.Edt_Ano_Solicitacao; }, true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Recusas, RecusaTest, ::testing::ValuesIn(kRecusaCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Leaving a code field: a known code shows its name, an unknown one its message.
TEST_F(FiltrosTest, LeavingTheCodeFields) {
    InsereOrdens();
    Digita(*janela->CurrencyEdit1, "9002", *janela->Ed_Material);
    EXPECT_EQ(janela->lblNomeFornecedor->Caption(), "Fornecedor 9002");
    dialogs.Expect(DialogKind::Error, "Fornecedor Inexistente");
    // The unknown code empties the name left by 9002, so no stale supplier stays beside it.
    Digita(*janela->CurrencyEdit1, "8999", *janela->Ed_Material);
    EXPECT_EQ(janela->lblNomeFornecedor->Caption(), "");
    Digita(*janela->CurrencyEdit1, "0", *janela->Ed_Material);
    EXPECT_EQ(janela->lblNomeFornecedor->Caption(), "< Todos >");

    Digita(*janela->Ed_Material, "8999", *janela->CurrencyEdit1);
    EXPECT_EQ(janela->lblNomeMaterial->Caption(), "") << "no message for a material";
    Digita(*janela->Ed_Material, "9004", *janela->CurrencyEdit1);
    EXPECT_EQ(janela->lblNomeMaterial->Caption(), "Outro material de teste");

    Digita(*janela->Edit1, " todos ", *janela->CurrencyEdit1);
    EXPECT_EQ(data::VarToStr(Filtro("USUARIO")), "TODOS");
    EXPECT_EQ(janela->lblNomeComprador->Caption(), "< Todos >");
    dialogs.Expect(DialogKind::Information, "Comprador não encontrado");
    // Unlike an unknown supplier, an unknown buyer keeps the focus in the field.
    Digita(*janela->Edit1, "ZEZINHO", *janela->CurrencyEdit1);
    EXPECT_EQ(janela->ActiveControl(), janela->Edit1) << "leaving is refused";
    Digita(*janela->Edit1, "ANA", *janela->CurrencyEdit1);
    EXPECT_NE(janela->lblNomeComprador->Caption(), "");
    Digita(*janela->Edit1, "", *janela->CurrencyEdit1);
    EXPECT_EQ(data::VarToStr(Filtro("USUARIO")), "TODOS");

    // The order number's edit is disabled outside this mode and could not take the focus.
    janela->CkB_OrdemCompra->SetChecked(true);
    janela->Edit_Ano_Ordem->SetText("2020");
    Digita(*janela->Edit_Ordem, "9105", *janela->Edit_Ano_Ordem);
    EXPECT_EQ(janela->ActiveControl(), janela->Edit_Ano_Ordem);
    // The order is looked up by year and number together: 9105 exists in 2020, so the same number
    // under 2019 must be refused.
    janela->Edit_Ano_Ordem->SetText("2019");
    dialogs.Expect(DialogKind::Error, "Ordem inexistente !");
    Digita(*janela->Edit_Ordem, "9105", *janela->Edit_Ano_Ordem);
    EXPECT_EQ(janela->ActiveControl(), janela->Edit_Ordem) << "leaving is refused";
    EXPECT_EQ(dialogs.Pending(), 0u);
}

// Below zero a filter's code is every one, read from no table; a receipt note has no name.
TEST_F(FiltrosTest, ACodeBelowZeroIsEveryOne) {
    InsereOrdens();
    // The same value goes through three fields; no dialog is announced, so a message about an
    // unknown supplier would fail the test.
    for (ui::TDBEdit* edit : {janela->CurrencyEdit1, janela->Ed_Material, janela->edt_NotaEntrada})
        Digita(*edit, "-3", *janela->Edit1);
    for (ui::TLabel* rotulo :
         {janela->lblNomeFornecedor, janela->lblNomeMaterial, janela->lblDescricaoNotaEntrada})
        EXPECT_EQ(rotulo->Caption(), "< Todos >") << rotulo->Name();
    Digita(*janela->edt_NotaEntrada, "555", *janela->Edit1);
    EXPECT_EQ(janela->lblDescricaoNotaEntrada->Caption(), "");
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
