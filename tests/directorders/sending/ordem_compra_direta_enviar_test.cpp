// Sending the direct orders the list marked, on the module's own connection: an e-mail send
// queues one message per order with its placeholders and its PDF and marks exactly those
// orders, in the database and in the list's rows; the checks that stop a send before
// anything is rendered; a supplier without an address skipped alone; an attachment the queue
// cannot take leaves no message; the size limit; printed orders of two years previewed and
// marked together; the supplier row's choices carried to its orders, each only when changed.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "directorders/sending/envio_direto.h"
#include "directorders/sending/ordem_compra_direta_enviar.h"
#include "envio_fixture.h"
#include "orders/envio_email.h"
#include "preview_reader.h"
#include "readback.h"
#include "shell/zevra_query.h"

namespace {

using directorders::TF_OrdemCompraDiretaEnviar;
using directorders_test::Ordem;

constexpr Ordem k2026_15{2026, 15};  // Óleos Paraná, "W", approved, not sent
constexpr Ordem k2026_16{2026, 16};  // Rolamentos Sul, e-mail, sent
constexpr Ordem k2026_20{2026, 20};  // JB Manutenção, printed, sent
constexpr Ordem k2025_26{2025, 26};  // Rolemax, e-mail, no purchasing address, sent

constexpr const char* kPergunta =
    "Deseja enviar o E-Mail para todos os fornecedores selecionados ?";
// The grid's columns.
constexpr int kFormato = 2;
constexpr int kEnviar = 3;

class EnviarOrdemDiretaTest : public directorders_test::EnvioTest {
  protected:
    using Janela =
        std::unique_ptr<TF_OrdemCompraDiretaEnviar, void (*)(TF_OrdemCompraDiretaEnviar*)>;

    // The window as the list opens it over the orders it marked, with the list's rows.
    Janela Abre(const std::vector<Ordem>& ordens) {
        Marca(ordens);
        lista_ = shell::NewQuery(
            "SELECT ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, SITUACAO_COMPRA FROM "
            "ZEVRA_MAT.V_ORDEM_COMPRA_DIRETA ORDER BY ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA");
        lista_->SetCachedUpdates(true);
        lista_->Open();
        Janela janela(ui::CreateForm<TF_OrdemCompraDiretaEnviar>(nullptr),
                      [](TF_OrdemCompraDiretaEnviar* j) { j->Free(); });
        janela->SetListaOrdens(*lista_);
        janela->Q_FornecedorGrid->Open();
        janela->Show();
        return janela;
    }

    // Clicks "&Enviar" and closes each preview it opens; answers how many it opened.
    static int Envia(TF_OrdemCompraDiretaEnviar& janela) {
        int previas = 0;
        preview_test::ReadPreview(
            janela, [&] { janela.b_EnviarClick(nullptr); },
            [&](report::TPreviewForm&) { ++previas; });
        return previas;
    }

    // The supplier's row of the grid.
    static int Linha(TF_OrdemCompraDiretaEnviar& janela, double fornecedor) {
        data::TQuery& grade = *janela.Q_FornecedorGrid;
        int linha = 0;
        for (grade.First(); !grade.Eof(); grade.Next(), ++linha) {
            if (grade.FieldByName("CODIGO_FORNECEDOR").AsFloat() == fornecedor)
                return linha;
        }
        ADD_FAILURE() << "no row of supplier " << fornecedor;
        return -1;
    }

    std::string SituacaoNaLista(const Ordem& ordem) {
        EXPECT_TRUE(lista_->Locate("ANO_ORDEM_COMPRA;NUMERO_ORDEM_COMPRA",
                                   {data::Variant(ordem.ano), data::Variant(ordem.numero)}));
        return lista_->FieldByName("SITUACAO_COMPRA").AsString();
    }

