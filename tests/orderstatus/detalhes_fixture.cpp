/*
 * Fills the test database with the rows behind the status window's detail tabs and opens the
 * window on them. Setup runs in a fixed order: the base fixture, its orders, the rows added here,
 * then the window, whose list is switched to rbTodas before the search. Small helpers insert
 * receipts, bids and workflow steps, and InsereDetalhes ties them together by literal keys, so a
 * key such as 9102 must agree wherever it is repeated. Tests then move the list with Seleciona and
 * read rows as text with Coluna.
 */
#include "detalhes_fixture.h"

#include "data/fields.h"

namespace status_test {

void DetalhesTest::SetUp() {
    StatusWindowTest::SetUp();
    InsereOrdens();
    // Comes after InsereOrdens because it updates order 9106, and an UPDATE run before that row
    // exists would change nothing.
    InsereDetalhes();
    AbreJanela();
    janela->rbTodas->SetChecked(true);
    LocalizaMarco();
}

// remetente is the name of the column that receives codigo, joined into the statement because a
// bind variable cannot stand for a column name. The other sender column is left out: with
// "CODIGO_CLIENTE" and 1, the receipt gets no supplier.
void DetalhesTest::Nota(int sequencial, int numero, const char* remetente, int codigo) {
    Session().execute(std::string("INSERT INTO ZEVRA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, "
                                  "CODIGO_EMPRESA, ") +
                          remetente +
                          ", NUMERO_NOTA, DATA_EMISSAO, DATA_ENTRADA, VALOR_TOTAL) "
                          "VALUES (:1, 1, :2, :3, :4, :4, 1)",
                      {sequencial, codigo, numero, db::Value::date(Dia(9))});
    // The order is fixed, so a receipt made through this helper belongs to 9101.
    Session().execute("INSERT INTO ZEVRA_MAT.ORDEM_COMPRA_ENTREGUE VALUES (:1, 9101, :2)",
                      {kAno, sequencial});
}

// The total is stored as given, not computed: 5 x 7.333 is 36.665 and the caller passes 36.67. One
// value fills both quantity columns.
void DetalhesTest::ItemNota(int id, int nota, int material, double quantidade, double unitario,
                            double total) {
    Session().execute(
        "INSERT INTO ZEVRA_MAT.ITEM_ENTRADA (ID_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
        "CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, QUANTIDADE_CONVERSAO, "
        "VALOR_UNITARIO, VALOR_TOTAL) VALUES (:1, :2, :3, 'TKG', :4, :4, :5, :6)",
        {id, nota, material, quantidade, unitario, total});
}

// The quantity is fixed at 3 and the total follows from it, so a unit price of 100 is stored with
// a total of 300.
void DetalhesTest::Lance(int participante, int material, double unitario, const char* tipoImposto,
                         int vencedor) {
    Session().execute(
        "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_MATERIAL (ID_COTACAO_COMPRA_FORNECEDOR, "
        "CODIGO_MATERIAL, QUANTIDADE, VALOR_UNITARIO, TIPO_IMPOSTO, VALOR_TOTAL, VENCEDOR) "
        "VALUES (:1, :2, 3, :3, :4, :3 * 3, :5)",
        {participante, material, unitario, tipoImposto, vencedor});
}

// A null resposta is stored as a database NULL, which stands for a step not answered yet.
void DetalhesTest::PassoWorkflow(int id, int chave, const char* resposta, rtl::TDateTime criacao) {
    Session().execute(
        "INSERT INTO ZEVRA_GER.HISTORICO_WORKFLOW (ID_HISTORICO_WORKFLOW, ID_TABELA_BASE, CHAVE, "
        "USERNAME, DATA_CRIACAO, RESPOSTA) VALUES (:1, 2, :2, 'CARLA', :3, :4)",
        {id, chave, db::Value::date(criacao), resposta ? db::Value(resposta) : db::Value()});
}

void DetalhesTest::InsereDetalhes() {
    db::Session& s = Session();
    Nota(9102, 556, "CODIGO_FORNECEDOR", test_rows::kOtherSupplier);
    Nota(9103, 557, "CODIGO_CLIENTE", 1);
    // Same receipt, material and price as the next row, so the tab shows one line with quantity 3
    // + 2 = 5.
    ItemNota(9101, 9102, test_rows::kMaterial, 3, 10, 30);
    ItemNota(9102, 9102, test_rows::kMaterial, 2, 10, 20);
    ItemNota(9103, 9102, kOutroMaterial, 5, 7.333, 36.67);
    ItemNota(9104, 9103, test_rows::kMaterial, 1, 10, 10);

    // A price divergence of receipt 556 awaiting approval.
    s.execute(
        "INSERT INTO ZEVRA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, "
        "SEQUENCIAL_NOTA_ENTRADA, TIPO_DIVERGENCIA, DESCRICAO) "
        "VALUES (9101, 9102, 'NO', 'Preço acima do pedido')");
    s.execute(
        "INSERT INTO ZEVRA_MAT.NOTA_ENTRADA_OCORRENCIA (ID_NOTA_ENTRADA_OCORRENCIA, "
        "SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, SITUACAO, DATA, USUARIO) "
        "VALUES (9101, 9102, :1, 9101, 'A', :2, 'BRUNO')",
        {kAno, db::Value::date(Dia(9))});
    // Joins the occurrence and the divergence inserted above, both under key 9101.
    s.execute(
        "INSERT INTO ZEVRA_MAT.NOTA_ENTRADA_OCORR_ITEM (ID_NOTA_ENTRADA_OCORR_ITEM, "
        "ID_NOTA_ENTRADA_OCORRENCIA, ID_NOTA_ENTRADA_DIVERGENCIA, TIPO_DIVERGENCIA, SITUACAO, "
        "USUARIO_CRIACAO, DATA_CRIACAO) VALUES (9101, 9101, 9101, 'NO', 'N', 'ANA', :1)",
        {db::Value::date(Dia(9))});

    // Dated one day before the order's issue on the 2nd, so the history must leave it out.
    PassoWorkflow(9100, 9101, "A", Dia(1));
    // The fraction is a part of the day: 0.4 is 09:36 and 0.5 is noon, which keeps 'C' ahead of
    // 'CA'.
    PassoWorkflow(9101, 9101, "C", Dia(2) + 0.4);
    PassoWorkflow(9102, 9101, "CA", Dia(2) + 0.5);
    PassoWorkflow(9103, 9101, nullptr, Dia(3));
    PassoWorkflow(9104, 9101, "A", Dia(4));

    // With key and number different, a query that mixes them up finds no rows or the wrong ones.
    s.execute(
        "UPDATE ZEVRA_MAT.ORDEM_COMPRA SET SEQUENCIAL_ORDEM_COMPRA = 99106 "
        "WHERE NUMERO_ORDEM_COMPRA = 9106");
    // Stored under the number 9106, not the key 99106, since approvals are matched by year and
    // number.
    for (const auto& [id, usuario] : {std::pair{9101, "CARLA"}, std::pair{9102, "DANI"}}) {
        s.execute(
            "INSERT INTO ZEVRA_MAT.APROVACAO_ORDEM_COMPRA (SEQUENCIAL_APROVACAO_ORDEM, "
            "ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NOME_USUARIO, DATA) "
            "VALUES (:1, :2, 9106, :3, :4)",
            {id, kAno, usuario, db::Value::date(Dia(11))});
    }
    Solicitacao(9304, 9108, "S");

    s.execute("INSERT INTO ZEVRA_MAT.COTACAO_COMPRA VALUES (9101, :1, :2)",
              {kAno, test_rows::kProcess});
    // Pass 1 gives participant 9101 with a term of 1 day, pass 2 gives 9102 with 5 days, which
    // covers "1 Dia" and "5 Dias".
    for (int ordem : {1, 2}) {
        s.execute(
            "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR (ID_COTACAO_COMPRA_FORNECEDOR, "
            "ID_COTACAO_COMPRA, CODIGO_FORNECEDOR, ORDEM, PRAZO_ENTREGA) "
            "VALUES (:1, 9101, :2, :3, :4)",
            {9100 + ordem, ordem == 1 ? test_rows::kSupplier : test_rows::kOtherSupplier, ordem,
             ordem == 1 ? 1 : 5});
    }
    Lance(9101, test_rows::kMaterial, 100, "P", 1);
    Lance(9102, test_rows::kMaterial, 110, "V", 0);
    // A bid for the other material: it would appear as a third row if the tab did not keep to the
    // first item.
    Lance(9101, kOutroMaterial, 50, "P", 1);

    Ordem(9107, 1, "S", test_rows::kSupplier, "ANA", Dia(12), Dia(12));
    Item(9109, 9107, test_rows::kMaterial, 1, 0, 0);
    Item(9110, 9107, kOutroMaterial, 1, 0, 0);
    s.execute("UPDATE ZEVRA_MAT.ITEM_COMPRA SET APROVADO = 1 WHERE NUMERO_ORDEM_COMPRA = 9107");
    // The total agrees with the parts: items 0 + freight 4 - discount 1 = 3.
    s.execute(
        "UPDATE ZEVRA_MAT.ORDEM_COMPRA SET FRETE = 4, VALOR_DESCONTOS = 1, VALOR_TOTAL = 3 "
        "WHERE NUMERO_ORDEM_COMPRA = 9107");
}

void DetalhesTest::Seleciona(int numero) {
    // A failed ASSERT leaves this helper only; the calling test runs on.
    ASSERT_TRUE(janela->Q_OrdemCompra->Locate("NUMERO_ORDEM_COMPRA", numero));
}

std::vector<std::string> DetalhesTest::Coluna(data::TDataSet& lista, const char* campo) {
    std::vector<std::string> valores;
    // Records are numbered from 1, so an empty list gives an empty vector.
    for (int registro = 1; registro <= lista.RecordCount(); ++registro)
        lista.ForRecord(registro, [&] { valores.push_back(lista.FieldByName(campo).AsString()); });
    return valores;
}

}  // namespace status_test
