// The purchasing benchmarks' database: the demo with a number of processes of company 1 opened
// in 2026 (key year 2023), each with three participants and their items and a third with a
// purchase order, and 100,000 requests. The processes name their user by account number
// (ANA's).
#pragma once

#include <map>
#include <random>
#include <string>
#include <vector>

#include "database/database.h"
#include "db/session.h"
#include "paired.h"

// Also given to the pair as its operations per pass, so the instruction counts come out per
// request.
constexpr int kRequests = 100000;
constexpr int kCompany = 1;
constexpr double kFirstDay = 46023;  // 01/01/2026
constexpr double kLastDay = 46387;   // 31/12/2026
// The keys of the benchmark's quotations, participants and order sequence numbers start above
// the demo's; its processes and orders are of the key year 2023, which the demo's are not.
constexpr int kKeyBase = 1000000;

// The result is never printed here, so whoever needs to log in must read it from the
// PurchasingDatabase that carries it.
inline std::string randomPassword() {
    std::random_device device;
    return "bench-" + std::to_string(device()) + std::to_string(device());
}

struct PurchasingDatabase {
    std::string path;
    std::string rolePassword;
    std::string demoPassword;
};

// The demo database with that many processes and the requests, made once per program.
inline PurchasingDatabase makePurchasingDatabase(int processes) {
    // The process count is part of the file name, so databases of different sizes can stand side
    // by side in the program's folder.
    PurchasingDatabase made{bench::PrivateFile("purchasing-" + std::to_string(processes) + ".db"),
                            randomPassword(), randomPassword()};
    const std::string& file = made.path;
    database::createDatabase(
        file,
        {.demoData = true, .rolePassword = made.rolePassword, .demoPassword = made.demoPassword});
    auto s = db::Session::openAsOwner(file);
    const db::Value buyer =
        s->queryValue("SELECT CODIGO_USUARIO FROM ZEVRA.V_USUARIO_ROLE WHERE USUARIO = 'ANA'");
    // MIN gives one row even when nothing matches, and then the value is null and the items below
    // carry no contract.
    const db::Value contractItem = s->queryValue(
        "SELECT MIN(ID_CONTRATO_FORNECEDOR_ITEM) FROM ZEVRA_MAT.CONTRATO_FORNECEDOR_ITEM "
        "WHERE CODIGO_MATERIAL = 101");
    s->startTransaction();
    auto process = s->prepare(
        "INSERT INTO ZEVRA_MAT.PROCESSO_COMPRA (ANO_PROCESSO, NUMERO_PROCESSO, DATA_ABERTURA, "
        "DESCRICAO, SITUACAO, CODIGO_USUARIO, CODIGO_EMPRESA, SEQUENCIAL_LOCAL_ENTREGA) "
        "VALUES (2023, :1, :2, 'Processo ' || :1, :3, :4, 1, 1)");
    auto quotation = s->prepare("INSERT INTO ZEVRA_MAT.COTACAO_COMPRA VALUES (:1, 2023, :2)");
    auto participant = s->prepare(
        "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR (ID_COTACAO_COMPRA_FORNECEDOR, "
        "ID_COTACAO_COMPRA, CODIGO_FORNECEDOR, ORDEM, CODIGO_MOEDA, ENCERRADA) "
        "VALUES (:1, :2, :3, :4, 1, :5)");
    auto item = s->prepare(
        "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_MATERIAL (ID_COTACAO_COMPRA_FORNECEDOR, "
        "CODIGO_MATERIAL, QUANTIDADE, ID_CONTRATO_FORNECEDOR_ITEM) VALUES (:1, :2, 100, :3)");
    // A repeated :1 takes one bound value: order n belongs to process n and has sequence number n
    // + 1000000. Delivery is forecast ten days after the issue date, which is the process's
    // opening date.
    auto order = s->prepare(
        "INSERT INTO ZEVRA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
        "SEQUENCIAL_ORDEM_COMPRA, ANO_PROCESSO, NUMERO_PROCESSO, CODIGO_FORNECEDOR, "
        "CODIGO_EMPRESA, APROVADO, ENVIADA, DATA_EMISSAO, PREVISAO_ENTREGA) "
        "VALUES (2023, :1, :1 + 1000000, 2023, :1, 1001, 1, :2, :3, :4, :4 + 10)");
    auto orderItem = s->prepare(
        "INSERT INTO ZEVRA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, "
        "NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, "
        "QUANTIDADE_RECEBIDA, VALOR_UNITARIO, VALOR_TOTAL, APROVADO) "
        "VALUES (:1 + 1000000, 2023, :1, 101, 'KG', 100, :2, 2.35, 235, 1)");
    // Position 0 of the list binds :1, position 1 binds :2 and so on. The statements are reused
    // from row to row, so each list names every parameter, nulls included, and no value is left
    // over from the row before.
    auto run = [](db::Statement& st, const std::vector<db::Value>& values) {
        for (std::size_t i = 0; i < values.size(); ++i)
            st.bind(static_cast<int>(i), values[i]);
        st.execute();
    };
    for (int n = 1; n <= processes; ++n) {
        // The remainder runs from 0 to 364, so dates stay within kFirstDay and kLastDay: n = 364
        // gives 46387, and n = 365 starts again at 46023.
        const double opened = kFirstDay + n % 365;
        run(*process, {n, db::Value::date(opened), n % 4 == 0 ? "E" : "D", buyer});
        run(*quotation, {kKeyBase + n, n});
        for (int k = 1; k <= 3; ++k) {
            // The last digit is the participant, which keeps ids unique while k stays below 10:
            // process 1 has 10000011 to 10000013, process 2 starts at 10000021.
            const int id = (kKeyBase + n) * 10 + k;
            run(*participant, {id, kKeyBase + n,
                               k == 1   ? 1001
                               : k == 2 ? 1002
                                        : 1004,
                               k, (n + k) % 2});
            // Only the first participant's item of material 101 is tied to the contract item.
            run(*item, {id, 101, k == 1 ? contractItem : db::Value()});
            run(*item, {id, 111, db::Value()});
        }
        if (n % 3 == 0) {
            // As n is a multiple of 3 here, the approvals split evenly: order 9 gets "S", order 3
            // gets "N" and order 6 stays null.
            const char* approved = n % 9 == 0 ? "S" : n % 9 == 3 ? "N" : nullptr;
            run(*order,
                {n, approved ? db::Value(approved) : db::Value(), n % 2, db::Value::date(opened)});
            // Every fifth process number that has an order is received in full, 100 of 100, such
            // as 15; the others have received nothing.
            run(*orderItem, {n, n % 5 == 0 ? 100 : 0});
        }
    }
    auto request = s->prepare(
        "INSERT INTO ZEVRA_MAT.SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, "
        "CODIGO_EMPRESA, DATA, CODIGO_MATERIAL, QUANTIDADE, CODIGO_UNIDADE_MEDIDA, "
        "CODIGO_FUNCIONARIO, CODIGO_ALMOXARIFADO, CODIGO_EMPENHO, APROVADO, ID_ITEM_COMPRA) "
        "VALUES (2026, :1, 1, :2, :3, 10, 'KG', 3, 1, 1, 'S', :4)");
    for (int n = 1; n <= kRequests; ++n) {
        // Requests bound to an order item have an even n, so their material is 101, the same as
        // that item's.
        const int material = n % 2 == 0 ? 101 : 111;
        // Every tenth request went into the item of an order, where there is one.
        db::Value boundItem;
        // Request 30 points at item 1000003, of order 3; request 10 stays unbound because process
        // 1 has no order. The id must match the one orderItem builds.
        if (n % 10 == 0 && n / 10 <= processes && (n / 10) % 3 == 0)
            boundItem = 1000000 + n / 10;
        run(*request, {100000 + n, db::Value::date(kFirstDay + n % 365), material, boundItem});
    }
    s->commit();
    return made;
}

// Calls with the same count share one database, so both sides of a pair read the same file. Adding
// another count leaves earlier references valid, since map elements do not move.
inline const PurchasingDatabase& purchasingDatabase(int processes) {
    static std::map<int, PurchasingDatabase> made;
    auto found = made.find(processes);
    if (found == made.end())
        found = made.emplace(processes, makePurchasingDatabase(processes)).first;
    return found->second;
}
