-- The financial treatments of a return to a supplier, by code: AD advance, AB abatement of a
-- title, TR receivable title, OC occurrence on the payable titles, SD none.
CREATE VIEW ZEVRA_MAT.V_DEVOLUCAO_FINANCEIRA_DEFAULT (CODIGO, DESCRICAO) AS
SELECT 'AD', 'Gerar Adiantamento' FROM DUAL
UNION ALL SELECT 'AB', 'Abatimento de Título' FROM DUAL
UNION ALL SELECT 'TR', 'Gerar Título a Receber' FROM DUAL
UNION ALL SELECT 'OC', 'Gerar Ocorrência' FROM DUAL
UNION ALL SELECT 'SD', 'Sem Devolução Financeira' FROM DUAL;
