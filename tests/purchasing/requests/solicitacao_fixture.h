// The module fixture for purchase requests: the demo database with a small test family of its
// own (two warehouses of company 1, a group with account rules and one without, a stock
// material, one with automatic approval and one of direct application), the request list and
// an owner session to change the data behind the windows' backs.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "db/session.h"
#include "purchasing/requests/solicitacao_compra_lista.h"
#include "support/module_test.h"
#include "support/while_open.h"

namespace solicitacao_test {

// Gives each test the demo database plus a known set of rows, and a request row that it can change
// one field at a time. SetUp prepares the module first, then opens the owner session on the same
// database and runs the inserts in their listed order. A test usually starts with NovaSolicitacao,
// alters the row through Q, and either runs a check on it or stores it with Grava. Changes to the
// surrounding data go through Owner, apart from the list's own query, and Valor and Numero read
// back through that same session.
class SolicitacaoTest : public support::ModuleTest {
  protected:
    void SetUp() override {
        ModuleTest::SetUp();
        // Needs the path that the base SetUp provides, so it cannot move above that call.
        owner_ = db::Session::openAsOwner(path_);
        for (const char* sql : kFamiliaDeTeste)
            Owner(sql);
    }

    void Owner(const std::string& sql) { owner_->execute(sql); }
    // Like Numero, it asks the database and not the list, so a row still being inserted is not
    // found until Grava has stored it.
    std::string Valor(const std::string& sql) { return owner_->queryValue(sql).text(); }
    double Numero(const std::string& sql) { return owner_->queryValue(sql).asReal(); }

    // A new stock request of the stock material that passes every check.
    void NovaSolicitacao() {
        // Opens the query for year 0 and number 0 only because a dataset must be open before
        // Insert; the fields below then make up the new row.
        lista.AbreSolicitacao(0, 0);
        data::TQuery& q = lista.Q_Solicitacao_Compra;
        q.Insert();
        q.FieldByName("ANO_SOLICITACAO").SetAsInteger(2026);
        q.FieldByName("NUMERO_SOLICITACAO").SetAsInteger(90001);
        q.FieldByName("TIPO").SetAsInteger(1);
        q.FieldByName("FORMA").SetAsInteger(1);
        q.FieldByName("DATA").SetAsDateTime(46374);
        // Dates count in days, so delivery is six days after the request; material 9001 has a
        // LEAD_TIME of 4.
        q.FieldByName("PREVISAO_ENTREGA").SetAsDateTime(46380);
        q.FieldByName("CODIGO_MATERIAL").SetAsInteger(9001);
        // Warehouse 91 is where 9001 has an active stock row; its row in 92 is inactive. A test
        // that changes one of the two fields usually has to change the other.
        q.FieldByName("CODIGO_ALMOXARIFADO").SetAsInteger(91);
        q.FieldByName("QUANTIDADE").SetAsFloat(10);
    }

    data::TQuery& Q() { return lista.Q_Solicitacao_Compra; }

    // Posts and applies the row as the editor's save does.
    void Grava() {
        // Post only places the row in the query's cache of pending changes. ApplyUpdates writes
        // that cache inside the transaction, and CommitUpdates empties it last, once the commit
        // has gone through; emptied earlier, a failed commit would lose the pending change.
        Q().Post();
        Database1().StartTransaction();
        Q().ApplyUpdates();
        Database1().Commit();
        Q().CommitUpdates();
    }

    // A member and not a shared object, so each test starts with its own list and no row left from
    // another.
    purchasing::SolicitacaoCompraLista lista;

