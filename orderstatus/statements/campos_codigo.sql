-- The code fields of the status window (consulta_ordem_compra_situacao.form): the lookups that
-- take no filter, and the reading of a typed code (its description first). The lookups that
-- follow the filters are built from pesquisas.sql.

-- name: CampoFornecedorPesquisa
-- binds: none
SELECT RAZAO_SOCIAL "Fornecedor", CODIGO_FORNECEDOR "Código"
  FROM ZEVRA_MAT.FORNECEDOR;

-- name: CampoFornecedorDescricao
-- binds: :CODIGO
SELECT RAZAO_SOCIAL FROM ZEVRA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO;

-- The employees with a user name, and every buyer.
-- name: CampoCompradorPesquisa
-- binds: none
SELECT NOME "Nome", USERNAME "Username"
  FROM ZEVRA_RH.FUNCIONARIO
 WHERE USERNAME IS NOT NULL
UNION ALL
SELECT '< Todos >', 'TODOS' FROM DUAL;

-- name: CampoCompradorDescricao
-- binds: :CODIGO
SELECT NOME FROM ZEVRA_RH.FUNCIONARIO WHERE USERNAME = :CODIGO;

-- name: CampoMaterialPesquisa
-- binds: none
SELECT CODIGO_MATERIAL "Código Material", NOME "Material"
  FROM ZEVRA_MAT.MATERIAL;

-- name: CampoMaterialDescricao
-- binds: :CODIGO
SELECT NOME FROM ZEVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :CODIGO;

-- An order of the number, of the year typed beside it when there is one (the part, followed
-- by the year).
-- name: CampoOrdemDescricao
-- binds: :CODIGO
SELECT NUMERO_ORDEM_COMPRA FROM ZEVRA_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = :CODIGO;
-- part: CampoOrdemDoAno
--|    AND ANO_ORDEM_COMPRA =
