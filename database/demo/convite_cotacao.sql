-- Inviting the suppliers of "Peças para a parada de manutenção de janeiro": the bearings
-- supplier asked for a printed request and has had it; the importer is still to be invited by
-- e-mail, and the forklift mechanic by the web link, which the head office does not use, so
-- by e-mail with the company's link; the mechanic delivers at the distribution centre. Each
-- takes requests at a purchasing address, and the bearings' request says how they are to be
-- packed, which the request document prints under the item.
UPDATE ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF
   SET FORMATO_ENVIO = DECODE(CF.ORDEM, 1, 'I', 2, 'E', 'W'),
       ENVIOU_PROPOSTA = DECODE(CF.ORDEM, 1, 1, 0),
       SEQUENCIAL_LOCAL_ENTREGA = DECODE(CF.ORDEM, 3,
           (SELECT L.SEQUENCIAL_LOCAL_ENTREGA FROM ZEVRA_MAT.LOCAL_ENTREGA L
             WHERE L.DESCRICAO_LOCAL = 'Centro de distribuição Araucária'), NULL)
 WHERE CF.ID_COTACAO_COMPRA = (SELECT C.ID_COTACAO_COMPRA FROM ZEVRA_MAT.COTACAO_COMPRA C, ZEVRA_MAT.PROCESSO_COMPRA P
                                WHERE P.ANO_PROCESSO = C.ANO_PROCESSO AND P.NUMERO_PROCESSO = C.NUMERO_PROCESSO
                                  AND P.DESCRICAO = 'Peças para a parada de manutenção de janeiro');

INSERT INTO ZEVRA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL, TIPO_MAIL, ORDEM)
SELECT ZEVRA_VEN.SQ_ENTIDADE_EMAIL.NEXTVAL, F.ID_ENTIDADE, E.EMAIL, 'CP', 1
  FROM (SELECT 1005 FORNECEDOR, 'cotacoes@rolamentossul.example' EMAIL FROM DUAL
        UNION ALL SELECT 1007, 'purchasing@packline.example' FROM DUAL
        UNION ALL SELECT 1008, 'jbferreira@manutencao.example' FROM DUAL) E
  JOIN ZEVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = E.FORNECEDOR;

UPDATE ZEVRA_MAT.SOLICITACAO_COMPRA S
   SET OBSERVACAO = 'Rolamentos em embalagem individual lacrada, com o certificado do fabricante.'
 WHERE S.CODIGO_MATERIAL = 301
   AND EXISTS (SELECT 1 FROM ZEVRA_MAT.PROCESSO_COMPRA P
                WHERE P.ANO_PROCESSO = S.ANO_PROCESSO AND P.NUMERO_PROCESSO = S.NUMERO_PROCESSO
                  AND P.DESCRICAO = 'Peças para a parada de manutenção de janeiro');
