// The request-item picker and the removal of a material's requests, on the demo: the maintenance
// stop's process (three participants, no contract supplier among them) takes the buyer's pending
// flour, a traced and an untraced request meet the traceability rules, and a material leaves a
// process by its batch, alone or by the request chosen in the lookup, all or nothing.
#include <gtest/gtest.h>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "data/fields.h"
#include "framework/filtro_global.h"
#include "framework/module_context.h"
#include "framework/pesquisa_global2.h"
#include "processos_fixture.h"
#include "purchasing/quotation/alcadas_cotacao.h"
#include "purchasing/quotation/brc_rastreabilidade.h"
#include "purchasing/quotation/cotacao_compra_detalhe_solicitacao.h"
#include "purchasing/quotation/exclui_solicitacao_cotacao.h"
#include "purchasing/quotation/participante_cotacao.h"
#include "purchasing/quotation/solicitacao_cotacao.h"
#include "purchasing/quotation/solicitacao_cotacao_remocao.h"
#include "quando_modal.h"
#include "support/module_test.h"
#include "ui/dialog_script.h"
#include "ui/input.h"

namespace {

using purchasing::ProcessoCotacao;
using purchasing::TF_CotacaoCompraDetalheSolicitacao;

constexpr const char* kParada = "Peças para a parada de manutenção de janeiro";
// The notice shown when a bound material brings in its contract supplier. It is compared as a
// whole, so its wording has to follow the program's.
constexpr const char* kContrato =
    "Existe fornecedor com contrato para esse material. Será incluso automaticamente.";

// The tests take a process by its description or make an empty one, show the picker with Abre,
// mark rows with Marca and press B_OK. What was bound is then read back by SQL. Where only a rule
// matters, its function is called directly and no form is opened.
class SolicitacaoCotacaoTest : public support::ModuleTest {
  protected:
    void TearDown() override {
        // The form was created without an owner, so the test frees it, and does so before the base
        // class tears down. It is null in tests that call only the rules.
        if (janela != nullptr)
            janela->Free();
        ModuleTest::TearDown();
    }

    // Codes, ids and counts all come back as double, so one helper serves them all and its results
    // can be bound again in later statements.
    double Numero(const std::string& sql, const std::vector<db::Value>& binds = {}) {
        return Session().queryValue(sql, binds).asReal();
    }

    ProcessoCotacao Processo(const std::string& descricao) {
        return purchasing::ProcessoDaCotacao(
            purchasing_test::IdCotacaoDoProcesso(Session(), descricao));
    }

    // A new process of company 1 with its quotation and no participant.
    ProcessoCotacao ProcessoVazio() {
        // The process goes in before the quotation that refers to it. The key 1999/1 is repeated
        // literally in statements of other tests, so it has to be changed in all of them together.
        Session().execute(
            "INSERT INTO ZEVRA_MAT.PROCESSO_COMPRA (ANO_PROCESSO, NUMERO_PROCESSO, DATA_ABERTURA, "
            "DESCRICAO, SITUACAO, CODIGO_USUARIO, CODIGO_EMPRESA) VALUES (1999, 1, TRUNC(SYSDATE), "
            "'Processo vazio', 'D', UID, 1)");
        Session().execute(
            "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA (ID_COTACAO_COMPRA, ANO_PROCESSO, "
            "NUMERO_PROCESSO) VALUES (1999001, 1999, 1)");
        return purchasing::ProcessoDaCotacao(1999001);
    }

    TF_CotacaoCompraDetalheSolicitacao& Abre(const ProcessoCotacao& processo) {
        janela = ui::CreateForm<TF_CotacaoCompraDetalheSolicitacao>(nullptr);
        // The process and the company are set before Show, so the form already has them when it
        // appears. Show does not block, and the test goes on with the open form. janela keeps one
        // form only, so a test should call this once.
        janela->processo = processo;
        janela->empresaDaLista = processo.empresa;
        janela->Show();
        return *janela;
    }

    // Marks the pending rows of the material, as Ctrl+click does.
    void Marca(const std::string& campo, double valor) {
        data::TQuery& q = *janela->Q_Solicitacao_Pendente;
        // Each call adds to the marks already there, which lets a test select rows by two
        // different values. A value that matches no row marks nothing and reports nothing, so a
        // test that relies on the marks should check their count.
        for (q.First(); !q.Eof(); q.Next())
            if (q.FieldByName(campo).AsFloat() == valor)
                janela->DBGrid1->SelectedRows().SetCurrentRowSelected(true);
    }

    // A request is bound when it carries the year and number of the process; these two columns are
    // the whole link, and releasing a request empties them.
    double Vinculadas(const ProcessoCotacao& p, double material) {
        return Numero(
            "SELECT COUNT(*) FROM ZEVRA_MAT.SOLICITACAO_COMPRA WHERE ANO_PROCESSO = :1 "
            "AND NUMERO_PROCESSO = :2 AND CODIGO_MATERIAL = :3",
            {p.ano, p.numero, material});
    }

