// Sending purchase orders against a demo database: an e-mail send queues the order PDF and the
// requests' flagged attachments and marks the order sent with it; the size limit; the checks
// that stop a send or skip a supplier; the printed document over orders of two years, its
// header hook once per order however many pages; and the window's road for a "W" participant.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "framework/preview.h"
#include "pdf_texto.h"
#include "processos_fixture.h"
#include "purchasing/cotacao_compra_enviar_ordem_compra.h"
#include "purchasing/cotacao_compra_enviar_ordem_compra_envio.h"
#include "purchasing/cotacao_compra_enviar_ordem_compra_relatorio.h"
#include "quando_modal.h"
#include "report/prepared_report.h"
#include "support/module_test.h"

namespace {

using purchasing::ChaveOrdem;
using purchasing::DocumentoOrdemCompra;
using purchasing::PastaEnvio;

// The demo's approved order that is not sent yet, with its process and supplier.
struct OrdemDemo {
    double anoProcesso, numeroProcesso, ano, numero, idEntidade;
    std::string fornecedor;
};

// Runs each send against the demo's first unsent approved order. SetUp fills ordem and envio from
// that row, a test then changes the data through owner_, and Envia performs the whole e-mail send.
// The results are read back through owner_ with Valor, Enviada and Notificacoes. Tests that change
// envio or the template must put them back before the next Envia in the same test, since the
// members are shared by all its calls.
class EnviarOrdemCompraTest : public support::ModuleTest {
  protected:
    void SetUp() override {
        ModuleTest::SetUp();
        owner_ = db::Session::openAsOwner(path_);
        // The ordering makes the choice repeatable: of several unsent approved orders, the lowest
        // year and number is used.
        const auto linhas = owner_->query(
            "SELECT O.ANO_PROCESSO, O.NUMERO_PROCESSO, O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, "
            "F.ID_ENTIDADE, F.RAZAO_SOCIAL, O.CODIGO_EMPRESA "
            "FROM ZEVRA_MAT.ORDEM_COMPRA O, ZEVRA_MAT.FORNECEDOR F "
            "WHERE O.APROVADO = 'S' AND O.ENVIADA = 0 "
            "AND F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR "
            "ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA");
        // The assertion leaves SetUp at once when there is no row, so front() below is not called
        // on an empty result.
        ASSERT_FALSE(linhas.empty()) << "the demo has an approved order to send";
        const auto& l = linhas.front();
        ordem = {l[0].asReal(), l[1].asReal(), l[2].asReal(),
                 l[3].asReal(), l[4].asReal(), l[5].text()};
        // The company is the seventh selected column, after the supplier's name; changing the
        // select list means changing these indexes too.
        envio.processo = {ordem.anoProcesso, ordem.numeroProcesso, l[6].asReal()};
        envio.processoCompra = "processo";
        envio.remetente = "compras@zevra.example";
    }

    // A null reads as -1, which can be mistaken neither for the 0 of an unsent order nor for the 1
    // of a sent one.
    double Valor(const std::string& sql, const std::vector<db::Value>& binds = {}) {
        const db::Value v = owner_->queryValue(sql, binds);
        return v.isNull() ? -1 : v.asReal();
    }
    int Enviada(double ano, double numero) {
        return static_cast<int>(
            Valor("SELECT ENVIADA FROM ZEVRA_MAT.ORDEM_COMPRA WHERE ANO_ORDEM_COMPRA = :1 "
                  "AND NUMERO_ORDEM_COMPRA = :2",
                  {ano, numero}));
    }
    // Counts the whole table, so tests take the number before a send and compare the difference.
    double Notificacoes() { return Valor("SELECT COUNT(*) FROM ZEVRA.NOTIFICACAO"); }

