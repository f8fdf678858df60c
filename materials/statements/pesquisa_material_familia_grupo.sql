-- The statement of the material search by family and group.

-- name: Q_Material
-- binds: :CODIGO_FAMILIA, :CODIGO_GRUPO, :CODIGO_MATERIAL
SELECT /*PRG #4773*/ 0 SELECIONA, M.CODIGO_MATERIAL, M.NOME, M.CODIGO_FAMILIA, M.FAMILIA,
       M.CODIGO_GRUPO, M.GRUPO
  FROM ZEVRA_MAT.V_MATERIAL M
 WHERE (:CODIGO_FAMILIA = 0 OR M.CODIGO_FAMILIA = :CODIGO_FAMILIA)
   AND (:CODIGO_GRUPO = 0 OR M.CODIGO_GRUPO = :CODIGO_GRUPO)
   AND (:CODIGO_MATERIAL = 0 OR M.CODIGO_MATERIAL = :CODIGO_MATERIAL)
   AND NOT EXISTS (SELECT 1 FROM ZEVRA_MAT.MATERIAL_SAIDA_CODBARRAS S
                    WHERE S.CODIGO_MATERIAL = M.CODIGO_MATERIAL)
 ORDER BY TO_NUMBER(M.CODIGO_FAMILIA), TO_NUMBER(M.CODIGO_GRUPO), M.CODIGO_MATERIAL;

-- The families by name, in the word-search lookup.
-- name: FamiliasDaPesquisa
-- binds: :WORDSEARCH
SELECT Nome "Descrição", Codigo_Familia "Código"
  FROM ZEVRA_MAT.Familia
 WHERE UPPER(Nome) LIKE :wordsearch
 ORDER BY Nome;

-- The groups of the family chosen, by name.
-- name: GruposDaPesquisa
-- binds: :CODIGO_FAMILIA, :WORDSEARCH
SELECT Nome "Descrição", Codigo_Grupo "Código"
  FROM ZEVRA_MAT.grupo
 WHERE codigo_familia = :CODIGO_FAMILIA
   AND UPPER(Nome) LIKE :wordsearch
 ORDER BY Nome;

-- A material unticked leaves the IN-list of the ticked ones.
-- name: DesmarcaMaterial
-- binds: :CHAVE, :NUMERO
DELETE FROM ZEVRA.CLAUSULA_IN WHERE CHAVE = :CHAVE AND NUMERO = :NUMERO;

-- The materials of the lookup; the builder adds the family and group chosen, then the order.
-- part: MateriaisDaPesquisa
--| SELECT Codigo_Material "Código", Nome "Material"
--|   FROM ZEVRA_MAT.MATERIAL
