-- Direct purchase orders of both companies, this year and last, one or more in each situation
-- the order list, its editor, the sending window and the status query show, written as those
-- windows write them: the header with the defaults of a new order, the items with their
-- values, the totals and the instalments as the editor computes them, the closing with the
-- buyer's authority or through the workflow and its answers, the sending, the receipts
-- against the suppliers' entry invoices, the divergences and the write-off.
--
--   company 1: being typed (no items yet); ready to close (a service distributed by a table);
--   awaiting approval; rejected; approved, to be sent; closed by the buyer and awaiting
--   delivery (one item zeroed); late, in dollars, approved outside the workflow; partly
--   received after its forecast, with an open price divergence; received in full on time,
--   with a counting divergence resolved; written off.
--   company 2: made from a sales order and pending; closed by the buyer; received in full.
--   last year: a written-off order of company 1, a rejected one of company 2, and an order of
--   company 1 still late.
DECLARE
    v_ordem NUMBER;
    v_data_aprovacao DATE;

    -- A new order as the list makes it, dated `p_emissao` and created by `p_usuario`.
    FUNCTION ordem(p_empresa NUMBER, p_emissao DATE, p_fornecedor NUMBER, p_categoria NUMBER,
                   p_observacao VARCHAR2, p_usuario VARCHAR2, p_condicao VARCHAR2 DEFAULT NULL,
                   p_prazo NUMBER DEFAULT NULL, p_moeda NUMBER DEFAULT 1, p_frete NUMBER DEFAULT 0,
                   p_desconto NUMBER DEFAULT 0, p_tipo_desconto VARCHAR2 DEFAULT 'P',
                   p_acrescimos NUMBER DEFAULT 0, p_tipo_acrescimo VARCHAR2 DEFAULT 'P',
                   p_origem VARCHAR2 DEFAULT 'C', p_ordem_venda NUMBER DEFAULT NULL) RETURN NUMBER IS
        v_numero NUMBER;
    BEGIN
        SELECT ZEVRA_MAT.SQ_NUMERO_ORDEM_COMPRA.NEXTVAL INTO v_numero FROM DUAL;
        INSERT INTO ZEVRA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, SEQUENCIAL_ORDEM_COMPRA, NUMERO_ORDEM, DIRETA,
            ORIGEM, ID_ORDEM_VENDA, ID_CATEGORIA_COMPRA_DIRETA, CODIGO_FORNECEDOR, CODIGO_EMPRESA, WORKFLOW, ENVIADA,
            DATA_CRIACAO, DATA_EMISSAO, PREVISAO_ENTREGA, PRAZO_ENTREGA, ID_CONDICAO_PAGAMENTO_COMPRA, TIPO_FRETE, FRETE,
            ACRESCIMOS, TIPO_ACRESCIMO, DESCONTO, TIPO_DESCONTO, DESCONTO2, IPI, VALOR_TOTAL, CODIGO_INDICE,
            SEQUENCIAL_LOCAL_ENTREGA, REDESPACHO, OBSERVACAO, USUARIO_CRIACAO)
        SELECT EXTRACT(YEAR FROM p_emissao), v_numero, v_numero, EXTRACT(YEAR FROM p_emissao) || '/' || v_numero, 1,
               p_origem, p_ordem_venda, C.ID_CATEGORIA_COMPRA_DIRETA, p_fornecedor, p_empresa, 0, 0,
               p_emissao + 9 / 24, p_emissao, p_emissao + p_prazo, p_prazo, P.ID_CONDICAO_PAGAMENTO_COMPRA, 'C', p_frete,
               p_acrescimos, p_tipo_acrescimo, p_desconto, p_tipo_desconto, NVL(P.DESCONTO, 0), 0, 0, p_moeda,
               (SELECT L.SEQUENCIAL_LOCAL_ENTREGA FROM ZEVRA_MAT.LOCAL_ENTREGA L WHERE L.CODIGO_EMPRESA = p_empresa AND L.LOCAL_DEFAULT = 1),
               0, p_observacao, p_usuario
          FROM ZEVRA_MAT.CATEGORIA_COMPRA_DIRETA C
          LEFT JOIN ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA P ON P.DESCRICAO = p_condicao
         WHERE C.CODIGO = p_categoria;
        RETURN v_numero;
    END;

    -- An item as the item editor computes it: the base is quantity x unit price, the IPI a
    -- rate of the base, the total the base with the item's surcharge and discount.
    PROCEDURE item(p_numero NUMBER, p_material NUMBER, p_quantidade NUMBER, p_unitario NUMBER,
                   p_aplicacao VARCHAR2, p_ipi NUMBER DEFAULT 0, p_st NUMBER DEFAULT 0,
                   p_acrescimo NUMBER DEFAULT 0, p_desconto NUMBER DEFAULT 0, p_marca VARCHAR2 DEFAULT NULL) IS
    BEGIN
        INSERT INTO ZEVRA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL,
            CODIGO_UNIDADE_MEDIDA, TIPO_APLICACAO, QUANTIDADE, QUANTIDADE_GERADA, VALOR_UNITARIO, VALOR_TOTAL, TIPO_IPI,
            PERCENTUAL_IPI, VALOR_IPI, VALOR_ICMS_ST, DESCONTO_PERCENTUAL, DESCONTO_VALOR, DESCONTO_PROMOCIONAL,
            DESCONTO_OUTROS, ACRESCIMO_PERCENTUAL, ACRESCIMO_VALOR, MARCA)
        SELECT ZEVRA_MAT.SQ_ITEM_COMPRA.NEXTVAL, O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, M.CODIGO_MATERIAL,
               M.CODIGO_UNIDADE_MEDIDA, p_aplicacao, p_quantidade, p_quantidade, p_unitario,
               ROUND(ROUND(p_quantidade * p_unitario, 2) + p_acrescimo - p_desconto, 2), 'P', p_ipi,
               ROUND(p_ipi * ROUND(p_quantidade * p_unitario, 2) / 100, 2), p_st, 0, p_desconto, 0, 0, 0, p_acrescimo, p_marca
          FROM ZEVRA_MAT.ORDEM_COMPRA O, ZEVRA_MAT.MATERIAL M
         WHERE O.NUMERO_ORDEM_COMPRA = p_numero AND M.CODIGO_MATERIAL = p_material;
    END;

    -- The order's totals as the editor computes them: the base of discount and surcharge is
    -- the items with their taxes; the payment condition's discount applies to what the
    -- commercial discount leaves.
    PROCEDURE totais(p_numero NUMBER) IS
        v_itens NUMBER;
        v_subtotal NUMBER;
        v_ipi NUMBER;
        v_st NUMBER;
        v_base NUMBER;
        v_comercial NUMBER;
        v_desconto NUMBER;
        v_acrescimo NUMBER;
    BEGIN
        SELECT COUNT(*), NVL(SUM(VALOR_TOTAL), 0), NVL(SUM(NVL(VALOR_IPI, 0)), 0), NVL(SUM(NVL(VALOR_ICMS_ST, 0)), 0)
          INTO v_itens, v_subtotal, v_ipi, v_st
          FROM ZEVRA_MAT.ITEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = p_numero;
        IF v_itens = 0 THEN
            RETURN;
        END IF;
        v_base := v_subtotal + v_ipi + v_st;
        SELECT CASE WHEN TIPO_DESCONTO = 'P' THEN v_base * DESCONTO / 100 ELSE DESCONTO END,
               CASE WHEN TIPO_ACRESCIMO = 'P' THEN ROUND(v_base * ACRESCIMOS / 100, 2) ELSE ACRESCIMOS END
          INTO v_comercial, v_acrescimo
          FROM ZEVRA_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = p_numero;
        SELECT CASE WHEN DESCONTO2 <= 0 THEN ROUND(v_comercial, 2)
                    WHEN DESCONTO <= 0 THEN ROUND(v_base * DESCONTO2 / 100, 2)
                    ELSE ROUND(v_comercial + (v_base - v_comercial) * DESCONTO2 / 100, 2) END
          INTO v_desconto
          FROM ZEVRA_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = p_numero;
        UPDATE ZEVRA_MAT.ORDEM_COMPRA
           SET IPI = v_ipi, VALOR_DESCONTOS = v_desconto, VALOR_ACRESCIMOS = v_acrescimo,
               VALOR_TOTAL = v_subtotal + FRETE - v_desconto + v_acrescimo + v_ipi + v_st
         WHERE NUMERO_ORDEM_COMPRA = p_numero;
    END;

    -- The instalments as the editor's generation makes them: each condition item falls due on
    -- the forecast plus its days (an advance on the issue date plus its days), moved by the
    -- company's calendar; the last takes what the others leave of the total.
    PROCEDURE parcelas(p_numero NUMBER) IS
        v_quantas NUMBER;
        v_indice NUMBER := 0;
        v_acumulado NUMBER := 0;
        v_valor NUMBER;
        v_vencimento DATE;
    BEGIN
        DELETE FROM ZEVRA_MAT.PAGAMENTO_ORDEM WHERE NUMERO_ORDEM_COMPRA = p_numero;
        SELECT COUNT(*) INTO v_quantas
          FROM ZEVRA_MAT.ORDEM_COMPRA O JOIN ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM CI
            ON CI.ID_CONDICAO_PAGAMENTO_COMPRA = O.ID_CONDICAO_PAGAMENTO_COMPRA
         WHERE O.NUMERO_ORDEM_COMPRA = p_numero;
        FOR c IN (SELECT O.ANO_ORDEM_COMPRA, O.CODIGO_EMPRESA, O.DATA_EMISSAO, O.PREVISAO_ENTREGA, O.VALOR_TOTAL,
                         CI.CODIGO_FORMA_PAGAMENTO, CI.DATA, CI.PERCENTUAL_PAGAMENTO, NVL(CI.GERAR_ADIANTAMENTO, 0) ADIANTAMENTO,
                         NVL(F.DIAS, 0) DIAS
                    FROM ZEVRA_MAT.ORDEM_COMPRA O
                    JOIN ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM CI ON CI.ID_CONDICAO_PAGAMENTO_COMPRA = O.ID_CONDICAO_PAGAMENTO_COMPRA
                    JOIN ZEVRA_MAT.FORMA_PAGAMENTO F ON F.CODIGO_FORMA_PAGAMENTO = CI.CODIGO_FORMA_PAGAMENTO
                   WHERE O.NUMERO_ORDEM_COMPRA = p_numero
                   ORDER BY CI.ID_CONDICAO_PAGAMENTO_COMPRA_I) LOOP
            v_indice := v_indice + 1;
            IF c.ADIANTAMENTO = 0 THEN
                v_vencimento := NVL(c.PREVISAO_ENTREGA, TRUNC(SYSDATE)) + c.DIAS;
            ELSE
                v_vencimento := TRUNC(c.DATA_EMISSAO) + c.DIAS;
            END IF;
            v_vencimento := ZEVRA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(c.CODIGO_EMPRESA, v_vencimento);
            IF v_indice < v_quantas THEN
                v_valor := ROUND(c.VALOR_TOTAL * c.PERCENTUAL_PAGAMENTO / 100, 2);
            ELSE
                v_valor := c.VALOR_TOTAL - v_acumulado;
            END IF;
            v_acumulado := v_acumulado + v_valor;
            INSERT INTO ZEVRA_MAT.PAGAMENTO_ORDEM (ID_PAGAMENTO_ORDEM, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,
                CODIGO_FORMA_PAGAMENTO, DATA, PERCENTUAL_PAGAMENTO, DATA_VENCIMENTO, VALOR_PARCELA, GERAR_ADIANTAMENTO)
            VALUES (ZEVRA_MAT.SQ_PAGAMENTO_ORDEM.NEXTVAL, c.ANO_ORDEM_COMPRA, p_numero, c.CODIGO_FORMA_PAGAMENTO, c.DATA,
                c.PERCENTUAL_PAGAMENTO, v_vencimento, v_valor, c.ADIANTAMENTO);
        END LOOP;
    END;

    -- Closed by a buyer whose authority covers it: approved and sent at once, its items
    -- approved by them (an item of quantity 0 left out).
    PROCEDURE fechar_com_alcada(p_numero NUMBER, p_usuario VARCHAR2, p_momento DATE) IS
    BEGIN
        UPDATE ZEVRA_MAT.ITEM_COMPRA SET APROVADO = CASE WHEN QUANTIDADE = 0 THEN 0 ELSE 1 END,
               USUARIO = p_usuario, DATA_APROVADO = p_momento
         WHERE NUMERO_ORDEM_COMPRA = p_numero;
        UPDATE ZEVRA_MAT.ORDEM_COMPRA SET APROVADO = 'S', DATA_APROVADO = p_momento, ENVIADA = 1, DATA_ENVIO = p_momento
         WHERE NUMERO_ORDEM_COMPRA = p_numero;
    END;

    -- A step of the order's workflow, answered (A, V, N) or still due (NULL).
    PROCEDURE passo(p_numero NUMBER, p_nivel NUMBER, p_usuario VARCHAR2, p_criacao DATE,
                    p_resposta VARCHAR2 DEFAULT NULL, p_data_resposta DATE DEFAULT NULL,
                    p_comentarios VARCHAR2 DEFAULT NULL) IS
    BEGIN
        UPDATE ZEVRA_MAT.ORDEM_COMPRA SET WORKFLOW = 1 WHERE NUMERO_ORDEM_COMPRA = p_numero;
        INSERT INTO ZEVRA_GER.HISTORICO_WORKFLOW (ID_HISTORICO_WORKFLOW, ID_TABELA_BASE, CHAVE, NIVEL, USERNAME,
            DATA_CRIACAO, DATA_RESPOSTA, RESPOSTA, COMENTARIOS)
        SELECT ZEVRA_GER.SQ_HISTORICO_WORKFLOW.NEXTVAL, 2, SEQUENCIAL_ORDEM_COMPRA, p_nivel, p_usuario, p_criacao,
               p_data_resposta, p_resposta, p_comentarios
          FROM ZEVRA_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = p_numero;
    END;

    -- What the approval of an order writes (S) and its rejection (N).
    PROCEDURE decidir(p_numero NUMBER, p_aprovado VARCHAR2, p_usuario VARCHAR2, p_momento DATE) IS
    BEGIN
        UPDATE ZEVRA_MAT.ITEM_COMPRA SET APROVADO = CASE WHEN p_aprovado = 'S' AND QUANTIDADE > 0 THEN 1 ELSE 0 END,
               USUARIO = p_usuario, DATA_APROVADO = p_momento
         WHERE NUMERO_ORDEM_COMPRA = p_numero;
        UPDATE ZEVRA_MAT.ORDEM_COMPRA SET APROVADO = p_aprovado, DATA_APROVADO = p_momento
         WHERE NUMERO_ORDEM_COMPRA = p_numero;
    END;

    -- An approval given outside the workflow.
    PROCEDURE aprovacao(p_numero NUMBER, p_usuario VARCHAR2, p_momento DATE, p_nivel NUMBER DEFAULT 1) IS
    BEGIN
        INSERT INTO ZEVRA_MAT.APROVACAO_ORDEM_COMPRA (SEQUENCIAL_APROVACAO_ORDEM, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,
            NOME_USUARIO, DATA, NIVEL)
        SELECT ZEVRA_MAT.SQ_APROVACAO_ORDEM_COMPRA.NEXTVAL, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, p_usuario, p_momento, p_nivel
          FROM ZEVRA_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = p_numero;
    END;

    PROCEDURE enviar(p_numero NUMBER, p_dia DATE) IS
    BEGIN
        UPDATE ZEVRA_MAT.ORDEM_COMPRA SET ENVIADA = 1, DATA_ENVIO = TRUNC(p_dia) WHERE NUMERO_ORDEM_COMPRA = p_numero;
    END;

    -- The supplier's entry invoice `p_nota` delivered the order's item of the material: its
    -- line is linked to the item and the quantity it brought, in the material's unit, received.
    PROCEDURE receber(p_numero NUMBER, p_nota NUMBER, p_material NUMBER) IS
    BEGIN
        UPDATE ZEVRA_MAT.ITEM_ENTRADA IE
           SET ID_ITEM_COMPRA = (SELECT I.ID_ITEM_COMPRA FROM ZEVRA_MAT.ITEM_COMPRA I
                                  WHERE I.NUMERO_ORDEM_COMPRA = p_numero AND I.CODIGO_MATERIAL = p_material)
         WHERE IE.CODIGO_MATERIAL = p_material
           AND IE.SEQUENCIAL_NOTA_ENTRADA = (SELECT N.SEQUENCIAL_NOTA_ENTRADA FROM ZEVRA_MAT.NOTA_ENTRADA N WHERE N.NUMERO_NOTA = p_nota);
        UPDATE ZEVRA_MAT.ITEM_COMPRA I
           SET QUANTIDADE_RECEBIDA = QUANTIDADE_RECEBIDA
               + (SELECT SUM(IE.QUANTIDADE_CONVERSAO) FROM ZEVRA_MAT.ITEM_ENTRADA IE WHERE IE.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA)
         WHERE I.NUMERO_ORDEM_COMPRA = p_numero AND I.CODIGO_MATERIAL = p_material;
        INSERT INTO ZEVRA_MAT.ORDEM_COMPRA_ENTREGUE (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, SEQUENCIAL_NOTA_ENTRADA)
        SELECT O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, N.SEQUENCIAL_NOTA_ENTRADA
          FROM ZEVRA_MAT.ORDEM_COMPRA O, ZEVRA_MAT.NOTA_ENTRADA N
         WHERE O.NUMERO_ORDEM_COMPRA = p_numero AND N.NUMERO_NOTA = p_nota
           AND NOT EXISTS (SELECT 1 FROM ZEVRA_MAT.ORDEM_COMPRA_ENTREGUE E
                            WHERE E.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
                              AND E.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA);
    END;

    -- A divergence of the invoice's line of the material, with the occurrence that resolves
    -- it for the order (situation of the occurrence and of its item) and the occurrence's log.
    PROCEDURE divergencia(p_numero NUMBER, p_nota NUMBER, p_material NUMBER, p_tipo VARCHAR2, p_descricao VARCHAR2,
                          p_ocorrencia NUMBER, p_situacao VARCHAR2, p_situacao_item VARCHAR2, p_justificativa VARCHAR2,
                          p_dia DATE, p_aprovador VARCHAR2 DEFAULT NULL) IS
    BEGIN
        INSERT INTO ZEVRA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, SEQUENCIAL_NOTA_ENTRADA, ID_ITEM_ENTRADA,
            TIPO_DIVERGENCIA, DESCRICAO)
        SELECT ZEVRA_MAT.SQ_NOTA_ENTRADA_DIVERGENCIA.NEXTVAL, N.SEQUENCIAL_NOTA_ENTRADA, IE.ID_ITEM_ENTRADA, p_tipo, p_descricao
          FROM ZEVRA_MAT.NOTA_ENTRADA N JOIN ZEVRA_MAT.ITEM_ENTRADA IE ON IE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
         WHERE N.NUMERO_NOTA = p_nota AND IE.CODIGO_MATERIAL = p_material;
        INSERT INTO ZEVRA_MAT.NOTA_ENTRADA_OCORRENCIA (ID_NOTA_ENTRADA_OCORRENCIA, SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA,
            NUMERO_ORDEM_COMPRA, SITUACAO, DATA, USUARIO)
        SELECT ZEVRA_MAT.SQ_NOTA_ENTRADA_OCORRENCIA.NEXTVAL, N.SEQUENCIAL_NOTA_ENTRADA, O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA,
               p_situacao, p_dia, 'BRUNO'
          FROM ZEVRA_MAT.ORDEM_COMPRA O, ZEVRA_MAT.NOTA_ENTRADA N
         WHERE O.NUMERO_ORDEM_COMPRA = p_numero AND N.NUMERO_NOTA = p_nota;
        INSERT INTO ZEVRA_MAT.NOTA_ENTRADA_OCORR_ITEM (ID_NOTA_ENTRADA_OCORR_ITEM, ID_NOTA_ENTRADA_OCORRENCIA,
            ID_NOTA_ENTRADA_DIVERGENCIA, ID_OCORRENCIAS_COMPRAS, TIPO_DIVERGENCIA, SITUACAO, JUSTIFICATIVA, USUARIO_CRIACAO,
            DATA_CRIACAO, USUARIO_APROVACAO, DATA_APROVACAO)
        VALUES (ZEVRA_MAT.SQ_NOTA_ENTRADA_OCORR_ITEM.NEXTVAL, ZEVRA_MAT.SQ_NOTA_ENTRADA_OCORRENCIA.CURRVAL,
            ZEVRA_MAT.SQ_NOTA_ENTRADA_DIVERGENCIA.CURRVAL, p_ocorrencia, p_tipo, p_situacao_item, p_justificativa, 'ANA',
            p_dia + 2 / 24, p_aprovador, CASE WHEN p_aprovador IS NOT NULL THEN p_dia + 1 END);
        INSERT INTO ZEVRA_MAT.NOTA_ENTRADA_OCORR_LOG (ID_NOTA_ENTRADA_OCORR_LOG, ID_NOTA_ENTRADA_OCORRENCIA, ID_OCORRENCIAS_COMPRAS,
            DATA, USUARIO, TIPO_DIVERGENCIA, OPERACAO, NOME_TERMINAL, DESCRICAO)
        VALUES (ZEVRA_MAT.SQ_NOTA_ENTRADA_OCORR_LOG.NEXTVAL, ZEVRA_MAT.SQ_NOTA_ENTRADA_OCORRENCIA.CURRVAL, NULL, p_dia, 'BRUNO',
            p_tipo, NULL, 'ALMOX-RECEB01', 'Ocorrência aberta no recebimento: ' || p_descricao);
        INSERT INTO ZEVRA_MAT.NOTA_ENTRADA_OCORR_LOG (ID_NOTA_ENTRADA_OCORR_LOG, ID_NOTA_ENTRADA_OCORRENCIA, ID_OCORRENCIAS_COMPRAS,
            DATA, USUARIO, TIPO_DIVERGENCIA, OPERACAO, NOME_TERMINAL, DESCRICAO)
        SELECT ZEVRA_MAT.SQ_NOTA_ENTRADA_OCORR_LOG.NEXTVAL, ZEVRA_MAT.SQ_NOTA_ENTRADA_OCORRENCIA.CURRVAL, C.ID_OCORRENCIAS_COMPRAS,
               p_dia + 2 / 24, 'ANA', p_tipo, C.OPERACAO, 'COMPRAS-02', 'Resolução escolhida: ' || C.DESCRICAO
          FROM ZEVRA_MAT.OCORRENCIAS_COMPRAS C WHERE C.ID_OCORRENCIAS_COMPRAS = p_ocorrencia;
        IF p_aprovador IS NOT NULL THEN
            INSERT INTO ZEVRA_MAT.NOTA_ENTRADA_OCORR_LOG (ID_NOTA_ENTRADA_OCORR_LOG, ID_NOTA_ENTRADA_OCORRENCIA,
                ID_OCORRENCIAS_COMPRAS, DATA, USUARIO, TIPO_DIVERGENCIA, OPERACAO, NOME_TERMINAL, DESCRICAO)
            VALUES (ZEVRA_MAT.SQ_NOTA_ENTRADA_OCORR_LOG.NEXTVAL, ZEVRA_MAT.SQ_NOTA_ENTRADA_OCORRENCIA.CURRVAL, p_ocorrencia,
                p_dia + 1, p_aprovador, p_tipo, NULL, 'COMPRAS-02', 'Ocorrência resolvida');
        END IF;
    END;
