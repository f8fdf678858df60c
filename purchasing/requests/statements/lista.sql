-- The request list's filters and the requests' lookups and reads.

-- The companies the user may see, and "<Todos>".
-- name: EmpresasDaLista
-- binds: none
SELECT 0 CODIGO_EMPRESA, '<Todos>' RAZAO_SOCIAL FROM DUAL
UNION ALL
SELECT CODIGO_EMPRESA, '(' || TRIM(TO_CHAR(CODIGO_EMPRESA, '09')) || ') ' || RAZAO_SOCIAL
  FROM ZEVRA_FIS.EMPRESA
 WHERE ZEVRA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1
 ORDER BY 2;

-- The material's standard storeroom, 0 when it has none.
-- name: AlmoxarifadoPadrao
-- binds: :CODIGO_MATERIAL
SELECT NVL(CODIGO_ALMOXARIFADO, 0) CODIGO_ALMOXARIFADO FROM ZEVRA_MAT.MATERIAL
 WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL;

-- A material, not a service, of direct application only.
-- name: MaterialDeAplicacaoDireta
-- binds: :MATERIAL
SELECT 1 FROM ZEVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :MATERIAL AND TIPO_MATERIAL
<> 'S' AND APLICACAO_DIRETA = 1;

-- The write-off of the requests of the numbers, or its undoing; the builder lists a bind for
-- each number after the last part, and closes the list.
-- part: BaixaDeSolicitacoes
--| UPDATE ZEVRA_MAT.SOLICITACAO_COMPRA SET DATA_BAIXA = SYSDATE, USUARIO_BAIXA = :USUARIO
-- part: EstornoDeBaixa
--| UPDATE ZEVRA_MAT.SOLICITACAO_COMPRA SET DATA_BAIXA = NULL, USUARIO_BAIXA = NULL
-- part: SolicitacoesDaLista
--|  WHERE NUMERO_SOLICITACAO IN (
