// The export of the status window's list to a spreadsheet, read back from the file's sheet
// XML: the title, every column's name, each order from the first whichever was selected, each
// value in its kind and format; the file a chosen name stands for, the question before
// replacing one, opening it with the desktop's program, and what a failure shows.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "data/fields.h"
#include "orderstatus/exporta_planilha.h"
#include "orderstatus/tipo_rel_consulta_ordem_compra_situacao.h"
#include "readback.h"
#include "status_fixture.h"
#include "support/quando_modal.h"
#include "ui/shell_open.h"

namespace {

using orderstatus::ArquivoPlanilha;
using Dialogo = orderstatus::TF_Tipo_Rel_Consulta_Ordem_Compra_Situacao;

// Shown once the file is written; mrYes sends it to the document opener, mrNo leaves it unopened.
constexpr const char* kConcluida = "Exportação concluída! \r\nDeseja visualizar a planilha?";
constexpr const char* kExiste =
    "O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?";

// A number of the sheet's XML, whatever the process's locale.
double Numero(const std::string& texto) {
    double valor = 0;
    // std::from_chars takes a dot as the decimal mark under any locale. Text that does not begin
    // with a number leaves valor untouched, so the result is then 0.
    std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    return valor;
}

// The letters of a spreadsheet column from its index ("A" for 0).
std::string Letras(int indice) {
    std::string letras;
    // Column letters have no zero digit, hence the shift to a count from 1 and the - 1 in both
    // steps. Index 25 becomes 26 and gives "Z"; index 27 becomes 28, gives 'B' (27 % 26 = 1), goes
    // on with 27 / 26 = 1 and puts 'A' in front: "AB". The last letter is found first, so each one
    // is inserted at the beginning.
    for (++indice; indice > 0; indice = (indice - 1) / 26)
        letras.insert(letras.begin(), static_cast<char>('A' + (indice - 1) % 26));
    return letras;
}

// The extension counts only at the very end of the name and in either case. ".xls" is not taken
// for it, so "lista.xls" becomes "lista.xls.xlsx".
TEST(ArquivoPlanilha, TheExtensionOnlyWhenTheNameLacksIt) {
    const std::pair<const char*, const char*> casos[] = {
        {"/tmp/lista", "/tmp/lista.xlsx"},
        {"/tmp/lista.xlsx", "/tmp/lista.xlsx"},
        {"/tmp/LISTA.XLSX", "/tmp/LISTA.XLSX"},
        {"/tmp/lista.xls", "/tmp/lista.xls.xlsx"},
        {"/tmp/lista.xlsx.bak", "/tmp/lista.xlsx.bak.xlsx"},
    };
    for (const auto& [escolhido, arquivo] : casos)
        EXPECT_EQ(ArquivoPlanilha(escolhido), arquivo) << escolhido;
}

// Opens the window on the fixture's orders and swaps the desktop's document opener for one that
// records the file in abertos and answers with abre. Exporta then drives a whole export through
// the window's buttons, so a test supplies just the chosen name and the dialogs that follow it.
class ExportaPlanilhaTest : public status_test::StatusWindowTest {
  protected:
    void SetUp() override {
        StatusWindowTest::SetUp();
        InsereOrdens();
        AbreJanela();
        janela->rbTodas->SetChecked(true);
        LocalizaMarco();
        // The lambda reads abre when it is called, so a test may change the answer after SetUp. It
        // holds this, which is why TearDown has to put the former opener back before the fixture
        // is destroyed.
        anterior_ = ui::SetDocumentOpener([this](const std::string& arquivo) {
            abertos.push_back(arquivo);
            return abre;
        });
    }
    void TearDown() override {
        ui::SetDocumentOpener(anterior_);
        StatusWindowTest::TearDown();
    }
    // "&Exportar Excel" in the printing's dialog, the save dialog answered with the name (none
    // cancels it), then the dialogs that follow.
    void Exporta(const std::string& nome,
                 const std::function<void(ui::DialogScript&)>& seguem = {}) {
        // The handler and the expected dialogs must be in place before the click on b_Imprime
        // below, because the modal dialogs run inside that click and it returns when the export is
        // over.
        support::QuandoModal<Dialogo>(ui::Application(),
                                      [](Dialogo& dialogo) { dialogo.B_ExportarExcel->Click(); });
        // An empty name cancels the save dialog; otherwise the name is the user's answer.
        dialogs.Expect(ui::DialogKind::SaveFile, "", nome.empty() ? ui::mrCancel : ui::mrOk, nome);
        if (seguem)
            seguem(dialogs);
        janela->b_Imprime->Click();
        // The streamed part is evaluated only when the check fails, so front() is not reached on
        // an empty list.
        EXPECT_TRUE(errors.empty()) << errors.front();
        // An expected dialog that never appeared is still pending here and fails the test.
        EXPECT_EQ(dialogs.Pending(), 0u);
    }
    // The spreadsheet column of a field of the list.
    std::string Coluna(const char* campo) {
        // Relies on the export writing fields in the order of the dataset: field 0 is column A,
        // field 5 is column F.
        return Letras(janela->Q_OrdemCompra->FieldByName(campo).Index());
    }

