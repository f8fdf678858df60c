// The direct order module as its export leaves it (direct_orders_test.h), with an owner session
// that writes the test's rows and reads back what the sending wrote.
//
// The demo's approved direct orders of company 1: 2026/15 (Óleos Paraná, "W", not sent yet),
// 2026/16 (Rolamentos Sul, e-mail, sent), 2026/17 (Packline, in dollars, sent) and 2026/20 (JB
// Manutenção, printed, sent); of last year 2025/26 (Rolemax, e-mail, no purchasing address).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "db/session.h"
#include "direct_orders_test.h"
#include "shell/clausula_in.h"

namespace directorders_test {

struct Ordem {
    double ano;
    double numero;
};

class EnvioTest : public DirectOrdersTest {
  protected:
    void SetUp() override {
        DirectOrdersTest::SetUp();
        owner_ = db::Session::openAsOwner(path_);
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

    std::unique_ptr<db::Session> owner_;
};

}  // namespace directorders_test
