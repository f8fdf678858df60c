-- The expressions of a block give what the same expression gives in SQL: decimal NUMBER
-- arithmetic of 15 significant digits, exact integers, NULL through every operator, || and
-- TO_CHAR with the session's number format, comparisons and three-valued AND, OR and NOT, and the errors of
-- a zero divisor and of a value that does not fit. Blocks write what they compute into a table,
-- which the case then reads next to the same expressions run as a query.

-- case: DecimalArithmetic
CREATE TABLE R (A NUMBER, B NUMBER, C NUMBER, D NUMBER, E NUMBER, F NUMBER, G NUMBER, H NUMBER);
DECLARE
  n NUMBER := 1.1;
  um NUMBER := 1;
  tres NUMBER := 3;
  a NUMBER; b NUMBER; c NUMBER; d NUMBER; e NUMBER; f NUMBER; g NUMBER; h NUMBER;
BEGIN
  a := n * 3;
  b := 0.1 + 0.2;
  c := um / tres;
  d := um / tres * 3;
  e := 2.675 * tres;
  f := -n;
  g := 10 - 2 - 3;
  h := 2 * 3 / 4;
  INSERT INTO R VALUES (a, b, c, d, e, f, g, h);
END;
/
SELECT A, B, C, D, E, F, G, H FROM R;
> 3.3 | 0.3 | 0.333333333333333 | 0.999999999999999 | 8.025 | -1.1 | 5 | 1.5
SELECT 1.1 * 3, 0.1 + 0.2, 2.675 * 3, -1.1, 10 - 2 - 3, 2 * 3 / 4 FROM DUAL;
> 3.3 | 0.3 | 8.025 | -1.1 | 5 | 1.5

-- case: QuotientKeepsFifteenDigits
SELECT 1 / 3, 1 / 3 * 3 FROM DUAL;
> 0.333333333333333 | 0.999999999999999

-- case: WholeNumbersStayExact
CREATE TABLE R (A NUMBER, B NUMBER, C NUMBER);
DECLARE
  grande NUMBER := 9007199254740993;
  a NUMBER; b NUMBER; c NUMBER;
BEGIN
  a := grande + 0;
  b := grande * 1 - 1;
  c := -grande;
  INSERT INTO R VALUES (a, b, c);
END;
/
SELECT A, B, C FROM R;
> 9007199254740993 | 9007199254740992 | -9007199254740993

-- case: NullThroughArithmeticAndConcatenation
CREATE TABLE R (A NUMBER, B VARCHAR2(10), C VARCHAR2(10), D VARCHAR2(10));
DECLARE
  nada NUMBER;
  texto VARCHAR2(10);
  a NUMBER; b VARCHAR2(10); c VARCHAR2(10); d VARCHAR2(10);
BEGIN
  a := nada + 1;
  b := 'a' || nada || 'b';
  c := texto || NULL;
  d := 'x' || '';
  INSERT INTO R VALUES (a, b, c, d);
END;
/
SELECT A, B, C, D FROM R;
> NULL | ab | NULL | x
SELECT NULL + 1, 'a' || NULL || 'b', NULL || NULL FROM DUAL;
> NULL | ab | NULL

-- case: ConcatenationWritesNumbersInTheSessionFormat
CREATE TABLE R (A VARCHAR2(20));
DECLARE
  meio NUMBER := 0.5;
  n NUMBER := -12.25;
  t VARCHAR2(20);
BEGIN
  t := meio || '|' || n || '|' || 7;
  INSERT INTO R VALUES (t);
END;
/
SELECT A FROM R;
> ,5|-12,25|7
SELECT 0.5 || '|' || -12.25 || '|' || 7 FROM DUAL;
> ,5|-12,25|7

-- case: ToCharWithoutAFormat
CREATE TABLE R (A VARCHAR2(20), B VARCHAR2(20), C VARCHAR2(20), D VARCHAR2(20));
DECLARE
  meio NUMBER := 0.5;
  nada NUMBER;
  t VARCHAR2(10) := 'abc';
  a VARCHAR2(20); b VARCHAR2(20); c VARCHAR2(20); d VARCHAR2(20);
