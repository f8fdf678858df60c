-- The code fields of the credit windows: the reading of a typed code (its description first).

-- name: CampoFornecedorDescricao
-- binds: :CODIGO
SELECT RAZAO_SOCIAL FROM ZEVRA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO;
