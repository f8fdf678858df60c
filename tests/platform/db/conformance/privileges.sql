-- case: AnotherSchemasTableIsNotThereWithoutAGrant
-- as: ANA senha-da-ana
-- as: SYS
CREATE TABLE ZEVRA.T (N NUMBER);
INSERT INTO ZEVRA.T VALUES (1);
-- as: ANA senha-da-ana
SELECT N FROM ZEVRA.T;
! ORA-00942: table or view does not exist
SELECT N FROM T;
! ORA-00942: table or view does not exist
UPDATE ZEVRA.T SET N = 2;
! ORA-00942: table or view does not exist
DELETE FROM ZEVRA.T;
! ORA-00942: table or view does not exist
SELECT COUNT(*) FROM DUAL WHERE EXISTS (SELECT 1 FROM ZEVRA.T);
! ORA-00942: table or view does not exist
-- as: SYS
SELECT N FROM ZEVRA.T;
> 1

-- case: ReadingAloneRefusesEveryWrite
-- as: ANA senha-da-ana
-- as: SYS
CREATE TABLE ZEVRA.T (N NUMBER);
INSERT INTO ZEVRA.T VALUES (1);
GRANT SELECT ON ZEVRA.T TO ANA;
-- as: ANA senha-da-ana
SELECT N FROM T;
> 1
INSERT INTO ZEVRA.T VALUES (2);
! ORA-01031: insufficient privileges
UPDATE ZEVRA.T SET N = 2;
! ORA-01031: insufficient privileges
DELETE FROM ZEVRA.T;
! ORA-01031: insufficient privileges
MERGE INTO ZEVRA.T USING DUAL ON (1 = 1) WHEN MATCHED THEN UPDATE SET N = 3;
! ORA-01031: insufficient privileges
SELECT N FROM ZEVRA.T;
> 1

-- case: WritingAloneRefusesReading
-- as: ANA senha-da-ana
-- as: SYS
CREATE TABLE ZEVRA.T (N NUMBER);
GRANT INSERT ON ZEVRA.T TO ANA;
-- as: ANA senha-da-ana
INSERT INTO ZEVRA.T VALUES (5);
SELECT N FROM ZEVRA.T;
! ORA-01031: insufficient privileges
-- as: SYS
SELECT N FROM ZEVRA.T;
> 5

-- case: DualAndTheAccountsViewsAreEveryonesToRead
-- as: ANA senha-da-ana
SELECT DUMMY FROM DUAL;
> X
SELECT COUNT(*) FROM ALL_USERS WHERE USERNAME = 'ANA';
> 1
SELECT USERNAME FROM USER_USERS;
> ANA
INSERT INTO DUAL VALUES ('Y');
! ORA-01031: insufficient privileges
SELECT COUNT(*) FROM DBA_USERS;
! ORA-00942: table or view does not exist

-- case: AViewNeedsItsOwnGrantOnly
-- as: ANA senha-da-ana
-- as: SYS
CREATE TABLE ZEVRA.T (N NUMBER);
INSERT INTO ZEVRA.T VALUES (7);
CREATE VIEW ZEVRA.V AS SELECT N FROM ZEVRA.T;
GRANT SELECT ON ZEVRA.V TO ANA;
-- as: ANA senha-da-ana
SELECT N FROM ZEVRA.V;
> 7
SELECT N FROM ZEVRA.T;
! ORA-00942: table or view does not exist

-- case: ASequenceIsThereWithItsGrant
-- as: ANA senha-da-ana
-- as: SYS
CREATE SEQUENCE ZEVRA.SQ START WITH 10;
-- as: ANA senha-da-ana
SELECT ZEVRA.SQ.NEXTVAL FROM DUAL;
! ORA-02289: sequence does not exist
-- as: SYS
GRANT SELECT ON ZEVRA.SQ TO ANA;
-- as: ANA senha-da-ana
SELECT ZEVRA.SQ.NEXTVAL FROM DUAL;
> 10

-- case: ASchemaPrivilegeCoversTablesMadeAfterIt
-- as: ANA senha-da-ana
-- as: SYS
CREATE TABLE ZEVRA.T (N NUMBER);
GRANT SELECT ANY TABLE, INSERT ANY TABLE ON SCHEMA ZEVRA TO ANA;
CREATE TABLE ZEVRA.LATER (N NUMBER);
-- as: ANA senha-da-ana
INSERT INTO ZEVRA.LATER VALUES (1);
SELECT COUNT(*) FROM ZEVRA.LATER;
> 1
UPDATE ZEVRA.LATER SET N = 2;
! ORA-01031: insufficient privileges

-- case: DdlReachesTheAccountsOwnSchemaOnly
-- as: ANA senha-da-ana
-- as: SYS
CREATE TABLE ZEVRA.T (N NUMBER);
CREATE TABLE ZEVRA.HIDDEN (N NUMBER);
GRANT SELECT ON ZEVRA.T TO ANA;
-- as: ANA senha-da-ana
CREATE TABLE NOTAS (N NUMBER);
CREATE VIEW ANA.V AS SELECT N FROM NOTAS;
CREATE TABLE ZEVRA.NOTAS (N NUMBER);
! ORA-01031: insufficient privileges
CREATE TABLE ANA.COPIA AS SELECT N FROM ZEVRA.HIDDEN;
! ORA-00942: table or view does not exist
CREATE TABLE ANA.FILHA (N NUMBER, CONSTRAINT FK_FILHA FOREIGN KEY (N) REFERENCES ZEVRA.T (N));
! ORA-01031: insufficient privileges
DROP TABLE ZEVRA.HIDDEN;
! ORA-00942: table or view does not exist
DROP TABLE ZEVRA.T;
! ORA-01031: insufficient privileges
TRUNCATE TABLE ZEVRA.T;
! ORA-01031: insufficient privileges
ALTER TABLE ZEVRA.T ADD (M NUMBER);
! ORA-01031: insufficient privileges
CREATE INDEX ANA.IX_T ON ZEVRA.T (N);
! ORA-01031: insufficient privileges
DROP TABLE NOTAS;
-- as: SYS
SELECT COUNT(*) FROM ZEVRA.T;
> 0