    // Quotation rows hang on the participants, not on the requests: one material quoted by three
    // participants gives 3, however many requests ask for it.
    double LinhasCotacao(const ProcessoCotacao& p, double material) {
        return Numero(
            "SELECT COUNT(*) FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL CM "
            "JOIN ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF "
            "ON CF.ID_COTACAO_COMPRA_FORNECEDOR = CM.ID_COTACAO_COMPRA_FORNECEDOR "
            "WHERE CF.ID_COTACAO_COMPRA = :1 AND CM.CODIGO_MATERIAL = :2",
            {p.idCotacao, material});
    }

    // Null until Abre is called; TearDown relies on that.
    TF_CotacaoCompraDetalheSolicitacao* janela = nullptr;
};

TEST_F(SolicitacaoCotacaoTest,
       TwoRequestsOfOneMaterialMakeOneRowPerParticipantAndBringTheContractSupplier) {
    // The maintenance items already there follow other rules; the binding is what counts here.
    Session().execute(
        "UPDATE ZEVRA_MAT.PARAMETRO_MATERIAIS SET UTILIZA_NORMATIVA_BRC = 0, "
        "ATIVAR_ALCADAS_COMPRAS = 0 WHERE CODIGO_EMPRESA = 1");
    const ProcessoCotacao parada = Processo(kParada);
    // The pending wholemeal flour, asked for a second time by another requester.
    const double farinha = 102;
    // Copies the pending request of material 102 under the key 1999/99001, with another quantity
    // and requester. The process columns are left out of the insert, so the copy is pending too.
    Session().execute(
        "INSERT INTO ZEVRA_MAT.SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, "
        "CODIGO_EMPRESA, TIPO, DATA, CODIGO_MATERIAL, QUANTIDADE, CODIGO_UNIDADE_MEDIDA, "
        "CODIGO_FUNCIONARIO, CODIGO_ALMOXARIFADO, APROVADO) SELECT 1999, 99001, CODIGO_EMPRESA, "
        "TIPO, DATA, CODIGO_MATERIAL, 500, CODIGO_UNIDADE_MEDIDA, 2, CODIGO_ALMOXARIFADO, 'S' "
        "FROM ZEVRA_MAT.SOLICITACAO_COMPRA WHERE CODIGO_MATERIAL = 102 AND ANO_PROCESSO IS NULL "
        "AND APROVADO = 'S'");
    Abre(parada);
    Marca("CODIGO_MATERIAL", farinha);
    // The request from the demo and its copy. Without this check, a changed demo could let the
    // test pass through with a single request and prove nothing about grouping.
    ASSERT_EQ(janela->DBGrid1->SelectedRows().Count(), 2);
    // One notice is scripted although two requests are bound: the supplier joins once for the
    // material.
    dialogs.Expect(ui::DialogKind::Information, kContrato);
    janela->B_OK->Click();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Vinculadas(parada, farinha), 2);
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR "
                     "WHERE ID_COTACAO_COMPRA = :1",
                     {parada.idCotacao}),
              4)
        << "the mill joins as the fourth participant";
    // Four participants with one material make 4 rows; a row for each request as well would make
    // 8.
    EXPECT_EQ(LinhasCotacao(parada, farinha), 4) << "one row per participant, not per request";
    // The quotation keeps the price per purchase unit, so it is divided by the conversion factor
    // before it is compared with the contract. With a factor of 25, a contract price of 3 would be
    // stored as 75, and 75 / 25 gives 3 again. The last condition accepts only a row linked to a
    // contract item.
    const double contrato = Numero(
        "SELECT CM.VALOR_UNITARIO / ZEVRA_MAT.F_FATOR_CONVERSAO_COMPRA(CM.CODIGO_MATERIAL, "
        "CM.CODIGO_UNIDADE_MEDIDA) FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL CM "
        "JOIN ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF "
        "ON CF.ID_COTACAO_COMPRA_FORNECEDOR = CM.ID_COTACAO_COMPRA_FORNECEDOR "
        "WHERE CF.ID_COTACAO_COMPRA = :1 AND CM.CODIGO_MATERIAL = :2 AND CF.CODIGO_FORNECEDOR = "
        "1001 "
        "AND CM.ID_CONTRATO_FORNECEDOR_ITEM IS NOT NULL",
        {parada.idCotacao, farinha});
    // The multiplication and the division by the factor may leave a rounding remainder, so the
    // prices are compared within 1e-6 and not for equality.
    EXPECT_NEAR(contrato,
                Numero("SELECT CI.VALOR_UNITARIO FROM ZEVRA_MAT.CONTRATO_FORNECEDOR_ITEM CI "
                       "JOIN ZEVRA_MAT.CONTRATO_FORNECEDOR C ON C.ID_CONTRATO_FORNECEDOR = "
                       "CI.ID_CONTRATO_FORNECEDOR WHERE C.CODIGO_FORNECEDOR = 1001 "
                       "AND C.CODIGO_EMPRESA = 1 AND CI.CODIGO_MATERIAL = :1",
                       {farinha}),
                1e-6)
        << "the contract supplier quotes its contract price";
    // The form still exists after OK, with its marks cleared and its pending list read again, so
    // the same requests cannot be bound twice from it.
    EXPECT_EQ(janela->DBGrid1->SelectedRows().Count(), 0);
    EXPECT_FALSE(janela->Q_Solicitacao_Pendente->Locate("CODIGO_MATERIAL",
                                                        std::vector<data::Variant>{farinha}))
        << "bound requests leave the pending list";
}

