-- Distribution tables: a fixed share of a value per commitment and cost object
-- (ZEVRA_GER.TABELA_RATEIO_ITEM), from which a purchase item's financial distribution is made.
CREATE TABLE ZEVRA_GER.TABELA_RATEIO (
    ID_TABELA_RATEIO  NUMBER(10)    NOT NULL,
    DESCRICAO         VARCHAR2(100) NOT NULL,
    CONSTRAINT PK_TABELA_RATEIO PRIMARY KEY (ID_TABELA_RATEIO)
);

CREATE SEQUENCE ZEVRA_GER.SQ_TABELA_RATEIO START WITH 1 INCREMENT BY 1;

COMMENT ON TABLE ZEVRA_GER.TABELA_RATEIO IS 'Tabelas de rateio';
