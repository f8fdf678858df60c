// The error window on a real demo database: a raw error translated by the database, the
// technical copy on the clipboard, the fallback when the translation cannot run, and the
// accounting road with and without inconsistencies, which always leaves the table empty.
#include <gtest/gtest.h>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "framework/erro_form.h"
#include "framework/processar_contabilizacao_inconsistencia.h"
#include "report/pdf_device.h"
#include "rtl/exceptions.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"
#include "support/module_test.h"
#include "ui/application.h"
#include "ui/clipboard.h"
#include "ui/dialog_script.h"
#include "ui/input.h"
#include "ui/screen.h"

namespace {

using framework::TF_Erro;
using framework::TF_ProcessarContabilizacaoInconsistencia;

constexpr const char* kTooLarge =
    "ORA-12899: value too large for column \"ZEVRA_FIS\".\"EMPRESA\".\"UF\" (actual: 3, "
    "maximum: 2)";
// The translation keeps the table, the column and both lengths, 3 and 2, and drops the schema and
// the error number.
constexpr const char* kTooLargeShown =
    "O valor informado para o campo EMPRESA.UF é grande demais (tamanho 3, máximo 2).";
// Takes the other road through Translate: the inconsistency list is shown in place of the error
// window, or no window at all if nothing was recorded.
constexpr const char* kAccountingError =
    "ORA-20001: Erro na contabilização CTB_ONLINE - lançamento sem conta";

// Runs pdftotext with "-" as output and collects what it prints; -layout keeps the words of a line
// together. The tool must be installed, otherwise the text comes back empty and the searches in it
// fail. The path is put between single quotes, so it may not contain one itself.
std::string PdfText(const std::string& pdf) {
    std::string text;
    if (FILE* tool = popen(("pdftotext -layout '" + pdf + "' -").c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, tool)) > 0;)
            text.append(buffer, n);
        pclose(tool);
    }
    return text;
}

class ErroFormTest : public support::ModuleTest {
  protected:
    void SetUp() override {
        ModuleTest::SetUp();
        erro = ui::CreateForm<TF_Erro>(nullptr);
    }
    void TearDown() override {
        // Freed before the base tears down the session that the window worked with.
        erro->Free();
        ModuleTest::TearDown();
    }

    // Runs Translate as the application would; whatever window it shows modally is read by
    // `look` and closed with OK by the user.
    void TranslateShowing(const std::string& message,
                          const std::function<void(ui::TCustomForm&)>& look) {
        // Translate returns only after its window is closed, so the window is read from a timer
        // that ticks in the modal loop. Once shown is set later ticks do nothing, so `look` runs
        // once per test. If no modal window comes up, shown stays null.
        QTimer watcher;  // looks for the modal window once its loop runs
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            ui::TCustomForm* active = ui::Screen().ActiveForm();
            if (active == nullptr || !active->Modal() || shown != nullptr)
                return;
            shown = active;
            look(*shown);
            // Setting the modal result ends the loop, as a click on OK would, and lets Translate
            // return.
            shown->SetModalResult(ui::mrOk);
        });
        watcher.start(1);
        erro->Translate(nullptr, rtl::Exception(message));
    }

    // Records one row for company 1 through the database package, so a test that wants it listed
    // works in that company. Only the key varies between rows.
    void RecordInconsistency(const std::string& chave) {
        auto block = Session().prepare(
            "BEGIN ZEVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.REGISTRA_INCONSISTENCIA(1, SYSDATE, "
            ":chave, 'NF', '123', 'Conta contábil não encontrada'); END;");
        block->bind("CHAVE", chave);
        block->execute();
    }

    long InconsistencyRows() {
        auto query =
            Session().prepare("SELECT COUNT(*) N FROM ZEVRA_FIS.INCONSISTENCIA_CONTABILIZACAO");
        query->execute();
        // Minus one means the count itself gave no row, so it cannot be taken for an empty table.
        return query->next() ? static_cast<long>(query->value(0).asReal()) : -1;
    }

    TF_Erro* erro = nullptr;
    ui::TCustomForm* shown = nullptr;
};

TEST_F(ErroFormTest, ShowsTheDatabasesTranslationAndCopiesBothMessages) {
    std::string memo;
    TranslateShowing(kTooLarge, [&](ui::TCustomForm&) { memo = erro->Memo1->Text(); });
    EXPECT_EQ(shown, erro);
    EXPECT_EQ(memo, kTooLargeShown);
    EXPECT_EQ(erro->sMensagemTecnica, kTooLarge);

    // The window is closed by now, but it still exists and keeps both messages, so its copy
    // command works on them.
    erro->Copiarinformaestcnicas1->Click();  // the pop-up menu's copy
    EXPECT_EQ(ui::Clipboard().AsText(), std::string("****** Mensagem Exibida ******\n") +
                                            kTooLargeShown +
                                            "\n\n****** Mensagem Técnica ******\n" + kTooLarge);
}

