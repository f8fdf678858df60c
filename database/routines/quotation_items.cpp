// ZEVRA_MAT.PKG_COTACAO_COMPRA_MATERIAL.GERA_COTACAO_MATERIAL(quotation, type, key): the
// quotation rows still missing, one per participant and material of the process's requests.
// Type 'M' makes the rows of material `key` for every participant, type 'F' those of
// participant `key` for every material; rows that exist are left as they are, and a key that
// names nothing makes nothing. A material requested twice gets one row, in the unit
// RETORNA_UNIDADE_COTACAO gives, with the requested quantities converted into it: flour
// requested as 3000 KG and quoted in SC of 50 is quoted as 60 SC. A supplier with a contract
// in force for the material in the process's company quotes the contract's price (agreed
// per unit of the material's own unit, so 2.31 a KG is 115.50 a SC), tax and delivery days,
// and the row names the contract item.
#include <string>

#include "purchase_process.h"
#include "purchase_routines.h"

namespace database::purchase {
namespace {

// The process's materials with their quotation unit, its factor and the requested quantity
// in that unit, each computed once; :1 the quotation, :2 the material or NULL for all.
constexpr const char* kMaterials =
    "SELECT X.CODIGO_MATERIAL, X.UNIDADE, X.FATOR, ROUND(X.QTDE / X.FATOR, 4)\n"
    "  FROM (SELECT G.CODIGO_MATERIAL, G.UNIDADE, G.QTDE,\n"
    "               ZEVRA_MAT.F_FATOR_CONVERSAO_COMPRA(G.CODIGO_MATERIAL, G.UNIDADE) FATOR\n"
    "          FROM (SELECT S.CODIGO_MATERIAL,\n"
    "                       ZEVRA_MAT.PKG_COTACAO_COMPRA_MATERIAL.RETORNA_UNIDADE_COTACAO(\n"
    "                           C.ID_COTACAO_COMPRA, S.CODIGO_MATERIAL,\n"
    "                           MAX(S.CODIGO_UNIDADE_MEDIDA)) UNIDADE,\n"
    "                       SUM(S.QUANTIDADE * ZEVRA_MAT.F_FATOR_CONVERSAO_COMPRA(\n"
    "                           S.CODIGO_MATERIAL, S.CODIGO_UNIDADE_MEDIDA)) QTDE\n"
    "                  FROM ZEVRA_MAT.COTACAO_COMPRA C\n"
    "                  JOIN ZEVRA_MAT.SOLICITACAO_COMPRA S ON S.ANO_PROCESSO = C.ANO_PROCESSO\n"
    "                   AND S.NUMERO_PROCESSO = C.NUMERO_PROCESSO\n"
    "                 WHERE C.ID_COTACAO_COMPRA = :1 AND (:2 IS NULL OR S.CODIGO_MATERIAL = :2)\n"
    "                 GROUP BY C.ID_COTACAO_COMPRA, S.CODIGO_MATERIAL) G) X";

// The contract items in force for the participant CF's supplier and the material :4 in the
// company :3, under the aliases `a` (the contract) and `a`I (its item).
std::string contractInForce(const std::string& a) {
    return "  FROM ZEVRA_MAT.CONTRATO_FORNECEDOR_ITEM " + a + "I\n" +
           "  JOIN ZEVRA_MAT.CONTRATO_FORNECEDOR " + a + " ON " + a +
           ".ID_CONTRATO_FORNECEDOR = " + a + "I.ID_CONTRATO_FORNECEDOR\n" + " WHERE " + a +
           ".CODIGO_FORNECEDOR = CF.CODIGO_FORNECEDOR AND " + a + ".CODIGO_EMPRESA = :3\n" +
           "   AND " + a + "I.CODIGO_MATERIAL = :4 AND " + a + ".SITUACAO = 'A'\n" + "   AND " + a +
           ".DATA_BAIXA IS NULL AND " + a + ".DATA_VALIDADE >= TRUNC(SYSDATE)\n";
}

// The rows of one material: :1 the quotation, :2 the participant or NULL for all, :3 the
// company, :4 the material, :5 its quotation unit, :6 the quantity in it, :7 the unit's
// factor. Of several contracts in force the one that ends first counts.
std::string insertStatement() {
    return "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_MATERIAL (ID_COTACAO_COMPRA_FORNECEDOR,\n"
           "       CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, QUANTIDADE_COMPRA,\n"
           "       VALOR_UNITARIO, VALOR_IMPOSTO, VALOR_TOTAL, PRAZO_ENTREGA,\n"
           "       ID_CONTRATO_FORNECEDOR_ITEM)\n"
           "SELECT CF.ID_COTACAO_COMPRA_FORNECEDOR, :4, :5, :6, :6,\n"
           "       NVL(CI.VALOR_UNITARIO * :7, 0), NVL(CI.VALOR_IMPOSTO, 0),\n"
           "       NVL(ROUND(:6 * CI.VALOR_UNITARIO * :7 * (1 + NVL(CI.VALOR_IMPOSTO, 0) / 100),\n"
           "                 2), 0),\n"
           "       NVL(CT.PRAZO_ENTREGA, 0), CI.ID_CONTRATO_FORNECEDOR_ITEM\n"
           "  FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF\n"
           "  LEFT JOIN ZEVRA_MAT.CONTRATO_FORNECEDOR_ITEM CI\n"
           "    ON CI.ID_CONTRATO_FORNECEDOR_ITEM = (SELECT MIN(KI.ID_CONTRATO_FORNECEDOR_ITEM)\n" +
           contractInForce("K") +
           "                   AND K.DATA_VALIDADE = (SELECT MIN(L.DATA_VALIDADE)\n" +
           contractInForce("L") +
           "))\n"
           "  LEFT JOIN ZEVRA_MAT.CONTRATO_FORNECEDOR CT\n"
           "    ON CT.ID_CONTRATO_FORNECEDOR = CI.ID_CONTRATO_FORNECEDOR\n"
           " WHERE CF.ID_COTACAO_COMPRA = :1\n"
           "   AND (:2 IS NULL OR CF.ID_COTACAO_COMPRA_FORNECEDOR = :2)\n"
           "   AND NOT EXISTS (SELECT 1 FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL E\n"
           "                    WHERE E.ID_COTACAO_COMPRA_FORNECEDOR = "
           "CF.ID_COTACAO_COMPRA_FORNECEDOR\n"
           "                      AND E.CODIGO_MATERIAL = :4)";
}

}  // namespace

db::Value geraCotacaoMaterial(db::Session& session, std::vector<db::Value>& args) {
    const Process process = processOfQuotation(session, args.at(0));
    const std::string type = args.at(1).isNull() ? "" : args.at(1).text();
    db::Value material, participant;
    if (type == "M")
        material = args.at(2);
    else if (type == "F")
        participant = args.at(2);
    else
        db::raiseApplicationError(
            kInvalidTerms, "Tipo de geração da cotação inválido: '" + type + "' (use M ou F).");
    if (args.at(2).isNull())
        return {};
    static const std::string insertText = insertStatement();
    auto insert = session.prepare(insertText);
    for (const auto& row : rows(session, kMaterials, {process.quotation, material})) {
        bindNumbered(*insert, {process.quotation, participant, process.company, row[0], row[1],
                               row[3], row[2]});
        insert->execute();
    }
    return {};
}

}  // namespace database::purchase