    std::unique_ptr<data::TQuery> lista_;
};

// The template names every placeholder of the message; the direct orders have no process, so
// <NUMERO_PROCESSO> stays as written. Each order goes as its own message, dated by the day.
TEST_F(EnviarOrdemDiretaTest, EmailQueuesEachOrderWithItsTagsAndPdfAndMarksExactlyThoseOrders) {
    Executa(
        "UPDATE ZEVRA.AUTO_TEXTO SET MENSAGEM = '<NUMERO_ORDEM_COMPRA>|<RAZAO_SOCIAL_FORNECEDOR>|"
        "<NOME_VENDEDOR>|<RAZAO_SOCIAL_EMPRESA>|<FONE_EMPRESA>|<lista_anexo>|<NUMERO_PROCESSO>' "
        "WHERE ID_AUTO_TEXTO = 2");
    auto janela = Abre({k2026_15, k2026_16, k2026_20});
    ui::TcxGridTableView& grade = *janela->DBTVFornecedor;
    ASSERT_EQ(grade.RowCount(), 3);
    // A supplier whose every order is sent comes unticked; the user ticks one of them.
    EXPECT_EQ(janela->Q_FornecedorGrid->RecordCount(), 3);
    janela->Q_FornecedorGrid->First();
    for (const auto& [fornecedor, marcado] :
         {std::pair{1009.0, 1}, std::pair{1005.0, 0}, std::pair{1008.0, 0}}) {
        ASSERT_TRUE(
            janela->Q_FornecedorGrid->Locate("CODIGO_FORNECEDOR", data::Variant(fornecedor)));
        EXPECT_EQ(janela->Q_FornecedorGrid->FieldByName("ENVIAR_ORDEM").AsInteger(), marcado)
            << fornecedor;
    }
    ASSERT_TRUE(grade.CellToggled(Linha(*janela, 1005), kEnviar));

    const long antes = Notificacoes();
    dialogs.Expect(ui::DialogKind::Confirmation, kPergunta, ui::mrYes);
    EXPECT_EQ(Envia(*janela), 0) << "nothing printed goes";
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(dialogs.Pending(), 0u);

    const auto fila = Linhas(
        "SELECT N.CHAVE, N.ID_PROCESSO_NOTIFICACAO, TO_CHAR(N.DATA_CRIACAO, 'HH24:MI'), "
        "TRUNC(N.DATA_CRIACAO) - TRUNC(SYSDATE), N.USUARIO_CRIACAO, N.TIPO, N.REMETENTE, "
        "N.DESTINATARIO, N.ASSUNTO, N.MENSAGEM, N.ENVIADO, N.TABELA, N.CODIGO_EMPRESA, "
        "(SELECT LISTAGG(A.NOME_ARQUIVO, ',') WITHIN GROUP (ORDER BY A.ID_NOTIFICACAO_ANEXO) "
        "FROM ZEVRA.NOTIFICACAO_ANEXO A WHERE A.ID_NOTIFICACAO = N.ID_NOTIFICACAO) "
        "FROM ZEVRA.NOTIFICACAO N ORDER BY N.ID_NOTIFICACAO");
    ASSERT_EQ(static_cast<long>(fila.size()), antes + 2);
    const std::string empresa =
        Valor("SELECT RAZAO_SOCIAL || '|' || FONE FROM ZEVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1")
            .text();
    struct Esperado {
        const char* chave;
        const char* fornecedor;
        double codigo;
    };
    for (const Esperado& e :
         {Esperado{"202615", "Óleos Paraná", 1009}, Esperado{"202616", "Rolamentos Sul", 1005}}) {
        const auto& n = fila[static_cast<std::size_t>(antes) + (e.codigo == 1009 ? 0 : 1)];
        SCOPED_TRACE(e.chave);
        const auto vendedor = Valor(
            "SELECT NVL(NOME_VENDEDOR, '') FROM ZEVRA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :1",
            {e.codigo});
        const std::string destinatario =
            Valor(
                "SELECT LISTAGG(EMAIL, ';') WITHIN GROUP (ORDER BY ORDEM, ID_ENTIDADE_EMAIL) "
                "FROM ZEVRA_VEN.ENTIDADE_EMAIL M, ZEVRA_MAT.FORNECEDOR F WHERE "
                "F.CODIGO_FORNECEDOR = :1 AND M.ID_ENTIDADE = F.ID_ENTIDADE AND "
                "NVL(M.TIPO_MAIL, 'CP') = 'CP'",
                {e.codigo})
                .text();
        EXPECT_EQ(n[0].text(), e.chave);
        EXPECT_EQ(n[1].asInteger(), 2);
        EXPECT_EQ(n[2].text(), "00:00") << "the day alone";
        EXPECT_EQ(n[3].asInteger(), 0) << "today";
        EXPECT_EQ(n[4].text(), "ANA");
        EXPECT_EQ(n[5].text(), "E");
        EXPECT_EQ(n[6].text(), "compras@zevra.example") << "the process's default sender";
        EXPECT_EQ(n[7].text(), destinatario);
        EXPECT_EQ(n[8].text(), "Ordem de compra - Zevra Alimentos");
        const std::string ordem =
            std::string(e.chave).substr(0, 4) + "/" + std::string(e.chave).substr(4);
        EXPECT_EQ(n[9].text(), ordem + "|" + e.fornecedor + "|" +
                                   (vendedor.isNull() ? "" : vendedor.text()) + "|" + empresa +
                                   "|ORDEM_COMPRA.PDF|<NUMERO_PROCESSO>");
        EXPECT_EQ(n[10].asInteger(), 0);
        EXPECT_EQ(n[11].text(), "ZEVRA_MAT.ORDEM_COMPRA");
        EXPECT_EQ(n[12].asInteger(), 1);
        EXPECT_EQ(n[13].text(), "ORDEM_COMPRA.PDF");
    }

    // The first order's PDF as the supplier reads it.
    const auto pdf = Linhas(
        "SELECT A.ANEXO FROM ZEVRA.NOTIFICACAO_ANEXO A, ZEVRA.NOTIFICACAO N WHERE "
        "A.ID_NOTIFICACAO = N.ID_NOTIFICACAO AND N.CHAVE = '202615'");
    ASSERT_EQ(pdf.size(), 1u);
    const std::string arquivo = dir_.file("202615.pdf");
    std::ofstream(arquivo, std::ios::binary)
        << std::string(pdf[0][0].bytes().begin(), pdf[0][0].bytes().end());
    const std::string texto = report_test::PdfText(arquivo);
    EXPECT_NE(texto.find("Ordem de Compra Nº 2026/15"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Óleos Vegetais Paraná Ltda"), std::string::npos);
    EXPECT_NE(report_test::LineWith(texto, "Total:").find("4.976,00"), std::string::npos)
        << "the order's own total";

    EXPECT_EQ(Envio(k2026_15), "1 today");
    EXPECT_EQ(Envio(k2026_16), "1 today") << "ticked again, sent again";
    EXPECT_EQ(Envio(k2026_20), "1 before") << "left unticked";
    EXPECT_EQ(SituacaoNaLista(k2026_15), "Aguardando Recebimento");
    EXPECT_EQ(SituacaoNaLista(k2026_16), "Aguardando Recebimento");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ZEVRA_MAT.ORDEM_COMPRA WHERE DATA_ENVIO = TRUNC(SYSDATE)")
                  .asInteger(),
              2);
}

// What stops the send stops it before anything is rendered, queued or marked, and the printed
// order ticked with it is not previewed.
struct Parada {
    const char* nome;
    const char* ajuste;
    ui::DialogKind tipo;
    const char* mensagem;
};

class ParadaDoEnvio : public EnviarOrdemDiretaTest, public ::testing::WithParamInterface<Parada> {};

TEST_P(ParadaDoEnvio, StopsBeforeRenderingAndMarksNothing) {
    Executa(GetParam().ajuste);
    auto janela = Abre({k2026_15, k2026_20});
    janela->b_SelecionarTodosClick(nullptr);
    const long antes = Notificacoes();
    dialogs.Expect(ui::DialogKind::Confirmation, kPergunta, ui::mrYes)
        .Expect(GetParam().tipo, GetParam().mensagem);
    EXPECT_EQ(Envia(*janela), 0);
    EXPECT_EQ(Notificacoes(), antes);
    EXPECT_EQ(Envio(k2026_15), "0");
    EXPECT_EQ(Envio(k2026_20), "1 before");
    EXPECT_EQ(SituacaoNaLista(k2026_15), "Aprovado");
}

// clang-format off
const Parada kParadas[] = {
    {"NoTemplate",
     "UPDATE ZEVRA_MAT.PARAMETRO_MATERIAIS SET ID_AUTO_TEXTO_ORDEM_COMPRA = NULL WHERE CODIGO_EMPRESA = 1",
     ui::DialogKind::Error,
     "ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra, aba Compras nos Parâmetros "
     "Materiais. Por favor verifique."},
    {"TemplateOfAnotherNotificationProcess",
     "UPDATE ZEVRA_MAT.PARAMETRO_MATERIAIS SET ID_AUTO_TEXTO_ORDEM_COMPRA = 5 WHERE CODIGO_EMPRESA = 1",
     ui::DialogKind::Error,
     "ATENÇÃO! Não foi encontrado o cadastro de Processo de Notificação. Por favor verifique."},
    {"NoSender",
     "UPDATE ZEVRA.PROCESSO_NOTIFICACAO SET REMETENTE_DEFAULT = NULL WHERE ID_PROCESSO_NOTIFICACAO = 2",
     ui::DialogKind::Error,
     "ATENÇÃO! O Remetente não foi informado no cadastro de Processo notificação. Por favor "
     "verifique."},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Checks, ParadaDoEnvio, ::testing::ValuesIn(kParadas),
                         [](const auto& info) { return std::string(info.param.nome); });

// A supplier without a purchasing address is reported and skipped; the others go. A file over
// the limit goes out of its message, which is still queued, with the warning naming it and its
// order.
TEST_F(EnviarOrdemDiretaTest, ASupplierWithoutAddressIsSkippedAndAPdfOverTheLimitStaysOut) {
    Executa(
        "UPDATE ZEVRA_MAT.PARAMETRO_MATERIAIS SET TAMANHO_MAXIMO_ANEXO = 0 WHERE "
        "CODIGO_EMPRESA = 1");
    auto janela = Abre({k2025_26, k2026_15});
    janela->b_SelecionarTodosClick(nullptr);
    const long antes = Notificacoes();
    dialogs.Expect(ui::DialogKind::Confirmation, kPergunta, ui::mrYes)
        .Expect(ui::DialogKind::Warning,
                "ATENÇÃO: O fornecedor Rolemax não tem e-mail de compras cadastrado. A ordem de "
                "compra 2025/26 não foi enviada.")
        .Expect(ui::DialogKind::Warning,
                "ATENÇÃO: Cada arquivo anexado deverá ter no máximo 0 Mb.\rOs Arquivos abaixo não "
                "serão anexados.\rArquivo: ORDEM_COMPRA.PDF Ordem Compra: 15");
    EXPECT_EQ(Envia(*janela), 0);
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(Notificacoes(), antes + 1);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ZEVRA.NOTIFICACAO_ANEXO").asInteger(), 0);
    EXPECT_EQ(Valor("SELECT MENSAGEM FROM ZEVRA.NOTIFICACAO WHERE CHAVE = '202615'").text(),
              "Prezado fornecedor, segue em anexo a ordem de compra aprovada: ")
        << "no attachment to list";
    EXPECT_EQ(Envio(k2025_26), "1 before");
    EXPECT_EQ(Envio(k2026_15), "1 today");
}

// The order PDF that the queue cannot take: its message is undone whole and reported, and the
// order stays unsent.
TEST_F(EnviarOrdemDiretaTest, AnAttachmentTheQueueCannotTakeLeavesNoMessage) {
    orders::EnvioEmail envio;
    envio.processo.codigoEmpresa = 1;
    envio.remetente = "compras@zevra.example";
    envio.faltaDeModelo = orders::FaltaDeModelo::Detalhada;
    const double entidade =
        Valor("SELECT ID_ENTIDADE FROM ZEVRA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 1009")
            .asReal();
    const orders::FornecedorEmail fornecedor{{2026, 15, entidade, 1}, "Óleos Paraná", ""};
    orders::PastaEnvio pasta;
    std::string aviso;
    const long antes = Notificacoes();
    const auto resultado = orders::EnviaOrdemPorEmail(
        envio, fornecedor, pasta,
        [this](const std::string& pdf) {
            // The renderer leaves no file behind.
            dialogs.Expect(
                ui::DialogKind::Error,
                "Erro ao gerar Anexo Notificação. Erro: Não foi possível ler o arquivo " + pdf +
                    ": o arquivo não existe mais.");
        },
        aviso);
    EXPECT_EQ(resultado, orders::ResultadoEmail::NaoEnfileirado);
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(Notificacoes(), antes);
    EXPECT_EQ(Envio(k2026_15), "0");
}

// Printed orders of two years are previewed together and each is marked; the supplier row's
// send form, chosen in the grid, goes to its orders.
TEST_F(EnviarOrdemDiretaTest, PrintedOrdersOfTwoYearsArePreviewedAndMarkedTogether) {
    auto janela = Abre({k2025_26, k2026_20});
    ASSERT_TRUE(janela->DBTVFornecedor->CellEdited(Linha(*janela, 1011), kFormato, "Impresso"));
    janela->b_SelecionarTodosClick(nullptr);
    EXPECT_EQ(Envia(*janela), 1) << "no question: nothing goes by e-mail";
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Envio(k2025_26), "1 today");
    EXPECT_EQ(Envio(k2026_20), "1 today");

    // The preview's orders, as key 1 holds them.
    orders::DocumentoOrdemCompra documento(1, 0, 0, directorders::DocumentoDireto());
    const std::string pdf = dir_.file("impressos.pdf");
    documento.ExportaPdf(pdf);
    const std::string texto = report_test::PdfText(pdf);
    EXPECT_NE(texto.find("Ordem de Compra Nº 2025/26"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Ordem de Compra Nº 2026/20"), std::string::npos);
}

// No to the question sends no e-mail and still previews the printed order; a supplier
// unticked in the grid sends nothing.
TEST_F(EnviarOrdemDiretaTest, NoToTheQuestionStillPreviewsThePrintedOrders) {
    auto janela = Abre({k2026_15, k2026_16, k2026_20});
    janela->b_SelecionarTodosClick(nullptr);
    ASSERT_TRUE(janela->DBTVFornecedor->CellToggled(Linha(*janela, 1005), kEnviar));
    const long antes = Notificacoes();
    dialogs.Expect(ui::DialogKind::Confirmation, kPergunta, ui::mrNo);
    EXPECT_EQ(Envia(*janela), 1);
    EXPECT_EQ(Notificacoes(), antes);
    EXPECT_EQ(Envio(k2026_15), "0");
    EXPECT_EQ(Envio(k2026_16), "1 before");
    EXPECT_EQ(Envio(k2026_20), "1 today");

    // Nothing ticked: refused.
    ASSERT_TRUE(janela->DBTVFornecedor->CellToggled(Linha(*janela, 1009), kEnviar));
    ASSERT_TRUE(janela->DBTVFornecedor->CellToggled(Linha(*janela, 1008), kEnviar));
    dialogs.Expect(
        ui::DialogKind::Error,
        "É necessário informar o(s) fornecedor(es) que deseja enviar a ordem de compra !");
    EXPECT_EQ(Envia(*janela), 0);
    EXPECT_EQ(dialogs.Pending(), 0u);
}

// A supplier with an order sent and one not: choosing its send form reaches both orders and
// leaves the sent one unticked; its tick reaches both.
TEST_F(EnviarOrdemDiretaTest, TheSendFormLeavesAnOrderAlreadySentUnticked) {
    Executa(
        "UPDATE ZEVRA_MAT.ORDEM_COMPRA SET CODIGO_FORNECEDOR = 1009 "
        "WHERE ANO_ORDEM_COMPRA = 2026 AND NUMERO_ORDEM_COMPRA = 16");
    auto janela = Abre({k2026_15, k2026_16});
    const auto ordens = [&] {
        std::vector<std::string> linhas;
        data::TQuery& q = *janela->Q_Fornecedor;
        for (q.First(); !q.Eof(); q.Next())
            linhas.push_back(q.FieldByName("ORDEM_COMPRA_FORNECEDOR").AsString() + " " +
                             q.FieldByName("FORMA_ENVIO").AsString() + " " +
                             q.FieldByName("ENVIAR_ORDEM").AsString());
        return linhas;
    };
    ASSERT_TRUE(janela->DBTVFornecedor->CellEdited(Linha(*janela, 1009), kFormato, "Impresso"));
    EXPECT_EQ(ordens(), (std::vector<std::string>{"2026/15 Impresso 1", "2026/16 Impresso 0"}));
    ASSERT_TRUE(janela->DBTVFornecedor->CellToggled(Linha(*janela, 1009), kEnviar));
    EXPECT_EQ(ordens(), (std::vector<std::string>{"2026/15 Impresso 0", "2026/16 Impresso 0"}));
    ASSERT_TRUE(janela->DBTVFornecedor->CellToggled(Linha(*janela, 1009), kEnviar));
    EXPECT_EQ(ordens(), (std::vector<std::string>{"2026/15 Impresso 1", "2026/16 Impresso 1"}));
}

}  // namespace
