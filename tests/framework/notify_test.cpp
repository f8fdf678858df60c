// The notification window offscreen on a real demo database: the recipients and senders it
// prepares for each process, the selection buttons, the attachment list, and the user's road
// from typing the message to the queued rows, answered by a dialog script.
#include <gtest/gtest.h>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "framework/notify.h"
#include "notificacao_support.h"
#include "ui/application.h"
#include "ui/input.h"
#include "ui/shell_open.h"

namespace {

using framework::TEntidade;
using framework::TF_Notify;
using Tabela = std::vector<std::vector<std::string>>;

// Drives a live notification window through its public controls and checks its datasets, its lists
// and the rows it leaves in the database. SetUp makes one window per test and Prepara loads it for
// a process; small readers then turn grids and lists into plain texts. A click or ShowModal that
// opens a modal window returns only when that window closes, so the steps meant for its inside are
// queued with a zero timer beforehand and run in the modal loop. Dialog answers are likewise
// scripted before the step that asks for them.
class NotifyTest : public notify_test::NotificacaoTest {
  protected:
    // The window is made after the base fixture is ready and freed before it is torn down.
    // TearDown frees whatever the field points to, so a test that frees the window itself has to
    // put a new one there.
    void SetUp() override {
        NotificacaoTest::SetUp();
        window = ui::CreateForm<TF_Notify>(nullptr);
    }
    void TearDown() override {
        window->Free();
        NotificacaoTest::TearDown();
    }

    // The caller's entities, each with its <LISTA_ANEXO> and <FORNECEDOR> tags.
    static framework::TListaEntidades Entidades(std::initializer_list<int> ids) {
        // The list is keyed by the id as text. Each supplier tag carries its id, which lets a
        // queued text show the entity it was made for.
        framework::TListaEntidades lista;
        for (int id : ids) {
            auto entidade = std::make_shared<TEntidade>();
            entidade->idEntidade = id;
            entidade->adicionarTag("<LISTA_ANEXO>", "");
            entidade->adicionarTag("<FORNECEDOR>", "fornecedor " + std::to_string(id));
            lista.Add(std::to_string(id), entidade);
        }
        return lista;
    }

    // Entity 99 gets no recipient row in these tests: the grid shows three recipients while the
    // window's entity list counts four.
    void Prepara(double processo, bool anexos = true) {
        window->gerenciarNotificacoes(processo, "ZEVRA_MAT.PROCESSO_COMPRA",
                                      Entidades({1, 2, 3, 99}), 1, anexos);
    }

    // The recipient rows as the grid shows them: selection, code, name, addresses.
    Tabela Destinatarios() {
        Tabela linhas;
        data::TQuery& rows = *window->qryDestinatario;
        // The walk leaves the cursor past the last row, so a test that acts on the current
        // recipient has to place it again afterwards.
        for (rows.First(); !rows.Eof(); rows.Next()) {
            linhas.push_back({rows.FieldByName("SELECIONADO").AsString(),
                              rows.FieldByName("CODIGO_CLIENTE").AsString(),
                              rows.FieldByName("RAZAO_SOCIAL").AsString(),
                              rows.FieldByName("EMAIL").AsString()});
        }
        return linhas;
    }

    std::vector<std::string> Selecao() {
        std::vector<std::string> selecao;
        for (const auto& linha : Destinatarios())
            selecao.push_back(linha[0]);
        return selecao;
    }

    std::vector<std::string> Remetentes() {
        std::vector<std::string> remetentes;
        data::TQuery& rows = *window->qryRemetente;
        for (rows.First(); !rows.Eof(); rows.Next())
            remetentes.push_back(rows.FieldByName("REMETENTE_DEFAULT").AsString());
        return remetentes;
    }

    // The user's clicks on a recipient's check box and edits of its addresses.
    void Marca(int linha) { window->grdDestinatarioDBTableView1->CellToggled(linha, 0); }
    // Column 3 holds the addresses and column 0, used by Marca, the check box. Rows count from 0
    // here but from 1 in SetRecNo: row 2 here and record 3 there are the same recipient.
    void Enderecos(int linha, const std::string& texto) {
        window->grdDestinatarioDBTableView1->CellEdited(linha, 3, texto);
    }

