// The purchasing users of the parameter editor offscreen on the demo: the role holders
// offered, the add that saves the row first, the flags of a new counting user, the delete,
// and the lists locked for a user who may only look.
#include <gtest/gtest.h>

#include <QObject>
#include <QTimer>
#include <string>
#include <vector>

#include "framework/pesquisa_global.h"
#include "parametros_fixture.h"
#include "ui/screen.h"

namespace {

using materials_test::ParametrosMateriaisTest;
using ui::DialogKind;

// Opens the parameter editor from its list, works the two user lists with clicks, and then reads
// the tables back through the owner's session. The steps given to WhileOpen run inside the editor,
// and the checks of the stored users follow once it has closed. The lookup opens in the middle of
// a click, so EscolheNaPesquisa has to be called before the click it answers. It leaves the
// offered names in oferecidos_ for the test to compare.
class UsuariosTest : public ParametrosMateriaisTest {
  protected:
    // Once the lookup shows: keeps the accounts it offers and picks one by its name.
    void EscolheNaPesquisa(const std::string& usuario) {
        // The zero timer fires only when an event loop turns, which is the lookup's own loop while
        // the add click waits. Bound to context_, the callback is dropped if the fixture goes
        // first.
        QTimer::singleShot(0, &context_, [this, usuario] {
            auto* pesquisa = dynamic_cast<framework::TF_PesquisaGlobal*>(ui::Screen().ActiveForm());
            ASSERT_NE(pesquisa, nullptr);
            data::TQuery& linhas = *pesquisa->Query;
            oferecidos_.clear();
            // Read before a word is typed, so the list holds all the accounts offered and not just
            // the matches.
            for (linhas.First(); !linhas.Eof(); linhas.Next())
                oferecidos_.push_back(linhas.Fields()[0].AsString());
            ui::TypeText(*pesquisa->Word_Search, usuario);
            // The first Return runs the search from the word box; the second picks the row in the
            // grid.
            ui::PressKey(*pesquisa->Word_Search, ui::VK_RETURN);
            ui::PressKey(*pesquisa->DBGrid1, ui::VK_RETURN);
        });
    }

    // Sorted by name, so the result compares directly with a literal list whatever the order of
    // insertion.
    std::vector<std::string> Usuarios(const std::string& tabela, int empresa) {
        std::vector<std::string> usuarios;
        for (const auto& row : owner_->query("SELECT USUARIO FROM " + tabela +
                                             " WHERE CODIGO_EMPRESA = " + std::to_string(empresa) +
                                             " ORDER BY USUARIO"))
            usuarios.push_back(row[0].text());
        return usuarios;
    }

