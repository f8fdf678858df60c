-- Lists of any length for IN conditions: "IN (SELECT NUMERO FROM ZEVRA.CLAUSULA_IN WHERE
-- CHAVE = 99)". Each row fills one of NUMERO, DATA, CARACTER. The rows are private to the
-- session that wrote them, so two users filling the same key never see each other's list.
CREATE GLOBAL TEMPORARY TABLE ZEVRA.CLAUSULA_IN (
    CHAVE     NUMBER(10) NOT NULL,
    NUMERO    NUMBER,
    DATA      DATE,
    CARACTER  VARCHAR2(4000)
) ON COMMIT PRESERVE ROWS;

COMMENT ON TABLE ZEVRA.CLAUSULA_IN IS 'Listas de valores para cláusulas IN, por sessão';