    std::vector<std::string> Anexos() {
        std::vector<std::string> linhas;
        for (int i = 0; i < window->lvAnexos->Count(); ++i) {
            const ui::TListItem& item = window->lvAnexos->Items(i);
            linhas.push_back(item.Caption + " " + item.SubItems.at(0));
        }
        return linhas;
    }

    // Runs the steps inside the lookup once it shows; Enter in its grid confirms the current
    // row, and a lookup the steps leave open is cancelled.
    static void NaPesquisa(std::function<void(framework::TF_PesquisaGlobal2&)> steps) {
        // The steps are moved into the timer's function because this call returns before they run.
        // Call it before the click that opens the lookup. What the steps capture by reference
        // stays alive, as the test is still waiting inside that click.
        QTimer::singleShot(0, [steps = std::move(steps)] {
            framework::TF_PesquisaGlobal2& lookup = *framework::Module().F_PesquisaGlobal2;
            EXPECT_TRUE(lookup.Modal());
            steps(lookup);
            // A result already set by the steps is kept; without this cancel a lookup nobody
            // closed would hold the test in its modal loop for good.
            if (lookup.Modal() && lookup.ModalResult() == ui::mrNone)
                lookup.SetModalResult(ui::mrCancel);
        });
    }

    static std::vector<std::string> Linha(data::TQuery& query) {
        std::vector<std::string> linha;
        for (int i = 0; i < query.FieldCount(); ++i)
            linha.push_back(query.Fields()[i].AsString());
        return linha;
    }

