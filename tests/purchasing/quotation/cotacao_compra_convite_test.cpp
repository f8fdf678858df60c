// The invitations to quote from the quotation editor, opened from the list on the demo's
// maintenance stop (1 printed and sent, 2 by e-mail, 3 stored as web on a company without
// the web process) and on the general restocking: the print road, the e-mail road through the
// notification window (queued, with its placeholders and file, or discarded), the web link,
// and "Enviar Convites" over mixed formats.
#include <gtest/gtest.h>
#include <QImage>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "framework/notify.h"
#include "framework/preview.h"
#include "purchasing/quotation/cotacao_compra.h"
#include "purchasing/quotation/editor/cotacao_compra_detalhe.h"
#include "quando_modal.h"
#include "readback.h"
#include "rtl/exceptions.h"
#include "servidor_http.h"
#include "support/gallery.h"
#include "support/module_test.h"
#include "support/while_open.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/combo_box.h"
#include "ui/cx_date_edit.h"
#include "ui/edit.h"
#include "ui/list_view.h"
#include "ui/memo.h"
#include "ui/speed_button.h"

namespace {

using framework::TF_Notify;
using purchasing::FormatoAnexo;
using purchasing::FormatoEnvio;
using purchasing::TF_CotacaoCompra;
using purchasing::TF_CotacaoCompraDetalhe;
using purchasing_test::QuandoModal;

// The descriptions double as lookup keys: the helpers find a process by its text, so they must
// match the demo data letter for letter.
constexpr const char* kParada = "Peças para a parada de manutenção de janeiro";
constexpr const char* kReposicao = "Reposição geral do almoxarifado";
constexpr const char* kConfirma = "Deseja Enviar as Notificações?";
constexpr const char* kGeradas = "Notificações Geradas com Sucesso!";
// The bars keep the values apart in a single message. A placeholder without a value shows as two
// bars side by side.
constexpr const char* kTodas =
    "<NUMERO_PROCESSO>|<NUMERO_ORDEM_COMPRA>|<NOME_COMPRADOR>|<E_MAIL_COMPRADOR>|"
    "<RAZAO_SOCIAL_EMPRESA>|<ENDERECO_EMPRESA>|<FONE_EMPRESA>|<RAZAO_SOCIAL_FORNECEDOR>|"
    "<NOME_VENDEDOR>|<LINK_COTACAO>|<LISTA_ANEXO>";

// A test hands its steps to NoEditor, which runs them while the editor is open, and then reads the
// queue and the marks from the database. A step that opens the notification window must first
// arrange what happens in it with NaNotificacao, because the call that opens the window does not
// return until it is closed.
class ConviteTest : public purchasing_test::EditorCotacaoTest {
  protected:
    // The editor on the process, the steps while it is open, then leaving it.
    void NoEditor(const std::string& descricao, std::vector<std::function<void()>> passos) {
        // Leaving the editor is appended as the last step, so a test lists just its own actions
        // and must not close the editor itself.
        passos.push_back([this] { Sai(); });
        EditorCotacaoTest::NoEditor(descricao, std::move(passos));
    }

    // The buyer's action in the notification window the step opens.
    void NaNotificacao(std::function<void(TF_Notify&)> acao) {
        // This sets a timer and returns at once, so it has to come before the call that opens the
        // window. The window is searched for among the editor's components.
        QuandoModal<TF_Notify>(*editor, std::move(acao));
    }
    void Envia(TF_Notify& notify) {
        // Both dialogs come out of the one click, the question first and the success message after
        // it, so they are announced in that order beforehand.
        dialogs.Expect(ui::DialogKind::Confirmation, kConfirma, ui::mrYes);
        dialogs.Expect(ui::DialogKind::Information, kGeradas);
        notify.btnEnviar->Click();
    }

