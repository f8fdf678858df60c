// Sending purchase orders against a demo database: an e-mail send queues the order PDF and the
// requests' flagged attachments and marks the order sent with it; the size limit; the checks
// that stop a send or skip a supplier; the printed document over orders of two years, its
// header hook once per order however many pages; and the window's road for a "W" participant.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <tuple>

#include "framework/preview.h"
#include "orders/documento_ordem_compra.h"
#include "orders/envio_email.h"
#include "orders/textos_documento.h"
#include "pdf_texto.h"
#include "processos_fixture.h"
#include "purchasing/quotation/cotacao_compra_enviar_ordem_compra.h"
#include "purchasing/quotation/cotacao_compra_enviar_ordem_compra_envio.h"
#include "quando_modal.h"
#include "report/prepared_report.h"
#include "rtl/number_format.h"
#include "support/module_test.h"
#include "support/open_descriptors.h"
#include "support/temp_dir.h"

namespace {

using orders::ChaveOrdem;
using orders::DocumentoOrdemCompra;
using orders::PastaEnvio;

// The demo's approved order of a process that is not sent yet, with its process and supplier.
// The demo's direct order waiting to be sent is dated five days before the template was made
// and a process's orders are numbered in that day's year, so in the first days of January the
// direct one sorts first.
struct OrdemDemo {
    double anoProcesso, numeroProcesso, ano, numero, idEntidade;
    std::string fornecedor;
};

class EnviarOrdemCompraTest : public support::ModuleTest {
  protected:
    void SetUp() override {
        ModuleTest::SetUp();
        owner_ = db::Session::openAsOwner(path_);
        const auto linhas = owner_->query(
            "SELECT O.ANO_PROCESSO, O.NUMERO_PROCESSO, O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, "
            "F.ID_ENTIDADE, F.RAZAO_SOCIAL, O.CODIGO_EMPRESA "
            "FROM ZEVRA_MAT.ORDEM_COMPRA O, ZEVRA_MAT.FORNECEDOR F "
            "WHERE O.APROVADO = 'S' AND O.ENVIADA = 0 AND O.NUMERO_PROCESSO IS NOT NULL "
            "AND F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR "
            "ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA");
        ASSERT_FALSE(linhas.empty()) << "the demo has an approved order to send";
        const auto& l = linhas.front();
        ordem = {l[0].asReal(), l[1].asReal(), l[2].asReal(),
                 l[3].asReal(), l[4].asReal(), l[5].text()};
        envio.processo = {ordem.anoProcesso, ordem.numeroProcesso, l[6].asReal()};
        envio.processoCompra = "processo";
        envio.remetente = "compras@zevra.example";
    }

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
    double Notificacoes() { return Valor("SELECT COUNT(*) FROM ZEVRA.NOTIFICACAO"); }

