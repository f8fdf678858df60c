-- The database accounts that hold the role ZEVRA_USER, by name and account number, for the
-- lists of users the parameters keep. It reads the engine's dictionary of role grants, which
-- holds no password.
CREATE VIEW ZEVRA.V_USUARIO_ROLE (USUARIO, CODIGO_USUARIO) AS
SELECT G.GRANTEE, G.GRANTEE_ID
  FROM SYS.DBA_ROLE_GRANTEES G
 WHERE G.GRANTED_ROLE = 'ZEVRA_USER';
