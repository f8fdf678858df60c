-- The amounts of a purchase-order item as the order, its instalments, the closing window, the
-- direct order editor and the order document all count them, each rounded to the cent: the
-- goods (VALOR_TOTAL, the quantity times the unit price rounded), the IPI, the ICMS at its
-- percentage, the ST, and the item's value, their sum. The IPI is the amount the item stores
-- (a direct order's item keeps the one its editor worked out from the rounded goods, 50 % of
-- 1 x 100.005 is 50.01; an amount typed as one, TIPO_IPI V, as it stands, its percentage only
-- rounded to two places); an item that keeps only a rate, as the quotation's orders do, counts
-- it on the unrounded goods, which gives back the amount quoted.
CREATE VIEW ZEVRA_MAT.V_ITEM_COMPRA_VALOR (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA,
    NUMERO_ORDEM_COMPRA, APROVADO, VALOR_MERCADORIA, VALOR_IPI, VALOR_ICMS, VALOR_ST,
    VALOR) AS
SELECT X.ID_ITEM_COMPRA, X.ANO_ORDEM_COMPRA, X.NUMERO_ORDEM_COMPRA, X.APROVADO,
       X.VALOR_MERCADORIA, X.VALOR_IPI, X.VALOR_ICMS, X.VALOR_ST,
       X.VALOR_MERCADORIA + X.VALOR_IPI + X.VALOR_ICMS + X.VALOR_ST
  FROM (SELECT I.ID_ITEM_COMPRA, I.ANO_ORDEM_COMPRA, I.NUMERO_ORDEM_COMPRA, I.APROVADO,
               I.VALOR_TOTAL VALOR_MERCADORIA,
               NVL(I.VALOR_IPI,
                   CASE WHEN I.TIPO_IPI = 'V' THEN 0
                        ELSE ROUND(I.QUANTIDADE * I.VALOR_UNITARIO * NVL(I.PERCENTUAL_IPI, 0)
                                   / 100, 2)
                   END) VALOR_IPI,
               ROUND(I.QUANTIDADE * I.VALOR_UNITARIO * NVL(I.PERCENTUAL_ICMS, 0) / 100, 2)
                   VALOR_ICMS,
               NVL(I.VALOR_ICMS_ST, 0) VALOR_ST
          FROM ZEVRA_MAT.ITEM_COMPRA I) X;
