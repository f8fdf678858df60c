// The database of the direct order benchmarks: the demo with 100,000 direct orders of the two
// companies issued over 2026 (key year 2024, numbers from 1,000,001), five items each of 12.00,
// freight 10.00, in every situation by the number's remainder of 9 (pending, with the
// workflow, rejected, approved, sent and due, sent and late, delivered in part, delivered in
// full, written off), a delivery for the two delivered ones. Made once per program into its
// own folder.
#pragma once

#include <string>
#include <vector>

#include "database/database.h"
#include "db/session.h"
#include "paired.h"

namespace direct_orders {

inline constexpr int kOrders = 100000;
inline constexpr int kItems = 5;
inline constexpr int kKeyYear = 2024;
inline constexpr int kKeyBase = 1000000;
inline constexpr double kFirstDay = 46023;  // 01/01/2026
inline constexpr double kLastDay = 46387;   // 31/12/2026
inline constexpr const char* kDemoPassword = "bench-demo";
inline constexpr const char* kRolePassword = "bench-role";

inline const std::string& benchDatabase() {
    static const std::string path = [] {
        std::string file = bench::PrivateFile("direct-orders.db");
        database::createDatabase(
            file, {.demoData = true, .rolePassword = kRolePassword, .demoPassword = kDemoPassword});
        auto s = db::Session::openAsOwner(file);
        s->startTransaction();
        for (int company : {1, 2}) {
            s->execute(
                "INSERT INTO ZEVRA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
                "CODIGO_FORNECEDOR, NUMERO_NOTA, DATA_EMISSAO, DATA_ENTRADA, VALOR_TOTAL) "
                "VALUES (:1, :2, 1002, :1, :3, :3, 1)",
                {kKeyBase + company, company, db::Value::date(kFirstDay)});
        }
        // Situations by n % 9: pending, with the workflow, rejected, approved, sent and due,
        // sent and late, delivered in part, delivered in full, written off.
        auto order = s->prepare(
            "INSERT INTO ZEVRA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
            "SEQUENCIAL_ORDEM_COMPRA, NUMERO_ORDEM, DIRETA, ORIGEM, ID_CATEGORIA_COMPRA_DIRETA, "
            "CODIGO_FORNECEDOR, CODIGO_EMPRESA, APROVADO, WORKFLOW, ENVIADA, DATA_BAIXA, "
            "DATA_CRIACAO, DATA_EMISSAO, PREVISAO_ENTREGA, ID_CONDICAO_PAGAMENTO_COMPRA, FRETE, "
            "VALOR_TOTAL, CODIGO_INDICE, SEQUENCIAL_LOCAL_ENTREGA, OBSERVACAO, USUARIO_CRIACAO) "
            "VALUES (:1, :2, :2, :1 || '/' || :2, 1, 'C', 2, 1002, :3, :4, :5, :6, :7, :8, :8, "
            ":9, 2, 10, 60, 1, :3, 'Compra direta de embalagens', 'ANA')");
        auto item = s->prepare(
            "INSERT INTO ZEVRA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, "
            "NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, TIPO_APLICACAO, "
            "QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO, VALOR_TOTAL, VALOR_IPI, APROVADO) "
            "VALUES (:1, :2, :3, 211, 'UN', 'E', 10, :4, 1.2, 12, 0, :5)");
        auto delivery =
            s->prepare("INSERT INTO ZEVRA_MAT.ORDEM_COMPRA_ENTREGUE VALUES (:1, :2, :3)");
        auto run = [](db::Statement& st, const std::vector<db::Value>& values) {
            for (std::size_t i = 0; i < values.size(); ++i)
                st.bind(static_cast<int>(i), values[i]);
            st.execute();
        };
        for (int n = 1; n <= kOrders; ++n) {
            const int number = kKeyBase + n;
            const int company = n % 2 == 0 ? 1 : 2;
            const int state = n % 9;
            const double issued = kFirstDay + n % 365;
            const bool approved = state >= 3;
            run(*order,
                {kKeyYear, number, company,
                 state == 2 ? db::Value("N")
                 : approved ? db::Value("S")
                            : db::Value(),
                 state >= 1 ? 1 : 0, state >= 4 ? 1 : 0,
                 state == 8 ? db::Value::date(issued + 30) : db::Value(), db::Value::date(issued),
                 db::Value::date(state == 5 ? kFirstDay - 1 : issued + 400)});
            for (int k = 1; k <= kItems; ++k) {
                run(*item, {number * kItems + k, kKeyYear, number,
                            state == 7 || (state == 6 && k > 1) ? 10 : 0,
                            approved     ? db::Value(1)
                            : state == 2 ? db::Value(0)
                                         : db::Value()});
            }
            if (state == 6 || state == 7)
                run(*delivery, {kKeyYear, number, kKeyBase + company});
        }
        s->commit();
        return file;
    }();
    return path;
}

}  // namespace direct_orders
