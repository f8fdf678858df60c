// The quotation list offscreen on the demo database with processes of its own: the situation
// of a process through the list's query, the period, company and situation filters, a new
// process with its quotation, deleting one, the buttons that follow the row, and the
// supplier's web link against an HTTP server on the loopback.
#include <gtest/gtest.h>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "processos_fixture.h"
#include "purchasing/quotation/cotacao_compra.h"
#include "purchasing/quotation/cotacao_compra_enviar_ordem_compra.h"
#include "purchasing/quotation/cotacao_compra_historico.h"
#include "purchasing/quotation/editor/cotacao_compra_detalhe.h"
#include "purchasing/quotation/link_cotacao_web.h"
#include "quando_modal.h"
#include "rtl/datetime.h"
#include "servidor_http.h"
#include "support/module_test.h"
#include "support/while_open.h"
#include "ui/check_box.h"
#include "ui/cx_date_edit.h"
#include "ui/input.h"

namespace {

using purchasing::TF_CotacaoCompra;
using purchasing_test::kAno;
using purchasing_test::Ordem;
using purchasing_test::Processos;

// A test first writes its processes through processos, then calls Abre, which shows the window and
// reads the list, and then works on the boxes and rows. Rows added after Abre stay unseen until
// the list is read again, which one test uses on purpose. All of them are in the year kAno, which
// tells them apart from the demo's own processes.
class CotacaoCompraTest : public support::ModuleTest {
  protected:
    void SetUp() override {
        ModuleTest::SetUp();
        // Needs the session that the base class has just set up, which is why the member is an
        // optional and not built with the fixture.
        processos.emplace(Session());
    }
    void TearDown() override {
        // The window goes first, while the session its queries use is still there. It is null when
        // a test ended before Abre.
        if (window != nullptr)
            window->Free();
        ModuleTest::TearDown();
    }

    void Abre() {
        // Created without an owner, so TearDown has to free it.
        window = ui::CreateForm<TF_CotacaoCompra>(nullptr);
        window->Show();
    }

    // The numbers of the test's processes in the list, in its order.
    std::vector<int> Listados() {
        std::vector<int> numeros;
        // Walks the window's own query and leaves it at the end. A test that needs a current row
        // afterwards has to call Vai.
        data::TQuery& q = *window->Q_Maintable;
        for (q.First(); !q.Eof(); q.Next()) {
            if (q.FieldByName("ANO_PROCESSO").AsInteger() == kAno)
                numeros.push_back(q.FieldByName("NUMERO_PROCESSO").AsInteger());
        }
        return numeros;
    }

    // Sets all seven boxes, not just the given ones: a box that is not in the list is unticked,
    // and an empty list unticks them all. Tests thus need not know which boxes the window starts
    // with.
    void Marca(std::initializer_list<ui::TCheckBox*> marcadas) {
        for (auto* box : {window->ckbPendente, window->ckbLiberadoAprovacao, window->ckbAprovado,
                          window->ckbReprovado, window->ckbAguardandoRecebimento,
                          window->ckbRecebidas, window->ckbBaixadas})
            box->SetChecked(std::find(marcadas.begin(), marcadas.end(), box) != marcadas.end());
    }

    // The process must be in the list at that moment, so its situation's box has to be ticked and
    // its date within the period. A failed assertion here leaves only this helper; the test itself
    // goes on with whatever row is current.
    void Vai(int numero) {
        ASSERT_TRUE(window->Q_Maintable->Locate("ANO_PROCESSO;NUMERO_PROCESSO", {kAno, numero}))
            << numero;
    }

    int Conta(const std::string& sql) { return Session().queryValue(sql).asInteger(); }

