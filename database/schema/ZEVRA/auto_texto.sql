-- Message templates of a notification process. Subject and message hold placeholders in
-- angle brackets, such as <LISTA_ANEXO>, that the writer fills per recipient.
CREATE TABLE ZEVRA.AUTO_TEXTO (
    ID_AUTO_TEXTO            NUMBER(10)     NOT NULL,
    ID_PROCESSO_NOTIFICACAO  NUMBER(10)     NOT NULL,
    NOME                     VARCHAR2(100)  NOT NULL,
    ASSUNTO                  VARCHAR2(400),
    MENSAGEM                 VARCHAR2(4000),
    CONSTRAINT PK_AUTO_TEXTO PRIMARY KEY (ID_AUTO_TEXTO),
    CONSTRAINT FK_AUTO_TEXTO_PROCESSO FOREIGN KEY (ID_PROCESSO_NOTIFICACAO)
        REFERENCES ZEVRA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO)
);

COMMENT ON TABLE ZEVRA.AUTO_TEXTO IS 'Modelos de mensagem das notificações';
