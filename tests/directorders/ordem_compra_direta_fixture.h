// The direct order module as its windows find it, on a fresh demo database: the module's own
// context and data module, whose connection DBSyncXE opens for ANA on company 1 as the host
// asks it to, the module's lookup, scripted dialogs, the errors that reach the application and
// the statements the module's session received. A stand-in for the order list hands the editor
// the list's main query over V_ORDEM_COMPRA_DIRETA, written back to the order table with the
// flags the list sets (the redispatch among the columns it leaves out), the company and its
// parameters.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/query.h"
#include "db/session.h"
#include "order_editor/lista_ordem_compra_direta.h"
#include "order_editor/ordem_compra_direta_detalhe.h"
#include "support/temp_dir.h"
#include "ui/dialog_script.h"

namespace direct_orders_test {

class ListaDeTeste : public directorders::ListaOrdemCompraDireta {
  public:
    ListaDeTeste();

    // The company's orders, the newest first, and the current row on the order numbered so.
    void Abre(int empresa);
    void VaiPara(double numero);

    data::TQuery& Ordens() override { return MainTable; }
    data::TDataSet& Empresa() override { return qryEmpresa; }
    data::TDataSet& ParametrosDaEmpresa() override;

    data::TQuery MainTable{"MainTable"};
    data::TQuery qryEmpresa{"qryEmpresa"};
    data::TQuery Q_Parametros{"Q_Parametros"};
};

class OrdemCompraDiretaTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The number of the demo order (of company 1 unless said) whose observation begins so.
    double Ordem(const std::string& observacao);
    // The editor opened on that order as the list opens it, each step run in turn as the
    // user's next action once it shows (support/while_open.h).
    void Abre(double numero, std::vector<std::function<void()>> passos, int empresa = 1);
    // A value, and a row, that another session reads.
    db::Value Le(const std::string& sql);
    std::vector<db::Value> Linha(const std::string& sql);
    // A value as a test compares it: a number in its shortest form ("2156.34"), a text as it
    // is, "NULL".
    static std::string Mostrado(const db::Value& valor);
    void ComoDono(const std::string& sql) { dono_->execute(sql); }
    // An order's number as a test's statement writes it.
    static std::string Numero(double ordem);
    // The user leaves the editor with its exit button.
    void Sai();
    std::vector<std::string> TakeTrace() { return std::exchange(trace_, {}); }

    support::TempDir dir_;
    std::string path_;
    ui::DialogScript dialogs{[](const std::string& failure) { ADD_FAILURE() << failure; }};
    std::vector<std::string> errors;
    ListaDeTeste lista;
    directorders::TF_OrdemCompraDiretaDetalhe* editor = nullptr;

  private:
    std::unique_ptr<db::Session> dono_;
    std::vector<std::string> trace_;
};

}  // namespace direct_orders_test
