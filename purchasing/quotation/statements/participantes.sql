-- A quotation's participants: the suppliers to invite (cotacao_compra_detalhe_participante.form,
-- whose lists' WHERE and ORDER BY markers the window replaces), a participant's supplier
-- (cotacao_compra_detalhe_fornecedor.form) and what adding and removing one reads and writes.

-- The active suppliers not yet invited that supply a requested material or its group.
-- name: FornecedoresSugeridos
-- binds: :ID_COTACAO_COMPRA, :ANO_PROCESSO, :NUMERO_PROCESSO
/*PRG #7128*/
SELECT *
  FROM (SELECT F.CODIGO_FORNECEDOR "Fornecedor", NVL(F.RAZAO_SOCIAL, ' ') "Razão Social",
               NVL(F.NOME_FANTASIA, ' ') "Nome Fantasia", ZEVRA.SO_NUMERO(F.CGC) "CNPJ",
               SUBSTR(ZEVRA.FORMATA_CNPJ(ZEVRA.SO_NUMERO(F.CGC), DECODE(F.TIPO_PESSOA, 'J', 'J', 'F')),
                      1, 20) CNPJ_FORMATADO
          FROM ZEVRA_MAT.FORNECEDOR F
          JOIN ZEVRA_MAT.SITUACAO_FORNECEDOR S ON S.SITUACAO = F.SITUACAO
          JOIN ZEVRA_VEN.V_ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE
         WHERE S.SITUACAO <> 'B'
           AND F.CODIGO_FORNECEDOR NOT IN (SELECT CF.CODIGO_FORNECEDOR
                                             FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF
                                            WHERE CF.ID_COTACAO_COMPRA = :ID_COTACAO_COMPRA)
           AND F.CODIGO_FORNECEDOR IN (SELECT MF.CODIGO_FORNECEDOR
                                         FROM ZEVRA_MAT.MATERIAL_FORNECEDOR MF
                                         JOIN ZEVRA_MAT.SOLICITACAO_COMPRA SC
                                           ON SC.CODIGO_MATERIAL = MF.CODIGO_MATERIAL
                                        WHERE SC.ANO_PROCESSO = :ANO_PROCESSO
                                          AND SC.NUMERO_PROCESSO = :NUMERO_PROCESSO
                                       UNION
                                       SELECT GF.CODIGO_FORNECEDOR
                                         FROM ZEVRA_MAT.GRUPO_FORNECEDOR GF
                                         JOIN ZEVRA_MAT.MATERIAL M
                                           ON M.CODIGO_FAMILIA = GF.CODIGO_FAMILIA
                                          AND M.CODIGO_GRUPO = GF.CODIGO_GRUPO
                                         JOIN ZEVRA_MAT.SOLICITACAO_COMPRA SC
                                           ON SC.CODIGO_MATERIAL = M.CODIGO_MATERIAL
                                        WHERE SC.ANO_PROCESSO = :ANO_PROCESSO
                                          AND SC.NUMERO_PROCESSO = :NUMERO_PROCESSO))
/* Clausula WHERE */
/* Clausula ORDER BY */;

