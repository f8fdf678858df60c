-- Layouts of exported files and printed labels; only active ones may be chosen.
CREATE TABLE ZEVRA_VEN.LAYOUT_EXP (
    ID_LAYOUT_EXP  NUMBER(10)    NOT NULL,
    DESCRICAO      VARCHAR2(100) NOT NULL,
    ATIVO          NUMBER(1)     DEFAULT 1 NOT NULL,
    CONSTRAINT PK_LAYOUT_EXP PRIMARY KEY (ID_LAYOUT_EXP)
);

COMMENT ON TABLE ZEVRA_VEN.LAYOUT_EXP IS 'Layouts de exportação e etiquetas';
