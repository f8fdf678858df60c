-- The audit log: one row per audited operation, written by the modules and never changed.
CREATE TABLE ZEVRA.LOG_ZEVRA (
    USUARIO     VARCHAR2(30)   NOT NULL,
    DATA        DATE           NOT NULL,
    FORM        VARCHAR2(100),
    ACTION      VARCHAR2(30),
    OBSERVACAO  VARCHAR2(4000)
);

CREATE INDEX ZEVRA.IX_LOG_ZEVRA_DATA ON ZEVRA.LOG_ZEVRA (DATA);

COMMENT ON TABLE ZEVRA.LOG_ZEVRA IS 'Log de auditoria';
COMMENT ON COLUMN ZEVRA.LOG_ZEVRA.FORM IS 'Nome do componente da janela que registrou a operação';
