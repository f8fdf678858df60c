// A field of the purchase-request editor is a line of the request's column manifest and a
// control of the editor's form: every control bound to the request names a column the list
// query reads, and every column the manifest carries is in the statements that carry it, so
// neither the list nor the editor holds a column list of its own.
#include <regex>
#include <set>
#include <string>

#include "database/solicitacao_compra_anexos_columns.h"
#include "database/solicitacao_compra_columns.h"
#include "purchasing/requests/detalhe_solicitacao_compra2_novo.h"
#include "solicitacao_fixture.h"
#include "ui/application.h"
#include "ui/cx_grid.h"
#include "ui/field_data_link.h"

namespace solicitacao_test {
namespace {

namespace sc = database::solicitacao_compra;
namespace sa = database::solicitacao_compra_anexos;

// The matches of a pattern's first group in a text.
std::set<std::string> Matches(std::string_view text, const std::string& pattern) {
    std::set<std::string> out;
    const std::regex re(pattern);
    for (std::cregex_iterator it(text.data(), text.data() + text.size(), re), end; it != end; ++it)
        out.insert((*it)[1]);
    return out;
}

TEST(SolicitacaoCamposTest, EveryCarriedColumnIsInTheStatementsThatCarryIt) {
    const std::set<std::string> lidas = Matches(sc::kSelect, R"(S\.(\w+))");
    const std::string_view sets = sc::kUpdate.substr(0, sc::kUpdate.find("WHERE"));
    const std::set<std::string> alteradas = Matches(sets, R"((\w+ = :\w+))");
    const std::string_view colunas = sc::kInsert.substr(0, sc::kInsert.find("VALUES"));
    const std::set<std::string> incluidas = Matches(colunas, R"(\s\(?(\w+)[,)])");
    for (const database::ManifestColumn& c : sc::kColumns) {
        const std::string nome(c.name);
        EXPECT_EQ(lidas.count(nome), c.carried ? 1u : 0u) << nome;
        EXPECT_EQ(alteradas.count(nome + " = :" + std::string(c.field)), c.updated ? 1u : 0u)
            << nome;
        EXPECT_EQ(incluidas.count(nome), c.inserted ? 1u : 0u) << nome;
    }
}

class SolicitacaoFormularioTest : public SolicitacaoTest {
  protected:
    void SetUp() override {
        SolicitacaoTest::SetUp();
        editor = ui::CreateForm<purchasing::TF_Detalhe_Solicitacao_Compra2_Novo>(nullptr);
        editor->SetLista(lista);
    }
    void TearDown() override {
        editor->Free();
        SolicitacaoTest::TearDown();
    }
    purchasing::TF_Detalhe_Solicitacao_Compra2_Novo* editor = nullptr;
};

TEST_F(SolicitacaoFormularioTest, EveryControlBoundToTheRequestNamesAColumnTheListReads) {
    std::set<std::string> lidas;
    for (const database::ManifestColumn& c : sc::kColumns) {
        if (c.carried)
            lidas.emplace(c.name);
    }
    lista.AbreSolicitacao(0, 0);
    int ligados = 0;
    for (int i = 0; i < editor->ComponentCount(); ++i) {
        const auto* controle = dynamic_cast<const ui::DataAware*>(editor->Components(i));
        if (!controle || controle->DataSource() != editor->DS_Solicitacao)
            continue;
        ++ligados;
        EXPECT_EQ(lidas.count(controle->DataField()), 1u) << controle->DataField();
        EXPECT_NE(controle->Field(), nullptr) << controle->DataField();
    }
    EXPECT_EQ(ligados, 21);
}

TEST_F(SolicitacaoFormularioTest, EveryColumnOfTheAttachmentsGridNamesAColumnTheirQueryReads) {
    std::set<std::string> lidas;
    for (const database::ManifestColumn& c : sa::kColumns) {
        if (c.carried)
            lidas.emplace(c.name);
    }
    ui::TcxGridDBTableView& grade = *editor->cxGrid5DBTableView1;
    for (int c = 0; c < grade.ColumnCount(); ++c)
        EXPECT_EQ(lidas.count(grade.Columns(c).FieldName), 1u) << grade.Columns(c).FieldName;
    EXPECT_EQ(grade.ColumnCount(), 5);
}

}  // namespace
}  // namespace solicitacao_test
