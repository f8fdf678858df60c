// A fresh demo database with the module's data module attached to a demo user's session (as
// DBSync attaches it), a small table of payment terms with their instalments, the browse
// query that the editors edit (cached updates, an update object), and the statements the
// session received. Errors that reach the application are collected; dialogs are answered
// by a script.
#pragma once

#include <gtest/gtest.h>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/data_source.h"
#include "data/query.h"
#include "data/update_sql.h"
#include "data_module_library.h"
#include "database/database.h"
#include "db/session.h"
#include "module_shell.h"
#include "record_editor.h"
#include "support/demo_database.h"
#include "support/temp_dir.h"
#include "ui/application.h"
#include "ui/dialog_script.h"

namespace editor_test {

class RecordEditorTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { database::registerRoutines(); }

    void SetUp() override {
        owner_ = db::Session::openAsOwner(path_);
        owner_->execute(
            "CREATE TABLE ZEVRA.TESTE_CONDICAO (ID NUMBER(5) PRIMARY KEY, NOME VARCHAR2(30), "
            "DESCONTO NUMBER(5,2) CHECK (DESCONTO BETWEEN 0 AND 100))");
        owner_->execute(
            "CREATE TABLE ZEVRA.TESTE_PARCELA (ID NUMBER(5) PRIMARY KEY, ID_CONDICAO NUMBER(5) "
            "REFERENCES ZEVRA.TESTE_CONDICAO (ID))");
        owner_->execute("INSERT INTO ZEVRA.TESTE_CONDICAO VALUES (1, 'A VISTA', 0)");
        owner_->execute("INSERT INTO ZEVRA.TESTE_CONDICAO VALUES (2, '30 DIAS', 5)");
        owner_->execute("INSERT INTO ZEVRA.TESTE_PARCELA VALUES (1, 2)");

        dataModule_ = new shell::TDataModule_Library(nullptr, "Quintoral_2");
        shell::DataModule_Library = dataModule_;
        UPD_Condicao.InsertSQL().SetText(
            "INSERT INTO ZEVRA.TESTE_CONDICAO (ID, NOME, DESCONTO) VALUES (:ID, :NOME, "
            ":DESCONTO)");
        UPD_Condicao.ModifySQL().SetText(
            "UPDATE ZEVRA.TESTE_CONDICAO SET NOME = :NOME, DESCONTO = :DESCONTO WHERE ID = "
            ":OLD_ID");
        UPD_Condicao.DeleteSQL().SetText("DELETE FROM ZEVRA.TESTE_CONDICAO WHERE ID = :OLD_ID");
        Q_Condicao.SetDatabaseName("Data_Base");
        Q_Condicao.SQL().SetText("SELECT ID, NOME, DESCONTO FROM ZEVRA.TESTE_CONDICAO ORDER BY ID");
        Q_Condicao.SetCachedUpdates(true);
        Q_Condicao.SetUpdateObject(&UPD_Condicao);
        DS_Condicao.SetDataSet(&Q_Condicao);
        ui::Application().OnException = [this](ui::TObject*, const std::exception& e) {
            errors.push_back(e.what());
        };
        Connect("ANA", 1);
    }

    void TearDown() override {
        ui::Application().OnException = nullptr;
        for (ui::TComponent* window : windows_)
            window->Free();
        ui::Application().ProcessMessages();
        shell::DataModule_Library = nullptr;
        dataModule_->Free();
    }

    // A new login of the user in the company, with the browse query open on its first row.
    void Connect(const std::string& user, double company) {
        Database1().Detach();
        session_ = db::Session::login(path_, user, support::demoPassword());
        session_->addTraceObserver([this](const db::TraceEvent& e) { trace_.push_back(e.sql); });
        Database1().Attach(*session_);
        auto block = session_->prepare("BEGIN ZEVRA.PKG_ZEVRA.SET_EMPRESA(:empresa); END;");
        block->bind("EMPRESA", company);
        block->execute();
        Q_Condicao.Open();
        trace_.clear();
    }

    template <class Editor, class... Args>
    Editor* Make(Args&&... args) {
        Editor* editor = ui::CreateForm<Editor>(nullptr, std::forward<Args>(args)...);
        windows_.push_back(editor);
        return editor;
    }

    // Runs the opening; once its window shows, each step in turn as the user's next action.
    // A window still open after the last step fails the test and is closed unsaved.
    void WhileOpen(framework::RecordEditor& editor, const std::function<void()>& opening,
                   std::vector<std::function<void()>> steps) {
        QObject context;  // drops the steps still waiting when the opening returns
        std::size_t next = 0;
        std::function<void()> runNext = [&] {
            if (next < steps.size()) {
                steps[next++]();
                QTimer::singleShot(0, &context, runNext);
            } else if (editor.Modal()) {
                ADD_FAILURE() << "the editor is still open after the last step";
                editor.NO_Update = true;
                editor.Close();
            }
        };
        QTimer::singleShot(0, &context, runNext);
        opening();
        EXPECT_EQ(next, steps.size()) << "the editor closed before the last step";
    }

    // The rows another session sees, "ID NOME DESCONTO" and "ID ID_CONDICAO".
    std::vector<std::string> Condicoes() {
        return Committed("ID || ' ' || NOME || ' ' || DESCONTO FROM ZEVRA.TESTE_CONDICAO");
    }
    std::vector<std::string> Parcelas() {
        return Committed("ID || ' ' || ID_CONDICAO FROM ZEVRA.TESTE_PARCELA");
    }

    // The writing statements received since the last call.
    std::vector<std::string> TakeWrites() {
        std::vector<std::string> writes;
        for (const std::string& sql : std::exchange(trace_, {})) {
            if (sql.starts_with("INSERT") || sql.starts_with("UPDATE") || sql.starts_with("DELETE"))
                writes.push_back(sql);
        }
        return writes;
    }

    data::TDatabase& Database1() { return dataModule_->Database1; }
    lang::TsiLangDispatcher& Dispatcher() { return dataModule_->siLangDispatcher_Main; }
    std::string Nome() { return Q_Condicao.FieldByName("NOME").AsString(); }

    support::TempDir dir_;
    std::string path_ = support::freshDemoDatabase(dir_);
    data::TQuery Q_Condicao{"Q_Condicao"};
    data::TUpdateSQL UPD_Condicao{"UPD_Condicao"};
    data::TDataSource DS_Condicao{"DS_Condicao"};
    ui::DialogScript dialogs{[](const std::string& failure) { ADD_FAILURE() << failure; }};
    std::vector<std::string> errors;

  private:
    std::vector<std::string> Committed(const std::string& rows) {
        std::vector<std::string> texts;
        for (const auto& row : owner_->query("SELECT " + rows + " ORDER BY ID"))
            texts.push_back(row[0].text());
        return texts;
    }

    std::unique_ptr<db::Session> owner_;
    std::unique_ptr<db::Session> session_;
    shell::TDataModule_Library* dataModule_ = nullptr;
    std::vector<ui::TComponent*> windows_;
    std::vector<std::string> trace_;
};

}  // namespace editor_test
