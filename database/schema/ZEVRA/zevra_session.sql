-- Parameters that the host hands to a module inside one session ("*BDE*LANGUAGE" = '1').
-- The rows are private to the session that wrote them and survive its commits.
CREATE GLOBAL TEMPORARY TABLE ZEVRA.ZEVRA_SESSION (
    NAME     VARCHAR2(100) NOT NULL,
    N_VALUE  NUMBER,
    C_VALUE  VARCHAR2(4000)
) ON COMMIT PRESERVE ROWS;

COMMENT ON TABLE ZEVRA.ZEVRA_SESSION IS 'Parâmetros da sessão passados pelo host aos módulos';
COMMENT ON COLUMN ZEVRA.ZEVRA_SESSION.N_VALUE IS 'Ordem de leitura';
