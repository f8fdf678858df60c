-- The writes of the winners dialog's justifications
-- (cotacao_compra_detalhe_vencedores_justificativa.cpp).

-- The item's winners as the IN-list leaves them, with the justification of the change.
-- name: AdicionaVencedorJustificado
-- binds: :ID_COTACAO_COMPRA, :CODIGO_MATERIAL, :JUSTIFICATIVA
BEGIN /*PRG# 8007*/
  ZEVRA_MAT.PKG_COTACAO_COMPRA_MATERIAL.ADICIONAR_VENCEDOR(:ID_COTACAO_COMPRA, :CODIGO_MATERIAL,
                                                          :JUSTIFICATIVA);
END;
/

-- The justification of winning quantities above the requested one, on the winners' rows of the
-- item (the participants in the IN-list's key 0, the material in its key 1).
-- name: GravaJustificativaQuantidade
-- binds: :JUSTIFICATIVA
/*PRG# 8007*/ UPDATE ZEVRA_MAT.COTACAO_COMPRA_MATERIAL
   SET JUSTIFICATIVA_QUANTIDADE = :JUSTIFICATIVA, DATA_JUSTIFICATIVA_QTD = TRUNC(SYSDATE),
       USUARIO_JUSTIFICATIVA_QTD = TRIM(USER)
 WHERE ID_COTACAO_COMPRA_FORNECEDOR IN (SELECT NUMERO FROM ZEVRA.CLAUSULA_IN WHERE CHAVE = 0)
   AND CODIGO_MATERIAL IN (SELECT NUMERO FROM ZEVRA.CLAUSULA_IN WHERE CHAVE = 1);
