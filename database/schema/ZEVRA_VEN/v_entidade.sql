-- The entities, active or not, as the pickers join them: a supplier is offered only when it
-- has an entity here, and the picker then tests ATIVA itself (an empty ATIVA reads 0).
CREATE VIEW ZEVRA_VEN.V_ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, CNPJ_CPF, FONE,
    FAX, E_MAIL, ATIVA) AS
SELECT E.ID_ENTIDADE, E.CODIGO_ENTIDADE, E.NOME, E.FANTASIA, E.CNPJ_CPF, E.FONE, E.FAX,
       E.E_MAIL, NVL(E.ATIVA, 0)
  FROM ZEVRA_VEN.ENTIDADE E;