TEST_F(SolicitacaoCotacaoTest, NothingSelectedIsRefusedOnTheFirstTab) {
    Abre(Processo(kParada));
    // No row was marked after Abre, so OK meets an empty selection and must stop with this
    // message.
    dialogs.Expect(ui::DialogKind::Error, "Selecione pelo menos uma Solicitação");
    janela->B_OK->Click();
    EXPECT_TRUE(errors.empty()) << "the refusal stops silently";
}

TEST_F(SolicitacaoCotacaoTest, ATracedAndAnUntracedRowSelectedTogetherAreHeldApart) {
    Session().execute(
        "UPDATE ZEVRA_MAT.PARAMETRO_MATERIAIS SET UTILIZA_NORMATIVA_BRC = 1 "
        "WHERE CODIGO_EMPRESA = 1");
    // An empty process makes the two marked rows its only items, so the refusal can come only from
    // their meeting each other.
    const ProcessoCotacao vazio = ProcessoVazio();
    // The traced corn starch pending, and beside it in its family a request of the potato
    // starch, untraced here, that lists first.
    Session().execute(
        "UPDATE ZEVRA_MAT.MATERIAL SET ID_TIPO_MATERIAL_BRC = NULL "
        "WHERE CODIGO_MATERIAL = 104");
    // Only 104 has lost its traced type; the request added for it is approved and belongs to no
    // process, which puts it in the pending list.
    Session().execute(
        "INSERT INTO ZEVRA_MAT.SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, "
        "CODIGO_EMPRESA, TIPO, DATA, CODIGO_MATERIAL, QUANTIDADE, CODIGO_UNIDADE_MEDIDA, "
        "CODIGO_ALMOXARIFADO, APROVADO) SELECT 1999, 99002, 1, 1, TRUNC(SYSDATE), 104, 100, "
        "CODIGO_UNIDADE_MEDIDA, 1, 'S' FROM ZEVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = 104");
    const double rastreada = Numero(
        "SELECT MIN(NUMERO_SOLICITACAO) FROM ZEVRA_MAT.SOLICITACAO_COMPRA WHERE ANO_PROCESSO "
        "IS NULL AND APROVADO = 'S' AND DATA_BAIXA IS NULL AND CODIGO_MATERIAL = 103");
    const double livre = 99002;
    // Stops the test unless the demo really holds a pending request of material 103; without one,
    // only the untraced row would be marked and there would be nothing to refuse.
    ASSERT_GT(rastreada, 0);
    ASSERT_GT(livre, 0);
    Abre(vazio);
    // The traced row is marked first, yet the rows are handled in the order of the list, where the
    // untraced one stands first. It is bound, and the traced one then meets an untraced item
    // already in the process, which is what the message says.
    Marca("NUMERO_SOLICITACAO", rastreada);
    Marca("NUMERO_SOLICITACAO", livre);
    dialogs.Expect(ui::DialogKind::Error,
                   "ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido inserir um "
                   "item rastreado. Por favor verifique.");
    janela->B_OK->Click();
    EXPECT_TRUE(errors.empty());
    // Each row is checked and bound on its own, so the refusal of the second does not take back
    // the first.
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ZEVRA_MAT.SOLICITACAO_COMPRA WHERE ANO_PROCESSO = 1999 "
                     "AND NUMERO_PROCESSO = 1"),
              1)
        << "the first row stays bound, the second is refused";
}

