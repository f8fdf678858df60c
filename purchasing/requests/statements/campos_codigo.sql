-- The code fields of the request editor: each fixed lookup, and the reading of a typed code
-- (its description first).

-- name: CampoEmpresaPesquisa
-- binds: none
SELECT CODIGO_EMPRESA "Código Empresa", RAZAO_SOCIAL "Razão Social"
  FROM ZEVRA_FIS.EMPRESA
 WHERE ZEVRA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1;

-- name: CampoEmpresaDescricao
-- binds: :CODIGO
SELECT RAZAO_SOCIAL DESCRICAO FROM ZEVRA_FIS.EMPRESA
 WHERE CODIGO_EMPRESA = :CODIGO AND ZEVRA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1;

-- name: CampoAlmoxarifadoDescricao
-- binds: :CODIGO
SELECT NOME DESCRICAO FROM ZEVRA_MAT.V_ALMOXARIFADO WHERE CODIGO_ALMOXARIFADO = :CODIGO;

-- name: CampoSolicitantePesquisa
-- binds: none
SELECT NOME "Nome", CODIGO_FUNCIONARIO "Código" FROM ZEVRA_RH.FUNCIONARIO;

-- name: CampoSolicitanteDescricao
-- binds: :CODIGO
SELECT NOME FROM ZEVRA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = :CODIGO;

-- Only the open orders are offered and known.
-- name: CampoOrdemServicoPesquisa
-- binds: none
SELECT SEQUENCIAL_ORDEM_SERVICO "Código", DATA_ABERTURA "Data Abertura",
       DESCRICAO_ORDEM_SERVICO "Descrição"
  FROM ZEVRA_MAN.ORDEM_SERVICO
 WHERE DATA_PRE_ENCERRAMENTO IS NULL AND DATA_ENCERRAMENTO IS NULL
 ORDER BY DATA_ABERTURA DESC;

-- name: CampoOrdemServicoDescricao
-- binds: :CODIGO
SELECT DESCRICAO_ORDEM_SERVICO DESCRICAO FROM ZEVRA_MAN.ORDEM_SERVICO
 WHERE SEQUENCIAL_ORDEM_SERVICO = :CODIGO AND DATA_PRE_ENCERRAMENTO IS NULL
   AND DATA_ENCERRAMENTO IS NULL;

-- name: CampoEmpenhoDescricao
-- binds: :CODIGO
SELECT DESCRICAO FROM ZEVRA_GER.EMPENHO WHERE CODIGO_EMPENHO = :CODIGO;

-- name: CampoObjetoCustoDescricao
-- binds: :CODIGO
SELECT DESCRICAO FROM ZEVRA_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :CODIGO;

-- name: CampoFamiliaDescricao
-- binds: :CODIGO
SELECT NOME FROM ZEVRA_MAT.FAMILIA WHERE CODIGO_FAMILIA = :CODIGO;

-- The stores of the request's company that keep stock, and of its material once one is typed:
-- the builder writes the company's code after the first part, and the material's after the
-- second.
-- part: CampoAlmoxarifadoPesquisa
--| SELECT DISTINCT A.NOME "Nome", A.CODIGO_ALMOXARIFADO "Almoxarifado" FROM
--| ZEVRA_MAT.V_ALMOXARIFADO A JOIN ZEVRA_MAT.ESTOQUE E ON E.CODIGO_ALMOXARIFADO
--| = A.CODIGO_ALMOXARIFADO AND E.ATIVO = 1 WHERE A.CODIGO_EMPRESA =
-- part: CampoAlmoxarifadoDoMaterial
--|  AND E.CODIGO_MATERIAL =

-- The materials a request may take, before the rules' conditions that the builder adds.
-- part: CampoMaterialPesquisa
--| SELECT DISTINCT M.CODIGO_MATERIAL "Código", M.NOME "Descrição"
