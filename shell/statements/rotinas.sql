-- The module's routines: its session, company, audit log, IN-list table and the lookups every
-- window uses.

-- name: EntidadeAtiva
-- binds: :id_entidade
SELECT ativa FROM zevra_ven.entidade WHERE id_entidade = :id_entidade;

-- name: LayoutExportacaoAtivo
-- binds: :id_layout_exp
SELECT ativo FROM zevra_ven.layout_exp WHERE id_layout_exp = :id_layout_exp;

-- name: NomeDaEmpresa
-- binds: :empresa
select RAZAO_SOCIAL NOME from ZEVRA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa;

-- name: EmpresaDaSessao
-- binds: none
select ZEVRA.PKG_ZEVRA.Get_Empresa EMPRESA from dual;

-- name: UsuarioDaSessao
-- binds: none
select USER from dual;

-- name: DataDoServidor
-- binds: none
select sysdate Data from dual;

-- name: LogotipoDaEmpresaDaSessao
-- binds: none
SELECT LOGOTIPO FROM ZEVRA_FIS.EMPRESA
 WHERE CODIGO_EMPRESA = ZEVRA.PKG_ZEVRA.GET_EMPRESA;

-- An action of a window in the audit log, committed on its own; a failure to log is no failure.
-- name: GravaLog
-- binds: :form, :action, :log
BEGIN
  INSERT INTO ZEVRA.LOG_ZEVRA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)
  VALUES (USER, sysdate, :form, :action, :log);
  commit;
EXCEPTION
  WHEN OTHERS THEN
    NULL;
END;
/

-- name: DefineEmpresa
-- binds: :empresa
BEGIN ZEVRA.PKG_ZEVRA.SET_EMPRESA(:empresa); END;
/

-- name: DefineParametrosNls
-- binds: none
BEGIN ZEVRA.SET_NLS_PARAMETERS; END;
/

-- name: LimpaClausulaIn
-- binds: :Chave
DELETE ZEVRA.CLAUSULA_IN WHERE CHAVE = :Chave;

-- name: LimpaParametrosSessao
-- binds: none
delete zevra.zevra_session where name like '*BDE*%';

-- The session parameters the host left for the module, under the *BDE* mark.
-- name: ParametrosSessao
-- binds: none
select * from zevra.zevra_session where name like '*BDE*%' order by n_value;

-- A value in the IN-list table under its key, in the column of its kind, which the builder
-- writes between the two parts.
-- part: InsereNaClausulaIn
--| INSERT INTO ZEVRA.CLAUSULA_IN ( CHAVE ,
-- part: ValoresDaClausulaIn
--|  )
--| VALUES ( :CHAVE , :DADOS )
