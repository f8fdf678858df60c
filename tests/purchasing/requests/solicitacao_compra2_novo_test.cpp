// The purchase-request list offscreen on the demo requests: the situations listed and drawn
// by write-off use, the company combo, Ctrl+A gathering, the write-off matrix and a request
// deleted with its attachments.
#include <set>
#include <string>
#include <vector>

#include "purchasing/requests/solicitacao_compra2_novo.h"
#include "purchasing/requests/solicitacao_compra_baixa.h"
#include "purchasing/requests/solicitacao_compra_situacao.h"
#include "rtl/exceptions.h"
#include "shell/zevra_query.h"
#include "solicitacao_fixture.h"
#include "ui/application.h"
#include "ui/input.h"

namespace solicitacao_test {
namespace {

using purchasing::TF_Solicitacao_Compra2_Novo;
using ui::DialogKind;
using Numeros = std::set<int>;

// Opens the request list under a chosen write-off setting, then drives its boxes, combo, grid and
// buttons and compares either the rows listed or the table itself. Abre must come first, since the
// other helpers work through the window it creates. Marca and Escolhe requery the list, Listadas
// reads its numbers and Baixadas reads the written-off requests from the database, apart from what
// the window shows. Colour rules and number parsing are also tested by calling their functions
// directly.
class ListaSolicitacoesTest : public SolicitacaoTest {
  protected:
    // The window is freed before the base fixture is torn down. A null pointer means that no
    // window was opened or that the test has already freed it.
    void TearDown() override {
        if (janela != nullptr)
            janela->Free();
        SolicitacaoTest::TearDown();
    }

    void Abre(bool baixa) {
        // The setting is stored before the window is created, so the window opens under it.
        Owner(std::string("UPDATE ZEVRA.CONFIG_ZEVRA SET UTILIZA_BAIXA_SOLICIT_COMPRA = ") +
              (baixa ? "1" : "0"));
        janela = ui::CreateForm<TF_Solicitacao_Compra2_Novo>(nullptr);
        janela->Show();
    }

    data::TQuery& L() { return janela->Q_Solicitacao_Compra(); }

    // Walks the whole list and ends on its first row, so a test that needs a certain current
    // request must locate it afterwards. The set holds numbers without years: 2025/1 and 2026/1
    // would count once.
    Numeros Listadas() {
        Numeros numeros;
        for (L().First(); !L().Eof(); L().Next())
            numeros.insert(L().FieldByName("NUMERO_SOLICITACAO").AsInteger());
        L().First();
        return numeros;
    }

    // Ticks only the situation boxes given (1 to 6) and runs the query.
    void Marca(const std::vector<int>& caixas) {
        ui::TCheckBox* const todas[] = {janela->CheckBox1, janela->CheckBox2, janela->CheckBox3,
                                        janela->CheckBox4, janela->CheckBox5, janela->CheckBox6};
        // The window opens with some boxes already ticked, so all are cleared before the wanted
        // ones are set. Box n sits at index n - 1: {1, 6} ticks entries 0 and 5.
        for (ui::TCheckBox* caixa : todas)
            caixa->SetChecked(false);
        for (const int c : caixas)
            todas[c - 1]->SetChecked(true);
        janela->b_executa->Click();
    }

    // A pick in the combo sets its key and clicks.
    void Escolhe(int empresa) {
        janela->DBLookupComboBox1->SetKeyValue(empresa);
        janela->DBLookupComboBox1->OnClick(janela->DBLookupComboBox1);
    }

    std::string Baixadas() {
        // Gives one text such as "2026/13 ANA", ordered by year and number so that it can be
        // compared directly. Without any written-off request it gives "-" instead of null.
        return Valor(
            "SELECT NVL(LISTAGG(ANO_SOLICITACAO || '/' || NUMERO_SOLICITACAO || ' ' || "
            "USUARIO_BAIXA, ',') WITHIN GROUP (ORDER BY ANO_SOLICITACAO, NUMERO_SOLICITACAO), "
            "'-') FROM ZEVRA_MAT.SOLICITACAO_COMPRA WHERE DATA_BAIXA IS NOT NULL");
    }

