// The direct order module as its export leaves it, against a fresh demo database: its context
// with the module's own profile, Global_Library with DBXConnection opened from the host's text
// as ANA on company 1, scripted dialogs, the errors that reach the application, and an owner
// session that writes the test's rows and reads back what the sending wrote.
//
// The demo's approved direct orders of company 1: 2026/15 (Óleos Paraná, "W", not sent yet),
// 2026/16 (Rolamentos Sul, e-mail, sent), 2026/17 (Packline, in dollars, sent) and 2026/20 (JB
// Manutenção, printed, sent); of last year 2025/26 (Rolemax, e-mail, no purchasing address).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/query.h"
#include "database/database.h"
#include "db/session.h"
#include "quintoral_3/module_shell.h"
#include "shell/clausula_in.h"
#include "shell/global_library.h"
#include "shell/module_shell.h"
#include "support/demo_database.h"
#include "support/temp_dir.h"
#include "ui/application.h"
#include "ui/dialog_script.h"

namespace directorders_test {

struct Ordem {
    double ano;
    double numero;
};

class EnvioTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        database::registerRoutines();
        setenv("XDG_CONFIG_HOME", support::testConfigHome().c_str(), 1);
    }

    void SetUp() override {
        shell::SetModuleContext(&quintoral_3::Context());
        quintoral_3::Global_Library = new shell::TGlobal_Library(&ui::Application());
        quintoral_3::DBSyncXE("SERVER NAME=" + path_ + "\nUSER NAME=ANA\nPASSWORD=" +
                              support::demoPassword() + "\nDEFAULT COMPANY=1\n");
        ui::Application().OnException = [this](ui::TObject*, const std::exception& e) {
            errors.push_back(e.what());
        };
        owner_ = db::Session::openAsOwner(path_);
    }

    void TearDown() override {
        ui::Application().OnException = nullptr;
        shell::FreeModuleObject(quintoral_3::Global_Library);
        shell::SetModuleContext(nullptr);
        ui::Application().ProcessMessages();
    }

    // The orders as the list marks them: their numbers under key 20, their years under 21.
    static void Marca(const std::vector<Ordem>& ordens) {
        shell::LimpaClausulaIn(20);
        shell::LimpaClausulaIn(21);
        for (const Ordem& ordem : ordens) {
            shell::InsereClausulaIn(20, data::Variant(ordem.numero));
            shell::InsereClausulaIn(21, data::Variant(ordem.ano));
        }
    }

    db::Value Valor(const std::string& sql, const std::vector<db::Value>& binds = {}) {
        return owner_->queryValue(sql, binds);
    }
    std::vector<std::vector<db::Value>> Linhas(const std::string& sql,
                                               const std::vector<db::Value>& binds = {}) {
        return owner_->query(sql, binds);
    }
    void Executa(const std::string& sql, const std::vector<db::Value>& binds = {}) {
        owner_->execute(sql, binds);
    }
    // ENVIADA and DATA_ENVIO of the order: "1 today", "1 before", "0".
    std::string Envio(const Ordem& ordem) {
        return Valor(
                   "SELECT ENVIADA || DECODE(ENVIADA, 1, DECODE(DATA_ENVIO, TRUNC(SYSDATE), "
                   "' today', ' before')) FROM ZEVRA_MAT.ORDEM_COMPRA WHERE ANO_ORDEM_COMPRA = :1 "
                   "AND NUMERO_ORDEM_COMPRA = :2",
                   {ordem.ano, ordem.numero})
            .text();
    }
    long Notificacoes() {
        return static_cast<long>(Valor("SELECT COUNT(*) FROM ZEVRA.NOTIFICACAO").asInteger());
    }

    support::TempDir dir_;
    std::string path_ = support::freshDemoDatabase(dir_);
    ui::DialogScript dialogs{[](const std::string& failure) { ADD_FAILURE() << failure; }};
    std::vector<std::string> errors;
    std::unique_ptr<db::Session> owner_;
};

}  // namespace directorders_test
