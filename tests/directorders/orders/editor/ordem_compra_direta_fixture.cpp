/*
 * Plays the buyer's part on the direct-order editor: simulated input works the order list and the
 * editor, while a separate owner session looks up orders and reads back results. SetUp has to run
 * before the helpers, since it makes both dono_ and editor. Abre filters the list, finds the order
 * and runs the test's steps once the editor shows; those steps use the exit helpers to leave it.
 */
#include "ordem_compra_direta_fixture.h"

#include <qnamespace.h>

#include <charconv>

#include "framework/pesquisa_global_xe.h"
#include "modules/quintoral_3/module_shell.h"
#include "rtl/datetime.h"
#include "shell/module_shell.h"
#include "support/real_input.h"
#include "support/while_open.h"
#include "ui/application.h"
#include "ui/input.h"

namespace direct_orders_test {

namespace {

// Wide enough for every demo order, whatever day the tests run.
const rtl::TDateTime kDesde = rtl::EncodeDate(2000, 1, 1);
const rtl::TDateTime kAte = rtl::EncodeDate(2099, 12, 31);

}  // namespace

void DigitaComoUsuario(ui::TWinControl& caixa, const std::string& texto) {
    support::Click(caixa);
    support::Press(Qt::Key_Home);
    // Home and then an extending End select the whole text, so what is typed replaces it rather
    // than joining it.
    support::Press(Qt::Key_End, true);
    support::Type(texto);
    support::Press(Qt::Key_Tab);
}

void OrdemCompraDiretaTest::SetUp() {
    ListaTest::SetUp();
    dono_ = db::Session::openAsOwner(path_);
    ui::Application().CreateForm(quintoral_3::Context().F_PesquisaGlobalXE);
    editor = lista->F_OrdemCompraDiretaDetalhe;
}

void OrdemCompraDiretaTest::TearDown() {
    // Undoes SetUp in reverse, before the base takes down what was made first.
    shell::FreeModuleObject(quintoral_3::Context().F_PesquisaGlobalXE);
    ListaTest::TearDown();
    EXPECT_EQ(dialogs.Pending(), 0u) << "dialogs expected but not shown";
}

double OrdemCompraDiretaTest::Ordem(const std::string& observacao) {
    // The text is bound as a LIKE prefix, so a % or _ in it would act as a wildcard.
    auto rows = dono_->query(
        "SELECT NUMERO_ORDEM_COMPRA FROM ZEVRA_MAT.ORDEM_COMPRA WHERE DIRETA = 1 AND "
        "OBSERVACAO LIKE :1 || '%'",
        {observacao});
    // The failure doesn't stop the test: it goes on with 0 for no match, or the first row for
    // several.
    if (rows.size() != 1)
        ADD_FAILURE() << rows.size() << " orders begin with \"" << observacao << "\"";
    return rows.empty() ? 0 : rows[0][0].asReal();
}

void OrdemCompraDiretaTest::MostraOrdem(double numero, int empresa) {
    ASSERT_TRUE(lista->qryEmpresa.Locate("CODIGO_EMPRESA", empresa)) << empresa;
    lista->cmbEmpresa->SetKeyValue(empresa);
    lista->edtDateInicial->SetDate(kDesde);
    lista->edtDateFinal->SetDate(kAte);
    // The search comes after company and dates are set, or the order might not be among the rows
    // Locate looks through.
    ui::ClickControl(*lista->btnLocaliza);
    ASSERT_TRUE(lista->MainTable.Locate("NUMERO_ORDEM_COMPRA", numero)) << numero;
}

void OrdemCompraDiretaTest::Abre(double numero, std::vector<std::function<void()>> passos,
                                 int empresa) {
    MostraOrdem(numero, empresa);
    TakeTrace();
    support::WhileOpen(
        *editor, [&] { ui::ClickControl(*lista->btnAltera); }, std::move(passos));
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
    // The cast drops the decimals that to_string gives a double: 1234 rather than 1234.000000.
    return std::to_string(static_cast<long long>(ordem));
}

void OrdemCompraDiretaTest::Sai() {
    ui::ClickControl(*editor->B_Sair);
}

void OrdemCompraDiretaTest::SaiComParcelasDivergentes(const std::string& parcelas,
                                                      const std::string& total) {
    // Queued before the click, because the question comes up while the exit is handled.
    dialogs.Expect(ui::DialogKind::Confirmation,
                   "ATENÇÃO! O Valor Total das Parcelas das Condições Comerciais(R$ " + parcelas +
                       ") está divergente do Valor Total da Compra(R$ " + total +
                       "). Deseja sair assim mesmo?",
                   ui::mrYes);
    Sai();
}

std::string OrdemCompraDiretaTest::Mostrado(const db::Value& valor) {
    if (valor.isNull())
        return "NULL";
    if (!valor.isNumber())
        return valor.text();
    char texto[32];
    const char* fim = std::to_chars(texto, texto + sizeof texto, valor.asReal()).ptr;
    // to_chars writes no terminating null, so the length comes from its end pointer: 2299.5 gives
    // 6 characters.
    return std::string(texto, static_cast<std::size_t>(fim - texto));
}

}  // namespace direct_orders_test
