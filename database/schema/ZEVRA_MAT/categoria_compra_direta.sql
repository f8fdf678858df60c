-- The categories of direct purchases. APLICACAO says what the items of an order of the
-- category are: E stock, D direct application, A either, chosen per item. With
-- SOLICITA_JUSTIFICATIVA 1 the order needs a justification of at least 10 characters. Category
-- 1 is reserved for the orders the system makes itself and is never offered; category 2 is the
-- one a new order starts with.
CREATE TABLE ZEVRA_MAT.CATEGORIA_COMPRA_DIRETA (
    ID_CATEGORIA_COMPRA_DIRETA  NUMBER(10)    NOT NULL,
    CODIGO                      NUMBER(4)     NOT NULL,
    DESCRICAO                   VARCHAR2(60)  NOT NULL,
    APLICACAO                   CHAR(1)       DEFAULT 'A' NOT NULL,
    SOLICITA_JUSTIFICATIVA      NUMBER(1)     DEFAULT 0 NOT NULL,
    CONSTRAINT PK_CATEGORIA_COMPRA_DIRETA PRIMARY KEY (ID_CATEGORIA_COMPRA_DIRETA),
    CONSTRAINT UK_CATEGORIA_COMPRA_DIRETA UNIQUE (CODIGO),
    CONSTRAINT CK_CATEGORIA_CD_APLICACAO CHECK (APLICACAO IN ('A', 'D', 'E')),
    CONSTRAINT CK_CATEGORIA_CD_JUSTIFICATIVA CHECK (SOLICITA_JUSTIFICATIVA IN (0, 1))
);

CREATE SEQUENCE ZEVRA_MAT.SQ_CATEGORIA_COMPRA_DIRETA START WITH 1 INCREMENT BY 1;

COMMENT ON TABLE ZEVRA_MAT.CATEGORIA_COMPRA_DIRETA IS 'Categorias de compra direta';
COMMENT ON COLUMN ZEVRA_MAT.CATEGORIA_COMPRA_DIRETA.APLICACAO IS 'E estoque, D aplicação direta, A ambas';
