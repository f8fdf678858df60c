/*
 * Fills the database with six purchase orders and drives the status window over them. A test
 * usually calls InsereOrdens, opens the window with AbreJanela, sets its filters and searches with
 * LocalizaMarco, then reads the list through Ordens. The helpers that press or read controls need
 * the window open first. The row helpers insert bare rows, and InsereOrdens then completes
 * approvals, charges and totals by updates, so its statements depend on their order.
 */
#include "status_fixture.h"

#include "data/fields.h"
#include "framework/pesquisa_global2.h"

namespace status_test {

// The base class prepares the context first; the lookup form is then placed in it, where the
// lookup tests find it when a search field opens it.
void StatusWindowTest::SetUp() {
    ModuleTest::SetUp();
    Context().F_PesquisaGlobal2 = ui::CreateForm<framework::TF_PesquisaGlobal2>(nullptr);
}

void StatusWindowTest::TearDown() {
    // A test that never opened the window has none to free. When there is one, it goes before the
    // base class takes down what it was running on.
    if (janela)
        janela->Free();
    ModuleTest::TearDown();
}

void StatusWindowTest::AbreJanela() {
    ui::Application().CreateForm(janela);
    janela->Show();
}

// A processo of 0 makes a direct purchase: DIRETA 1, category 2 and no process. Another number
// gives DIRETA 0, no category and that process in the year kAno. A null aprovado leaves the order
// pending, and a null criador leaves it without a user.
void StatusWindowTest::Ordem(int numero, int empresa, const char* aprovado, int fornecedor,
                             const char* criador, rtl::TDateTime emissao,
                             const data::Variant& aprovacao, int processo) {
    // The approved ones were sent.
    const bool enviada = aprovado && std::string(aprovado) == "S";
    // Thirteen values fill fourteen columns because :2 serves as both the order's number and its
    // sequential.
    Session().execute(
        "INSERT INTO ZEVRA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
        "SEQUENCIAL_ORDEM_COMPRA, DIRETA, ID_CATEGORIA_COMPRA_DIRETA, ANO_PROCESSO, "
        "NUMERO_PROCESSO, CODIGO_FORNECEDOR, CODIGO_EMPRESA, APROVADO, ENVIADA, DATA_EMISSAO, "
        "DATA_APROVADO, USUARIO_CRIACAO) VALUES (:1, :2, :2, :3, :4, :5, :6, :7, :8, :9, :10, "
        ":11, :12, :13)",
        {kAno, numero, processo == 0 ? 1 : 0, processo == 0 ? db::Value(2) : db::Value(),
         processo == 0 ? db::Value() : db::Value(kAno),
         processo == 0 ? db::Value() : db::Value(processo), fornecedor, empresa,
         aprovado ? db::Value(aprovado) : db::Value(), enviada ? 1 : 0, db::Value::date(emissao),
         data::VarIsNull(aprovacao) ? db::Value() : db::Value::date(aprovacao.ToDouble()),
         criador ? db::Value(criador) : db::Value()});
}

// The total is passed in, not worked out: 5 at 7.333 make 36.665, and the caller gives 36.67.
// Taxes and approval are left for InsereOrdens to set.
void StatusWindowTest::Item(int id, int ordem, int material, double quantidade, double unitario,
                            double total) {
    Session().execute(
        "INSERT INTO ZEVRA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, "
        "NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, "
        "VALOR_UNITARIO, VALOR_TOTAL) VALUES (:1, :2, :3, :4, 'TKG', :5, :6, :7)",
        {id, kAno, ordem, material, quantidade, unitario, total});
}

// Material and quantity are copied from the item, so the item must be inserted first; with an
// unknown id the SELECT finds no row and nothing is inserted, without an error.
void StatusWindowTest::Solicitacao(int numero, int item, const char* aprovado) {
    Session().execute(
        "INSERT INTO ZEVRA_MAT.SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, "
        "CODIGO_EMPRESA, DATA, CODIGO_MATERIAL, QUANTIDADE, APROVADO, ANO_PROCESSO, "
        "NUMERO_PROCESSO, ID_ITEM_COMPRA, CODIGO_EMPENHO) "
        "SELECT :1, :2, 1, :3, CODIGO_MATERIAL, QUANTIDADE, :4, :1, :5, ID_ITEM_COMPRA, 1 "
        "  FROM ZEVRA_MAT.ITEM_COMPRA WHERE ID_ITEM_COMPRA = :6",
        {kAno, numero, db::Value::date(Dia(1)), aprovado, test_rows::kProcess, item});
}

// Suppliers, materials and the process come before the orders that refer to them, and an order
// comes before its items and requisitions.
void StatusWindowTest::InsereOrdens() {
    db::Session& s = Session();
    test_rows::insertSupplier(s, test_rows::kSupplier);
    test_rows::insertSupplier(s, test_rows::kOtherSupplier);
    test_rows::insertMaterial(s);
    s.execute(
        "INSERT INTO ZEVRA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_FAMILIA, CODIGO_GRUPO, "
        "CODIGO_UNIDADE_MEDIDA) VALUES (:1, 'Outro material de teste', 9001, 1, 'TKG')",
        {kOutroMaterial});
    s.execute(
        "INSERT INTO ZEVRA_MAT.PROCESSO_COMPRA (ANO_PROCESSO, NUMERO_PROCESSO, DATA_ABERTURA, "
        "CODIGO_EMPRESA) VALUES (:1, :2, :3, 1)",
        {kAno, test_rows::kProcess, db::Value::date(Dia(1))});

    const int fornecedor = test_rows::kSupplier, outro = test_rows::kOtherSupplier;
    const int material = test_rows::kMaterial;
    // The fraction 10.5 / 24 of a day puts the approval at 10:30 on the 4th.
    Ordem(9101, 1, "S", fornecedor, "ANA", Dia(2), Dia(4) + 10.5 / 24);
    Item(9101, 9101, material, 10, 10, 100);
    Item(9102, 9101, kOutroMaterial, 5, 7.333, 36.67);
    s.execute(
        "UPDATE ZEVRA_MAT.ITEM_COMPRA SET PERCENTUAL_IPI = 3, VALOR_IPI = 3, VALOR_ICMS_ST = 1.25 "
        "WHERE ID_ITEM_COMPRA = 9101");
    // The pending order: no answer, no approval day and no creator.
    Ordem(9102, 1, nullptr, outro, nullptr, Dia(3), data::Variant::Null(), test_rows::kProcess);
    Item(9103, 9102, material, 20, 2.5, 50);
    Solicitacao(9301, 9103, "S");
    Ordem(9103, 1, "N", fornecedor, "BRUNO", Dia(5), Dia(6));
    Item(9104, 9103, kOutroMaterial, 1, 99.99, 99.99);
    Ordem(9104, 2, "S", fornecedor, "ANA", Dia(2), Dia(7));
    Item(9105, 9104, material, 4, 12.5, 50);
    s.execute(
        "INSERT INTO ZEVRA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
        "CODIGO_FORNECEDOR, NUMERO_NOTA, DATA_EMISSAO, DATA_ENTRADA, VALOR_TOTAL) "
        "VALUES (9101, 2, :1, :2, :3, :3, 50)",
        {fornecedor, kNotaEntrada, db::Value::date(Dia(8))});
    // There is no column list, so the values follow the table's own order. The last one is the
    // receipt's key, 9101, not its number kNotaEntrada.
    s.execute("INSERT INTO ZEVRA_MAT.ORDEM_COMPRA_ENTREGUE VALUES (:1, 9104, 9101)", {kAno});
    // Issued on 20 February but approved on 2 March, so a March search finds it by approval day
    // and misses it by issue day.
    Ordem(9105, 1, "S", outro, "ANA", Dia(20, 2), Dia(2));
    Item(9106, 9105, material, 1, 10, 10);
    Ordem(9106, 1, "S", fornecedor, "ANA", Dia(10), Dia(11), test_rows::kProcess);
    Item(9107, 9106, material, 3, 100, 300);
    Item(9108, 9106, kOutroMaterial, 2, 50, 100);
    Solicitacao(9302, 9107, "S");
    Solicitacao(9303, 9108, "P");
    // The items' approval goes with their order's; one item of 2020/9106 was left out.
    s.execute(
        "UPDATE ZEVRA_MAT.ITEM_COMPRA I SET USUARIO = 'ANA', "
        "APROVADO = (SELECT DECODE(O.APROVADO, 'S', 1, 'N', 0) FROM ZEVRA_MAT.ORDEM_COMPRA O "
        "WHERE O.ANO_ORDEM_COMPRA = I.ANO_ORDEM_COMPRA AND O.NUMERO_ORDEM_COMPRA = "
        "I.NUMERO_ORDEM_COMPRA), DATA_APROVADO = (SELECT O.DATA_APROVADO FROM "
        "ZEVRA_MAT.ORDEM_COMPRA O WHERE O.ANO_ORDEM_COMPRA = I.ANO_ORDEM_COMPRA AND "
        "O.NUMERO_ORDEM_COMPRA = I.NUMERO_ORDEM_COMPRA) WHERE I.ANO_ORDEM_COMPRA = :1",
        {kAno});
    // Must follow the update above, which gives this item its order's approval, 1.
    s.execute("UPDATE ZEVRA_MAT.ITEM_COMPRA SET APROVADO = 0 WHERE ID_ITEM_COMPRA = 9108");
    // Freight, discounts, surcharges and the order's IPI, and each total as the editors store it.
    s.execute(
        "UPDATE ZEVRA_MAT.ORDEM_COMPRA SET FRETE = 10, VALOR_DESCONTOS = 5, "
        "VALOR_ACRESCIMOS = 2.5, IPI = 3 WHERE NUMERO_ORDEM_COMPRA = 9101");
    // The two items of 2020/9106 carry 10 of this freight each, whatever their values.
    s.execute("UPDATE ZEVRA_MAT.ORDEM_COMPRA SET FRETE = 20 WHERE NUMERO_ORDEM_COMPRA = 9106");
    // Runs last, as it adds up the items and the charges set above. For 9101: 136.67 + 1.25 + 3 +
    // 10 - 5 + 2.5 = 148.42. NVL keeps an order whose items have no ICMS ST from getting a null
    // total.
    s.execute(
        "UPDATE ZEVRA_MAT.ORDEM_COMPRA O SET VALOR_TOTAL = (SELECT SUM(I.VALOR_TOTAL) + "
        "SUM(NVL(I.VALOR_ICMS_ST, 0)) FROM ZEVRA_MAT.ITEM_COMPRA I WHERE I.ANO_ORDEM_COMPRA = "
        "O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA) + O.IPI + O.FRETE - "
        "O.VALOR_DESCONTOS + O.VALOR_ACRESCIMOS WHERE O.ANO_ORDEM_COMPRA = :1",
        {kAno});
}

// Changes only the two dates; situation, company and the other filters stay as the test left them,
// so they must be set before this call.
void StatusWindowTest::LocalizaMarco() {
    janela->DateEdit1->SetDate(Dia(1));
    janela->DateEdit2->SetDate(Dia(31));
    janela->b_executa->Click();
}

// Calls the click handler itself so that the window reacts as to a user's choice. The key 0 stands
// for all companies.
void StatusWindowTest::EscolheEmpresa(double empresa) {
    janela->DBLookupComboBox1->SetKeyValue(empresa);
    janela->DBLookupComboBox1->OnClick(janela->DBLookupComboBox1);
}

std::vector<std::string> StatusWindowTest::Ordens() {
    std::vector<std::string> ordens;
    data::TQuery& lista = *janela->Q_OrdemCompra;
    // A list not yet searched gives the same empty result as a search without rows.
    if (!lista.Active())
        return ordens;
    for (lista.First(); !lista.Eof(); lista.Next()) {
        ordens.push_back(std::to_string(lista.FieldByName("ANO_ORDEM_COMPRA").AsInteger()) + "/" +
                         std::to_string(lista.FieldByName("NUMERO_ORDEM_COMPRA").AsInteger()));
    }
    // Reading moves the list's cursor, so it is left on the first row, not on the row that was
    // current before.
    lista.First();
    return ordens;
}

}  // namespace status_test
