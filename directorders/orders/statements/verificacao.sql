-- The checks before an order of the list is posted (verificacao_ordem_compra.cpp).

-- An order with the year and number given, the one being posted included.
-- name: OrdemComNumero
-- binds: :ANO_ORDEM_COMPRA, :NUMERO_ORDEM_COMPRA
SELECT 1 FROM ZEVRA_MAT.ORDEM_COMPRA WHERE ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA AND NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA;
