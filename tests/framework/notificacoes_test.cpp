// The notification writer on a real demo database: the queue rows and their attachments,
// routed by entity, committed together or not at all; the texts (placeholders, sizes), the
// checks of the addresses and the registration of new recipient addresses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/database.h"
#include "framework/notificacao_fila.h"
#include "framework/notificacao_texto.h"
#include "framework/notificacao_validacao.h"
#include "notificacao_support.h"

namespace {

using framework::TEntidade;
using framework::TListaNotificacoes;
using framework::TNotificacoes;
using Tabela = std::vector<std::vector<std::string>>;

// Builds notification lists in memory, passes them to the framework's functions and compares the
// rows read back by SQL with whole expected tables. GravaNotificacoesTest supplies complete
// messages; a test changes the part it is about, scripts the expected dialogs before the call and
// then reads the queue through the two statements here. The text and address functions need no
// database and run over tables of cases. A message's key is also its entity's id, so CHAVE tells
// which message a row came from. The creation date is reduced to a word, which keeps the expected
// rows independent of the clock.
constexpr const char* kFila =
    "SELECT ID_PROCESSO_NOTIFICACAO, USUARIO_CRIACAO, TIPO, REMETENTE, DESTINATARIO, ASSUNTO,\n"
    "       MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA,\n"
    "       CASE WHEN DATA_CRIACAO IS NULL THEN 'sem data' ELSE 'com data' END\n"
    "  FROM ZEVRA.NOTIFICACAO ORDER BY ID_NOTIFICACAO";
// Joined to the message so that each file shows the key it was queued under; the attachment id
// gives a fixed order to compare against.
constexpr const char* kAnexos =
    "SELECT N.CHAVE, A.NOME_ARQUIVO, A.ANEXO\n"
    "  FROM ZEVRA.NOTIFICACAO_ANEXO A, ZEVRA.NOTIFICACAO N\n"
    " WHERE N.ID_NOTIFICACAO = A.ID_NOTIFICACAO\n"
    " ORDER BY A.ID_NOTIFICACAO_ANEXO";

class GravaNotificacoesTest : public notify_test::NotificacaoTest {
  protected:
    // The attachment tag starts empty because the writer fills it in; the supplier tag carries the
    // id, so a text built from the wrong entity shows up in the comparison.
    std::shared_ptr<TEntidade> Entidade(double id) {
        auto entidade = std::make_shared<TEntidade>();
        entidade->idEntidade = id;
        entidade->adicionarTag("<LISTA_ANEXO>", "");
        entidade->adicionarTag("<FORNECEDOR>", "Fornecedor " + std::to_string(int(id)));
        return entidade;
    }

    // A message that passes validation as it stands, so that a test breaks only what it changes.
    // Subject and text spell the tags in another case than Entidade registers them, which makes
    // each queued text also a check of the caseless replacement.
    std::shared_ptr<TNotificacoes> Notificacao(double idEntidade) {
        auto n = std::make_shared<TNotificacoes>();
        n->chave = idEntidade;
        n->tabela = "ZEVRA_MAT.PROCESSO_COMPRA";
        n->remetente = "compras@zevra.example";
        n->destinatario = "a@moinho.example;b@moinho.example";
        n->assunto = "Cotação - <fornecedor>";
        n->mensagem = "Prezado <Fornecedor>, segue: <lista_anexo>";
        n->nome = "Fornecedor";
        n->codigoEmpresa = 1;
        n->idProcesso = 2;
        n->Entidade = Entidade(idEntidade);
        return n;
    }

