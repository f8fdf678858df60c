-- The code fields of the tabs "Geral", "Requisições" and "Normativa BRC": each lookup, and the
-- reading of a typed code (the description first).

-- name: GeralEspeciesTitulo
-- binds: none
SELECT /*PRG #4773*/ CODIGO_ESPECIE "Código", DESCRICAO "Descrição"
  FROM ZEVRA_FIN.ESPECIE_TITULO ORDER BY CODIGO_ESPECIE;

-- name: EspecieTitulo
-- binds: :CODIGO
SELECT DESCRICAO FROM ZEVRA_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = :CODIGO;

-- name: GeralLayoutsEtiqueta
-- binds: none
SELECT /*PRG #4773*/ ID_LAYOUT_EXP "Código", DESCRICAO "Descrição"
  FROM ZEVRA_VEN.LAYOUT_EXP WHERE ATIVO = 1 ORDER BY ID_LAYOUT_EXP;

-- Active or not: the check refuses an inactive layout before it reads it.
-- name: GeralLayoutEtiqueta
-- binds: :CODIGO
SELECT DESCRICAO FROM ZEVRA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = :CODIGO;

-- The active blocking reasons of materials.
-- name: GeralMotivosBloqueio
-- binds: none
SELECT /*PRG #4773*/ ID_MOTIVO_BLOQUEIO_MATERIAL "Código", DESCRICAO "Descrição"
  FROM ZEVRA_MAT.MOTIVO_BLOQUEIO_MATERIAL
 WHERE ATIVO = 1 AND TIPO = 'B'
 ORDER BY ID_MOTIVO_BLOQUEIO_MATERIAL;

-- name: GeralMotivoBloqueio
-- binds: :CODIGO
SELECT DESCRICAO FROM ZEVRA_MAT.MOTIVO_BLOQUEIO_MATERIAL
 WHERE ID_MOTIVO_BLOQUEIO_MATERIAL = :CODIGO AND ATIVO = 1 AND TIPO = 'B';

-- The warehouses of the row's company (0 while it has none); the lookup writes the company in
-- (a lookup binds no values).
-- name: Almoxarifados
-- binds: :EMPRESA
SELECT /*PRG #4773*/ CODIGO_ALMOXARIFADO "Código", NOME "Descrição"
  FROM ZEVRA_MAT.V_ALMOXARIFADO
 WHERE CODIGO_EMPRESA = :EMPRESA
 ORDER BY CODIGO_ALMOXARIFADO;

-- name: Almoxarifado
-- binds: :CODIGO, :EMPRESA
SELECT NOME FROM ZEVRA_MAT.V_ALMOXARIFADO
 WHERE CODIGO_ALMOXARIFADO = :CODIGO AND CODIGO_EMPRESA = :EMPRESA;

-- A code typed in place of the stored id: the description, then the id.
-- name: BrcSetores
-- binds: none
SELECT /*PRG #4773*/ CODIGO_SETOR "Código", DESCRICAO "Descrição"
  FROM ZEVRA_PCP.SETOR_INDUSTRIA
 WHERE ATIVO = 1
 ORDER BY CODIGO_SETOR;

-- name: BrcSetor
-- binds: :CODIGO
SELECT DESCRICAO, ID_SETOR_INDUSTRIA FROM ZEVRA_PCP.SETOR_INDUSTRIA
 WHERE CODIGO_SETOR = :CODIGO AND ATIVO = 1;

-- name: BrcMotivosBloqueio
-- binds: none
SELECT /*PRG #4773*/ CODIGO_MOTIVO_BLOQUEIO "Código", DESCRICAO "Descrição"
  FROM ZEVRA_PCP.MOTIVO_BLOQUEIO
 WHERE ATIVO = 1 AND TIPO = 'B'
 ORDER BY CODIGO_MOTIVO_BLOQUEIO;

-- name: BrcMotivoBloqueio
-- binds: :CODIGO
SELECT DESCRICAO, ID_MOTIVO_BLOQUEIO FROM ZEVRA_PCP.MOTIVO_BLOQUEIO
 WHERE CODIGO_MOTIVO_BLOQUEIO = :CODIGO AND ATIVO = 1 AND TIPO = 'B';

-- The templates of the purchasing notifications, for the auto-text selectors.
-- name: AutoTextosCompras
-- binds: none
SELECT ID_AUTO_TEXTO "Código", NOME "Descrição", ASSUNTO "Assunto"
  FROM ZEVRA.AUTO_TEXTO
 WHERE ID_PROCESSO_NOTIFICACAO = 2
 ORDER BY ID_AUTO_TEXTO;

-- name: AutoTextoCompras
-- binds: :CODIGO
SELECT NOME FROM ZEVRA.AUTO_TEXTO WHERE ID_AUTO_TEXTO = :CODIGO AND ID_PROCESSO_NOTIFICACAO = 2;
