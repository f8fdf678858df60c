-- The steps of the approval workflow, one row per user asked, in the order of
-- ID_HISTORICO_WORKFLOW: ID_TABELA_BASE names the kind of document (2 a purchase order, CHAVE
-- its SEQUENCIAL_ORDEM_COMPRA; 4 a purchase request, CHAVE its ID_SOLICITACAO_COMPRA). A step
-- is created on DATA_CRIACAO and answered on DATA_RESPOSTA: RESPOSTA A aprovado, C cadastrado,
-- V vistado, N reprovado, CA cancelado, empty while the user has not answered. USERNAME is
-- the user name as it was; the history stays when the user is removed.
CREATE TABLE ZEVRA_GER.HISTORICO_WORKFLOW (
    ID_HISTORICO_WORKFLOW  NUMBER(10)    NOT NULL,
    ID_TABELA_BASE         NUMBER(4)     NOT NULL,
    CHAVE                  NUMBER(10)    NOT NULL,
    NIVEL                  NUMBER(1),
    USERNAME               VARCHAR2(30)  NOT NULL,
    DATA_CRIACAO           DATE          NOT NULL,
    DATA_RESPOSTA          DATE,
    RESPOSTA               VARCHAR2(2),
    COMENTARIOS            VARCHAR2(400),
    CONSTRAINT PK_HISTORICO_WORKFLOW PRIMARY KEY (ID_HISTORICO_WORKFLOW),
    CONSTRAINT CK_HISTORICO_WORKFLOW_RESPOSTA CHECK (RESPOSTA IN ('A', 'C', 'V', 'N', 'CA')),
    CONSTRAINT CK_HISTORICO_WORKFLOW_DATAS CHECK (DATA_RESPOSTA >= DATA_CRIACAO)
);

CREATE SEQUENCE ZEVRA_GER.SQ_HISTORICO_WORKFLOW START WITH 1 INCREMENT BY 1;

CREATE INDEX ZEVRA_GER.IX_HISTORICO_WORKFLOW_CHAVE ON ZEVRA_GER.HISTORICO_WORKFLOW (ID_TABELA_BASE, CHAVE);

COMMENT ON TABLE ZEVRA_GER.HISTORICO_WORKFLOW IS 'Passos do fluxo de aprovação';
