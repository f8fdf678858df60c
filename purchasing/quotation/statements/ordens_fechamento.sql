-- The orders of a closed process, read to tell whether another user changed them (fechamento_ordens.cpp).

-- One text per order: everything a write of the closing window relies on.
-- name: EstadoDasOrdensDoProcesso
-- binds: :ANO, :NUMERO
SELECT O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA || '|' || O.CODIGO_FORNECEDOR || '|'
       || O.VALOR_TOTAL || '|' || NVL(O.APROVADO, '-') || '|' || O.ENVIADA || '|' || P.SITUACAO
       || '|' || (SELECT LISTAGG(PC.CODIGO_FORMA_PAGAMENTO || ':'
                                 || TO_CHAR(PC.DATA_VENCIMENTO, 'YYYYMMDD') || ':'
                                 || PC.VALOR_PARCELA || ':' || PC.FORMA_PAGAMENTO || ':'
                                 || PC.DADOS_PAGAMENTO, ';')
                          WITHIN GROUP (ORDER BY PC.CODIGO_FORMA_PAGAMENTO)
                    FROM ZEVRA_MAT.PAGAMENTO_COMPRA PC
                   WHERE PC.ANO_PROCESSO = O.ANO_PROCESSO AND PC.NUMERO_PROCESSO = O.NUMERO_PROCESSO
                     AND PC.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR) ESTADO
  FROM ZEVRA_MAT.ORDEM_COMPRA O
  JOIN ZEVRA_MAT.PROCESSO_COMPRA P
    ON P.ANO_PROCESSO = O.ANO_PROCESSO AND P.NUMERO_PROCESSO = O.NUMERO_PROCESSO
 WHERE O.ANO_PROCESSO = :ANO AND O.NUMERO_PROCESSO = :NUMERO
 ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA;