TEST_F(SolicitacaoCotacaoTest, TracedItemsNeedParticipantsHomologatedForTheirType) {
    Session().execute(
        "UPDATE ZEVRA_MAT.PARAMETRO_MATERIAIS SET UTILIZA_NORMATIVA_BRC = 1 "
        "WHERE CODIGO_EMPRESA = 1");
    const ProcessoCotacao parada = Processo(kParada);
    // Only the type and its description are filled in, because the rule is called directly and no
    // request is bound.
    purchasing::SolicitacaoEscolhida rastreada;
    rastreada.tipoBrc = 1;
    rastreada.descricaoTipoBrc = "Matéria-prima alimentícia";
    // The first participant without a homologation in force is named, with the rule.
    const auto semHomologacao = Session().query(
        "SELECT CF.CODIGO_FORNECEDOR || ' - ' || F.RAZAO_SOCIAL FROM "
        "ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF JOIN ZEVRA_MAT.FORNECEDOR F ON "
        "F.CODIGO_FORNECEDOR = CF.CODIGO_FORNECEDOR WHERE CF.ID_COTACAO_COMPRA = :1 "
        "AND NOT EXISTS (SELECT 1 FROM ZEVRA_MAT.V_BRC_HOMOLOG_FORNCEDOR H WHERE "
        "H.CODIGO_FORNECEDOR = CF.CODIGO_FORNECEDOR AND H.DESCRICAO_SITUACAO = 'Vigente') "
        "ORDER BY CF.ORDEM",
        {parada.idCotacao});
    // Guards the access to the first row below. The query is ordered by ORDEM, so that row is the
    // participant the message has to name.
    ASSERT_FALSE(semHomologacao.empty());
    EXPECT_EQ(purchasing::RegraRastreabilidade(parada, -1, rastreada),
              "ATENÇÃO! Não é permitido inserir um item rastreado pois existe(m) fornecedor(es) "
              "com homologação BRC não vigente (" +
                  semHomologacao[0][0].text() +
                  "). Um item rastreado só entra num processo cujos participantes tenham "
                  "homologação BRC vigente. Por favor verifique.");
    // Every participant homologated, none for the type: the first one is named.
    Session().execute(
        "DELETE FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR WHERE ID_COTACAO_COMPRA = :1 "
        "AND ORDEM > 1",
        {parada.idCotacao});
    // Only the participant with ORDEM 1 is left after the deletion, so the query has a single
    // supplier to return.
    const double fornecedor = Numero(
        "SELECT CODIGO_FORNECEDOR FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR WHERE ID_COTACAO_COMPRA "
        "= :1",
        {parada.idCotacao});
    // The period runs from yesterday to 30 days ahead, so it is in force today. No material type
    // is attached yet: the supplier passes the first check and stops at the second.
    Session().execute(
        "INSERT INTO ZEVRA_MAT.BRC_HOMOLOG_FORNECEDOR (ID_HOMOLOG_FORNECEDOR, CODIGO_FORNECEDOR, "
        "DATA_INICIAL, DATA_FINAL) VALUES (99001, :1, TRUNC(SYSDATE) - 1, TRUNC(SYSDATE) + 30)",
        {fornecedor});
    const std::string razao = Session()
                                  .queryValue(
                                      "SELECT RAZAO_SOCIAL FROM ZEVRA_MAT.FORNECEDOR "
                                      "WHERE CODIGO_FORNECEDOR = :1",
                                      {fornecedor})
                                  .text();
    // The code was read as a double; without the cast to an integer, to_string would write 1001 as
    // 1001.000000 and the texts would differ.
    EXPECT_EQ(
        purchasing::RegraRastreabilidade(parada, -1, rastreada),
        "ATENÇÃO! O Tipo de Material 1 - Matéria-prima alimentícia não está homologado para o "
        "fornecedor " +
            std::to_string(static_cast<long long>(fornecedor)) + " - " + razao +
            ". Por favor verifique.");
    // Attaches type 1 to the homologation inserted above. Both conditions are now met, and the
    // rule answers with an empty text, which means that the item may enter.
    Session().execute(
        "INSERT INTO ZEVRA_MAT.BRC_HOMOLOG_FORNEC_MATERIAL (ID_HOMOLOG_FORNEC_MATERIAL, "
        "ID_HOMOLOG_FORNECEDOR, ID_TIPO_MATERIAL_BRC) VALUES (99001, 99001, 1)");
    EXPECT_EQ(purchasing::RegraRastreabilidade(parada, -1, rastreada), "");
}

// The mill's homologation of raw materials runs, but a later one was suspended: the picker
// and the panels read the same rule as the winner determination, so the mill holds none.
TEST_F(SolicitacaoCotacaoTest, ASuspendedLatestHomologationLeavesTheSupplierWithoutOne) {
    Session().execute(
        "UPDATE ZEVRA_MAT.PARAMETRO_MATERIAIS SET UTILIZA_NORMATIVA_BRC = 1 "
        "WHERE CODIGO_EMPRESA = 1");
    constexpr double kMoinho = 1001;
    // Checked before anything is inserted: the mill does hold a homologation at first, so the 0
    // expected further down can come only from the suspended one.
    ASSERT_GT(purchasing::VerificaHologBRCFornecedor(kMoinho), 0);
    // It starts yesterday and runs for 400 days, so its dates alone would put it in force; only
    // SUSPENSA takes it out.
    Session().execute(
        "INSERT INTO ZEVRA_MAT.BRC_HOMOLOG_FORNECEDOR (ID_HOMOLOG_FORNECEDOR, CODIGO_FORNECEDOR, "
        "DATA_INICIAL, DATA_FINAL, SUSPENSA) VALUES (99001, :1, TRUNC(SYSDATE) - 1, "
        "TRUNC(SYSDATE) + 400, 1)",
        {kMoinho});
    // The suspended homologation covers type 1 as well, so the refusal cannot be put down to a
    // missing material type.
    Session().execute(
        "INSERT INTO ZEVRA_MAT.BRC_HOMOLOG_FORNEC_MATERIAL (ID_HOMOLOG_FORNEC_MATERIAL, "
        "ID_HOMOLOG_FORNECEDOR, ID_TIPO_MATERIAL_BRC) VALUES (99001, 99001, 1)");
    const ProcessoCotacao vazio = ProcessoVazio();
    // The mill is the only participant, written straight into the table with ORDEM 1, so the
    // message can name nobody else.
    Session().execute(
        "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR (ID_COTACAO_COMPRA_FORNECEDOR, "
        "ID_COTACAO_COMPRA, CODIGO_FORNECEDOR, ORDEM) VALUES (19990011, :1, :2, 1)",
        {vazio.idCotacao, kMoinho});
    purchasing::SolicitacaoEscolhida rastreada;
    rastreada.tipoBrc = 1;
    // 0 stands for no homologation in force. The panel's function and the picker's rule are both
    // asked, as they have to agree.
    EXPECT_EQ(purchasing::VerificaHologBRCFornecedor(kMoinho), 0) << "the panel";
    EXPECT_EQ(purchasing::RegraRastreabilidade(vazio, -1, rastreada),
              "ATENÇÃO! Não é permitido inserir um item rastreado pois existe(m) fornecedor(es) "
              "com homologação BRC não vigente (1001 - Moinho Campos Gerais S.A.). Um item "
              "rastreado só entra num processo cujos participantes tenham homologação BRC "
              "vigente. Por favor verifique.")
        << "the request picker";
}