    std::optional<Processos> processos;
    TF_CotacaoCompra* window = nullptr;
};

// monta receives the process number and writes the rows for it, so the same case can stand at any
// place in the table.
struct CasoSituacao {
    const char* nome;
    std::function<void(Processos&, int)> monta;
    std::optional<int> codigo;  // none: no rule holds
};

// The place in the table gives the process number, the first case being process 1. Each case has a
// process to itself, so all of them can be in the database together. The last two arguments of
// Item are the quantity ordered and the quantity received.
const std::vector<CasoSituacao> kCasos = {
    {"sem ordens", [](Processos& p, int n) { p.Processo(n, "D"); }, 1},
    {"sem ordens, liberado", [](Processos& p, int n) { p.Processo(n, "E"); }, 1},
    {"ordem sem aprovação, liberado",
     [](Processos& p, int n) {
         p.Processo(n, "E");
         p.OrdemCompra(n, 1, {});
         p.Item(n, 1, 10, 0);
     },
     2},
    {"ordem sem aprovação, em digitação",
     [](Processos& p, int n) {
         // The same unapproved order as in the case before. Only "D" instead of "E" differs, and
         // it keeps the process at 1.
         p.Processo(n, "D");
         p.OrdemCompra(n, 1, {});
         p.Item(n, 1, 10, 0);
     },
     1},
    {"uma aprovada a enviar, outra sem aprovação",
     [](Processos& p, int n) {
         // One approved order still to be sent outweighs another without approval: 3, not 2.
         p.Processo(n, "E");
         p.OrdemCompra(n, 1, {.aprovado = "S"});
         p.Item(n, 1, 10, 0);
         p.OrdemCompra(n, 2, {});
         p.Item(n, 2, 10, 0);
     },
     3},
    {"todas reprovadas",
     [](Processos& p, int n) {
         // Both orders are refused here, so nothing is left to approve or to send.
         p.Processo(n, "E");
         p.OrdemCompra(n, 1, {.aprovado = "N"});
         p.Item(n, 1, 10, 0);
         p.OrdemCompra(n, 2, {.aprovado = "N"});
         p.Item(n, 2, 10, 0);
     },
     4},
    {"enviada, previsão futura",
     [](Processos& p, int n) {
         p.Processo(n, "E");
         // A forecast of 0 days is today, which is not late yet. The next case, with -1, is the
         // first late day, so the two together fix the border between 5 and 6.
         p.OrdemCompra(n, 1, {.aprovado = "S", .enviada = 1, .previsaoEmDias = 0});
         p.Item(n, 1, 10, 0);
     },
     5},
    {"enviada, previsão vencida",
     [](Processos& p, int n) {
         p.Processo(n, "E");
         p.OrdemCompra(n, 1, {.aprovado = "S", .enviada = 1, .previsaoEmDias = -1});
         p.Item(n, 1, 10, 0);
     },
     6},
    {"enviada sem previsão, liberado",
     [](Processos& p, int n) {
         p.Processo(n, "E");
         // Sent, nothing received and no forecast to compare with today: neither 5 nor 6 applies,
         // and the process is expected to be missing from the list even with every box ticked.
         p.OrdemCompra(n, 1, {.aprovado = "S", .enviada = 1});
         p.Item(n, 1, 10, 0);
     },
     std::nullopt},
    {"recebimento parcial",
     [](Processos& p, int n) {
         p.Processo(n, "E");
         p.OrdemCompra(n, 1,
                       {.aprovado = "S", .enviada = 1, .previsaoEmDias = -3, .entregue = true});
         // 4 of 10 received gives 7, although the forecast passed three days ago. A partial
         // receipt comes before the delay.
         p.Item(n, 1, 10, 4);
     },
     7},
    {"recebimento integral",
     [](Processos& p, int n) {
         p.Processo(n, "E");
         p.OrdemCompra(n, 1,
                       {.aprovado = "S", .enviada = 1, .previsaoEmDias = -3, .entregue = true});
         // 10 of 10 received: the quantity alone lifts the situation from 7 to 8, everything else
         // being as in the case before.
         p.Item(n, 1, 10, 10);
     },
     8},
    {"recebido a mais, em digitação",
     [](Processos& p, int n) {
         // 12 received of 10 ordered would be a full receipt, but "D" is decided first and gives
         // 1.
         p.Processo(n, "D");
         p.OrdemCompra(n, 1,
                       {.aprovado = "S", .enviada = 1, .previsaoEmDias = 3, .entregue = true});
         p.Item(n, 1, 10, 12);
     },
     1},
    {"ordem sem itens",
     [](Processos& p, int n) {
         p.Processo(n, "E");
         // No item is short of its quantity because there is none, so the order counts as fully
         // received.
         p.OrdemCompra(n, 1, {.aprovado = "S", .enviada = 1, .previsaoEmDias = 3});
     },
     8},
    {"baixada com item nunca recebido, outra recebida",
     [](Processos& p, int n) {
         p.Processo(n, "E");
         // The first order is baixada with 0 of 10 received. That decides for 9, although the
         // second order has received all of its 10.
         p.OrdemCompra(n, 1, {.aprovado = "S", .enviada = 1, .baixada = true});
         p.Item(n, 1, 10, 0);
         p.OrdemCompra(n, 2, {.aprovado = "S", .enviada = 1, .entregue = true});
         p.Item(n, 2, 10, 10);
     },
     9},
    {"baixada com recebimento parcial",
     [](Processos& p, int n) {
         p.Processo(n, "E");
         // Here 5 of 10 came in before the order was baixada. The other 5 are no longer waited
         // for, so this is 8 and neither 7 nor 9.
         p.OrdemCompra(n, 1, {.aprovado = "S", .enviada = 1, .baixada = true, .entregue = true});
         p.Item(n, 1, 10, 5);
     },
     8},
};

// Indexed by the situation code. The codes start at 1, so the first entry only fills place 0.
const char* const kTextos[] = {"",
                               "Pendente",
                               "Liberado Aprovação",
                               "Aprovado",
                               "Reprovado",
                               "Aguardando Recebimento",
                               "Recebimento em Atraso",
                               "Recebimento Parcial",
                               "Recebimento Integral",
                               "Baixadas"};

TEST_F(CotacaoCompraTest, SituationOfEachProcessFollowsTheFirstRuleThatHolds) {
    // All cases are written before the window opens, so a single reading of the list covers them.
    for (std::size_t i = 0; i < kCasos.size(); ++i)
        kCasos[i].monta(*processos, static_cast<int>(i + 1));
    Abre();
    // Every box is ticked so that a process missing from the list can only mean that no rule holds
    // for it, not that a filter left it out.
    Marca({window->ckbPendente, window->ckbLiberadoAprovacao, window->ckbAprovado,
           window->ckbReprovado, window->ckbAguardandoRecebimento, window->ckbRecebidas,
           window->ckbBaixadas});
    // The list is read once into a map, because the cases are checked by number and the list has
    // an order of its own.
    std::map<int, std::pair<int, std::string>> vistos;
    data::TQuery& q = *window->Q_Maintable;
    for (q.First(); !q.Eof(); q.Next()) {
        if (q.FieldByName("ANO_PROCESSO").AsInteger() == kAno)
            vistos[q.FieldByName("NUMERO_PROCESSO").AsInteger()] = {
                q.FieldByName("CODIGO_SITUACAO_COMPRA").AsInteger(),
                q.FieldByName("SITUACAO_COMPRA").AsString()};
    }
    for (std::size_t i = 0; i < kCasos.size(); ++i) {
        const int numero = static_cast<int>(i + 1);
        const CasoSituacao& caso = kCasos[i];
        if (!caso.codigo) {
            EXPECT_FALSE(vistos.contains(numero)) << caso.nome << ": listed under no situation";
            continue;
        }
        // Has to stop the test, since the indexing below would add an empty entry for a missing
        // number and compare with that.
        ASSERT_TRUE(vistos.contains(numero)) << caso.nome;
        EXPECT_EQ(vistos[numero].first, *caso.codigo) << caso.nome;
        EXPECT_EQ(vistos[numero].second, kTextos[*caso.codigo]) << caso.nome;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(CotacaoCompraTest, FirstShowListsTheCompanysPendingProcessesOfTheLast30Days) {
    processos->Processo(1, "D", 0);   // today
    // The third argument is the age in days. 30 is still inside the period and 31 is just outside,
    // which pins the lower end.
    processos->Processo(2, "D", 30);  // the first day of the period
    processos->Processo(3, "D", 31);  // before it
    processos->Processo(4, "E", 2);   // released with an unapproved order
    processos->OrdemCompra(4, 1, {});
    processos->Item(4, 1, 10, 0);
    processos->Processo(5, "D", 3, 2);  // the other company
    processos->Processo(6, "D", 5);
    // Another session's situation list under the same key is not this session's.
    auto outra = db::Session::openAsOwner(path_);
    // If the list mixed in numbers of another session, this 2 would bring in process 4 while only
    // the pending ones are asked for.
    outra->execute("INSERT INTO ZEVRA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (99, 2)");

    Abre();
    // The cast drops the time of day, as the date field holds a whole day while sysdate does not.
    EXPECT_EQ(window->cxDateEdit2->Date(),
              static_cast<double>(static_cast<long>(Session().sysdate())));
    EXPECT_EQ(window->cxDateEdit2->Date() - window->cxDateEdit1->Date(), 30);
    EXPECT_EQ(
        window->DBLookupComboBox1->Text(),
        "(01) " +
            Session()
                .queryValue("SELECT RAZAO_SOCIAL FROM ZEVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1")
                .text());
    // Newest quotation first.
    EXPECT_EQ(Listados(), (std::vector<int>{6, 2, 1}));

    // Ticking a box reads the list again without the search button, so process 4, whose situation
    // is 2, appears at once.
    window->ckbLiberadoAprovacao->SetChecked(true);
    EXPECT_EQ(Listados(), (std::vector<int>{6, 4, 2, 1}));
    Marca({});
    EXPECT_TRUE(Listados().empty()) << "no box ticked lists nothing";

    // The dates are read at the next reading, the company at once.
    Marca({window->ckbPendente});
    // Moves the start to 31 days back, which would include process 3. The list has to stay as it
    // is until the button is clicked.
    window->cxDateEdit1->SetDate(window->cxDateEdit1->Date() - 1);
    EXPECT_EQ(Listados(), (std::vector<int>{6, 2, 1}));
    window->B_Localiza->Click();
    EXPECT_EQ(Listados(), (std::vector<int>{6, 3, 2, 1}));
    window->Q_Empresa->Locate("CODIGO_EMPRESA", 2);
    window->DBLookupComboBox1->SetKeyValue(2);
    // The handler is called by hand after the key has been set, in place of the user's choice in
    // the box.
    window->DBLookupComboBox1->OnClick(window->DBLookupComboBox1);
    // Only process 5 belongs to company 2; the period and the ticked box stay as they were.
    EXPECT_EQ(Listados(), (std::vector<int>{5}));
    // A period without its end is refused before anything is read.
    window->cxDateEdit2->SetDate(ui::NullDate);
    // The expected dialog has to be announced before the click that raises it.
    dialogs.Expect(ui::DialogKind::Warning, "Informe a data inicial e a data final do período.");
    ui::ClickControl(*window->B_Localiza);
    // The refusal leaves the query closed, so no rows of the former period stay under the new
    // dates.
    EXPECT_FALSE(window->Q_Maintable->Active());
    EXPECT_TRUE(errors.empty());
}

TEST_F(CotacaoCompraTest, RecebidasListsTheThreeReceiptSituations) {
    // Processes 1 to 3 get the situations 6, 7 and 8 in that order: late, partly received with 4
    // of 10, and fully received. Process 4, due in two days, gets 5.
    processos->Processo(1, "E");
    processos->OrdemCompra(1, 1, {.aprovado = "S", .enviada = 1, .previsaoEmDias = -1});
    processos->Item(1, 1, 10, 0);
    processos->Processo(2, "E");
    processos->OrdemCompra(2, 1, {.aprovado = "S", .enviada = 1, .entregue = true});
    processos->Item(2, 1, 10, 4);
    processos->Processo(3, "E");
    processos->OrdemCompra(3, 1, {.aprovado = "S", .enviada = 1, .entregue = true});
    processos->Item(3, 1, 10, 10);
    processos->Processo(4, "E");
    processos->OrdemCompra(4, 1, {.aprovado = "S", .enviada = 1, .previsaoEmDias = 2});
    processos->Item(4, 1, 10, 0);
    Abre();
    Marca({window->ckbRecebidas});
    EXPECT_EQ(Listados(), (std::vector<int>{3, 2, 1}));
    // A late order is still awaited, yet process 1 must not appear here: the delay belongs to the
    // receipts' box.
    Marca({window->ckbAguardandoRecebimento});
    EXPECT_EQ(Listados(), (std::vector<int>{4}));
}

TEST_F(CotacaoCompraTest, ParticipantsAndContractColumns) {
    processos->Processo(1);  // no participant
    processos->Processo(2);
    processos->Participante(2, 1, true);
    processos->Participante(2, 2, false);
    processos->Processo(3);
    processos->Participante(3, 1, true);
    Abre();
    // The first number counts the participants written with true, the second all of them. None
    // gives 0/0 and red, one of two 1/2 and yellow, one of one 1/1 and green. CONTRATO is 1 only
    // for the process without participants.
    const std::map<int, std::tuple<std::string, std::string, int>> esperado = {
        {1, {"0/0", "vermelho", 1}}, {2, {"1/2", "amarelo", 0}}, {3, {"1/1", "verde", 0}}};
    for (const auto& [numero, valores] : esperado) {
        Vai(numero);
        data::TQuery& q = *window->Q_Maintable;
        EXPECT_EQ(q.FieldByName("QTDE_GRID").AsString(), std::get<0>(valores)) << numero;
        EXPECT_EQ(q.FieldByName("SITUACAO_COR_GRID").AsString(), std::get<1>(valores)) << numero;
        EXPECT_EQ(q.FieldByName("CONTRATO").AsInteger(), std::get<2>(valores)) << numero;
    }
}

TEST_F(CotacaoCompraTest, NewProcessGetsItsDefaultsAndItsQuotationRow) {
    Abre();
    purchasing::TF_CotacaoCompraDetalhe& editor = *purchasing::F_CotacaoCompraDetalhe;
    // The click on B_Novo opens the editor, so saving is handed over as a step to run while it is
    // open.
    support::WhileOpen(editor, [&] { window->B_Novo->Click(); },
                       {[&] { editor.B_Grava->Click(); }});
    ASSERT_TRUE(errors.empty()) << errors.front();

    data::TQuery& q = *window->Q_Maintable;
    // The year comes from the database's clock, which the expected opening date below uses too.
    const int ano = static_cast<int>(rtl::DecodeDateTime(Session().sysdate()).year);
    // The number is assigned on the way to the database, so the test reads it from the row instead
    // of expecting a fixed one.
    const int numero = q.FieldByName("NUMERO_PROCESSO").AsInteger();
    EXPECT_EQ(q.FieldByName("ANO_PROCESSO").AsInteger(), ano);
    EXPECT_EQ(q.FieldByName("PROCESSO_COMPRA").AsString(),
              std::to_string(ano) + "/" + std::to_string(numero));
    // The id must be in the row right after saving, before the list is read again.
    EXPECT_FALSE(q.FieldByName("ID_COTACAO_COMPRA").IsNull());
    EXPECT_FALSE(q.UpdatesPending());

    const std::string processo = " WHERE ANO_PROCESSO = " + std::to_string(ano) +
                                 " AND NUMERO_PROCESSO = " + std::to_string(numero);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZEVRA_MAT.COTACAO_COMPRA" + processo), 1);
    // Joins four columns into one value. The third part is 0 only if the opening date is today
    // without a time of day.
    EXPECT_EQ(Session()
                  .queryValue("SELECT SITUACAO || '|' || CODIGO_EMPRESA || '|' || "
                              "(DATA_ABERTURA - TRUNC(SYSDATE)) || '|' || REDESPACHO "
                              "FROM ZEVRA_MAT.PROCESSO_COMPRA" +
                              processo)
                  .text(),
              "D|1|0|0");
    // Each condition narrows the same row, so the count is 1 only if the delivery place and the
    // user are both right.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZEVRA_MAT.PROCESSO_COMPRA P, ZEVRA_MAT.LOCAL_ENTREGA L"
                    " WHERE L.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA"
                    " AND L.LOCAL_DEFAULT = 1 AND L.CODIGO_EMPRESA = 1"
                    " AND P.CODIGO_USUARIO = (SELECT USER_ID FROM ALL_USERS WHERE USERNAME = 'ANA')"
                    " AND P.NUMERO_PROCESSO = " +
                    std::to_string(numero)),
              1)
        << "the company's default place and ANA's account number";

    // Read again, the list shows it as ANA's pending process of today.
    window->B_Localiza->Click();
    // The search has read the list again, so the new process has to be found once more.
    ASSERT_TRUE(q.Locate("ANO_PROCESSO;NUMERO_PROCESSO", {ano, numero}));
    EXPECT_EQ(q.FieldByName("NOME_USUARIO").AsString(), "ANA");
    EXPECT_EQ(q.FieldByName("SITUACAO_COMPRA").AsString(), "Pendente");
    EXPECT_EQ(q.FieldByName("QTDE_GRID").AsString(), "0/0");
}

TEST_F(CotacaoCompraTest, ProcessWithOrdersIsNotDeleted) {
    processos->Processo(1, "E");
    processos->Participante(1, 1, true);
    processos->OrdemCompra(1, 1, {.aprovado = "N"});
    processos->Item(1, 1, 10, 0);
    Abre();
    // A refused order puts the process at 4, which only this box lists, and Vai needs it in the
    // list.
    Marca({window->ckbReprovado});
    Vai(1);
    // Only the warning is announced and no question: the orders are checked before the user is
    // asked to confirm.
    dialogs.Expect(ui::DialogKind::Warning,
                   "O processo 1999/1 possui ordens de compra e não pode ser excluído.");
    window->B_Exclui->Click();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZEVRA_MAT.PROCESSO_COMPRA WHERE ANO_PROCESSO = 1999"), 1);
    // The participant must remain too, which shows that no part of the delete ran before the
    // refusal.
    EXPECT_EQ(
        Conta(
            "SELECT COUNT(*) FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR WHERE ID_COTACAO_COMPRA = " +
            std::to_string(purchasing_test::IdCotacao(1))),
        1);
    EXPECT_EQ(Listados(), (std::vector<int>{1}));
}

// Orders that come between the check and the delete: the delete's own block refuses them and
// the transaction leaves everything as it was.
TEST_F(CotacaoCompraTest, DeleteRefusedInsideItsTransactionKeepsEverything) {
    processos->Processo(1);
    processos->Participante(1, 1, true);
    processos->Historico(1);
    Abre();
    Vai(1);
    // Written after the list was read, so the window knows nothing of the order.
    processos->OrdemCompra(1, 1, {.aprovado = "S"});
    dialogs.Expect(ui::DialogKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
    try {
        // Called directly because the button would check for orders first and never get as far as
        // the delete.
        purchasing::F_CotacaoCompraDetalhe->ExcluiRegistro(*window->Q_Maintable);
        ADD_FAILURE() << "the delete went through";
    } catch (const std::exception& e) {
        // Searches within the message, since an error raised by the database may carry further
        // text around it.
        EXPECT_NE(std::string(e.what()).find(
                      "O processo 1999/1 possui ordens de compra e não pode ser excluído."),
                  std::string::npos)
            << e.what();
    }
    // History and quoted materials hang below the process and would be the first to go. Finding
    // both shows that the whole transaction was undone.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZEVRA_MAT.HIST_ALT_COTACAO_COMPRA WHERE "
                    "ID_COTACAO_COMPRA = " +
                    std::to_string(purchasing_test::IdCotacao(1))),
              1);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL WHERE "
                    "ID_COTACAO_COMPRA_FORNECEDOR = " +
                    std::to_string(purchasing_test::IdParticipante(1, 1))),
              1);
    EXPECT_EQ(Listados(), (std::vector<int>{1}));
    EXPECT_FALSE(window->Q_Maintable->UpdatesPending());
}