    // A flagged attachment (or not) of a request bound to the process of that year.
    void Anexo(const std::string& nome, const std::string& conteudo, int enviar = 1,
               double anoProcesso = 0) {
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

    // The window over a process, opened as the list opens it; the module connection carries
    // the host's login, which the attachment connection repeats.
    std::unique_ptr<purchasing::TF_CotacaoCompraEnviarOrdemCompra, void (*)(ui::TComponent*)>
    Janela(double anoProcesso, double numeroProcesso) {
        HostParameters();
        auto* janela = ui::CreateForm<purchasing::TF_CotacaoCompraEnviarOrdemCompra>(nullptr);
        janela->Q_Fornecedor->ParamByName("ano_processo").SetAsFloat(anoProcesso);
        janela->Q_Fornecedor->ParamByName("numero_processo").SetAsFloat(numeroProcesso);
        janela->Q_Fornecedor->Open();
        janela->Show();
        return {janela, [](ui::TComponent* j) { j->Free(); }};
    }
    // Clicks "Enviar" and closes each preview it opens; answers how many it opened.
    static int EnviaContandoPrevias(purchasing::TF_CotacaoCompraEnviarOrdemCompra& envio) {
        int previas = 0;
        purchasing_test::QuandoModal<framework::TF_Preview>(envio, [&](auto& previa) {
            ++previas;
            previa.Close();
        });
        envio.b_EnviarClick(nullptr);
        return previas;
    }
    std::vector<orders::AnexoSolicitacao> AnexosDaJanela() {
        return purchasing::LeAnexos(*Janela(envio.processo.ano, envio.processo.numero)->qryAnexos);
    }

    orders::ResultadoEmail Envia(std::string& aviso, int* pdfs = nullptr) {
        PastaEnvio pasta;
        pastaUsada = pasta.Caminho();
        envio.anexos = AnexosDaJanela();
        orders::ListaOrdens(2, {{ordem.ano, ordem.numero}});
        const orders::FornecedorEmail fornecedor{
            {ordem.ano, ordem.numero, ordem.idEntidade}, ordem.fornecedor, "vendedor"};
        return orders::EnviaOrdemPorEmail(
            envio, fornecedor, pasta,
            [&](const std::string& pdf) {
                if (pdfs != nullptr)
                    ++*pdfs;
                DocumentoOrdemCompra(2, ordem.ano, ordem.numero).ExportaPdf(pdf);
            },
            aviso);
    }

    std::unique_ptr<db::Session> owner_;
    OrdemDemo ordem{};
    orders::EnvioEmail envio;
    std::filesystem::path pastaUsada;
};

// A send killed half-way leaves its folder with the order's PDF and attachments; the next send
// removes it, and leaves the folder of a send still running and anything not a send's.
TEST(PastaEnvioTest, ANewSendRemovesWhatKilledSendsLeftBehind) {
    const support::TempDir temporaria;
    const char* antes = getenv("TMPDIR");
    const std::string anterior = antes == nullptr ? "" : antes;
    setenv("TMPDIR", temporaria.path().c_str(), 1);
    const pid_t encerrado = fork();
    ASSERT_GE(encerrado, 0);
    if (encerrado == 0)
        _exit(0);
    waitpid(encerrado, nullptr, 0);
    const std::filesystem::path deixada =
        temporaria.path() / ("zevra-envio-" + std::to_string(encerrado) + "-Ab3xYz");
    std::filesystem::create_directories(deixada / "1");
    std::ofstream(deixada / "1" / "ORDEM_COMPRA.PDF") << "%PDF";
    const std::filesystem::path alheia = temporaria.path() / "zevra-envio-notas";
    std::filesystem::create_directory(alheia);
    {
        const PastaEnvio emCurso;
        const PastaEnvio nova;
        EXPECT_FALSE(std::filesystem::exists(deixada));
        EXPECT_TRUE(std::filesystem::exists(emCurso.Caminho()));
        EXPECT_TRUE(std::filesystem::exists(alheia));
    }
    if (antes == nullptr)
        unsetenv("TMPDIR");
    else
        setenv("TMPDIR", anterior.c_str(), 1);
}

TEST_F(EnviarOrdemCompraTest, EmailQueuesThePdfAndFlaggedAttachmentsAndMarksTheOrder) {
    Anexo("especificacao.txt", "primeira");
    Anexo("../../especificacao.txt", "segunda");
    Anexo("/", "sem nome");
    Anexo("interno.txt", "nao vai", 0);
    const double antes = Notificacoes();
    std::string aviso;
    ASSERT_EQ(Envia(aviso), orders::ResultadoEmail::Enfileirado);
    EXPECT_FALSE(std::filesystem::exists(pastaUsada)) << "the send's folder is removed";
    EXPECT_NE(aviso.find("Nome de arquivo inválido"), std::string::npos) << aviso;

    EXPECT_EQ(Notificacoes(), antes + 1);
    const auto n = owner_->query(
        "SELECT ID_NOTIFICACAO, REMETENTE, DESTINATARIO, TABELA, CHAVE, ASSUNTO, MENSAGEM, "
        "ID_PROCESSO_NOTIFICACAO FROM ZEVRA.NOTIFICACAO ORDER BY ID_NOTIFICACAO DESC");
    const auto& linha = n.front();
    EXPECT_EQ(linha[1].text(), "compras@zevra.example");
    EXPECT_FALSE(linha[2].text().empty());
    EXPECT_EQ(linha[3].text(), "ZEVRA_MAT.ORDEM_COMPRA");
    EXPECT_EQ(linha[4].text(), std::to_string(static_cast<int>(ordem.ano)) +
                                   std::to_string(static_cast<int>(ordem.numero)));
    EXPECT_EQ(linha[5].text(), "Ordem de compra - Zevra Alimentos");
    EXPECT_NE(linha[6].text().find("ORDEM_COMPRA.PDF"), std::string::npos) << linha[6].text();
    EXPECT_EQ(linha[7].asInteger(), 2);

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
    ASSERT_EQ(anexos.size(), 4u);
    EXPECT_EQ(texto(anexos[2][1]), "primeira");
    EXPECT_EQ(texto(anexos[3][1]), "segunda");

    const std::string pdf = (dir_.path() / "lido.pdf").string();
    std::ofstream(pdf, std::ios::binary) << texto(anexos[0][1]);
    const std::string lido = PdfTexto(pdf);
    const std::string numero = std::to_string(static_cast<int>(ordem.ano)) + "/" +
                               std::to_string(static_cast<int>(ordem.numero));
    EXPECT_NE(lido.find("Ordem de Compra Nº " + numero), std::string::npos) << lido;
    EXPECT_NE(lido.find(ordem.fornecedor), std::string::npos);
    EXPECT_NE(lido.find("Sub Total:"), std::string::npos);
    EXPECT_NE(lido.find("Página 1 de 1"), std::string::npos);

    EXPECT_EQ(Enviada(ordem.ano, ordem.numero), 1);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ZEVRA_MAT.ORDEM_COMPRA WHERE APROVADO = 'S' AND "
                    "ENVIADA = 1 AND DATA_ENVIO = TRUNC(SYSDATE)"),
              1)
        << "only that order is marked sent today";
}