BEGIN
  FOR i IN 7 .. 7 LOOP
    a := 'item ' || TO_CHAR(i);
  END LOOP;
  b := TO_CHAR(meio) || '|' || TO_CHAR(-12.25) || '|' || TO_CHAR(1 / 4);
  c := TO_CHAR(nada) || 'x';
  d := TO_CHAR(t) || TO_CHAR(NULL);
  INSERT INTO R VALUES (a, b, c, d);
END;
/
SELECT A, B, C, D FROM R;
> item 7 | ,5|-12,25|,25 | x | abc
SELECT 'item ' || TO_CHAR(7), TO_CHAR(0.5) || '|' || TO_CHAR(-12.25) || '|' || TO_CHAR(1 / 4), TO_CHAR(NULL) || 'x', TO_CHAR('abc') FROM DUAL;
> item 7 | ,5|-12,25|,25 | x | abc

-- case: ZeroDivisorRaisesZeroDivide
CREATE TABLE R (A NUMBER, B VARCHAR2(100));
DECLARE
  zero NUMBER := 0;
  n NUMBER;
BEGIN
  n := 1 / zero;
EXCEPTION
  WHEN ZERO_DIVIDE THEN
    INSERT INTO R VALUES (SQLCODE, SQLERRM);
END;
/
SELECT A, B FROM R;
> -1476 | ORA-01476: divisor is equal to zero
BEGIN
  IF 1.5 / 0 > 1 THEN
    NULL;
  END IF;
END;
/
! ORA-01476

-- case: ValuesThatDoNotFitRaiseValueError
DECLARE
  pequeno NUMBER(2);
  n NUMBER := 50;
BEGIN
  pequeno := n * 2;
END;
/
! ORA-06502: PL/SQL: numeric or value error: number precision too large
DECLARE
  t VARCHAR2(10) := 'abc';
  n NUMBER;
BEGIN
  n := t;
END;
/
! ORA-06502: PL/SQL: numeric or value error: character to number conversion error
DECLARE
  t VARCHAR2(10) := 'abc';
  n NUMBER;
BEGIN
  n := t + 1;
END;
/
! ORA-06502: PL/SQL: numeric or value error: character to number conversion error
DECLARE
  curto VARCHAR2(3);
  t VARCHAR2(10) := 'abc';
BEGIN
  curto := t || 'd';
END;
/
! ORA-06502: PL/SQL: numeric or value error: character string buffer too small

-- case: NumbersCompareExactly
CREATE TABLE R (A VARCHAR2(5), B VARCHAR2(5), C VARCHAR2(5), D VARCHAR2(5));
DECLARE
  grande NUMBER := 9007199254740993;
  a VARCHAR2(5);
  b VARCHAR2(5);
  c VARCHAR2(5);
  d VARCHAR2(5);
BEGIN
  IF 0.1 + 0.2 = 0.3 THEN a := 'sim'; ELSE a := 'nao'; END IF;
  IF grande > grande - 1 THEN b := 'sim'; ELSE b := 'nao'; END IF;
  IF 1 = 1.0 AND 2.5 >= 2.5 AND -1 < 0.5 AND 3 <> 3.000001 THEN c := 'sim'; ELSE c := 'nao'; END IF;
  IF grande != 9007199254740992 THEN d := 'sim'; ELSE d := 'nao'; END IF;
  INSERT INTO R VALUES (a, b, c, d);
END;
/
SELECT A, B, C, D FROM R;
> sim | sim | sim | sim

-- case: VarcharVariablesCompareWithoutPadding
CREATE TABLE R (A VARCHAR2(5), B VARCHAR2(5), C VARCHAR2(5), D VARCHAR2(5));
DECLARE
  a VARCHAR2(5) := 'a';
  a_branco VARCHAR2(5) := 'a ';
  maiusculo VARCHAR2(5) := 'B';
  acento VARCHAR2(5) := 'é';
  z VARCHAR2(5) := 'z';
  r1 VARCHAR2(5);
  r2 VARCHAR2(5);
  r3 VARCHAR2(5);
  r4 VARCHAR2(5);
