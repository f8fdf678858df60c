-- The purchase requests that are still to be bought, approved or awaiting approval and in no
-- purchase order item, as the pending-requests list and
-- ZEVRA_MAT.PKG_SOLICITACAO_COMPRA.QUANTIDADE_SOLICITACAO count them at a base date b: a row
-- dated on or before b counts QUANTIDADE unless DATA_BAIXA <= b, and the request being edited
-- counts only where CONTA_PROPRIA is 1. The configuration decides the rest: with write-off in
-- use (UTILIZA_BAIXA_SOLICIT_COMPRA 1) a written-off request counts until its write-off day
-- and the edited request counts; without it, the write-off is not looked at, a request of a
-- process that already has purchase orders does not count, and neither does the edited one.
CREATE VIEW ZEVRA_MAT.V_SOLICITACAO_COMPRA_PENDENTE (CODIGO_MATERIAL, CODIGO_EMPRESA,
    CODIGO_ALMOXARIFADO, ANO_SOLICITACAO, NUMERO_SOLICITACAO, DATA, QUANTIDADE, DATA_BAIXA,
    CONTA_PROPRIA) AS
SELECT S.CODIGO_MATERIAL, S.CODIGO_EMPRESA, S.CODIGO_ALMOXARIFADO, S.ANO_SOLICITACAO,
       S.NUMERO_SOLICITACAO, TRUNC(S.DATA), S.QUANTIDADE,
       CASE WHEN C.UTILIZA_BAIXA_SOLICIT_COMPRA = 1 THEN TRUNC(S.DATA_BAIXA) END,
       CASE WHEN C.UTILIZA_BAIXA_SOLICIT_COMPRA = 1 THEN 1 ELSE 0 END
  FROM ZEVRA_MAT.SOLICITACAO_COMPRA S
  LEFT JOIN ZEVRA.CONFIG_ZEVRA C ON C.ID_CONFIG_ZEVRA = 1
 WHERE S.APROVADO IN ('S', 'P')
   AND S.ID_ITEM_COMPRA IS NULL
   AND (C.UTILIZA_BAIXA_SOLICIT_COMPRA = 1
        OR NOT EXISTS (SELECT 1
                         FROM ZEVRA_MAT.ORDEM_COMPRA O
                        WHERE O.ANO_PROCESSO = S.ANO_PROCESSO
                          AND O.NUMERO_PROCESSO = S.NUMERO_PROCESSO));
