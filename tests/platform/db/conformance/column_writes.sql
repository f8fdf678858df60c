-- case: WholeNumbersAgainstThePrecision
CREATE TABLE T (P3 NUMBER(3), P52 NUMBER(5,2), PNEG NUMBER(3,-1), FREE NUMBER);
INSERT INTO T (P3, P52, PNEG, FREE) VALUES (999, 999, 1234, 123456789012345678);
INSERT INTO T (P3, P52, PNEG, FREE) VALUES (-999, -999, -5, -9223372036854775807);
SELECT P3, P52, PNEG, FREE FROM T ORDER BY P3 DESC;
> 999 | 999 | 1230 | 123456789012345678
> -999 | -999 | -10 | -9223372036854775807
INSERT INTO T (P3) VALUES (1000);
! ORA-01438
INSERT INTO T (P3) VALUES (-1000);
! ORA-01438
INSERT INTO T (P52) VALUES (1000);
! ORA-01438
INSERT INTO T (PNEG) VALUES (9995);
! ORA-01438

-- case: TextAgainstTheLength
CREATE TABLE T (ID NUMBER, V VARCHAR2(3), C CHAR(3));
INSERT INTO T (ID, V, C) VALUES (1, 'açã', 'a');
INSERT INTO T (ID, V, C) VALUES (2, '', '');
SELECT ID, V, C, LENGTH(C) FROM T ORDER BY ID;
> 1 | açã | a   | 3
> 2 | NULL | NULL | NULL
INSERT INTO T (ID, V) VALUES (3, 'ação');
! ORA-12899
UPDATE T SET V = 'abcd' WHERE ID = 1;
! ORA-12899

-- case: TooLongTextNamesItsColumnAndLengths
CREATE TABLE T (ID NUMBER, V VARCHAR2(3), C CHAR(2));
INSERT INTO T (ID, V) VALUES (1, 'ação');
! ORA-12899: value too large for column "SYS"."T"."V" (actual: 4, maximum: 3)
INSERT INTO T (ID, V, C) VALUES (2, 'ab', 'x');
UPDATE T SET C = V || 'c';
! ORA-12899: value too large for column "SYS"."T"."C" (actual: 3, maximum: 2)
UPDATE T SET C = SUBSTR(V, 1, 2);
SELECT ID, V, C FROM T;
> 2 | ab | ab

-- case: BlockValuesAgainstTheColumn
CREATE TABLE T (ID NUMBER(3), V VARCHAR2(3), D DATE, M NUMBER(5,2));
DECLARE
  id NUMBER := 1;
  texto VARCHAR2(10) := 'açã';
  dia DATE := TO_DATE('18/12/2026', 'dd/mm/yyyy');
  valor NUMBER := 2.345;
BEGIN
  INSERT INTO T (ID, V, D, M) VALUES (id, texto, dia, valor);
  INSERT INTO T (ID, V, D, M) VALUES (id + 1, texto || '', dia + 1, valor * 2);
  INSERT INTO T (ID, V, M) VALUES (3, '', id);
END;
/
SELECT ID, V, D, M FROM T ORDER BY ID;
> 1 | açã | 2026-12-18 00:00:00 | 2.35
> 2 | açã | 2026-12-19 00:00:00 | 4.69
> 3 | NULL | NULL | 1
DECLARE
  texto VARCHAR2(10) := 'ação';
BEGIN
  INSERT INTO T (ID, V) VALUES (4, texto);
END;
/
! ORA-12899: value too large for column "SYS"."T"."V" (actual: 4, maximum: 3)
DECLARE
  id NUMBER := 1000;
BEGIN
  INSERT INTO T (ID) VALUES (id);
END;
/
! ORA-01438: value larger than specified precision allowed for this column
DECLARE
  texto VARCHAR2(10) := 'x';
BEGIN
  INSERT INTO T (ID, M) VALUES (5, texto);
END;
/
! ORA-01722: invalid number
DECLARE
  id NUMBER := 7;
BEGIN
  INSERT INTO T (ID, V, M) VALUES (id, id, id);
END;
/
SELECT ID, V, M FROM T WHERE ID = 7;
> 7 | 7 | 7

-- case: TextWrittenToABlobIsItsBytes
CREATE TABLE T (ID NUMBER, B BLOB);
INSERT INTO T (ID, B) SELECT 1, 'abc' FROM DUAL;
INSERT INTO T (ID, B) VALUES (2, 'xy');
INSERT INTO T (ID, B) SELECT 3, '' FROM DUAL;
SELECT ID FROM T WHERE B IS NOT NULL ORDER BY ID;
> 1
> 2
