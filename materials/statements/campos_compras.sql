-- The code fields of the tab "Compras" (the auto-text selectors' are in campos_geral.sql): the
-- employee of the automatic requests and the purchase order advance's company, species,
-- account and cost object.

-- The employees by name, in the word-search lookup.
-- name: Funcionarios
-- binds: :WORDSEARCH
SELECT F.NOME "Nome", F.CODIGO_FUNCIONARIO "Código"
  FROM ZEVRA_RH.FUNCIONARIO F
  JOIN ZEVRA_VEN.V_ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE
 WHERE F.NOME LIKE :WORDSEARCH
 ORDER BY F.NOME;

-- An employee with the entity that must be active.
-- name: Funcionario
-- binds: :CODIGO
SELECT NOME, ID_ENTIDADE FROM ZEVRA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = :CODIGO;

-- name: Empresa
-- binds: :CODIGO
SELECT RAZAO_SOCIAL FROM ZEVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO;

-- name: ObjetoCusto
-- binds: :CODIGO
SELECT DESCRICAO FROM ZEVRA_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :CODIGO AND ATIVO = 1;

-- The active last-level accounts of the row's company or of the companies it is a branch of;
-- the lookup writes the company in (a lookup binds no values).
-- name: ContasAdiantamentoCompras
-- binds: :EMPRESA
SELECT C.CONTA "Conta", C.CLASSIFICACAO "Classificação", C.DESCRICAO "Descrição"
  FROM ZEVRA_FIS.CONTA_CONTABIL C
 WHERE C.ATIVA = 1
   AND ZEVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0
   AND (C.CODIGO_EMPRESA = :EMPRESA
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZEVRA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))
 ORDER BY C.CLASSIFICACAO;

-- One of those by its number: its description, internal code and cost centre flag.
-- name: ContaAdiantamentoCompras
-- binds: :EMPRESA, :CODIGO
SELECT C.DESCRICAO, C.CODIGO_CONTA_CONTABIL, C.POSSUI_CENTRO_CUSTO FROM ZEVRA_FIS.CONTA_CONTABIL C
 WHERE C.ATIVA = 1 AND ZEVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0
   AND (C.CODIGO_EMPRESA = :EMPRESA OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA
        FROM ZEVRA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA)) AND C.CONTA = :CODIGO;
