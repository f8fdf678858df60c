-- The amounts of a purchase-order item as the order, its instalments, the closing window, the
-- direct order editor and the order document all count them, each rounded to the cent: the
-- goods (VALOR_TOTAL, the quantity times the unit price rounded), the IPI (an amount typed as
-- one, TIPO_IPI V, as it stands: its percentage is only rounded to two places, 1234.56 on
-- 100,000.00 is 1.23 %; else at the item's percentage), the ICMS at its percentage, the ST, and
-- the item's value, their sum.
CREATE VIEW ZEVRA_MAT.V_ITEM_COMPRA_VALOR (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA,
    NUMERO_ORDEM_COMPRA, APROVADO, VALOR_MERCADORIA, VALOR_IPI, VALOR_ICMS, VALOR_ST,
    VALOR) AS
SELECT X.ID_ITEM_COMPRA, X.ANO_ORDEM_COMPRA, X.NUMERO_ORDEM_COMPRA, X.APROVADO,
       X.VALOR_MERCADORIA, X.VALOR_IPI, X.VALOR_ICMS, X.VALOR_ST,
       X.VALOR_MERCADORIA + X.VALOR_IPI + X.VALOR_ICMS + X.VALOR_ST
  FROM (SELECT I.ID_ITEM_COMPRA, I.ANO_ORDEM_COMPRA, I.NUMERO_ORDEM_COMPRA, I.APROVADO,
               I.VALOR_TOTAL VALOR_MERCADORIA,
               CASE WHEN I.TIPO_IPI = 'V' THEN NVL(I.VALOR_IPI, 0)
                    ELSE ROUND(I.QUANTIDADE * I.VALOR_UNITARIO * NVL(I.PERCENTUAL_IPI, 0) / 100, 2)
               END VALOR_IPI,
               ROUND(I.QUANTIDADE * I.VALOR_UNITARIO * NVL(I.PERCENTUAL_ICMS, 0) / 100, 2)
                   VALOR_ICMS,
               NVL(I.VALOR_ICMS_ST, 0) VALOR_ST
          FROM ZEVRA_MAT.ITEM_COMPRA I) X;
