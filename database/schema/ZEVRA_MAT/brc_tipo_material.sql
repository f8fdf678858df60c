-- Material types of the BRC food-safety standard; a material with a type is traced.
CREATE TABLE ZEVRA_MAT.BRC_TIPO_MATERIAL (
    ID_TIPO_MATERIAL_BRC  NUMBER(10)    NOT NULL,
    DESCRICAO             VARCHAR2(60)  NOT NULL,
    CONSTRAINT PK_BRC_TIPO_MATERIAL PRIMARY KEY (ID_TIPO_MATERIAL_BRC)
);

COMMENT ON TABLE ZEVRA_MAT.BRC_TIPO_MATERIAL IS 'Tipos de material da normativa BRC';