TEST_F(EnviarOrdemCompraTest, AttachmentsOfAnotherYearsProcessOfTheSameNumberStayOut) {
    const double outroAno = ordem.anoProcesso - 1;
    owner_->execute(
        "INSERT INTO ZEVRA_MAT.PROCESSO_COMPRA (ANO_PROCESSO, NUMERO_PROCESSO, DATA_ABERTURA, "
        "DESCRICAO, SITUACAO, CODIGO_USUARIO, CODIGO_EMPRESA) "
        "SELECT :1, NUMERO_PROCESSO, DATA_ABERTURA - 365, 'ano anterior', 'D', CODIGO_USUARIO, "
        "CODIGO_EMPRESA FROM ZEVRA_MAT.PROCESSO_COMPRA WHERE ANO_PROCESSO = :2 AND "
        "NUMERO_PROCESSO = :3",
        {outroAno, ordem.anoProcesso, ordem.numeroProcesso});
    owner_->execute(
        "UPDATE ZEVRA_MAT.SOLICITACAO_COMPRA SET ANO_PROCESSO = :1, NUMERO_PROCESSO = :2 "
        "WHERE NUMERO_SOLICITACAO = (SELECT MIN(NUMERO_SOLICITACAO) FROM "
        "ZEVRA_MAT.SOLICITACAO_COMPRA WHERE ANO_PROCESSO IS NULL)",
        {outroAno, ordem.numeroProcesso});
    Anexo("outro.txt", "do ano anterior", 1, outroAno);
    const auto anexos = AnexosDaJanela();
    EXPECT_FALSE(anexos.empty());
    for (const auto& anexo : anexos)
        EXPECT_NE(anexo.nomeArquivo, "outro.txt");
}