    TF_Notify* window = nullptr;
};

TEST_F(NotifyTest, MakesTheLookupWindowWhenTheModuleHasNoneAndForgetsItWhenGone) {
    framework::TF_PesquisaGlobal2* propria = framework::Module().F_PesquisaGlobal2;
    ASSERT_NE(propria, nullptr);
    // The notification window owns the lookup it made, so freeing the window takes the lookup with
    // it and the module's pointer has to be cleared.
    EXPECT_EQ(propria->Owner(), window);
    window->Free();
    EXPECT_EQ(framework::Module().F_PesquisaGlobal2, nullptr) << "no pointer to a freed window";

    auto* doModulo = ui::CreateForm<framework::TF_PesquisaGlobal2>(nullptr);
    // Now the module already has a lookup. The window must use that one and, when freed, leave the
    // pointer alone, because it clears only what it made itself.
    framework::Module().F_PesquisaGlobal2 = doModulo;
    window = ui::CreateForm<TF_Notify>(nullptr);
    EXPECT_EQ(framework::Module().F_PesquisaGlobal2, doModulo);
    window->Free();
    EXPECT_EQ(framework::Module().F_PesquisaGlobal2, doModulo);
    framework::Module().F_PesquisaGlobal2 = nullptr;
    doModulo->Free();
    // Gives TearDown a window to free, since the last one is gone.
    window = ui::CreateForm<TF_Notify>(nullptr);
}

TEST_F(NotifyTest, AddsAnAddressOfAnotherTypeToTheCurrentRecipient) {
    // Entity 3 has no purchasing address, so this one, of type EX, is all that the lookup can
    // offer it.
    Session().execute(
        "INSERT INTO ZEVRA_VEN.ENTIDADE_EMAIL VALUES (20, 3, 'serra@serra.example', 'EX', 1)");
    Prepara(2);
    window->Show();
    std::vector<std::vector<std::string>> oferecidos;
    std::string sql;
    // Captures by reference work here because the click below returns only after the lookup has
    // closed; by then both variables are filled.
    NaPesquisa([&](framework::TF_PesquisaGlobal2& lookup) {
        sql = lookup.Query->SQL().Text();
        for (lookup.Query->First(); !lookup.Query->Eof(); lookup.Query->Next())
            oferecidos.push_back(Linha(*lookup.Query));
        EXPECT_EQ(lookup.ComboBox1->Text(), "Tipo");
        EXPECT_EQ(lookup.ComboBox2->Text(), "Finalizado");
        lookup.Query->First();
        ui::PressKey(*lookup.DBGrid1, ui::VK_RETURN);
    });
    ui::ClickControl(*window->btnEmailDestinatario);  // on the first recipient
    EXPECT_EQ(oferecidos, (Tabela{{"financeiro@moinho.example", "Financeiro"}}))
        << "its purchasing address is not offered again";
    // The search is limited to the recipient on the current row, whose code is 1001.
    EXPECT_NE(sql.find("E.CODIGO_ENTIDADE = 1001\n"), std::string::npos) << sql;

    window->qryDestinatario->SetRecNo(3);
    NaPesquisa([](framework::TF_PesquisaGlobal2& lookup) {
        EXPECT_EQ(Linha(*lookup.Query),
                  (std::vector<std::string>{"serra@serra.example", "Exportação"}));
        ui::PressKey(*lookup.DBGrid1, ui::VK_RETURN);
    });
    ui::ClickControl(*window->btnEmailDestinatario);
    window->qryDestinatario->SetRecNo(2);
    NaPesquisa([](framework::TF_PesquisaGlobal2&) {});  // cancelled: nothing changes
    ui::ClickControl(*window->btnEmailDestinatario);

    // A chosen address is joined to the existing ones with a semicolon, and stands alone where
    // there were none, as for 1003. The cancelled lookup leaves 1002 as it was.
    EXPECT_EQ(Destinatarios(),
              (Tabela{{"1", "1001", "Moinho Campos Gerais S.A.",
                       "compras@moinho.example;financeiro@moinho.example"},
                      {"1", "1002", "Embalagens Iguaçu Ltda", "pedidos@iguacu.example"},
                      {"1", "1003", "Transportes Serra do Mar Ltda", "serra@serra.example"}}));
}

TEST_F(NotifyTest, ATemplateGivesTheSubjectAndAddsItsMessage) {
    Prepara(2);
    window->Show();
    // Text is already there before the template is chosen, to show that the template's message is
    // added on a new line, whereas its subject is simply set.
    window->meMensagens->SetText("Bom dia.");
    std::vector<std::string> codigos;
    NaPesquisa([&](framework::TF_PesquisaGlobal2& lookup) {
        for (lookup.Query->First(); !lookup.Query->Eof(); lookup.Query->Next())
            codigos.push_back(lookup.Query->Fields()[0].AsString());
        lookup.Query->SetRecNo(2);
        ui::PressKey(*lookup.DBGrid1, ui::VK_RETURN);
    });
    ui::ClickControl(*window->btnLocalizarAssunto);
    EXPECT_EQ(codigos, (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(window->edtAssunto->Text(), "Ordem de compra - Zevra Alimentos");
    // The marker stays unresolved in the window; it is replaced only when the messages are queued.
    EXPECT_EQ(window->meMensagens->Lines().Text(),
              "Bom dia.\nPrezado fornecedor, segue em anexo a ordem de compra aprovada: "
              "<LISTA_ANEXO>\n");
}

TEST_F(NotifyTest, PreparesTheRecipientsAndSendersOfEachProcess) {
    // ANA is an employee whose own addresses follow the process's sender.
    Session().execute(
        "INSERT INTO ZEVRA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, ID_ENTIDADE, USERNAME, NOME) "
        "VALUES (901, 3, ' ANA ', 'Ana Serra do Mar')");
    // Together with the next row this shows the order of the senders: the last value is 2 here and
    // 1 there, so ana.cp comes before ana although its row has the higher id.
    Session().execute(
        "INSERT INTO ZEVRA_VEN.ENTIDADE_EMAIL VALUES (20, 3, 'ana@serra.example', 'PE', 2)");
    Session().execute(
        "INSERT INTO ZEVRA_VEN.ENTIDADE_EMAIL VALUES (21, 3, 'ana.cp@serra.example', 'CP', 1)");
    // A second purchasing address for entity 1: process 2 must show both in one field, joined by a
    // semicolon.
    Session().execute(
        "INSERT INTO ZEVRA_VEN.ENTIDADE_EMAIL VALUES (22, 1, 'outro@moinho.example', 'CP', 3)");
    // Process 2 shows the purchasing addresses and process 1 the financial ones; a recipient
    // without a matching address keeps its row with an empty field. Process 5 has neither
    // addresses nor a sender of its own, so the user's addresses lead the list.
    struct Caso {
        double processo;
        Tabela destinatarios;
        std::vector<std::string> remetentes;
    } casos[] = {
        {2,
         {{"1", "1001", "Moinho Campos Gerais S.A.", "compras@moinho.example;outro@moinho.example"},
          {"1", "1002", "Embalagens Iguaçu Ltda", "pedidos@iguacu.example"},
          {"1", "1003", "Transportes Serra do Mar Ltda", "ana.cp@serra.example"}},
         {"compras@zevra.example", "ana.cp@serra.example", "ana@serra.example"}},
        {1,
         {{"1", "1001", "Moinho Campos Gerais S.A.", "financeiro@moinho.example"},
          {"1", "1002", "Embalagens Iguaçu Ltda", ""},
          {"1", "1003", "Transportes Serra do Mar Ltda", ""}},
         {"financeiro@zevra.example", "ana.cp@serra.example", "ana@serra.example"}},
        {5,
         {{"1", "1001", "Moinho Campos Gerais S.A.", ""},
          {"1", "1002", "Embalagens Iguaçu Ltda", ""},
          {"1", "1003", "Transportes Serra do Mar Ltda", ""}},
         {"ana.cp@serra.example", "ana@serra.example"}},
    };
    // The same window is prepared three times in a row, so each call must replace the earlier rows
    // and not add to them. The first sender is the one preselected.
    for (const Caso& caso : casos) {
        Prepara(caso.processo);
        EXPECT_EQ(Destinatarios(), caso.destinatarios) << caso.processo;
        EXPECT_EQ(Remetentes(), caso.remetentes) << caso.processo;
        EXPECT_EQ(window->cmbRemetente->Text(), caso.remetentes.front()) << caso.processo;
    }
    // Entity 99 is counted here although it has no row, and the repeated calls have not multiplied
    // the list.
    EXPECT_EQ(window->ListaEntidades.Count(), 4);
    EXPECT_TRUE(window->pnlAnexo->Visible());
    EXPECT_EQ(window->meMensagens->Height(), 248);
    // Without the attachment panel the message box grows by 130, from 248 to 378.
    Prepara(2, false);
    EXPECT_FALSE(window->pnlAnexo->Visible());
    EXPECT_EQ(window->meMensagens->Height(), 378);
}

TEST_F(NotifyTest, SelectionButtonsMarkEveryRecipient) {
    Prepara(2);
    window->b_DesmarcarTodos->Click();
    EXPECT_EQ(Selecao(), (std::vector<std::string>{"0", "0", "0"}));
    EXPECT_FALSE(window->ExisteDestinatarioSelecionado());
    // From 0, 0, 0 this gives 0, 1, 0, so one mark is enough for a selection to exist, and the
    // inversion below yields 1, 0, 1.
    Marca(1);
    EXPECT_TRUE(window->ExisteDestinatarioSelecionado());
    window->b_InverterSelecao->Click();
    EXPECT_EQ(Selecao(), (std::vector<std::string>{"1", "0", "1"}));
    window->b_SelecionarTodos->Click();
    EXPECT_EQ(Selecao(), (std::vector<std::string>{"1", "1", "1"}));
}

TEST_F(NotifyTest, AttachmentsAreListedOnceAndOpenedOnDoubleClick) {
    Prepara(2);
    // 1536 bytes, so that the window has to work out the size itself and show 1,5 Kb; the caller's
    // attachment below brings its size as ready text.
    const std::string proposta = Arquivo("proposta.txt", std::string(1536, 'p'));
    framework::TAnexo doChamador;
    doChamador.nomeArquivo = "edital.pdf";
    doChamador.caminhoArquivo = Arquivo("edital.pdf", "edital");
    doChamador.tamanhoArquivo = "6 bytes";
    EXPECT_TRUE(window->adicionarAnexo(doChamador, 1));
    window->Show();
    EXPECT_EQ(Anexos(), (std::vector<std::string>{"edital.pdf 6 bytes"}));

    // Five dialogs for four clicks: the first adds the file, the second picks it again and is
    // warned, the third picks a file that does not exist and adds nothing without a further
    // dialog, and the fourth is cancelled.
    dialogs.Expect(ui::DialogKind::OpenFile, "", ui::mrOk, proposta)
        .Expect(ui::DialogKind::OpenFile, "", ui::mrOk, proposta)
        .Expect(ui::DialogKind::Warning,
                "ATENÇÃO: O Arquivo \"proposta.txt\" já foi anexado. Por favor verifique.")
        .Expect(ui::DialogKind::OpenFile, "", ui::mrOk, dir_.file("sumiu.txt"))
        .Expect(ui::DialogKind::OpenFile, "", ui::mrCancel);
    for (int vez = 0; vez < 4; ++vez)
        ui::ClickControl(*window->btnAnexarArquivo);
    EXPECT_EQ(Anexos(), (std::vector<std::string>{"edital.pdf 6 bytes", "proposta.txt 1,5 Kb"}));
    ASSERT_EQ(window->listaAnexos.Count(), 2);
    // The caller's file keeps the entity it was given for. A file picked by the user gets 0, which
    // means that it goes to every recipient.
    EXPECT_EQ(window->listaAnexos.Objects(0)->idEntidade, data::Variant(1));
    EXPECT_EQ(window->listaAnexos.Objects(1)->idEntidade, data::Variant(0));

    std::vector<std::string> abertos;
    // The replacement writes to a local variable, so the former opener is kept and put back before
    // the test ends.
    ui::DocumentOpener desktop = ui::SetDocumentOpener([&](const std::string& caminho) {
        abertos.push_back(caminho);
        return true;
    });
    window->lvAnexos->SetItemIndex(1);
    ui::DoubleClickControl(*window->lvAnexos);
    ui::SetDocumentOpener(desktop);
    EXPECT_EQ(abertos, std::vector<std::string>{proposta});

    window->lvAnexos->SetItemIndex(0);
    ui::ClickControl(*window->btnRemoverAnexo);
    EXPECT_EQ(Anexos(), (std::vector<std::string>{"proposta.txt 1,5 Kb"}));
    // Removing the line in the view must also remove the file from the list that is sent.
    EXPECT_EQ(window->listaAnexos.IndexOf("edital.pdf"), -1);
    EXPECT_EQ(dialogs.Pending(), 0u);
}

TEST_F(NotifyTest, SendingWithoutARecipientOrWithoutConfirmingQueuesNothing) {
    Prepara(2);
    window->Show();
    // The confirmation comes before the check of the recipients: the first click ends with the
    // refusal, and the second is confirmed and only then meets the warning.
    dialogs.Expect(ui::DialogKind::Confirmation, "Deseja Enviar as Notificações?", ui::mrNo)
        .Expect(ui::DialogKind::Confirmation, "Deseja Enviar as Notificações?", ui::mrYes)
        .Expect(ui::DialogKind::Warning,
                "ATENÇÃO! Não existe(m) destinatário(s) "
                "selecionado(s). Por favor verifique.");
    window->btnEnviar->Click();
    window->b_DesmarcarTodos->Click();
    window->btnEnviar->Click();
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(Quantos("ZEVRA.NOTIFICACAO"), 0);
    EXPECT_EQ(dialogs.Pending(), 0u);
}

TEST_F(NotifyTest, TheUsersRoadFromTheMessageToTheQueue) {
    Prepara(2);
    framework::TAnexo soMoinho;
    soMoinho.nomeArquivo = "moinho.txt";
    soMoinho.caminhoArquivo = Arquivo("moinho.txt", "so para o moinho");
    // Limited to entity 1, while the file picked in the dialog goes to all; the queued rows below
    // must show that difference.
    window->adicionarAnexo(soMoinho, 1);
    const std::string proposta = Arquivo("proposta.txt", "proposta");
    // The script follows the steps in order: the file is picked, the first sending is confirmed
    // but stopped by the missing address of entity 3, and the second is confirmed and succeeds.
    dialogs.Expect(ui::DialogKind::OpenFile, "", ui::mrOk, proposta)
        .Expect(ui::DialogKind::Confirmation, "Deseja Enviar as Notificações?", ui::mrYes)
        .Expect(ui::DialogKind::Warning,
                "É Necessário informar o Email para a Entidade: 3 - "
                "Transportes Serra do Mar Ltda!")
        .Expect(ui::DialogKind::Confirmation, "Deseja Enviar as Notificações?", ui::mrYes)
        .Expect(ui::DialogKind::Information, "Notificações Geradas com Sucesso!");

    bool abertaAposRecusa = false;
    // Queued before ShowModal, which returns only when the second sending has closed the window.
    QTimer::singleShot(0, [&] {
        ui::TypeText(*window->edtAssunto, "Cotação para <FORNECEDOR>");
        ui::TypeText(*window->meMensagens, "Segue: <Lista_Anexo>");
        ui::ClickControl(*window->btnAnexarArquivo);
        ui::ClickControl(*window->btnEnviar);  // entity 3 has no address
        // Noted at this moment because the window is closed by the time the checks run.
        abertaAposRecusa = window->Visible();
        // Unticks the third recipient, entity 3, so that its missing address no longer stops the
        // sending.
        Marca(2);
        // Gives the second recipient one address that is new and partly in capitals, for the
        // checks of the queue and of the registration.
        Enderecos(1, "pedidos@iguacu.example;Novo@Iguacu.example");
        ui::ClickControl(*window->btnEnviar);
    });
    window->ShowModal();

    EXPECT_TRUE(abertaAposRecusa) << "a refused list keeps what the user typed";
    EXPECT_FALSE(window->Visible());
    // Two rows, as the unticked entity 3 gets none. The tags are resolved for each entity, and the
    // new address is queued as it was typed.
    EXPECT_EQ(
        Linhas("SELECT CHAVE, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, TABELA\n"
               "  FROM ZEVRA.NOTIFICACAO ORDER BY ID_NOTIFICACAO"),
        (Tabela{
            {"1", "compras@zevra.example", "compras@moinho.example", "Cotação para fornecedor 1",
             "Segue: moinho.txt; proposta.txt", "ZEVRA_MAT.PROCESSO_COMPRA"},
            {"2", "compras@zevra.example", "pedidos@iguacu.example;Novo@Iguacu.example",
             "Cotação para fornecedor 2", "Segue: proposta.txt", "ZEVRA_MAT.PROCESSO_COMPRA"}}));
    EXPECT_EQ(Linhas("SELECT N.CHAVE, A.NOME_ARQUIVO, A.ANEXO\n"
                     "  FROM ZEVRA.NOTIFICACAO_ANEXO A, ZEVRA.NOTIFICACAO N\n"
                     " WHERE N.ID_NOTIFICACAO = A.ID_NOTIFICACAO ORDER BY 1, 2"),
              (Tabela{{"1", "moinho.txt", "so para o moinho"},
                      {"1", "proposta.txt", "proposta"},
                      {"2", "proposta.txt", "proposta"}}));
    // Sending also registers the new address, here in lower case and under CP, the type of process
    // 2.
    EXPECT_EQ(Linhas("SELECT TIPO_MAIL FROM ZEVRA_VEN.ENTIDADE_EMAIL\n"
                     " WHERE ID_ENTIDADE = 2 AND EMAIL = 'novo@iguacu.example'"),
              (Tabela{{"CP"}}));
    // The list is emptied after a successful sending, so the same messages are not left for a
    // later one.
    EXPECT_EQ(window->listaNotificacoes.Count(), 0);
    EXPECT_EQ(dialogs.Pending(), 0u);
}

}  // namespace
