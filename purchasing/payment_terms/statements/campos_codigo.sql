-- The code fields of the payment-term editor: the reading of a typed code (its description
-- first).

-- Only an active supplier is known.
-- name: CampoFornecedorDescricao
-- binds: :CODIGO
SELECT RAZAO_SOCIAL FROM ZEVRA_MAT.FORNECEDOR
 WHERE CODIGO_FORNECEDOR = :CODIGO AND SITUACAO = 'A';