// The attachments are read on a connection of the window's own, logged in as the module's
// user with the role enabled, its blob buffer the company's limit and 5 more megabytes in
// kilobytes; closing the window disconnects it.
TEST_F(EnviarOrdemCompraTest, AttachmentConnectionRepeatsTheModuleLogin) {
    owner_->execute(
        "UPDATE ZEVRA_MAT.PARAMETRO_MATERIAIS SET TAMANHO_MAXIMO_ANEXO = 2 WHERE CODIGO_EMPRESA "
        "= :1",
        {envio.processo.codigoEmpresa});
    auto janela = Janela(envio.processo.ano, envio.processo.numero);
    data::TDatabase& anexos = janela->DBSolicitacao;
    ASSERT_TRUE(anexos.Connected());
    EXPECT_NE(&anexos.Session(), &Database1().Session());
    EXPECT_EQ(anexos.Session().user(), "ANA");
    EXPECT_EQ(anexos.Params().Values("BLOB SIZE"), "7168");
    EXPECT_EQ(anexos.Params().Values("BLOBS TO CACHE"), "7168");
    EXPECT_EQ(janela->qryAnexos->RecordCount(), 1) << "the demo's flagged technical sheet";
    janela->Close();
    EXPECT_FALSE(anexos.Connected());
    EXPECT_EQ(purchasing::TamanhoBlobAnexos(999), 0) << "a company without parameters";
    janela.reset();

    // The role's password is the module's setting: a wrong one leaves the connection closed
    // with the database's refusal, which names no password.
    support::TempDir config;
    std::filesystem::create_directories(config.path() / "zevra");
    std::ofstream(config.path() / "zevra" / "Quintoral_2.ini") << "role_password=errada\n";
    const std::string configuracao = getenv("XDG_CONFIG_HOME");
    setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    ASSERT_TRUE(errors.empty());
    auto recusada = Janela(envio.processo.ano, envio.processo.numero);
    setenv("XDG_CONFIG_HOME", configuracao.c_str(), 1);
    EXPECT_FALSE(recusada->DBSolicitacao.Connected());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front(), "ORA-01979: missing or invalid password for role 'ZEVRA_USER'");
}

