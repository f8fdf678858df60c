-- Kinds of instalment of purchase payment terms: DIAS the days after the order's date, DATA 1
-- when an instalment of this kind takes a fixed date, TIPO VI à vista, PR a prazo, AN
-- antecipado.
CREATE TABLE ZEVRA_MAT.FORMA_PAGAMENTO (
    CODIGO_FORMA_PAGAMENTO  NUMBER(4)     NOT NULL,
    DESCRICAO               VARCHAR2(60)  NOT NULL,
    DIAS                    NUMBER(4)     DEFAULT 0 NOT NULL,
    DATA                    NUMBER(1)     DEFAULT 0 NOT NULL,
    TIPO                    CHAR(2)       DEFAULT 'PR' NOT NULL,
    CONSTRAINT PK_FORMA_PAGAMENTO PRIMARY KEY (CODIGO_FORMA_PAGAMENTO),
    CONSTRAINT CK_FORMA_PAGAMENTO_DATA CHECK (DATA IN (0, 1)),
    CONSTRAINT CK_FORMA_PAGAMENTO_TIPO CHECK (TIPO IN ('VI', 'PR', 'AN'))
);

COMMENT ON TABLE ZEVRA_MAT.FORMA_PAGAMENTO IS 'Formas de pagamento de compras (parcelas)';
