-- The notification windows and queue: senders, recipients, addresses and the queue's rows.

-- name: RemetentesDoProcesso
-- binds: :ID_PROCESSO, :USUARIO
SELECT REMETENTE_DEFAULT FROM (
  SELECT 1 GRUPO, P.REMETENTE_DEFAULT, 0 ORDEM
    FROM ZEVRA.PROCESSO_NOTIFICACAO P
   WHERE P.ID_PROCESSO_NOTIFICACAO = :ID_PROCESSO
  UNION ALL
  SELECT 2 GRUPO, EM.EMAIL, EM.ORDEM
    FROM ZEVRA_VEN.ENTIDADE_EMAIL EM, ZEVRA_RH.FUNCIONARIO F
   WHERE F.ID_ENTIDADE = EM.ID_ENTIDADE
     AND TRIM(F.USERNAME) = TRIM(:USUARIO))
ORDER BY GRUPO, ORDEM;

-- name: DestinatariosDaEntidade
-- binds: none
SELECT 1 SELECIONADO, E.ID_ENTIDADE, E.CODIGO_ENTIDADE CODIGO_CLIENTE,
       E.NOME RAZAO_SOCIAL, CAST(NULL AS VARCHAR2(4000)) EMAIL
  FROM ZEVRA_VEN.ENTIDADE E
 WHERE 1 = 2;

-- name: EmailsDasEntidades
-- binds: :ID_ENTIDADE
SELECT E.CODIGO_ENTIDADE, E.NOME, EM.EMAIL, NVL(EM.TIPO_MAIL, 'PE') TIPO_MAIL
  FROM ZEVRA_VEN.ENTIDADE E, ZEVRA_VEN.ENTIDADE_EMAIL EM
 WHERE EM.ID_ENTIDADE(+) = E.ID_ENTIDADE
   AND E.ID_ENTIDADE = :ID_ENTIDADE
 ORDER BY EM.ORDEM;

-- An address new to the entity is kept, committed on its own.
-- name: IncluiEmailDaEntidade
-- binds: :ID_ENTIDADE, :EMAIL, :TIPO_MAIL
BEGIN
  INSERT INTO ZEVRA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL, TIPO_MAIL)
  VALUES (ZEVRA_VEN.SQ_ENTIDADE_EMAIL.NEXTVAL, :ID_ENTIDADE, :EMAIL, :TIPO_MAIL);
  COMMIT;
END;
/

-- name: EmailJaCadastrado
-- binds: :ID_ENTIDADE, :TIPO_MAIL, :EMAIL
SELECT COUNT(*) QTDE FROM ZEVRA_VEN.ENTIDADE_EMAIL
 WHERE ID_ENTIDADE = :ID_ENTIDADE AND TIPO_MAIL = :TIPO_MAIL AND LOWER(EMAIL) = :EMAIL;

-- name: IncluiAnexoDaNotificacao
-- binds: :ID_NOTIFICACAO, :ANEXO, :NOME_ARQUIVO
INSERT INTO ZEVRA.NOTIFICACAO_ANEXO
  (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO)
VALUES
  (ZEVRA.SQ_NOTIFICACAO_ANEXO.NEXTVAL, :ID_NOTIFICACAO, :ANEXO, :NOME_ARQUIVO);

-- A notification queued for sending; its creation date, the moment or the day alone, is
-- written between the two parts.
-- part: NotificacaoAteACriacao
--| INSERT INTO ZEVRA.NOTIFICACAO
--|   (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, TIPO,
--|    REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)
--| VALUES
--|   (:ID_NOTIFICACAO, :ID_PROCESSO,
-- part: NotificacaoAposACriacao
--| , TRIM(USER), 'E',
--|    :REMETENTE, :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, :TABELA, :CHAVE, :CODIGO_EMPRESA)

-- The lookups of an entity's addresses and of a process's templates; the lookup window takes a
-- text, so the entity's code and the process follow their part.
-- part: EmailsDaEntidade
--| SELECT EM.EMAIL "E-mail",
--|        DECODE(EM.TIPO_MAIL, 'FI', 'Financeiro', 'FA', 'Faturamento', 'CO', 'Comercial',
--|               'EX', 'Exportação', 'PE', 'Pessoal', 'CP', 'Compras',
--|               'Transferencia de Arquivos') "Tipo"
--|   FROM ZEVRA_VEN.ENTIDADE_EMAIL EM, ZEVRA_VEN.ENTIDADE E
--|  WHERE EM.ID_ENTIDADE = E.ID_ENTIDADE
--|    AND E.CODIGO_ENTIDADE =
-- part: ModelosDoProcesso
--| SELECT ID_AUTO_TEXTO "Código", ASSUNTO "Assunto", MENSAGEM "Mensagem"
--|   FROM ZEVRA.AUTO_TEXTO
--|  WHERE ID_PROCESSO_NOTIFICACAO =