    // A flagged attachment (or not) of a request bound to the process of that year.
    void Anexo(const std::string& nome, const std::string& conteudo, int enviar = 1,
               double anoProcesso = 0) {
        // The row is built from a select on the request, so a process without a request gets no
        // attachment and no error is raised. The lowest request number of the process is used; a
        // year of 0 stands for the demo order's own process.
        owner_->execute(
            "INSERT INTO ZEVRA_MAT.SOLICITACAO_COMPRA_ANEXOS (ID_SOLICITACAO_COMPRA_ANEXOS, "
            "ANO_SOLICITACAO, NUMERO_SOLICITACAO, NOME_ARQUIVO, ANEXO, ENVIAR_FORNECEDOR) "
            "SELECT ZEVRA_MAT.SQ_SOLICITACAO_COMPRA_ANEXOS.NEXTVAL, S.ANO_SOLICITACAO, "
            "S.NUMERO_SOLICITACAO, :1, :2, :3 FROM ZEVRA_MAT.SOLICITACAO_COMPRA S "
            "WHERE S.NUMERO_SOLICITACAO = (SELECT MIN(NUMERO_SOLICITACAO) FROM "
            "ZEVRA_MAT.SOLICITACAO_COMPRA WHERE ANO_PROCESSO = :4 AND NUMERO_PROCESSO = :5)",
            {nome, db::Value::blob(db::Bytes(conteudo.begin(), conteudo.end())), enviar,
             anoProcesso == 0 ? ordem.anoProcesso : anoProcesso, ordem.numeroProcesso});
    }

    // The attachments are read again on each call, so files added with Anexo just before are
    // included. The folder is local and ends with the call, also when the send throws; only its
    // path is kept in pastaUsada. The order is listed under the same first argument, 2, that the
    // document is later built with.
    purchasing::ResultadoEmail Envia(std::string& aviso, int* pdfs = nullptr) {
        PastaEnvio pasta;
        pastaUsada = pasta.Caminho();
        envio.anexos = purchasing::LeAnexosProcesso(envio.processo);
        purchasing::ListaOrdens(2, {{ordem.ano, ordem.numero}});
        const purchasing::FornecedorEmail fornecedor{
            {ordem.ano, ordem.numero, ordem.idEntidade}, ordem.fornecedor, "vendedor"};
        return purchasing::EnviaOrdemPorEmail(
            envio, fornecedor, pasta,
            [&](const std::string& pdf) {
                // Counted before the export, so even a rendering that fails shows up as an
                // attempt.
                if (pdfs != nullptr)
                    ++*pdfs;
                DocumentoOrdemCompra(2, ordem.ano, ordem.numero).ExportaPdf(pdf);
            },
            aviso);
    }