    QObject context_;
    std::vector<std::string> oferecidos_;
};

TEST_F(UsuariosTest, AddingSavesTheRowFirstAndOffersOnlyRoleHoldersNotYetListed) {
    Open();
    WhileOpen([&] { ui::ClickControl(*window_->B_Altera); }, {[&] {
                  auto& e = Editor();
                  e.PageControl1->SetActivePage(e.Compra);
                  e.PageControl2->SetActivePage(e.tsUsuarios);
                  // Leaves an unsaved change in the row, so the add has something to save.
                  Set("COMPLEMENTO_TITULO", "Conferência da matriz");
                  EscolheNaPesquisa("DANIEL");
                  ui::ClickControl(*e.b_adiciona_usuario_conferencia);
                  // ANA and BRUNO are already in company 1's list and are left out; the typed
                  // DANIEL does not narrow what was kept.
                  EXPECT_EQ(oferecidos_, (std::vector<std::string>{"CARLA", "DANIEL", "EDUARDA"}));
                  // Read while the editor is still open, so it is the add that saved the row and
                  // not the closing.
                  EXPECT_EQ(Stored("COMPLEMENTO_TITULO").front(), "Conferência da matriz");
                  EXPECT_EQ(Lista().State(), data::TDataSetState::dsEdit) << "edited again";
                  // Both flags come back as one text: 0 and 0 give "00".
                  const auto novo = owner_->query(
                      "SELECT TO_CHAR(LIBERAR) || TO_CHAR(CONFERIR) FROM "
                      "ZEVRA_MAT.PARAMETRO_MAT_CONF_CEGA WHERE USUARIO = 'DANIEL'");
                  ASSERT_EQ(novo.size(), 1u);
                  EXPECT_EQ(novo[0][0].text(), "00");
                  // ANA and BRUNO plus the new DANIEL.
                  EXPECT_EQ(e.Q_ConferenciaFisicaUsuarios->RecordCount(), 3);

                  // ANA is listed for the branch too; the head office's list offers the rest.
                  EscolheNaPesquisa("EDUARDA");
                  ui::ClickControl(*e.b_adiciona_usuario);
                  // BRUNO is offered here though the other list holds him: each list leaves out
                  // only its own users.
                  EXPECT_EQ(oferecidos_,
                            (std::vector<std::string>{"BRUNO", "CARLA", "DANIEL", "EDUARDA"}));

                  dialogs.Expect(DialogKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
                  // Puts the cursor on ANA, since the delete acts on the current row and EDUARDA
                  // was just added.
                  e.Q_Compras_Usuarios->Locate("USUARIO", data::Variant("ANA"));
                  ui::ClickControl(*e.b_exclui_usuario);
                  e.Close();
              }});
    // The streamed message is evaluated only on failure, so front() is not reached on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    // ANA plus EDUARDA less ANA leaves EDUARDA; company 2 keeps its own ANA, so the delete goes by
    // company too.
    EXPECT_EQ(Usuarios("ZEVRA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP", 1),
              std::vector<std::string>{"EDUARDA"});
    EXPECT_EQ(Usuarios("ZEVRA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP", 2),
              std::vector<std::string>{"ANA"});
}

TEST_F(UsuariosTest, ARowThatFailsItsChecksAddsNoUser) {
    Open();
    dialogs.Expect(DialogKind::Information, "Porta Impressão Etiquetas Deve Ser Informado !");
    WhileOpen([&] { ui::ClickControl(*window_->B_Altera); }, {[&] {
                  auto& e = Editor();
                  Set("PORTA_IMPRESSAO_ETIQUETAS", "");
                  // No pick is queued, because the refused row must stop the add before the lookup
                  // opens.
                  ui::ClickControl(*e.b_adiciona_usuario_conferencia);
                  EXPECT_EQ(ui::Screen().ActiveForm(), &e) << "no lookup shown";
                  // The row still holds the refused empty port, so NO_Update is set before Close;
                  // the first test closes without it.
                  e.NO_Update = true;
                  e.Close();
              }});
    EXPECT_EQ(Usuarios("ZEVRA_MAT.PARAMETRO_MAT_CONF_CEGA", 1),
              (std::vector<std::string>{"ANA", "BRUNO"}));
}

TEST_F(UsuariosTest, AUserWhoMayOnlyLookCannotTouchTheLists) {
    // Connected before Open, so the windows are made under CARLA's rights.
    Connect("CARLA", 1);
    Open();
    WhileOpen([&] { ui::ClickControl(*window_->B_Altera); }, {[&] {
                  auto& e = Editor();
                  EXPECT_TRUE(e.DBCheckBox6->Checked());
                  for (ui::TControl* botao : std::initializer_list<ui::TControl*>{
                           e.b_adiciona_usuario, e.b_exclui_usuario,
                           e.b_adiciona_usuario_conferencia, e.b_exclui_usuario_conferencia})
                      EXPECT_FALSE(botao->Enabled()) << botao->Name();
                  EXPECT_FALSE(e.Adiciona2->Enabled);
                  EXPECT_FALSE(e.Exclui2->Enabled);
                  EXPECT_FALSE(e.view_ConferenciaFisicaUsuarios->Editing);
                  e.Close();
              }});
    EXPECT_EQ(Usuarios("ZEVRA_MAT.PARAMETRO_MAT_CONF_CEGA", 1),
              (std::vector<std::string>{"ANA", "BRUNO"}));
}

}  // namespace