BEGIN
    -- Company 1, being typed: no items, forecast or instalments yet.
    v_ordem := ordem(1, TRUNC(SYSDATE) - 1, 1005, 10, 'Rolamentos e correias para a parada de janeiro; itens a confirmar com a manutenção.', 'ANA');

    -- Ready to close: a maintenance service of direct application, distributed by the table
    -- "Manutenção fábrica e logística (60/40)", with a discount in money.
    v_ordem := ordem(1, TRUNC(SYSDATE) - 2, 1008, 20, 'Revisão preventiva das empilhadeiras 01 e 02 antes do pico de produção.', 'DANIEL',
                     p_condicao => 'À vista', p_prazo => 10, p_desconto => 100, p_tipo_desconto => 'V');
    item(v_ordem, 331, 16, 150, 'A');
    totais(v_ordem);
    parcelas(v_ordem);
    FOR i IN (SELECT I.ID_ITEM_COMPRA FROM ZEVRA_MAT.ITEM_COMPRA I WHERE I.NUMERO_ORDEM_COMPRA = v_ordem) LOOP
        ZEVRA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_DISTRIBUICAO_COMPRA(1, i.ID_ITEM_COMPRA);
    END LOOP;

    -- Above the buyer's authority: handed to the workflow, where the supervisor gave her visa
    -- and the controller has still to answer.
    v_ordem := ordem(1, TRUNC(SYSDATE) - 4, 1002, 40, 'Caixas e fitas para a nova linha de wafer, compra fora do processo por urgência.', 'ANA',
                     p_condicao => '30/60 dias', p_prazo => 15, p_frete => 180);
    item(v_ordem, 211, 2000, 2.55, 'E');
    item(v_ordem, 212, 300, 8.9, 'E', p_ipi => 15, p_st => 26.7);
    totais(v_ordem);
    parcelas(v_ordem);
    passo(v_ordem, 1, 'CARLA', TRUNC(SYSDATE) - 3 + 10 / 24, 'V', TRUNC(SYSDATE) - 3 + 15 / 24);
    passo(v_ordem, 2, 'EDUARDA', TRUNC(SYSDATE) - 3 + 15 / 24);

    -- Rejected by the controller.
    v_ordem := ordem(1, TRUNC(SYSDATE) - 6, 1004, 30, 'Açúcar cristal para cobrir a falta do fornecedor contratado.', 'ANA',
                     p_condicao => '30 dias', p_prazo => 7);
    item(v_ordem, 111, 4000, 3.2, 'E');
    totais(v_ordem);
    parcelas(v_ordem);
    passo(v_ordem, 2, 'EDUARDA', TRUNC(SYSDATE) - 5 + 9 / 24, 'N', TRUNC(SYSDATE) - 4 + 11 / 24,
          'Preço acima do contrato vigente; comprar pelo contrato.');
    decidir(v_ordem, 'N', 'EDUARDA', TRUNC(SYSDATE) - 4 + 11 / 24);

    -- Approved in the workflow, with a surcharge, waiting to be sent to the oil plant.
    v_ordem := ordem(1, TRUNC(SYSDATE) - 5, 1009, 30, 'Óleo de soja e gordura de palma para o lote piloto da linha de integrais.', 'ANA',
                     p_condicao => '50% à vista e 50% em data combinada', p_prazo => 12, p_acrescimos => 1.5);
    item(v_ordem, 121, 400, 7.4, 'E');
    item(v_ordem, 122, 240, 8.4, 'E');
    totais(v_ordem);
    parcelas(v_ordem);
    passo(v_ordem, 1, 'CARLA', TRUNC(SYSDATE) - 4 + 9 / 24, 'V', TRUNC(SYSDATE) - 4 + 14 / 24);
    passo(v_ordem, 2, 'EDUARDA', TRUNC(SYSDATE) - 4 + 14 / 24, 'A', TRUNC(SYSDATE) - 3 + 10 / 24);
    decidir(v_ordem, 'S', 'EDUARDA', TRUNC(SYSDATE) - 3 + 10 / 24);

    -- Closed by the buyer within her authority, so approved and sent at once; the lubricant
    -- she zeroed stays out of the approval.
    v_ordem := ordem(1, TRUNC(SYSDATE) - 3, 1005, 10, 'Rolamentos de reposição para as embaladoras 1 e 2.', 'ANA',
                     p_condicao => '30 dias', p_prazo => 6, p_desconto => 3);
    item(v_ordem, 301, 30, 38.7, 'E', p_ipi => 5, p_marca => 'SKF');
    item(v_ordem, 302, 12, 54.9, 'E', p_ipi => 5);
    item(v_ordem, 311, 0, 32, 'E');
    totais(v_ordem);
    parcelas(v_ordem);
    fechar_com_alcada(v_ordem, 'ANA', TRUNC(SYSDATE) - 3 + 16 / 24);

    -- Imported film in dollars, approved outside the workflow by the controller and late.
    v_ordem := ordem(1, TRUNC(SYSDATE) - 28, 1007, 30, 'Filme metalizado importado para a embalagem de exportação.', 'ANA',
                     p_condicao => 'À vista', p_prazo => 20, p_moeda => 2, p_frete => 350);
    item(v_ordem, 201, 300, 6.8, 'E', p_ipi => 9.75);
    totais(v_ordem);
    parcelas(v_ordem);
    aprovacao(v_ordem, 'EDUARDA', TRUNC(SYSDATE) - 27 + 10 / 24);
    decidir(v_ordem, 'S', 'EDUARDA', TRUNC(SYSDATE) - 27 + 10 / 24);
    enviar(v_ordem, TRUNC(SYSDATE) - 27);

    -- Flour outside the contract, with the mill's discount for paying in 28 days: half of it
    -- came five days after the forecast, at a higher price than ordered.
    v_ordem := ordem(1, TRUNC(SYSDATE) - 45, 1001, 30, 'Farinha de trigo para a produção de dezembro, fora do contrato.', 'ANA',
                     p_condicao => '28 dias com 2% de desconto', p_prazo => 10);
    item(v_ordem, 101, 20000, 2.3, 'E');
    item(v_ordem, 102, 3000, 3.05, 'E');
    totais(v_ordem);
    parcelas(v_ordem);
    passo(v_ordem, 2, 'EDUARDA', TRUNC(SYSDATE) - 44 + 9 / 24, 'A', TRUNC(SYSDATE) - 44 + 16 / 24);
    decidir(v_ordem, 'S', 'EDUARDA', TRUNC(SYSDATE) - 44 + 16 / 24);
    enviar(v_ordem, TRUNC(SYSDATE) - 43);
    receber(v_ordem, 50022, 101);
    receber(v_ordem, 50022, 102);
    divergencia(v_ordem, 50022, 101, 'NO', 'Valor unitário da nota (117,50 por SC, 2,35 por KG) maior que o da ordem de compra (2,30 por KG).',
                1, 'A', 'N', 'O moinho repassou o reajuste do trigo; a diferença cabe no orçamento do mês.', TRUNC(SYSDATE) - 30);

    -- Bags and boxes received in full before the forecast; the count found ten boxes fewer.
    v_ordem := ordem(1, TRUNC(SYSDATE) - 85, 1002, 30, 'Sacos e caixas para o estoque de embalagens do trimestre.', 'ANA',
                     p_condicao => '30/60 dias', p_prazo => 15);
    item(v_ordem, 202, 60000, 0.118, 'E', p_ipi => 9.75);
    item(v_ordem, 211, 5000, 2.45, 'E');
    totais(v_ordem);
    parcelas(v_ordem);
    passo(v_ordem, 1, 'CARLA', TRUNC(SYSDATE) - 84 + 9 / 24, 'V', TRUNC(SYSDATE) - 84 + 11 / 24);
    passo(v_ordem, 2, 'EDUARDA', TRUNC(SYSDATE) - 84 + 11 / 24, 'A', TRUNC(SYSDATE) - 84 + 17 / 24);
    decidir(v_ordem, 'S', 'EDUARDA', TRUNC(SYSDATE) - 84 + 17 / 24);
    enviar(v_ordem, TRUNC(SYSDATE) - 83);
    receber(v_ordem, 22871, 202);
    receber(v_ordem, 22871, 211);
    divergencia(v_ordem, 22871, 211, 'NF', 'Contagem física de 4.990 UN contra 5.000 UN da nota.',
                4, 'R', 'A', 'Dez caixas amassadas descartadas no recebimento; o fornecedor abaterá na próxima nota.',
                TRUNC(SYSDATE) - 73, 'EDUARDA');

    -- A calibration the supplier called off: closed by the maintenance coordinator within the
    -- services' own tier, sent, and written off.
    v_ordem := ordem(1, TRUNC(SYSDATE) - 20, 1008, 20, 'Calibração das balanças da expedição; serviço cancelado pelo fornecedor.', 'DANIEL',
                     p_condicao => 'À vista', p_prazo => 10);
    item(v_ordem, 332, 4, 380, 'A');
    totais(v_ordem);
    parcelas(v_ordem);
    INSERT INTO ZEVRA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR)
    SELECT ZEVRA_MAT.SQ_ITEM_COMPRA_CUSTO.NEXTVAL, ID_ITEM_COMPRA, 4, 16, VALOR_TOTAL
      FROM ZEVRA_MAT.ITEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = v_ordem;
    fechar_com_alcada(v_ordem, 'DANIEL', TRUNC(SYSDATE) - 19 + 10 / 24);
    UPDATE ZEVRA_MAT.ORDEM_COMPRA SET DATA_BAIXA = TRUNC(SYSDATE) - 2 WHERE NUMERO_ORDEM_COMPRA = v_ordem;

    -- Company 2: made from a sales order and still pending, its instalments generated.
    v_ordem := ordem(2, TRUNC(SYSDATE) - 2, 1004, 30, 'Açúcar refinado para a filial, pedido da ordem de venda 5001.', 'ANA',
                     p_condicao => '30 dias', p_prazo => 9, p_origem => 'O', p_ordem_venda => 5001);
    item(v_ordem, 112, 600, 4.1, 'E');
    totais(v_ordem);
    parcelas(v_ordem);

    -- Closed by the buyer within the branch's tier.
    v_ordem := ordem(2, TRUNC(SYSDATE) - 1, 1005, 10, 'Graxa e óleo grau alimentício para a manutenção da filial.', 'ANA',
                     p_condicao => '30 dias', p_prazo => 4);
    item(v_ordem, 311, 40, 32, 'E', p_ipi => 5);
    item(v_ordem, 312, 30, 52, 'E', p_ipi => 5);
    totais(v_ordem);
    parcelas(v_ordem);
    fechar_com_alcada(v_ordem, 'ANA', TRUNC(SYSDATE) - 1 + 15 / 24);

    -- Received in full a day before the forecast.
    v_ordem := ordem(2, TRUNC(SYSDATE) - 40, 1001, 30, 'Farinha de trigo para a filial, complemento do contrato.', 'ANA',
                     p_condicao => '28 dias com 2% de desconto', p_prazo => 12);
    item(v_ordem, 101, 8000, 2.36, 'E');
    totais(v_ordem);
    parcelas(v_ordem);
    passo(v_ordem, 2, 'EDUARDA', TRUNC(SYSDATE) - 39 + 9 / 24, 'A', TRUNC(SYSDATE) - 39 + 15 / 24);
    decidir(v_ordem, 'S', 'EDUARDA', TRUNC(SYSDATE) - 39 + 15 / 24);
    enviar(v_ordem, TRUNC(SYSDATE) - 38);
    receber(v_ordem, 50023, 101);

    -- Last year: cleaning material of company 1 approved outside the workflow and written off
    -- at the end of the year, its gloves distributed in thirds by a table.
    v_ordem := ordem(1, ADD_MONTHS(TRUNC(SYSDATE, 'YYYY'), -6) + 14, 1006, 40, 'Luvas e detergente para a limpeza geral do segundo semestre.', 'ANA',
                     p_condicao => '30 dias', p_prazo => 10);
    item(v_ordem, 321, 100, 12.4, 'E');
    item(v_ordem, 322, 50, 32.5, 'A');
    totais(v_ordem);
    parcelas(v_ordem);
    FOR i IN (SELECT I.ID_ITEM_COMPRA FROM ZEVRA_MAT.ITEM_COMPRA I WHERE I.NUMERO_ORDEM_COMPRA = v_ordem AND I.TIPO_APLICACAO = 'A') LOOP
        ZEVRA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_DISTRIBUICAO_COMPRA(2, i.ID_ITEM_COMPRA);
    END LOOP;
    SELECT DATA_EMISSAO + 2 INTO v_data_aprovacao FROM ZEVRA_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = v_ordem;
    aprovacao(v_ordem, 'CARLA', v_data_aprovacao - 1);
    aprovacao(v_ordem, 'EDUARDA', v_data_aprovacao, 2);
    decidir(v_ordem, 'S', 'EDUARDA', v_data_aprovacao);
    enviar(v_ordem, v_data_aprovacao);
    UPDATE ZEVRA_MAT.ORDEM_COMPRA SET DATA_BAIXA = ADD_MONTHS(TRUNC(SYSDATE, 'YYYY'), -1) + 20 WHERE NUMERO_ORDEM_COMPRA = v_ordem;

    -- Company 2, last year: transmission belts the controller rejected.
    v_ordem := ordem(2, ADD_MONTHS(TRUNC(SYSDATE, 'YYYY'), -3) + 5, 1011, 10, 'Correias de transmissão da filial pelo orçamento do ano passado.', 'ANA',
                     p_condicao => '30 dias', p_prazo => 15);
    item(v_ordem, 302, 20, 61, 'E', p_ipi => 5);
    totais(v_ordem);
    parcelas(v_ordem);
    passo(v_ordem, 2, 'EDUARDA', ADD_MONTHS(TRUNC(SYSDATE, 'YYYY'), -3) + 6, 'N', ADD_MONTHS(TRUNC(SYSDATE, 'YYYY'), -3) + 7,
          'Orçamento da filial encerrado para o ano.');
    decidir(v_ordem, 'N', 'EDUARDA', ADD_MONTHS(TRUNC(SYSDATE, 'YYYY'), -3) + 7);

    -- Company 1, last year: bearings approved and sent that never came.
    v_ordem := ordem(1, ADD_MONTHS(TRUNC(SYSDATE, 'YYYY'), -2) + 1, 1011, 10, 'Rolamentos para a revisão das amassadeiras no fim do ano passado.', 'ANA',
                     p_condicao => '30 dias', p_prazo => 15);
    item(v_ordem, 301, 10, 42, 'E', p_ipi => 5);
    totais(v_ordem);
    parcelas(v_ordem);
    fechar_com_alcada(v_ordem, 'ANA', ADD_MONTHS(TRUNC(SYSDATE, 'YYYY'), -2) + 2);
END;
/
