// The parameters list window on a fresh demo database, with what its tests share: opening
// it, running its editor while it shows, and reading back what another session sees.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "db/session.h"
#include "materials/parametros_materiais.h"
#include "materials/parametros_materiais_detalhe.h"
#include "support/module_test.h"
#include "support/while_open.h"
#include "ui/application.h"
#include "ui/input.h"

namespace materials_test {

using materials::TF_Parametros_Materiais;

class ParametrosMateriaisTest : public support::ModuleTest {
  protected:
    void SetUp() override {
        ModuleTest::SetUp();
        owner_ = db::Session::openAsOwner(path_);
    }
    void TearDown() override {
        if (window_ != nullptr)
            window_->Free();
        ModuleTest::TearDown();
    }

    TF_Parametros_Materiais& Open() {
        ui::Application().CreateForm(window_);
        window_->Show();
        TakeTrace();
        return *window_;
    }

    data::TQuery& Lista() { return *window_->Q_Parametros; }
    materials::TF_Parametros_Materiais_Detalhe& Editor() {
        return *materials::F_Parametros_Materiais_Detalhe;
    }

    // Runs the opening; once the editor shows, each step in turn as the user's next action.
    void WhileOpen(const std::function<void()>& opening, std::vector<std::function<void()>> steps) {
        support::WhileOpen(Editor(), opening, std::move(steps));
    }

    // The opening, the step, then the save, after which the editor must have closed.
    void Edita(const std::function<void()>& opening, const std::function<void()>& step) {
        WhileOpen(opening, {[&] {
                      step();
                      ui::ClickControl(*Editor().B_Grava);
                  }});
    }

    // Company 1's row in the editor, the step, then leaving without saving.
    void NoEditor(const std::function<void()>& step) {
        Open();
        WhileOpen([&] { ui::ClickControl(*window_->B_Altera); }, {[&] {
                      step();
                      Editor().NO_Update = true;
                      Editor().Close();
                  }});
        EXPECT_TRUE(errors.empty()) << errors.front();
    }

    void Set(const char* field, const std::string& text) {
        Lista().FieldByName(field).SetAsString(text);
    }

    // One column of the stored rows as text, as another session sees them, in company order.
    std::vector<std::string> Stored(const std::string& column) {
        std::vector<std::string> values;
        for (const auto& row :
             owner_->query("SELECT TO_CHAR(" + column +
                           ") FROM ZEVRA_MAT.PARAMETRO_MATERIAIS ORDER BY CODIGO_EMPRESA"))
            values.push_back(row[0].isNull() ? "" : row[0].text());
        return values;
    }

    std::int64_t Count(const std::string& table) {
        return owner_->query("SELECT COUNT(*) FROM " + table)[0][0].asInteger();
    }

    // Statements that write stored data; the session's IN-list rows, which the editor
    // rebuilds whenever it shows, are not.
    bool Writes() {
        const std::vector<std::string> trace = TakeTrace();
        return std::any_of(trace.begin(), trace.end(), [](const std::string& sql) {
            const bool escreve =
                sql.starts_with("INSERT") || sql.starts_with("UPDATE") || sql.starts_with("DELETE");
            return escreve && sql.find("ZEVRA.CLAUSULA_IN") == std::string::npos;
        });
    }

    std::unique_ptr<db::Session> owner_;
    TF_Parametros_Materiais* window_ = nullptr;
};

}  // namespace materials_test
