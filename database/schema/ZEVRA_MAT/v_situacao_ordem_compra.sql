-- The situation of every purchase order, the first that holds: "Baixado" once written off;
-- with a delivery recorded, "Recebimento Integral" when no approved item waits for more, else
-- "Recebimento Parcial"; "Reprovado"; approved and sent, "Recebimento em Atraso" after the
-- forecast day, else "Aguardando Recebimento"; approved and not sent, "Aprovado"; handed to
-- the workflow (a direct order) or released with its process, "Liberado Aprovação"; else
-- "Pendente". The order list of direct orders and the pending-issues text read it.
CREATE VIEW ZEVRA_MAT.V_SITUACAO_ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,
    SITUACAO_COMPRA) AS
SELECT O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA,
       CAST(CASE
           WHEN O.DATA_BAIXA IS NOT NULL THEN 'Baixado'
           WHEN EXISTS (SELECT 1 FROM ZEVRA_MAT.ORDEM_COMPRA_ENTREGUE E
                         WHERE E.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA
                           AND E.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA)
               THEN CASE WHEN EXISTS (SELECT 1 FROM ZEVRA_MAT.ITEM_COMPRA I
                                       WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA
                                         AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
                                         AND I.APROVADO = 1
                                         AND I.QUANTIDADE_RECEBIDA < I.QUANTIDADE)
                         THEN 'Recebimento Parcial' ELSE 'Recebimento Integral' END
           WHEN O.APROVADO = 'N' THEN 'Reprovado'
           WHEN O.APROVADO = 'S' AND O.ENVIADA = 1 AND O.PREVISAO_ENTREGA < TRUNC(SYSDATE)
               THEN 'Recebimento em Atraso'
           WHEN O.APROVADO = 'S' AND O.ENVIADA = 1 THEN 'Aguardando Recebimento'
           WHEN O.APROVADO = 'S' THEN 'Aprovado'
           WHEN O.WORKFLOW = 1 THEN 'Liberado Aprovação'
           WHEN EXISTS (SELECT 1 FROM ZEVRA_MAT.PROCESSO_COMPRA P
                         WHERE P.ANO_PROCESSO = O.ANO_PROCESSO
                           AND P.NUMERO_PROCESSO = O.NUMERO_PROCESSO AND P.SITUACAO = 'E')
               THEN 'Liberado Aprovação'
           ELSE 'Pendente'
       END AS VARCHAR2(30))
  FROM ZEVRA_MAT.ORDEM_COMPRA O;
