-- The purchase payment terms: their groups, instalments and ways of payment.

-- The global terms' group and each supplier's that has terms of its own.
-- name: GruposDeCondicoes
-- binds: none
SELECT 0 ORDEM, 0 CODIGO_FORNECEDOR, 'Globais' RAZAO_SOCIAL FROM DUAL
UNION ALL
SELECT DISTINCT 1 ORDEM, F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL
  FROM ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA C, ZEVRA_MAT.FORNECEDOR F
 WHERE F.CODIGO_FORNECEDOR = C.CODIGO_FORNECEDOR
 ORDER BY 1, 3;

-- The terms' instalments' percentages but one.
-- name: SomaDosPercentuais
-- binds: :ID_CONDICAO_PAGAMENTO_COMPRA, :EXCETO
SELECT ROUND(NVL(SUM(PERCENTUAL_PAGAMENTO), 0), 2) SOMA
  FROM ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM
 WHERE ID_CONDICAO_PAGAMENTO_COMPRA = :ID_CONDICAO_PAGAMENTO_COMPRA
   AND ID_CONDICAO_PAGAMENTO_COMPRA_I <> :EXCETO;

-- name: FormaDePagamento
-- binds: :CODIGO
SELECT DESCRICAO, DATA, TIPO FROM ZEVRA_MAT.FORMA_PAGAMENTO
 WHERE CODIGO_FORMA_PAGAMENTO = :CODIGO;

-- name: PesquisaFormasDePagamento
-- binds: none
SELECT CODIGO_FORMA_PAGAMENTO "Código", DESCRICAO "Descrição"
  FROM ZEVRA_MAT.FORMA_PAGAMENTO
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY DESCRICAO;

-- The active suppliers, for the lookup window's filter and order.
-- name: PesquisaFornecedoresAtivos
-- binds: none
SELECT F.CODIGO_FORNECEDOR "Código", F.RAZAO_SOCIAL "Razão Social"
  FROM ZEVRA_MAT.FORNECEDOR F, ZEVRA_VEN.V_ENTIDADE E
 WHERE E.ID_ENTIDADE = F.ID_ENTIDADE
   AND F.SITUACAO = 'A'
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY F.RAZAO_SOCIAL;

-- The uses that keep a term: its key in a quotation's participants, in the terms a participant
-- accepted, in a supplier's contracts.
-- name: UsoEmParticipantes
-- binds: :ID
SELECT 1 FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR WHERE ID_CONDICAO_PAGAMENTO_COMPRA = :ID;

-- name: UsoEmCondicoesAceitas
-- binds: :ID
SELECT 1 FROM ZEVRA_MAT.COTACAO_COMPRA_FORMA_PAGAR WHERE ID_CONDICAO_PAGAMENTO_COMPRA = :ID;

-- name: UsoEmContratos
-- binds: :ID
SELECT 1 FROM ZEVRA_MAT.CONTRATO_FORNECEDOR WHERE ID_CONDICAO_PAGAMENTO_COMPRA = :ID;
