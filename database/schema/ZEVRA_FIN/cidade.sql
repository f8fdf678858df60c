-- Cities by their IBGE code (4106902 is Curitiba), for addresses of delivery places and banks.
CREATE TABLE ZEVRA_FIN.CIDADE (
    CODIGO_CIDADE  NUMBER(7)     NOT NULL,
    NOME           VARCHAR2(60)  NOT NULL,
    UF             CHAR(2)       NOT NULL,
    CONSTRAINT PK_CIDADE PRIMARY KEY (CODIGO_CIDADE)
);

COMMENT ON TABLE ZEVRA_FIN.CIDADE IS 'Cidades (código IBGE)';
