-- The shared reads of the request rules (solicitacao_compra_regras.cpp): the pieces that the
-- material and account lookups and checks are put together from.

-- The account chosen by its number among those of the company and of the companies it is a
-- branch of, with its cost centre and cost objects.
-- name: ClassificacaoDaConta
-- binds: :EMPENHO, :EMPRESA
SELECT C.CODIGO_CONTA_CONTABIL, C.POSSUI_CENTRO_CUSTO, (SELECT COUNT(*)
FROM ZEVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O WHERE O.CODIGO_CONTA_CONTABIL
= C.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO, (SELECT MIN(O.CODIGO_OBJETO_CUSTO)
FROM ZEVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O WHERE
O.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) OBJETO_CUSTO FROM
ZEVRA_FIS.CONTA_CONTABIL C WHERE C.CONTA = :EMPENHO AND (C.CODIGO_EMPRESA = :EMPRESA
OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZEVRA_FIS.FILIAL F
WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA)) ORDER BY C.CODIGO_CONTA_CONTABIL;

-- The ledger accounts of a company and of the companies it is a branch of.
-- part: ContasDaEmpresa
--| (C.CODIGO_EMPRESA = :EMPRESA OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM
--| ZEVRA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))

-- A last-level account of the company's whose number is the column the builder writes
-- between the two parts.
-- part: ContaFolha
--| EXISTS (SELECT 1 FROM ZEVRA_FIS.CONTA_CONTABIL C WHERE C.CONTA =
-- part: ContaFolhaSemFilhos
--|  AND ZEVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0 AND

-- The material is blocked: the condition after it is the one of a material not blocked.
-- part: MaterialBloqueado
--| SELECT 1 FROM ZEVRA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL =
--| :MATERIAL AND NOT

-- The material M's last blocking history row is no block.
-- part: MaterialNaoBloqueado
--| NOT EXISTS (SELECT 1 FROM ZEVRA_MAT.HISTORICO_BLOQUEIO_MATERIAL H WHERE
--| H.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND H.TIPO = 'B' AND H.DATA = (SELECT
--| MAX(H2.DATA) FROM ZEVRA_MAT.HISTORICO_BLOQUEIO_MATERIAL H2 WHERE
--| H2.CODIGO_MATERIAL = M.CODIGO_MATERIAL))

-- The stock rows of the materials of active groups the user may request from, for a head
-- the caller writes; a stock request takes no material of direct application only, and a
-- storeroom given follows its part.
-- part: MateriaisSolicitaveis
--| FROM ZEVRA_MAT.ESTOQUE E
--| JOIN ZEVRA_MAT.V_ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO
--| LEFT JOIN ZEVRA_MAT.ENDERECO_ALMOXARIFADO EA ON EA.ID_ENDERECO_ALMOXARIFADO =
--| E.ID_ENDERECO_ALMOXARIFADO
--| JOIN ZEVRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = E.CODIGO_MATERIAL
--| JOIN ZEVRA_MAT.GRUPO G ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO =
--| M.CODIGO_GRUPO AND G.ATIVO = 1
--| JOIN ZEVRA_MAT.GRUPO_USUARIO GU ON GU.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND
--| GU.CODIGO_GRUPO = M.CODIGO_GRUPO AND GU.USUARIO = TRIM(USER) AND GU.SOLICITA_COMPRA = 1
--| WHERE 1 = 1
-- part: SoMateriaisDeEstoque
--|  AND NVL(M.APLICACAO_DIRETA, 0) = 0
-- part: NoAlmoxarifado
--|  AND E.CODIGO_ALMOXARIFADO =

-- The material can be requested: its stock rows, as above, follow the head.
-- part: MaterialSolicitavel
--| SELECT 1
-- part: OMaterial
--|  AND M.CODIGO_MATERIAL = :MATERIAL

-- The accounts a request of the material's family and group may take: the group's own list
-- (its rules, its one account, or every active one when it allows them all), each a
-- last-level account of the company's, marked '1'; without such a list, every active
-- financial last-level account of the company's, marked '0'. The words typed, when the
-- lookup searches, follow each list's accounts; whether the group has a list of its own does
-- not depend on them.
-- part: ContasDoGrupo
--| SELECT R.CODIGO_EMPENHO FROM ZEVRA_MAT.GRUPO_OBJETO_EMPENHO R JOIN
--| ZEVRA_GER.EMPENHO E ON E.CODIGO_EMPENHO = R.CODIGO_EMPENHO WHERE
--| R.CODIGO_FAMILIA = :FAMILIA AND R.CODIGO_GRUPO = :GRUPO
-- part: ContaUnicaDoGrupo
--|  UNION SELECT G.CODIGO_EMPENHO FROM ZEVRA_MAT.GRUPO G JOIN ZEVRA_GER.EMPENHO E ON
--| E.CODIGO_EMPENHO = G.CODIGO_EMPENHO WHERE G.CODIGO_FAMILIA = :FAMILIA AND
--| G.CODIGO_GRUPO = :GRUPO AND G.PERMITE_TODAS_CONTAS_CONSUMO = 0
-- part: TodasAsContasDoGrupo
--|  UNION SELECT E.CODIGO_EMPENHO FROM ZEVRA_GER.EMPENHO E JOIN ZEVRA_MAT.GRUPO G ON
--| G.CODIGO_FAMILIA = :FAMILIA AND G.CODIGO_GRUPO = :GRUPO AND
--| G.PERMITE_TODAS_CONTAS_CONSUMO = 1 WHERE E.ATIVO = 1
-- part: ContasPalavras
--|  AND UPPER(E.DESCRICAO) LIKE :WordSearch
-- part: ContasPropriasDe
--| SELECT '1' MENSAGEM, P.CODIGO_EMPENHO FROM (
-- part: ContasPropriasDaEmpresa
--| ) P WHERE
-- part: ContasPermitidas
--| SELECT E.DESCRICAO, L.CODIGO_EMPENHO CODIGO, L.MENSAGEM FROM (
-- part: ContasDaEmpresaSemLista
--|  UNION SELECT '0' MENSAGEM, E.CODIGO_EMPENHO FROM ZEVRA_GER.EMPENHO E WHERE E.ATIVO
--| = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND
-- part: SemListaPropria
--|  AND NOT EXISTS (
-- part: ContasPermitidasPorMensagem
--| )) L JOIN ZEVRA_GER.EMPENHO E ON E.CODIGO_EMPENHO = L.CODIGO_EMPENHO WHERE
--| (:CODIGO_EMPENHO IS NULL OR L.CODIGO_EMPENHO = :CODIGO_EMPENHO) ORDER BY L.MENSAGEM
--| DESC, L.CODIGO_EMPENHO