    std::vector<std::string> abertos;
    // The opener's answer: false stands for a desktop where no program took the file.
    bool abre = true;

  private:
    // The opener found at SetUp, kept to be restored.
    ui::DocumentOpener anterior_;
};

// The proposed name is the window's caption; the name chosen without an extension gets it.
TEST_F(ExportaPlanilhaTest, EveryColumnOfEveryOrderFromTheFirst) {
    // The third order is selected, so an export starting at the current row would lack 9101 and
    // 9102.
    ASSERT_TRUE(janela->Q_OrdemCompra->Locate("NUMERO_ORDEM_COMPRA", 9103));
    const std::string arquivo = dir_.file("lista.xlsx");
    Exporta(dir_.file("lista"),
            [](auto& d) { d.Expect(ui::DialogKind::Confirmation, kConcluida, ui::mrNo); });
    EXPECT_EQ(dialogs.Asked().front().value, "Consulta Ordem de Compra");
    EXPECT_EQ(dialogs.Asked().front().filter, "Excel Files (*.xlsx)|*.xlsx");
    EXPECT_TRUE(abertos.empty());
    // The export walks the window's own list, not a copy, which is why its position has moved.
    EXPECT_TRUE(janela->Q_OrdemCompra->Eof()) << "the list is left on its last row";

    const report_test::SheetReader planilha(arquivo);
    EXPECT_EQ(planilha.SheetName(), "Plan1");
    const report_test::SheetCell titulo = planilha.Cell("A1");
    EXPECT_EQ(titulo.value, "Consulta Ordem de Compra");
    EXPECT_EQ(planilha.Cell("B1").kind, "") << "the title alone on its row";
    data::TQuery& lista = *janela->Q_OrdemCompra;
    // This compares the sheet with the query's own fields, so a column renamed in the query would
    // still pass. The literal names further down are what pin the names and their order.
    for (int i = 0; i < lista.FieldCount(); ++i) {
        const std::string campo = lista.Fields()[i].FieldName();
        EXPECT_EQ(planilha.Cell(Coluna(campo.c_str()) + "2").value, campo);
    }
    EXPECT_EQ(planilha.Cell("A2").value, "CODIGO_EMPRESA");
    // The list's columns in their order, the sums over every row after the order's own.
    const char* const colunas[] = {"CODIGO_EMPRESA",
                                   "EMPRESA",
                                   "ORDEM_COMPRA",
                                   "ANO_ORDEM_COMPRA",
                                   "NUMERO_ORDEM_COMPRA",
                                   "DATA_EMISSAO",
                                   "TOTAL_OC",
                                   "RAZAO_SOCIAL",
                                   "CIDADE",
                                   "FONE",
                                   "CONDICAO_PAGAMENTO",
                                   "SITUACAO",
                                   "SITUACAO_DESCRICAO",
                                   "ENVIADA",
                                   "CODIGO_FORNECEDOR",
                                   "PROCESSO",
                                   "PREVISAO_ENTREGA",
                                   "ANO_PROCESSO",
                                   "NUMERO_PROCESSO",
                                   "USUARIO_CRIACAO",
                                   "SUBTOTAL",
                                   "VALOR_FRETE",
                                   "TOTAL_ITEM_IMPOSTO",
                                   "DESCONTO",
                                   "ACRESCIMOS",
                                   "VALOR_IPI",
                                   "VALOR_DESCONTO",
                                   "VALOR_ACRESCIMO",
                                   "TOTAL_ST",
                                   "ID_CONDICAO_PAGAMENTO_COMPRA",
                                   "DESC_CONDICAO_PAGAMENTO_COMPRA",
                                   "NOMES",
                                   "VALOR_TOTAL_ORDEM",
                                   "TOTAL_VALOR_DESCONTO",
                                   "TOTAL_VALOR_ACRESCIMO",
                                   "TOTAL_GERAL_ITEM",
                                   "TOTAL_GERAL_FRETE",
                                   "TOTAL_GERAL_IMPOSTO",
                                   "TOTAL_GERAL_OC",
                                   "USUARIO",
                                   "TOTAL_APROVADO",
                                   "TOTAL_REPROVADA",
                                   "TOTAL_PENDENTE"};
    std::vector<std::string> titulos, esperados(std::begin(colunas), std::end(colunas));
    // The 43 names fill A to AQ; this empty one makes the loop read AR2 too, so an additional
    // column would fail the comparison.
    esperados.emplace_back();  // nothing after the last
    for (std::size_t i = 0; i < esperados.size(); ++i)
        titulos.push_back(planilha.Cell(Letras(static_cast<int>(i)) + "2").value);
    EXPECT_EQ(titulos, esperados);

    // One expected cell: the sheet row, the field that gives its column, then kind, text and
    // number format. Row 1 is the title and row 2 the names, so the orders begin at row 3. Three
    // empty strings mean that a null field left no cell at all. Dates are stored as day numbers:
    // 43892 is 2 March 2020, and only the format makes it look like a date.
    struct Celula {
        int linha;
        const char* campo;
        const char* tipo;
        const char* valor;
        const char* formato;
    };
    // Rows 3 to 6: 2020/9101, 9102, 9103, 9106.
    const Celula celulas[] = {
        {3, "CODIGO_EMPRESA", "n", "1", "General"},
        {3, "EMPRESA", "s", "(  1) Zevra Alimentos Ltda", "General"},
        {3, "ORDEM_COMPRA", "s", "2020/ 000009101", "General"},
        {3, "DATA_EMISSAO", "n", "43892", "dd/mm/yyyy"},
        {3, "TOTAL_OC", "n", "148.42", "General"},
        {3, "VALOR_TOTAL_ORDEM", "n", "148.42", "General"},
        {3, "TOTAL_ITEM_IMPOSTO", "n", "140.92", "General"},
        {3, "NOMES", "s", "Ana Ribeiro", "General"},
        {3, "USUARIO", "s", "ANA", "General"},
        {3, "CONDICAO_PAGAMENTO", "", "", ""},
        {3, "PREVISAO_ENTREGA", "", "", ""},
        {4, "ORDEM_COMPRA", "s", "2020/ 000009102", "General"},
        {4, "NOMES", "", "", ""},
        {4, "USUARIO_CRIACAO", "", "", ""},
        {5, "ORDEM_COMPRA", "s", "2020/ 000009103", "General"},
        {5, "VALOR_TOTAL_ORDEM", "n", "99.99", "General"},
        {6, "ORDEM_COMPRA", "s", "2020/ 000009106", "General"},
        {6, "TOTAL_GERAL_OC", "n", "718.41", "General"},
        {7, "ORDEM_COMPRA", "", "", ""},
    };
    for (const Celula& c : celulas) {
        // For DATA_EMISSAO, field 5, in row 3 this gives "F3".
        const std::string referencia = Coluna(c.campo) + std::to_string(c.linha);
        const report_test::SheetCell celula = planilha.Cell(referencia);
        SCOPED_TRACE(std::string(c.campo) + " " + referencia);
        EXPECT_EQ(celula.kind, c.tipo);
        // A number as the double a spreadsheet program reads from its text.
        if (celula.kind == "n")
            EXPECT_EQ(Numero(celula.value), Numero(c.valor)) << celula.value;
        else
            EXPECT_EQ(celula.value, c.valor);
        EXPECT_EQ(celula.format, c.formato);
    }
}

// A name chosen with its extension is the file itself: asked about, replaced (its mode kept),
// opened.
TEST_F(ExportaPlanilhaTest, AChosenXlsxIsTheFileAskedAboutAndOpened) {
    const std::string arquivo = dir_.file("lista.xlsx");
    std::ofstream(arquivo) << "antigo";
    namespace fs = std::filesystem;
    // Read and write for the owner, read for the group (0640): the replacement has to carry this
    // mode over instead of ending up with that of a newly created file.
    const fs::perms modo = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(arquivo, modo);
    // After No the export ends without another dialog; the script lists none and the old content
    // is still there.
    Exporta(arquivo, [](auto& d) { d.Expect(ui::DialogKind::Warning, kExiste, ui::mrNo); });
    std::ifstream lido(arquivo);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lido), {}), "antigo") << "kept on No";

    // Yes leads on to the writing, then to the question about viewing, whose Yes calls the
    // recording opener.
    Exporta(arquivo, [](auto& d) {
        d.Expect(ui::DialogKind::Warning, kExiste, ui::mrYes)
            .Expect(ui::DialogKind::Confirmation, kConcluida, ui::mrYes);
    });
    EXPECT_EQ(report_test::SheetReader(arquivo).Cell("A1").value, "Consulta Ordem de Compra");
    EXPECT_EQ(fs::status(arquivo).permissions(), modo) << "the replaced file's mode";
    EXPECT_EQ(abertos, std::vector<std::string>{arquivo});
    // The name already had its extension, so it must not get a second one.
    EXPECT_FALSE(std::filesystem::exists(arquivo + ".xlsx"));
}

