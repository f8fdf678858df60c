// The winners of a quotation's items (COTACAO_COMPRA_MATERIAL.VENCEDOR).
// APURAR_VENCEDOR(quotation, base day, convert) marks per material the participant with the
// lowest total above zero, converted as the quotation editor's pivot converts it (with
// 'S' the total times VALOR_INDICE of the participant's currency at the base day, rounded to
// the cent): 100.00 in reais beats 30.00 dollars at 5.10. Ties go to the shorter delivery,
// then to the lower position. Under the company's BRC rule an item of a BRC type can only
// be won by a supplier whose homologation in force (V_BRC_HOMOLOGACAO_VIGENTE) covers the
// type, so it may stay without a winner. CANCELAR_APURACAO_VENCEDOR clears every mark;
// MUDAR_VENCEDOR makes one participant the single winner of an item and ADICIONAR_VENCEDOR applies
// the set of winners the caller left in ZEVRA.CLAUSULA_IN (key 0 winners, key 2 no longer winners),
// both keeping the buyer's justification on the winning rows. None of them works on a process with
// orders.
#include <string>

#include "purchase_process.h"
#include "purchase_routines.h"

namespace database::purchase {
namespace {

// The candidates of each material, best first; :1 the quotation, :2 the base day, :3 the
// convert flag, :4 the company. Each currency's index is read once (IX).
constexpr const char* kCandidates =
    "SELECT CM.CODIGO_MATERIAL, CM.ID_COTACAO_COMPRA_FORNECEDOR\n"
    "  FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF\n"
    "  JOIN (SELECT CODIGO_MOEDA, CASE WHEN :3 = 'S'\n"
    "                                 THEN ZEVRA_FIN.VALOR_INDICE(CODIGO_MOEDA, :2) END INDICE\n"
    "          FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR WHERE ID_COTACAO_COMPRA = :1\n"
    "         GROUP BY CODIGO_MOEDA) IX ON IX.CODIGO_MOEDA = CF.CODIGO_MOEDA\n"
    "  JOIN ZEVRA_MAT.COTACAO_COMPRA_MATERIAL CM\n"
    "    ON CM.ID_COTACAO_COMPRA_FORNECEDOR = CF.ID_COTACAO_COMPRA_FORNECEDOR\n"
    "  JOIN ZEVRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = CM.CODIGO_MATERIAL\n"
    " WHERE CF.ID_COTACAO_COMPRA = :1 AND CM.VALOR_TOTAL > 0\n"
    "   AND (M.ID_TIPO_MATERIAL_BRC IS NULL\n"
    "        OR NVL((SELECT MAX(P.UTILIZA_NORMATIVA_BRC) FROM ZEVRA_MAT.PARAMETRO_MATERIAIS P\n"
    "                 WHERE P.CODIGO_EMPRESA = :4), 0) <> 1\n"
    "        OR EXISTS (SELECT 1 FROM ZEVRA_MAT.V_BRC_HOMOLOGACAO_VIGENTE H\n"
    "                     JOIN ZEVRA_MAT.BRC_HOMOLOG_FORNEC_MATERIAL HM\n"
    "                       ON HM.ID_HOMOLOG_FORNECEDOR = H.ID_HOMOLOG_FORNECEDOR\n"
    "                    WHERE H.CODIGO_FORNECEDOR = CF.CODIGO_FORNECEDOR\n"
    "                      AND HM.ID_TIPO_MATERIAL_BRC = M.ID_TIPO_MATERIAL_BRC))\n"
    " ORDER BY CM.CODIGO_MATERIAL,\n"
    "          CASE WHEN :3 = 'S'\n"
    "               THEN ROUND(CM.VALOR_TOTAL * IX.INDICE, 2)\n"
    "               ELSE CM.VALOR_TOTAL END,\n"
    "          NVL(CM.PRAZO_ENTREGA, 0), CF.ORDEM";

// The quotation's rows of one material; :1 the quotation, :2 the material.
constexpr const char* kRowsOfMaterial =
    " WHERE CODIGO_MATERIAL = :2\n"
    "   AND ID_COTACAO_COMPRA_FORNECEDOR IN (SELECT ID_COTACAO_COMPRA_FORNECEDOR\n"
    "                                          FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR\n"
    "                                         WHERE ID_COTACAO_COMPRA = :1)";

bool hasWinners(db::Session& session, const db::Value& quotation) {
    return value(session,
                 "SELECT COUNT(*) FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL CM\n"
                 "  JOIN ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF\n"
                 "    ON CF.ID_COTACAO_COMPRA_FORNECEDOR = CM.ID_COTACAO_COMPRA_FORNECEDOR\n"
                 " WHERE CF.ID_COTACAO_COMPRA = :1 AND CM.VENCEDOR = 1",
                 {quotation})
               .asInteger() > 0;
}

std::string requiredJustification(const db::Value& text) {
    const std::string justification = text.isNull() ? "" : text.text();
    if (justification.find_first_not_of(" \t\r\n") == std::string::npos) {
        db::raiseApplicationError(kMissingJustification, "É necessário informar a justificativa!");
    }
    return justification;
}

std::int64_t countOf(db::Session& session, const std::string& sql,
                     const std::vector<db::Value>& binds) {
    return value(session, sql, binds).asInteger();
}

}  // namespace

db::Value apurarVencedor(db::Session& session, std::vector<db::Value>& args) {
    const Process process = processOfQuotation(session, args.at(0));
    if (hasWinners(session, process.quotation)) {
        db::raiseApplicationError(kWinnersExist, "O vencedor do processo de compra " +
                                                     process.text() + " já foi apurado.");
    }
    refuseWhenOrdersExist(session, process);
    auto mark = session.prepare(
        "UPDATE ZEVRA_MAT.COTACAO_COMPRA_MATERIAL SET VENCEDOR = 1\n"
        " WHERE ID_COTACAO_COMPRA_FORNECEDOR = :1 AND CODIGO_MATERIAL = :2");
    db::Value previous;
    for (const auto& row :
         rows(session, kCandidates, {process.quotation, args.at(1), args.at(2), process.company})) {
        if (!previous.isNull() && previous.asInteger() == row[0].asInteger())
            continue;
        previous = row[0];
        mark->bind("1", row[1]);
        mark->bind("2", row[0]);
        mark->execute();
    }
    return {};
}

db::Value cancelarApuracaoVencedor(db::Session& session, std::vector<db::Value>& args) {
    const Process process = processOfQuotation(session, args.at(0));
    refuseWhenOrdersExist(session, process);
    run(session,
        "UPDATE ZEVRA_MAT.COTACAO_COMPRA_MATERIAL SET VENCEDOR = 0\n"
        " WHERE VENCEDOR = 1\n"
        "   AND ID_COTACAO_COMPRA_FORNECEDOR IN (SELECT ID_COTACAO_COMPRA_FORNECEDOR\n"
        "                                          FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR\n"
        "                                         WHERE ID_COTACAO_COMPRA = :1)",
        {process.quotation});
    return {};
}

db::Value mudarVencedor(db::Session& session, std::vector<db::Value>& args) {
    const Process process = processOfQuotation(session, args.at(0));
    const db::Value &participant = args.at(1), &material = args.at(2);
    const std::string justification = requiredJustification(args.at(3));
    refuseWhenOrdersExist(session, process);
    if (countOf(session,
                std::string("SELECT COUNT(*) FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL") +
                    kRowsOfMaterial + " AND ID_COTACAO_COMPRA_FORNECEDOR = :3",
                {process.quotation, material, participant}) == 0) {
        db::raiseApplicationError(kInvalidWinner, "O participante informado não cotou o material " +
                                                      std::to_string(material.asInteger()) + ".");
    }
    run(session,
        std::string(
            "UPDATE ZEVRA_MAT.COTACAO_COMPRA_MATERIAL\n"
            "   SET VENCEDOR = CASE WHEN ID_COTACAO_COMPRA_FORNECEDOR = :3 THEN 1 ELSE 0 END,\n"
            "       JUSTIFICATIVA_VENCEDOR = CASE WHEN ID_COTACAO_COMPRA_FORNECEDOR = :3\n"
            "                                     THEN :4 ELSE JUSTIFICATIVA_VENCEDOR END") +
            kRowsOfMaterial,
        {process.quotation, material, participant, justification});
    return {};
}

db::Value adicionarVencedor(db::Session& session, std::vector<db::Value>& args) {
    const Process process = processOfQuotation(session, args.at(0));
    const db::Value& material = args.at(1);
    const std::string justification = requiredJustification(args.at(2));
    refuseWhenOrdersExist(session, process);
    const std::string inKey =
        " AND ID_COTACAO_COMPRA_FORNECEDOR IN (SELECT NUMERO FROM ZEVRA.CLAUSULA_IN "
        "WHERE CHAVE = :3)";
    const std::string rowsInKey = std::string(kRowsOfMaterial) + inKey;
    if (countOf(session, "SELECT COUNT(*) FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL" + rowsInKey,
                {process.quotation, material, 0}) == 0) {
        db::raiseApplicationError(kInvalidWinner, "Informe ao menos um vencedor do material " +
                                                      std::to_string(material.asInteger()) + ".");
    }
    run(session,
        "UPDATE ZEVRA_MAT.COTACAO_COMPRA_MATERIAL SET VENCEDOR = 0" + rowsInKey +
            " AND ID_COTACAO_COMPRA_FORNECEDOR NOT IN (SELECT NUMERO FROM "
            "ZEVRA.CLAUSULA_IN WHERE CHAVE = 0 AND NUMERO IS NOT NULL)",
        {process.quotation, material, 2});
    run(session,
        "UPDATE ZEVRA_MAT.COTACAO_COMPRA_MATERIAL SET VENCEDOR = 1, JUSTIFICATIVA_VENCEDOR = :4" +
            rowsInKey,
        {process.quotation, material, 0, justification});
    return {};
}

}  // namespace database::purchase
