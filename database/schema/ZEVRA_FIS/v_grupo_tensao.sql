-- The voltage groups and subgroups of the electricity tariff (group A supplied at 2.3 kV or
-- more, group B below it): a fixed list, so a view over DUAL. Code 5 reads "A4 - 2,3 a 25 kV".
CREATE VIEW ZEVRA_FIS.V_GRUPO_TENSAO (CODIGO, DESCRICAO) AS
SELECT 1, 'A1 - 230 kV ou mais' FROM DUAL
UNION ALL SELECT 2, 'A2 - 88 a 138 kV' FROM DUAL
UNION ALL SELECT 3, 'A3 - 69 kV' FROM DUAL
UNION ALL SELECT 4, 'A3a - 30 a 44 kV' FROM DUAL
UNION ALL SELECT 5, 'A4 - 2,3 a 25 kV' FROM DUAL
UNION ALL SELECT 6, 'AS - Subterrâneo' FROM DUAL
UNION ALL SELECT 7, 'B1 - Residencial' FROM DUAL
UNION ALL SELECT 8, 'B2 - Rural' FROM DUAL
UNION ALL SELECT 9, 'B3 - Demais classes' FROM DUAL
UNION ALL SELECT 10, 'B4 - Iluminação pública' FROM DUAL;