// The filter narrows the pending list and the family list to what the criterion leaves, and
// an empty criterion brings every family back.
TEST_F(SolicitacaoCotacaoTest, TheFilterNarrowsBothListsAndAnEmptyCriterionRestoresThem) {
    Abre(Processo(kParada));
    // Remembered before the first filter, so that the restored list is compared with what the form
    // really showed and not with a fixed number.
    const int familias = janela->Q_Familia_Grupo->RecordCount();
    const auto filtra = [&](const char* criterio) {
        // The handler has to be in place before B_Filtro is clicked, as the click does not return
        // until the filter dialog is closed. The handler types the criterion and confirms, so one
        // call to filtra is a complete search.
        purchasing_test::QuandoModal<framework::TF_FiltroGlobal>(
            *janela, [criterio](framework::TF_FiltroGlobal& dialogo) {
                dialogo.MemoWhere->SetText(criterio);
                ui::ClickControl(*dialogo.B_OK);
            });
        janela->B_Filtro->Click();
    };
    filtra("CODIGO_MATERIAL = 311");
    EXPECT_TRUE(errors.empty());
    // Material 311 belongs to family 30, so the family list shrinks to that one row along with the
    // requests.
    ASSERT_EQ(janela->Q_Familia_Grupo->RecordCount(), 1);
    EXPECT_EQ(janela->Q_Familia_Grupo->FieldByName("CODIGO_FAMILIA").AsInteger(), 30);
    ASSERT_EQ(janela->Q_Solicitacao_Pendente->RecordCount(), 1);
    EXPECT_EQ(janela->Q_Solicitacao_Pendente->FieldByName("CODIGO_MATERIAL").AsInteger(), 311);
    filtra("");
    EXPECT_EQ(janela->Q_Familia_Grupo->RecordCount(), familias);
}

// Positions 1-4 taken, the mill's third holding the wholemeal flour under contract: two places
// are left, so two more contract suppliers join and three do not.
TEST_F(SolicitacaoCotacaoTest, ContractSuppliersJoinOnlyWithinTheFreePlaces) {
    const ProcessoCotacao vazio = ProcessoVazio();
    // The order of the list gives the positions, which puts the mill, 1001, in third place. Moving
    // it would change the number of free places expected below.
    for (const double fornecedor : {1005, 1007, 1001, 1008})
        purchasing::InsereParticipante(vazio, fornecedor, 0);
    purchasing::SolicitacaoEscolhida farinha;
    farinha.material = 102;
    farinha.ano = Numero(
        "SELECT ANO_SOLICITACAO FROM ZEVRA_MAT.SOLICITACAO_COMPRA WHERE "
        "CODIGO_MATERIAL = 102 AND ANO_PROCESSO IS NULL AND APROVADO = 'S'");
    farinha.numero = Numero(
        "SELECT NUMERO_SOLICITACAO FROM ZEVRA_MAT.SOLICITACAO_COMPRA WHERE "
        "CODIGO_MATERIAL = 102 AND ANO_PROCESSO IS NULL AND APROVADO = 'S'");
    // Binding the flour gives the mill's contract a material in this process; its position counts
    // as taken by a contract from here on.
    purchasing::VinculaSolicitacao(vazio, farinha);
    // The mill's contract, copied for other suppliers one by one.
    int novos = 0;
    // Each round adds one more contract for the flour. The supplier's code keeps the new keys
    // apart: 1002 gives contract 100002 with the number T-1002.
    for (const double fornecedor : {1002, 1004, 1009}) {
        Session().execute(
            "INSERT INTO ZEVRA_MAT.CONTRATO_FORNECEDOR (ID_CONTRATO_FORNECEDOR, CODIGO_FORNECEDOR, "
            "CODIGO_EMPRESA, NUMERO_CONTRATO, DESCRICAO, SITUACAO, DATA_INICIO, DATA_VALIDADE, "
            "TIPO_FRETE, PRAZO_ENTREGA) SELECT 99000 + :1, :2, CODIGO_EMPRESA, 'T-' || :3, "
            "DESCRICAO, SITUACAO, DATA_INICIO, DATA_VALIDADE, TIPO_FRETE, PRAZO_ENTREGA "
            "FROM ZEVRA_MAT.CONTRATO_FORNECEDOR WHERE NUMERO_CONTRATO = 'CT-015/2026'",
            {fornecedor, fornecedor, fornecedor});
        // The item takes the same id as the contract it belongs to, as they are in different
        // tables, and offers material 102, which is what makes the new contract count.
        Session().execute(
            "INSERT INTO ZEVRA_MAT.CONTRATO_FORNECEDOR_ITEM (ID_CONTRATO_FORNECEDOR_ITEM, "
            "ID_CONTRATO_FORNECEDOR, CODIGO_MATERIAL, VALOR_UNITARIO) VALUES (99000 + :1, "
            "99000 + :2, 102, 3)",
            {fornecedor, fornecedor});
        ++novos;
        const purchasing::FornecedoresContrato contrato =
            purchasing::FornecedoresComContrato(vazio, 102, 1);
        // The figures agree with five places less the last position held under contract: 5 - 3 = 2
        // here, and 5 - 0 = 5 for company 0 below. It stays at 2 in each round because the new
        // suppliers have a contract but do not take part.
        EXPECT_EQ(contrato.vagas, 2);
        EXPECT_EQ(static_cast<int>(contrato.disponiveis.size()), novos);
        // The suppliers found have to fit together: 1 and 2 are within the two places, 3 are not.
        EXPECT_EQ(static_cast<int>(contrato.disponiveis.size()) <= contrato.vagas, novos <= 2)
            << novos << " contract suppliers";
    }
    EXPECT_EQ(purchasing::FornecedoresComContrato(vazio, 102, 0).vagas, 5)
        << "no contract of company 0 holds a place";
}

