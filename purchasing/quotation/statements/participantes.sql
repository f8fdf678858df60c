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

-- Every active supplier not yet invited.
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
