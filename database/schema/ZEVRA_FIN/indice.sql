-- Currencies and indexes: amounts of an order or a quotation name one by CODIGO_INDICE. The
-- national currency is the configuration's MOEDA_NACIONAL; every other one is converted with
-- its quotations of ZEVRA_FIN.COTACAO_INDICE (ZEVRA_FIN.VALOR_INDICE).
CREATE TABLE ZEVRA_FIN.INDICE (
    CODIGO_INDICE  NUMBER(4)     NOT NULL,
    DESCRICAO      VARCHAR2(40)  NOT NULL,
    CIFRA          VARCHAR2(5)   NOT NULL,
    TIPO           CHAR(1)       DEFAULT 'M' NOT NULL,
    ATIVO          NUMBER(1)     DEFAULT 1 NOT NULL,
    CONSTRAINT PK_INDICE PRIMARY KEY (CODIGO_INDICE),
    CONSTRAINT CK_INDICE_TIPO CHECK (TIPO IN ('M', 'I')),
    CONSTRAINT CK_INDICE_ATIVO CHECK (ATIVO IN (0, 1))
);

COMMENT ON TABLE ZEVRA_FIN.INDICE IS 'Moedas e índices';
COMMENT ON COLUMN ZEVRA_FIN.INDICE.TIPO IS 'M moeda, I índice financeiro';
