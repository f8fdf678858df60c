-- Ways a receivable is collected: CO cobrança bancária, CA carteira, CH cheque pré-datado,
-- AV à vista.
CREATE TABLE ZEVRA_FIN.ESPECIE_COBRANCA (
    ID_ESPECIE_COBRANCA  NUMBER(10)    NOT NULL,
    DESCRICAO            VARCHAR2(60)  NOT NULL,
    TIPO                 CHAR(2)       NOT NULL,
    CONSTRAINT PK_ESPECIE_COBRANCA PRIMARY KEY (ID_ESPECIE_COBRANCA),
    CONSTRAINT CK_ESPECIE_COBRANCA_TIPO CHECK (TIPO IN ('CO', 'CA', 'CH', 'AV'))
);

COMMENT ON TABLE ZEVRA_FIN.ESPECIE_COBRANCA IS 'Espécies de cobrança';