-- The active suppliers not yet invited that supply none of the requested materials nor their
-- groups (the others are suggested).
-- name: FornecedoresAtivos
-- binds: :ID_COTACAO_COMPRA, :ANO_PROCESSO, :NUMERO_PROCESSO
/*PRG #7128*/
SELECT *
  FROM (SELECT F.CODIGO_FORNECEDOR "Fornecedor", NVL(F.RAZAO_SOCIAL, ' ') "Razão Social",
               NVL(F.NOME_FANTASIA, ' ') "Nome Fantasia", ZEVRA.SO_NUMERO(F.CGC) "CNPJ",
               SUBSTR(ZEVRA.FORMATA_CNPJ(ZEVRA.SO_NUMERO(F.CGC), DECODE(F.TIPO_PESSOA, 'J', 'J', 'F')),
                      1, 20) CNPJ_FORMATADO
          FROM ZEVRA_MAT.FORNECEDOR F
          JOIN ZEVRA_MAT.SITUACAO_FORNECEDOR S ON S.SITUACAO = F.SITUACAO
          JOIN ZEVRA_VEN.V_ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE
         WHERE S.SITUACAO <> 'B'
           AND F.CODIGO_FORNECEDOR NOT IN (SELECT CF.CODIGO_FORNECEDOR
                                             FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF
                                            WHERE CF.ID_COTACAO_COMPRA = :ID_COTACAO_COMPRA)
           AND F.CODIGO_FORNECEDOR NOT IN (SELECT MF.CODIGO_FORNECEDOR
                                             FROM ZEVRA_MAT.MATERIAL_FORNECEDOR MF
                                             JOIN ZEVRA_MAT.SOLICITACAO_COMPRA SC
                                               ON SC.CODIGO_MATERIAL = MF.CODIGO_MATERIAL
                                            WHERE SC.ANO_PROCESSO = :ANO_PROCESSO
                                              AND SC.NUMERO_PROCESSO = :NUMERO_PROCESSO
                                           UNION
                                           SELECT GF.CODIGO_FORNECEDOR
                                             FROM ZEVRA_MAT.GRUPO_FORNECEDOR GF
                                             JOIN ZEVRA_MAT.MATERIAL M
                                               ON M.CODIGO_FAMILIA = GF.CODIGO_FAMILIA
                                              AND M.CODIGO_GRUPO = GF.CODIGO_GRUPO
                                             JOIN ZEVRA_MAT.SOLICITACAO_COMPRA SC
                                               ON SC.CODIGO_MATERIAL = M.CODIGO_MATERIAL
                                            WHERE SC.ANO_PROCESSO = :ANO_PROCESSO
                                              AND SC.NUMERO_PROCESSO = :NUMERO_PROCESSO)
/* Clausula WHERE */
       )
/* Clausula ORDER BY */;

-- The participant's supplier, whose contacts the entity block saves.
-- name: FornecedorDoParticipante
-- binds: :CODIGO_FORNECEDOR
SELECT ID_ENTIDADE, CODIGO_FORNECEDOR, CGC, RAZAO_SOCIAL, NOME_FANTASIA, FONE, FAX,
       E_MAIL, NOME_VENDEDOR
  FROM ZEVRA_MAT.FORNECEDOR
 WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR;

-- The supplier's credits not yet identified.
-- name: CreditosPendentesDoFornecedor
-- binds: :FORNECEDOR
SELECT COUNT(*) QTDE FROM ZEVRA_FIN.CREDITO_PAGAR
 WHERE CODIGO_FORNECEDOR = :FORNECEDOR AND DATA_IDENTIFICACAO IS NULL;

-- The participant of an invitation, by its place in the quotation.
-- name: ParticipanteDoConvite
-- binds: :ID_COTACAO_COMPRA, :ORDEM
SELECT CF.ID_COTACAO_COMPRA_FORNECEDOR, F.ID_ENTIDADE, CF.CODIGO_FORNECEDOR,
       NVL(F.NOME_FANTASIA, F.RAZAO_SOCIAL) RAZAO_SOCIAL_FORNECEDOR,
       NVL(CF.NOME_VENDEDOR, F.NOME_VENDEDOR) NOME_VENDEDOR, CF.ENCERRADA, CF.ENCERRADA_WEB,
       CF.ENVIOU_PROPOSTA, NVL(CF.FORMATO_ENVIO, 'W') TIPO_ENVIO_PROPOSTA
  FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF
  JOIN ZEVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = CF.CODIGO_FORNECEDOR
 WHERE CF.ID_COTACAO_COMPRA = :ID_COTACAO_COMPRA AND CF.ORDEM = :ORDEM;

-- The participant was sent its invitation.
-- name: MarcaPropostaEnviada
-- binds: :ID_COTACAO_COMPRA_FORNECEDOR
UPDATE /*PRG# 7131*/ ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR SET ENVIOU_PROPOSTA = 1
 WHERE ID_COTACAO_COMPRA_FORNECEDOR = :ID_COTACAO_COMPRA_FORNECEDOR;

