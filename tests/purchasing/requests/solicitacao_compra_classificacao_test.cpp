// The consumption classification on a request row of the demo database: what an account's
// flags make of the cost object, the account's rules with and without the unified chart, and
// the cost-object field's refusals in the editor.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "purchasing/requests/detalhe_solicitacao_compra2_novo.h"
#include "purchasing/requests/solicitacao_compra_classificacao.h"
#include "rtl/exceptions.h"
#include "solicitacao_fixture.h"
#include "ui/application.h"
#include "ui/input.h"

namespace solicitacao_test {
namespace {

using purchasing::ObjetoCustoDaConta;
using purchasing::RegrasClassificacao;
using ui::DialogKind;

// Runs the classification rules against the fixture's live request row and records, through
// callbacks into its own members, what the rules ask the screen to show or recheck. A test puts a
// new row in place with NovaDireta, builds the rules with Regras, calls one check and then reads
// the row and the recorded values. The callbacks hold the fixture itself, so a rules object must
// not outlive its test. Tests that try several cases cancel the row after each one.
// CampoObjetoCustoTest drives the same kind of row through the real editor window instead of
// calling the rules.
class ClassificacaoTest : public SolicitacaoTest {
  protected:
    // Every call builds a new rules object, but the row and the recorded values belong to the
    // fixture, so they carry over from call to call. The two names are fixed texts equal to those
    // of material 9003 and its group, which lets a test quote the full refusal message.
    RegrasClassificacao Regras(bool unificado) {
        return RegrasClassificacao(purchasing::ContextoClassificacao{
            .registro = Q(),
            .planoContasUnificado = [unificado] { return unificado; },
            .nomeMaterial = [] { return std::string("Material de aplicação direta"); },
            .nomeGrupo = [] { return std::string("Grupo com regras"); },
            .verificaObjetoCusto = [this] { ++objetosVerificados; },
            .mostraObjetoCusto = [this](ObjetoCustoDaConta e,
                                        const data::Variant&) { mostrado = e; }});
    }

    // A direct-application request of the test group with rules.
    void NovaDireta() {
        // Must come first: it opens the insert and fills in the stock material 9001 and warehouse
        // 91, which the lines below overwrite.
        NovaSolicitacao();
        Q().FieldByName("TIPO").SetAsInteger(2);
        Q().FieldByName("CODIGO_MATERIAL").SetAsInteger(9003);
        Q().FieldByName("CODIGO_ALMOXARIFADO").SetAsInteger(92);
        // The starting value the tests measure against: an outcome of 14 means the rules left the
        // cost object alone.
        Q().FieldByName("CODIGO_OBJETO_CUSTO_ORCAMENTO").SetAsInteger(14);
    }

    // Read as text so that a cleared field compares as "" and not as a number.
    std::string Objeto() { return Q().FieldByName("CODIGO_OBJETO_CUSTO_ORCAMENTO").AsString(); }