TEST_F(CotacaoCompraTest, DeletedProcessLeavesNoOrphanAndFreesItsRequests) {
    processos->Processo(1);
    processos->Participante(1, 1, true);
    processos->Participante(1, 2, false);
    processos->Historico(1);
    // Takes an approved request of the demo that belongs to no process yet, so its state after the
    // delete can be compared with the one before.
    const int solicitacao = Conta(
        "SELECT MIN(NUMERO_SOLICITACAO) FROM ZEVRA_MAT.SOLICITACAO_COMPRA "
        "WHERE ANO_PROCESSO IS NULL AND APROVADO = 'S'");
    processos->Solicitacao(1, solicitacao);
    // The form of payment and the supplier are the lowest codes present, which gives the row valid
    // references without fixed codes.
    Session().execute(
        "INSERT INTO ZEVRA_MAT.PAGAMENTO_COMPRA (ANO_PROCESSO, NUMERO_PROCESSO, "
        "CODIGO_FORMA_PAGAMENTO, CODIGO_FORNECEDOR, DATA_VENCIMENTO, VALOR_PARCELA) "
        "SELECT 1999, 1, MIN(CODIGO_FORMA_PAGAMENTO), "
        "(SELECT MIN(CODIGO_FORNECEDOR) FROM ZEVRA_MAT.FORNECEDOR), TRUNC(SYSDATE) + 30, 100 "
        "FROM ZEVRA_MAT.FORMA_PAGAMENTO");
    // A second process, to show that the delete stays within the chosen one.
    processos->Processo(2);
    Abre();
    Vai(1);
    dialogs.Expect(ui::DialogKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
    window->B_Exclui->Click();
    ASSERT_TRUE(errors.empty()) << errors.front();

    // The ids are computed and not queried, because the rows that held them are gone by now.
    const std::string cotacao = std::to_string(purchasing_test::IdCotacao(1));
    const std::string participantes = std::to_string(purchasing_test::IdParticipante(1, 1)) + ", " +
                                      std::to_string(purchasing_test::IdParticipante(1, 2));
    // Each entry is the rest of a COUNT statement, table and condition together. The materials are
    // sought by the participants' ids, as they do not carry the quotation's.
    for (const std::string& tabela : std::vector<std::string>{
             "ZEVRA_MAT.PROCESSO_COMPRA WHERE ANO_PROCESSO = 1999 AND NUMERO_PROCESSO = 1",
             "ZEVRA_MAT.COTACAO_COMPRA WHERE ID_COTACAO_COMPRA = " + cotacao,
             "ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR WHERE ID_COTACAO_COMPRA = " + cotacao,
             "ZEVRA_MAT.COTACAO_COMPRA_MATERIAL WHERE ID_COTACAO_COMPRA_FORNECEDOR IN (" +
                 participantes + ")",
             "ZEVRA_MAT.HIST_ALT_COTACAO_COMPRA WHERE ID_COTACAO_COMPRA = " + cotacao,
             "ZEVRA_MAT.PAGAMENTO_COMPRA WHERE ANO_PROCESSO = 1999 AND NUMERO_PROCESSO = 1"})
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM " + tabela), 0) << tabela;
    // The request itself must survive: its row is still there, only without a process.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZEVRA_MAT.SOLICITACAO_COMPRA WHERE ANO_PROCESSO IS NULL "
                    "AND NUMERO_SOLICITACAO = " +
                    std::to_string(solicitacao)),
              1)
        << "the request is pending again";
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZEVRA_MAT.COTACAO_COMPRA WHERE ID_COTACAO_COMPRA = " +
                    std::to_string(purchasing_test::IdCotacao(2))),
              1)
        << "the other process keeps its quotation";
    EXPECT_EQ(Listados(), (std::vector<int>{2}));
    EXPECT_FALSE(window->Q_Maintable->UpdatesPending());
}