TEST_F(ExportaPlanilhaTest, CancellingNoProgramToOpenItAndAFileThatCannotBeWritten) {
    // Cancelling ends the export with no further dialog, so none is scripted.
    Exporta("");
    EXPECT_TRUE(std::filesystem::is_empty(dir_.path()) ||
                !std::filesystem::exists(dir_.file("Consulta Ordem de Compra.xlsx")));

    // From here on the opener reports failure: the export itself succeeds, and the warning comes
    // only after the user asks to view the file.
    abre = false;
    Exporta(dir_.file("lista"), [](auto& d) {
        d.Expect(ui::DialogKind::Confirmation, kConcluida, ui::mrYes)
            .Expect(ui::DialogKind::Warning,
                    "Não foi possível iniciar o  Microsoft Excel.\r\n"
                    "Verifique se algum destes softwares estão instalado!");
    });
    EXPECT_EQ(dialogs.Asked().back().caption, ".:: Advertência ::.");

    // The folders do not exist. The error names the path with the extension already added, and no
    // question about viewing follows it.
    const std::string semPasta = dir_.file("nao/existe/lista");
    Exporta(semPasta, [&](auto& d) {
        d.Expect(ui::DialogKind::Warning,
                 "Atenção: Ocorreu um erro ao gerar a exportação da planinha para o Excel! "
                 "\rErro: cannot write the file '" +
                     semPasta + ".xlsx': No such file or directory");
    });
    // The missing folders must not be created on the way.
    EXPECT_FALSE(std::filesystem::exists(dir_.file("nao")));
}

