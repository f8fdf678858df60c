-- The financial distribution of an item over commitments and cost objects: its rows and their
-- totals (distribuicao_item.cpp), its checks before a close (validacao_distribuicao.cpp), the
-- rows an apportionment table makes (tabela_rateio.cpp) and the approval rules a row of a
-- direct application meets (regras_distribuicao.cpp).

-- The item's distribution rows, with the cost object's and the commitment's descriptions.
-- name: LinhasDaDistribuicao
-- binds: :ID_ITEM_COMPRA
SELECT D.ID_ITEM_COMPRA_CUSTO, D.ID_ITEM_COMPRA, D.CODIGO_EMPENHO, D.CODIGO_OBJETO_CUSTO, D.VALOR, O.DESCRICAO DESCRICAO_OBJ, E.DESCRICAO DESCRICAO_EMPENHO FROM ZEVRA_MAT.ITEM_COMPRA_CUSTO D LEFT JOIN ZEVRA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = D.CODIGO_OBJETO_CUSTO LEFT JOIN ZEVRA_GER.EMPENHO E ON E.CODIGO_EMPENHO = D.CODIGO_EMPENHO WHERE D.ID_ITEM_COMPRA = :ID_ITEM_COMPRA ORDER BY D.ID_ITEM_COMPRA_CUSTO;

-- What the item's rows distribute, and what is left of its value.
-- name: TotalDaDistribuicao
-- binds: :ID_ITEM_COMPRA
SELECT NVL(SUM(D.VALOR), 0) VALOR_DISTRIBUIDO, NVL(I.VALOR_TOTAL, 0) - NVL(SUM(D.VALOR), 0) VALOR_A_DISTRIBUIR FROM ZEVRA_MAT.ITEM_COMPRA I LEFT JOIN ZEVRA_MAT.ITEM_COMPRA_CUSTO D ON D.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA WHERE I.ID_ITEM_COMPRA = :ID_ITEM_COMPRA GROUP BY I.ID_ITEM_COMPRA, I.VALOR_TOTAL;

-- The item's rows' sum, and as the database writes it: comma decimals and point groups.
-- name: SomaDaDistribuicao
-- binds: :ITEM
SELECT ROUND(NVL(SUM(VALOR), 0), 2) SOMA, TO_CHAR(ROUND(NVL(SUM(VALOR), 0), 2), 'FM999G999G990D00', 'NLS_NUMERIC_CHARACTERS='',.''') TEXTO FROM ZEVRA_MAT.ITEM_COMPRA_CUSTO WHERE ID_ITEM_COMPRA = :ITEM;

-- The order's items of a direct application, whose rows must add up to their value.
-- name: ItensDeAplicacaoDireta
-- binds: :ANO, :NUMERO
SELECT I.ID_ITEM_COMPRA, I.CODIGO_MATERIAL, M.NOME, NVL(I.VALOR_TOTAL, 0) VALOR_TOTAL FROM ZEVRA_MAT.ITEM_COMPRA I JOIN ZEVRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL WHERE I.ANO_ORDEM_COMPRA = :ANO AND I.NUMERO_ORDEM_COMPRA = :NUMERO AND I.TIPO_APLICACAO = 'A' ORDER BY I.ID_ITEM_COMPRA;

-- name: ExcluiDistribuicao
-- binds: :ITEM
BEGIN DELETE FROM ZEVRA_MAT.ITEM_COMPRA_CUSTO WHERE ID_ITEM_COMPRA = :ITEM; COMMIT; END;
/

-- The apportionment tables, for the lookup.
-- name: PesquisaTabelasRateio
-- binds: none
SELECT ID_TABELA_RATEIO "Tabela", DESCRICAO "Descrição" FROM ZEVRA_GER.TABELA_RATEIO ORDER BY ID_TABELA_RATEIO;

-- An apportionment table's description, read by its key (shell::ValorDaChave).
-- name: DescricaoTabelaRateio
-- binds: :1
SELECT DESCRICAO FROM ZEVRA_GER.TABELA_RATEIO WHERE ID_TABELA_RATEIO = :1;

-- The item's rows made by the apportionment table.
-- name: GeraDistribuicaoDaTabela
-- binds: :TABELA, :ITEM
BEGIN ZEVRA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_DISTRIBUICAO_COMPRA(:TABELA, :ITEM); END;
/

-- Whether the company's purchases go by approval rules.
-- name: AlcadasAtivasNaDistribuicao
-- binds: :EMPRESA
SELECT NVL(ATIVAR_ALCADAS_COMPRAS, 0) ATIVAR FROM ZEVRA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :EMPRESA;

-- The cost object of the item's first stored row, 0 for none.
-- name: ObjetoDaPrimeiraLinha
-- binds: :ITEM
SELECT NVL((SELECT D.CODIGO_OBJETO_CUSTO FROM ZEVRA_MAT.ITEM_COMPRA_CUSTO D WHERE D.ID_ITEM_COMPRA_CUSTO = (SELECT MIN(P.ID_ITEM_COMPRA_CUSTO) FROM ZEVRA_MAT.ITEM_COMPRA_CUSTO P WHERE P.ID_ITEM_COMPRA = :ITEM)), 0) OBJETO FROM DUAL;

-- The company's approval rules for the cost object.
-- name: RegrasDoObjeto
-- binds: :EMPRESA, :OBJETO
SELECT COUNT(*) N FROM ZEVRA_GER.ALCADA_WF_CUSTO C JOIN ZEVRA_GER.ALCADA_WF A ON A.ID_ALCADA_WF = C.ID_ALCADA_WF WHERE A.CODIGO_EMPRESA = :EMPRESA AND C.CODIGO_OBJETO_CUSTO = :OBJETO;

-- How many different rules the company has for the row's cost object and the first row's.
-- name: RegrasDistintasDosObjetos
-- binds: :EMPRESA, :OBJETO, :PRIMEIRO
SELECT COUNT(*) N FROM (SELECT DISTINCT C.ALCADA_VALOR, C.NIVEL_1, C.NIVEL_2, C.NIVEL_3, C.NIVEL_4 FROM ZEVRA_GER.ALCADA_WF_CUSTO C JOIN ZEVRA_GER.ALCADA_WF A ON A.ID_ALCADA_WF = C.ID_ALCADA_WF WHERE A.CODIGO_EMPRESA = :EMPRESA AND C.CODIGO_OBJETO_CUSTO IN (:OBJETO, :PRIMEIRO));