TEST_F(ErroFormTest, ShowsTheRawMessageWhenTheTranslationCannotRun) {
    // The translation is done by the database. With the connection detached it cannot run, and the
    // raw text has to be shown instead of a second error.
    data::TDatabase::Find(shell::Module().databaseName)->Detach();  // the connection is gone
    std::string memo;
    TranslateShowing(kTooLarge, [&](ui::TCustomForm&) { memo = erro->Memo1->Text(); });
    EXPECT_EQ(memo, kTooLarge);
}

TEST_F(ErroFormTest, EnterAndOkCloseTheWindow) {
    // ShowModal blocks, so the key press is queued beforehand. Each of the two showings needs its
    // own timer, as a single shot fires once.
    QTimer::singleShot(0, [&] { ui::PressKey(*erro->Memo1, ui::VK_RETURN); });  // Fechar1
    EXPECT_EQ(erro->ShowModal(), ui::mrOk);
    QTimer::singleShot(0, [&] { ui::ClickControl(*erro->SpeedButton1); });
    EXPECT_EQ(erro->ShowModal(), ui::mrOk);
}

TEST_F(ErroFormTest, ASecondErrorWhileShowingLeavesTheFirstOnScreen) {
    dialogs.Expect(ui::DialogKind::Error, "ORA-00942: table or view does not exist.");
    std::string memo;
    TranslateShowing(kTooLarge, [&](ui::TCustomForm&) {
        // Called from inside the first window's loop. The second error goes to a plain message
        // box, with a full stop added to its text, and must leave the memo and the technical
        // message of the first alone.
        erro->Translate(nullptr, rtl::Exception("ORA-00942: table or view does not exist"));
        memo = erro->Memo1->Text();
    });
    EXPECT_EQ(memo, kTooLargeShown);
    EXPECT_EQ(erro->sMensagemTecnica, kTooLarge);
    EXPECT_EQ(dialogs.Pending(), 0u);
}

TEST_F(ErroFormTest, AccountingErrorListsItsInconsistenciesAndEmptiesTheTable) {
    SetCompany(1);
    RecordInconsistency("LCTO-1");
    RecordInconsistency("LCTO-2");
    std::string caption;
    std::string footer;
    const std::string pdf = (dir_.path() / "inconsistencias.pdf").string();
    int rows = 0;
    // Caption, count, footer and report are all taken while the list is open, because the table is
    // emptied by the time Translate returns. The two recorded keys must appear as two rows, in the
    // footer as "Total:2", and in the printed text.
    TranslateShowing(kAccountingError, [&](ui::TCustomForm& window) {
        auto& list = dynamic_cast<TF_ProcessarContabilizacaoInconsistencia&>(window);
        caption = list.Caption();
        rows = list.Q_Inconsistencia->RecordCount();
        footer = list.cxGrid1DBTableView1->FooterText(0);
        report::ExportPdf(list.Relatorio, pdf);
    });
    EXPECT_EQ(caption, "Inconsistências Contábeis");
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(footer, "Total:2");
    EXPECT_EQ(InconsistencyRows(), 0);
    std::string printed = PdfText(pdf);
    for (const std::string& expected :
         std::vector<std::string>{std::string("Relação Inconsistências Contabilização"),
                                  "Empresa:", "Período:", shell::NomeEmpresa(1), "LCTO-1", "LCTO-2",
                                  "Conta contábil não encontrada", "Emissão:", "Pag.:"}) {
        EXPECT_NE(printed.find(expected), std::string::npos) << expected << " in:\n" << printed;
    }
    EXPECT_TRUE(erro->sMensagemTecnica.empty()) << "the raw message is not shown";
}

TEST_F(ErroFormTest, AccountingErrorWithoutInconsistenciesShowsNothing) {
    TranslateShowing(kAccountingError, [](ui::TCustomForm&) {});
    // Without recorded rows there is nothing to list, and the error window does not step in for
    // the missing list either.
    EXPECT_EQ(shown, nullptr);
    EXPECT_EQ(InconsistencyRows(), 0);
}

TEST_F(ErroFormTest, AccountingErrorEmptiesTheTableAlsoAfterAFailure) {
    SetCompany(1);
    RecordInconsistency("LCTO-1");
    // The list window cannot be made: its name is taken among the error window's components.
    (new ui::TComponent(erro))->SetName("F_ProcessarContabilizacaoInconsistencia");
    // The duplicate name makes creating the list window fail, and the exception reaches the
    // caller. The recorded row must be gone all the same, or it would turn up in the list of the
    // next accounting error.
    EXPECT_THROW(erro->Translate(nullptr, rtl::Exception(kAccountingError)), std::exception);
    EXPECT_EQ(InconsistencyRows(), 0);
}

}  // namespace
