// Purchase processes for the purchasing benchmarks, made in the demo database: each with its
// materials (in KG), its suppliers, the process with its quotation and one request of 10 KG
// per material, and its participants numbered from 1 (their quoted rows are each benchmark's
// own).
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "database/database.h"
#include "db/session.h"
#include "paired.h"

struct QuotationProcess {
    std::string path;
    std::int64_t year = 0;
    std::int64_t number = 0;
    std::int64_t quotation = 0;
    double today = 0;
};

inline std::string randomBenchPassword() {
    std::random_device device;
    return "bench-" + std::to_string(device()) + std::to_string(device());
}

using QuotationParticipant =
    std::function<void(db::Session&, const QuotationProcess&, int k, int supplier)>;

// The demo database in the program's own folder; its path.
inline std::string makeBenchDatabase(const std::string& file) {
    const std::string path = bench::PrivateFile(file);
    database::createDatabase(path, {.demoData = true,
                                    .rolePassword = randomBenchPassword(),
                                    .demoPassword = randomBenchPassword()});
    return path;
}

// Adds a process to the database with its materials firstMaterial, firstMaterial + 1, ... and
// its suppliers from firstSupplier. `participant` inserts participant k (from 1) of supplier
// `supplier` inside the transaction.
inline QuotationProcess addQuotationProcess(const std::string& path, int participants,
                                            int materials, int firstMaterial, int firstSupplier,
                                            const QuotationParticipant& participant) {
    QuotationProcess p;
    p.path = path;
    auto s = db::Session::openAsOwner(p.path);
    p.today = s->queryValue("SELECT TRUNC(SYSDATE) FROM DUAL").asReal();
    p.year = s->queryValue("SELECT EXTRACT(YEAR FROM SYSDATE) FROM DUAL").asInteger();
    p.number =
        s->queryValue("SELECT ZEVRA_MAT.SQ_NUMERO_PROCESSO_COMPRA.NEXTVAL FROM DUAL").asInteger();
    p.quotation = s->queryValue("SELECT ZEVRA_MAT.SQ_COTACAO_COMPRA.NEXTVAL FROM DUAL").asInteger();
    s->startTransaction();
    auto material = s->prepare(
        "INSERT INTO ZEVRA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_FAMILIA, CODIGO_GRUPO, "
        "CODIGO_UNIDADE_MEDIDA) VALUES (:1, 'Material ' || :1, 30, 1, 'KG')");
    for (int m = 0; m < materials; ++m) {
        material->bind(0, firstMaterial + m);
        material->execute();
    }
    for (int k = 0; k < participants; ++k) {
        const int code = firstSupplier + k;
        s->execute(
            "INSERT INTO ZEVRA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) "
            "VALUES (:1, :1, 'Fornecedor ' || :1, 1)",
            {code});
        s->execute(
            "INSERT INTO ZEVRA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL) "
            "VALUES (:1, :1, 'Fornecedor ' || :1)",
            {code});
    }
    s->execute(
        "INSERT INTO ZEVRA_MAT.PROCESSO_COMPRA (ANO_PROCESSO, NUMERO_PROCESSO, DATA_ABERTURA, "
        "SITUACAO, CODIGO_EMPRESA) VALUES (:1, :2, TRUNC(SYSDATE), 'D', 1)",
        {p.year, p.number});
    s->execute("INSERT INTO ZEVRA_MAT.COTACAO_COMPRA VALUES (:1, :2, :3)",
               {p.quotation, p.year, p.number});
    s->execute(
        "INSERT INTO ZEVRA_MAT.SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, "
        "CODIGO_EMPRESA, DATA, CODIGO_MATERIAL, QUANTIDADE, CODIGO_UNIDADE_MEDIDA, APROVADO, "
        "ANO_PROCESSO, NUMERO_PROCESSO) "
        "SELECT :1, 1000000 + CODIGO_MATERIAL, 1, TRUNC(SYSDATE), CODIGO_MATERIAL, 10, 'KG', "
        "'S', :1, :2 FROM ZEVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL BETWEEN :3 AND :4",
        {p.year, p.number, firstMaterial, firstMaterial + materials - 1});
    for (int k = 0; k < participants; ++k)
        participant(*s, p, k + 1, firstSupplier + k);
    s->commit();
    return p;
}

// A database of its own holding the one process.
inline QuotationProcess makeQuotationProcess(const std::string& file, int participants,
                                             int materials, int firstMaterial, int firstSupplier,
                                             const QuotationParticipant& participant) {
    return addQuotationProcess(makeBenchDatabase(file), participants, materials, firstMaterial,
                               firstSupplier, participant);
}
