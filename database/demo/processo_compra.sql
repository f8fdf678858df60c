-- Purchase processes of the last weeks, one in each situation of the quotation list, made by
-- the stored routines the purchasing windows call (rows, winners, orders, release), so that
-- they are what the routines produce; what later windows do (approval, sending, receipts,
-- write-off) is written as those windows write it. Plus "Reposição geral do almoxarifado",
-- five participants and twenty requested items for trying the quotation editor.
--
-- The processes (the buyer ANA's once the accounts exist): their requests are bound to them,
-- not taken from her pending list.
-- The stage column of the loop at the end says how far each one went.
INSERT INTO ZEVRA_MAT.PROCESSO_COMPRA (ANO_PROCESSO, NUMERO_PROCESSO, DATA_ABERTURA, DESCRICAO, SITUACAO, CODIGO_USUARIO, CODIGO_EMPRESA, SEQUENCIAL_LOCAL_ENTREGA)
SELECT EXTRACT(YEAR FROM TRUNC(SYSDATE) - D.DIAS), ZEVRA_MAT.SQ_NUMERO_PROCESSO_COMPRA.NEXTVAL, TRUNC(SYSDATE) - D.DIAS, D.DESCRICAO, 'D', UID, D.EMPRESA,
       (SELECT SEQUENCIAL_LOCAL_ENTREGA FROM ZEVRA_MAT.LOCAL_ENTREGA L WHERE L.CODIGO_EMPRESA = D.EMPRESA AND L.LOCAL_DEFAULT = 1)
  FROM (SELECT 1 ORDEM, 'Peças para a parada de manutenção de janeiro' DESCRICAO, 1 EMPRESA, 2 DIAS FROM DUAL
        UNION ALL SELECT 2, 'Caixas e fitas para o estoque de embalagens', 1, 6 FROM DUAL
        UNION ALL SELECT 3, 'Farinha integral e amido para a linha de integrais', 1, 5 FROM DUAL
        UNION ALL SELECT 4, 'Filme metalizado para biscoitos recheados', 1, 4 FROM DUAL
        UNION ALL SELECT 5, 'Gordura de palma e óleo de soja para a filial', 2, 9 FROM DUAL
        UNION ALL SELECT 6, 'Graxa e óleo lubrificante da filial', 2, 12 FROM DUAL
        UNION ALL SELECT 7, 'Açúcar e caixas para a filial', 2, 3 FROM DUAL
        UNION ALL SELECT 8, 'Rolamentos para a embaladora 3', 1, 25 FROM DUAL
        UNION ALL SELECT 9, 'Farinha tipo 1 para o pico de fim de ano', 1, 15 FROM DUAL
        UNION ALL SELECT 10, 'Sacos de polietileno do biscoito integral', 1, 30 FROM DUAL
        UNION ALL SELECT 11, 'Manutenção corretiva da empilhadeira 03', 1, 45 FROM DUAL
        UNION ALL SELECT 12, 'Reposição geral do almoxarifado', 1, 1 FROM DUAL) D;

INSERT INTO ZEVRA_MAT.COTACAO_COMPRA (ID_COTACAO_COMPRA, ANO_PROCESSO, NUMERO_PROCESSO)
SELECT ZEVRA_MAT.SQ_COTACAO_COMPRA.NEXTVAL, P.ANO_PROCESSO, P.NUMERO_PROCESSO
  FROM ZEVRA_MAT.PROCESSO_COMPRA P
 WHERE P.CODIGO_USUARIO = UID
   AND NOT EXISTS (SELECT 1 FROM ZEVRA_MAT.COTACAO_COMPRA C WHERE C.ANO_PROCESSO = P.ANO_PROCESSO AND C.NUMERO_PROCESSO = P.NUMERO_PROCESSO);

-- The requests of each process (material, quantity, unit), approved the day before it
-- opened; the general restocking asks for every available material, the flour twice. The
-- buyer asks for them, charged as the pending requests are: raw materials, packaging,
-- maintenance (a service is corrective) to the production or maintenance cost object.
INSERT INTO ZEVRA_MAT.SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, CODIGO_EMPRESA, TIPO, DATA, CODIGO_MATERIAL, QUANTIDADE, CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO, APROVADO, DATA_APROVACAO, AUTORIZANTE, ANO_PROCESSO, NUMERO_PROCESSO, CODIGO_USUARIO, CODIGO_FUNCIONARIO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO)
SELECT EXTRACT(YEAR FROM P.DATA_ABERTURA - 2), ZEVRA_MAT.SQ_SOLICITACAO_COMPRA.NEXTVAL, P.CODIGO_EMPRESA, DECODE(M.APLICACAO_DIRETA, 1, 2, 1), P.DATA_ABERTURA - 2, R.MATERIAL, R.QUANTIDADE, M.CODIGO_UNIDADE_MEDIDA,
       DECODE(M.APLICACAO_DIRETA, 1, NULL,
       NVL((SELECT A.CODIGO_ALMOXARIFADO FROM ZEVRA_MAT.ALMOXARIFADO A WHERE A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO AND A.CODIGO_EMPRESA = P.CODIGO_EMPRESA),
           (SELECT MIN(A.CODIGO_ALMOXARIFADO) FROM ZEVRA_MAT.ALMOXARIFADO A WHERE A.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND A.ATIVO = 1))), 'S', P.DATA_ABERTURA - 1, 'CARLA', P.ANO_PROCESSO, P.NUMERO_PROCESSO, 'ANA',
       1, DECODE(M.CODIGO_FAMILIA, 10, 1, 20, 2, DECODE(M.APLICACAO_DIRETA, 1, 4, 3)),
       DECODE(P.CODIGO_EMPRESA, 1, DECODE(M.CODIGO_FAMILIA, 10, 11, 20, 12, 13), DECODE(M.CODIGO_FAMILIA, 30, 22, 21))
  FROM (SELECT 'Peças para a parada de manutenção de janeiro' DESCRICAO, 301 MATERIAL, 12 QUANTIDADE FROM DUAL
        UNION ALL SELECT 'Peças para a parada de manutenção de janeiro', 302, 8 FROM DUAL
        UNION ALL SELECT 'Caixas e fitas para o estoque de embalagens', 211, 500 FROM DUAL
        UNION ALL SELECT 'Caixas e fitas para o estoque de embalagens', 212, 60 FROM DUAL
        UNION ALL SELECT 'Farinha integral e amido para a linha de integrais', 102, 2500 FROM DUAL
        UNION ALL SELECT 'Farinha integral e amido para a linha de integrais', 103, 1000 FROM DUAL
        UNION ALL SELECT 'Filme metalizado para biscoitos recheados', 201, 400 FROM DUAL
        UNION ALL SELECT 'Gordura de palma e óleo de soja para a filial', 121, 600 FROM DUAL
        UNION ALL SELECT 'Gordura de palma e óleo de soja para a filial', 122, 480 FROM DUAL
        UNION ALL SELECT 'Graxa e óleo lubrificante da filial', 311, 40 FROM DUAL
        UNION ALL SELECT 'Graxa e óleo lubrificante da filial', 312, 30 FROM DUAL
        UNION ALL SELECT 'Açúcar e caixas para a filial', 111, 2000 FROM DUAL
        UNION ALL SELECT 'Açúcar e caixas para a filial', 211, 300 FROM DUAL
        UNION ALL SELECT 'Rolamentos para a embaladora 3', 301, 6 FROM DUAL
        UNION ALL SELECT 'Farinha tipo 1 para o pico de fim de ano', 101, 5000 FROM DUAL
        UNION ALL SELECT 'Sacos de polietileno do biscoito integral', 202, 20000 FROM DUAL
        UNION ALL SELECT 'Manutenção corretiva da empilhadeira 03', 331, 10 FROM DUAL
        UNION ALL SELECT 'Reposição geral do almoxarifado', 101, 1000 FROM DUAL
        UNION ALL SELECT 'Reposição geral do almoxarifado', M.CODIGO_MATERIAL, 10 * MOD(M.CODIGO_MATERIAL, 7) + 20 FROM ZEVRA_MAT.MATERIAL M WHERE M.SITUACAO = 'D') R
  JOIN ZEVRA_MAT.PROCESSO_COMPRA P ON P.DESCRICAO = R.DESCRICAO
  JOIN ZEVRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = R.MATERIAL;