    std::unique_ptr<db::Session> owner_;
    OrdemDemo ordem{};
    purchasing::EnvioEmail envio;
    // Only the path outlives the send, which lets a test check that the folder itself is gone.
    std::filesystem::path pastaUsada;
};

TEST_F(EnviarOrdemCompraTest, EmailQueuesThePdfAndFlaggedAttachmentsAndMarksTheOrder) {
    Anexo("especificacao.txt", "primeira");
    // Without its directories this name equals the one above. Both files must still arrive, each
    // with its own content.
    Anexo("../../especificacao.txt", "segunda");
    // Nothing is left of this name once the path is taken off, so it is reported in aviso while
    // the other files go on.
    Anexo("/", "sem nome");
    // The flag 0 keeps this file out of the expected list below.
    Anexo("interno.txt", "nao vai", 0);
    const double antes = Notificacoes();
    std::string aviso;
    ASSERT_EQ(Envia(aviso), purchasing::ResultadoEmail::Enfileirado);
    EXPECT_FALSE(std::filesystem::exists(pastaUsada)) << "the send's folder is removed";
    EXPECT_NE(aviso.find("Nome de arquivo inválido"), std::string::npos) << aviso;

    EXPECT_EQ(Notificacoes(), antes + 1);
    // Newest first, so the front row is the notification this send has just queued.
    const auto n = owner_->query(
        "SELECT ID_NOTIFICACAO, REMETENTE, DESTINATARIO, TABELA, CHAVE, ASSUNTO, MENSAGEM, "
        "ID_PROCESSO_NOTIFICACAO FROM ZEVRA.NOTIFICACAO ORDER BY ID_NOTIFICACAO DESC");
    const auto& linha = n.front();
    EXPECT_EQ(linha[1].text(), "compras@zevra.example");
    EXPECT_FALSE(linha[2].text().empty());
    EXPECT_EQ(linha[3].text(), "ZEVRA_MAT.ORDEM_COMPRA");
    // The key is the year and the number run together without a separator: year 2026 and number 41
    // would give "202641".
    EXPECT_EQ(linha[4].text(), std::to_string(static_cast<int>(ordem.ano)) +
                                   std::to_string(static_cast<int>(ordem.numero)));
    EXPECT_EQ(linha[5].text(), "Ordem de compra - Zevra Alimentos");
    EXPECT_NE(linha[6].text().find("ORDEM_COMPRA.PDF"), std::string::npos) << linha[6].text();
    EXPECT_EQ(linha[7].asInteger(), 2);

    // The order of the ids is the order of attaching, which puts the PDF first and the requests'
    // files after it.
    const auto anexos = owner_->query(
        "SELECT NOME_ARQUIVO, ANEXO FROM ZEVRA.NOTIFICACAO_ANEXO WHERE ID_NOTIFICACAO = :1 "
        "ORDER BY ID_NOTIFICACAO_ANEXO",
        {linha[0]});
    std::vector<std::string> nomes;
    for (const auto& anexo : anexos)
        nomes.push_back(anexo[0].text());
    // The demo's technical sheet of the process's request comes before the test's files.
    EXPECT_EQ(nomes, (std::vector<std::string>{"ORDEM_COMPRA.PDF", "especificacao_gordura.txt",
                                               "especificacao.txt", "especificacao.txt"}));
    auto texto = [](const db::Value& v) { return std::string(v.bytes().begin(), v.bytes().end()); };
    // Stops the test here if the count is off, because the fixed indexes 2 and 3 below would
    // otherwise reach past the end.
    ASSERT_EQ(anexos.size(), 4u);
    EXPECT_EQ(texto(anexos[2][1]), "primeira");
    EXPECT_EQ(texto(anexos[3][1]), "segunda");

    const std::string pdf = (dir_.path() / "lido.pdf").string();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before PdfTexto opens it.
    std::ofstream(pdf, std::ios::binary) << texto(anexos[0][1]);
    const std::string lido = PdfTexto(pdf);
    const std::string numero = std::to_string(static_cast<int>(ordem.ano)) + "/" +
                               std::to_string(static_cast<int>(ordem.numero));
    EXPECT_NE(lido.find("Ordem de Compra Nº " + numero), std::string::npos) << lido;
    EXPECT_NE(lido.find(ordem.fornecedor), std::string::npos);
    EXPECT_NE(lido.find("Sub Total:"), std::string::npos);
    EXPECT_NE(lido.find("Página 1 de 1"), std::string::npos);

    EXPECT_EQ(Enviada(ordem.ano, ordem.numero), 1);
    // The order checked above already accounts for the 1, so any other order marked today would
    // raise the count. The comparison also requires a DATA_ENVIO without a time of day.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ZEVRA_MAT.ORDEM_COMPRA WHERE APROVADO = 'S' AND "
                    "ENVIADA = 1 AND DATA_ENVIO = TRUNC(SYSDATE)"),
              1)
        << "only that order is marked sent today";
}

