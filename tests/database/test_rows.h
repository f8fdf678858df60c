// Small sets of rows of their own for the tests that need them, with codes from 9001 up so
// they never meet the demo data: a currency, suppliers, a material kept in KG and bought in
// sacks of 50 kg, two warehouses of company 1 and one of company 2 with their movement types,
// and a purchase process with its quotation. Dates are "DD/MM/YYYY" texts.
#pragma once

#include <string>

#include "db/session.h"

namespace test_rows {

inline constexpr int kCurrency = 9001;
inline constexpr int kSupplier = 9001;
inline constexpr int kOtherSupplier = 9002;
inline constexpr int kMaterial = 9001;
inline constexpr int kYear = 2026;
inline constexpr int kProcess = 9001;
inline constexpr int kQuotation = 9001;
inline constexpr int kParticipant = 9001;

// Warehouses: 9001 and 9002 of company 1, 9003 of company 2.
inline constexpr int kWarehouse = 9001;
inline constexpr int kOtherWarehouse = 9002;
inline constexpr int kBranchWarehouse = 9003;

// Movement types: a purchase entry, a requisition (consumption), a transfer exit and a return
// to the supplier (neither is consumption).
inline constexpr int kEntry = 9001;
inline constexpr int kRequisition = 9002;
inline constexpr int kTransfer = 9003;
inline constexpr int kReturn = 9004;

inline void insertCurrency(db::Session& s) {
    s.execute(
        "INSERT INTO ZEVRA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) "
        "VALUES (:1, 'Moeda de teste', 'T$')",
        {kCurrency});
}

inline void insertSupplier(db::Session& s, int code) {
    s.execute(
        "INSERT INTO ZEVRA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) "
        "VALUES (:1, :1, 'Fornecedor de teste', 1)",
        {code});
    s.execute(
        "INSERT INTO ZEVRA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL) "
        "VALUES (:1, :1, 'Fornecedor ' || :1)",
        {code});
}

// Material 9001 kept in KG (unit "TKG"), requested in KG and bought in SC of 50 ("TSC");
// "TUN" is a unit it has no conversion for.
inline void insertMaterial(db::Session& s) {
    for (const char* unit : {"TKG", "TSC", "TUN"})
        s.execute("INSERT INTO ZEVRA_MAT.UNIDADE_MEDIDA VALUES (:1, :1)", {unit});
    s.execute("INSERT INTO ZEVRA_MAT.FAMILIA (CODIGO_FAMILIA, NOME) VALUES (9001, 'Teste')");
    s.execute(
        "INSERT INTO ZEVRA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME) "
        "VALUES (9001, 1, 'Teste')");
    s.execute(
        "INSERT INTO ZEVRA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_FAMILIA, "
        "CODIGO_GRUPO, CODIGO_UNIDADE_MEDIDA) VALUES (:1, 'Material de teste', 9001, 1, "
        "'TKG')",
        {kMaterial});
    s.execute(
        "INSERT INTO ZEVRA_MAT.CONVERSAO_UNIDADE (ID_CONVERSAO_UNIDADE, CODIGO_MATERIAL, "
        "UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO, UNIDADE_DEFAULT, UNIDADE_COMPRA) "
        "VALUES (9001, :1, 'TKG', 1, 1, 0)",
        {kMaterial});
    s.execute(
        "INSERT INTO ZEVRA_MAT.CONVERSAO_UNIDADE (ID_CONVERSAO_UNIDADE, CODIGO_MATERIAL, "
        "UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO, UNIDADE_DEFAULT, UNIDADE_COMPRA) "
        "VALUES (9002, :1, 'TSC', 50, 0, 1)",
        {kMaterial});
}

inline void insertWarehouses(db::Session& s) {
    for (auto [code, company] : {std::pair{kWarehouse, 1}, std::pair{kOtherWarehouse, 1},
                                 std::pair{kBranchWarehouse, 2}}) {
        s.execute(
            "INSERT INTO ZEVRA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
            "VALUES (:1, :2, 'Almoxarifado de teste')",
            {code, company});
        s.execute(
            "INSERT INTO ZEVRA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO) "
            "VALUES (:1, :2)",
            {kMaterial, code});
    }
    struct Type {
        int code;
        const char* operation;
        const char* kind;
        int consumption;
    };
    for (Type t : {Type{kEntry, "E", "C", 0}, Type{kRequisition, "S", "R", 1},
                   Type{kTransfer, "S", "T", 0}, Type{kReturn, "S", "D", 0}}) {
        s.execute(
            "INSERT INTO ZEVRA_MAT.TIPO_MOVIMENTACAO (CODIGO_TIPO_MOVIMENTACAO, DESCRICAO, "
            "OPERACAO, CLASSIFICACAO, CONSUMO) VALUES (:1, 'Tipo de teste', :2, :3, :4)",
            {t.code, t.operation, t.kind, t.consumption});
    }
}

// A movement of the material; the day is "DD/MM/YYYY" and may carry " HH24:MI".
inline void move(db::Session& s, int warehouse, int type, const std::string& day, double quantity) {
    s.execute(
        "INSERT INTO ZEVRA_MAT.MOVIMENTO_ESTOQUE (ID_MOVIMENTO_ESTOQUE, CODIGO_MATERIAL, "
        "CODIGO_ALMOXARIFADO, CODIGO_TIPO_MOVIMENTACAO, DATA, QUANTIDADE) "
        "VALUES (ZEVRA_MAT.SQ_MOVIMENTO_ESTOQUE.NEXTVAL, :1, :2, :3, "
        "TO_DATE(:4, 'DD/MM/YYYY HH24:MI'), :5)",
        {kMaterial, warehouse, type, day, quantity});
}

// The process of company 1 with its quotation, one participant and its item, a change log of
// the item and an extension history of the quotation.
inline void insertQuotation(db::Session& s) {
    insertCurrency(s);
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
        "ID_COTACAO_COMPRA, CODIGO_FORNECEDOR, ORDEM, CODIGO_MOEDA) "
        "VALUES (:1, :2, :3, 1, :4)",
        {kParticipant, kQuotation, kSupplier, kCurrency});
    s.execute(
        "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_MATERIAL (ID_COTACAO_COMPRA_FORNECEDOR, "
        "CODIGO_MATERIAL, QUANTIDADE) VALUES (:1, :2, 10)",
        {kParticipant, kMaterial});
    s.execute(
        "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_MATERIAL_LOG (ID_COTACAO_COMPRA_MATERIAL_LOG, "
        "ID_COTACAO_COMPRA_FORNECEDOR, CODIGO_MATERIAL, DATA_ALTERACAO, USUARIO, NOME_CAMPO) "
        "VALUES (9001, :1, :2, SYSDATE, 'ANA', 'VALOR_UNITARIO')",
        {kParticipant, kMaterial});
    s.execute(
        "INSERT INTO ZEVRA_MAT.HIST_ALT_COTACAO_COMPRA (ID_HIST_ALT_COTACAO_COMPRA, "
        "ID_COTACAO_COMPRA, DATA_ALTERACAO, USUARIO, NOME_CAMPO) "
        "VALUES (1, :1, SYSDATE, 'ANA', 'PRAZO_ENTREGA')",
        {kQuotation});
}

// A purchase order of the process for a supplier, with its situation columns.
inline void insertOrder(db::Session& s, int number, int supplier, const char* approved) {
    s.execute(
        "INSERT INTO ZEVRA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
        "SEQUENCIAL_ORDEM_COMPRA, ANO_PROCESSO, NUMERO_PROCESSO, CODIGO_FORNECEDOR, "
        "CODIGO_EMPRESA, APROVADO, DATA_EMISSAO, CODIGO_INDICE) "
        "VALUES (:1, :2, :2, :1, :3, :4, 1, :5, SYSDATE, :6)",
        {kYear, number, kProcess, supplier, approved ? db::Value(approved) : db::Value(),
         kCurrency});
}

}  // namespace test_rows