    // Never reset within a test, so an expected count covers all the checks made so far.
    int objetosVerificados = 0;
    // Holds only the last state reported.
    ObjetoCustoDaConta mostrado = ObjetoCustoDaConta::Livre;
};

TEST_F(ClassificacaoTest, TheAccountsFlagsFixOpenOrClearTheCostObject) {
    struct Caso {
        int empresa;
        int conta;
        ObjetoCustoDaConta estado;
        const char* objeto;
    };
    // 3101 allows two cost objects in company 1 and one (21) in company 2; 3301 has no cost
    // centre.
    const std::vector<Caso> casos = {
        {1, 3101, ObjetoCustoDaConta::Livre, "14"},
        {2, 3101, ObjetoCustoDaConta::Fixo, "21"},
        {1, 3301, ObjetoCustoDaConta::Vazio, ""},
    };
    // In company 2 account 3101 allows just 21, so the 14 set by NovaDireta is replaced; in
    // company 1 it is one of several choices and stays; 3301 empties the field.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.conta);
        NovaDireta();
        // NovaDireta sets no company, so each case has to give its own before the check.
        Q().FieldByName("CODIGO_EMPRESA").SetAsInteger(caso.empresa);
        // The state is returned and also sent to the callback; the next line holds the two to the
        // same answer.
        EXPECT_EQ(Regras(true).VerificaContaContabil(caso.conta), caso.estado);
        EXPECT_EQ(mostrado, caso.estado);
        EXPECT_EQ(Objeto(), caso.objeto);
        Q().Cancel();
    }
}

TEST_F(ClassificacaoTest, UnderTheUnifiedChartADirectRequestTakesOnlyTheGroupsAccounts) {
    struct Caso {
        std::vector<std::string> dados;
        int conta;
        const char* mensagem;  // nullptr: accepted
    };
    // Stands beside the fixture's rule 90, which names account 1. The last case deletes it by its
    // id 91, so the two must stay in step.
    const std::string regra3101 =
        "INSERT INTO ZEVRA_MAT.GRUPO_OBJETO_EMPENHO (ID_GRUPO_OBJETO_EMPENHO, CODIGO_FAMILIA, "
        "CODIGO_GRUPO, CODIGO_EMPENHO) VALUES (91, 90, 1, 3101)";
    // Each case adds its data to that of the cases before it.
    const std::vector<Caso> casos = {
        // The group's own accounts are no leaf of the chart: the company's financial ones go.
        {{}, 3102, nullptr},
        {{}, 2, "Conta contábil inválida para esta empresa"},
        {{regra3101}, 3101, nullptr},
        {{},
         3102,
         "Conta contábil inválida para o material informado (Material: Material de aplicação "
         "direta).\nSó serão permitidas o uso das contas contábeis configuradas na aba "
         "\"Consumo\" do cadastro do grupo deste material(Grupo: Grupo com regras)."},
        {{"UPDATE ZEVRA_MAT.GRUPO SET PERMITE_TODAS_CONTAS_CONSUMO = 1 WHERE CODIGO_FAMILIA = 90 "
          "AND CODIGO_GRUPO = 1"},
         3102,
         nullptr},
        {{"UPDATE ZEVRA_MAT.GRUPO SET PERMITE_TODAS_CONTAS_CONSUMO = 0",
          "DELETE FROM ZEVRA_MAT.GRUPO_OBJETO_EMPENHO WHERE ID_GRUPO_OBJETO_EMPENHO = 91",
          "UPDATE ZEVRA_GER.EMPENHO SET TIPO_EMPENHO_FINANCEIRO = 0"},
         3102,
         "Código conta contábil informado não existe"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.conta);
        // The changes stay in the database, so the order of the cases matters: 3102 passes at
        // first, is refused once the group has a rule for 3101, and passes again when the group
        // permits all accounts.
        for (const std::string& sql : caso.dados)
            Owner(sql);
        NovaDireta();
        if (caso.mensagem == nullptr) {
            EXPECT_NO_THROW(Regras(true).VerificaConta(caso.conta));
        } else {
            // Announced before the call because the message appears while the check is running. A
            // refusal is the message followed by EAbort, and both are required.
            dialogs.Expect(DialogKind::Warning, caso.mensagem);
            EXPECT_THROW(Regras(true).VerificaConta(caso.conta), rtl::EAbort);
        }
        Q().Cancel();
    }
}

TEST_F(ClassificacaoTest, AnInactiveAccountIsRefusedWithOrWithoutTheUnifiedChart) {
    for (const bool unificado : {false, true}) {
        // A new row for each setting, so the refusal under one cannot affect the other.
        NovaDireta();
        dialogs.Expect(DialogKind::Warning, "Empenho Desativado!!");
        EXPECT_THROW(Regras(unificado).VerificaConta(6), rtl::EAbort);
        Q().Cancel();
    }
}

TEST_F(ClassificacaoTest, WithoutTheUnifiedChartTheGroupsRuleFillsAnEmptyCostObjectOnly) {
    // The fixture leaves the cost object of this rule null; without a value here there would be
    // nothing to fill in.
    Owner(
        "UPDATE ZEVRA_MAT.GRUPO_OBJETO_EMPENHO SET CODIGO_OBJETO_CUSTO = 13 WHERE "
        "ID_GRUPO_OBJETO_EMPENHO = 90");
    NovaDireta();
    Regras(false).VerificaConta(1);
    EXPECT_EQ(Objeto(), "14");
    // The row already had 14, so the rule's 13 is not used and no recheck of the cost object is
    // asked for.
    EXPECT_EQ(objetosVerificados, 0);
    Q().FieldByName("CODIGO_OBJETO_CUSTO_ORCAMENTO").Clear();
    Regras(false).VerificaConta(1);
    EXPECT_EQ(Objeto(), "13");
    // The first check added nothing, so this one call comes from the fill of 13.
    EXPECT_EQ(objetosVerificados, 1);
}

TEST_F(ClassificacaoTest, TheCostObjectLookupOffersTheUsersOnesAndUnderTheChartTheAccounts) {
    // The user name is compared without regard to case.
    Owner("UPDATE ZEVRA_RH.FUNCIONARIO SET USERNAME = 'ana' WHERE CODIGO_FUNCIONARIO = 1");
    NovaDireta();
    Q().FieldByName("CODIGO_EMPENHO").SetAsInteger(3202);  // allows 11, 12 and 15
    // Runs the lookup's SQL as a search window would, with "%" as a search text that matches
    // everything, and returns the codes sorted so that the query's own order does not matter.
    const auto oferecidos = [&](bool unificado) {
        const RegrasClassificacao regras = Regras(unificado);
        auto q = std::make_unique<data::TQuery>();
        q->SetDatabaseName("Data_Base");
        q->SQL().SetText(regras.PesquisaObjetoCustoSql());
        // Has to follow SetText, since the parameters it binds come from the text of the query.
        regras.LigaPesquisaObjetoCusto(*q);
        q->ParamByName("WordSearch").SetAsString("%");
        q->Open();
        std::vector<int> codigos;
        for (; !q->Eof(); q->Next())
            codigos.push_back(q->FieldByName("Objeto de Custo").AsInteger());
        std::sort(codigos.begin(), codigos.end());
        return codigos;
    };
    // The account is already on the row here, yet it narrows the list only in the next call, under
    // the chart.
    EXPECT_EQ(oferecidos(false), (std::vector<int>{11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(oferecidos(true), (std::vector<int>{11, 12, 15}));
}

TEST_F(ClassificacaoTest, UnderTheChartTheAccountLookupOffersWhatTheCheckAccepts) {
    NovaDireta();
    const RegrasClassificacao regras = Regras(true);
    data::TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(regras.PesquisaContaSql());
    regras.LigaPesquisaConta(q);
    q.ParamByName("WordSearch").SetAsString("%");
    q.Open();
    std::vector<int> codigos;
    for (; !q.Eof(); q.Next()) {
        codigos.push_back(q.FieldByName("Código").AsInteger());
        // Passes the value just as the lookup delivers it; no dialog is announced, because each
        // account offered has to be accepted.
        EXPECT_NO_THROW(regras.VerificaConta(q.FieldByName("Código").Value()));
    }
    // Not sorted first, so this also fixes the lookup's order, and it keeps the loop above from
    // passing on an empty result.
    EXPECT_EQ(codigos, (std::vector<int>{3101, 3102, 3201, 3202}));
}

class CampoObjetoCustoTest : public ClassificacaoTest {
  protected:
    // The row is inserted before Show, so the window opens on a request that is already being
    // entered.
    void SetUp() override {
        ClassificacaoTest::SetUp();
        editor = ui::CreateForm<purchasing::TF_Detalhe_Solicitacao_Compra2_Novo>(nullptr);
        editor->SetLista(lista);
        NovaDireta();
        editor->Show();
    }
    void TearDown() override {
        editor->Free();
        ClassificacaoTest::TearDown();
    }

    // Leaving the field is what sets off its check, hence the move to another control. The old
    // text is emptied first, or the typed code would be added to it.
    void Sai(const std::string& objeto) {
        ui::FocusByUser(*editor->DBEdit12);
        editor->DBEdit12->SetText("");
        ui::TypeText(*editor->DBEdit12, objeto);
        ui::FocusByUser(*editor->DBEdit3);
    }

    purchasing::TF_Detalhe_Solicitacao_Compra2_Novo* editor = nullptr;
};

TEST_F(CampoObjetoCustoTest, AnUnknownCostObjectShowsBothMessagesAnInactiveOneItsOwn) {
    dialogs.Expect(DialogKind::Error, "Objeto de Custo Inexistente !")
        .Expect(DialogKind::Warning, "Objeto de Custo não esta Ativo!!");
    // On a refusal the focus returns to the field, which is how the test tells it from an accepted
    // code.
    Sai("77");
    EXPECT_TRUE(editor->DBEdit12->Focused());
    dialogs.Expect(DialogKind::Warning, "Objeto de Custo não esta Ativo!!");
    Sai("19");
    EXPECT_TRUE(editor->DBEdit12->Focused());
    // Cost object 13 is accepted without a message, and its name appears beside the field.
    Sai("13");
    EXPECT_EQ(editor->Label17->Caption(), "Manutenção industrial");
}

}  // namespace
}  // namespace solicitacao_test