// Another program on the file (the console) while this one holds the sending window, whose
// attachment connection opened a second session of this program: it commits and ends. The
// second session used to drop this program's locks, and the other program, taking the file
// for unused as it ended, deleted the -wal and -shm this one still used.
TEST_F(EnviarOrdemCompraTest, AnotherProgramOnTheFileLeavesThisOneReadingAndWritingIt) {
    auto janela = Janela(ordem.anoProcesso, ordem.numeroProcesso);
    ASSERT_TRUE(janela->DBSolicitacao.Connected());
    EXPECT_EQ(support::OpenDescriptorsOf(path_), 3)
        << "one per session (the module's, the owner's, the "
           "attachments'), none outside SQLite";
    const std::string processo = " WHERE ANO_PROCESSO = " + rtl::FloatToStr(ordem.anoProcesso) +
                                 " AND NUMERO_PROCESSO = " + rtl::FloatToStr(ordem.numeroProcesso);
    const auto console = [&](const std::string& sql) {
        const std::string saida = (dir_.path() / "console.txt").string();
        const std::string comando = std::string("'") + ZV_ERP_HOST + "' sql '" + path_ + "' -c \"" +
                                    sql + "\" > '" + saida + "' 2>&1";
        EXPECT_EQ(std::system(comando.c_str()), 0) << comando;
        std::ifstream in(saida);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    console("UPDATE ZEVRA_MAT.PROCESSO_COMPRA SET DESCRICAO = 'Mudada por outro programa'" +
            processo + ";");
    EXPECT_TRUE(std::filesystem::exists(path_ + "-wal"));
    EXPECT_EQ(
        Session().queryValue("SELECT DESCRICAO FROM ZEVRA_MAT.PROCESSO_COMPRA" + processo).text(),
        "Mudada por outro programa");
    Session().execute("UPDATE ZEVRA_MAT.PROCESSO_COMPRA SET DESCRICAO = 'Gravada por este'" +
                      processo);
    EXPECT_NE(console("SELECT DESCRICAO FROM ZEVRA_MAT.PROCESSO_COMPRA" + processo + ";")
                  .find("Gravada por este"),
              std::string::npos);
    EXPECT_EQ(support::OpenDescriptorsOf(path_), 3);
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
    for (const Caso caso :
         {Caso{1, kMb, true}, Caso{1, kMb + 1, false}, Caso{0, 1, false}, Caso{0, 0, true}}) {
        PastaEnvio pasta;
        const std::string pdf = pasta.Grava("ORDEM_COMPRA.PDF", db::Bytes(caso.tamanho, 'p'));
        const orders::AnexoSolicitacao anexo{2026, 7, "grande.bin", db::Bytes(caso.tamanho, 'a')};
        const auto montado = orders::MontaAnexos(pasta, pdf, {anexo}, caso.limite, "Processo: 15");
        SCOPED_TRACE(std::to_string(caso.limite) + " MB, " + std::to_string(caso.tamanho));
        EXPECT_EQ(montado.anexos.size(), caso.anexado ? 2u : 0u);
        EXPECT_EQ(montado.recusados.empty(), caso.anexado);
        if (!caso.anexado) {
            EXPECT_EQ(montado.recusados,
                      "Arquivo: ORDEM_COMPRA.PDF Processo: 15, Arquivo: grande.bin Solicitação: "
                      "2026/7");
        }
    }
    EXPECT_EQ(orders::AvisoAnexosRecusados(0.5, "Arquivo: x"),
              "ATENÇÃO: Cada arquivo anexado deverá ter no máximo 0,5 Mb.\rOs Arquivos abaixo não "
              "serão anexados.\rArquivo: x");
}

// A missing template or sender stops the send before anything is rendered, queued or marked;
// a supplier without a purchasing address is skipped alone.
TEST_F(EnviarOrdemCompraTest, ChecksComeBeforeRendering) {
    const double antes = Notificacoes();
    int pdfs = 0;
    std::string aviso;

    envio.remetente = "  ";
    EXPECT_THROW(Envia(aviso, &pdfs), orders::EEnvioInterrompido);
    envio.remetente = "compras@zevra.example";

    owner_->execute(
        "UPDATE ZEVRA_MAT.PARAMETRO_MATERIAIS SET ID_AUTO_TEXTO_ORDEM_COMPRA = NULL "
        "WHERE CODIGO_EMPRESA = :1",
        {envio.processo.codigoEmpresa});
    try {
        Envia(aviso, &pdfs);
        ADD_FAILURE() << "a send without template goes on";
    } catch (const orders::EEnvioInterrompido& e) {
        EXPECT_STREQ(e.what(),
                     "ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra nos "
                     "Parâmetros Materiais. Por favor verifique.");
        EXPECT_EQ(e.Tipo(), ui::TMsgDlgType::mtError);
    }
    owner_->execute(
        "UPDATE ZEVRA_MAT.PARAMETRO_MATERIAIS SET ID_AUTO_TEXTO_ORDEM_COMPRA = 2 "
        "WHERE CODIGO_EMPRESA = :1",
        {envio.processo.codigoEmpresa});

    owner_->execute("DELETE FROM ZEVRA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = :1",
                    {ordem.idEntidade});
    EXPECT_EQ(Envia(aviso, &pdfs), orders::ResultadoEmail::SemDestinatario);

    EXPECT_EQ(pdfs, 0);
    EXPECT_EQ(Notificacoes(), antes);
    EXPECT_EQ(Enviada(ordem.ano, ordem.numero), 0);
}

// Orders of two years print together, each with its own header, and each is
// marked once although the layout takes two passes and the first order two pages.
TEST_F(EnviarOrdemCompraTest, PrintedBatchOverTwoYearsMarksEachOrderOnce) {
    for (int numero : {1, 2}) {
        purchasing_test::Processos processos(*owner_, 1998 + numero);
        processos.Processo(numero);
        processos.OrdemCompra(numero, 1, {.aprovado = "S", .previsaoEmDias = 10});
        for (int item = 0; item < (numero == 1 ? 70 : 2); ++item)
            processos.Item(numero, 1, 5, 0);
    }
    owner_->execute("UPDATE ZEVRA_MAT.ITEM_COMPRA SET APROVADO = 1 WHERE ANO_ORDEM_COMPRA < 2001");
    orders::ListaOrdens(1, {{1999, 11}, {2000, 21}});
    DocumentoOrdemCompra documento(1, 0, 0);
    std::map<std::string, int> marcadas;
    documento.AtualizarOrdemCompra = [&](double ano, double numero) {
        ++marcadas[std::to_string(static_cast<int>(ano)) + "/" +
                   std::to_string(static_cast<int>(numero))];
    };
    const std::string pdf = (dir_.path() / "impressos.pdf").string();
    documento.ExportaPdf(pdf);
    EXPECT_EQ(marcadas, (std::map<std::string, int>{{"1999/11", 1}, {"2000/21", 1}}));
    const std::string lido = PdfTexto(pdf);
    EXPECT_NE(lido.find("Ordem de Compra Nº 1999/11"), std::string::npos);
    EXPECT_NE(lido.find("Ordem de Compra Nº 2000/21"), std::string::npos);
    EXPECT_NE(lido.find("Página 2 de "), std::string::npos) << "the long order has more pages";
    auto vezes = [&lido](const std::string& trecho) {
        int n = 0;
        for (auto at = lido.find(trecho); at != std::string::npos; at = lido.find(trecho, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(vezes("VALOR UNITÁRIO"), vezes("Página ")) << "the item titles head every page";
    EXPECT_NE(lido.find("Página 1 de 1"), std::string::npos) << "numbering restarts per order";
}

// One approved order of a test process with one item and two requests behind it: the first
// authorised by someone else than its requester and with an observation, the second neither.
class DocumentoOrdemTest : public EnviarOrdemCompraTest {
  protected:
    void SetUp() override {
        EnviarOrdemCompraTest::SetUp();
        purchasing_test::Processos processos(*owner_);
        processos.Processo(8);
        processos.OrdemCompra(8, 1, {.aprovado = "S", .previsaoEmDias = 10});
        processos.Item(8, 1, 5, 0);
        owner_->execute(
            "UPDATE ZEVRA_MAT.ITEM_COMPRA SET APROVADO = 1 WHERE ANO_ORDEM_COMPRA = 1999");
        owner_->execute(
            "UPDATE ZEVRA_MAT.ORDEM_COMPRA SET DATA_APROVADO = "
            "TO_DATE('18/12/2026 10:30', 'DD/MM/YYYY HH24:MI') WHERE ANO_ORDEM_COMPRA = 1999");
        for (const auto& [numero, autorizante, observacao] :
             {std::tuple{901, "CARLA", "Entregar na doca 2"}, std::tuple{902, "ANA", ""}})
            owner_->execute(
                "INSERT INTO ZEVRA_MAT.SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, "
                "CODIGO_EMPRESA, DATA, CODIGO_MATERIAL, QUANTIDADE, CODIGO_FUNCIONARIO, "
                "CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, OBSERVACAO, AUTORIZANTE, CODIGO_USUARIO, "
                "ID_ITEM_COMPRA) "
                "SELECT 1999, :1, 1, TRUNC(SYSDATE), I.CODIGO_MATERIAL, 2.5, "
                "(SELECT MIN(CODIGO_FUNCIONARIO) FROM ZEVRA_RH.FUNCIONARIO), "
                "(SELECT MIN(CODIGO_OBJETO_CUSTO) FROM ZEVRA_GER.OBJETO_CUSTO), "
                "(SELECT MIN(CODIGO_EMPENHO) FROM ZEVRA_GER.EMPENHO), :2, :3, 'ANA', "
                "I.ID_ITEM_COMPRA FROM ZEVRA_MAT.ITEM_COMPRA I WHERE I.ANO_ORDEM_COMPRA = 1999",
                {numero, *observacao ? db::Value(observacao) : db::Value(), autorizante});
        orders::ListaOrdens(1, {{1999, 81}});
    }

    std::string Documento() {
        const std::string pdf = (dir_.path() / "ordem.pdf").string();
        DocumentoOrdemCompra(1, 0, 0).ExportaPdf(pdf);
        return PdfTexto(pdf);
    }
    static int Vezes(const std::string& texto, const std::string& trecho) {
        int vezes = 0;
        for (auto at = texto.find(trecho); at != std::string::npos; at = texto.find(trecho, at + 1))
            ++vezes;
        return vezes;
    }
    static bool Tem(const std::string& texto, const std::string& padrao) {
        return std::regex_search(texto, std::regex(padrao));
    }
};

// The requests under their item, the electronic approval only where the authoriser is not the
// requester, an observation only where there is one; the registration numbers in the
// installation's mask; without workflow approvals or approval rows, the signature lines.
TEST_F(DocumentoOrdemTest, RequestsUnderTheItemAndMaskedNumbers) {
    const std::string texto = Documento();
    EXPECT_TRUE(Tem(texto, R"(Solicitação:\s+1999 / 901\s+Quantidade:\s+2,50)")) << texto;
    EXPECT_TRUE(Tem(texto, R"(Solicitação:\s+1999 / 902)"));
    EXPECT_EQ(Vezes(texto, "Obj. Custo:"), 2);
    EXPECT_EQ(Vezes(texto, "Empenho:"), 2);
    EXPECT_TRUE(Tem(texto, R"(Aprovado Eletronicamente por:\s+CARLA)"));
    EXPECT_EQ(Vezes(texto, "Aprovado Eletronicamente por:"), 1);
    EXPECT_TRUE(Tem(texto, R"(Observação:\s+Entregar na doca 2)"));
    EXPECT_TRUE(Tem(texto, R"(CNPJ / I\.E\.: \d\d\.\d{3}\.\d{3}/\d{4}-\d\d / )")) << texto;
    EXPECT_TRUE(Tem(texto, "Gerente")) << "no approval: the signature lines";
    EXPECT_FALSE(Tem(texto, "Aprovada Eletronicamente"));
}

// The workflow's approvals name each approver with the order's approval moment; the company in
// the country without request lines prints none; in Spanish the labels change and the state
// registrations and postal code go.
TEST_F(DocumentoOrdemTest, ApproversCountryAndSpanish) {
    owner_->execute(
        "INSERT INTO ZEVRA_GER.HISTORICO_WORKFLOW (ID_HISTORICO_WORKFLOW, ID_TABELA_BASE, "
        "CHAVE, NIVEL, USERNAME, DATA_CRIACAO, DATA_RESPOSTA, RESPOSTA) SELECT 9000 + ROWNUM, 2, "
        "SEQUENCIAL_ORDEM_COMPRA, 1, 'ANA', SYSDATE, SYSDATE, 'A' FROM ZEVRA_MAT.ORDEM_COMPRA "
        "WHERE ANO_ORDEM_COMPRA = 1999");
    const std::string ana =
        owner_->queryValue("SELECT NOME FROM ZEVRA_RH.FUNCIONARIO WHERE USERNAME = 'ANA'").text();
    std::string texto = Documento();
    EXPECT_NE(texto.find("Ordem de Compra Aprovada Eletronicamente por: " + ana +
                         " (ANA) - 18/12/2026 10:30"),
              std::string::npos)
        << texto;
    EXPECT_FALSE(Tem(texto, "Gerente"));

    owner_->execute("UPDATE ZEVRA.CONFIG_ZEVRA SET CODIGO_PAIS_EMPRESA = 5860");
    SetLanguage(2);
    texto = Documento();
    EXPECT_FALSE(Tem(texto, "Solicitud:|Solicitação:")) << texto;
    EXPECT_TRUE(Tem(texto, "Orden de Compra N º 1999/81"));
    for (const char* rotulo :
         {"Proveedor:", "RUC:", "Forma de Pago:", "Contacto:", "Valtrino - Sistemas Corporativos"})
        EXPECT_TRUE(Tem(texto, rotulo)) << rotulo;
    for (const char* rotulo : {"I.E.:", "Cep:", "Fornecedor:", "ZEVRA - Sistemas"})
        EXPECT_EQ(texto.find(rotulo), std::string::npos) << rotulo;
}

// The installation's mask takes a number only when its digits fill the mask's places exactly:
// a person's 11-digit number or one stored with other characters shows as stored.
TEST(MascaraCnpj, TakesOnlyNumbersThatFillIt) {
    struct Caso {
        const char* mascara;
        const char* numero;
        const char* mostrado;
    };
    for (const Caso& c :
         {Caso{"99.999.999/9999-99", "12345678000190", "12.345.678/0001-90"},
          Caso{"99.999.999/9999-99;0;_", "12345678000190", "12.345.678/0001-90"},
          Caso{"99.999.999/9999-99", "12345678901", "12345678901"},
          Caso{"99.999.999/9999-99", "1234567800019X", "1234567800019X"},
          Caso{"", "12345678000190", "12345678000190"}, Caso{"99.999.999/9999-99", "", ""}})
        EXPECT_EQ(orders::AplicaMascara(c.mascara, c.numero), c.mostrado) << c.numero;
}

// The window over a process with a "W" participant, who goes by e-mail, and a printed one,
// who is previewed; both orders end sent, and sent orders come unticked.
TEST_F(EnviarOrdemCompraTest, WindowMailsTheWebParticipantAndPreviewsThePrintedOne) {
    purchasing_test::Processos processos(*owner_);
    processos.Processo(7);
    for (int participante : {1, 2}) {
        processos.Participante(7, participante, true);
        processos.OrdemCompra(7, participante, {.aprovado = "S", .previsaoEmDias = 10});
        processos.Item(7, participante, 3, 0);
    }
    owner_->execute("UPDATE ZEVRA_MAT.ITEM_COMPRA SET APROVADO = 1 WHERE ANO_ORDEM_COMPRA = 1999");
    owner_->execute(
        "UPDATE ZEVRA_MAT.ORDEM_COMPRA SET CODIGO_FORNECEDOR = CODIGO_FORNECEDOR + 1 "
        "WHERE ANO_ORDEM_COMPRA = 1999 AND NUMERO_ORDEM_COMPRA = 72");
    owner_->execute(
        "UPDATE ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR SET FORMATO_ENVIO = DECODE(ORDEM, 1, 'W', 'I') "
        "WHERE ID_COTACAO_COMPRA = :1",
        {purchasing_test::IdCotacao(7)});
    ordem.anoProcesso = purchasing_test::kAno;
    ordem.numeroProcesso = 7;
    auto envio = Janela(ordem.anoProcesso, ordem.numeroProcesso);
    std::map<std::string, std::pair<double, double>> porForma;
    data::TQuery& f = *envio->Q_Fornecedor;
    for (f.First(); !f.Eof(); f.Next())
        porForma[f.FieldByName("FORMA_ENVIO").AsString()] = {
            f.FieldByName("ANO_ORDEM_COMPRA").AsFloat(),
            f.FieldByName("NUMERO_ORDEM_COMPRA").AsFloat()};
    ASSERT_TRUE(porForma.count("Web") && porForma.count("Impresso"));

    const double antes = Notificacoes();
    dialogs.Expect(ui::DialogKind::Confirmation,
                   "Deseja enviar o E-Mail para todos os fornecedores selecionados ?", ui::mrYes);
    // What was queued is confirmed; the printed order shows its preview.
    dialogs.Expect(ui::DialogKind::Information,
                   "Ordem(ns) de compra enviada(s) por e-mail: " +
                       std::to_string(static_cast<int>(porForma["Web"].first)) + "/" +
                       std::to_string(static_cast<int>(porForma["Web"].second)) + ".");
    EXPECT_EQ(EnviaContandoPrevias(*envio), 1);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Notificacoes(), antes + 1);
    for (const auto& [forma, chave] : porForma)
        EXPECT_EQ(Enviada(chave.first, chave.second), 1) << forma;

    // Sent orders come unticked when read again: nothing is chosen, nothing goes.
    f.Close();
    f.Open();
    dialogs.Expect(
        ui::DialogKind::Error,
        "É necessário informar o(s) fornecedor(es) que deseja enviar a ordem de compra !");
    envio->b_EnviarClick(nullptr);
    EXPECT_EQ(Notificacoes(), antes + 1);
}

// The demo's e-mail supplier switched to "Impresso" in the format column's drop-down is
// previewed and marked, not e-mailed.
TEST_F(EnviarOrdemCompraTest, FormatChosenInTheGridDecidesTheRoad) {
    auto envio = Janela(ordem.anoProcesso, ordem.numeroProcesso);
    ui::TcxGridTableView& grade = *envio->DBTVFornecedor;
    ASSERT_EQ(grade.RowCount(), 1);
    constexpr int kFormato = 2;
    EXPECT_EQ(grade.CellPickList(kFormato),
              (std::vector<std::string>{"Impresso", "E-Mail", "Web"}));
    ASSERT_TRUE(grade.CellEdited(0, kFormato, "Impresso"));
    const double antes = Notificacoes();
    EXPECT_EQ(EnviaContandoPrevias(*envio), 1);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Notificacoes(), antes);
    EXPECT_EQ(Enviada(ordem.ano, ordem.numero), 1);
}

}  // namespace
