-- The surrogate numbers of purchase requests, taken by the default of
-- ZEVRA_MAT.SOLICITACAO_COMPRA.ID_SOLICITACAO_COMPRA, so the request editor never writes it.
CREATE SEQUENCE ZEVRA_MAT.SQ_ID_SOLICITACAO_COMPRA START WITH 1 INCREMENT BY 1;
