-- The companies of the installation; every business row names one by CODIGO_EMPRESA. The mail
-- server settings are what the purchasing windows show beside the buyer's address;
-- CODIGO_INDICE is the currency a new purchase order of the company starts in.
CREATE TABLE ZEVRA_FIS.EMPRESA (
    CODIGO_EMPRESA      NUMBER(4)     NOT NULL,
    RAZAO_SOCIAL        VARCHAR2(100) NOT NULL,
    FANTASIA            VARCHAR2(60),
    ENDERECO            VARCHAR2(100),
    NUMERO              VARCHAR2(10),
    COMPLEMENTO         VARCHAR2(60),
    BAIRRO              VARCHAR2(60),
    CIDADE              VARCHAR2(60),
    UF                  CHAR(2),
    CEP                 VARCHAR2(9),
    CNPJ                VARCHAR2(18),
    INSCRICAO_ESTADUAL  VARCHAR2(20),
    EMAIL               VARCHAR2(100),
    FONE                VARCHAR2(20),
    FAX                 VARCHAR2(20),
    LOGOTIPO            BLOB,
    SMTP                VARCHAR2(100),
    PORTA               NUMBER(5),
    POP3                VARCHAR2(100),
    USA_SSL             NUMBER(1)     DEFAULT 0,
    AUTENTICA_SMTP      NUMBER(1)     DEFAULT 1,
    CODIGO_INDICE       NUMBER(4)     DEFAULT 1 NOT NULL,
    CONSTRAINT PK_EMPRESA PRIMARY KEY (CODIGO_EMPRESA),
    CONSTRAINT FK_EMPRESA_INDICE FOREIGN KEY (CODIGO_INDICE)
        REFERENCES ZEVRA_FIN.INDICE (CODIGO_INDICE),
    CONSTRAINT CK_EMPRESA_USA_SSL CHECK (USA_SSL IN (0, 1)),
    CONSTRAINT CK_EMPRESA_AUTENTICA_SMTP CHECK (AUTENTICA_SMTP IN (0, 1))
);

COMMENT ON TABLE ZEVRA_FIS.EMPRESA IS 'Empresas da instalação';
COMMENT ON COLUMN ZEVRA_FIS.EMPRESA.SMTP IS 'Servidor de saída dos e-mails da empresa';
COMMENT ON COLUMN ZEVRA_FIS.EMPRESA.LOGOTIPO IS 'Logotipo impresso no cabeçalho dos relatórios (bitmap)';
