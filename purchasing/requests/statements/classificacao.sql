-- The request's classification: its account, cost object and the rules of the material's group.

-- The active cost objects of the user's employee record or allowed to it, with the account's\nwhen it has several. The user name is compared without case, as every employee look-up does.
-- name: PesquisaObjetosDoUsuario
-- binds: :WordSearch, :CONTA
SELECT DISTINCT O.DESCRICAO "Descrição", O.CODIGO_OBJETO_CUSTO "Objeto de Custo"
FROM ZEVRA_GER.OBJETO_CUSTO O, ZEVRA_RH.FUNCIONARIO F WHERE O.ATIVO = 1 AND
UPPER(F.USERNAME) = UPPER(USER) AND (O.CODIGO_OBJETO_CUSTO = F.CODIGO_OBJETO_CUSTO OR
EXISTS (SELECT 1 FROM ZEVRA_GER.OBJETO_CUSTO_FUNCIONARIO OF1 WHERE
OF1.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO AND OF1.CODIGO_FUNCIONARIO =
F.CODIGO_FUNCIONARIO)) AND UPPER(O.DESCRICAO) LIKE :WordSearch AND (:CONTA IS NULL OR
EXISTS (SELECT 1 FROM ZEVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO WHERE
CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO AND CO.CODIGO_CONTA_CONTABIL =
:CONTA)) ORDER BY 1;

-- The lookup of the accounts the request may take, when the classification is unified: the
-- builder writes those accounts (regras.sql) between the two parts.
-- part: PesquisaContasPermitidas
--| SELECT P.DESCRICAO "Descrição", P.CODIGO "Código" FROM (
-- part: FimDaPesquisaContasPermitidas
--| ) P

-- The active financial accounts, when the classification is not unified.
-- name: PesquisaEmpenhos
-- binds: :WordSearch
SELECT DESCRICAO "Descrição", CODIGO_EMPENHO "Código" FROM ZEVRA_GER.EMPENHO
WHERE ATIVO = 1 AND TIPO_EMPENHO_FINANCEIRO = 1 AND UPPER(DESCRICAO) LIKE
:WordSearch ORDER BY DESCRICAO;

-- name: ObjetoAtivo
-- binds: :OBJETO
SELECT 1 FROM ZEVRA_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :OBJETO AND
ATIVO = 1;

-- name: ObjetoDaRegraDoGrupo
-- binds: :FAMILIA, :GRUPO, :EMPENHO
SELECT CODIGO_OBJETO_CUSTO FROM ZEVRA_MAT.GRUPO_OBJETO_EMPENHO WHERE CODIGO_FAMILIA =
:FAMILIA AND CODIGO_GRUPO = :GRUPO AND CODIGO_EMPENHO = :EMPENHO AND
CODIGO_OBJETO_CUSTO IS NOT NULL;

-- name: EmpenhoAtivo
-- binds: :EMPENHO
SELECT ATIVO FROM ZEVRA_GER.EMPENHO WHERE CODIGO_EMPENHO = :EMPENHO;

-- name: FamiliaGrupoDoMaterial
-- binds: :MATERIAL
SELECT CODIGO_FAMILIA, CODIGO_GRUPO FROM ZEVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL =
:MATERIAL;