-- The supplier's contacts on its entity and on the registers of its relationships; an employee
-- register takes only the name.
-- name: AtualizaEntidadeDoFornecedor
-- binds: :RAZAO_SOCIAL, :NOME_FANTASIA, :TELEFONE, :FAX, :E_MAIL, :ID_ENTIDADE, :NOME_VENDEDOR
BEGIN
  UPDATE ZEVRA_VEN.ENTIDADE
     SET NOME = :RAZAO_SOCIAL, FANTASIA = :NOME_FANTASIA, FONE = :TELEFONE, FAX = :FAX,
         E_MAIL = :E_MAIL
   WHERE ID_ENTIDADE = :ID_ENTIDADE;
  FOR REL IN (SELECT T.CODIGO_TIPO_ENTIDADE
                FROM ZEVRA_VEN.RELACIONAMENTO_ENTIDADE R, ZEVRA_VEN.TIPO_ENTIDADE T
               WHERE R.ID_ENTIDADE = :ID_ENTIDADE
                 AND T.CODIGO_TIPO_ENTIDADE = R.CODIGO_TIPO_ENTIDADE
                 AND T.CODIGO_TIPO_ENTIDADE IN (1, 2, 3, 4, 7)) LOOP
    IF REL.CODIGO_TIPO_ENTIDADE = 1 THEN
      UPDATE ZEVRA_FIN.CLIENTE
         SET RAZAO_SOCIAL = :RAZAO_SOCIAL, NOME_FANTAZIA = :NOME_FANTASIA, FONE = :TELEFONE,
             FAX = :FAX, E_MAIL = :E_MAIL
       WHERE ID_ENTIDADE = :ID_ENTIDADE;
    ELSIF REL.CODIGO_TIPO_ENTIDADE = 2 THEN
      UPDATE ZEVRA_FIN.REPRESENTANTE
         SET RAZAO_SOCIAL = :RAZAO_SOCIAL, NOME_FANTASIA = :NOME_FANTASIA, FONE = :TELEFONE,
             FAX = :FAX, E_MAIL = :E_MAIL
       WHERE ID_ENTIDADE = :ID_ENTIDADE;
    ELSIF REL.CODIGO_TIPO_ENTIDADE = 3 THEN
      UPDATE ZEVRA_MAT.FORNECEDOR
         SET RAZAO_SOCIAL = :RAZAO_SOCIAL, NOME_FANTASIA = :NOME_FANTASIA, FONE = :TELEFONE,
             FAX = :FAX, E_MAIL = :E_MAIL, NOME_VENDEDOR = :NOME_VENDEDOR
       WHERE ID_ENTIDADE = :ID_ENTIDADE;
    ELSIF REL.CODIGO_TIPO_ENTIDADE = 4 THEN
      UPDATE ZEVRA_VEN.TRANSPORTADORA
         SET RAZAO_SOCIAL = :RAZAO_SOCIAL, TELEFONE = :TELEFONE, FAX = :FAX
       WHERE ID_ENTIDADE = :ID_ENTIDADE;
    ELSE
      UPDATE ZEVRA_RH.FUNCIONARIO SET NOME = :RAZAO_SOCIAL WHERE ID_ENTIDADE = :ID_ENTIDADE;
    END IF;
  END LOOP;
END;
/

-- The participant at a place of the quotation.
-- name: ParticipanteNaOrdem
-- binds: :ID_COTACAO_COMPRA, :ORDEM
SELECT ID_COTACAO_COMPRA, ID_COTACAO_COMPRA_FORNECEDOR, CODIGO_FORNECEDOR
  FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR
 WHERE ID_COTACAO_COMPRA = :ID_COTACAO_COMPRA AND ORDEM = :ORDEM;

-- Latest valid proposal of the supplier (its terms, or the defaults), then the earliest contract
-- in force for the material, whose terms win; the row is inserted only when the supplier is not
-- a participant yet, and only then the proposal's payment forms are copied.
-- name: InsereParticipante
-- binds: :CODIGO_FORNECEDOR, :CODIGO_EMPRESA, :CODIGO_MATERIAL, :ID_COTACAO_COMPRA
-- binds: :ID_COTACAO_COMPRA_FORNECEDOR, :ORDEM
DECLARE
  V_PROPOSTA      NUMBER := 0;
  V_MOEDA         NUMBER := 1;
  V_DESCONTO      NUMBER := 0;
  V_TIPO_DESCONTO VARCHAR2(1) := 'P';
  V_TIPO_FRETE    VARCHAR2(1) := 'C';
  V_VALOR_FRETE   NUMBER := 0;
  V_PRAZO         NUMBER := 0;
  V_LOCAL         NUMBER;
  V_CONDICAO      NUMBER;
  V_VALIDADE      DATE;
