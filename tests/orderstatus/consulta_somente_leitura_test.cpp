// The status query only reads, so it can run where nothing may be written, as on a server's
// replica while the buyers write to the primary: on a read-only login it answers what a login
// that may write answers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "database/database.h"
#include "db/session.h"
#include "orderstatus/statements.h"
#include "rtl/datetime.h"
#include "support/demo_database.h"
#include "support/temp_dir.h"

namespace {

using Rows = std::vector<std::vector<db::Value>>;

// Every order of every company and supplier issued in this century.
Rows TodasAsOrdens(db::Session& session) {
    session.setRole(database::kUserRole, support::rolePassword());
    const std::unique_ptr<db::Statement> consulta =
        session.prepare(orderstatus::statements::ConsultaOrdens);
    for (const char* zero :
         {"APROVADO", "CODIGO_EMPRESA", "CODIGO_FORNECEDOR", "NUMERO_ORDEM_COMPRA",
          "ANO_ORDEM_COMPRA", "CODIGO_MATERIAL", "NOTA_ENTRADA", "NUMERO_SOLICITACAO"})
        consulta->bind(zero, db::Value(0));
    consulta->bind("TIPO", db::Value(3));
    consulta->bind("USUARIO", db::Value("TODOS"));
    consulta->bind("DATA_INICIAL", db::Value::date(rtl::EncodeDate(2000, 1, 1)));
    consulta->bind("DATA_FINAL", db::Value::date(rtl::EncodeDate(2099, 12, 31)));
    consulta->execute();
    Rows rows;
    while (consulta->next()) {
        std::vector<db::Value> row;
        for (int i = 0; i < consulta->columnCount(); ++i)
            row.push_back(consulta->value(i));
        rows.push_back(std::move(row));
    }
    return rows;
}

TEST(ConsultaSomenteLeitura, TheOrderListAnswersOnAReadOnlyLoginAsOnAnyOther) {
    support::TempDir dir;
    const std::string database = support::freshDemoDatabase(dir);
    database::registerRoutines();
    const auto escrita = db::Session::login(database, "ANA", support::demoPassword());
    const auto leitura = db::Session::loginReadOnly(database, "ANA", support::demoPassword());
    const Rows esperadas = TodasAsOrdens(*escrita);
    ASSERT_FALSE(esperadas.empty()) << "the demo has orders";
    EXPECT_EQ(TodasAsOrdens(*leitura), esperadas);
}

}  // namespace