// The desktop's own opener: xdg-open, found on the PATH, opens the file, and the warning shows
// only when it says nothing took the file or there is no xdg-open at all.
TEST_F(ExportaPlanilhaTest, ViewingRunsTheDesktopsOpener) {
    // An empty opener selects the desktop's own one in place of the recorder; TearDown still
    // restores the opener saved in SetUp.
    ui::SetDocumentOpener({});
    const std::filesystem::path programas = dir_.path() / "programas";
    std::filesystem::create_directory(programas);
    const std::string chamadas = dir_.file("chamadas");
    auto opener = [&](int saida) {
        std::ofstream(programas / "xdg-open")
            << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << chamadas << "'\nexit " << saida << "\n";
        std::filesystem::permissions(programas / "xdg-open", std::filesystem::perms::owner_all);
    };
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::string caminho = std::getenv("PATH");
    // The test's folder comes first, so its script is found ahead of an installed xdg-open.
    setenv("PATH", (programas.string() + ":/usr/bin:/bin").c_str(), 1);
    const std::string aviso =
        "Não foi possível iniciar o  Microsoft Excel.\r\n"
        "Verifique se algum destes softwares estão instalado!";
    const std::string arquivo = dir_.file("lista.xlsx");

    opener(0);
    Exporta(arquivo,
            [](auto& d) { d.Expect(ui::DialogKind::Confirmation, kConcluida, ui::mrYes); });
    std::ifstream lidas(chamadas);
    // Equality shows that the opener ran once, with the file as its only argument.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lidas), {}), arquivo + "\n");

    opener(3);  // xdg-open: no program for the file
    // The first export left the file in place, so this one and the next are asked about replacing
    // it.
    Exporta(arquivo, [&](auto& d) {
        d.Expect(ui::DialogKind::Warning, kExiste, ui::mrYes)
            .Expect(ui::DialogKind::Confirmation, kConcluida, ui::mrYes)
            .Expect(ui::DialogKind::Warning, aviso);
    });

    // Removing the script is not enough, as the system folders may hold a real xdg-open; PATH is
    // therefore cut down to the emptied folder.
    std::filesystem::remove(programas / "xdg-open");
    setenv("PATH", programas.string().c_str(), 1);
    Exporta(arquivo, [&](auto& d) {
        d.Expect(ui::DialogKind::Warning, kExiste, ui::mrYes)
            .Expect(ui::DialogKind::Confirmation, kConcluida, ui::mrYes)
            .Expect(ui::DialogKind::Warning, aviso);
    });
    // The environment belongs to the whole process, so later tests would otherwise run with the
    // reduced PATH.
    setenv("PATH", caminho.c_str(), 1);
}

