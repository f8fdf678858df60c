-- What the window bases read: the user's rights, the companies, an empty criteria row, the
-- translated error and the accounting inconsistencies.

-- name: InconsistenciasContabeis
-- binds: none
SELECT I.*, SUBSTR(I.DESCRICAO_ERRO, 1, 250) DESCRICAO
  FROM ZEVRA_FIS.INCONSISTENCIA_CONTABILIZACAO I
 ORDER BY I.DATA, I.ESPECIE;

-- name: ZeraInconsistencias
-- binds: none
BEGIN  ZEVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE ZEVRA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;
/

-- The accounting inconsistencies an error left are recorded, or cleared.
-- name: GravaInconsistencias
-- binds: none
BEGIN  ZEVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;
/

-- The user's words for a database error.
-- name: TraducaoDoErro
-- binds: :1
select zevra.pkg_erro.mensagem_erro(:1) mensagem from dual;

-- name: EmpresasPermitidas
-- binds: none
SELECT CODIGO_EMPRESA, UF,
       '(' || TO_CHAR(CODIGO_EMPRESA, 'FM09') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL,
       RAZAO_SOCIAL DESC_EMPRESA_FATURAMENTO, FANTASIA NOME_FANTASIA
  FROM ZEVRA_FIS.EMPRESA
 WHERE ZEVRA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1
 ORDER BY RAZAO_SOCIAL;

-- The filter grid's empty row of criteria.
-- name: CriteriosVazios
-- binds: none
SELECT CAST(NULL AS VARCHAR2(2)) CONECTOR, CAST(NULL AS VARCHAR2(30)) CAMPO,
CAST(NULL AS VARCHAR2(15)) OPERADOR, CAST(NULL AS VARCHAR2(40)) VALOR1,
CAST(NULL AS VARCHAR2(40)) VALOR2 FROM DUAL WHERE 1 = 0;

-- Whether the user may not insert, change or delete.
-- name: DireitosDoUsuario
-- binds: none
SELECT NVL(zevra.pkg_zevra.get_NO_INSERT,0) NO_INSERT,
NVL(zevra.pkg_zevra.get_NO_UPDATE,0) NO_UPDATE,
NVL(zevra.pkg_zevra.get_NO_DELETE,0) NO_DELETE from DUAL;
