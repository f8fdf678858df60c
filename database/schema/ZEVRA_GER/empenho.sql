-- Commitments (budget lines) that purchases are charged to. Under the unified chart of
-- accounts a commitment's code is the CONTA of a last-level ledger account, so the code 4101
-- is presented as the account 4101.
CREATE TABLE ZEVRA_GER.EMPENHO (
    CODIGO_EMPENHO            NUMBER(10)    NOT NULL,
    DESCRICAO                 VARCHAR2(100) NOT NULL,
    CODIGO_GRUPO_EMPENHO      NUMBER(4)     NOT NULL,
    ATIVO                     NUMBER(1)     DEFAULT 1 NOT NULL,
    TIPO_EMPENHO_FINANCEIRO   NUMBER(1)     DEFAULT 1 NOT NULL,
    CONSTRAINT PK_EMPENHO PRIMARY KEY (CODIGO_EMPENHO),
    CONSTRAINT FK_EMPENHO_GRUPO FOREIGN KEY (CODIGO_GRUPO_EMPENHO)
        REFERENCES ZEVRA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO),
    CONSTRAINT CK_EMPENHO_ATIVO CHECK (ATIVO IN (0, 1)),
    CONSTRAINT CK_EMPENHO_FINANCEIRO CHECK (TIPO_EMPENHO_FINANCEIRO IN (0, 1))
);

COMMENT ON TABLE ZEVRA_GER.EMPENHO IS 'Empenhos (contas de consumo)';
COMMENT ON COLUMN ZEVRA_GER.EMPENHO.TIPO_EMPENHO_FINANCEIRO IS '1 quando visível no módulo financeiro';
