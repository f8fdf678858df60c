-- The code fields of the tab "DIFAL": the payable title's supplier, account and cost object.

-- name: DifalFornecedores
-- binds: none
SELECT RAZAO_SOCIAL "Razão Social", CODIGO_FORNECEDOR "Código" FROM ZEVRA_MAT.FORNECEDOR;

-- name: DifalFornecedor
-- binds: :CODIGO
SELECT RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR_DIFAL FROM ZEVRA_MAT.FORNECEDOR
 WHERE CODIGO_FORNECEDOR = :CODIGO;

-- The accounts of the tab: visible to finance, of the last level, of the company chosen or of
-- its head office; the lookup writes the company in (a lookup binds no values).
-- name: DifalContas
-- binds: :EMPRESA
SELECT C.DESCRICAO "Descrição", C.CONTA "Conta" FROM ZEVRA_FIS.CONTA_CONTABIL C
 WHERE C.ATIVA = 1 AND C.VISIVEL_FINANCEIRO = 1
   AND ZEVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0
   AND (C.CODIGO_EMPRESA = :EMPRESA OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA
        FROM ZEVRA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))
 ORDER BY C.CLASSIFICACAO;

-- Active or not: the check refuses an inactive account with a message of its own.
-- name: DifalConta
-- binds: :CODIGO, :EMPRESA
SELECT C.DESCRICAO DESC_CONTA_CONTABIL_DIFAL, C.CODIGO_CONTA_CONTABIL CONTA_CONTABIL_DIFAL, C.ATIVA
  FROM ZEVRA_FIS.CONTA_CONTABIL C
 WHERE C.CONTA = :CODIGO AND C.VISIVEL_FINANCEIRO = 1
   AND ZEVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0
   AND (C.CODIGO_EMPRESA = :EMPRESA OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA
        FROM ZEVRA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA));

-- The cost objects; under a unified chart the builder adds those the account allows.
-- name: DifalObjetosCusto
-- binds: none
SELECT O.DESCRICAO "Descrição", O.CODIGO_OBJETO_CUSTO "Código" FROM ZEVRA_GER.OBJETO_CUSTO O
 WHERE O.ATIVO = 1;

-- name: DifalObjetoCusto
-- binds: :CODIGO
SELECT O.DESCRICAO DESCRICAO_OBJETO_CUSTO_DIFAL, O.ATIVO FROM ZEVRA_GER.OBJETO_CUSTO O
 WHERE O.CODIGO_OBJETO_CUSTO = :CODIGO;

-- Under a unified chart: the DIFAL account's cost centre flag and how many cost objects are
-- linked to it, of the accounts the tab offers.
-- name: ContaDifalComObjetos
-- binds: :CONTA, :EMPRESA
SELECT C.POSSUI_CENTRO_CUSTO, C.CODIGO_CONTA_CONTABIL,
       (SELECT COUNT(*) FROM ZEVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO L
         WHERE L.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) VINCULADOS
  FROM ZEVRA_FIS.CONTA_CONTABIL C
 WHERE C.ATIVA = 1 AND C.CONTA = :CONTA AND C.VISIVEL_FINANCEIRO = 1
   AND ZEVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0
   AND (C.CODIGO_EMPRESA = :EMPRESA OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA
        FROM ZEVRA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA));

-- The cost objects linked to that account, added to the cost objects' lookup and reading; the
-- builder writes the account's internal code and the closing parenthesis.
-- part: ObjetosCustoDaContaDifal
--|  AND O.CODIGO_OBJETO_CUSTO IN (SELECT L.CODIGO_OBJETO_CUSTO FROM ZEVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO L WHERE L.CODIGO_CONTA_CONTABIL =
