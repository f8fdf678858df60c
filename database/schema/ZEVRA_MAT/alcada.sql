-- Approval tiers of a company's purchase orders: the users of a tier (ZEVRA_MAT.USUARIO_ALCADA)
-- approve alone an order whose total is up to VALOR_LIMITE; NUMERO_ASSINATURA_ELETRONICA is
-- how many electronic signatures the tier asks for. IMPRIME 1 prints the company's general
-- conditions of supply on the orders.
CREATE TABLE ZEVRA_MAT.ALCADA (
    SEQUENCIAL_ALCADA             NUMBER(10)     NOT NULL,
    CODIGO_EMPRESA                NUMBER(4)      NOT NULL,
    DESCRICAO                     VARCHAR2(60)   NOT NULL,
    VALOR_LIMITE                  NUMBER(15,2)   NOT NULL,
    NUMERO_ASSINATURA_ELETRONICA  NUMBER(2)      DEFAULT 1 NOT NULL,
    IMPRIME                       NUMBER(1)      DEFAULT 0 NOT NULL,
    CONSTRAINT PK_ALCADA PRIMARY KEY (SEQUENCIAL_ALCADA),
    CONSTRAINT FK_ALCADA_EMPRESA FOREIGN KEY (CODIGO_EMPRESA)
        REFERENCES ZEVRA_FIS.EMPRESA (CODIGO_EMPRESA),
    CONSTRAINT CK_ALCADA_IMPRIME CHECK (IMPRIME IN (0, 1)),
    CONSTRAINT CK_ALCADA_LIMITE CHECK (VALOR_LIMITE >= 0 AND NUMERO_ASSINATURA_ELETRONICA >= 1)
);

CREATE SEQUENCE ZEVRA_MAT.SQ_ALCADA START WITH 1 INCREMENT BY 1;

COMMENT ON TABLE ZEVRA_MAT.ALCADA IS 'Alçadas de aprovação das ordens de compra';
