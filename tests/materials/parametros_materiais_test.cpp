// The materials parameters list on the demo database, offscreen: the companies the session may
// see in its grid, the defaults of a new row saved through the editor, the values an empty
// stored column reads and is written back as, the key that an update moves, the deletion guard
// and a deletion that takes the row's value bands along, and the agent rule of the financial
// parameters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/parametro_materiais_columns.h"
#include "parametros_fixture.h"

namespace {

namespace pm = database::parametro_materiais;
using materials::TF_Parametros_Materiais;
using materials_test::ParametrosMateriaisTest;
using ui::DialogKind;

// Joins the first two painted columns of each row, as in "1 | Zevra Alimentos Ltda", so the tests
// compare what the user sees and not the fields. The at() calls throw if a row has fewer than two
// columns.
std::vector<std::string> Linhas(ui::TDBGrid& grid) {
    std::vector<std::string> linhas;
    for (int row = 0; row < grid.RowCount(); ++row) {
        const ui::TGridPaintedRow painted = grid.PaintRow(row);
        linhas.push_back(painted.texts.at(0) + " | " + painted.texts.at(1));
    }
    return linhas;
}

TEST_F(ParametrosMateriaisTest, TheGridListsTheCompaniesTheSessionMaySeeInCompanyOrder) {
    TF_Parametros_Materiais& window = Open();
    EXPECT_EQ(window.Caption(), "Parâmetros do Módulo Suprimentos");
    ui::TDBGrid& grid = *window.DBGrid1;
    ASSERT_EQ(grid.VisibleColumnCount(), 2);
    EXPECT_EQ(grid.ColumnCaption(0), "Empresa");
    EXPECT_EQ(grid.ColumnCaption(1), "Razão Social");
    for (int column = 0; column < 2; ++column)
        EXPECT_EQ(grid.Columns()[column].Title.Alignment, ui::TAlignment::taCenter);
    EXPECT_EQ(Linhas(grid),
              (std::vector<std::string>{"1 | Zevra Alimentos Ltda",
                                        "2 | Zevra Alimentos Ltda - Filial Ponta Grossa"}));
    EXPECT_TRUE(window.B_Print->Enabled());
    window.Free();
    // The pointer is cleared as soon as the window is freed, so nothing reaches the dead window
    // through it before the next Open. The new connection is made between the two, because the
    // list depends on who is connected when it opens.
    window_ = nullptr;

    Connect("CARLA", 1);  // CARLA works for the head office only
    Open();
    EXPECT_EQ(Linhas(*window_->DBGrid1), (std::vector<std::string>{"1 | Zevra Alimentos Ltda"}));
}

// The row is put into edit first, so that the two refusals below come from the fields themselves
// and not from a dataset that is only browsing. Cancel then drops the 1234,5.
TEST_F(ParametrosMateriaisTest, FieldsShowTheirFormatsAndTheDerivedOnesCannotBeChanged) {
    Open();
    Lista().Edit();
    Set("PERCENTUAL_DESCONTO_CUSTO", "1234,5");
    EXPECT_EQ(Lista().FieldByName("PERCENTUAL_DESCONTO_CUSTO").DisplayText(), "1.234,50");
    EXPECT_EQ(Lista().FieldByName("PERC_TOLERANCIA_PRAZO_PAGTO").DisplayText(), "0,0");
    EXPECT_THROW(Set("RAZAO_SOCIAL", "Outra"), rtl::Exception);
    EXPECT_THROW(Set("DESCRICAO_REQUISICAO", "Outra"), rtl::Exception);
    Lista().Cancel();
}

// Company 2's row goes, so that the branch can get a new one.
class NovoParametroTest : public ParametrosMateriaisTest {
  protected:
    // The base class goes first because it provides owner_. The row is deleted before any window
    // opens, so the list never shows it and company 2 is free to be chosen.
    void SetUp() override {
        ParametrosMateriaisTest::SetUp();
        owner_->execute("DELETE ZEVRA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = 2");
    }
};

TEST_F(NovoParametroTest, ANewRowStartsWithEveryDefaultAndIsSavedWithThem) {
    Open();
    // The highest key is read before the new row exists. The row must get a larger one already on
    // insert, not only when it is saved.
    const double ultimo =
        owner_->query("SELECT MAX(ID_PARAMETRO_MATERIAIS) FROM ZEVRA_MAT.PARAMETRO_MATERIAIS")[0][0]
            .asReal();
    Edita(
        [&] { ui::ClickControl(*window_->B_Novo); },
        [&] {
            data::TQuery& row = Lista();
            ASSERT_EQ(row.State(), data::TDataSetState::dsInsert);
            EXPECT_GT(row.FieldByName("ID_PARAMETRO_MATERIAIS").AsFloat(), ultimo);
            // The loop follows the column table instead of a list of its own, so a column added
            // there is checked as well. Columns that are not carried are passed over, and so is
            // the key, which has no fixed default.
            for (const database::ManifestColumn& c : pm::kColumns) {
                if (!c.carried || c.name == "ID_PARAMETRO_MATERIAIS")
                    continue;
                data::TField& field = row.FieldByName(std::string(c.name));
                // An empty default means the field must be null, not zero or blank. The others are
                // compared as text or as numbers according to their flag, so a numeric "5" matches
                // a field holding 5.0 whatever its display format.
                if (c.newRow.empty())
                    EXPECT_TRUE(field.IsNull()) << c.name;
                else if (c.newRowIsText)
                    EXPECT_EQ(field.AsString(), c.newRow) << c.name;
                else
                    EXPECT_EQ(field.AsFloat(), std::stod(std::string(c.newRow))) << c.name;
            }
            // The values are typed only after the loop, which needs an untouched row. The port is
            // among them because a save without it is refused.
            Set("CODIGO_EMPRESA", "2");
            Set("PORTA_IMPRESSAO_ETIQUETAS", "COM1");
            for (const char* tipo : {"TIPO_MOV_DEVOLUCAO_ENTRADA", "TIPO_MOV_CANCEL_DEVOL_ENTRADA",
                                     "TIPO_MOV_CANCEL_DEVOL_SAIDA"})
                Set(tipo, "5");
            Set("DIAS_FUTUROS_ESTOQUE", "10");
            Set("ABATIMENTO_TITULO_DEVOLUCAO", "1");
            Set("CODIGO_BAIXA_DEVOLUCAO", "2");
        });
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Company 2's value was not typed above, so this 5 is the default carried through the save.
    // Stored lists the rows by company, which makes back() the new one.
    EXPECT_EQ(Stored("TAMANHO_MAXIMO_ANEXO"), (std::vector<std::string>{"5", "5"}));
    EXPECT_EQ(Stored("VENCIMENTO_PROXIMO_MES").back(), "0");
    EXPECT_EQ(Stored("PREFIXO_DOCUMENTO_DIFAL").back(), "DIFAL NF:");
    EXPECT_EQ(Stored("EMPENHO_OBJETO_COMPRA_DIRETA").back(), "U");

    // A long text column and the number of line ends its default must have in the database.
    struct Corpo {
        const char* column;
        int lines;
    };
    for (const Corpo& corpo : {Corpo{"FORMATO_MENSAGEM_WEB", 17}, Corpo{"FORMATO_MENSAGEM_MAIL", 5},
                               Corpo{"MENSAGEM_MAIL_ORDEM_COMPRA", 5}}) {
        const std::string text = Stored(corpo.column).back();
        int ends = 0;
        // The search resumes two characters further on, past the pair just found, so each line end
        // counts once. Since the text must also end with one, the count equals the number of
        // lines.
        for (std::size_t at = text.find("\r\n"); at != std::string::npos;
             at = text.find("\r\n", at + 2))
            ++ends;
        EXPECT_EQ(ends, corpo.lines) << corpo.column;
        EXPECT_TRUE(text.ends_with("\r\n")) << corpo.column;
    }
    EXPECT_NE(Stored("FORMATO_MENSAGEM_WEB").back().find("Atenciosamente, \r\n"), std::string::npos)
        << "the trailing blank is kept";
}

TEST_F(ParametrosMateriaisTest, EmptyStoredValuesReadAndAreWrittenBackAsTheirConstants) {
    // The nulls are written before the window opens, so the list reads them from the table. An
    // empty VENCIMENTO_PROXIMO_MES reads as "1" although a new row starts with "0": the value for
    // an empty column and the default of a new row are separate rules.
    owner_->execute(
        "UPDATE ZEVRA_MAT.PARAMETRO_MATERIAIS SET VENCIMENTO_PROXIMO_MES = NULL, "
        "RESSARCIMENTO_AUTOMATICO = NULL, ATIVAR_ALCADAS_COMPRAS = NULL WHERE CODIGO_EMPRESA = 1");
    Open();
    EXPECT_EQ(Lista().FieldByName("VENCIMENTO_PROXIMO_MES").AsString(), "1");
    EXPECT_EQ(Lista().FieldByName("RESSARCIMENTO_AUTOMATICO").AsString(), "N");
    EXPECT_EQ(Lista().FieldByName("ATIVAR_ALCADAS_COMPRAS").AsString(), "0");
    // Only the title is changed, yet the save also writes the three constants in place of the
    // nulls. The stored "1N0 Matriz" is those three values joined, a blank and the title.
    Edita([&] { ui::ClickControl(*window_->B_Altera); },
          [&] { Set("COMPLEMENTO_TITULO", "Matriz"); });
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(Stored("VENCIMENTO_PROXIMO_MES || RESSARCIMENTO_AUTOMATICO || "
                     "ATIVAR_ALCADAS_COMPRAS || ' ' || COMPLEMENTO_TITULO")
                  .front(),
              "1N0 Matriz");
    EXPECT_EQ(Stored("SENHA_INVOICECARE").front(), "trocar-na-instalacao")
        << "the service password is neither read nor overwritten";
}

TEST_F(ParametrosMateriaisTest, AnUpdateMovesTheKeyFoundByTheOldOne) {
    // The branch's value bands refer to its row by the key that is about to change, so they are
    // removed first and cannot stand in the way of the update.
    owner_->execute(
        "DELETE ZEVRA_MAT.PARAMETRO_COTACAO_PARTICIPANTE WHERE ID_PARAMETRO_MATERIAIS = "
        "(SELECT ID_PARAMETRO_MATERIAIS FROM ZEVRA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = "
        "2)");
    Open();
    Lista().Last();
    // The update has to look the row up by the key it was read with, since the field already holds
    // 900. Searching by the new value would find no row.
    Edita([&] { ui::ClickControl(*window_->B_Altera); },
          [&] { Set("ID_PARAMETRO_MATERIAIS", "900"); });
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(Stored("ID_PARAMETRO_MATERIAIS || '/' || CODIGO_EMPRESA").back(), "900/2");
    EXPECT_EQ(Count("ZEVRA_MAT.PARAMETRO_MATERIAIS"), 2) << "moved, not copied";
}

TEST_F(ParametrosMateriaisTest, TheDeletionGuardRefusesACompanyWithUsersWithoutAsking) {
    Open();
    // Only the warning is queued, with no confirmation, so a guard that asked before refusing
    // would not match. The list stands on its first row, company 1.
    dialogs.Expect(DialogKind::Warning,
                   "Não foi possível excluir! O Parâmetro desta empresa possui itens!\r"
                   "Por favor, verifique na aba compras, sub-aba Usuários.");
    ui::ClickControl(*window_->B_Exclui);
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_TRUE(errors.empty()) << "the guard stops silently";
    EXPECT_FALSE(Writes());
    EXPECT_EQ(Lista().RecordCount(), 2);
    EXPECT_EQ(Count("ZEVRA_MAT.PARAMETRO_MATERIAIS"), 2);
}

TEST_F(ParametrosMateriaisTest, DeletingARowTakesItsValueBandsAlongAndKeepsTheCompanyLists) {
    // The branch's users are removed because the guard refuses a company that has any. With them
    // in place the question below would never be asked.
    owner_->execute("DELETE ZEVRA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP WHERE CODIGO_EMPRESA = 2");
    const auto bands = [&] { return Count("ZEVRA_MAT.PARAMETRO_COTACAO_PARTICIPANTE"); };
    // The five bands are three of company 1 and two of company 2, so three have to be left once
    // the branch's row is deleted.
    ASSERT_EQ(bands(), 5);
    Open();
    Lista().Last();
    dialogs.Expect(DialogKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
    ui::ClickControl(*window_->B_Exclui);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(Stored("CODIGO_EMPRESA"), (std::vector<std::string>{"1"}));
    EXPECT_EQ(bands(), 3) << "the branch's two bands went with its row";
    // Bands hang on the row's own key and go with it, while this list is keyed by the company and
    // must keep both its entries.
    EXPECT_EQ(Count("ZEVRA_MAT.PARAMETRO_MAT_CONF_CEGA"), 2) << "lists keyed by company stay";
    EXPECT_FALSE(Database1().InTransaction());
}

// The rule takes the company from the row the list stands on, so moving to the last row is enough
// to ask about company 2.
TEST_F(ParametrosMateriaisTest, TheAgentIsNeededOnlyWhereTheFinancialParametersSaySo) {
    owner_->execute(
        "UPDATE ZEVRA_FIN.PARAMETROS SET NECESSITA_AGENTE = 1 WHERE CODIGO_EMPRESA = 1");
    Open();
    data::TQuery& row = Lista();
    EXPECT_TRUE(window_->NecessitaAgente(row)) << "company 1 asks for one";
    row.Last();
    EXPECT_FALSE(window_->NecessitaAgente(row)) << "company 2 does not";
    // Now the lookup finds no financial parameters at all, instead of parameters that do not ask
    // for an agent. A missing row has to count as no agent needed and must not raise an error.
    owner_->execute("DELETE ZEVRA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 2");
    EXPECT_FALSE(window_->NecessitaAgente(row)) << "a company without financial parameters";
}

}  // namespace
