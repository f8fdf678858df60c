/*
 * Holds the Oracle SQL text of the purchase-order document. One large statement, put together from
 * shared fragments on its first use, gives the orders' header, totals and approved items as flat
 * rows; the smaller constants each read one further part for a single order, item or company.
 * Nothing here runs a query: callers bind the named parameters and read the columns by their
 * aliases, so a renamed alias or parameter has to change in the reading code as well. The totals
 * fragment is shared by the totals with and without ICMS, which therefore differ by exactly the
 * ICMS sum.
 */
#include "consultas_documento.h"

namespace orders::consultas {

namespace {

// The order's delivery term in days, from its approval, today or its issue by the company's
// parameter.
constexpr const char* kDiasPrazo =
    "ROUND(O.PREVISAO_ENTREGA - DECODE(NVL(P.METODO_CALC_PRAZO_ENTREGA_OC, 'E'),\n"
    "               'A', NVL(O.DATA_APROVADO, O.DATA_EMISSAO), 'V', TRUNC(SYSDATE), "
    "O.DATA_EMISSAO))";

// Who approved the order in the workflow, each with the order's approval moment.
constexpr const char* kAprovadoresWorkflow =
    "(SELECT LISTAGG(FU.NOME || ' (' || HW.USERNAME || ') - '\n"
    "                      || TO_CHAR(O.DATA_APROVADO, 'DD/MM/YYYY HH24:MI'), ', ')\n"
    "                      WITHIN GROUP (ORDER BY HW.DATA_RESPOSTA, HW.ID_HISTORICO_WORKFLOW)\n"
    "              FROM ZEVRA_GER.HISTORICO_WORKFLOW HW\n"
    "              LEFT JOIN ZEVRA_RH.FUNCIONARIO FU ON TRIM(FU.USERNAME) = TRIM(HW.USERNAME)\n"
    "             WHERE HW.ID_TABELA_BASE = 2 AND HW.RESPOSTA = 'A'\n"
    "               AND HW.CHAVE = O.SEQUENCIAL_ORDEM_COMPRA)";

// The order's goods and taxes without and with its ICMS.
constexpr const char* kTotalSemIcms =
    "T.TOTAL_ITEM + NVL(O.IPI, 0) + T.TOTAL_ST + NVL(O.FRETE, 0) - NVL(O.VALOR_DESCONTOS, 0)\n"
    "         + NVL(O.VALOR_ACRESCIMOS, 0)";

}  // namespace

// The amounts are the order's own, each item's rounded to the cent as V_ITEM_COMPRA_VALOR
// gives them to the closing window, the direct order's editor and the instalments, so the
// total printed is what the instalments add up to. Direct orders count no ICMS in their
// totals (the *_SEM_ICMS columns).
const std::string& Relatorio() {
    // Built once, on the first call. The total is T.TOTAL_ITEM plus IPI, ST, freight and
    // surcharges, less discounts: goods 1000, IPI 50, ST 20, freight 30, discount 10 and surcharge
    // 5 give 1095, and with an ICMS of 120 the other total is 1215. The NVLs matter because one
    // null header amount would make the whole sum null. T adds up approved items only, matching
    // the rows printed, and its quantity is kept only when the order has one unit of measure.
    // TRANSLATE with '0./-' and '0' drops the punctuation; the '0' is there because Oracle answers
    // null for an empty third argument.
    static const std::string sql =
        std::string(
            "SELECT O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA ORDEM_COMPRA,\n"
            "       O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, O.SEQUENCIAL_ORDEM_COMPRA,\n"
            "       DECODE(O.ANO_PROCESSO, NULL, NULL, O.ANO_PROCESSO || '/' || "
            "O.NUMERO_PROCESSO) PROCESSO,\n"
            "       O.ANO_PROCESSO, O.NUMERO_PROCESSO,\n"
            "       O.DATA_EMISSAO, O.DATA_APROVADO, O.OBSERVACAO, O.CODIGO_EMPRESA, "
            "O.CODIGO_FORNECEDOR,\n"
            "       SUBSTR(ZEVRA_MAT.F_CONDICAO_PAGAMENTO(O.ANO_ORDEM_COMPRA, "
            "O.NUMERO_ORDEM_COMPRA), 1, 400)\n"
            "         CONDICAO_PAGAMENTO,\n       ") +
        kDiasPrazo +
        "\n         || ' Dia(s) (' || TO_CHAR(O.PREVISAO_ENTREGA, 'DD/MM/YYYY') || ')' PREVISAO,\n"
        "       " +
        kDiasPrazo +
        " || ' Dia(s)' PRAZO_DIAS,\n"
        "       DECODE(O.TIPO_FRETE, 'C', 'CIF', 'F', 'FOB', 'R', 'A Retirar') TIPO_FRETE,\n"
        "       DECODE(TR.SEQUENCIAL_TRANSPORTADORA, NULL, NULL, TR.RAZAO_SOCIAL || ' (CNPJ: '\n"
        "              || ZEVRA.FORMATA_CNPJ(ZEVRA.SO_NUMERO(TR.CNPJ)) || ')') TRANSPORTADORA,\n"
        "       IND.CIFRA CIFRA_MOEDA, IND.DESCRICAO DESCRICAO_MOEDA,\n"
        "       F.CODIGO_FORNECEDOR || ' - ' || F.RAZAO_SOCIAL FORNECEDOR,\n"
        "       NVL(F.NOME_FANTASIA, F.RAZAO_SOCIAL) RAZAO_SOCIAL_FORNECEDOR,\n"
        "       F.ENDERECO || ' ' || F.NUMERO FOR_ENDERECO, F.CIDADE FOR_CIDADE, F.CEP FOR_CEP,\n"
        "       F.FONE FOR_FONE, F.FAX FOR_FAX, F.E_MAIL E_MAIL_FORNECEDOR, F.NOME_VENDEDOR,\n"
        "       TRANSLATE(F.CGC, '0./-', '0') FOR_CGC,\n"
        "       TRANSLATE(F.INSCRICAO_ESTADUAL, '0./-', '0') FOR_INSCRICAO_ESTADUAL,\n"
        "       E.RAZAO_SOCIAL EMPRESA, E.FANTASIA EMP_FANTASIA, E.ENDERECO || ' ' || E.NUMERO "
        "EMP_ENDERECO,\n"
        "       E.CEP || '   ' || E.CIDADE || ' - ' || E.UF EMP_MUNICIPIO,\n"
        "       E.FONE || '  /  ' || E.FAX EMP_FONE_FAX, TRANSLATE(E.CNPJ, '0./-', '0') EMP_CNPJ,\n"
        "       TRANSLATE(E.INSCRICAO_ESTADUAL, '0./-', '0') EMP_IE, E.CIDADE || '/' || E.UF "
        "LOCAL_PAGAMENTO,\n"
        "       L.DESCRICAO_LOCAL, L.ENDERECO ENDERECO_ENTREGA, L.BAIRRO BAIRRO_ENTREGA, L.CEP "
        "CEP_ENTREGA,\n"
        "       CID.NOME CIDADE_ENTREGA, CID.UF UF_ENTREGA,\n"
        "       I.CODIGO_MATERIAL, NVL(ZEVRA_MAT.NOME_MATERIAL(I.CODIGO_MATERIAL, "
        "O.CODIGO_FORNECEDOR), M.NOME) MATERIAL,\n"
        "       I.MARCA, I.CODIGO_UNIDADE_MEDIDA UNIDADE_MEDIDA, I.QUANTIDADE, I.VALOR_UNITARIO,\n"
        "       I.PERCENTUAL_IPI, I.PERCENTUAL_ICMS, I.VALOR_ICMS_ST,\n"
        "       V.VALOR, V.VALOR - V.VALOR_ICMS VALOR_SEM_ICMS,\n"
        "       T.TOTAL_ITEM, T.TOTAL_ICMS, T.TOTAL_ST, NVL(O.IPI, 0) TOTAL_IPI, NVL(O.FRETE, 0) "
        "FRETE,\n"
        "       NVL(O.VALOR_DESCONTOS, 0) VALOR_DESCONTO, NVL(O.VALOR_ACRESCIMOS, 0) "
        "VALOR_ACRESCIMO,\n"
        "       " +
        kTotalSemIcms + " + T.TOTAL_ICMS VALOR_TOTAL_ORDEM,\n       " + kTotalSemIcms +
        " VALOR_TOTAL_SEM_ICMS,\n"
        "       DECODE(T.UNIDADES, 1, T.QUANTIDADE_TOTAL) TOTAL_QUANTIDADE,\n"
        "       (SELECT MAX(FU.NOME) FROM ZEVRA_RH.FUNCIONARIO FU\n"
        "         WHERE TRIM(FU.USERNAME) = TRIM(O.USUARIO_CRIACAO)) FANTASIA,\n"
        "       " +
        kAprovadoresWorkflow + " APROVADORES_WORKFLOW,\n       NVL(" + kAprovadoresWorkflow +
        ",\n"
        "           (SELECT MAX(FU.NOME) FROM ZEVRA_RH.FUNCIONARIO FU, "
        "ZEVRA_MAT.APROVACAO_ORDEM_COMPRA AP\n"
        "             WHERE AP.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA\n"
        "               AND AP.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA\n"
        "               AND TRIM(FU.USERNAME) = AP.NOME_USUARIO\n"
        "               AND AP.SEQUENCIAL_APROVACAO_ORDEM = (SELECT "
        "MAX(A2.SEQUENCIAL_APROVACAO_ORDEM)\n"
        "                     FROM ZEVRA_MAT.APROVACAO_ORDEM_COMPRA A2\n"
        "                    WHERE A2.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA\n"
        "                      AND A2.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA))) "
        "USUARIO_APROVACAO,\n"
        "       P.IMPRIME_PRAZO_PGTO_OC, P.FORMATO_CONDICAO_PAGAMENTO\n"
        "  FROM ZEVRA_MAT.ORDEM_COMPRA O\n"
        "  JOIN ZEVRA_MAT.ITEM_COMPRA I\n"
        "    ON I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = "
        "O.NUMERO_ORDEM_COMPRA\n"
        "  JOIN ZEVRA_MAT.V_ITEM_COMPRA_VALOR V ON V.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA\n"
        "  JOIN (SELECT V2.ANO_ORDEM_COMPRA, V2.NUMERO_ORDEM_COMPRA, SUM(V2.VALOR_MERCADORIA) "
        "TOTAL_ITEM,\n"
        "               SUM(V2.VALOR_ICMS) TOTAL_ICMS, SUM(V2.VALOR_ST) TOTAL_ST,\n"
        "               SUM(I2.QUANTIDADE) QUANTIDADE_TOTAL,\n"
        "               COUNT(DISTINCT I2.CODIGO_UNIDADE_MEDIDA) UNIDADES\n"
        "          FROM ZEVRA_MAT.V_ITEM_COMPRA_VALOR V2\n"
        "          JOIN ZEVRA_MAT.ITEM_COMPRA I2 ON I2.ID_ITEM_COMPRA = V2.ID_ITEM_COMPRA\n"
        "         WHERE V2.APROVADO = 1\n"
        "         GROUP BY V2.ANO_ORDEM_COMPRA, V2.NUMERO_ORDEM_COMPRA) T\n"
        "    ON T.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND T.NUMERO_ORDEM_COMPRA = "
        "O.NUMERO_ORDEM_COMPRA\n"
        "  JOIN ZEVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR\n"
        "  JOIN ZEVRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
        "  JOIN ZEVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = O.CODIGO_EMPRESA\n"
        "  JOIN ZEVRA_FIN.INDICE IND ON IND.CODIGO_INDICE = O.CODIGO_INDICE\n"
        "  LEFT JOIN ZEVRA_MAT.LOCAL_ENTREGA L ON L.SEQUENCIAL_LOCAL_ENTREGA = "
        "O.SEQUENCIAL_LOCAL_ENTREGA\n"
        "  LEFT JOIN ZEVRA_FIN.CIDADE CID ON CID.CODIGO_CIDADE = L.CODIGO_CIDADE\n"
        "  LEFT JOIN ZEVRA_VEN.TRANSPORTADORA TR\n"
        "    ON TR.SEQUENCIAL_TRANSPORTADORA = O.SEQUENCIAL_TRANSPORTADORA\n"
        "  LEFT JOIN ZEVRA_MAT.PARAMETRO_MATERIAIS P ON P.CODIGO_EMPRESA = O.CODIGO_EMPRESA\n"
        " WHERE I.APROVADO = 1 AND O.APROVADO = 'S'\n"
        "   AND O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA IN\n"
        "       (SELECT CARACTER FROM ZEVRA.CLAUSULA_IN WHERE CHAVE = :CHAVE)\n"
        "   AND (:NUMERO = 0 OR (O.NUMERO_ORDEM_COMPRA = :NUMERO AND O.ANO_ORDEM_COMPRA = :ANO))\n"
        " ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, I.CODIGO_MATERIAL";
    // The caller gets a reference to the one static string, valid for the rest of the program. The
    // rows come sorted by year and number, and a report grouped on ORDEM_COMPRA depends on that:
    // if the rows of two orders were mixed, each change of order would open a new group. With
    // :NUMERO 0 every order listed under :CHAVE comes and :ANO is not looked at; with a number,
    // the order must match it and :ANO and still be listed under the key. An approved order
    // without an approved item gives no row at all.
    return sql;
}

// The requests behind one item of the order. The commitment is the stock account instead when
// the chart of accounts is unified and the order has a stock request for the material: the
// material group's account, or its stock account for the request's company (else the one of
// no company) when accounts go by group.
const char* const kSolicitacao =
    "/*PRG# 7410*/\n"
    "SELECT S.ANO_SOLICITACAO || ' / ' || S.NUMERO_SOLICITACAO SOLICITACAO, S.QUANTIDADE,\n"
    "       OC.CODIGO_OBJETO_CUSTO || ' - ' || OC.DESCRICAO OBJETO,\n"
    "       CASE WHEN CFG.PLANO_CONTAS_UNIFICADO = 1 AND EXISTS (\n"
    "                 SELECT 1 FROM ZEVRA_MAT.SOLICITACAO_COMPRA S2, ZEVRA_MAT.ITEM_COMPRA I2\n"
    "                  WHERE S2.ID_ITEM_COMPRA = I2.ID_ITEM_COMPRA AND S2.TIPO = 1\n"
    "                    AND I2.ANO_ORDEM_COMPRA = I.ANO_ORDEM_COMPRA\n"
    "                    AND I2.NUMERO_ORDEM_COMPRA = I.NUMERO_ORDEM_COMPRA\n"
    "                    AND I2.CODIGO_MATERIAL = I.CODIGO_MATERIAL)\n"
    "            THEN (SELECT CC.CONTA || ' - ' || CC.DESCRICAO FROM ZEVRA_FIS.CONTA_CONTABIL CC\n"
    "                   WHERE CC.CODIGO_CONTA_CONTABIL = DECODE(CFG.UTILIZA_GRUPO_CONTAS, 0,\n"
    "                         G.CONTA_CONTABIL,\n"
    "                         NVL((SELECT GC.CONTA_ESTOQUE FROM ZEVRA_MAT.GRUPO_CONTA_CONTABIL GC\n"
    "                               WHERE GC.CODIGO_FAMILIA = G.CODIGO_FAMILIA\n"
    "                                 AND GC.CODIGO_GRUPO = G.CODIGO_GRUPO\n"
    "                                 AND GC.CODIGO_EMPRESA = S.CODIGO_EMPRESA),\n"
    "                             (SELECT GC.CONTA_ESTOQUE FROM ZEVRA_MAT.GRUPO_CONTA_CONTABIL GC\n"
    "                               WHERE GC.CODIGO_FAMILIA = G.CODIGO_FAMILIA\n"
    "                                 AND GC.CODIGO_GRUPO = G.CODIGO_GRUPO\n"
    "                                 AND GC.CODIGO_EMPRESA IS NULL))))\n"
    "            ELSE EM.CODIGO_EMPENHO || ' - ' || EM.DESCRICAO END EMPENHO,\n"
    "       S.OBSERVACAO, FU.NOME NOME_SOLICITANTE, S.AUTORIZANTE, S.CODIGO_USUARIO,\n"
    "       DECODE(S.AUTORIZANTE, S.CODIGO_USUARIO, NULL, S.AUTORIZANTE) "
    "APROV_ELETRONICAMENTE_POR\n"
    "  FROM ZEVRA_MAT.ITEM_COMPRA I\n"
    "  JOIN ZEVRA_MAT.SOLICITACAO_COMPRA S ON S.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA\n"
    "  JOIN ZEVRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
    "  LEFT JOIN ZEVRA_MAT.GRUPO G\n"
    "    ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO\n"
    "  LEFT JOIN ZEVRA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = S.CODIGO_OBJETO_CUSTO\n"
    "  LEFT JOIN ZEVRA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = S.CODIGO_EMPENHO\n"
    "  LEFT JOIN ZEVRA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = S.CODIGO_FUNCIONARIO\n"
    "  CROSS JOIN ZEVRA.CONFIG_ZEVRA CFG\n"
    " WHERE I.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = "
    ":NUMERO_ORDEM_COMPRA\n"
    "   AND I.CODIGO_MATERIAL = :MATERIAL\n"
    " ORDER BY S.ANO_SOLICITACAO, S.NUMERO_SOLICITACAO";

// The instalments hang on the purchase process and the supplier, not on the order, so the order
// serves only to find those two and its issue date. An order without a process gives no rows,
// because a comparison with null is never true. DIAS is the due date less the issue date: issued
// on 10 March and due on 9 April, it is 30. DATA_VENCIMENTO stays a date here, while the statement
// for the order's own instalments turns it into text. Sorting by the first column puts the
// earliest instalment first.
const char* const kParcelasDoProcesso =
    "SELECT PC.DATA_VENCIMENTO - O.DATA_EMISSAO DIAS, PC.DATA_VENCIMENTO, PC.VALOR_PARCELA\n"
    "  FROM ZEVRA_MAT.PAGAMENTO_COMPRA PC, ZEVRA_MAT.ORDEM_COMPRA O\n"
    " WHERE O.ANO_ORDEM_COMPRA = :ANO AND O.NUMERO_ORDEM_COMPRA = :NUMERO\n"
    "   AND PC.ANO_PROCESSO = O.ANO_PROCESSO AND PC.NUMERO_PROCESSO = O.NUMERO_PROCESSO\n"
    "   AND PC.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR\n"
    " ORDER BY 1";

// A direct order's own instalments: by due date (format 0), else "A Vista" or its days.
const char* const kParcelasDaOrdem =
    "SELECT PO.DATA_VENCIMENTO - O.DATA_EMISSAO DIAS,\n"
    "       CASE WHEN :FORMATO = 0 THEN TO_CHAR(PO.DATA_VENCIMENTO, 'DD/MM/RRRR')\n"
    "            WHEN PO.DATA_VENCIMENTO - O.DATA_EMISSAO = 0 THEN 'A Vista'\n"
    "            ELSE (PO.DATA_VENCIMENTO - O.DATA_EMISSAO) || ' DIAS' END DATA_VENCIMENTO,\n"
    "       PO.VALOR_PARCELA\n"
    "  FROM ZEVRA_MAT.PAGAMENTO_ORDEM PO, ZEVRA_MAT.ORDEM_COMPRA O\n"
    " WHERE O.ANO_ORDEM_COMPRA = :ANO AND O.NUMERO_ORDEM_COMPRA = :NUMERO\n"
    "   AND PO.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND PO.NUMERO_ORDEM_COMPRA = "
    "O.NUMERO_ORDEM_COMPRA\n"
    " ORDER BY 1, PO.ID_PAGAMENTO_ORDEM";

// The pair of carriage return and line feed is replaced before the single line feed. In the other
// order the line feed of each pair would go first, the pair would no longer be found, and a stray
// carriage return would stay in the text. Traced: A, CR LF, B, LF, C becomes A CR LF B C only if
// nothing is replaced before the pair; with the pair first it becomes "A B" and then "A B C". An
// order without an observation gives no row rather than a null one, so a caller that joins the
// rows gets an empty text.
const char* const kObservacao =
    "SELECT REPLACE(REPLACE(OBSERVACAO, CHR(13) || CHR(10), ' '), CHR(10), ' ') OBSERVACAO\n"
    "  FROM ZEVRA_MAT.ORDEM_COMPRA\n"
    " WHERE ANO_ORDEM_COMPRA = :ANO AND NUMERO_ORDEM_COMPRA = :NUMERO AND OBSERVACAO IS NOT NULL";

// The special conditions of the order's items' tiers; without them, the company's general ones.
const char* const kCondicoesEspeciais =
    "SELECT DISTINCT SUBSTR(C.CODIGO_CONDICAO || ' - ' || C.DESCRICAO, 1, 255) TEXTO\n"
    "  FROM ZEVRA_MAT.CONDICOES_COMPRA C\n"
    " WHERE C.CODIGO_EMPRESA = :EMPRESA\n"
    "   AND EXISTS (SELECT 1 FROM ZEVRA_MAT.ALCADA_ESPECIAL AE, ZEVRA_MAT.ITEM_COMPRA I, "
    "ZEVRA_MAT.MATERIAL M\n"
    "                WHERE AE.CODIGO_EMPRESA = C.CODIGO_EMPRESA AND AE.IMPRIME_CONDICOES = 1\n"
    "                  AND I.ANO_ORDEM_COMPRA = :ANO AND I.NUMERO_ORDEM_COMPRA = :NUMERO\n"
    "                  AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
    "                  AND AE.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND AE.CODIGO_GRUPO = "
    "M.CODIGO_GRUPO)\n"
    " ORDER BY 1";

// Needs only the company, as no order or item takes part. The EXISTS is tied to the condition by
// company alone, so it works as a switch: one ALCADA row with IMPRIME 1 lets through all the
// company's conditions, and without one none come. The statement for the special conditions has
// the same shape, with a switch that also looks at the order's items. EXISTS keeps several
// matching tiers from repeating a condition. The sort is on the text, so a code 10 comes before a
// code 2, and each line is cut at 255 characters.
const char* const kCondicoesGerais =
    "SELECT DISTINCT SUBSTR(C.CODIGO_CONDICAO || ' - ' || C.DESCRICAO, 1, 255) TEXTO\n"
    "  FROM ZEVRA_MAT.CONDICOES_COMPRA C\n"
    " WHERE C.CODIGO_EMPRESA = :EMPRESA\n"
    "   AND EXISTS (SELECT 1 FROM ZEVRA_MAT.ALCADA A WHERE A.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
    "                  AND A.IMPRIME = 1)\n"
    " ORDER BY 1";

// The logo is the only column, so a caller can read it by position; a column added before it would
// break such a reader. There are two ways to find no logo, and a caller has to allow for both: no
// row, when the company code is unknown, and a row whose LOGOTIPO is null, when the company has no
// picture stored.
const char* const kLogotipo =
    "SELECT LOGOTIPO FROM ZEVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :EMPRESA";

}  // namespace orders::consultas
