// The module fixture with a small table of payment terms with their instalments and the
// browse query that the editors edit (cached updates, an update object).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/data_source.h"
#include "data/query.h"
#include "data/update_sql.h"
#include "db/session.h"
#include "framework/record_editor.h"
#include "support/module_test.h"
#include "support/while_open.h"
#include "ui/application.h"

namespace editor_test {

class RecordEditorTest : public support::ModuleTest {
  protected:
    void SetUp() override {
        ModuleTest::SetUp();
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
        Connect("ANA", 1);
    }

    void TearDown() override {
        for (ui::TComponent* window : windows_)
            window->Free();
        ModuleTest::TearDown();
    }

    // A new login of the user in the company, with the browse query open on its first row.
    void Connect(const std::string& user, double company) {
        ModuleTest::Connect(user, company);
        Q_Condicao.Open();
        TakeTrace();
    }

    template <class Editor, class... Args>
    Editor* Make(Args&&... args) {
        Editor* editor = ui::CreateForm<Editor>(nullptr, std::forward<Args>(args)...);
        windows_.push_back(editor);
        return editor;
    }

    template <class Editor>
    void WhileOpen(Editor& editor, const std::function<void()>& opening,
                   std::vector<std::function<void()>> steps) {
        support::WhileOpen(editor, opening, std::move(steps));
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
        for (const std::string& sql : TakeTrace()) {
            if (sql.starts_with("INSERT") || sql.starts_with("UPDATE") || sql.starts_with("DELETE"))
                writes.push_back(sql);
        }
        return writes;
    }

    std::string Nome() { return Q_Condicao.FieldByName("NOME").AsString(); }

    // A statement of the tables' owner, outside the user's session.
    void ComoDono(const std::string& sql) { owner_->execute(sql); }

    data::TQuery Q_Condicao{"Q_Condicao"};
    data::TUpdateSQL UPD_Condicao{"UPD_Condicao"};
    data::TDataSource DS_Condicao{"DS_Condicao"};

  private:
    std::vector<std::string> Committed(const std::string& rows) {
        std::vector<std::string> texts;
        for (const auto& row : owner_->query("SELECT " + rows + " ORDER BY ID"))
            texts.push_back(row[0].text());
        return texts;
    }

    std::unique_ptr<db::Session> owner_;
    std::vector<ui::TComponent*> windows_;
};

}  // namespace editor_test