  private:
    // Family and groups come before the materials that name them, and materials and warehouses
    // before their stock rows, so new rows belong after the ones they refer to. The tests rely on
    // these fixed codes and add ids of their own, such as rule 91, which must stay free here. The
    // account key is looked up by company and account number instead of being written in, and
    // DATA_VISTO is always the day before the run.
    static constexpr const char* kFamiliaDeTeste[] = {
        "INSERT INTO ZEVRA_MAT.FAMILIA (CODIGO_FAMILIA, NOME) VALUES (90, 'Família de teste')",
        "INSERT INTO ZEVRA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME, ATIVO, CONTA_CONTABIL, "
        "CODIGO_EMPENHO, PERMITE_TODAS_CONTAS_CONSUMO) VALUES (90, 1, 'Grupo com regras', 1, "
        "(SELECT CODIGO_CONTA_CONTABIL FROM ZEVRA_FIS.CONTA_CONTABIL WHERE CODIGO_EMPRESA = 1 AND "
        "CONTA = 3101), 1, 0)",
        "INSERT INTO ZEVRA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME, ATIVO, CONTA_CONTABIL, "
        "CODIGO_EMPENHO, PERMITE_TODAS_CONTAS_CONSUMO) VALUES (90, 2, 'Grupo sem regras', 1, "
        "NULL, NULL, 0)",
        "INSERT INTO ZEVRA_MAT.GRUPO_OBJETO_EMPENHO (ID_GRUPO_OBJETO_EMPENHO, CODIGO_FAMILIA, "
        "CODIGO_GRUPO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO) VALUES (90, 90, 1, 1, NULL)",
        "INSERT INTO ZEVRA_MAT.GRUPO_USUARIO (CODIGO_FAMILIA, CODIGO_GRUPO, USUARIO, "
        "SOLICITA_COMPRA) VALUES (90, 1, 'ANA', 1)",
        "INSERT INTO ZEVRA_MAT.GRUPO_USUARIO (CODIGO_FAMILIA, CODIGO_GRUPO, USUARIO, "
        "SOLICITA_COMPRA) VALUES (90, 2, 'ANA', 1)",
        "INSERT INTO ZEVRA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME, "
        "CODIGO_OBJETO_CUSTO, ATIVO) VALUES (91, 1, 'Almoxarifado de teste', 16, 1)",
        "INSERT INTO ZEVRA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME, "
        "CODIGO_OBJETO_CUSTO, ATIVO) VALUES (92, 1, 'Almoxarifado de apoio', 13, 1)",
        "INSERT INTO ZEVRA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_FAMILIA, CODIGO_GRUPO, "
        "CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO, CODIGO_IDENTIFICACAO, TIPO_MATERIAL, "
        "APLICACAO_DIRETA, LEAD_TIME, DATA_VISTO) VALUES (9001, 'Material de estoque', 90, 1, "
        "'KG', 91, 1, 'M', 0, 4, TRUNC(SYSDATE) - 1)",
        "INSERT INTO ZEVRA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_FAMILIA, CODIGO_GRUPO, "
        "CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO, CODIGO_IDENTIFICACAO, TIPO_MATERIAL, "
        "APLICACAO_DIRETA, DATA_VISTO) VALUES (9002, 'Material sem aprovação', 90, 2, 'KG', 91, "
        "2, 'M', 0, TRUNC(SYSDATE) - 1)",
        "INSERT INTO ZEVRA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_FAMILIA, CODIGO_GRUPO, "
        "CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO, CODIGO_IDENTIFICACAO, TIPO_MATERIAL, "
        "APLICACAO_DIRETA, DATA_VISTO) VALUES (9003, 'Material de aplicação direta', 90, 1, "
        "'UN', 92, 2, 'M', 1, TRUNC(SYSDATE) - 1)",
        "INSERT INTO ZEVRA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
        "(9001, 91, 1)",
        "INSERT INTO ZEVRA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
        "(9001, 92, 0)",
        "INSERT INTO ZEVRA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
        "(9002, 91, 1)",
        "INSERT INTO ZEVRA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
        "(9003, 92, 1)",
        "INSERT INTO ZEVRA_MAT.CONVERSAO_UNIDADE (ID_CONVERSAO_UNIDADE, CODIGO_MATERIAL, "
        "UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO, UNIDADE_DEFAULT, UNIDADE_COMPRA) VALUES "
        "(ZEVRA_MAT.SQ_CONVERSAO_UNIDADE.NEXTVAL, 9001, 'KG', 1, 1, 1)",
        "INSERT INTO ZEVRA_MAT.CONVERSAO_UNIDADE (ID_CONVERSAO_UNIDADE, CODIGO_MATERIAL, "
        "UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO, UNIDADE_DEFAULT, UNIDADE_COMPRA) VALUES "
        "(ZEVRA_MAT.SQ_CONVERSAO_UNIDADE.NEXTVAL, 9002, 'KG', 1, 1, 1)",
        "INSERT INTO ZEVRA_MAT.CONVERSAO_UNIDADE (ID_CONVERSAO_UNIDADE, CODIGO_MATERIAL, "
        "UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO, UNIDADE_DEFAULT, UNIDADE_COMPRA) VALUES "
        "(ZEVRA_MAT.SQ_CONVERSAO_UNIDADE.NEXTVAL, 9003, 'UN', 1, 1, 1)",
    };

    // Empty until SetUp has run, so Owner, Valor and Numero cannot be used before that.
    std::unique_ptr<db::Session> owner_;
};

}  // namespace solicitacao_test
