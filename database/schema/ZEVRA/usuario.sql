-- The system's users, by their database login name as USER answers it (upper case).
CREATE TABLE ZEVRA.USUARIO (
    USUARIO         VARCHAR2(30)  NOT NULL,
    NOME            VARCHAR2(100) NOT NULL,
    EMAIL           VARCHAR2(100),
    ATIVO           NUMBER(1)     DEFAULT 1 NOT NULL,
    DATA_CADASTRO   DATE          DEFAULT SYSDATE NOT NULL,
    CONSTRAINT PK_USUARIO PRIMARY KEY (USUARIO)
);

COMMENT ON TABLE ZEVRA.USUARIO IS 'Usuários do sistema (login do banco de dados)';
