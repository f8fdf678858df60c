-- How a title is settled. TIPO N is an ordinary settlement (payment, abatement, advance);
-- D a devolution credit; C a cancellation.
CREATE TABLE ZEVRA_FIN.TIPO_BAIXA (
    CODIGO_TIPO_BAIXA  NUMBER(4)     NOT NULL,
    DESCRICAO          VARCHAR2(60)  NOT NULL,
    TIPO               CHAR(1)       DEFAULT 'N' NOT NULL,
    CONSTRAINT PK_TIPO_BAIXA PRIMARY KEY (CODIGO_TIPO_BAIXA),
    CONSTRAINT CK_TIPO_BAIXA_TIPO CHECK (TIPO IN ('N', 'D', 'C'))
);

COMMENT ON TABLE ZEVRA_FIN.TIPO_BAIXA IS 'Tipos de baixa de títulos';