    // Created without an owner, so the fixture frees it; whoever frees it earlier must set it back
    // to null.
    TF_Solicitacao_Compra2_Novo* janela = nullptr;
};

TEST_F(ListaSolicitacoesTest, TheSituationsListedFollowTheWriteOffUse) {
    // Request 11 is approved without an approval date: "Aprovadas" only with write-off.
    Owner(
        "UPDATE ZEVRA_MAT.SOLICITACAO_COMPRA SET DATA_APROVACAO = NULL WHERE "
        "NUMERO_SOLICITACAO = 11");
    // The demo's processes: requests 19, 21 to 24 and 38 to 63 are being quoted.
    Numeros emCompra{19, 21, 22, 23, 24};
    for (int n = 38; n <= 63; ++n)
        emCompra.insert(n);
    struct Caso {
        bool baixa;
        const char* situacao;
        std::vector<int> caixas;  // 1 to 6
        Numeros numeros;
    };
    // Two requests change place with the setting. Number 13, already written off, is among the
    // approved without write-off use and under its own situation with it. Number 11, which lost
    // its approval date, is among the approved only with it.
    const std::vector<Caso> casos = {
        {false, "aguardando", {1}, {1, 2, 18}},
        {false, "aprovadas", {2}, {4, 5, 6, 7, 8, 9, 13, 14, 15, 16, 17, 20}},
        {false, "não aprovadas", {3}, {12}},
        {false, "em compra", {4}, emCompra},
        {false, "compradas", {5}, {25, 26, 27, 34, 35, 36, 37}},
        {true, "aguardando", {1}, {1, 2, 18}},
        {true, "aprovadas", {2}, {4, 5, 6, 7, 8, 9, 11, 14, 15, 16, 17, 20}},
        {true, "baixadas", {6}, {13}},
    };
    for (const bool baixa : {false, true}) {
        Abre(baixa);
        EXPECT_EQ(janela->CheckBox6->Visible(), baixa);
        EXPECT_EQ(janela->b_baixar->Visible(), baixa);
        // The initial ticks: waiting, approved and in purchase.
        EXPECT_TRUE(Listadas().contains(1) && Listadas().contains(19));
        EXPECT_FALSE(Listadas().contains(12));
        for (const Caso& caso : casos) {
            if (caso.baixa != baixa)
                continue;
            SCOPED_TRACE(caso.situacao);
            Marca(caso.caixas);
            EXPECT_EQ(Listadas(), caso.numeros);
        }
        // The next round creates its own window, and the null keeps the teardown from freeing this
        // one a second time if that creation fails.
        janela->Free();
        janela = nullptr;
    }
}

TEST_F(ListaSolicitacoesTest, EveryCompanyListsAllAndANewRequestThenTakesTheCurrentOne) {
    Abre(false);
    Marca({1});
    EXPECT_EQ(Listadas(), (Numeros{1, 2, 18}));
    // Key 0 stands for every company. It adds request 3, which belongs to company 2 and is the
    // only one left when that company is picked below.
    Escolhe(0);
    EXPECT_EQ(Listadas(), (Numeros{1, 2, 3, 18}));
    // With every company listed there is none to copy, so the new row takes company 1; with
    // company 2 picked it takes 2. Each insert is cancelled, so no row is stored.
    L().Insert();
    EXPECT_EQ(L().FieldByName("CODIGO_EMPRESA").AsInteger(), 1);
    EXPECT_EQ(L().FieldByName("CODIGO_FUNCIONARIO").AsInteger(), 1);
    EXPECT_EQ(L().FieldByName("PRIORIDADE").AsInteger(), 0);
    L().Cancel();
    Escolhe(2);
    EXPECT_EQ(Listadas(), (Numeros{3}));
    L().Insert();
    EXPECT_EQ(L().FieldByName("CODIGO_EMPRESA").AsInteger(), 2);
    L().Cancel();
}

TEST_F(ListaSolicitacoesTest, TheFirstRuleThatAppliesColoursTheRow) {
    struct Caso {
        const char* linha;  // APROVADO, DATA_APROVACAO, NUMERO_PROCESSO, ORDEM_COMPRA, DATA_BAIXA
        bool baixa;
        bool selecionada;
        ui::TColor cor;
    };
    // Several rows meet more than one condition, which fixes the order of the rules. The first is
    // refused and written off, yet being selected makes it white. The second is approved, but its
    // write-off makes it grey; the same values without write-off use give the approved colour. A
    // refusal wins over an approval date, process 0 counts as no process, and with process 4 an
    // order number turns blue into black. An unknown approval letter falls through to the default
    // text colour.
    const std::vector<Caso> casos = {
        {"'N', NULL, NULL, 0, SYSDATE", true, true, ui::clWhite},
        {"'S', SYSDATE, NULL, 0, SYSDATE", true, false, ui::clGray},
        {"'S', SYSDATE, NULL, 0, SYSDATE", false, false, purchasing::kCorAprovada},
        {"'N', SYSDATE, NULL, 0, NULL", false, false, ui::clRed},
        {"'S', NULL, 0, 0, NULL", false, false, purchasing::kCorAprovada},
        {"'P', NULL, NULL, 0, NULL", false, false, purchasing::kCorAguardando},
        {"'P', SYSDATE, NULL, 0, NULL", false, false, purchasing::kCorAprovada},
        {"'S', SYSDATE, 4, 0, NULL", false, false, ui::clBlue},
        {"'S', SYSDATE, 4, 12, NULL", false, false, ui::clBlack},
        {"'X', NULL, NULL, 0, NULL", false, false, ui::clWindowText},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.linha);
        std::string colunas;
        const std::string valores = caso.linha;
        std::size_t inicio = 0;
        // Cuts the case text at each ", " and gives each piece its column name, so the first case
        // begins "'N' APROVADO, NULL DATA_APROVACAO". For the last piece find returns npos and
        // substr takes the rest; the start computed after it is not used, because the names have
        // run out.
        for (const char* nome :
             {"APROVADO", "DATA_APROVACAO", "NUMERO_PROCESSO", "ORDEM_COMPRA", "DATA_BAIXA"}) {
            const std::size_t fim = valores.find(", ", inicio);
            colunas +=
                (colunas.empty() ? "" : ", ") + valores.substr(inicio, fim - inicio) + " " + nome;
            inicio = fim + 2;
        }
        // Selecting from DUAL gives one row with just these five columns, so any combination can
        // be tested without storing a request.
        auto linha = shell::NewQuery("SELECT " + colunas + " FROM DUAL");
        linha->Open();
        EXPECT_EQ(purchasing::CorDaSolicitacao(*linha, caso.baixa, caso.selecionada), caso.cor);
    }
}

TEST_F(ListaSolicitacoesTest, TheWriteOffMatrixAsksTellsAndWritesOnlyWhatItSays) {
    // Number 1 in an earlier year too: the write-off by number covers every year.
    Owner(
        "INSERT INTO ZEVRA_MAT.SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, "
        "CODIGO_EMPRESA, TIPO, DATA, FORMA, CODIGO_MATERIAL, QUANTIDADE, APROVADO) SELECT 2025, "
        "1, CODIGO_EMPRESA, TIPO, DATA - 365, FORMA, CODIGO_MATERIAL, QUANTIDADE, APROVADO FROM "
        "ZEVRA_MAT.SOLICITACAO_COMPRA WHERE ANO_SOLICITACAO = 2026 AND NUMERO_SOLICITACAO = 1");
    Abre(true);
    // Waiting, approved and written-off requests are all listed, so the rows 1, 2 and 13 that the
    // cases make current can be found.
    Marca({1, 2, 6});
    const std::string antes = Baixadas();
    EXPECT_EQ(antes, "2026/13 ANA");
    struct Caso {
        int tipo;   // 0 "Baixar", 1 "Cancelar"
        int linha;  // the current request
        const char* lista;
        std::vector<std::pair<DialogKind, const char*>> mensagens;
        int resposta;  // to the confirmation
        std::string depois;
    };
    const char* pergunta = "Deseja baixar o(s) registro(s) selecionado(s) ?";
    // The cases run in order on the same data, and each result is the starting point of the next.
    // Whether the chosen type fits is judged by the current row, not by the typed list: with 13
    // current, writing off "1" is refused, and with 2 current, cancelling "13" is refused.
    // Answering No to a cancel shows "Baixa(s) cancelada(s)!" and writes nothing; only Yes clears
    // 2025/1, 2026/1 and 2026/13, leaving 2026/2.
    const std::vector<Caso> casos = {
        {0, 1, "", {{DialogKind::Warning, "Selecione a(s) solicitação(ões) primeiro!"}}, 0, antes},
        {0,
         1,
         "1, 2",
         {{DialogKind::Confirmation, pergunta},
          {DialogKind::Information, "Registro(s) não baixado(s)!"}},
         ui::mrNo,
         antes},
        {0,
         13,
         "1",
         {{DialogKind::Warning, "Tipo selecionado incorreto!! Selecione outro."}},
         0,
         antes},
        {1,
         2,
         "13",
         {{DialogKind::Warning, "Tipo selecionado incorreto!! Selecione outro."}},
         0,
         antes},
        {0,
         2,
         "1,2",
         {{DialogKind::Confirmation, pergunta},
          {DialogKind::Information, "Registro(s) baixado(s)!!"}},
         ui::mrYes,
         "2025/1 ANA,2026/1 ANA,2026/2 ANA,2026/13 ANA"},
        {1,
         13,
         "13, 1",
         {{DialogKind::Confirmation, "Deseja cancelar a(s) baixa(s) deste(s) registro(s) ?"},
          {DialogKind::Information, "Baixa(s) cancelada(s)!"}},
         ui::mrNo,
         "2025/1 ANA,2026/1 ANA,2026/2 ANA,2026/13 ANA"},
        {1,
         13,
         "13, 1",
         {{DialogKind::Confirmation, "Deseja cancelar a(s) baixa(s) deste(s) registro(s) ?"},
          {DialogKind::Information, "Registro(s) cancelado(s)!!"}},
         ui::mrYes,
         "2026/2 ANA"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.tipo) + " " + caso.lista);
        janela->Combo_Tipo->SetItemIndex(caso.tipo);
        // Made current again for each case, since the type check depends on it.
        ASSERT_TRUE(L().Locate("NUMERO_SOLICITACAO", caso.linha));
        janela->Edit_Solicitacao->SetText(caso.lista);
        // The messages are queued in the order they must appear, before the click. Only a
        // confirmation takes the case's answer; the others are closed with OK, so an answer of 0
        // is unused there.
        for (const auto& [tipo, texto] : caso.mensagens)
            dialogs.Expect(tipo, texto,
                           tipo == DialogKind::Confirmation ? caso.resposta : ui::mrOk);
        janela->b_baixar->Click();
        EXPECT_EQ(Baixadas(), caso.depois);
        EXPECT_EQ(dialogs.Pending(), 0u);
    }
    EXPECT_EQ(janela->Edit_Solicitacao->Text(), "");  // emptied by the last write
    EXPECT_TRUE(errors.empty());
}

