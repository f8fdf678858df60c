// The quotation editor's participants offscreen, opened from the quotation list on the demo: the
// supplier picker's two lists and their searches (typed quotes, "%" and SQL found literally),
// OK by the grid that has the focus with its refusals, and removing and correcting a
// participant from the editor.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "purchasing/quotation/cotacao_compra.h"
#include "purchasing/quotation/cotacao_compra_detalhe_fornecedor.h"
#include "purchasing/quotation/cotacao_compra_detalhe_participante.h"
#include "purchasing/quotation/editor/cotacao_compra_detalhe.h"
#include "quando_modal.h"
#include "rtl/exceptions.h"
#include "support/gallery.h"
#include "support/module_test.h"
#include "support/real_input.h"
#include "support/while_open.h"
#include "ui/check_box.h"
#include "ui/cx_date_edit.h"
#include "ui/input.h"
#include "ui/label.h"
#include "ui/panel.h"

namespace {

using purchasing::TF_CotacaoCompraDetalheParticipante;

// The descriptions double as keys: the editor is opened by them and Participantes compares them
// with P.DESCRICAO, so they must match the demo data letter for letter. A changed accent would
// make the count 0.
constexpr const char* kReposicao = "Reposição geral do almoxarifado";
constexpr const char* kParada = "Peças para a parada de manutenção de janeiro";

// A test gives NoEditor the steps to run while the editor is open; a step may call NoSeletor to
// work in the picker, and when that returns the editor's panels show the outcome. The count in the
// database is checked again after the editor has been left.
class ParticipantesEditorTest : public purchasing_test::EditorCotacaoTest {
  protected:
    // The editor on the process, the steps while it is open, then leaving it.
    void NoEditor(const std::string& descricao, std::vector<std::function<void()>> passos) {
        // Leaving is appended behind the caller's steps, so a test lists only its own. The base
        // class must be named in the next call: this method hides the inherited one, and an
        // unqualified call would recurse.
        passos.push_back([this] { Sai(); });
        EditorCotacaoTest::NoEditor(descricao, std::move(passos));
    }

    // Opens the picker from the editor's button and acts on it while it is shown.
    void NoSeletor(std::function<void(TF_CotacaoCompraDetalheParticipante&)> acao) {
        // The handler is registered before the click because the click opens the picker modally
        // and returns only when it closes. For that reason every action passed in has to end with
        // the picker closed, by an accepted OK or by B_Cancela.
        purchasing_test::QuandoModal<TF_CotacaoCompraDetalheParticipante>(*editor, acao);
        editor->btnAdicionaFornecedor->Click();
    }

    // The suppliers of the list, in its order or sorted.
    static std::vector<int> Codigos(data::TDataSet& lista, bool naOrdem = false) {
        // Reading the list moves its cursor to the end, so a test that needs a certain row must
        // locate it afterwards. Sorting by default keeps the expectations independent of the
        // grid's order; naOrdem is for checking that order itself.
        std::vector<int> codigos;
        for (lista.First(); !lista.Eof(); lista.Next())
            codigos.push_back(lista.FieldByName("Fornecedor").AsInteger());
        if (!naOrdem)
            std::sort(codigos.begin(), codigos.end());
        return codigos;
    }
    static void Marca(ui::TDBGrid& grade, int fornecedor) {
        // Locate first makes the supplier's row the current one, since the selection marks
        // whatever row is current. A failed ASSERT_TRUE leaves only this function, so the calling
        // step goes on without the mark.
        data::TDataSet& lista = *grade.DataSet();
        ASSERT_TRUE(lista.Locate("Fornecedor", fornecedor)) << fornecedor;
        grade.SelectedRows().SetCurrentRowSelected(true);
    }