BEGIN
  FOR P IN (SELECT ID_COTACAO_COMPRA_FORNECEDOR, CODIGO_MOEDA, DESCONTO, TIPO_DESCONTO,
                   TIPO_FRETE, VALOR_FRETE, PRAZO_ENTREGA, SEQUENCIAL_LOCAL_ENTREGA,
                   ID_CONDICAO_PAGAMENTO_COMPRA, DATA_VALIDADE
              FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR
             WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
               AND DATA_VALIDADE >= TRUNC(SYSDATE)
             ORDER BY DATA_VALIDADE DESC, ID_COTACAO_COMPRA_FORNECEDOR DESC)
  LOOP
    V_PROPOSTA := P.ID_COTACAO_COMPRA_FORNECEDOR;
    V_MOEDA := P.CODIGO_MOEDA;
    V_DESCONTO := P.DESCONTO;
    V_TIPO_DESCONTO := P.TIPO_DESCONTO;
    V_TIPO_FRETE := P.TIPO_FRETE;
    V_VALOR_FRETE := P.VALOR_FRETE;
    V_PRAZO := P.PRAZO_ENTREGA;
    V_LOCAL := P.SEQUENCIAL_LOCAL_ENTREGA;
    V_CONDICAO := P.ID_CONDICAO_PAGAMENTO_COMPRA;
    V_VALIDADE := P.DATA_VALIDADE;
    EXIT;
  END LOOP;
  FOR C IN (SELECT C.TIPO_FRETE, C.PRAZO_ENTREGA, C.ID_CONDICAO_PAGAMENTO_COMPRA,
                   C.SEQUENCIAL_LOCAL_ENTREGA, C.DATA_VALIDADE
              FROM ZEVRA_MAT.CONTRATO_FORNECEDOR C
              JOIN ZEVRA_MAT.CONTRATO_FORNECEDOR_ITEM CI
                ON CI.ID_CONTRATO_FORNECEDOR = C.ID_CONTRATO_FORNECEDOR
             WHERE C.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
               AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA
               AND CI.CODIGO_MATERIAL = :CODIGO_MATERIAL
               AND C.SITUACAO = 'A' AND C.DATA_BAIXA IS NULL
               AND C.DATA_VALIDADE >= TRUNC(SYSDATE)
             ORDER BY C.DATA_VALIDADE, CI.ID_CONTRATO_FORNECEDOR_ITEM)
  LOOP
    V_TIPO_FRETE := C.TIPO_FRETE;
    V_PRAZO := C.PRAZO_ENTREGA;
    V_CONDICAO := C.ID_CONDICAO_PAGAMENTO_COMPRA;
    V_LOCAL := C.SEQUENCIAL_LOCAL_ENTREGA;
    V_VALIDADE := C.DATA_VALIDADE;
    EXIT;
  END LOOP;
  MERGE INTO ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR D
  USING (SELECT :ID_COTACAO_COMPRA ID_COTACAO_COMPRA, :CODIGO_FORNECEDOR CODIGO_FORNECEDOR
           FROM DUAL) S
     ON (D.ID_COTACAO_COMPRA = S.ID_COTACAO_COMPRA AND D.CODIGO_FORNECEDOR = S.CODIGO_FORNECEDOR)
   WHEN NOT MATCHED THEN
    INSERT (ID_COTACAO_COMPRA_FORNECEDOR, ID_COTACAO_COMPRA, CODIGO_FORNECEDOR, CODIGO_MOEDA,
            ORDEM, DESCONTO, TIPO_DESCONTO, TIPO_FRETE, VALOR_FRETE, PRAZO_ENTREGA,
            SEQUENCIAL_LOCAL_ENTREGA, ID_CONDICAO_PAGAMENTO_COMPRA, DATA_VALIDADE)
    VALUES (:ID_COTACAO_COMPRA_FORNECEDOR, S.ID_COTACAO_COMPRA, S.CODIGO_FORNECEDOR, V_MOEDA,
            :ORDEM, V_DESCONTO, V_TIPO_DESCONTO, V_TIPO_FRETE, V_VALOR_FRETE, V_PRAZO,
            V_LOCAL, V_CONDICAO, V_VALIDADE);
  IF SQL%ROWCOUNT > 0 THEN
    INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_FORMA_PAGAR (ID_COTACAO_COMPRA_FORMA_PAGAR,
           ID_COTACAO_COMPRA_FORNECEDOR, ID_CONDICAO_PAGAMENTO_COMPRA)
    SELECT ZEVRA_MAT.SQ_COTACAO_COMPRA_FORMA_PAGAR.NEXTVAL, :ID_COTACAO_COMPRA_FORNECEDOR,
           ID_CONDICAO_PAGAMENTO_COMPRA
      FROM ZEVRA_MAT.COTACAO_COMPRA_FORMA_PAGAR
     WHERE ID_COTACAO_COMPRA_FORNECEDOR = V_PROPOSTA;
  END IF;
