-- The accounts, commitments and cost objects of a distribution row: the checks of a code
-- typed and the lookups (conta_contabil_distribuicao.cpp, empenho_distribuicao.cpp,
-- objeto_custo_distribuicao.cpp). The conditions that the checks and the lookups share are
-- parts their builders put together, writing the company or material after a part that ends
-- with "=": a bind in a check, a number in a lookup, whose statement holds no parameters.

-- An account of the company, or of the head office it is a branch of.
-- part: ContaDaEmpresa
--| (C.CODIGO_EMPRESA =

-- part: OuDaMatriz
--|  OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZEVRA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL =

-- part: FimDaEmpresaOuMatriz
--| ))

-- The account of a commitment, with its cost object when it allows one only; the company's
-- own account comes before its head office's.
-- part: ContaContabilDoEmpenho
--| SELECT C.CODIGO_CONTA_CONTABIL, C.POSSUI_CENTRO_CUSTO, (SELECT COUNT(*) FROM ZEVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO P WHERE P.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO, O.CODIGO_OBJETO_CUSTO, O.DESCRICAO FROM ZEVRA_FIS.CONTA_CONTABIL C JOIN ZEVRA_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CONTA LEFT JOIN ZEVRA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = (SELECT MAX(P.CODIGO_OBJETO_CUSTO) FROM ZEVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO P WHERE P.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL HAVING COUNT(*) = 1) WHERE C.CONTA = :EMPENHO AND

-- part: ContaDaEmpresaPrimeiro
--|  ORDER BY CASE WHEN C.CODIGO_EMPRESA = :EMPRESA THEN 0 ELSE 1 END

-- An active cost object the account allows.
-- name: ObjetoNaConta
-- binds: :CONTA, :OBJETO
SELECT 1 FROM ZEVRA_GER.OBJETO_CUSTO O JOIN ZEVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO P ON P.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO WHERE P.CODIGO_CONTA_CONTABIL = :CONTA AND O.CODIGO_OBJETO_CUSTO = :OBJETO AND O.ATIVO = 1;

-- The commitment typed, when it meets the condition that follows.
-- part: EmpenhoDoCodigo
--| SELECT 1 FROM ZEVRA_GER.EMPENHO E WHERE E.CODIGO_EMPENHO = :EMPENHO AND

-- In the unified chart of accounts: an active financial commitment of an expense or investment
-- group whose account is the company's and has no children.
-- part: ContaUnificada
--| E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND EXISTS (SELECT 1 FROM ZEVRA_GER.GRUPO_EMPENHO G JOIN ZEVRA_FIS.CONTA_CONTABIL C ON C.CODIGO_GRUPO_EMPENHO = G.CODIGO_GRUPO_EMPENHO WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('D', 'I') AND C.CONTA = E.CODIGO_EMPENHO AND

-- part: ContaSemFilhas
--|  AND ZEVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0)

-- A direct application: an active commitment (of an expense or investment group in the lookup)
-- that the material's group allows: its own one, one linked to its family and group when it has
-- none, or every one.
-- part: EmpenhoAtivo
--| E.ATIVO = 1

-- part: EmpenhoDeDespesaOuInvestimento
--|  AND EXISTS (SELECT 1 FROM ZEVRA_GER.GRUPO_EMPENHO GE WHERE GE.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND GE.TIPO IN ('D', 'I'))

-- part: EmpenhoDoGrupoDoMaterial
--|  AND EXISTS (SELECT 1 FROM ZEVRA_MAT.MATERIAL M JOIN ZEVRA_MAT.GRUPO G ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO WHERE M.CODIGO_MATERIAL =

-- part: EmpenhoPermitidoNoGrupo
--|  AND ((G.CODIGO_EMPENHO = E.CODIGO_EMPENHO AND G.PERMITE_TODAS_CONTAS_CONSUMO = 0) OR (G.CODIGO_EMPENHO IS NULL AND G.PERMITE_TODAS_CONTAS_CONSUMO = 0 AND EXISTS (SELECT 1 FROM ZEVRA_MAT.GRUPO_OBJETO_EMPENHO GO WHERE GO.CODIGO_FAMILIA = G.CODIGO_FAMILIA AND GO.CODIGO_GRUPO = G.CODIGO_GRUPO AND GO.CODIGO_EMPENHO = E.CODIGO_EMPENHO)) OR G.PERMITE_TODAS_CONTAS_CONSUMO = 1))

-- Stock without the unified chart: an active financial commitment of an expense or investment
-- group linked in the company to a cost object of the user's employee record.
-- part: EmpenhoDoFuncionario
--| E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND EXISTS (SELECT 1 FROM ZEVRA_GER.GRUPO_EMPENHO GE WHERE GE.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND GE.TIPO IN ('D', 'I')) AND EXISTS (SELECT 1 FROM ZEVRA_GER.EMPENHO_CONTA EC JOIN ZEVRA_GER.OBJETO_CUSTO_FUNCIONARIO OCF ON OCF.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO JOIN ZEVRA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO WHERE EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO AND EC.CODIGO_EMPRESA =

-- part: FuncionarioDoUsuario
--|  AND F.USERNAME = USER)

-- The lookups' heads, before the condition, and their ending.
-- part: PesquisaContasContabeis
--| SELECT E.DESCRICAO "Descrição", E.CODIGO_EMPENHO "Conta Contábil" FROM ZEVRA_GER.EMPENHO E WHERE

-- part: PesquisaEmpenhosDoFuncionario
--| SELECT E.DESCRICAO "Descrição", E.CODIGO_EMPENHO "Código Empenho" FROM ZEVRA_GER.EMPENHO E WHERE

-- part: EmpenhosPorDescricao
--|  ORDER BY E.DESCRICAO

-- The descriptions of an active commitment and of an active cost object, read by their key
-- (shell::ValorDaChave).
-- name: DescricaoEmpenhoAtivo
-- binds: :1
SELECT DESCRICAO FROM ZEVRA_GER.EMPENHO WHERE CODIGO_EMPENHO = :1
AND (ATIVO = 1);

-- name: DescricaoObjetoCustoAtivo
-- binds: :1
SELECT DESCRICAO FROM ZEVRA_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :1
AND (ATIVO = 1);

-- name: ObjetoCustoDoCodigo
-- binds: :OBJETO
SELECT DESCRICAO, ATIVO FROM ZEVRA_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :OBJETO;

-- The active cost objects the account allows, for the lookup when it allows more than one.
-- part: ObjetosCustoDaConta
--| SELECT O.CODIGO_OBJETO_CUSTO "Objeto Custo", O.DESCRICAO "Descrição" FROM ZEVRA_GER.OBJETO_CUSTO O JOIN ZEVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO P ON P.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO WHERE O.ATIVO = 1 AND P.CODIGO_CONTA_CONTABIL =

-- part: ObjetosPorCodigo
--|  ORDER BY O.CODIGO_OBJETO_CUSTO

-- Every active cost object, for the lookup otherwise.
-- name: PesquisaObjetosCustoAtivos
-- binds: none
SELECT CODIGO_OBJETO_CUSTO "Código", DESCRICAO "Descrição" FROM ZEVRA_GER.OBJETO_CUSTO WHERE ATIVO = 1 ORDER BY CODIGO_OBJETO_CUSTO;