TEST_F(EnviarOrdemCompraTest, AttachmentsOfAnotherYearsProcessOfTheSameNumberStayOut) {
    const double outroAno = ordem.anoProcesso - 1;
    // Copies the demo's process under the year before and keeps its number, so the two differ by
    // year in their key.
    owner_->execute(
        "INSERT INTO ZEVRA_MAT.PROCESSO_COMPRA (ANO_PROCESSO, NUMERO_PROCESSO, DATA_ABERTURA, "
        "DESCRICAO, SITUACAO, CODIGO_USUARIO, CODIGO_EMPRESA) "
        "SELECT :1, NUMERO_PROCESSO, DATA_ABERTURA - 365, 'ano anterior', 'D', CODIGO_USUARIO, "
        "CODIGO_EMPRESA FROM ZEVRA_MAT.PROCESSO_COMPRA WHERE ANO_PROCESSO = :2 AND "
        "NUMERO_PROCESSO = :3",
        {outroAno, ordem.anoProcesso, ordem.numeroProcesso});
    // Binds a request that has no process yet to the copied one; without it Anexo would find no
    // request to attach to.
    owner_->execute(
        "UPDATE ZEVRA_MAT.SOLICITACAO_COMPRA SET ANO_PROCESSO = :1, NUMERO_PROCESSO = :2 "
        "WHERE NUMERO_SOLICITACAO = (SELECT MIN(NUMERO_SOLICITACAO) FROM "
        "ZEVRA_MAT.SOLICITACAO_COMPRA WHERE ANO_PROCESSO IS NULL)",
        {outroAno, ordem.numeroProcesso});
    // Flagged for the supplier like the files that do go, so only the year of the process can keep
    // it out.
    Anexo("outro.txt", "do ano anterior", 1, outroAno);
    for (const auto& anexo : purchasing::LeAnexosProcesso(envio.processo))
        EXPECT_NE(anexo.nomeArquivo, "outro.txt");
}

// The limit in megabytes: exactly the limit is attached, a byte more refused; with 0 only an
// empty file passes. The PDF counts like any other file.
TEST_F(EnviarOrdemCompraTest, SizeLimit) {
    constexpr std::size_t kMb = 1048576;
    struct Caso {
        double limite;
        std::size_t tamanho;
        bool anexado;
    };
    // The first pair sits on both sides of the one megabyte edge, 1048576 and 1048577 bytes. The
    // second pair does the same for a limit of 0, with one byte and none.
    for (const Caso caso :
         {Caso{1, kMb, true}, Caso{1, kMb + 1, false}, Caso{0, 1, false}, Caso{0, 0, true}}) {
        PastaEnvio pasta;
        // The PDF and the attachment get the same size, so a case either attaches both or refuses
        // both, hence the 2 or 0 expected below.
        const std::string pdf = pasta.Grava("ORDEM_COMPRA.PDF", db::Bytes(caso.tamanho, 'p'));
        const purchasing::AnexoSolicitacao anexo{2026, 7, "grande.bin",
                                                 db::Bytes(caso.tamanho, 'a')};
        // The 15 is the process number that identifies the PDF in the refusal text; the attachment
        // is identified by its request, 2026/7.
        const auto montado = purchasing::MontaAnexos(pasta, pdf, {anexo}, caso.limite, 15);
        SCOPED_TRACE(std::to_string(caso.limite) + " MB, " + std::to_string(caso.tamanho));
        EXPECT_EQ(montado.anexos.size(), caso.anexado ? 2u : 0u);
        EXPECT_EQ(montado.recusados.empty(), caso.anexado);
        if (!caso.anexado)
            EXPECT_EQ(montado.recusados,
                      "Arquivo: ORDEM_COMPRA.PDF Processo: 15, Arquivo: grande.bin Solicitação: "
                      "2026/7");
    }
    // A fractional limit is written with a decimal comma, and the lines of the warning are parted
    // by a carriage return alone.
    EXPECT_EQ(purchasing::AvisoAnexosRecusados(0.5, "Arquivo: x"),
              "ATENÇÃO: Cada arquivo anexado deverá ter no máximo 0,5 Mb.\rOs Arquivos abaixo não "
              "serão anexados.\rArquivo: x");
}

