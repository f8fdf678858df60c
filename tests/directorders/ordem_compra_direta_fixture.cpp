/*
 * Puts the order editor on a fresh database with a small order list behind it, and drives it as a
 * user would. SetUp makes the module's context, its library and its lookup, connects, and creates
 * the editor last. Abre then loads the company's orders, moves to one of them and runs the steps
 * while the editor is open. What the editor wrote is read through dono_, a separate owner session,
 * so Le and Linha see only what was committed. TearDown frees the editor before the library whose
 * connection it uses.
 */
#include "ordem_compra_direta_fixture.h"

#include <stdlib.h>

#include <charconv>

#include "data/fields.h"
#include "database/database.h"
#include "framework/global_form.h"
#include "framework/pesquisa_global_xe.h"
#include "quintoral_3/module_shell.h"
#include "shell/module_shell.h"
#include "support/demo_database.h"
#include "support/while_open.h"
#include "ui/application.h"
#include "ui/input.h"

namespace direct_orders_test {

namespace {

constexpr const char* kConexao = "DBXConnection";

}  // namespace

// The list is a member of the fixture, so this runs before SetUp has made any connection. The
// queries therefore get the connection by name only, and nothing is opened here.
ListaDeTeste::ListaDeTeste() {
    for (data::TQuery* query : {&MainTable, &qryEmpresa, &Q_Parametros})
        query->SetDatabaseName(kConexao);
    MainTable.SQL().SetText(
        "SELECT 0 SELECIONADO, V.*, V.CODIGO_EMPRESA || ' - ' || V.RAZAO_SOCIAL_EMPRESA "
        "DESCRICAO_EMPRESA, '(' || V.CIFRA || ') ' || V.DESCRICAO_MOEDA DESCRICAO_MOEDA_CIFRA, "
        "REPLACE(ZEVRA_MAT.PKG_COTACAO_COMPRA.BUSCA_PENDENCIAS_OC(V.ANO_ORDEM_COMPRA, "
        "V.NUMERO_ORDEM_COMPRA), ' - ', '') SITUACAO_COMPRA_DESCRICAO "
        "FROM ZEVRA_MAT.V_ORDEM_COMPRA_DIRETA V WHERE V.CODIGO_EMPRESA = :CODIGO_EMPRESA "
        "ORDER BY V.ANO_ORDEM_COMPRA DESC, V.NUMERO_ORDEM_COMPRA DESC");
    MainTable.SetCachedUpdates(true);
    MainTable.SetUpdateTableName("ZEVRA_MAT.ORDEM_COMPRA");
    // Runs at each opening, so the flags and formats are set again after the Close and Open in
    // Abre. The two key columns identify the row to update; the columns flagged 0 are joined,
    // computed or otherwise left out of the write to ORDEM_COMPRA.
    MainTable.AfterOpen = [](data::TDataSet& set) {
        framework::TCF_Global_FormXE::SetFlagKey(set, {"ANO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA"});
        framework::TCF_Global_FormXE::SetFlagField(
            set,
            {"ORIGEM_DESCRICAO", "SITUACAO_COMPRA", "RAZAO_SOCIAL_FORNECEDOR", "CODIGO_CATEGORIA",
             "DESCRICAO_CATEGORIA", "APLICACAO", "SOLICITA_JUSTIFICATIVA", "DESCRICAO_MOEDA",
             "CIFRA", "RAZAO_SOCIAL_EMPRESA", "LOCAL_ENTREGA", "RAZAO_SOCIAL_TRANSPORTADORA",
             "REDESPACHO", "SELECIONADO", "DESCRICAO_EMPRESA", "DESCRICAO_MOEDA_CIFRA",
             "SITUACAO_COMPRA_DESCRICAO"},
            0);
        for (const char* campo : {"FRETE", "VALOR_TOTAL", "ACRESCIMOS", "DESCONTO", "DESCONTO2"})
            set.FieldByName(campo).SetDisplayFormat("###,###,##0.00");
    };
    qryEmpresa.SQL().SetText(
        "SELECT CODIGO_EMPRESA, '(' || TRIM(TO_CHAR(CODIGO_EMPRESA, '09')) || ') ' || "
        "RAZAO_SOCIAL RAZAO_SOCIAL FROM ZEVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
    Q_Parametros.SQL().SetText(
        "SELECT P.UTILIZA_NORMATIVA_BRC, NVL(P.ATIVA_VALIDACAO_PAGAMENTO_OC, 0) "
        "ATIVA_VALIDACAO_PAGAMENTO_OC, NVL(N.UTILIZA_CONSOLE_DIVERGENCIA, 0) "
        "UTILIZA_CONSOLE_DIVERGENCIA FROM ZEVRA_MAT.PARAMETRO_MATERIAIS P "
        "LEFT JOIN ZEVRA_MAT.NOTA_ENTRADA_PARAMETROS N ON N.CODIGO_EMPRESA = P.CODIGO_EMPRESA "
        "WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// Each query is closed before its parameter changes, so calling this again for another company
// reads that company's rows.
void ListaDeTeste::Abre(int empresa) {
    for (data::TQuery* query : {&qryEmpresa, &MainTable}) {
        query->Close();
        query->ParamByName("CODIGO_EMPRESA").SetAsInteger(empresa);
        query->Open();
    }
}

void ListaDeTeste::VaiPara(double numero) {
    ASSERT_TRUE(MainTable.Locate("NUMERO_ORDEM_COMPRA", numero)) << numero;
}

data::TDataSet& ListaDeTeste::ParametrosDaEmpresa() {
    Q_Parametros.Close();
    // The company comes from the current row of qryEmpresa, so Abre must have run first.
    Q_Parametros.ParamByName("CODIGO_EMPRESA")
        .SetValue(qryEmpresa.FieldByName("CODIGO_EMPRESA").Value());
    Q_Parametros.Open();
    return Q_Parametros;
}

void OrdemCompraDiretaTest::SetUpTestSuite() {
    database::registerRoutines();
    setenv("XDG_CONFIG_HOME", support::testConfigHome().c_str(), 1);
}

void OrdemCompraDiretaTest::SetUp() {
    path_ = support::freshDemoDatabase(dir_);
    dono_ = db::Session::openAsOwner(path_);
    shell::SetModuleContext(&quintoral_3::Context());
    quintoral_3::Global_Library = new shell::TGlobal_Library(&ui::Application());
    ui::Application().CreateForm(quintoral_3::Context().F_PesquisaGlobalXE);
    quintoral_3::DBSyncXE("SERVER NAME=" + path_ + "\nUSER NAME=ANA\nPASSWORD=" +
                          support::demoPassword() + "\nDEFAULT COMPANY=1\n");
    quintoral_3::Global_Library->DBXConnection.Session().addTraceObserver(
        [this](const db::TraceEvent& e) { trace_.push_back(e.sql); });
    ui::Application().OnException = [this](ui::TObject*, const std::exception& e) {
        errors.push_back(e.what());
    };
    // Made after the connection is open, and given the list before any step can use it.
    editor = ui::CreateForm<directorders::TF_OrdemCompraDiretaDetalhe>(nullptr);
    editor->SetLista(lista);
}

void OrdemCompraDiretaTest::TearDown() {
    // Freed first, while the lookup and the library it was created after still exist.
    editor->Free();
    ui::Application().OnException = nullptr;
    shell::FreeModuleObject(quintoral_3::Context().F_PesquisaGlobalXE);
    shell::FreeModuleObject(quintoral_3::Global_Library);
    shell::SetModuleContext(nullptr);
    ui::Application().ProcessMessages();
    // Checked after the pending messages have run, so a dialog they raise still counts as shown.
    EXPECT_EQ(dialogs.Pending(), 0u) << "dialogs expected but not shown";
}

double OrdemCompraDiretaTest::Ordem(const std::string& observacao) {
    auto rows = dono_->query(
        "SELECT NUMERO_ORDEM_COMPRA FROM ZEVRA_MAT.ORDEM_COMPRA WHERE DIRETA = 1 AND "
        "OBSERVACAO LIKE :1 || '%'",
        {observacao});
    // The failure is recorded without stopping the test: no match returns 0, several return the
    // first one.
    if (rows.size() != 1)
        ADD_FAILURE() << rows.size() << " orders begin with \"" << observacao << "\"";
    return rows.empty() ? 0 : rows[0][0].asReal();
}

void OrdemCompraDiretaTest::Abre(double numero, std::vector<std::function<void()>> passos,
                                 int empresa) {
    lista.Abre(empresa);
    lista.VaiPara(numero);
    // Throws away the statements the list itself has just sent, so a test's next TakeTrace begins
    // with the editor's.
    TakeTrace();
    support::WhileOpen(
        *editor, [&] { editor->AlteraRegistro(lista.MainTable); }, std::move(passos));
}

db::Value OrdemCompraDiretaTest::Le(const std::string& sql) {
    return dono_->queryValue(sql);
}

std::vector<db::Value> OrdemCompraDiretaTest::Linha(const std::string& sql) {
    auto rows = dono_->query(sql);
    if (rows.size() != 1) {
        ADD_FAILURE() << rows.size() << " rows of " << sql;
        return {};
    }
    return rows[0];
}

std::string OrdemCompraDiretaTest::Numero(double ordem) {
    // The cast drops the fraction part, so 15.0 is written "15" and not "15.000000".
    return std::to_string(static_cast<long long>(ordem));
}

void OrdemCompraDiretaTest::Sai() {
    ui::ClickControl(*editor->B_Sair);
}

std::string OrdemCompraDiretaTest::Mostrado(const db::Value& valor) {
    if (valor.isNull())
        return "NULL";
    if (!valor.isNumber())
        return valor.text();
    // to_chars without a format gives the shortest text that reads back as the same number, such
    // as "2400" or "33.34", and 32 characters hold any double written so. It adds no terminating
    // zero, hence the length taken from the returned end.
    char texto[32];
    const char* fim = std::to_chars(texto, texto + sizeof texto, valor.asReal()).ptr;
    return std::string(texto, static_cast<std::size_t>(fim - texto));
}

}  // namespace direct_orders_test
