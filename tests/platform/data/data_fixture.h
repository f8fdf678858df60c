// A fresh database per test (a file, or a server's on the server store) with two small tables, a
// view over them, and a TDatabase named "Data_Base" attached to its session.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/database.h"
#include "data/query.h"
#include "db/session.h"
#include "support/temp_dir.h"
#include "support/test_store.h"

namespace data_test {

class DataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        session = db::Session::create(support::freshEmptyDatabase(dir, "data.db"));
        session->execute(
            "CREATE TABLE ZEVRA.CLIENTE (ID NUMBER(10) NOT NULL, NOME VARCHAR2(30), "
            "LIMITE NUMBER(15,2), NASCIMENTO DATE, ATIVO NUMBER(1), "
            "CONSTRAINT PK_CLIENTE PRIMARY KEY (ID))");
        session->execute(
            "CREATE TABLE ZEVRA.PEDIDO (ID NUMBER(10) NOT NULL, CLIENTE_ID NUMBER(10), "
            "VALOR NUMBER(15,2), CONSTRAINT PK_PEDIDO PRIMARY KEY (ID))");
        session->execute(
            "CREATE VIEW ZEVRA.V_PEDIDO AS SELECT P.ID, P.CLIENTE_ID, P.VALOR, C.NOME "
            "FROM ZEVRA.PEDIDO P, ZEVRA.CLIENTE C WHERE C.ID = P.CLIENTE_ID");
        const char* clientes[][3] = {
            {"1", "Ana", "100.5"}, {"2", "bruno", "200"}, {"3", "Carla", "300.25"}};
        for (auto& c : clientes) {
            session->execute(
                "INSERT INTO ZEVRA.CLIENTE (ID, NOME, LIMITE, NASCIMENTO, ATIVO) VALUES "
                "(:1, :2, :3, TO_DATE('18/12/2000', 'DD/MM/YYYY'), 1)",
                {db::Value(std::stoi(c[0])), db::Value(c[1]), db::Value(std::stod(c[2]))});
        }
        int pedidos[][3] = {{10, 1, 5}, {11, 1, 7}, {12, 2, 9}};
        for (auto& p : pedidos) {
            session->execute("INSERT INTO ZEVRA.PEDIDO (ID, CLIENTE_ID, VALOR) VALUES (:1, :2, :3)",
                             {db::Value(p[0]), db::Value(p[1]), db::Value(p[2])});
        }
        database = std::make_unique<data::TDatabase>("Data_Base");
        database->Attach(*session);
    }

    void TearDown() override { database.reset(); }

    // A query on "data_base" with the given SQL.
    std::unique_ptr<data::TQuery> MakeQuery(const std::string& sql) {
        auto query = std::make_unique<data::TQuery>("Q");
        query->SetDatabaseName("data_base");
        query->SQL().SetText(sql);
        return query;
    }

    std::string Scalar(const std::string& sql) {
        db::Value v = session->queryValue(sql);
        if (v.isNull()) {
            return "<null>";
        }
        return v.isNumber() ? std::to_string(v.asReal()) : v.text();
    }

    support::TempDir dir;
    std::unique_ptr<db::Session> session;
    std::unique_ptr<data::TDatabase> database;
};

// Records event names in the order they fire.
struct EventLog {
    std::vector<std::string> names;
    std::string Joined() const {
        std::string out;
        for (const auto& n : names) {
            out += (out.empty() ? "" : " ") + n;
        }
        return out;
    }
    void Clear() { names.clear(); }
};

// Hooks every dataset event of the dataset to the log.
void RecordEvents(data::TDataSet& dataSet, EventLog& log);

}  // namespace data_test