    std::string Valor(const std::string& select) {
        const db::Value valor = Session().queryValue(select);
        // Null becomes an empty string, text is passed on as it is and the rest is read as an
        // integer. It therefore suits flags and keys, not amounts with decimals.
        return valor.isNull()                        ? ""
               : valor.kind() == db::ValueKind::Text ? valor.text()
                                                     : std::to_string(valor.asInteger());
    }
    std::string EnviouProposta(const std::string& descricao, int ordem) {
        // The participant is reached from the process description through its quotation, and then
        // by its position in ORDEM. The result is the mark as text, "0" or "1".
        return Valor(
            "SELECT CF.ENVIOU_PROPOSTA FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF, "
            "ZEVRA_MAT.COTACAO_COMPRA C, ZEVRA_MAT.PROCESSO_COMPRA P "
            "WHERE C.ID_COTACAO_COMPRA = CF.ID_COTACAO_COMPRA AND P.ANO_PROCESSO = "
            "C.ANO_PROCESSO AND P.NUMERO_PROCESSO = C.NUMERO_PROCESSO AND P.DESCRICAO = '" +
            descricao + "' AND CF.ORDEM = " + std::to_string(ordem));
    }
    // The participants' formats, closings and sent marks of a process, by position.
    void Participantes(const std::string& descricao, const std::string& formatos,
                       const std::string& encerradas) {
        Session().execute(
            "UPDATE ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF SET ENVIOU_PROPOSTA = 0,\n"
            "       FORMATO_ENVIO = SUBSTR(:1, CF.ORDEM, 1), ENCERRADA = SUBSTR(:2, CF.ORDEM, 1)\n"
            " WHERE CF.ID_COTACAO_COMPRA = (SELECT C.ID_COTACAO_COMPRA FROM "
            "ZEVRA_MAT.COTACAO_COMPRA "
            "C, ZEVRA_MAT.PROCESSO_COMPRA P WHERE P.ANO_PROCESSO = C.ANO_PROCESSO AND "
            "P.NUMERO_PROCESSO = C.NUMERO_PROCESSO AND P.DESCRICAO = :3)",
            {formatos, encerradas, descricao});
    }
    std::vector<std::string> Destinatarios(TF_Notify& notify) {
        std::vector<std::string> linhas;
        // Walking the rows moves the window's own cursor and leaves it at the end.
        data::TQuery& rows = *notify.qryDestinatario;
        for (rows.First(); !rows.Eof(); rows.Next())
            linhas.push_back(rows.FieldByName("CODIGO_CLIENTE").AsString() + " " +
                             rows.FieldByName("EMAIL").AsString());
        return linhas;
    }
    std::vector<std::string> Fila(const std::string& coluna) {
        std::vector<std::string> linhas;
        // The order by key gives the messages in the order of their keys, so a test can compare
        // whole lists. The values are read as text, so the column has to be a text one.
        for (const auto& linha : Session().query("SELECT " + coluna +
                                                 " FROM ZEVRA.NOTIFICACAO ORDER BY ID_NOTIFICACAO"))
            linhas.push_back(linha[0].isNull() ? "" : linha[0].text());
        return linhas;
    }
    std::string Processo(const std::string& descricao) {
        return Valor(
            "SELECT ANO_PROCESSO || '/' || NUMERO_PROCESSO FROM ZEVRA_MAT.PROCESSO_COMPRA "
            "WHERE DESCRICAO = '" +
            descricao + "'");
    }
};

TEST_F(ConviteTest, AnEmailedRequestIsQueuedWithItsFileAndPlaceholdersAndMarksTheParticipant) {
    // The path is kept outside the step because the file is checked again after the window and the
    // editor have closed.
    std::string arquivo;
    NoEditor(kParada, {[&] {
                 NaNotificacao([&](TF_Notify& notify) {
                     EXPECT_EQ(notify.edtAssunto->Text(), "Cotação de compra - Zevra Alimentos");
                     EXPECT_EQ(Destinatarios(notify),
                               std::vector<std::string>{"1007 purchasing@packline.example"});
                     // An ASSERT, because the lines below read the first attachment.
                     ASSERT_EQ(notify.lvAnexos->Count(), 1);
                     EXPECT_EQ(notify.lvAnexos->Items(0).Caption, "COTACAO.PDF");
                     arquivo = data::VarToStr(notify.listaAnexos.Objects(0)->caminhoArquivo);
                     // The template's text is replaced by one with all the placeholders, so a
                     // single queued message shows what each became.
                     notify.meMensagens->SetText(kTodas);
                     Envia(notify);
                 });
                 editor->EnviarProposta(2, FormatoEnvio::EMail, FormatoAnexo::Pdf);
             }});

    // The buyer's name is looked up instead of being written out, so the expected message follows
    // the demo data.
    const std::string comprador = Valor(
        "SELECT EN.NOME FROM ZEVRA_RH.FUNCIONARIO F, ZEVRA_VEN.ENTIDADE EN "
        "WHERE F.USERNAME = 'ANA' AND EN.ID_ENTIDADE = F.ID_ENTIDADE");
    // The second value is empty because a request to quote has no purchase order yet, hence the
    // two bars after the process. The link is the company's general one, as this participant is
    // not on the web process.
    EXPECT_EQ(Fila("MENSAGEM"),
              std::vector<std::string>{Processo(kParada) + "||" + comprador +
                                       "|contato@zevra.example|Zevra Alimentos Ltda|Avenida das "
                                       "Araucárias 1500|(41) 3300-1500|Packline|Kevin "
                                       "Hart|https://cotacao.zevra.example|COTACAO.PDF"});
    EXPECT_EQ(Fila("DESTINATARIO"), std::vector<std::string>{"purchasing@packline.example"});
    EXPECT_EQ(Valor("SELECT NOME_ARQUIVO FROM ZEVRA.NOTIFICACAO_ANEXO"), "COTACAO.PDF");
    const db::Bytes pdf = Session().queryValue("SELECT ANEXO FROM ZEVRA.NOTIFICACAO_ANEXO").bytes();
    // The first four bytes are the PDF signature, which shows that the document itself was stored
    // and not merely its name.
    EXPECT_EQ(std::string(pdf.begin(), pdf.begin() + 4), "%PDF");
    EXPECT_EQ(EnviouProposta(kParada, 2), "1");
    // The file was written into a folder of the send, removed with it; none in the current one.
    EXPECT_EQ(std::filesystem::path(arquivo).filename(), "COTACAO.PDF");
    EXPECT_NE(std::filesystem::path(arquivo).parent_path(), std::filesystem::current_path());
    // The queue holds its own copy of the bytes, so the file on disk is no longer needed once the
    // send is over.
    EXPECT_FALSE(std::filesystem::exists(arquivo));
    EXPECT_FALSE(std::filesystem::exists("COTACAO.PDF"));
}

TEST_F(ConviteTest, TheWorkbookGoesUnderTheNameTheTextsGiveAndADiscardedOneMarksNothing) {
    // The two steps differ in the ending: the window for participant 2 is closed without sending,
    // the one for participant 3 is sent. The checks below can then tell a discarded request from a
    // queued one in the same run.
    NoEditor(kParada, {[&] {
                           NaNotificacao([&](TF_Notify& notify) {
                               EXPECT_EQ(notify.lvAnexos->Items(0).Caption, "COTACAO.XLS");
                               notify.Close();
                           });
                           editor->EnviarProposta(2, FormatoEnvio::EMail, FormatoAnexo::Excel);
                       },
                       [&] {
                           NaNotificacao([&](TF_Notify& notify) { Envia(notify); });
                           editor->EnviarProposta(3, FormatoEnvio::EMail, FormatoAnexo::Excel);
                       }});

    EXPECT_EQ(EnviouProposta(kParada, 2), "0") << "discarded";
    EXPECT_EQ(EnviouProposta(kParada, 3), "1");
    // A single recipient, that of participant 3: the discarded window left nothing in the queue.
    EXPECT_EQ(Fila("DESTINATARIO"), std::vector<std::string>{"jbferreira@manutencao.example"});
    EXPECT_EQ(Valor("SELECT NOME_ARQUIVO FROM ZEVRA.NOTIFICACAO_ANEXO"), "COTACAO.XLS");
    const db::Value conteudo = Session().queryValue("SELECT ANEXO FROM ZEVRA.NOTIFICACAO_ANEXO");
    const std::string planilha = dir_.file("recebida.xlsx");
    // The stream is a temporary, destroyed at the end of this statement. The file is therefore
    // flushed and closed before SheetXml reads it.
    std::ofstream(planilha, std::ios::binary)
        .write(reinterpret_cast<const char*>(conteudo.bytes().data()),
               static_cast<std::streamsize>(conteudo.bytes().size()));
    // Looking for a cell value in the sheet's XML shows that the stored bytes are a readable
    // workbook with data in it.
    EXPECT_NE(report_test::SheetXml(planilha).find("<v>12</v>"), std::string::npos);
}

TEST_F(ConviteTest, APrintedRequestIsPreviewedAndStoresThePrintedSendingType) {
    NoEditor(kParada, {[&] {
                 // The preview takes the place of the notification window on this road, and
                 // closing it is enough for the send to go on.
                 QuandoModal<framework::TF_Preview>(
                     *editor, [](framework::TF_Preview& preview) { preview.B_Sair->Click(); });
                 editor->EnviarProposta(3, FormatoEnvio::Impresso, FormatoAnexo::Pdf);
             }});
    // Printing also writes the supplier's own record: its sending type becomes "F".
    EXPECT_EQ(Valor("SELECT FORMA_ENVIO_COTACAO FROM ZEVRA_MAT.FORNECEDOR "
                    "WHERE CODIGO_FORNECEDOR = 1008"),
              "F");
    // The mark is set although no message was queued, so a printed request counts as sent too.
    EXPECT_EQ(EnviouProposta(kParada, 3), "1");
    EXPECT_TRUE(Fila("DESTINATARIO").empty());
}

TEST_F(ConviteTest, InvitingAllTakesTheOpenEmailAndWebParticipantsWithoutFiles) {
    // Position 1 is printed and position 4 is closed, so both are left out. Positions 2, 3 and 5
    // remain, which are the three recipients below.
    Participantes(kReposicao, "IEWEE", "00010");
    NoEditor(kReposicao, {[&] {
                 NaNotificacao([&](TF_Notify& notify) {
                     EXPECT_EQ(Destinatarios(notify),
                               (std::vector<std::string>{"1002 pedidos@iguacu.example",
                                                         "1005 cotacoes@rolamentossul.example",
                                                         "1008 jbferreira@manutencao.example"}));
                     EXPECT_EQ(notify.lvAnexos->Count(), 0);
                     Envia(notify);
                 });
                 editor->b_EnviarConvite->Click();
             }});
    EXPECT_EQ(Fila("DESTINATARIO").size(), 3u);
    // An invitation carries no request file and leaves the sent mark alone, even for the three who
    // were queued.
    for (int ordem = 1; ordem <= 5; ++ordem)
        EXPECT_EQ(EnviouProposta(kReposicao, ordem), "0") << ordem;
}

// The panel's controls: a stored "W" shows as e-mail on a company without the web process.
TEST_F(ConviteTest, ThePanelsSendButtonAndAttachmentFormatFollowTheSendingFormat) {
    NoEditor(kParada, {[&] {
                 // One expected row for each participant, in panel order. The third is stored as
                 // web yet must look just like the second.
                 struct Caso {
                     const char* caption;
                     const char* hint;
                     bool anexo;
                 } casos[] = {
                     {"Imprimir Proposta", "Imprimir a Proposta Compra", false},
                     {"Enviar Proposta", "Enviar por E-mail a Proposta Compra", true},
                     {"Enviar Proposta", "Enviar por E-mail a Proposta Compra", true},
                 };
                 std::vector<std::vector<std::uint8_t>> figuras;
                 for (int n = 1; n <= 3; ++n) {
                     auto* botao = editor->CopiaDoParticipante(n).btnEnviarProposta();
                     auto* anexo = editor->CopiaDoParticipante(n).cmbFormatoAnexo();
                     ASSERT_TRUE(botao != nullptr && anexo != nullptr) << n;
                     // The panel is brought into line with the participant's format by this call,
                     // so it comes before the caption, hint and picture are read.
                     editor->ComboPropostaClick(n);
                     EXPECT_EQ(botao->Caption(), casos[n - 1].caption) << n;
                     EXPECT_EQ(botao->Hint(), casos[n - 1].hint) << n;
                     EXPECT_EQ(anexo->Visible(), casos[n - 1].anexo) << n;
                     figuras.push_back(botao->GlyphPicture());
                     // QImage gives a null image for data it cannot decode, so this catches an
                     // empty or damaged picture that a comparison alone would miss.
                     EXPECT_FALSE(QImage::fromData(figuras.back().data(),
                                                   static_cast<int>(figuras.back().size()))
                                      .isNull())
                         << n;
                 }
                 // The fax of the printed request, the envelope of both e-mailed ones.
                 EXPECT_NE(figuras[0], figuras[1]);
                 EXPECT_EQ(figuras[1], figuras[2]);
                 // The web type is not offered here, because this company does not use the web
                 // process. ConviteWebTest has the opposite case.
                 EXPECT_EQ(editor->ListaTiposEnvio(), "Impresso\nE-Mail");
             }});
}

TEST_F(ConviteTest, WithoutUpdateRightsNoInvitationCanBeSent) {
    // The user changes before the editor opens, so the editor works out its rights for this user.
    Connect("CARLA", 1);
    NoEditor(kParada, {[&] {
                 ASSERT_TRUE(editor->NO_Update);
                 EXPECT_FALSE(editor->b_EnviarConvite->Enabled());
             }});
}

TEST_F(ConviteTest, InvitationGallery) {
    NoEditor(kParada, {[&] {
                 NaNotificacao([&](TF_Notify& notify) {
                     // The window is captured as the user would see it and then closed without
                     // sending.
                     support::Gallery(notify, "notify-convite");
                     notify.Close();
                 });
                 editor->EnviarProposta(2, FormatoEnvio::EMail, FormatoAnexo::Pdf);
             }});
}

TEST_F(ConviteTest, InvitingAllWithNoParticipantToInviteSaysSo) {
    // With all three set to printed, nobody is left to invite by e-mail or web. The warning takes
    // the place of the notification window, so no action is arranged for one.
    Participantes(kParada, "III", "000");
    NoEditor(kParada, {[&] {
                 dialogs.Expect(ui::DialogKind::Warning,
                                "ATENÇÃO: Não existe(m) Fornecedor(es) Selecionado(s).");
                 editor->b_EnviarConvite->Click();
             }});
    EXPECT_TRUE(Fila("DESTINATARIO").empty());
}

// On the web process the company's option chooses the web template for everyone, and only a
// web participant gets its own link.
class ConviteWebTest : public ConviteTest {
  protected:
    void SetUp() override {
        ConviteTest::SetUp();
        // The base SetUp must have run first, since it provides the session. The address of the
        // service that makes the links points at the test's own HTTP server, so no outside service
        // is called. Template 2 is the one for web invitations.
        Session().execute(
            "UPDATE ZEVRA_MAT.PARAMETRO_MATERIAIS SET UTILIZA_PROCESSO_WEB = 1,\n"
            "       URL_CRIPTOGRAFIA_COTACAO = :1, URL_PROCESSO_WEB = "
            "'https://web.zevra.example/?c=',\n"
            "       ID_AUTO_TEXTO_PROCESSO_WEB = 2\n"
            " WHERE CODIGO_EMPRESA = 1",
            {servidor.Base() + "/cripto/"});
    }
    void Credenciais(const std::string& senha) {
        // The credentials sit on the HTTP client of the list window, so this is called from a
        // step, once the list is open. The server accepts or refuses by them, which lets a test
        // choose the outcome.
        lista->IdHTTP1.Username = "web";
        lista->IdHTTP1.Password = senha;
    }
    std::string IdParticipante(int ordem) {
        return Valor(
            "SELECT CF.ID_COTACAO_COMPRA_FORNECEDOR FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF, "
            "ZEVRA_MAT.COTACAO_COMPRA C, ZEVRA_MAT.PROCESSO_COMPRA P "
            "WHERE C.ID_COTACAO_COMPRA = CF.ID_COTACAO_COMPRA AND P.ANO_PROCESSO = "
            "C.ANO_PROCESSO AND P.NUMERO_PROCESSO = C.NUMERO_PROCESSO AND P.DESCRICAO = '" +
            std::string(kParada) + "' AND CF.ORDEM = " + std::to_string(ordem));
    }

