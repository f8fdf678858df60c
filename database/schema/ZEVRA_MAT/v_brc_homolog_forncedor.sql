-- A supplier's BRC homologations with their situation today: "Suspensa", "A iniciar" before
-- DATA_INICIAL, "Vigente" up to DATA_FINAL, "Vencida" after it. The name keeps the spelling
-- the purchasing windows read.
CREATE VIEW ZEVRA_MAT.V_BRC_HOMOLOG_FORNCEDOR (ID_HOMOLOG_FORNECEDOR, CODIGO_FORNECEDOR,
    DATA_INICIAL, DATA_FINAL, DESCRICAO_SITUACAO, OBSERVACAO) AS
SELECT H.ID_HOMOLOG_FORNECEDOR, H.CODIGO_FORNECEDOR, H.DATA_INICIAL, H.DATA_FINAL,
       CASE
           WHEN H.SUSPENSA = 1 THEN 'Suspensa'
           WHEN TRUNC(SYSDATE) < H.DATA_INICIAL THEN 'A iniciar'
           WHEN TRUNC(SYSDATE) <= H.DATA_FINAL THEN 'Vigente'
           ELSE 'Vencida'
       END,
       H.OBSERVACAO
  FROM ZEVRA_MAT.BRC_HOMOLOG_FORNECEDOR H;
