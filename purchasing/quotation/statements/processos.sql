-- The quotation list's processes and the company's settings (cotacao_compra.form); the list's
-- own query and writes are the manifest's (processo_compra.columns, consulta_processos.cpp).

-- The companies the user may work on, with the buyer's mail server.
-- name: EmpresasPermitidas
-- binds: none
SELECT E.CODIGO_EMPRESA,
       '(' || LPAD(E.CODIGO_EMPRESA, 2, '0') || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL,
       E.SMTP, E.PORTA, E.EMAIL E_MAIL_COMPRADOR
  FROM ZEVRA_FIS.EMPRESA E, ZEVRA.EMPRESAS_PERMITIDAS P
 WHERE P.CODIGO_EMPRESA = E.CODIGO_EMPRESA
 ORDER BY 2;

-- The company's materials settings that the list follows.
-- name: ParametrosDaEmpresa
-- binds: :CODIGO_EMPRESA
SELECT PERMITE_VARIOS_VENCEDORES, ID_PARAMETRO_MATERIAIS, UTILIZA_PROCESSO_WEB,
       URL_PROCESSO_WEB, URL_CRIPTOGRAFIA_COTACAO, UTILIZA_NORMATIVA_BRC,
       ATIVAR_ALCADAS_COMPRAS, NVL(APROVAR_OC_ALCADA, 0) APROVAR_OC_ALCADA
  FROM ZEVRA_MAT.PARAMETRO_MATERIAIS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA;