// A missing template or sender stops the send before anything is rendered, queued or marked;
// a supplier without a purchasing address is skipped alone.
TEST_F(EnviarOrdemCompraTest, ChecksComeBeforeRendering) {
    const double antes = Notificacoes();
    // One counter runs through all three sends, so the single check at the end proves that none of
    // them began to render.
    int pdfs = 0;
    std::string aviso;

    // Blanks alone count as a missing sender.
    envio.remetente = "  ";
    EXPECT_THROW(Envia(aviso, &pdfs), purchasing::EEnvioInterrompido);
    // Restored so that the next exception can come only from the missing template.
    envio.remetente = "compras@zevra.example";

    owner_->execute(
        "UPDATE ZEVRA_MAT.PARAMETRO_MATERIAIS SET ID_AUTO_TEXTO_ORDEM_COMPRA = NULL "
        "WHERE CODIGO_EMPRESA = :1",
        {envio.processo.codigoEmpresa});
    // A try block instead of EXPECT_THROW, because the message and the dialog type of the
    // exception are checked too.
    try {
        Envia(aviso, &pdfs);
        ADD_FAILURE() << "a send without template goes on";
    } catch (const purchasing::EEnvioInterrompido& e) {
        EXPECT_STREQ(e.what(),
                     "ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra nos "
                     "Parâmetros Materiais. Por favor verifique.");
        EXPECT_EQ(e.Tipo(), ui::TMsgDlgType::mtError);
    }
    // A template is needed again here, or the send would stop before it looked for the recipient.
    owner_->execute(
        "UPDATE ZEVRA_MAT.PARAMETRO_MATERIAIS SET ID_AUTO_TEXTO_ORDEM_COMPRA = 2 "
        "WHERE CODIGO_EMPRESA = :1",
        {envio.processo.codigoEmpresa});

    owner_->execute("DELETE FROM ZEVRA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = :1",
                    {ordem.idEntidade});
    // This case is a returned result and not an exception, so the sends to other suppliers can go
    // on.
    EXPECT_EQ(Envia(aviso, &pdfs), purchasing::ResultadoEmail::SemDestinatario);

    EXPECT_EQ(pdfs, 0);
    EXPECT_EQ(Notificacoes(), antes);
    EXPECT_EQ(Enviada(ordem.ano, ordem.numero), 0);
}

// Orders of two years print together, each with its own header, and each is
// marked once although the layout takes two passes and the first order two pages.
TEST_F(EnviarOrdemCompraTest, PrintedBatchOverTwoYearsMarksEachOrderOnce) {
    for (int numero : {1, 2}) {
        // The years are 1999 and 2000; the order number joins the process and the participant,
        // which gives 1999/11 and 2000/21.
        purchasing_test::Processos processos(*owner_, 1998 + numero);
        processos.Processo(numero);
        processos.OrdemCompra(numero, 1, {.aprovado = "S", .previsaoEmDias = 10});
        // Seventy items push the first order past one page, while two keep the second on a single
        // page.
        for (int item = 0; item < (numero == 1 ? 70 : 2); ++item)
            processos.Item(numero, 1, 5, 0);
    }
    owner_->execute("UPDATE ZEVRA_MAT.ITEM_COMPRA SET APROVADO = 1 WHERE ANO_ORDEM_COMPRA < 2001");
    purchasing::ListaOrdens(1, {{1999, 11}, {2000, 21}});
    // Zeros take the place of one order's year and number: the orders printed are those listed
    // just above under the same first argument.
    DocumentoOrdemCompra documento(1, 0, 0);
    std::map<std::string, int> marcadas;
    // The hook only counts here and marks nothing in the database. A call repeated by a second
    // pass or a second page would show as 2.
    documento.AtualizarOrdemCompra = [&](double ano, double numero) {
        ++marcadas[std::to_string(static_cast<int>(ano)) + "/" +
                   std::to_string(static_cast<int>(numero))];
    };
    const std::string pdf = (dir_.path() / "impressos.pdf").string();
    documento.ExportaPdf(pdf);
    // Comparing the whole map also rules out calls for orders that were not listed.
    EXPECT_EQ(marcadas, (std::map<std::string, int>{{"1999/11", 1}, {"2000/21", 1}}));
    const std::string lido = PdfTexto(pdf);
    EXPECT_NE(lido.find("Ordem de Compra Nº 1999/11"), std::string::npos);
    EXPECT_NE(lido.find("Ordem de Compra Nº 2000/21"), std::string::npos);
    EXPECT_NE(lido.find("Página 2 de "), std::string::npos) << "the long order has more pages";
    EXPECT_NE(lido.find("Página 1 de 1"), std::string::npos) << "numbering restarts per order";
}