    // Counts the stored participants instead of asking the editor, so it shows what was really
    // written, even while a picker is still open.
    double Participantes(const std::string& descricao) {
        return Session()
            .queryValue(
                "SELECT COUNT(*) FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF "
                "JOIN ZEVRA_MAT.COTACAO_COMPRA C ON C.ID_COTACAO_COMPRA = CF.ID_COTACAO_COMPRA "
                "JOIN ZEVRA_MAT.PROCESSO_COMPRA P ON P.ANO_PROCESSO = C.ANO_PROCESSO "
                "AND P.NUMERO_PROCESSO = C.NUMERO_PROCESSO WHERE P.DESCRICAO = :1",
                {descricao})
            .asReal();
    }
    // Positions start at 1, and the caption belongs to the panel at that position, not to a fixed
    // supplier: after a removal the same n can show another name.
    std::string Razao(int n) {
        return editor->CopiaDoParticipante(n).txtRazaoFornecedor()->Caption();
    }
    bool PainelVisivel(int n) { return editor->CopiaDoParticipante(n).pnlFornecedor()->Visible(); }
};

TEST_F(ParticipantesEditorTest, TheListsHoldTheSuppliersNotYetParticipatingAndSearchLiterally) {
    // Two suppliers whose names a careless search would confuse.
    for (const auto& [codigo, nome] : std::vector<std::pair<int, std::string>>{
             {1901, "D'ÁVILA 100% PEÇAS LTDA"}, {1902, "PEÇAS 1000 LTDA"}})
        Session().execute(
            "INSERT INTO ZEVRA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, "
            "TIPO_PESSOA, CGC, SITUACAO) VALUES (:1, 5, :2, 'J', '11.111.111/0001-11', 'A')",
            {codigo, nome});
    NoEditor(kReposicao, {[&] {
                 NoSeletor([&](TF_CotacaoCompraDetalheParticipante& s) {
                     EXPECT_EQ(Codigos(*s.Q_Sugerido), (std::vector<int>{1004, 1009, 1011}))
                         << "the blocked chemicals supplier and the participants are not offered";
                     // The inactive carrier 1003 is listed all the same; it is turned away only
                     // when OK is pressed. The two suppliers inserted above come under the others,
                     // not under the suggested ones.
                     EXPECT_EQ(Codigos(*s.Q_Todos), (std::vector<int>{1003, 1901, 1902}));
                     EXPECT_EQ(s.ComboBox1->Text(), "Razão Social");
                     EXPECT_EQ(s.ComboBox4->Text(), "Contendo");

                     // Searches through the second bar by keyboard: the text is set, Return runs
                     // the query and the codes come back sorted. The comparison is whatever
                     // ComboBox4 holds at that moment, so the order of the calls below matters.
                     auto busca = [&](const std::string& texto) {
                         s.Word_Search2->SetText(texto);
                         ui::PressKey(*s.Word_Search2, ui::VK_RETURN);
                         return Codigos(*s.Q_Todos);
                     };
                     EXPECT_EQ(busca("d'ávila"), std::vector<int>{1901});
                     // Read as a wildcard, "100%" would mean 100 followed by anything and would
                     // also find "PEÇAS 1000 LTDA". Only 1901 has the percent sign itself in its
                     // name.
                     EXPECT_EQ(busca("100%"), std::vector<int>{1901})
                         << "% is a character, not a wildcard";
                     // If this text or the next one became part of the statement, its OR would
                     // hold for every row and the whole list would come back. Taken as plain text,
                     // neither occurs in a supplier's name, so the list is empty.
                     EXPECT_EQ(busca("' OR 1=1 --"), std::vector<int>{});
                     EXPECT_EQ(busca("x') OR ('1'='1"), std::vector<int>{});
                     EXPECT_EQ(busca(""), (std::vector<int>{1003, 1901, 1902}));
                     const std::string sql = s.Q_Todos->SQL().Text();
                     // The first and the last occurrence are at the same place when the condition
                     // stands in the statement no more than once. Searches that piled up their
                     // conditions would give two different positions.
                     EXPECT_EQ(sql.find("AND F.RAZAO_SOCIAL"), sql.rfind("AND F.RAZAO_SOCIAL"))
                         << "a search replaces the one before";
                     // The stored name meets the typed text in upper case: the carrier's
                     // mixed-case name does not end in "LTDA".
                     s.ComboBox4->SetItemIndex(1);  // "Iniciado"
                     // Both inserted names contain "PEÇAS", but 1901 begins with "D'ÁVILA", so
                     // only 1902 starts with the typed word.
                     EXPECT_EQ(busca("peças"), std::vector<int>{1902});
                     s.ComboBox4->SetItemIndex(2);  // "Finalizado"
                     EXPECT_EQ(busca("ltda"), (std::vector<int>{1901, 1902}));
                     // ComboBox3 chooses the field of the second bar and ComboBox4 its comparison,
                     // as ComboBox1 and ComboBox2 do for the suggested list.
                     s.ComboBox3->SetItemIndex(0);  // "Fornecedor"
                     s.ComboBox4->SetItemIndex(3);  // "="
                     EXPECT_EQ(busca("1003"), std::vector<int>{1003});
                     // Brings back the first comparison and empties the search, so that all three
                     // suppliers are in the list again when its order is checked below.
                     s.ComboBox4->SetItemIndex(0);
                     busca("");

                     // By CNPJ the suggested list compares the digits of what was typed.
                     s.ComboBox1->SetItemIndex(3);
                     s.ComboBox2->SetItemIndex(3);  // "="
                     s.Word_Search1->SetText("27.481.536/0001-22");
                     s.B_PesquisaSugerido->Click();
                     EXPECT_EQ(Codigos(*s.Q_Sugerido), std::vector<int>{1004});

                     s.DBGrid2->TitleClicked(1);  // "Razão Social"
                     // The order is by name: 1003 has the lowest code and yet comes last, so a
                     // list still ordered by code would fail here.
                     EXPECT_EQ(Codigos(*s.Q_Todos, true), (std::vector<int>{1901, 1902, 1003}));
                     s.B_Cancela->Click();
                 });
             }});
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(Participantes(kReposicao), 5);
}

// The maintenance stop quotes no traced item: the distributor is suggested, the oil plant and
// the inactive carrier are among all the others.
TEST_F(ParticipantesEditorTest, OkAddsTheRowsMarkedInTheListLastWorkedIn) {
    NoEditor(kParada, {[&] {
                 NoSeletor([&](TF_CotacaoCompraDetalheParticipante& s) {
                     EXPECT_EQ(Codigos(*s.Q_Sugerido), std::vector<int>{1011});
                     dialogs.Expect(ui::DialogKind::Error, "Selecione pelo menos um Fornecedor");
                     // Calling Click on the button does not imitate the mouse, so the focus is
                     // placed by hand. Nothing is marked yet in the suggested list, and OK has to
                     // refuse.
                     ui::FocusByUser(*s.DBGrid1);
                     s.B_OK->Click();

                     // A row is marked in each list, so the marks cannot tell OK which one to
                     // take; only the focus decides.
                     Marca(*s.DBGrid1, 1011);
                     Marca(*s.DBGrid2, 1003);
                     // The focus in the other list's search bar: OK takes that list.
                     ui::FocusByUser(*s.Word_Search2);
                     dialogs.Expect(
                         ui::DialogKind::Error,
                         "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar "
                         "o Cadastro de Entidades! ");
                     s.B_OK->Click();
                     EXPECT_TRUE(s.Modal()) << "a refusal keeps the picker open";
                     EXPECT_EQ(editor->FLoading, nullptr);
                     // Still the three participants from before: neither the refused 1003 nor
                     // 1011, marked in the list that was not in use, has been written.
                     EXPECT_EQ(Participantes(kParada), 3);

                     // The mark on 1011 has outlived the refusal. With the focus back in its grid,
                     // Return does the work of OK and closes the picker.
                     ui::FocusByUser(*s.DBGrid1);
                     ui::PressKey(*s.DBGrid1, ui::VK_RETURN);
                 });
                 EXPECT_FALSE(editor->FInserindoFornecedor);
                 // Three participants were there already, so the new one takes position 4.
                 EXPECT_EQ(Razao(4), "Rolemax");
                 EXPECT_TRUE(PainelVisivel(4));

                 NoSeletor([&](TF_CotacaoCompraDetalheParticipante& s) {
                     EXPECT_EQ(Codigos(*s.Q_Sugerido), std::vector<int>{});
                     // 1009 is accepted here from the list of the others, while the process with
                     // traced items refuses the same supplier for want of a homologation.
                     Marca(*s.DBGrid2, 1009);
                     ui::FocusByUser(*s.DBGrid2);
                     s.B_OK->Click();
                 });
                 EXPECT_EQ(Razao(5), "Óleos Paraná");
                 // The materials query has a price column for each participant, numbered by
                 // position, so the fifth participant brings VALOR_UNITARIO_5.
                 EXPECT_NE(editor->Q_Material->FindField("VALOR_UNITARIO_5"), nullptr);
             }});
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(Participantes(kParada), 5);
}

// The user's hands: a Ctrl+click marks the suggested supplier, a click on the tool bar's OK
// (which takes the focus from the grid) adds it; it read the other list and refused.
TEST_F(ParticipantesEditorTest, TheToolBarsOkAddsTheSuggestedSupplierClickedOn) {
    NoEditor(kParada, {[&] {
                 NoSeletor([&](TF_CotacaoCompraDetalheParticipante& s) {
                     // The suggested list holds only 1011 for this process, so the first cell is
                     // that supplier's. The last argument holds Ctrl down.
                     support::ClickCell(*s.DBGrid1, 0, 0, true);
                     support::Click(*s.B_OK);
                 });
                 EXPECT_EQ(Razao(4), "Rolemax");
             }});
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(Participantes(kParada), 4);
}

// The restocking process holds traced items: a supplier needs a homologation in force.
TEST_F(ParticipantesEditorTest, ATracedProcessRefusesASupplierWithoutHomologation) {
    NoEditor(kReposicao, {[&] {
                 NoSeletor([&](TF_CotacaoCompraDetalheParticipante& s) {
                     // Being in the suggested list is not enough: 1009 is offered there, and the
                     // homologation is checked on OK.
                     Marca(*s.DBGrid1, 1009);
                     ui::FocusByUser(*s.DBGrid1);
                     dialogs.Expect(ui::DialogKind::Error,
                                    "ATENÇÃO! O Fornecedor 1009 - Óleos Vegetais Paraná Ltda não "
                                    "possui homologação BRC vigente. Os itens rastreados deste "
                                    "processo só aceitam fornecedores com homologação BRC "
                                    "vigente. Por favor verifique.");
                     s.B_OK->Click();
                     EXPECT_TRUE(s.Modal());
                     // The refusal left the picker open, so it has to be cancelled or the click in
                     // NoSeletor would not return.
                     s.B_Cancela->Click();
                 });
             }});
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(Participantes(kReposicao), 5);
}

TEST_F(ParticipantesEditorTest, RemovingAskSFirstAndHidesTheLastPanel) {
    NoEditor(kParada, {[&] {
                 const std::string pergunta = "Deseja excluir o participante Packline ?";
                 // The same question is scripted twice, first answered No and then Yes, to show
                 // that the first answer leaves all three panels in place.
                 dialogs.Expect(ui::DialogKind::Confirmation, pergunta, ui::mrNo);
                 editor->ExcluiParticipante(2);
                 EXPECT_TRUE(PainelVisivel(3));

                 dialogs.Expect(ui::DialogKind::Confirmation, pergunta, ui::mrYes);
                 editor->ExcluiParticipante(2);
                 EXPECT_FALSE(PainelVisivel(3));
                 // The participant of position 3 has moved up to 2. That is why the last panel is
                 // hidden and the last price column disappears, whichever participant is removed.
                 EXPECT_EQ(Razao(2), "JB Manutenção de Empilhadeiras");
                 EXPECT_EQ(editor->Q_Material->FindField("VALOR_UNITARIO_3"), nullptr);

                 editor->ExcluiParticipante(3);  // no participant there: nothing is asked
             }});
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(Participantes(kParada), 2);
}

TEST_F(ParticipantesEditorTest, AWinnerIsNotRemovedAndTheNameOpensTheSuppliersData) {
    NoEditor("Caixas e fitas para o estoque de embalagens", {[&] {
                 dialogs.Expect(ui::DialogKind::Information,
                                "Não é possível alterar os dados, a cotação está encerrada!");
                 // The method is called directly, not through a button, so the abort that follows
                 // the message reaches this line and can be caught here.
                 EXPECT_THROW(editor->ExcluiParticipante(1), rtl::EAbort);

                 // Starts at 0, which is no supplier's code here, so the comparison with 1005 also
                 // fails if the window never opens.
                 double aberto = 0;
                 purchasing_test::QuandoModal<purchasing::TF_CotacaoCompraDetalheFornecedor>(
                     *editor, [&](purchasing::TF_CotacaoCompraDetalheFornecedor& janela) {
                         aberto = janela.Q_Fornecedor->FieldByName("CODIGO_FORNECEDOR").AsFloat();
                         janela.B_Sair->Click();
                     });
                 editor->AlteraParticipante(2);
                 EXPECT_EQ(aberto, 1005);
             }});
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(Participantes("Caixas e fitas para o estoque de embalagens"), 2);
}

TEST_F(ParticipantesEditorTest, WithoutUpdateRightsNoParticipantIsAddedOrRemoved) {
    // The user is changed before the editor opens, so the editor comes up with CARLA's rights.
    Connect("CARLA", 1);
    NoEditor(kParada, {[&] {
                 EXPECT_FALSE(editor->btnAdicionaFornecedor->Enabled());
                 // Called directly, as the disabled button would not let the call through. No
                 // picker handler and no dialog are prepared, because neither should appear.
                 editor->IncluiParticipante();
                 editor->ExcluiParticipante(2);  // nothing is asked
             }});
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(Participantes(kParada), 3);
}

// The picker over the maintenance stop, for the picture gallery (it stays Portuguese).
TEST_F(ParticipantesEditorTest, Gallery) {
    NoEditor(kParada, {[&] {
                 NoSeletor([&](TF_CotacaoCompraDetalheParticipante& s) {
                     // Each list gets a mark so that the picture shows a selection in both. The
                     // picker is cancelled afterwards, and nothing is added.
                     Marca(*s.DBGrid2, 1009);
                     Marca(*s.DBGrid1, 1011);
                     ui::FocusByUser(*s.DBGrid1);
                     support::Gallery(s, "cotacao_compra_detalhe_participante");
                     s.B_Cancela->Click();
                 });
             }});
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
