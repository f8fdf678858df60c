-- Holidays of the financial calendar: a row without company holds for every company (the
-- national holidays), a row with a company only for it (its city's holidays). Saturdays and
-- Sundays are never business days and need no row.
CREATE TABLE ZEVRA_FIN.FERIADO (
    ID_FERIADO      NUMBER(10)    NOT NULL,
    DATA            DATE          NOT NULL,
    CODIGO_EMPRESA  NUMBER(4),
    DESCRICAO       VARCHAR2(60)  NOT NULL,
    CONSTRAINT PK_FERIADO PRIMARY KEY (ID_FERIADO),
    CONSTRAINT UK_FERIADO_DATA UNIQUE (DATA, CODIGO_EMPRESA),
    CONSTRAINT FK_FERIADO_EMPRESA FOREIGN KEY (CODIGO_EMPRESA)
        REFERENCES ZEVRA_FIS.EMPRESA (CODIGO_EMPRESA) ON DELETE CASCADE
);

CREATE SEQUENCE ZEVRA_FIN.SQ_FERIADO START WITH 1 INCREMENT BY 1;

COMMENT ON TABLE ZEVRA_FIN.FERIADO IS 'Feriados do calendário financeiro (sem empresa: todas)';