// The demo's tiers of company 1: raw materials and packaging by value, maintenance by levels,
// cost object 13 by levels; a process whose first request is of family 10 group 1.
TEST_F(SolicitacaoCotacaoTest, TierRulesKeepAProcessOfOneKindAndOneRule) {
    const ProcessoCotacao vazio = ProcessoVazio();
    // The values are the kind of request (1 for stock, 2 for direct application), the family and
    // group with their names, and the cost object with its name. A stock request leaves the cost
    // object at 0, a direct one leaves family and group at 0.
    const purchasing::SolicitacaoAlcada trigo{1, 10, "Trigo", 1, "Farinhas", 0, ""};
    EXPECT_EQ(purchasing::RegraAlcadas(1, vazio, trigo), "")
        << "the first request only needs tiers";
    // Binds the lowest-numbered free stock request of family 10 group 1 without going through the
    // rules. From here on the process has a first request, and the next ones are measured against
    // it.
    Session().execute(
        "UPDATE ZEVRA_MAT.SOLICITACAO_COMPRA SET ANO_PROCESSO = 1999, NUMERO_PROCESSO = 1 "
        "WHERE NUMERO_SOLICITACAO = (SELECT MIN(S.NUMERO_SOLICITACAO) FROM "
        "ZEVRA_MAT.SOLICITACAO_COMPRA S "
        "JOIN ZEVRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = S.CODIGO_MATERIAL WHERE S.TIPO = 1 "
        "AND M.CODIGO_FAMILIA = 10 AND M.CODIGO_GRUPO = 1 AND S.ANO_PROCESSO IS NULL)");
    const std::string naoIncluida =
        "Essa solicitação não pode ser incluída no processo de compras porque ";
    // A request and the warning it should meet; an empty text means that it is accepted.
    struct Caso {
        purchasing::SolicitacaoAlcada linha;
        std::string aviso;
    };
    // Against a first stock request with tiers by value, the same family passes, a direct
    // application is a mixture, and packaging passes because it goes by value too. Group 9 has no
    // tiers at all, and family 30 has them by levels, which diverges.
    const Caso casos[] = {
        {trigo, ""},
        {{2, 0, "", 0, "", 13, "Manutenção"},
         "Não é permitido misturar solicitações de compras de \"Aplicação Direta\" e "
         "\"Estoque\"  no memso processo de compras"},
        {{1, 20, "Embalagens", 1, "Caixas", 0, ""}, ""},
        {{1, 20, "Embalagens", 9, "Sem regra", 0, ""},
         naoIncluida + "não possui Regras de Alçada de compras tipo \"Estoque\" para a Família: "
                       "20 - Embalagens e o Grupo: 9 - Sem regra"},
        {{1, 30, "Manutenção", 1, "Peças", 0, ""},
         naoIncluida + "a Regra de Alçada para a Família 30 - Manutenção e Grupo 1 - Peças "
                       "diverge da regra dos ítens já incluídos!"},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(purchasing::RegraAlcadas(1, vazio, caso.linha), caso.aviso) << caso.linha.familia;
}

// The closed batch of the biscuit's packaging, bound to the stop's process.
class RemocaoTest : public SolicitacaoCotacaoTest {
  protected:
    // The base class is set up first, since the statements below need its session. Each removal
    // test then starts with a whole closed batch bound to the process.
    void SetUp() override {
        SolicitacaoCotacaoTest::SetUp();
        parada = Processo(kParada);
        lote = Numero(
            "SELECT MIN(ID_SOLICITACAO_LOTE) FROM ZEVRA_MAT.SOLICITACAO_LOTE "
            "WHERE DATA_FECHAMENTO IS NOT NULL");
        // Takes in every request of the batch, of whatever material; the tests rely on the
        // quotation rows this creates for the participants.
        purchasing::VinculaLote(parada, lote);
        material = Numero(
            "SELECT MIN(CODIGO_MATERIAL) FROM ZEVRA_MAT.SOLICITACAO_COMPRA "
            "WHERE ID_SOLICITACAO_LOTE = :1",
            {lote});
    }
    ProcessoCotacao parada;
    double lote = 0;
    // The lowest material code of the batch. The tests take the highest when they need another
    // material of the same batch.
    double material = 0;
};

TEST_F(RemocaoTest, RemovingByBatchReleasesOnlyThisProcesssRequestsAndThisMaterialsRows) {
    // With fewer than two materials, the lowest and the highest code would be the same, and the
    // test would compare a material with itself.
    ASSERT_GE(Numero("SELECT COUNT(DISTINCT CODIGO_MATERIAL) FROM ZEVRA_MAT.SOLICITACAO_COMPRA "
                     "WHERE ID_SOLICITACAO_LOTE = :1",
                     {lote}),
              2)
        << "the batch holds other materials too";
    const double outroMaterial = Numero(
        "SELECT MAX(CODIGO_MATERIAL) FROM ZEVRA_MAT.SOLICITACAO_COMPRA "
        "WHERE ID_SOLICITACAO_LOTE = :1",
        {lote});
    // One request of the batch went to another process meanwhile.
    const ProcessoCotacao outro = Processo("Reposição geral do almoxarifado");
    // Counted before the request is moved, because the other process may already have requests of
    // this material.
    const double doOutro = Vinculadas(outro, outroMaterial);
    // Only the request changes process; the quotation rows of this material stay with the first
    // one, and the last check depends on that.
    Session().execute(
        "UPDATE ZEVRA_MAT.SOLICITACAO_COMPRA SET ANO_PROCESSO = :1, NUMERO_PROCESSO = :2 "
        "WHERE ID_SOLICITACAO_LOTE = :3 AND CODIGO_MATERIAL = :4",
        {outro.ano, outro.numero, lote, outroMaterial});
    EXPECT_EQ(purchasing::PerguntaRemocao(parada, material),
              "Itens de Solicitações originados de Lote são agrupados e não poderão ser excluídos "
              "individualmente. Ao confirmar, todos os itens relacionadas ao Lote serão excluídos! "
              "Deseja continuar?");
    // Requests of one batch count as a single group, and with one group the material can be
    // removed without asking which request is meant.
    ASSERT_EQ(purchasing::GruposDoMaterial(parada, material), 1);
    purchasing::RemoveMaterial(parada, material);
    EXPECT_EQ(
        Numero("SELECT COUNT(*) FROM ZEVRA_MAT.SOLICITACAO_COMPRA WHERE ID_SOLICITACAO_LOTE = :1 "
               "AND ANO_PROCESSO = :2 AND NUMERO_PROCESSO = :3",
               {lote, parada.ano, parada.numero}),
        0);
    // The moved request is the one added to the earlier count. It keeps its process although its
    // batch is released, because the release looks at the process as well as the batch.
    EXPECT_EQ(Vinculadas(outro, outroMaterial), doOutro + 1)
        << "the other process keeps its request";
    EXPECT_EQ(LinhasCotacao(parada, material), 0);
    EXPECT_GT(LinhasCotacao(parada, outroMaterial), 0) << "other materials' rows stay";
}

TEST_F(RemocaoTest, AFailureBetweenReleaseAndDeleteLeavesEverythingAsItWas) {
    // A row of the owner's that holds the first participant's item: it cannot be deleted.
    std::unique_ptr<db::Session> owner = db::Session::openAsOwner(path_);
    owner->execute(
        "CREATE TABLE ZEVRA_MAT.TRAVA_ITEM (ID_COTACAO_COMPRA_FORNECEDOR NUMBER(10), "
        "CODIGO_MATERIAL NUMBER(10), CONSTRAINT FK_TRAVA_ITEM FOREIGN KEY "
        "(ID_COTACAO_COMPRA_FORNECEDOR, CODIGO_MATERIAL) REFERENCES "
        "ZEVRA_MAT.COTACAO_COMPRA_MATERIAL (ID_COTACAO_COMPRA_FORNECEDOR, CODIGO_MATERIAL))");
    // Points at the row of the participant with the lowest id, which is enough to make the
    // deletion for the whole material fail.
    owner->execute(
        "INSERT INTO ZEVRA_MAT.TRAVA_ITEM SELECT MIN(CF.ID_COTACAO_COMPRA_FORNECEDOR), :1 "
        "FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF WHERE CF.ID_COTACAO_COMPRA = :2",
        {material, parada.idCotacao});
    const double vinculadas = Vinculadas(parada, material);
    const double linhas = LinhasCotacao(parada, material);
    // Any exception will do; what counts is the state it leaves behind.
    EXPECT_ANY_THROW(purchasing::RemoveMaterial(parada, material));
    // The requests are bound again although their release had come before the failed deletion, so
    // both steps must share one transaction.
    EXPECT_EQ(Vinculadas(parada, material), vinculadas);
    EXPECT_EQ(LinhasCotacao(parada, material), linhas);
    // The failure has to end the transaction too; left open, it would carry into the next
    // operation on the same connection.
    EXPECT_FALSE(Database1().InTransaction());
}

TEST_F(RemocaoTest, ChoosingOneOfSeveralGroupsReleasesItsBatchAndKeepsTheRows) {
    // A request of the material outside the batch joins the process too.
    Session().execute(
        "INSERT INTO ZEVRA_MAT.SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, "
        "CODIGO_EMPRESA, TIPO, DATA, CODIGO_MATERIAL, QUANTIDADE, CODIGO_UNIDADE_MEDIDA, APROVADO, "
        "ANO_PROCESSO, NUMERO_PROCESSO) SELECT 1999, 99001, CODIGO_EMPRESA, TIPO, DATA, "
        "CODIGO_MATERIAL, 10, CODIGO_UNIDADE_MEDIDA, 'S', :1, :2 "
        "FROM ZEVRA_MAT.SOLICITACAO_COMPRA WHERE ID_SOLICITACAO_COMPRA = (SELECT "
        "MIN(ID_SOLICITACAO_COMPRA) FROM ZEVRA_MAT.SOLICITACAO_COMPRA "
        "WHERE ID_SOLICITACAO_LOTE = :3 AND CODIGO_MATERIAL = :4)",
        {parada.ano, parada.numero, lote, material});
    // The whole batch is one group and the single request outside it is the other.
    ASSERT_EQ(purchasing::GruposDoMaterial(parada, material), 2);
    const double linhas = LinhasCotacao(parada, material);
    // Any request of the batch would serve; the lowest id makes the choice the same on every run.
    const double daLote = Numero(
        "SELECT MIN(ID_SOLICITACAO_COMPRA) FROM ZEVRA_MAT.SOLICITACAO_COMPRA WHERE "
        "ID_SOLICITACAO_LOTE = :1 "
        "AND CODIGO_MATERIAL = :2 AND ANO_PROCESSO = :3",
        {lote, material, parada.ano});
    // One request is named, but it came from a batch, and a batch is released as a whole.
    purchasing::LiberaSolicitacaoEscolhida(parada, daLote);
    EXPECT_EQ(
        Numero("SELECT COUNT(*) FROM ZEVRA_MAT.SOLICITACAO_COMPRA WHERE ID_SOLICITACAO_LOTE = :1 "
               "AND ANO_PROCESSO IS NOT NULL",
               {lote}),
        0)
        << "the whole batch is released";
    // The request outside the batch still asks for this material in the process, so the
    // participants' rows have to stay.
    EXPECT_EQ(LinhasCotacao(parada, material), linhas);
}

// The editor's removal with several groups: the lookup lists the material's requests and the
// one the user confirms, found by its key, is released with its batch.
TEST_F(RemocaoTest, TheLookupChoiceReleasesTheChosenRequestsBatch) {
    // The copy keeps the process that SetUp gave the batch but not the batch itself, so the
    // material has two groups and the lookup is needed.
    Session().execute(
        "INSERT INTO ZEVRA_MAT.SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, "
        "CODIGO_EMPRESA, TIPO, DATA, CODIGO_MATERIAL, QUANTIDADE, CODIGO_UNIDADE_MEDIDA, APROVADO, "
        "ANO_PROCESSO, NUMERO_PROCESSO) SELECT 1999, 99001, CODIGO_EMPRESA, TIPO, DATA, "
        "CODIGO_MATERIAL, QUANTIDADE, CODIGO_UNIDADE_MEDIDA, 'S', ANO_PROCESSO, NUMERO_PROCESSO "
        "FROM ZEVRA_MAT.SOLICITACAO_COMPRA WHERE ID_SOLICITACAO_LOTE = :1 AND CODIGO_MATERIAL = :2",
        {lote, material});
    // The removal uses the lookup held by the module, so the test has to create it before the
    // call.
    framework::Module().F_PesquisaGlobal2 = ui::CreateForm<framework::TF_PesquisaGlobal2>(nullptr);
    std::vector<std::string> origens;
    // The removal call blocks while the lookup is open, so the choice is prepared beforehand. The
    // timer fires when events are next processed, which is inside the lookup's own loop.
    QTimer::singleShot(0, [&] {
        framework::TF_PesquisaGlobal2& lookup = *framework::Module().F_PesquisaGlobal2;
        data::TQuery& linhas = *lookup.Query;
        // The origins are noted before a row is chosen, while the lookup still shows them all;
        // they are compared after it has closed.
        for (linhas.First(); !linhas.Eof(); linhas.Next())
            origens.push_back(linhas.FieldByName("Origem").AsString());
        // Makes the batch's row current so that Return confirms that one and not the first of the
        // list.
        ASSERT_TRUE(linhas.Locate("Origem", std::vector<data::Variant>{"Lote"}));
        ui::PressKey(*lookup.DBGrid1, ui::VK_RETURN);
    });
    dialogs.Expect(ui::DialogKind::Confirmation,
                   "Itens de Solicitações originados de Lote são agrupados e não poderão ser "
                   "excluídos individualmente. Ao confirmar, todos os itens relacionadas ao Lote "
                   "serão excluídos! Deseja continuar?",
                   ui::mrYes);
    // The result tells a released request from a removed material: the loose request remains, so
    // the material stays in the quotation.
    EXPECT_EQ(purchasing::ExcluiSolicitacaoCotacao(parada.idCotacao, material),
              purchasing::RemocaoSolicitacao::SolicitacaoLiberada);
    EXPECT_EQ(origens, (std::vector<std::string>{"Padrão", "Lote"}));
    EXPECT_EQ(Vinculadas(parada, material), 1) << "the loose request stays";
    EXPECT_EQ(
        Numero("SELECT COUNT(*) FROM ZEVRA_MAT.SOLICITACAO_COMPRA WHERE ID_SOLICITACAO_LOTE = "
               ":1 AND ANO_PROCESSO IS NOT NULL",
               {lote}),
        0);
}

}  // namespace