// A disk that takes only 2 KB more (a file-size limit in a child process): replacing a
// spreadsheet leaves the old one whole, a new one leaves nothing, and no temporary file stays;
// the failure is shown.
TEST_F(ExportaPlanilhaTest, AFullDiskKeepsTheOldFileAndLeavesNothingBehind) {
    // A folder of its own, so that its listing at the end shows just what the exports left. The
    // child's report goes outside it.
    const std::filesystem::path pasta = dir_.path() / "planilhas";
    std::filesystem::create_directory(pasta);
    const std::string antigo = (pasta / "lista.xlsx").string();
    Exporta(antigo, [](auto& d) { d.Expect(ui::DialogKind::Confirmation, kConcluida, ui::mrNo); });
    auto conteudo = [](const std::string& arquivo) {
        std::ifstream lido(arquivo, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(lido), {});
    };
    const std::string bytes = conteudo(antigo);
    // Makes sure the limit of 2048 bytes really interrupts the writing; a spreadsheet that fitted
    // within it would prove nothing.
    ASSERT_GT(bytes.size(), 4096u);

    // The child exports with the limit; the dialogs it showed, one a line.
    auto exportaNoLimite = [&](const std::string& nome, const std::string& erro, bool existe) {
        const std::string relato = dir_.file("relato");
        // The limit is set in a child because it applies to the whole process, and without
        // privileges a lowered hard limit cannot be raised again.
        const pid_t filho = fork();
        if (filho == 0) {
            // By default this signal kills a process that exceeds the limit. Ignored, it lets the
            // write fail with an error, which the export can then report as it would a full disk.
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limite{2048, 2048};
            setrlimit(RLIMIT_FSIZE, &limite);
            // dialogs is the child's copy after the fork, so the parent never sees these
            // expectations or their outcome; they come back through the report file and the exit
            // status.
            if (existe)
                dialogs.Expect(ui::DialogKind::Warning, kExiste, ui::mrYes);
            dialogs.Expect(ui::DialogKind::Warning, erro);
            // Called directly, without the window's buttons, so neither the printing's dialog nor
            // the save dialog appears and nome must already have its extension.
            orderstatus::ExportaPlanilha(*janela->Q_OrdemCompra, nome, janela->Caption());
            // The report is written under the same limit, which the few short dialog texts must
            // fit.
            std::ofstream saida(relato);
            for (const ui::DialogRequest& pedido : dialogs.Asked())
                saida << pedido.text << "\n";
            // Closed by hand because _exit runs no destructors, and buffered text would be lost.
            saida.close();
            // _exit also skips the exit handlers and stream buffers inherited from the test
            // process. Status 0 means that the expected dialogs were all shown.
            _exit(dialogs.Pending() == 0 ? 0 : 1);
        }
        int estado = 0;
        waitpid(filho, &estado, 0);
        // A child ended by a signal fails here too, since WIFEXITED is then false; the report is
        // added to the message.
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << conteudo(relato);
    };
    auto erro = [](const std::string& arquivo) {
        // The text names the chosen file, not a temporary one, both when replacing and when
        // creating.
        return "Atenção: Ocorreu um erro ao gerar a exportação da planinha para o Excel! \rErro: "
               "cannot write the spreadsheet file '" +
               arquivo + "': Zip generic error ZIP_ERRNO while creating the xlsx file.";
    };

    exportaNoLimite(antigo, erro(antigo), true);
    const std::string depois = conteudo(antigo);
    // Compared inside EXPECT_TRUE so that a failure prints the two sizes instead of the binary
    // contents.
    EXPECT_TRUE(depois == bytes) << "the old file whole: " << depois.size() << " bytes of "
                                 << bytes.size();
    const std::string nova = (pasta / "nova.xlsx").string();
    // Nothing exists under this name, so the question about replacing is not expected.
    exportaNoLimite(nova, erro(nova), false);
    std::vector<std::string> restam;
    for (const auto& entrada : std::filesystem::directory_iterator(pasta))
        restam.push_back(entrada.path().filename().string());
    // Neither nova.xlsx nor a temporary file may be left beside the old spreadsheet.
    EXPECT_EQ(restam, std::vector<std::string>{"lista.xlsx"});
}

}  // namespace
