-- Sending a process's approved orders (cotacao_compra_enviar_ordem_compra.form and its sending).

-- The process's approved orders with their suppliers and how each is sent; nothing typed in the
-- grid is written.
-- name: OrdensAprovadasDoProcesso
-- binds: :ano_processo, :numero_processo
SELECT F.CODIGO_FORNECEDOR, NVL(F.NOME_FANTASIA, F.RAZAO_SOCIAL) RAZAO_SOCIAL_FORNECEDOR,
       F.E_MAIL E_MAIL_FORNECEDOR, F.NOME_VENDEDOR,
       NVL(DECODE(CF.FORMATO_ENVIO, 'I', 'Impresso', 'E', 'E-mail', 'W', 'Web'),
           DECODE(F.FORMA_ENVIO_COTACAO, 'F', 'Impresso', 'E-Mail')) FORMA_ENVIO,
       DECODE(O.ENVIADA, 1, 0, 1) ENVIAR_ORDEM,
       O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, F.ID_ENTIDADE, O.CODIGO_EMPRESA,
       O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA ORDEM_COMPRA_FORNECEDOR
  FROM ZEVRA_MAT.ORDEM_COMPRA O
  JOIN ZEVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR
  LEFT JOIN ZEVRA_MAT.COTACAO_COMPRA C
    ON C.ANO_PROCESSO = O.ANO_PROCESSO AND C.NUMERO_PROCESSO = O.NUMERO_PROCESSO
  LEFT JOIN ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF
    ON CF.ID_COTACAO_COMPRA = C.ID_COTACAO_COMPRA AND CF.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR
 WHERE O.ANO_PROCESSO = :ano_processo AND O.NUMERO_PROCESSO = :numero_processo
   AND O.APROVADO = 'S'
 ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA;

-- On the attachment connection: the flagged files of the process's requests, by its year and
-- number.
-- name: AnexosDoProcesso
-- binds: :ano_solicitacao, :numero_solicitacao
SELECT A.ID_SOLICITACAO_COMPRA_ANEXOS, A.ANO_SOLICITACAO, A.NUMERO_SOLICITACAO,
       A.NOME_ARQUIVO, A.OBSERVACAO, A.ANEXO, A.ENVIAR_FORNECEDOR, A.USUARIO, A.DATA,
       S.NUMERO_PROCESSO
  FROM ZEVRA_MAT.SOLICITACAO_COMPRA_ANEXOS A, ZEVRA_MAT.SOLICITACAO_COMPRA S
 WHERE A.ENVIAR_FORNECEDOR = 1
   AND S.ANO_SOLICITACAO = A.ANO_SOLICITACAO AND S.NUMERO_SOLICITACAO = A.NUMERO_SOLICITACAO
   AND S.ANO_PROCESSO = :ano_solicitacao AND S.NUMERO_PROCESSO = :numero_solicitacao
 ORDER BY A.ID_SOLICITACAO_COMPRA_ANEXOS;

-- The session's formats on the attachment connection, as the module's connection has them.
-- name: FormatosDaSessao
-- binds: none
BEGIN ZEVRA.SET_NLS_PARAMETERS; END;
/

-- Megabytes; the company without a parameter row has none.
-- name: TamanhoMaximoDosAnexos
-- binds: :CODIGO_EMPRESA
SELECT NVL(TAMANHO_MAXIMO_ANEXO, 0) FROM ZEVRA_MAT.PARAMETRO_MATERIAIS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA;