    purchasing_test::ServidorHttp servidor;
};

TEST_F(ConviteWebTest, TheWebParticipantGetsItsLinkAndTheOthersTheCompanysUnderTheWebTemplate) {
    // The printed participant is left out, while the e-mail and the web one are invited together.
    // One send thus shows both kinds of link.
    Participantes(kParada, "IEW", "000");
    NoEditor(kParada, {[&] {
                 Credenciais("segredo");
                 NaNotificacao([&](TF_Notify& notify) {
                     // The subject is already that of the web template although one of the two
                     // recipients is an e-mail participant: the company's option decides, not the
                     // format.
                     EXPECT_EQ(notify.edtAssunto->Text(), "Ordem de compra - Zevra Alimentos");
                     notify.meMensagens->SetText("<LINK_COTACAO>");
                     Envia(notify);
                 });
                 editor->b_EnviarConvite->Click();
             }});
    // The e-mail participant gets the company's general address. The web one gets the address set
    // in SetUp, followed by "L" and its own key, so no other participant shares that link.
    EXPECT_EQ(Fila("MENSAGEM"),
              (std::vector<std::string>{"https://cotacao.zevra.example",
                                        "https://web.zevra.example/?c=L" + IdParticipante(3)}));
}

TEST_F(ConviteWebTest, AWebParticipantsButtonInvitesWithItsOwnPictureAndNoTermsOrFormat) {
    Participantes(kParada, "IEW", "000");
    NoEditor(kParada, {[&] {
                 std::vector<std::vector<std::uint8_t>> figuras;
                 // The pictures are gathered for all three formats, so the web one can be compared
                 // with both the printed and the e-mailed one.
                 for (int n = 1; n <= 3; ++n) {
                     editor->ComboPropostaClick(n);
                     figuras.push_back(
                         editor->CopiaDoParticipante(n).btnEnviarProposta()->GlyphPicture());
                 }
                 const auto web = editor->CopiaDoParticipante(3);
                 EXPECT_EQ(web.btnEnviarProposta()->Caption(), "Enviar Convite");
                 EXPECT_EQ(web.btnEnviarProposta()->Hint(),
                           "Enviar Convite por E-mail da Proposta Compra");
                 // The payment terms button and the attachment format are hidden for a web
                 // participant, who is sent a link instead of a file. The e-mail participant
                 // beside it keeps the terms button.
                 EXPECT_FALSE(web.btnCadastroPrazoPagamento()->Visible());
                 EXPECT_FALSE(web.cmbFormatoAnexo()->Visible());
                 EXPECT_TRUE(editor->CopiaDoParticipante(2).btnCadastroPrazoPagamento()->Visible());
                 EXPECT_FALSE(figuras[2].empty());
                 EXPECT_NE(figuras[2], figuras[0]);
                 EXPECT_NE(figuras[2], figuras[1]);
                 EXPECT_EQ(editor->ListaTiposEnvio(), "Impresso\nE-Mail\nWeb");
             }});
}

TEST_F(ConviteWebTest, ALinkTheServiceRefusesHandsNothingOver) {
    Participantes(kParada, "IEW", "000");
    NoEditor(kParada, {[&] {
                 Credenciais("errada");
                 // The error has to reach the caller, so a send that returns normally is reported
                 // as a failure. No window action is arranged, because the link is refused before
                 // a notification window opens.
                 try {
                     editor->EnviarProposta(3, FormatoEnvio::Web, FormatoAnexo::Pdf);
                     ADD_FAILURE() << "no error";
                 } catch (const rtl::Exception& e) {
                     EXPECT_EQ(e.Message(),
                               "Erro ao comunicar com o servidor referente ao Processo WEB!");
                 }
             }});
    // The queue stays empty and the mark stays 0, so the participant can be invited again.
    EXPECT_TRUE(Fila("DESTINATARIO").empty());
    EXPECT_EQ(EnviouProposta(kParada, 3), "0");
}

TEST(ConviteRegras, TheTemplateFollowsTheCompanysOptionNotTheParticipantsFormat) {
    purchasing::DadosEmpresaConvite dados;
    dados.assuntoCotacao = "cotação";
    dados.assuntoProcessoWeb = "web";
    // Only the value 1 turns the web template on, and then the quotation's own text does not
    // matter. The values 0 and 2 both fall back to the quotation template, and without one of
    // those there is no template at all.
    struct Caso {
        int web;
        double idAutoTexto;
        const char* assunto;  // none: the window's own
    } casos[] = {
        {1, 1, "web"}, {1, 0, "web"}, {0, 1, "cotação"}, {0, 0, nullptr}, {2, 1, "cotação"}};
    for (const Caso& caso : casos) {
        dados.idAutoTextoCotacao = caso.idAutoTexto;
        const auto modelo = purchasing::ModeloDoConvite(dados, caso.web);
        EXPECT_EQ(modelo.has_value(), caso.assunto != nullptr) << caso.web << caso.idAutoTexto;
        // The template is read just when there is one, since an empty optional must not be
        // dereferenced. The line above has already reported a mismatch.
        if (modelo && caso.assunto) {
            EXPECT_EQ(modelo->assunto, caso.assunto);
        }
    }
}

TEST(ConviteRegras, TheStatusPictureSaysClosedFinishedOnTheWebSentOrNothing) {
    purchasing::ParticipanteConvite p;
    // The rows overlap on purpose to fix the precedence. The first has all three flags set and
    // closed wins, the second drops that flag and finished on the web wins over sent. With no flag
    // set, both the picture and the hint are empty.
    struct Caso {
        int n;
        bool encerrada, encerradaWeb, enviou;
        const char* imagem;
        const char* hint;
    } casos[] = {
        {1, true, true, true, "ImageEncerradoAzul", "Cotação encerrada"},
        {2, false, true, true, "ImageEncerradoWebAmarelo", "Fornecedor finalizou digitação"},
        {3, false, false, true, "ImageCotacaoAzul", "Liberado para digitação de preços"},
        {4, false, false, false, "", ""},
    };
    // The same participant is used again, so all three flags are set on each pass and nothing
    // carries over from the case before.
    for (const Caso& caso : casos) {
        p.encerrada = caso.encerrada;
        p.encerradaWeb = caso.encerradaWeb;
        p.enviouProposta = caso.enviou;
        const purchasing::ImagemStatus status = purchasing::ImagemStatusFornecedor(caso.n, p);
        EXPECT_EQ(status.imagem, caso.imagem) << caso.n;
        EXPECT_EQ(status.hint, caso.hint) << caso.n;
    }
}

}  // namespace
