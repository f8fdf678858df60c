-- The situations a supplier can be in, a fixed list that ZEVRA_MAT.FORNECEDOR checks:
-- A ativo, B bloqueado (offered in no quotation), I inativo.
CREATE VIEW ZEVRA_MAT.SITUACAO_FORNECEDOR (SITUACAO, DESCRICAO) AS
SELECT 'A', 'Ativo' FROM DUAL
UNION ALL SELECT 'B', 'Bloqueado' FROM DUAL
UNION ALL SELECT 'I', 'Inativo' FROM DUAL;
