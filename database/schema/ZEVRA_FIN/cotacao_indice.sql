-- The value of one unit of a currency in the national currency, from a date on: the dollar
-- at 5,4321 from 02/03/2026 means an amount of 10 dollars is 54,321 reais on that day and
-- until the next quotation.
CREATE TABLE ZEVRA_FIN.COTACAO_INDICE (
    CODIGO_INDICE  NUMBER(4)     NOT NULL,
    DATA           DATE          NOT NULL,
    VALOR          NUMBER(18,8)  NOT NULL,
    CONSTRAINT PK_COTACAO_INDICE PRIMARY KEY (CODIGO_INDICE, DATA),
    CONSTRAINT FK_COTACAO_INDICE_INDICE FOREIGN KEY (CODIGO_INDICE)
        REFERENCES ZEVRA_FIN.INDICE (CODIGO_INDICE) ON DELETE CASCADE,
    CONSTRAINT CK_COTACAO_INDICE_VALOR CHECK (VALOR > 0)
);

COMMENT ON TABLE ZEVRA_FIN.COTACAO_INDICE IS 'Cotações das moedas em moeda nacional';
