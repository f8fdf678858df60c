-- The roles an entity can play: 1 cliente, 2 representante, 3 fornecedor, 4 transportadora,
-- 7 funcionário.
CREATE TABLE ZEVRA_VEN.TIPO_ENTIDADE (
    CODIGO_TIPO_ENTIDADE  NUMBER(2)     NOT NULL,
    DESCRICAO             VARCHAR2(40)  NOT NULL,
    CONSTRAINT PK_TIPO_ENTIDADE PRIMARY KEY (CODIGO_TIPO_ENTIDADE)
);

COMMENT ON TABLE ZEVRA_VEN.TIPO_ENTIDADE IS 'Tipos de entidade (papéis)';
