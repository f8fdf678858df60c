-- Occurrences registered on payable titles. TIPO_MODIFICACAO A changes the amount (a supplier
-- return), V the due date, O is an observation only.
CREATE TABLE ZEVRA_FIN.OCORRENCIA_PAGAR (
    ID_OCORRENCIA_PAGAR  NUMBER(10)    NOT NULL,
    DESCRICAO            VARCHAR2(60)  NOT NULL,
    TIPO_MODIFICACAO     CHAR(1)       NOT NULL,
    CONSTRAINT PK_OCORRENCIA_PAGAR PRIMARY KEY (ID_OCORRENCIA_PAGAR),
    CONSTRAINT CK_OCORRENCIA_PAGAR_TIPO CHECK (TIPO_MODIFICACAO IN ('A', 'V', 'O'))
);

COMMENT ON TABLE ZEVRA_FIN.OCORRENCIA_PAGAR IS 'Ocorrências de títulos a pagar';