TEST_F(CotacaoCompraTest, ButtonsFollowTheCurrentRowsSituation) {
    processos->Processo(1, "D");
    processos->Historico(1);
    processos->Processo(2, "E");
    processos->OrdemCompra(2, 1, {});
    processos->Item(2, 1, 10, 0);
    processos->Processo(3, "E");
    processos->OrdemCompra(3, 1, {.aprovado = "S"});
    processos->Item(3, 1, 10, 0);
    processos->Processo(4, "E");
    processos->OrdemCompra(4, 1, {.aprovado = "N"});
    processos->Item(4, 1, 10, 0);
    processos->Processo(5, "E");
    processos->OrdemCompra(5, 1, {.aprovado = "S", .enviada = 1, .previsaoEmDias = 4});
    processos->Item(5, 1, 10, 0);
    Abre();
    Marca({window->ckbPendente, window->ckbLiberadoAprovacao, window->ckbAprovado,
           window->ckbReprovado, window->ckbAguardandoRecebimento});
    // The first value is for the sending button, the second for the history. Sending needs an
    // approved order and stays possible for process 5, whose order was sent already; only process
    // 1 has a history.
    const std::map<int, std::pair<bool, bool>> esperado = {{1, {false, true}},
                                                           {2, {false, false}},
                                                           {3, {true, false}},
                                                           {4, {false, false}},
                                                           {5, {true, false}}};
    for (const auto& [numero, botoes] : esperado) {
        Vai(numero);
        EXPECT_EQ(window->b_EnviarOrdemCompra->Enabled(), botoes.first) << numero;
        EXPECT_EQ(window->b_HistoricoProrrogacao->Enabled(), botoes.second) << numero;
        // The menu entry has to follow the button, otherwise it would open an empty history.
        EXPECT_EQ(window->HistricoProrrogao1->Enabled, botoes.second) << numero;
    }
    // Ctrl+O opens the sending whatever the button says: process 3's approved order.
    HostParameters();
    Vai(3);
    std::vector<std::string> enviar;
    // Registered before the key is pressed, because control comes back from the key only after the
    // window has been closed.
    purchasing_test::QuandoModal<purchasing::TF_CotacaoCompraEnviarOrdemCompra>(
        *window, [&](auto& envio) {
            data::TQuery& f = *envio.Q_Fornecedor;
            enviar = {envio.Caption(), f.FieldByName("ORDEM_COMPRA_FORNECEDOR").AsString(),
                      f.FieldByName("ENVIAR_ORDEM").AsString()};
            // A sent order shows at once in the list's row, until the list reads itself again.
            envio.AtualizarOrdemCompra(f.FieldByName("ANO_ORDEM_COMPRA").AsFloat(),
                                       f.FieldByName("NUMERO_ORDEM_COMPRA").AsFloat());
            // Read from the list's current row while the window is still open, so the text can
            // only come from the call above and not from a new reading.
            enviar.push_back(window->Q_Maintable->FieldByName("SITUACAO_COMPRA").AsString());
            envio.Close();
        });
    ui::PressKey(*window->cxGrid3, 'O', {.ctrl = true});
    // The 1 is ENVIAR_ORDEM as the window opens: the order is already marked for sending.
    EXPECT_EQ(enviar, (std::vector<std::string>{"Enviar Orden(s) de Compra", "1999/31", "1",
                                                "Aguardando Recebimento"}));
    EXPECT_TRUE(errors.empty());
    Marca({});
    EXPECT_FALSE(window->b_EnviarOrdemCompra->Enabled()) << "an empty list has nothing to send";
}