END;
/

-- Whether the participant's row was inserted.
-- name: ParticipanteExiste
-- binds: :ID
SELECT COUNT(*) N FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR
 WHERE ID_COTACAO_COMPRA_FORNECEDOR = :ID;

-- The place of a new participant.
-- name: ProximaOrdemDeParticipante
-- binds: :ID
SELECT NVL(MAX(ORDEM), 0) + 1 ORDEM
  FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR WHERE ID_COTACAO_COMPRA = :ID;

-- The participant at a place of the quotation, with its supplier's name.
-- name: ParticipanteNaOrdemComNome
-- binds: :ID, :ORDEM
SELECT CF.ID_COTACAO_COMPRA_FORNECEDOR, CF.CODIGO_FORNECEDOR,
       NVL(F.NOME_FANTASIA, F.RAZAO_SOCIAL) RAZAO_SOCIAL_FORNECEDOR
  FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF
  JOIN ZEVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = CF.CODIGO_FORNECEDOR
 WHERE CF.ID_COTACAO_COMPRA = :ID AND CF.ORDEM = :ORDEM;

-- Whether the participant wins an item.
-- name: ParticipanteVenceItens
-- binds: :ID
SELECT COUNT(*) N FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL
 WHERE ID_COTACAO_COMPRA_FORNECEDOR = :ID AND VENCEDOR = 1;

-- The participants' places closed up after one leaves.
-- name: ReorganizaOrdemDosParticipantes
-- binds: :ID_COTACAO_COMPRA
BEGIN ZEVRA_MAT.PKG_COTACAO_COMPRA_FORNECEDOR.REORGANIZA_ORDEM(:ID_COTACAO_COMPRA);
END;
/

-- A participant leaving: its items, its payment forms and its row.
-- name: ExcluiItensDoParticipante
-- binds: :ID
DELETE FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL WHERE ID_COTACAO_COMPRA_FORNECEDOR = :ID;

-- name: ExcluiFormasDePagarDoParticipante
-- binds: :ID
DELETE FROM ZEVRA_MAT.COTACAO_COMPRA_FORMA_PAGAR WHERE ID_COTACAO_COMPRA_FORNECEDOR = :ID;

-- name: ExcluiParticipante
-- binds: :ID
DELETE FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR WHERE ID_COTACAO_COMPRA_FORNECEDOR = :ID;

-- The search of the supplier picker's lists (pesquisa_participante.cpp) puts a condition
-- between their WHERE and ORDER BY markers: the column searched, then how it compares with
-- :pParametro, as the operator chosen says (a comparison writes the operator itself).
-- part: PesquisaContendo
--| LIKE ('%'|| :pParametro ||'%') ESCAPE '\'

-- part: PesquisaIniciado
--| LIKE ( :pParametro ||'%') ESCAPE '\'

-- part: PesquisaFinalizado
--| LIKE ('%'|| :pParametro ) ESCAPE '\'
