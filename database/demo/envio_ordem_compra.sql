-- Sending the approved order of "Gordura de palma e óleo de soja para a filial": its supplier
-- takes orders at a purchasing address, and one of the process's requests carries a
-- technical sheet that goes to the suppliers and an internal budget that does not.
INSERT INTO ZEVRA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL, TIPO_MAIL, ORDEM)
SELECT ZEVRA_VEN.SQ_ENTIDADE_EMAIL.NEXTVAL, F.ID_ENTIDADE, 'pedidos@oleosparana.example', 'CP', 1
  FROM ZEVRA_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = 1009;

INSERT INTO ZEVRA_MAT.SOLICITACAO_COMPRA_ANEXOS (ID_SOLICITACAO_COMPRA_ANEXOS, ANO_SOLICITACAO, NUMERO_SOLICITACAO, NOME_ARQUIVO, OBSERVACAO, ANEXO, ENVIAR_FORNECEDOR, USUARIO, DATA)
SELECT ZEVRA_MAT.SQ_SOLICITACAO_COMPRA_ANEXOS.NEXTVAL, S.ANO_SOLICITACAO, S.NUMERO_SOLICITACAO, A.NOME, A.OBSERVACAO,
       A.TEXTO, A.ENVIAR, 'ANA', S.DATA
  FROM (SELECT 'especificacao_gordura.txt' NOME, 'Especificação para o fornecedor' OBSERVACAO,
               'Gordura de palma refinada, ponto de fusão 36 a 39 C, em baldes de 20 kg.' TEXTO, 1 ENVIAR FROM DUAL
        UNION ALL SELECT 'orcamento_interno.txt', 'Uso interno', 'Teto de preço aprovado pela diretoria.', 0 FROM DUAL) A,
       (SELECT MIN(S.NUMERO_SOLICITACAO) NUMERO FROM ZEVRA_MAT.SOLICITACAO_COMPRA S, ZEVRA_MAT.PROCESSO_COMPRA P
         WHERE S.ANO_PROCESSO = P.ANO_PROCESSO AND S.NUMERO_PROCESSO = P.NUMERO_PROCESSO
           AND P.DESCRICAO = 'Gordura de palma e óleo de soja para a filial') M,
       ZEVRA_MAT.SOLICITACAO_COMPRA S
 WHERE S.NUMERO_SOLICITACAO = M.NUMERO;

-- The requests behind that order name who asked, the cost object and the commitment, and the
-- palm fat's carries a note for the supplier; the order was approved in the workflow by Carla,
-- so its document shows the electronic approval.
UPDATE ZEVRA_MAT.SOLICITACAO_COMPRA
   SET CODIGO_FUNCIONARIO = (SELECT CODIGO_FUNCIONARIO FROM ZEVRA_RH.FUNCIONARIO WHERE USERNAME = 'ANA'),
       CODIGO_OBJETO_CUSTO = 21,
       CODIGO_EMPENHO = DECODE(CODIGO_MATERIAL, 121, 1, 2),
       OBSERVACAO = DECODE(CODIGO_MATERIAL, 121, 'Entregar com laudo de análise do lote.', NULL)
 WHERE ID_ITEM_COMPRA IN (SELECT I.ID_ITEM_COMPRA FROM ZEVRA_MAT.ITEM_COMPRA I, ZEVRA_MAT.ORDEM_COMPRA O, ZEVRA_MAT.PROCESSO_COMPRA P
                           WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
                             AND O.ANO_PROCESSO = P.ANO_PROCESSO AND O.NUMERO_PROCESSO = P.NUMERO_PROCESSO
                             AND P.DESCRICAO = 'Gordura de palma e óleo de soja para a filial');

INSERT INTO ZEVRA_GER.HISTORICO_WORKFLOW (ID_HISTORICO_WORKFLOW, ID_TABELA_BASE, CHAVE, NIVEL, USERNAME, DATA_CRIACAO, DATA_RESPOSTA, RESPOSTA)
SELECT ZEVRA_GER.SQ_HISTORICO_WORKFLOW.NEXTVAL, 2, O.SEQUENCIAL_ORDEM_COMPRA, 1, 'CARLA', O.DATA_EMISSAO, O.DATA_APROVADO, 'A'
  FROM ZEVRA_MAT.ORDEM_COMPRA O, ZEVRA_MAT.PROCESSO_COMPRA P
 WHERE O.ANO_PROCESSO = P.ANO_PROCESSO AND O.NUMERO_PROCESSO = P.NUMERO_PROCESSO
   AND P.DESCRICAO = 'Gordura de palma e óleo de soja para a filial' AND O.APROVADO = 'S';
