-- The BRC homologation a supplier holds today: its latest (the last DATA_FINAL, of two the
-- later one made) when that one is "Vigente". A suspended or not yet started latest
-- homologation leaves the supplier without one, even while an older one would still run.
-- The one rule of the request picker, the supplier picker, the participants' panels and the
-- winner determination.
CREATE VIEW ZEVRA_MAT.V_BRC_HOMOLOGACAO_VIGENTE (CODIGO_FORNECEDOR, ID_HOMOLOG_FORNECEDOR) AS
SELECT H.CODIGO_FORNECEDOR, H.ID_HOMOLOG_FORNECEDOR
  FROM ZEVRA_MAT.V_BRC_HOMOLOG_FORNCEDOR H
 WHERE H.DESCRICAO_SITUACAO = 'Vigente'
   AND NOT EXISTS (SELECT 1 FROM ZEVRA_MAT.BRC_HOMOLOG_FORNECEDOR L
                    WHERE L.CODIGO_FORNECEDOR = H.CODIGO_FORNECEDOR
                      AND (L.DATA_FINAL > H.DATA_FINAL
                           OR (L.DATA_FINAL = H.DATA_FINAL
                               AND L.ID_HOMOLOG_FORNECEDOR > H.ID_HOMOLOG_FORNECEDOR)));