BEGIN
  IF a = a_branco THEN r1 := 'igual'; ELSE r1 := 'dif'; END IF;
  IF a < a_branco THEN r2 := 'menor'; ELSE r2 := 'maior'; END IF;
  IF maiusculo < a THEN r3 := 'menor'; ELSE r3 := 'maior'; END IF;
  IF acento > z THEN r4 := 'maior'; ELSE r4 := 'menor'; END IF;
  INSERT INTO R VALUES (r1, r2, r3, r4);
END;
/
SELECT A, B, C, D FROM R;
> dif | menor | menor | maior

-- case: ThreeValuedLogic
CREATE TABLE R (ID NUMBER, RESULTADO VARCHAR2(10));
DECLARE
  nada NUMBER;
  procedure grava(id NUMBER, b BOOLEAN) IS
  BEGIN
    IF b THEN
      INSERT INTO R VALUES (id, 'TRUE');
    ELSIF NOT b THEN
      INSERT INTO R VALUES (id, 'FALSE');
    ELSE
      INSERT INTO R VALUES (id, 'NULL');
    END IF;
  END;
BEGIN
  grava(1, nada = nada);
  grava(2, nada > 1 OR 1 = 1);
  grava(3, nada > 1 AND 1 = 0);
  grava(4, nada > 1 AND 1 = 1);
  grava(5, NOT (nada > 1));
  grava(6, nada IS NULL AND nada IS NOT NULL);
  grava(7, nada > 1 OR 1 = 0);
  grava(8, TRUE AND NOT FALSE);
END;
/
SELECT ID, RESULTADO FROM R ORDER BY ID;
> 1 | NULL
> 2 | TRUE
> 3 | FALSE
> 4 | NULL
> 5 | NULL
> 6 | FALSE
> 7 | NULL
> 8 | TRUE

-- case: BooleanVariables
CREATE TABLE R (ID NUMBER, RESULTADO VARCHAR2(10));
DECLARE
  n NUMBER := 2;
  b BOOLEAN;
  c BOOLEAN;
BEGIN
  b := n > 1;
  c := NOT b OR b IS NULL;
  IF b AND NOT c THEN INSERT INTO R VALUES (1, 'sim'); END IF;
  b := b AND NULL;
  IF b IS NULL THEN INSERT INTO R VALUES (2, 'nulo'); END IF;
END;
/
SELECT ID, RESULTADO FROM R ORDER BY ID;
> 1 | sim
> 2 | nulo

-- case: LoopOfAssignments
CREATE TABLE R (SOMA NUMBER, METADE NUMBER, VOLTAS NUMBER);
DECLARE
  soma NUMBER := 0;
  metade NUMBER := 0;
  i NUMBER := 0;
BEGIN
  WHILE i < 100 LOOP
    i := i + 1;
    soma := soma + i;
    metade := metade + i / 2;
  END LOOP;
  INSERT INTO R VALUES (soma, metade, i);
END;
/
SELECT SOMA, METADE, VOLTAS FROM R;
> 5050 | 2525 | 100

-- case: NamesReadTheVariableOfTheirDeclaration
CREATE TABLE R (ID NUMBER, VALOR NUMBER);
DECLARE
  x NUMBER := 1;
  v NUMBER;
  CURSOR c (p NUMBER := x + 1) IS SELECT p FROM DUAL;
BEGIN
  OPEN c; FETCH c INTO v; CLOSE c;
  INSERT INTO R VALUES (1, v);
  DECLARE
    x NUMBER := 10;
  BEGIN
    OPEN c; FETCH c INTO v; CLOSE c;
    INSERT INTO R VALUES (2, v);
    v := x + 1;
    INSERT INTO R VALUES (3, v);
  END;
END;
/
SELECT ID, VALOR FROM R ORDER BY ID;
> 1 | 2
> 2 | 2
> 3 | 11
