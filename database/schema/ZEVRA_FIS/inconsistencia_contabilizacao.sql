-- Inconsistencies found by the accounting of one operation. The list is recorded, shown and
-- cleared inside the session whose operation failed, so each session keeps its own rows.
CREATE GLOBAL TEMPORARY TABLE ZEVRA_FIS.INCONSISTENCIA_CONTABILIZACAO (
    CODIGO_EMPRESA  NUMBER(4),
    DATA            DATE,
    CHAVE           VARCHAR2(100),
    ESPECIE         VARCHAR2(10),
    DOCUMENTO       VARCHAR2(60),
    DESCRICAO_ERRO  VARCHAR2(4000)
) ON COMMIT PRESERVE ROWS;

COMMENT ON TABLE ZEVRA_FIS.INCONSISTENCIA_CONTABILIZACAO IS 'Inconsistências da contabilização on-line, por sessão';