-- The participants in their positions, with currency, payment condition and delivery days.
INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR (ID_COTACAO_COMPRA_FORNECEDOR, ID_COTACAO_COMPRA, CODIGO_FORNECEDOR, ORDEM, CODIGO_MOEDA, FORMATO_ENVIO, ID_CONDICAO_PAGAMENTO_COMPRA, PRAZO_ENTREGA, NOME_VENDEDOR)
SELECT ZEVRA_MAT.SQ_COTACAO_COMPRA_FORNECEDOR.NEXTVAL, C.ID_COTACAO_COMPRA, F.FORNECEDOR, F.ORDEM, F.MOEDA, 'E',
       (SELECT ID_CONDICAO_PAGAMENTO_COMPRA FROM ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA WHERE DESCRICAO = F.CONDICAO), F.PRAZO, FO.NOME_VENDEDOR
  FROM (SELECT 'Peças para a parada de manutenção de janeiro' DESCRICAO, 1 ORDEM, 1005 FORNECEDOR, 1 MOEDA, '30 dias' CONDICAO, 10 PRAZO FROM DUAL
        UNION ALL SELECT 'Peças para a parada de manutenção de janeiro', 2, 1007, 2, 'À vista', 30 FROM DUAL
        UNION ALL SELECT 'Peças para a parada de manutenção de janeiro', 3, 1008, 1, 'À vista', 2 FROM DUAL
        UNION ALL SELECT 'Caixas e fitas para o estoque de embalagens', 1, 1002, 1, '30/60 dias', 7 FROM DUAL
        UNION ALL SELECT 'Caixas e fitas para o estoque de embalagens', 2, 1005, 1, '30 dias', 10 FROM DUAL
        UNION ALL SELECT 'Farinha integral e amido para a linha de integrais', 1, 1001, 1, '28 dias com 2% de desconto', 5 FROM DUAL
        UNION ALL SELECT 'Farinha integral e amido para a linha de integrais', 2, 1009, 1, '30 dias', 7 FROM DUAL
        UNION ALL SELECT 'Filme metalizado para biscoitos recheados', 1, 1002, 1, '30/60 dias', 7 FROM DUAL
        UNION ALL SELECT 'Filme metalizado para biscoitos recheados', 2, 1007, 2, 'À vista', 30 FROM DUAL
        UNION ALL SELECT 'Gordura de palma e óleo de soja para a filial', 1, 1009, 1, '30 dias', 7 FROM DUAL
        UNION ALL SELECT 'Gordura de palma e óleo de soja para a filial', 2, 1001, 1, '28 dias com 2% de desconto', 5 FROM DUAL
        UNION ALL SELECT 'Graxa e óleo lubrificante da filial', 1, 1005, 1, '30 dias', 5 FROM DUAL
        UNION ALL SELECT 'Graxa e óleo lubrificante da filial', 2, 1007, 2, 'À vista', 30 FROM DUAL
        UNION ALL SELECT 'Açúcar e caixas para a filial', 1, 1004, 1, '30 dias', 10 FROM DUAL
        UNION ALL SELECT 'Açúcar e caixas para a filial', 2, 1002, 1, '30/60 dias', 12 FROM DUAL
        UNION ALL SELECT 'Rolamentos para a embaladora 3', 1, 1005, 1, '30 dias', 5 FROM DUAL
        UNION ALL SELECT 'Rolamentos para a embaladora 3', 2, 1007, 2, 'À vista', 30 FROM DUAL
        UNION ALL SELECT 'Farinha tipo 1 para o pico de fim de ano', 1, 1001, 1, '28 dias com 2% de desconto', 5 FROM DUAL
        UNION ALL SELECT 'Farinha tipo 1 para o pico de fim de ano', 2, 1004, 1, '30 dias', 7 FROM DUAL
        UNION ALL SELECT 'Sacos de polietileno do biscoito integral', 1, 1002, 1, '30/60/90 dias', 10 FROM DUAL
        UNION ALL SELECT 'Manutenção corretiva da empilhadeira 03', 1, 1008, 1, 'À vista', 2 FROM DUAL
        UNION ALL SELECT 'Manutenção corretiva da empilhadeira 03', 2, 1005, 1, '30 dias', 5 FROM DUAL
        UNION ALL SELECT 'Reposição geral do almoxarifado', 1, 1001, 1, '28 dias com 2% de desconto', 5 FROM DUAL
        UNION ALL SELECT 'Reposição geral do almoxarifado', 2, 1002, 1, '30/60 dias', 7 FROM DUAL
        UNION ALL SELECT 'Reposição geral do almoxarifado', 3, 1005, 1, '30 dias', 10 FROM DUAL
        UNION ALL SELECT 'Reposição geral do almoxarifado', 4, 1007, 2, 'À vista', 30 FROM DUAL
        UNION ALL SELECT 'Reposição geral do almoxarifado', 5, 1008, 1, 'À vista', 2 FROM DUAL) F
  JOIN ZEVRA_MAT.PROCESSO_COMPRA P ON P.DESCRICAO = F.DESCRICAO
  JOIN ZEVRA_MAT.COTACAO_COMPRA C ON C.ANO_PROCESSO = P.ANO_PROCESSO AND C.NUMERO_PROCESSO = P.NUMERO_PROCESSO
  JOIN ZEVRA_MAT.FORNECEDOR FO ON FO.CODIGO_FORNECEDOR = F.FORNECEDOR;

