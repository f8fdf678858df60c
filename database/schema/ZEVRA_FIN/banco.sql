-- Banks by their clearing code (341 Itaú, 1 Banco do Brasil).
CREATE TABLE ZEVRA_FIN.BANCO (
    CODIGO_BANCO  NUMBER(4)     NOT NULL,
    NOME          VARCHAR2(60)  NOT NULL,
    CONSTRAINT PK_BANCO PRIMARY KEY (CODIGO_BANCO)
);

COMMENT ON TABLE ZEVRA_FIN.BANCO IS 'Bancos (código de compensação)';
