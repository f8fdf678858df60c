-- The connection types of an electricity bill, as the distributors bill them: a fixed list,
-- so a view over DUAL rather than a table nobody maintains. Code 3 reads "Trifásico".
CREATE VIEW ZEVRA_FIS.V_TIPO_LIGACAO (CODIGO, DESCRICAO) AS
SELECT 1, 'Monofásico' FROM DUAL
UNION ALL SELECT 2, 'Bifásico' FROM DUAL
UNION ALL SELECT 3, 'Trifásico' FROM DUAL;
