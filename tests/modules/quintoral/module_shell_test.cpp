// libQuintoral.so's whole life through its exports' steps, on a real demo database and a
// session as the host holds it: the profile, the objects made at the first call, DBSync, the
// status window refused, shown modally and shown modeless by the clock check, and LibExit with
// a modeless window still open, whose lists it closes while the data module is whole and which,
// used afterwards, reports what is gone. The test finalises the module for the rest of the
// process.
#include <gtest/gtest.h>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

#include "database/database.h"
#include "db/session.h"
#include "framework/pesquisa_global5_report.h"
#include "modules/quintoral/module_shell.h"
#include "orderstatus/consulta_ordem_compra_situacao.h"
#include "rtl/exceptions.h"
#include "support/demo_database.h"
#include "support/session_rows.h"
#include "support/temp_dir.h"
#include "ui/application.h"
#include "ui/dialog_script.h"
#include "ui/input.h"

namespace {

using orderstatus::F_Consulta_Ordem_Compra_Situacao;
using orderstatus::TF_Consulta_Ordem_Compra_Situacao;

constexpr const char* kWarning = "Data/hora do servidor é muito diferente do computador local.";
constexpr double kSecond = 1.0 / 86400;

// The host's session of ANA on company 1, with the role the host enables.
std::unique_ptr<db::Session> HostSession(const std::string& path) {
    auto session = db::Session::login(path, "ANA", support::demoPassword());
    session->setRole(database::kUserRole, support::rolePassword());
    session->execute("BEGIN ZEVRA.PKG_ZEVRA.SET_EMPRESA(1); END;");
    return session;
}

// Acts on the status window once it shows modally: making it already turns the event loop, so
// the first turn may come before the export shows it. Looks for 5 s at most.
void WhenShownModally(std::function<void(TF_Consulta_Ordem_Compra_Situacao&)> action,
                      int attempts = 500) {
    QTimer::singleShot(10, [action, attempts] {
        TF_Consulta_Ordem_Compra_Situacao* window = F_Consulta_Ordem_Compra_Situacao;
        if (window && window->Modal())
            return action(*window);
        if (attempts > 0)
            WhenShownModally(action, attempts - 1);
        else
            ADD_FAILURE() << "the window was not shown modally";
    });
}

TEST(QuintoralModule, ItsProfileIsTheDefaultUnderItsOwnName) {
    const framework::ModuleContext& context = quintoral::Shell().Context();
    EXPECT_EQ(context.moduleName, "Quintoral");
    EXPECT_EQ(context.databaseName, "Data_Base");
    EXPECT_EQ(context.connection, shell::ConnectionKind::HostSession);
    EXPECT_EQ(context.valueBinding, shell::ValueBinding::AsText);
    EXPECT_FALSE(context.lookupAnswersText);
}

TEST(QuintoralModule, TheWholeLifeThroughTheExportsSteps) {
    database::registerRoutines();
    setenv("XDG_CONFIG_HOME", support::testConfigHome().c_str(), 1);
    support::TempDir dir;
    std::unique_ptr<db::Session> session = HostSession(support::freshDemoDatabase(dir));
    ui::DialogScript dialogs{[](const std::string& failure) { ADD_FAILURE() << failure; }};
    ui::TApplication& application = ui::Application();
    framework::HostSessionShell& shell = quintoral::Shell();
    framework::ModuleContext& context = shell.Context();

    support::WriteSessionRows(*session, {{"*BDE*LANGUAGE", 1, "2"}});
    shell.Run([&] { shell.DBSync(db::toHandle(session.get())); });
    EXPECT_EQ(&framework::Module(), &context);
    ASSERT_NE(shell.DataModule_Library, nullptr);
    EXPECT_EQ(shell.DataModule_Library->Owner(), &application);
    EXPECT_EQ(&shell.DataModule_Library->Database1.Session(), session.get());
    EXPECT_EQ(shell.DataModule_Library->siLangDispatcher_Main.ActiveLanguage(), 2);

    // Modal, the server's clock beyond 3 hours either way: the warning instead of the window,
    // which was made and is freed unshown.
    for (double offset : {0.125 + kSecond, -0.125 - kSecond}) {
        session->setClockOffset(offset);
        dialogs.Expect(ui::DialogKind::Warning, kWarning);
        shell.RunWindowExport(F_Consulta_Ordem_Compra_Situacao, true);
        EXPECT_EQ(F_Consulta_Ordem_Compra_Situacao, nullptr) << offset;
        EXPECT_EQ(application.FindComponent("F_Consulta_Ordem_Compra_Situacao"), nullptr);
    }
    // 3 hours ahead exactly: shown modally, maximised, then freed and forgotten.
    session->setClockOffset(0.125);
    std::string shown;
    WhenShownModally([&](TF_Consulta_Ordem_Compra_Situacao& window) {
        if (window.WindowState() == ui::TWindowState::wsMaximized)
            shown = window.Caption();
        window.Close();
    });
    shell.RunWindowExport(F_Consulta_Ordem_Compra_Situacao, true);
    EXPECT_EQ(shown, "Consulta Ordem de Compra");
    EXPECT_EQ(F_Consulta_Ordem_Compra_Situacao, nullptr);

    // Modeless, the clock a day off: shown, and it lists the demo's orders.
    session->setClockOffset(1);
    shell.RunWindowExport(F_Consulta_Ordem_Compra_Situacao, false);
    session->setClockOffset(0);
    TF_Consulta_Ordem_Compra_Situacao* window = F_Consulta_Ordem_Compra_Situacao;
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Visible());
    window->rbTodas->SetChecked(true);
    window->DateEdit1->SetDate(rtl::EncodeDate(2021, 1, 1));
    window->DateEdit2->SetDate(rtl::EncodeDate(2100, 1, 1));
    window->b_executa->Click();
    ASSERT_TRUE(window->Q_OrdemCompra->Active());
    EXPECT_GT(window->Q_OrdemCompra->RecordCount(), 10);

    shell.LibExit();
    for (const char* name :
         {"F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5", "F_Erro"})
        EXPECT_EQ(application.FindComponent(name), nullptr) << name;
    EXPECT_EQ(shell.DataModule_Library, nullptr);
    EXPECT_EQ(context.F_PesquisaGlobal2, nullptr);
    EXPECT_FALSE(window->Q_OrdemCompra->Active()) << "closed before the data module went";
    EXPECT_EQ(F_Consulta_Ordem_Compra_Situacao, window) << "left to the application";
    ASSERT_NE(context.F_PesquisaGlobal5Report, nullptr);

    // Used afterwards, the window reports what is gone instead of reaching it.
    dialogs.Expect(ui::DialogKind::Error, "Banco de dados 'Data_Base' não encontrado.");
    ui::ClickControl(*window->b_executa);
    dialogs.Expect(ui::DialogKind::Error,
                   "A janela de pesquisa não existe: o módulo já foi finalizado.");
    ui::ClickControl(*window->b_Fornecedor);
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_THROW(shell.Run([] {}), rtl::Exception);

    window->Free();
    EXPECT_EQ(F_Consulta_Ordem_Compra_Situacao, nullptr);
    context.F_PesquisaGlobal5Report->Free();
}

}  // namespace