TEST_F(ListaSolicitacoesTest, OnlyWholeNumbersSeparatedByCommasReachTheStatement) {
    EXPECT_EQ(purchasing::NumerosDaLista("1,2"), (std::vector<long long>{1, 2}));
    EXPECT_EQ(purchasing::NumerosDaLista(" 1, 2 "), (std::vector<long long>{1, 2}));
    EXPECT_TRUE(purchasing::NumerosDaLista("  ").empty());
    Abre(true);
    // One text for each kind of refusal: a wrong separator, words, an empty item between commas, a
    // decimal and a sign. An empty item is refused although a list that is blank throughout parses
    // to no numbers.
    for (const char* lista : {"1;2", "1 OR 1=1", "1,,2", "1.5", "-1"}) {
        SCOPED_TRACE(lista);
        EXPECT_THROW(purchasing::NumerosDaLista(lista), rtl::Exception);
        // Emptied on each round so that the count of one below belongs to this text. The click
        // does not throw to the test: its exception is collected in errors.
        errors.clear();
        janela->Edit_Solicitacao->SetText(lista);
        janela->b_baixar->Click();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], std::string("Solicitação(ões) inválida(s): \"") + lista +
                                 "\". Informe os números das solicitações separados por vírgula.");
        EXPECT_EQ(Baixadas(), "2026/13 ANA");
        EXPECT_EQ(janela->Edit_Solicitacao->Text(), lista);  // nothing typed is lost
    }
    // The permission flag is set on the window itself. The list "1" is valid, so the warning can
    // only come from the missing permission.
    janela->NO_Update = true;
    janela->Edit_Solicitacao->SetText("1");
    dialogs.Expect(DialogKind::Warning,
                   "Usuário sem permissão para baixar ou cancelar a baixa de solicitações!");
    janela->b_baixar->Click();
    EXPECT_EQ(Baixadas(), "2026/13 ANA");
}

