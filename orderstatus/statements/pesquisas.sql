-- The status window's lookups that follow the filters (pesquisas_consulta.cpp). The shared
-- lookup window takes SQL text, so they are built at run time: their heads are statements of
-- their own, the conditions and endings parts ("--|" lines, which the console takes for
-- comments), each ending where the builder writes a number or a date.

-- The receipts entered in the period, of the supplier and of the company when set.
-- name: PesquisaNotasEntrada
-- binds: none
SELECT N.SEQUENCIAL_NOTA_ENTRADA "Chave", N.NUMERO_NOTA "Nota Entrada",
       N.SERIE "Série", N.DATA_EMISSAO "Data", N.CODIGO_FORNECEDOR "Fornecedor",
       F.RAZAO_SOCIAL "Razão Social"
  FROM ZEVRA_MAT.NOTA_ENTRADA N
  LEFT JOIN ZEVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR;
-- part: NotaEntradaNoPeriodo
--|  WHERE N.DATA_ENTRADA BETWEEN
-- part: NotaEntradaDoFornecedor
--|    AND N.CODIGO_FORNECEDOR =
-- part: NotaEntradaDaEmpresa
--|    AND N.CODIGO_EMPRESA =
-- part: NotasEntradaPorNumero
--|  ORDER BY N.NUMERO_NOTA

-- The orders the user may see, of the supplier, year and company when set.
-- name: PesquisaOrdensCompra
-- binds: none
SELECT DISTINCT O.NUMERO_ORDEM_COMPRA "Número", O.ANO_ORDEM_COMPRA "Ano"
  FROM ZEVRA_MAT.ORDEM_COMPRA O
 WHERE ZEVRA.PERMISSAO_EMPRESA(O.CODIGO_EMPRESA) = 1;
-- part: OrdemCompraDoFornecedor
--|    AND O.CODIGO_FORNECEDOR =
-- part: OrdemCompraDoAno
--|    AND O.ANO_ORDEM_COMPRA =
-- part: OrdemCompraDaEmpresa
--|    AND O.CODIGO_EMPRESA =
-- Only the orders delivered by a receipt of the number, entered in the period, of the
-- company and supplier set, else of the order's own.
-- part: OrdemCompraEntregueNaNota
--|    AND EXISTS (SELECT 1 FROM ZEVRA_MAT.ORDEM_COMPRA_ENTREGUE E
--|                  JOIN ZEVRA_MAT.NOTA_ENTRADA N
--|                    ON N.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA
--|                 WHERE E.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA
--|                   AND E.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
--|                   AND N.NUMERO_NOTA =
-- part: NotaDaOrdemNoPeriodo
--|                   AND N.DATA_ENTRADA BETWEEN
-- part: NotaDaOrdemDaEmpresa
--|                   AND N.CODIGO_EMPRESA =
-- part: EmpresaDaOrdem
--| O.CODIGO_EMPRESA
-- part: NotaDaOrdemDoFornecedor
--|                   AND N.CODIGO_FORNECEDOR =
-- part: FornecedorDaOrdem
--| O.CODIGO_FORNECEDOR

-- The requisitions the user may see, of the material, company and year when set.
-- name: PesquisaSolicitacoes
-- binds: none
SELECT NUMERO_SOLICITACAO "Número Solicitação", ANO_SOLICITACAO "Ano"
  FROM ZEVRA_MAT.SOLICITACAO_COMPRA
 WHERE ZEVRA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1;
-- part: SolicitacaoDoMaterial
--|    AND CODIGO_MATERIAL =
-- part: SolicitacaoDaEmpresa
--|    AND CODIGO_EMPRESA =
-- part: SolicitacaoDoAno
--|    AND ANO_SOLICITACAO =

-- The order and requisition lookups' ending.
-- part: PorAnoENumero
--|  ORDER BY 2, 1
