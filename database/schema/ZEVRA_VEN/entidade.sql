-- Parties the system deals with (suppliers, customers, employees, agents).
CREATE TABLE ZEVRA_VEN.ENTIDADE (
    ID_ENTIDADE       NUMBER(10)    NOT NULL,
    CODIGO_ENTIDADE   NUMBER(10)    NOT NULL,
    NOME              VARCHAR2(100) NOT NULL,
    FANTASIA          VARCHAR2(60),
    CNPJ_CPF          VARCHAR2(18),
    FONE              VARCHAR2(20),
    FAX               VARCHAR2(20),
    E_MAIL            VARCHAR2(100),
    ATIVA             NUMBER(1)     DEFAULT 1,
    CONSTRAINT PK_ENTIDADE PRIMARY KEY (ID_ENTIDADE)
);

CREATE UNIQUE INDEX ZEVRA_VEN.UK_ENTIDADE_CODIGO ON ZEVRA_VEN.ENTIDADE (CODIGO_ENTIDADE);

COMMENT ON TABLE ZEVRA_VEN.ENTIDADE IS 'Entidades (fornecedores, clientes, funcionários)';
COMMENT ON COLUMN ZEVRA_VEN.ENTIDADE.ATIVA IS '1 ativa; 0 ou nulo inativa';
