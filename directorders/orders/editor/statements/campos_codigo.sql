-- The code fields of the direct order editor: each lookup, and the reading of a typed code
-- (its description first).

-- name: CampoFornecedorPesquisa
-- binds: none
SELECT CODIGO_FORNECEDOR "Código", RAZAO_SOCIAL "Razão Social", CGC "CNPJ", CIDADE "Cidade"
  FROM ZEVRA_MAT.FORNECEDOR
 ORDER BY RAZAO_SOCIAL;

-- name: CampoFornecedorDescricao
-- binds: :CODIGO
SELECT RAZAO_SOCIAL FROM ZEVRA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO;

-- Category 1 is the one the system makes its own orders in: never offered.
-- name: CampoCategoriaPesquisa
-- binds: none
SELECT CODIGO "Código", DESCRICAO "Descrição"
  FROM ZEVRA_MAT.CATEGORIA_COMPRA_DIRETA
 WHERE ID_CATEGORIA_COMPRA_DIRETA > 1
 ORDER BY CODIGO;

-- name: CampoCategoriaDescricao
-- binds: :CODIGO
SELECT ID_CATEGORIA_COMPRA_DIRETA, DESCRICAO, SOLICITA_JUSTIFICATIVA, APLICACAO
  FROM ZEVRA_MAT.CATEGORIA_COMPRA_DIRETA
 WHERE CODIGO = :CODIGO;

-- name: CampoMoedaPesquisa
-- binds: none
SELECT CODIGO_INDICE "Código", CIFRA "Cifra", DESCRICAO "Descrição"
  FROM ZEVRA_FIN.INDICE
 ORDER BY CODIGO_INDICE;

-- name: CampoMoedaDescricao
-- binds: :CODIGO
SELECT CIFRA, DESCRICAO FROM ZEVRA_FIN.INDICE WHERE CODIGO_INDICE = :CODIGO;

-- name: CampoLocalEntregaPesquisa
-- binds: none
SELECT SEQUENCIAL_LOCAL_ENTREGA "Código", DESCRICAO_LOCAL "Descrição"
  FROM ZEVRA_MAT.LOCAL_ENTREGA
 ORDER BY DESCRICAO_LOCAL;

-- name: CampoLocalEntregaDescricao
-- binds: :CODIGO
SELECT DESCRICAO_LOCAL FROM ZEVRA_MAT.LOCAL_ENTREGA WHERE SEQUENCIAL_LOCAL_ENTREGA = :CODIGO;

-- name: CampoTransportadoraPesquisa
-- binds: none
SELECT SEQUENCIAL_TRANSPORTADORA "Código", RAZAO_SOCIAL "Razão Social"
  FROM ZEVRA_VEN.TRANSPORTADORA
 ORDER BY RAZAO_SOCIAL;

-- name: CampoTransportadoraDescricao
-- binds: :CODIGO
SELECT RAZAO_SOCIAL FROM ZEVRA_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = :CODIGO;