TEST_F(CotacaoCompraTest, HistoryWindowShowsTheQuotationsChanges) {
    processos->Processo(1);
    processos->Historico(1);
    Abre();
    Vai(1);
    // Filled only if the window really opens. Otherwise it stays empty and the comparison at the
    // end fails.
    std::vector<std::string> vistos;
    purchasing_test::QuandoModal<purchasing::TF_CotacaoCompraHistorico>(
        *window, [&](auto& historico) {
            data::TQuery& h = *historico.Q_Historico;
            vistos = {historico.Caption(), h.FieldByName("NOME_CAMPO").AsString(),
                      h.FieldByName("VALOR_ANTERIOR").AsString(),
                      h.FieldByName("VALOR_ATUAL").AsString()};
            historico.Close();
        });
    ASSERT_TRUE(window->b_HistoricoProrrogacao->Enabled());
    window->b_HistoricoProrrogacao->Click();
    EXPECT_TRUE(errors.empty());
    // The field and its two values are those that Historico wrote for the process.
    EXPECT_EQ(vistos, (std::vector<std::string>{"Histórico de Alterações Efetuadas",
                                                "PRAZO_ENTREGA", "10", "15"}));
}

// Points the company's encryption address at the test's own server and makes process 1 the current
// row. A test then only changes the password or the path to get another answer.
class LinkCotacaoWebTest : public CotacaoCompraTest {
  protected:
    void SetUp() override {
        CotacaoCompraTest::SetUp();
        Session().execute(
            "UPDATE ZEVRA_MAT.PARAMETRO_MATERIAIS SET URL_CRIPTOGRAFIA_COTACAO = :1, "
            "URL_PROCESSO_WEB = 'https://compras.zevra.example/cotacao?c=' "
            "WHERE CODIGO_EMPRESA = 1",
            {servidor.Base() + "/cripto/"});
        processos->Processo(1);
        Abre();
        Vai(1);
        // Set after Abre because the HTTP client belongs to the window.
        window->IdHTTP1.Username = "web";
        window->IdHTTP1.Password = "segredo";
        // Short, so that the slow path fails within half a second instead of holding up the run.
        window->IdHTTP1.Timeout = std::chrono::milliseconds(500);
    }