TEST_F(ListaSolicitacoesTest, CtrlAGathersNumbersAndTakesRowsOutOfSightOnly) {
    Abre(false);
    const std::string solicitacoes =
        Valor("SELECT COUNT(*) || '' FROM ZEVRA_MAT.SOLICITACAO_COMPRA");
    const std::string anexos =
        Valor("SELECT COUNT(*) || '' FROM ZEVRA_MAT.SOLICITACAO_COMPRA_ANEXOS");
    ASSERT_EQ(anexos, "4");  // the bearing request 17's and the palm fat request's
    ASSERT_TRUE(L().Locate("NUMERO_SOLICITACAO", 17));
    // Each Ctrl+A adds the current number to the edit and takes its row out of the list. The
    // numbers stay in the order gathered, hence "17,4", and aux holds the last one.
    ui::PressKey(*janela->DBGrid1, 'A', {.ctrl = true});
    ASSERT_TRUE(L().Locate("NUMERO_SOLICITACAO", 4));
    ui::PressKey(*janela->DBGrid1, 'A', {.ctrl = true});
    EXPECT_EQ(janela->Edit_Solicitacao->Text(), "17,4");
    EXPECT_EQ(janela->aux, "4");
    EXPECT_FALSE(Listadas().contains(17) || Listadas().contains(4));
    // A later save writes nothing of it.
    EXPECT_FALSE(L().UpdatesPending());
    // Saving for real shows that the removed rows were not left as pending deletes; both table
    // counts must equal those taken at the start.
    Database1().StartTransaction();
    L().ApplyUpdates();
    Database1().Commit();
    EXPECT_EQ(Valor("SELECT COUNT(*) || '' FROM ZEVRA_MAT.SOLICITACAO_COMPRA"), solicitacoes);
    EXPECT_EQ(Valor("SELECT COUNT(*) || '' FROM ZEVRA_MAT.SOLICITACAO_COMPRA_ANEXOS"), anexos);
    // Running the query again brings the gathered rows back, while the edit is emptied by its own
    // button.
    janela->b_executa->Click();
    EXPECT_TRUE(Listadas().contains(17));
    janela->b_LimparSolicitacoes->Click();
    EXPECT_EQ(janela->Edit_Solicitacao->Text(), "");
}

TEST_F(ListaSolicitacoesTest, DeletingARequestFromTheListTakesItsAttachments) {
    Abre(false);
    ASSERT_TRUE(L().Locate("NUMERO_SOLICITACAO", 17));
    dialogs.Expect(DialogKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
    janela->B_Exclui->Click();
    EXPECT_EQ(Valor("SELECT COUNT(*) || '' FROM ZEVRA_MAT.SOLICITACAO_COMPRA WHERE "
                    "NUMERO_SOLICITACAO = 17"),
              "0");
    EXPECT_EQ(Valor("SELECT COUNT(*) || '' FROM ZEVRA_MAT.SOLICITACAO_COMPRA_ANEXOS WHERE "
                    "NUMERO_SOLICITACAO = 17"),
              "0");
    EXPECT_FALSE(Listadas().contains(17));
}

}  // namespace
}  // namespace solicitacao_test