-- Each process as far as its stage: the quotation rows of its materials, the prices typed
-- (the material's last purchase in the quotation unit, a few percent apart per participant,
-- with the material's IPI, in the participant's currency; contract prices stay), then the
-- bids closed and the winners determined, the purchase closed into orders and released, and
-- what the approval, sending and receipt windows did after that. Closed orders are dated the
-- day after the process opened, as the closing of that day would have dated them.
DECLARE
    v_converter VARCHAR2(1);
BEGIN
    FOR p IN (SELECT P.ANO_PROCESSO, P.NUMERO_PROCESSO, P.DATA_ABERTURA, P.CODIGO_EMPRESA, C.ID_COTACAO_COMPRA, E.ETAPA
                FROM (SELECT 'Peças para a parada de manutenção de janeiro' DESCRICAO, 'DIGITANDO' ETAPA FROM DUAL
                      UNION ALL SELECT 'Caixas e fitas para o estoque de embalagens', 'APURADO' FROM DUAL
                      UNION ALL SELECT 'Farinha integral e amido para a linha de integrais', 'FECHADO' FROM DUAL
                      UNION ALL SELECT 'Filme metalizado para biscoitos recheados', 'LIBERADO' FROM DUAL
                      UNION ALL SELECT 'Gordura de palma e óleo de soja para a filial', 'APROVADO' FROM DUAL
                      UNION ALL SELECT 'Graxa e óleo lubrificante da filial', 'REPROVADO' FROM DUAL
                      UNION ALL SELECT 'Açúcar e caixas para a filial', 'ENVIADO' FROM DUAL
                      UNION ALL SELECT 'Rolamentos para a embaladora 3', 'ATRASADO' FROM DUAL
                      UNION ALL SELECT 'Farinha tipo 1 para o pico de fim de ano', 'PARCIAL' FROM DUAL
                      UNION ALL SELECT 'Sacos de polietileno do biscoito integral', 'INTEGRAL' FROM DUAL
                      UNION ALL SELECT 'Manutenção corretiva da empilhadeira 03', 'BAIXADO' FROM DUAL
                      UNION ALL SELECT 'Reposição geral do almoxarifado', 'DIGITANDO' FROM DUAL) E
                JOIN ZEVRA_MAT.PROCESSO_COMPRA P ON P.DESCRICAO = E.DESCRICAO
                JOIN ZEVRA_MAT.COTACAO_COMPRA C ON C.ANO_PROCESSO = P.ANO_PROCESSO AND C.NUMERO_PROCESSO = P.NUMERO_PROCESSO
               ORDER BY P.NUMERO_PROCESSO) LOOP
        FOR m IN (SELECT DISTINCT CODIGO_MATERIAL FROM ZEVRA_MAT.SOLICITACAO_COMPRA
                   WHERE ANO_PROCESSO = p.ANO_PROCESSO AND NUMERO_PROCESSO = p.NUMERO_PROCESSO ORDER BY CODIGO_MATERIAL) LOOP
            ZEVRA_MAT.PKG_COTACAO_COMPRA_MATERIAL.GERA_COTACAO_MATERIAL(p.ID_COTACAO_COMPRA, 'M', m.CODIGO_MATERIAL);
        END LOOP;

        UPDATE ZEVRA_MAT.COTACAO_COMPRA_MATERIAL CM
           SET VALOR_UNITARIO = (SELECT ROUND(NVL(ZEVRA_MAT.PKG_SOLICITACAO_COMPRA.VALOR_ULTIMA_COMPRA(CM.CODIGO_MATERIAL, SYSDATE, p.CODIGO_EMPRESA), 20)
                                              * ZEVRA_MAT.F_FATOR_CONVERSAO_COMPRA(CM.CODIGO_MATERIAL, CM.CODIGO_UNIDADE_MEDIDA)
                                              * (0.94 + 0.03 * CF.ORDEM + 0.01 * MOD(CM.CODIGO_MATERIAL, 5))
                                              / ZEVRA_FIN.VALOR_INDICE(CF.CODIGO_MOEDA, p.DATA_ABERTURA), 2)
                                   FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF
                                  WHERE CF.ID_COTACAO_COMPRA_FORNECEDOR = CM.ID_COTACAO_COMPRA_FORNECEDOR),
               TIPO_IMPOSTO = 'P',
               VALOR_IMPOSTO = (SELECT NVL(M.PERCENTUAL_IPI, 0) FROM ZEVRA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = CM.CODIGO_MATERIAL),
               PRAZO_ENTREGA = (SELECT CF.PRAZO_ENTREGA FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF
                                 WHERE CF.ID_COTACAO_COMPRA_FORNECEDOR = CM.ID_COTACAO_COMPRA_FORNECEDOR)
         WHERE CM.ID_CONTRATO_FORNECEDOR_ITEM IS NULL
           AND CM.ID_COTACAO_COMPRA_FORNECEDOR IN (SELECT CF.ID_COTACAO_COMPRA_FORNECEDOR FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF
                                                    WHERE CF.ID_COTACAO_COMPRA = p.ID_COTACAO_COMPRA);
        -- A supplier quotes the groups it serves; the quotations still being typed asked
        -- everyone for everything, and there only the first participant is done.
        IF p.ETAPA <> 'DIGITANDO' THEN
            UPDATE ZEVRA_MAT.COTACAO_COMPRA_MATERIAL CM SET VALOR_UNITARIO = 0
             WHERE CM.ID_CONTRATO_FORNECEDOR_ITEM IS NULL
               AND CM.ID_COTACAO_COMPRA_FORNECEDOR IN (SELECT CF.ID_COTACAO_COMPRA_FORNECEDOR FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF
                                                        WHERE CF.ID_COTACAO_COMPRA = p.ID_COTACAO_COMPRA
                                                          AND NOT EXISTS (SELECT 1 FROM ZEVRA_MAT.GRUPO_FORNECEDOR G
                                                                            JOIN ZEVRA_MAT.MATERIAL M ON M.CODIGO_FAMILIA = G.CODIGO_FAMILIA AND M.CODIGO_GRUPO = G.CODIGO_GRUPO
                                                                           WHERE G.CODIGO_FORNECEDOR = CF.CODIGO_FORNECEDOR AND M.CODIGO_MATERIAL = CM.CODIGO_MATERIAL));
        ELSE
            UPDATE ZEVRA_MAT.COTACAO_COMPRA_MATERIAL CM SET VALOR_UNITARIO = 0
             WHERE MOD(CM.CODIGO_MATERIAL, 3) <> 0 AND CM.ID_CONTRATO_FORNECEDOR_ITEM IS NULL
               AND CM.ID_COTACAO_COMPRA_FORNECEDOR IN (SELECT CF.ID_COTACAO_COMPRA_FORNECEDOR FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF
                                                        WHERE CF.ID_COTACAO_COMPRA = p.ID_COTACAO_COMPRA AND CF.ORDEM > 1);
        END IF;
        UPDATE ZEVRA_MAT.COTACAO_COMPRA_MATERIAL CM
           SET VALOR_TOTAL = ROUND(CM.QUANTIDADE_COMPRA * CM.VALOR_UNITARIO * (1 + CM.VALOR_IMPOSTO / 100), 2)
         WHERE CM.ID_COTACAO_COMPRA_FORNECEDOR IN (SELECT CF.ID_COTACAO_COMPRA_FORNECEDOR FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF
                                                    WHERE CF.ID_COTACAO_COMPRA = p.ID_COTACAO_COMPRA);
        UPDATE ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF
           SET VALOR_TOTAL = (SELECT SUM(CM.VALOR_TOTAL) FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL CM
                               WHERE CM.ID_COTACAO_COMPRA_FORNECEDOR = CF.ID_COTACAO_COMPRA_FORNECEDOR),
               DATA_VALIDADE = TRUNC(SYSDATE) + 20, ENVIOU_PROPOSTA = 1
         WHERE CF.ID_COTACAO_COMPRA = p.ID_COTACAO_COMPRA;

        IF p.ETAPA <> 'DIGITANDO' THEN
            UPDATE ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR SET ENCERRADA = 1 WHERE ID_COTACAO_COMPRA = p.ID_COTACAO_COMPRA;
            SELECT CASE WHEN COUNT(DISTINCT CODIGO_MOEDA) > 1 THEN 'S' ELSE 'N' END INTO v_converter
              FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR WHERE ID_COTACAO_COMPRA = p.ID_COTACAO_COMPRA;
            ZEVRA_MAT.PKG_COTACAO_COMPRA.APURAR_VENCEDOR(p.ID_COTACAO_COMPRA, p.DATA_ABERTURA, v_converter);
        END IF;

        IF p.ETAPA NOT IN ('DIGITANDO', 'APURADO') THEN
            ZEVRA_MAT.PKG_COTACAO_COMPRA.GERAR_ORDEM_COMPRA(p.ANO_PROCESSO, p.NUMERO_PROCESSO);
            UPDATE ZEVRA_MAT.ORDEM_COMPRA SET DATA_EMISSAO = p.DATA_ABERTURA + 1
             WHERE ANO_PROCESSO = p.ANO_PROCESSO AND NUMERO_PROCESSO = p.NUMERO_PROCESSO;
            ZEVRA_MAT.PKG_COTACAO_COMPRA.ALTERAR_ORDEM_COMPRA(p.ANO_PROCESSO, p.NUMERO_PROCESSO);
        END IF;

        IF p.ETAPA NOT IN ('DIGITANDO', 'APURADO', 'FECHADO') THEN
            ZEVRA_MAT.PKG_COTACAO_COMPRA.LIBERAR_ORDEM_COMPRA(p.ANO_PROCESSO, p.NUMERO_PROCESSO);
        END IF;

        IF p.ETAPA = 'REPROVADO' THEN
            UPDATE ZEVRA_MAT.ORDEM_COMPRA SET APROVADO = 'N', DATA_APROVADO = p.DATA_ABERTURA + 2
             WHERE ANO_PROCESSO = p.ANO_PROCESSO AND NUMERO_PROCESSO = p.NUMERO_PROCESSO;
        ELSIF p.ETAPA NOT IN ('DIGITANDO', 'APURADO', 'FECHADO', 'LIBERADO') THEN
            UPDATE ZEVRA_MAT.ORDEM_COMPRA SET APROVADO = 'S', DATA_APROVADO = p.DATA_ABERTURA + 2
             WHERE ANO_PROCESSO = p.ANO_PROCESSO AND NUMERO_PROCESSO = p.NUMERO_PROCESSO;
        END IF;

        IF p.ETAPA IN ('ENVIADO', 'ATRASADO', 'PARCIAL', 'INTEGRAL', 'BAIXADO') THEN
            UPDATE ZEVRA_MAT.ORDEM_COMPRA SET ENVIADA = 1, DATA_ENVIO = p.DATA_ABERTURA + 2
             WHERE ANO_PROCESSO = p.ANO_PROCESSO AND NUMERO_PROCESSO = p.NUMERO_PROCESSO;
        END IF;

        -- Receipts against the supplier's latest entry invoice: half of each item, or all.
        IF p.ETAPA IN ('PARCIAL', 'INTEGRAL') THEN
            INSERT INTO ZEVRA_MAT.ORDEM_COMPRA_ENTREGUE (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, SEQUENCIAL_NOTA_ENTRADA)
            SELECT O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA,
                   (SELECT MAX(N.SEQUENCIAL_NOTA_ENTRADA) FROM ZEVRA_MAT.NOTA_ENTRADA N
                     WHERE N.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR AND N.CODIGO_EMPRESA = O.CODIGO_EMPRESA)
              FROM ZEVRA_MAT.ORDEM_COMPRA O
             WHERE O.ANO_PROCESSO = p.ANO_PROCESSO AND O.NUMERO_PROCESSO = p.NUMERO_PROCESSO;
            UPDATE ZEVRA_MAT.ITEM_COMPRA I
               SET QUANTIDADE_RECEBIDA = CASE WHEN p.ETAPA = 'INTEGRAL' THEN I.QUANTIDADE ELSE ROUND(I.QUANTIDADE / 2) END
             WHERE EXISTS (SELECT 1 FROM ZEVRA_MAT.ORDEM_COMPRA O
                            WHERE O.ANO_ORDEM_COMPRA = I.ANO_ORDEM_COMPRA AND O.NUMERO_ORDEM_COMPRA = I.NUMERO_ORDEM_COMPRA
                              AND O.ANO_PROCESSO = p.ANO_PROCESSO AND O.NUMERO_PROCESSO = p.NUMERO_PROCESSO);
        END IF;

        -- The forklift was repaired elsewhere; its order was written off without a receipt.
        IF p.ETAPA = 'BAIXADO' THEN
            UPDATE ZEVRA_MAT.ORDEM_COMPRA SET DATA_BAIXA = TRUNC(SYSDATE) - 5
             WHERE ANO_PROCESSO = p.ANO_PROCESSO AND NUMERO_PROCESSO = p.NUMERO_PROCESSO;
        END IF;
    END LOOP;
END;
/

-- The processes' order items carry their IPI amount as the item editor stores it, the figure
-- the order's IPI sums, so the status window's items and reports show what each item is taxed.
UPDATE ZEVRA_MAT.ITEM_COMPRA I
   SET VALOR_IPI = (SELECT V.VALOR_IPI FROM ZEVRA_MAT.V_ITEM_COMPRA_VALOR V WHERE V.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA)
 WHERE I.VALOR_IPI IS NULL
   AND EXISTS (SELECT 1 FROM ZEVRA_MAT.ORDEM_COMPRA O
                WHERE O.ANO_ORDEM_COMPRA = I.ANO_ORDEM_COMPRA AND O.NUMERO_ORDEM_COMPRA = I.NUMERO_ORDEM_COMPRA
                  AND O.DIRETA = 0);
