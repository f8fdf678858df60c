-- Banks by their clearing code (341 Itaú, 1 Banco do Brasil), each with the current account
-- proposed when a form names the bank (SEQUENCIAL_CONTA_CORRENTE of ZEVRA_FIN.CONTA_CORRENTE;
-- no foreign key, as the accounts are created after the banks).
CREATE TABLE ZEVRA_FIN.BANCO (
    CODIGO_BANCO  NUMBER(4)     NOT NULL,
    NOME          VARCHAR2(60)  NOT NULL,
    SEQUENCIAL_CONTA_CORRENTE NUMBER(10),
    CONSTRAINT PK_BANCO PRIMARY KEY (CODIGO_BANCO)
);

COMMENT ON TABLE ZEVRA_FIN.BANCO IS 'Bancos (código de compensação)';
