// A small purchase of its own for the tests that need one, with codes from 9001 up so it
// never meets the demo data: a currency, a supplier, a material, a process with its quotation, one
// participant quoting the material, and one more supplier to add.
#pragma once

#include "db/session.h"

namespace purchase_rows {

inline constexpr int kSupplier = 9001;
inline constexpr int kOtherSupplier = 9002;
inline constexpr int kMaterial = 9001;
inline constexpr int kYear = 2026;
inline constexpr int kProcess = 9001;
inline constexpr int kQuotation = 9001;
inline constexpr int kParticipant = 9001;

inline void insertSupplier(db::Session& s, int code) {
    s.execute(
        "INSERT INTO ZEVRA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) "
        "VALUES (:1, :1, 'Fornecedor de teste', 1)",
        {code});
    s.execute(
        "INSERT INTO ZEVRA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL) "
        "VALUES (:1, :1, 'Fornecedor de teste')",
        {code});
}

inline void insertMaterial(db::Session& s) {
    s.execute("INSERT INTO ZEVRA_MAT.UNIDADE_MEDIDA VALUES ('TST', 'Teste')");
    s.execute("INSERT INTO ZEVRA_MAT.FAMILIA (CODIGO_FAMILIA, NOME) VALUES (9001, 'Teste')");
    s.execute(
        "INSERT INTO ZEVRA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME) "
        "VALUES (9001, 1, 'Teste')");
    s.execute(
        "INSERT INTO ZEVRA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_FAMILIA, "
        "CODIGO_GRUPO, CODIGO_UNIDADE_MEDIDA) VALUES (:1, 'Material de teste', 9001, 1, "
        "'TST')",
        {kMaterial});
}

// The process of company 1 with its quotation, one participant and its item, a change log of
// the item and an extension history of the quotation.
inline void insertQuotation(db::Session& s) {
    s.execute(
        "INSERT INTO ZEVRA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) "
        "VALUES (9001, 'Moeda de teste', 'T$')");
    insertSupplier(s, kSupplier);
    insertSupplier(s, kOtherSupplier);
    insertMaterial(s);
    s.execute(
        "INSERT INTO ZEVRA_MAT.PROCESSO_COMPRA (ANO_PROCESSO, NUMERO_PROCESSO, "
        "DATA_ABERTURA, CODIGO_EMPRESA) VALUES (:1, :2, SYSDATE, 1)",
        {kYear, kProcess});
    s.execute("INSERT INTO ZEVRA_MAT.COTACAO_COMPRA VALUES (:1, :2, :3)",
              {kQuotation, kYear, kProcess});
    s.execute(
        "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR (ID_COTACAO_COMPRA_FORNECEDOR, "
        "ID_COTACAO_COMPRA, CODIGO_FORNECEDOR, ORDEM, CODIGO_MOEDA) VALUES (:1, :2, :3, 1, 9001)",
        {kParticipant, kQuotation, kSupplier});
    s.execute(
        "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_MATERIAL (ID_COTACAO_COMPRA_FORNECEDOR, "
        "CODIGO_MATERIAL, QUANTIDADE) VALUES (:1, :2, 10)",
        {kParticipant, kMaterial});
    s.execute(
        "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_MATERIAL_LOG (ID_COTACAO_COMPRA_MATERIAL_LOG, "
        "ID_COTACAO_COMPRA_FORNECEDOR, CODIGO_MATERIAL, DATA_ALTERACAO, USUARIO, NOME_CAMPO) "
        "VALUES (1, :1, :2, SYSDATE, 'ANA', 'VALOR_UNITARIO')",
        {kParticipant, kMaterial});
    s.execute(
        "INSERT INTO ZEVRA_MAT.HIST_ALT_COTACAO_COMPRA (ID_HIST_ALT_COTACAO_COMPRA, "
        "ID_COTACAO_COMPRA, DATA_ALTERACAO, USUARIO, NOME_CAMPO) "
        "VALUES (1, :1, SYSDATE, 'ANA', 'PRAZO_ENTREGA')",
        {kQuotation});
}

}  // namespace purchase_rows