    // The list shares the messages with the test, so what the writer changes in them can be read
    // afterwards through the test's own pointers.
    static TListaNotificacoes Lista(std::initializer_list<std::shared_ptr<TNotificacoes>> ns) {
        TListaNotificacoes lista;
        for (const auto& n : ns)
            lista.Add(n->chave.ToString(), n);
        return lista;
    }
};

TEST_F(GravaNotificacoesTest, QueuesEachMessageWithTheAttachmentsOfItsRecipient) {
    // The explicit length of 7 keeps the zero byte and the two after it; without it the string
    // would end after "%PDF" and prove nothing about binary content.
    const std::string geral = Arquivo("geral.pdf", std::string("%PDF\0\x01\xff", 7));
    auto primeiro = Notificacao(1);
    auto segundo = Notificacao(2);
    // Both messages carry all three files. The last argument of Anexo routes them: left at 0 the
    // file goes with either message, while 1 or 2 limits it to the entity with that id. So message
    // 1 queues geral.pdf and so1.txt, and message 2 queues geral.pdf and so2.txt.
    for (const auto& n : {primeiro, segundo}) {
        n->ListaAnexos.Add("geral.pdf", Anexo("geral.pdf", geral));
        n->ListaAnexos.Add("so1.txt", Anexo("so1.txt", Arquivo("so1.txt", "um"), 1));
        n->ListaAnexos.Add("so2.txt", Anexo("so2.txt", Arquivo("so2.txt", "dois"), 2));
    }

    EXPECT_TRUE(framework::GravaNotificacoes(Lista({primeiro, segundo})));

    EXPECT_EQ(
        Linhas(kFila),
        (Tabela{{"2", "ANA", "E", "compras@zevra.example", "a@moinho.example;b@moinho.example",
                 "Cotação - Fornecedor 1", "Prezado Fornecedor 1, segue: geral.pdf; so1.txt", "0",
                 "ZEVRA_MAT.PROCESSO_COMPRA", "1", "1", "com data"},
                {"2", "ANA", "E", "compras@zevra.example", "a@moinho.example;b@moinho.example",
                 "Cotação - Fornecedor 2", "Prezado Fornecedor 2, segue: geral.pdf; so2.txt", "0",
                 "ZEVRA_MAT.PROCESSO_COMPRA", "2", "1", "com data"}}));
    EXPECT_EQ(Linhas(kAnexos), (Tabela{{"1", "geral.pdf", std::string("%PDF\0\x01\xff", 7)},
                                       {"1", "so1.txt", "um"},
                                       {"2", "geral.pdf", std::string("%PDF\0\x01\xff", 7)},
                                       {"2", "so2.txt", "dois"}}));
    // The names are also written back into the caller's entity, not only into the queued text.
    EXPECT_EQ(primeiro->Entidade->ListaTags.Find("<LISTA_ANEXO>")->valor.ToString(),
              "geral.pdf; so1.txt");
    EXPECT_FALSE(data::TDatabase::Find("Data_Base")->InTransaction()) << "committed";
}

// A binary file goes into the queue whole and comes back as it was: every byte value, zero
// among them, in a few megabytes.
TEST_F(GravaNotificacoesTest, ABinaryFileOfMegabytesIsQueuedWhole) {
    // 3145735 bytes: the 7 extra ones leave an incomplete last block for a copy that works in
    // blocks of a power of two.
    std::string bytes(3 * 1024 * 1024 + 7, '\0');
    // 131 is odd, so 256 neighbouring positions run through all 256 byte values. Adding i / 256
    // shifts each run by one: position 0 holds 0 and position 256 holds 1. Runs that are lost or
    // swapped therefore show, as the pattern repeats only after 65536 bytes.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 131 + i / 256) % 256);
    auto n = Notificacao(1);
    n->ListaAnexos.Add("planta.dwg", Anexo("planta.dwg", Arquivo("planta.dwg", bytes)));

    EXPECT_TRUE(framework::GravaNotificacoes(Lista({n})));

    const Tabela anexos = Linhas(kAnexos);
    // Stops the test here if there is no row, since the lines below index the first one.
    ASSERT_EQ(anexos.size(), 1u);
    EXPECT_EQ(anexos[0][1], "planta.dwg");
    EXPECT_EQ(anexos[0][2].size(), bytes.size());
    // Compared as a truth value, so that a failure prints one short message instead of megabytes
    // of bytes.
    EXPECT_TRUE(anexos[0][2] == bytes) << "the bytes differ";
}

TEST_F(GravaNotificacoesTest, AFailedAttachmentQueuesNothingOfItsMessageAndAnswersFailure) {
    const std::string falta = dir_.file("nao_existe.pdf");
    // The readable file comes first, so the failure of the second one also has to take back what
    // was already done for this message.
    auto semArquivo = Notificacao(1);
    semArquivo->ListaAnexos.Add("bom.txt", Anexo("bom.txt", Arquivo("bom.txt", "bom")));
    semArquivo->ListaAnexos.Add("nao_existe.pdf", Anexo("nao_existe.pdf", falta));
    // This file can be read but has no name, so the refusal comes from the database at the insert
    // and is reported as an attachment error, unlike the missing file above.
    auto semNome = Notificacao(2);
    semNome->ListaAnexos.Add("", Anexo("", Arquivo("sem_nome.txt", "x")));
    auto boa = Notificacao(3);
    // bom.txt was written for the first message; only its path is needed here.
    boa->ListaAnexos.Add("bom.txt", Anexo("bom.txt", dir_.file("bom.txt")));
    // The dialogs are expected in the order of the list: one for message 1, one for message 2 and
    // none for message 3.
    dialogs
        .Expect(ui::DialogKind::Error,
                "Erro ao gerar Notificação. Erro: Não foi possível ler o "
                "arquivo " +
                    falta + ": o arquivo não existe mais.")
        .Expect(ui::DialogKind::Error,
                "Erro ao gerar Anexo Notificação. Erro: ORA-01400: cannot insert NULL into "
                "(\"ZEVRA\".\"NOTIFICACAO_ANEXO\".\"NOME_ARQUIVO\")");

    // The last message is queued, but the call still answers that messages failed.
    EXPECT_FALSE(framework::GravaNotificacoes(Lista({semArquivo, semNome, boa})));

    // One row is left, and column 9 of kFila is CHAVE, so the row belongs to message 3. The
    // bom.txt of message 1 must not appear among the attachments either.
    const Tabela fila = Linhas(kFila);
    ASSERT_EQ(fila.size(), 1u);
    EXPECT_EQ(fila[0][9], "3");
    EXPECT_EQ(Linhas(kAnexos), (Tabela{{"3", "bom.txt", "bom"}}));
    EXPECT_EQ(dialogs.Pending(), 0u);
    // False therefore stands for "nothing to queue" as well as for "something failed"; the result
    // alone does not tell a caller which.
    EXPECT_FALSE(framework::GravaNotificacoes({})) << "an empty list queues nothing";
}

TEST_F(GravaNotificacoesTest, InsideTheCallersTransactionUndoesOnlyTheFailedMessage) {
    data::TDatabase& database = *data::TDatabase::Find("Data_Base");
    database.StartTransaction();
    // This row stands for the caller's own uncommitted work. Undoing the failed message must go
    // back only as far as the start of that message and leave this row in place.
    Session().execute(
        "INSERT INTO ZEVRA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO) VALUES (9, 'x')");
    auto falha = Notificacao(1);
    falha->ListaAnexos.Add("falta.pdf", Anexo("falta.pdf", dir_.file("falta.pdf")));
    dialogs.Expect(ui::DialogKind::Error,
                   "Erro ao gerar Notificação. Erro: Não foi possível ler o "
                   "arquivo " +
                       dir_.file("falta.pdf") + ": o arquivo não existe mais.");

    EXPECT_FALSE(framework::GravaNotificacoes(Lista({falha})));
    EXPECT_TRUE(database.InTransaction()) << "the caller's transaction stays open";
    // Still visible after the failure, while the queue is empty: the undo was partial, not a
    // rollback of the whole transaction.
    EXPECT_EQ(Quantos("ZEVRA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 9"), 1);
    EXPECT_EQ(Quantos("ZEVRA.NOTIFICACAO"), 0);

    // A message that is queued commits the session, the caller's work with it.
    EXPECT_TRUE(framework::GravaNotificacoes(Lista({Notificacao(2)})));
    // A closed transaction could also mean a rollback; finding both rows after connecting again
    // shows that it was a commit.
    EXPECT_FALSE(database.InTransaction());
    Connect("ANA");
    EXPECT_EQ(Quantos("ZEVRA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 9"), 1);
    EXPECT_EQ(Quantos("ZEVRA.NOTIFICACAO"), 1);
}

// The direct order module's profile: the creation date is the day alone, and a file that
// cannot be read fails as an attachment; the message is still undone whole.
TEST_F(GravaNotificacoesTest, TheDirectOrderProfileDatesByTheDayAndFailsTheAttachment) {
    // The whole part counts days and the fraction is the time of day: 0.75 of 24 hours is 18:00,
    // as the expected text shows.
    constexpr double kTardeDe18Dez2026 = 46374.75;
    Session().fixClock(kTardeDe18Dez2026);
    const std::string criacao =
        "SELECT TO_CHAR(DATA_CRIACAO, 'DD/MM/YYYY HH24:MI') FROM "
        "ZEVRA.NOTIFICACAO ORDER BY ID_NOTIFICACAO";
    ASSERT_TRUE(framework::GravaNotificacoes(Lista({Notificacao(1)})));
    EXPECT_EQ(Linhas(criacao), (Tabela{{"18/12/2026 18:00"}})) << "the default keeps the time";

    // The switches are set between two calls, so the first row keeps its time and only the later
    // one is dated at 00:00.
    Context().notificationDayOnly = true;
    Context().unreadableFileIsAttachmentError = true;
    auto falha = Notificacao(2);
    falha->ListaAnexos.Add("falta.pdf", Anexo("falta.pdf", dir_.file("falta.pdf")));
    // The cause is the same missing file as in the tests above, but the text now speaks of the
    // attachment and not of the notification.
    dialogs.Expect(ui::DialogKind::Error,
                   "Erro ao gerar Anexo Notificação. Erro: Não foi possível ler o arquivo " +
                       dir_.file("falta.pdf") + ": o arquivo não existe mais.");
    EXPECT_FALSE(framework::GravaNotificacoes(Lista({falha, Notificacao(3)})));
    // Message 2 leaves no row between the two; message 3, in the same call, is queued with the day
    // alone.
    EXPECT_EQ(Linhas(criacao), (Tabela{{"18/12/2026 18:00"}, {"18/12/2026 00:00"}}));
    EXPECT_EQ(Linhas(kAnexos), Tabela{});
}

TEST(SubstituiVariavelMensagem, ReplacesEachTagWithoutRegardToCase) {
    TEntidade entidade;
    entidade.adicionarTag("<NOME>", "Ana");
    // The accented name is looked up below as "<AÇÃO>", so ignoring case has to cover accented
    // letters too. A marker that has no tag in the list stays in the text unchanged.
    entidade.adicionarTag(std::make_shared<framework::TTag>(framework::TTag{"<Ação>", "<nome>"}));
    struct Caso {
        const char* texto;
        const char* esperado;
    } casos[] = {
        {"Olá <NOME>, <nome> e <Nome>", "Olá Ana, Ana e Ana"},
        {"Sem marcadores: <LISTA_ANEXO>", "Sem marcadores: <LISTA_ANEXO>"},
        // Tags apply in list order: what a later tag writes is not replaced again.
        {"<AÇÃO>", "<nome>"},
        {"", ""},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(framework::SubstituiVariavelMensagem(entidade.ListaTags, caso.texto),
                  caso.esperado)
            << caso.texto;
}

// A unit is used only when the size exceeds one of it, so 1024 stays in bytes and 1025 becomes 1
// Kb. The number has at most two decimals, a decimal comma and no trailing zeros: 1536 / 1024
// gives 1,5 and 5505024 / 1048576 gives 5,25. Zero shows no digit at all, only the unit.
TEST(FormataTamanhoArquivo, UsesAUnitOnlyAboveOneOfIt) {
    struct Caso {
        std::int64_t bytes;
        const char* texto;
    } casos[] = {
        {0, " bytes"},        {1, "1 bytes"},         {1024, "1024 bytes"},
        {1025, "1 Kb"},       {1536, "1,5 Kb"},       {1048576, "1024 Kb"},
        {1048577, "1 Mb"},    {5505024, "5,25 Mb"},   {1073741824, "1024 Mb"},
        {1073741825, "1 Gb"}, {2684354560, "2,5 Gb"}, {5368709120, "5 Gb"},  // beyond 32 bits
        {2097152, "2 Mb"},    {-1, "-1 bytes"},  // a file that is not there
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(framework::FormataTamanhoArquivo(caso.bytes), caso.texto) << caso.bytes;
}

// -1 marks a size that could not be taken, for a folder as for a missing file, and the formatted
// form passes it on as text instead of failing. 2048 / 1024 gives the 2 Kb.
TEST_F(GravaNotificacoesTest, TheSizeOfAFileOrMinusOneWithoutIt) {
    const std::string caminho = Arquivo("dois_kb.bin", std::string(2048, 'x'));
    EXPECT_EQ(framework::TamanhoArquivoBytes(caminho), 2048);
    EXPECT_EQ(framework::getTamanhoArquivoFormatado(caminho), "2 Kb");
    EXPECT_EQ(framework::TamanhoArquivoBytes(dir_.file("nada")), -1);
    EXPECT_EQ(framework::getTamanhoArquivoFormatado(dir_.file("nada")), "-1 bytes");
    EXPECT_EQ(framework::TamanhoArquivoBytes(dir_.path().string()), -1) << "a folder";
}

TEST(EmailValido, ValidAndInvalidSideBySide) {
    struct Caso {
        const char* valido;
        const char* invalido;
        const char* regra;
    } casos[] = {
        {"ab@cd.ef", "a@cd.ef", "at least 8 characters"},
        {"ana@x.com", "ana@.x.com", "no dot right after the at sign"},
        {"ana@x.com", "ana.@x.com", "no dot right before the at sign"},
        {"ana@x.com", "ana@x@x.com", "exactly one at sign"},
        {"ana@x.com", "anaxxx.com", "an at sign"},
        {"ana@xcom.br", "ana@xcombr", "a dot"},
        {"ana.b@x.com", ".anab@x.com", "no dot first"},
        {"ana@x.com", "ana@x.com.", "no dot last"},
        {"ana@x.com", "@anax.com", "no at sign first"},
        {"joao@x.com", "joão@x.com", "no accented letter"},
        {"JOAO@X.COM", "JOÃO@X.COM", "no accented capital"},
        {"ana_b-c@x.com", "ana+b@x.com", "no plus"},
        {"ana@x.com", "ana@x.com;", "no semicolon"},
        {"ana1@x.com", "ana(1)@x.com", "no brackets"},
        {"ana@x.com", "ana²@x.com", "no superscript"},
        {"ana@x.com", "ana˜@x.com", "no small tilde"},
    };
    for (const Caso& caso : casos) {
        EXPECT_TRUE(framework::EmailValido(caso.valido)) << caso.valido << ": " << caso.regra;
        EXPECT_FALSE(framework::EmailValido(caso.invalido)) << caso.invalido << ": " << caso.regra;
    }
}

TEST_F(GravaNotificacoesTest, ValidationWarnsAboutTheFirstIncompleteMessage) {
    struct Caso {
        const char* campo;
        const char* valor;
        const char* aviso;  // none: the list passes
    } casos[] = {
        {"mensagem", "", "É Necessário Informar uma Mensagem para a Entidade: "},
        {"remetente", "", "É Necessário Informar o Remetente para a Entidade: "},
        {"assunto", "", "É Necessário Informar o Assunto para a Entidade: "},
        {"destinatario", "", "É Necessário informar o Email para a Entidade: "},
        {"destinatario", "a@moinho.example;", "Email Inválido para a Entidade: "},
        {"destinatario", "a@moinho.example;b@.example", "Email Inválido para a Entidade: "},
        {"destinatario", "a@moinho.example;b@moinho.example", nullptr},
    };
    for (const Caso& caso : casos) {
        auto n = Notificacao(7);
        n->nome = "Moinho";
        // The pointers and the names below run in parallel, so both arrays must keep the same
        // order.
        data::Variant* campos[] = {&n->mensagem, &n->remetente, &n->assunto, &n->destinatario};
        const std::string nomes[] = {"mensagem", "remetente", "assunto", "destinatario"};
        for (int i = 0; i < 4; ++i) {
            if (nomes[i] == caso.campo)
                *campos[i] = std::string(caso.valor);
        }
        // A script of its own for each case keeps an unanswered expectation from leaking into the
        // next one.
        ui::DialogScript avisos([](const std::string& failure) { ADD_FAILURE() << failure; });
        if (caso.aviso != nullptr)
            avisos.Expect(ui::DialogKind::Warning, std::string(caso.aviso) + "7 - Moinho!");
        // A second incomplete message is not looked at once the first failed.
        auto outra = Notificacao(8);
        // Were this message looked at as well, it would raise a second warning that the script
        // does not expect. The case that must pass takes the complete message 9 instead, because
        // there the whole list is checked.
        outra->mensagem = "";
        EXPECT_EQ(framework::validarListaDeEmail(
                      Lista({n, caso.aviso != nullptr ? outra : Notificacao(9)})),
                  caso.aviso == nullptr)
            << caso.campo << "=" << caso.valor;
        EXPECT_EQ(avisos.Pending(), 0u);
    }
}

TEST_F(GravaNotificacoesTest, RegistersNewAddressesLiterallyUnderTheProcessType) {
    const Tabela antes = Linhas("SELECT * FROM ZEVRA_VEN.ENTIDADE_EMAIL ORDER BY 1");
    auto compras = Notificacao(1);
    // One text with several traps: a known address in other capitals, spaces and a line break
    // around addresses, an empty part between two semicolons, and quotes that must be stored as
    // text and not become part of the statement.
    compras->destinatario =
        "Compras@Moinho.example; O'Brien@moinho.example;\r\nd\"avila@moinho.example;;"
        "x' OR '1'='1'--@moinho.example";
    auto outro = Notificacao(2);
    // Another process, so that the address is stored under PE where process 2 stores CP.
    outro->idProcesso = 9;
    outro->destinatario = "pedidos@iguacu.example";

    framework::RegistraEmailsEntidade(Lista({compras, outro}));

    const Tabela depois = Linhas("SELECT * FROM ZEVRA_VEN.ENTIDADE_EMAIL ORDER BY 1");
    // Three new addresses for entity 1, since the known one is not repeated, and one for entity 2:
    // 3 + 1 = 4.
    ASSERT_EQ(depois.size(), antes.size() + 4);
    EXPECT_EQ(Tabela(depois.begin(), depois.begin() + antes.size()), antes) << "nothing changed";
    // Only rows above the highest earlier id are read, which needs at least one row in the table
    // beforehand. The addresses come back in lower case, and NVL turns an unset ORDEM into -1 so
    // that it can be compared as text.
    EXPECT_EQ(Linhas("SELECT ID_ENTIDADE, EMAIL, TIPO_MAIL, NVL(ORDEM, -1)\n"
                     "  FROM ZEVRA_VEN.ENTIDADE_EMAIL\n"
                     " WHERE ID_ENTIDADE_EMAIL > " +
                     depois[antes.size() - 1][0] + " ORDER BY ID_ENTIDADE_EMAIL"),
              (Tabela{{"1", "o'brien@moinho.example", "CP", "-1"},
                      {"1", "d\"avila@moinho.example", "CP", "-1"},
                      {"1", "x' or '1'='1'--@moinho.example", "CP", "-1"},
                      {"2", "pedidos@iguacu.example", "PE", "-1"}}));
    EXPECT_FALSE(data::TDatabase::Find("Data_Base")->InTransaction());
}

TEST_F(GravaNotificacoesTest, AnAddressWhoseRegistrationFailsStillLetsTheSendGoOn) {
    // Dropping the table through a separate owner session makes the registration fail. The error
    // must stay inside RegistraEmailsEntidade, and queueing must work without that table.
    db::Session::openAsOwner(path_)->execute("DROP TABLE ZEVRA_VEN.ENTIDADE_EMAIL");
    auto compras = Notificacao(1);
    compras->destinatario = "compras@moinho.example";
    EXPECT_NO_THROW(framework::RegistraEmailsEntidade(Lista({compras})));
    EXPECT_TRUE(framework::GravaNotificacoes(Lista({compras})));
}

}  // namespace