    // Expects the same message whatever went wrong; caso only names the case in the output. An
    // exception of another type is not caught here and fails the test.
    void Falha(const std::string& caso) {
        // A former link is put in first, so the empty value at the end shows that a failed call
        // clears it and leaves no old address to be sent.
        window->URLcriptografado = "anterior";
        try {
            window->LinkCotacaoWebFornecedor("17");
            ADD_FAILURE() << caso << ": no error";
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.Message(), "Erro ao comunicar com o servidor referente ao Processo WEB!")
                << caso;
        }
        EXPECT_EQ(window->URLcriptografado, "") << caso;
    }

    // Built together with the fixture, so its address is already known when SetUp writes it into
    // the parameters.
    purchasing_test::ServidorHttp servidor;
};

TEST_F(LinkCotacaoWebTest, AuthenticatedAnswerWithoutItsQuotesEndsTheLink) {
    window->LinkCotacaoWebFornecedor("17");
    // The configured web address with L17 at its end. The quotes around the server's answer must
    // not get into the link.
    EXPECT_EQ(window->URLcriptografado, "https://compras.zevra.example/cotacao?c=L17");
}

TEST_F(LinkCotacaoWebTest, WrongPasswordNotFoundAndTimeoutFailAlike) {
    // The path is still the good one, so only the credentials can cause this failure.
    window->IdHTTP1.Password = "errada";
    Falha("401");
    // The right password is restored first, or the next two cases would fail for the same reason
    // as the first.
    window->IdHTTP1.Password = "segredo";
    // The window stays open, so the changed address takes effect only if it is read at each call.
    Session().execute(
        "UPDATE ZEVRA_MAT.PARAMETRO_MATERIAIS SET URL_CRIPTOGRAFIA_COTACAO = :1 "
        "WHERE CODIGO_EMPRESA = 1",
        {servidor.Base() + "/inexistente/"});
    Falha("404");
    Session().execute(
        "UPDATE ZEVRA_MAT.PARAMETRO_MATERIAIS SET URL_CRIPTOGRAFIA_COTACAO = :1 "
        "WHERE CODIGO_EMPRESA = 1",
        {servidor.Base() + "/lento/"});
    Falha("timeout");
}

TEST(LinkComCorpo, DropsTheFirstAndLastCharacterOfTheBody) {
    // The characters go by position, not because they are quotes: "xyz" leaves "y". Two characters
    // leave nothing, and a body of one or none must give the bare prefix without an error.
    const std::pair<const char*, const char*> casos[] = {
        {"\"abc\"", "W/abc"}, {"xyz", "W/y"}, {"ab", "W/"}, {"a", "W/"}, {"", "W/"}};
    for (const auto& [corpo, link] : casos)
        EXPECT_EQ(purchasing::LinkComCorpo("W/", corpo), link) << corpo;
}

}  // namespace