// The window over a process with a "W" participant, who goes by e-mail, and a printed one,
// who is previewed; both orders end sent, and sent orders come unticked.
TEST_F(EnviarOrdemCompraTest, WindowMailsTheWebParticipantAndPreviewsThePrintedOne) {
    purchasing_test::Processos processos(*owner_);
    processos.Processo(7);
    // Gives the process two orders, 71 and 72, one for each participant.
    for (int participante : {1, 2}) {
        processos.Participante(7, participante, true);
        processos.OrdemCompra(7, participante, {.aprovado = "S", .previsaoEmDias = 10});
        processos.Item(7, participante, 3, 0);
    }
    owner_->execute("UPDATE ZEVRA_MAT.ITEM_COMPRA SET APROVADO = 1 WHERE ANO_ORDEM_COMPRA = 1999");
    // Moves order 72 to the next supplier code while 71 keeps its own.
    owner_->execute(
        "UPDATE ZEVRA_MAT.ORDEM_COMPRA SET CODIGO_FORNECEDOR = CODIGO_FORNECEDOR + 1 "
        "WHERE ANO_ORDEM_COMPRA = 1999 AND NUMERO_ORDEM_COMPRA = 72");
    // The first participant gets 'W' and any other 'I', which the window's query shows as "Web"
    // and "Impresso".
    owner_->execute(
        "UPDATE ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR SET FORMATO_ENVIO = DECODE(ORDEM, 1, 'W', 'I') "
        "WHERE ID_COTACAO_COMPRA = :1",
        {purchasing_test::IdCotacao(7)});
    ordem.anoProcesso = purchasing_test::kAno;
    ordem.numeroProcesso = 7;
    // This local hides the fixture's envio. The window is created without an owner, so the test
    // frees it at the end.
    auto* envio = ui::CreateForm<purchasing::TF_CotacaoCompraEnviarOrdemCompra>(nullptr);
    // Both parameters must be set before the query opens, since they choose the process whose
    // orders are listed.
    envio->Q_Fornecedor->ParamByName("ano_processo").SetAsFloat(ordem.anoProcesso);
    envio->Q_Fornecedor->ParamByName("numero_processo").SetAsFloat(ordem.numeroProcesso);
    envio->Q_Fornecedor->Open();
    envio->Show();
    // Remembers which order goes by which road, so both can be looked up after the send.
    std::map<std::string, std::pair<double, double>> porForma;
    data::TQuery& f = *envio->Q_Fornecedor;
    for (f.First(); !f.Eof(); f.Next())
        porForma[f.FieldByName("FORMA_ENVIO").AsString()] = {
            f.FieldByName("ANO_ORDEM_COMPRA").AsFloat(),
            f.FieldByName("NUMERO_ORDEM_COMPRA").AsFloat()};
    ASSERT_TRUE(porForma.count("Web") && porForma.count("Impresso"));

    const double antes = Notificacoes();
    // Registered before the click, because the question comes up while b_EnviarClick is still
    // running.
    dialogs.Expect(ui::DialogKind::Confirmation,
                   "Deseja enviar o E-Mail para todos os fornecedores selecionados ?", ui::mrYes);
    int previas = 0;
    // Also set up in advance: the preview is modal and holds the click until this handler closes
    // it.
    purchasing_test::QuandoModal<framework::TF_Preview>(*envio, [&](auto& previa) {
        ++previas;
        previa.Close();
    });
    envio->b_EnviarClick(nullptr);
    EXPECT_TRUE(errors.empty());
    // One preview and one new notification for two orders: each order took only its own road.
    EXPECT_EQ(previas, 1);
    EXPECT_EQ(Notificacoes(), antes + 1);
    for (const auto& [forma, chave] : porForma)
        EXPECT_EQ(Enviada(chave.first, chave.second), 1) << forma;

    // Sent orders come unticked when read again: nothing is chosen, nothing goes.
    f.Close();
    // Reading the rows again picks up their sent state, which the ticks follow.
    f.Open();
    dialogs.Expect(
        ui::DialogKind::Error,
        "É necessário informar o(s) fornecedor(es) que deseja enviar a ordem de compra !");
    envio->b_EnviarClick(nullptr);
    // Still the single message of the first click.
    EXPECT_EQ(Notificacoes(), antes + 1);
    envio->Free();
}

}  // namespace
