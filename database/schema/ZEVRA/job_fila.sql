-- The job queue the engine keeps in place of the server's: one row per job of this system,
-- created and dropped by ZEVRA.PKG_NOTIFICACAO inside the caller's transaction and run by
-- "erp-host jobs" when NEXT_DATE is due. INTERVAL is an expression evaluated after each run
-- for the next NEXT_DATE ("trunc(SYSDATE) + 1 + 0.25" is tomorrow at 06:00).
CREATE TABLE ZEVRA.JOB_FILA (
    JOB         NUMBER(10)      NOT NULL,
    LOG_USER    VARCHAR2(30)    NOT NULL,
    LAST_DATE   DATE,
    THIS_DATE   DATE,
    NEXT_DATE   DATE            NOT NULL,
    TOTAL_TIME  NUMBER          DEFAULT 0 NOT NULL,
    BROKEN      CHAR(1)         DEFAULT 'N' NOT NULL,
    INTERVAL    VARCHAR2(200)   NOT NULL,
    FAILURES    NUMBER(5)       DEFAULT 0 NOT NULL,
    WHAT        VARCHAR2(4000)  NOT NULL,
    CONSTRAINT PK_JOB_FILA PRIMARY KEY (JOB),
    CONSTRAINT CK_JOB_FILA_BROKEN CHECK (BROKEN IN ('Y', 'N'))
);

-- The numbers of new jobs; the purchase monitoring keeps its fixed 200000 beside them.
CREATE SEQUENCE ZEVRA.SQ_JOB_FILA START WITH 1 INCREMENT BY 1;

COMMENT ON TABLE ZEVRA.JOB_FILA IS 'Fila de jobs do sistema (DBA_JOBS)';

-- The calls of the task procedures that lie outside this system, which the jobs run.
CREATE TABLE ZEVRA.JOB_CHAMADA (
    PROCEDIMENTO    VARCHAR2(100)  NOT NULL,
    CODIGO_EMPRESA  NUMBER(4),
    DATA            DATE           NOT NULL
);

COMMENT ON TABLE ZEVRA.JOB_CHAMADA IS 'Chamadas das tarefas externas executadas pelos jobs';
