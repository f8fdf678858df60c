-- PL/SQL blocks as the server runs them: exceptions bound to codes, PL/SQL's own conversion
-- errors, explicit cursors, local functions and procedures, CASE statements, dynamic SQL and
-- RETURNING INTO. Blocks write what they see into a table, which the case then reads.

-- case: ExceptionInitCatchesAnApplicationError
CREATE TABLE R (CODIGO NUMBER, MENSAGEM VARCHAR2(200));
DECLARE
  saldo_insuficiente EXCEPTION;
  PRAGMA EXCEPTION_INIT(saldo_insuficiente, -20001);
  v_codigo NUMBER;
  v_mensagem VARCHAR2(200);
BEGIN
  RAISE_APPLICATION_ERROR(-20001, 'Saldo insuficiente');
EXCEPTION
  WHEN saldo_insuficiente THEN
    v_codigo := SQLCODE;
    v_mensagem := SQLERRM;
    INSERT INTO R VALUES (v_codigo, v_mensagem);
END;
/
SELECT CODIGO, MENSAGEM FROM R;
> -20001 | ORA-20001: Saldo insuficiente

-- case: ExceptionInitCatchesAUniqueKeyViolation
CREATE TABLE T (ID NUMBER, CONSTRAINT PK_T PRIMARY KEY (ID));
CREATE TABLE R (CODIGO NUMBER, MENSAGEM VARCHAR2(200));
INSERT INTO T VALUES (1);
DECLARE
  duplicado EXCEPTION;
  PRAGMA EXCEPTION_INIT(duplicado, -1);
  v_codigo NUMBER;
  v_mensagem VARCHAR2(200);
BEGIN
  INSERT INTO T VALUES (1);
EXCEPTION
  WHEN duplicado THEN
    v_codigo := SQLCODE;
    v_mensagem := SQLERRM;
    INSERT INTO R VALUES (v_codigo, v_mensagem);
END;
/
SELECT CODIGO, REPLACE(MENSAGEM, USER || '.') FROM R;
> -1 | ORA-00001: unique constraint (PK_T) violated

-- case: ExceptionInitCatchesAChildRecordFound
CREATE TABLE PAI (ID NUMBER, CONSTRAINT PK_PAI PRIMARY KEY (ID));
CREATE TABLE FILHO (ID NUMBER, PAI NUMBER, CONSTRAINT FK_FILHO_PAI FOREIGN KEY (PAI) REFERENCES PAI (ID));
CREATE TABLE R (CODIGO NUMBER, MENSAGEM VARCHAR2(200));
INSERT INTO PAI VALUES (1);
INSERT INTO FILHO VALUES (10, 1);
DECLARE
  tem_filhos EXCEPTION;
  PRAGMA EXCEPTION_INIT(tem_filhos, -2292);
  v_codigo NUMBER;
  v_mensagem VARCHAR2(200);
BEGIN
  DELETE FROM PAI WHERE ID = 1;
EXCEPTION
  WHEN tem_filhos THEN
    v_codigo := SQLCODE;
    v_mensagem := SQLERRM;
    INSERT INTO R VALUES (v_codigo, v_mensagem);
END;
/
SELECT CODIGO, REPLACE(MENSAGEM, USER || '.') FROM R;
> -2292 | ORA-02292: integrity constraint (FK_FILHO_PAI) violated - child record found
SELECT COUNT(*) FROM PAI;
> 1

-- case: ExceptionInitCatchesTheErrorOfANestedBlock
CREATE TABLE R (TEXTO VARCHAR2(200));
DECLARE
  e_limite EXCEPTION;
  PRAGMA EXCEPTION_INIT(e_limite, -20010);
BEGIN
  BEGIN
    RAISE_APPLICATION_ERROR(-20010, 'Limite excedido');
  EXCEPTION
    WHEN NO_DATA_FOUND THEN
      INSERT INTO R VALUES ('interno');
  END;
EXCEPTION
  WHEN e_limite THEN
    INSERT INTO R VALUES ('externo');
END;
/
SELECT TEXTO FROM R;
> externo

-- case: RaiseOfABoundExceptionGivesItsCode
DECLARE
  e EXCEPTION;
  PRAGMA EXCEPTION_INIT(e, -20001);
BEGIN
  RAISE e;
END;
/
! ORA-20001:

-- case: RaiseOfABoundServerErrorIsCaughtByItsPredefinedName
CREATE TABLE R (CODIGO NUMBER, MENSAGEM VARCHAR2(200));
DECLARE
  e EXCEPTION;
  PRAGMA EXCEPTION_INIT(e, -1);
  v_codigo NUMBER;
  v_mensagem VARCHAR2(200);
BEGIN
  RAISE e;
EXCEPTION
  WHEN DUP_VAL_ON_INDEX THEN
    v_codigo := SQLCODE;
    v_mensagem := SQLERRM;
    INSERT INTO R VALUES (v_codigo, v_mensagem);
END;
/
SELECT CODIGO, MENSAGEM FROM R;
> -1 | ORA-00001: unique constraint (.) violated

-- case: ExceptionBoundToOneHundredIsNoDataFound
CREATE TABLE R (CODIGO NUMBER, MENSAGEM VARCHAR2(200));
DECLARE
  nada EXCEPTION;
  PRAGMA EXCEPTION_INIT(nada, 100);
  v NUMBER;
  v_codigo NUMBER;
  v_mensagem VARCHAR2(200);
BEGIN
  SELECT 1 INTO v FROM DUAL WHERE 1 = 0;
EXCEPTION
  WHEN nada THEN
    v_codigo := SQLCODE;
    v_mensagem := SQLERRM;
    INSERT INTO R VALUES (v_codigo, v_mensagem);
END;
/
SELECT CODIGO, MENSAGEM FROM R;
> 100 | ORA-01403: no data found

-- case: AnUnboundExceptionDoesNotCatchAServerError
DECLARE
  e EXCEPTION;
BEGIN
  RAISE_APPLICATION_ERROR(-20001, 'Sem vinculo');
EXCEPTION
  WHEN e THEN
    NULL;
END;
/
! ORA-20001: Sem vinculo

-- case: ExceptionInitOfNoDataFoundsOwnCodeIsRefused
DECLARE
  e EXCEPTION;
  PRAGMA EXCEPTION_INIT(e, -1403);
BEGIN
  NULL;
END;
/
! ORA-06550

-- case: ExceptionInitOfAnUndeclaredExceptionIsRefused
DECLARE
  PRAGMA EXCEPTION_INIT(nao_declarada, -20001);
BEGIN
  NULL;
END;
/
! ORA-06550

-- case: ToNumberInPlsqlIsValueError
CREATE TABLE R (CODIGO NUMBER, MENSAGEM VARCHAR2(200));
DECLARE
  v NUMBER;
  v_codigo NUMBER;
  v_mensagem VARCHAR2(200);
BEGIN
  v := TO_NUMBER('x');
EXCEPTION
  WHEN VALUE_ERROR THEN
    v_codigo := SQLCODE;
    v_mensagem := SQLERRM;
    INSERT INTO R VALUES (v_codigo, v_mensagem);
END;
/
SELECT CODIGO, MENSAGEM FROM R;
> -6502 | ORA-06502: PL/SQL: numeric or value error: character to number conversion error

-- case: ToNumberInPlsqlUnhandled
DECLARE
  v NUMBER;
BEGIN
  v := TO_NUMBER('12x');
END;
/
! ORA-06502: PL/SQL: numeric or value error: character to number conversion error

-- case: ImplicitConversionInPlsqlIsValueError
DECLARE
  v NUMBER;
BEGIN
  v := 'abc' + 1;
END;
/
! ORA-06502: PL/SQL: numeric or value error: character to number conversion error

-- case: ConversionInAPlsqlConditionIsValueError
DECLARE
  t VARCHAR2(10) := 'abc';
BEGIN
  IF t > 0 THEN
    NULL;
  END IF;
END;
/
! ORA-06502: PL/SQL: numeric or value error: character to number conversion error

-- case: ValueErrorIsNotInvalidNumber
DECLARE
  v NUMBER;
BEGIN
  v := TO_NUMBER('x');
EXCEPTION
  WHEN INVALID_NUMBER THEN
    NULL;
END;
/
! ORA-06502

-- case: ToNumberInTheSqlOfABlockIsInvalidNumber
CREATE TABLE R (CODIGO NUMBER, MENSAGEM VARCHAR2(200));
DECLARE
  v NUMBER;
  v_codigo NUMBER;
  v_mensagem VARCHAR2(200);
BEGIN
  SELECT TO_NUMBER('x') INTO v FROM DUAL;
EXCEPTION
  WHEN INVALID_NUMBER THEN
    v_codigo := SQLCODE;
    v_mensagem := SQLERRM;
    INSERT INTO R VALUES (v_codigo, v_mensagem);
END;
/
SELECT CODIGO, MENSAGEM FROM R;
> -1722 | ORA-01722: invalid number

-- case: ToNumberInTheSqlOfABlockUnhandled
CREATE TABLE T (N NUMBER);
BEGIN
  INSERT INTO T VALUES (TO_NUMBER('x'));
END;
/
! ORA-01722: invalid number

-- case: ExplicitCursorFetchesUntilNotFound
CREATE TABLE ITEM (CHAVE NUMBER, NOME VARCHAR2(20));
CREATE TABLE R (ORDEM NUMBER, TEXTO VARCHAR2(200));
INSERT INTO ITEM VALUES (1, 'um');
INSERT INTO ITEM VALUES (2, 'dois');
INSERT INTO ITEM VALUES (3, 'tres');
DECLARE
  CURSOR c IS SELECT CHAVE, NOME FROM ITEM ORDER BY CHAVE;
  v_chave NUMBER;
  v_nome VARCHAR2(20);
  n NUMBER;
BEGIN
  OPEN c;
  LOOP
    FETCH c INTO v_chave, v_nome;
    EXIT WHEN c%NOTFOUND;
    n := c%ROWCOUNT;
    INSERT INTO R VALUES (n, v_chave || '=' || v_nome);
  END LOOP;
  CLOSE c;
END;
/
SELECT ORDEM, TEXTO FROM R ORDER BY ORDEM;
> 1 | 1=um
> 2 | 2=dois
> 3 | 3=tres

-- case: CursorAttributesFromOpenToClose
CREATE TABLE ITEM (CHAVE NUMBER);
CREATE TABLE R (TEXTO VARCHAR2(200));
INSERT INTO ITEM VALUES (1);
INSERT INTO ITEM VALUES (2);
DECLARE
  CURSOR c IS SELECT CHAVE FROM ITEM ORDER BY CHAVE;
  v NUMBER;
  s VARCHAR2(200);
  PROCEDURE anota IS
  BEGIN
    s := s || CASE WHEN c%ISOPEN THEN 'aberto' ELSE 'fechado' END;
    IF c%ISOPEN THEN
      s := s || ' ' || CASE WHEN c%FOUND THEN 'S' WHEN NOT c%FOUND THEN 'N' ELSE '?' END
             || CASE WHEN c%NOTFOUND THEN 'S' WHEN NOT c%NOTFOUND THEN 'N' ELSE '?' END
             || ' ' || c%ROWCOUNT;
    END IF;
    s := s || ';';
  END;
BEGIN
  anota;
  OPEN c;
  anota;
  FETCH c INTO v;
  anota;
  FETCH c INTO v;
  FETCH c INTO v;
  anota;
  CLOSE c;
  anota;
  INSERT INTO R VALUES (s);
END;
/
SELECT TEXTO FROM R;
> fechado;aberto ?? 0;aberto SN 1;aberto NS 2;fechado;

-- case: FetchIntoARecordOfTheCursorsRowType
CREATE TABLE ITEM (CHAVE NUMBER, NOME VARCHAR2(20), VALOR NUMBER(15,2));
CREATE TABLE R (TEXTO VARCHAR2(200));
INSERT INTO ITEM VALUES (7, 'sete', 12.5);
DECLARE
  CURSOR c IS SELECT CHAVE, NOME, VALOR * 2 DOBRO FROM ITEM;
  r c%ROWTYPE;
BEGIN
  OPEN c;
  FETCH c INTO r;
  CLOSE c;
  INSERT INTO R VALUES (r.CHAVE || ' ' || r.NOME || ' ' || TO_CHAR(r.DOBRO, 'FM990.00'));
END;
/
SELECT TEXTO FROM R;
> 7 sete 25.00

-- case: CursorWithParametersAndADefault
CREATE TABLE ITEM (CHAVE NUMBER, GRUPO VARCHAR2(1));
CREATE TABLE R (TEXTO VARCHAR2(200));
INSERT INTO ITEM VALUES (1, 'A');
INSERT INTO ITEM VALUES (2, 'A');
INSERT INTO ITEM VALUES (3, 'B');
INSERT INTO ITEM VALUES (4, 'A');
DECLARE
  CURSOR c (p_minimo NUMBER, p_grupo VARCHAR2 DEFAULT 'A') IS
    SELECT COUNT(*) FROM ITEM WHERE CHAVE >= p_minimo AND GRUPO = p_grupo;
  n NUMBER;
  s VARCHAR2(200);
BEGIN
  OPEN c(2);
  FETCH c INTO n;
  CLOSE c;
  s := n;
  OPEN c(1, 'B');
  FETCH c INTO n;
  CLOSE c;
  s := s || ' ' || n;
  OPEN c(p_grupo => 'A', p_minimo => 4);
  FETCH c INTO n;
  CLOSE c;
  INSERT INTO R VALUES (s || ' ' || n);
END;
/
SELECT TEXTO FROM R;
> 2 1 1

-- case: CursorRowsAreThoseOfItsOpen
CREATE TABLE ITEM (CHAVE NUMBER);
CREATE TABLE R (TEXTO VARCHAR2(200));
INSERT INTO ITEM VALUES (1);
INSERT INTO ITEM VALUES (2);
INSERT INTO ITEM VALUES (3);
DECLARE
  k NUMBER := 1;
  CURSOR c IS SELECT CHAVE FROM ITEM WHERE CHAVE > k ORDER BY CHAVE;
  v NUMBER;
  s VARCHAR2(200);
BEGIN
  OPEN c;
  k := 2;
  DELETE FROM ITEM;
  LOOP
    FETCH c INTO v;
    EXIT WHEN c%NOTFOUND;
    s := s || v || ';';
  END LOOP;
  CLOSE c;
  INSERT INTO R VALUES (s);
END;
/
SELECT TEXTO FROM R;
> 2;3;

-- case: FetchAfterTheLastRowKeepsTheTargets
CREATE TABLE ITEM (CHAVE NUMBER);
CREATE TABLE R (TEXTO VARCHAR2(200));
INSERT INTO ITEM VALUES (5);
DECLARE
  CURSOR c IS SELECT CHAVE FROM ITEM;
  v NUMBER;
  n NUMBER;
BEGIN
  OPEN c;
  FETCH c INTO v;
  FETCH c INTO v;
  FETCH c INTO v;
  n := c%ROWCOUNT;
  IF c%NOTFOUND THEN
    INSERT INTO R VALUES (v || ' ' || n);
  END IF;
  CLOSE c;
END;
/
SELECT TEXTO FROM R;
> 5 1

-- case: FetchFromAClosedCursorIsInvalidCursor
DECLARE
  CURSOR c IS SELECT 1 FROM DUAL;
  v NUMBER;
BEGIN
  FETCH c INTO v;
END;
/
! ORA-01001: invalid cursor

-- case: CloseOfAClosedCursorIsInvalidCursor
DECLARE
  CURSOR c IS SELECT 1 FROM DUAL;
BEGIN
  OPEN c;
  CLOSE c;
  CLOSE c;
END;
/
! ORA-01001: invalid cursor

-- case: RowCountOfACursorNeverOpenedIsInvalidCursor
DECLARE
  CURSOR c IS SELECT 1 FROM DUAL;
  n NUMBER;
BEGIN
  n := c%ROWCOUNT;
END;
/
! ORA-01001: invalid cursor

-- case: OpenOfAnOpenCursor
DECLARE
  CURSOR c IS SELECT 1 FROM DUAL;
BEGIN
  OPEN c;
  OPEN c;
END;
/
! ORA-06511: PL/SQL: cursor already open

-- case: CursorErrorsHaveTheirPredefinedNames
CREATE TABLE R (CODIGO NUMBER);
DECLARE
  CURSOR c IS SELECT 1 FROM DUAL;
  v NUMBER;
  v_codigo NUMBER;
BEGIN
  BEGIN
    FETCH c INTO v;
  EXCEPTION
    WHEN INVALID_CURSOR THEN
      v_codigo := SQLCODE;
      INSERT INTO R VALUES (v_codigo);
  END;
  OPEN c;
  OPEN c;
EXCEPTION
  WHEN CURSOR_ALREADY_OPEN THEN
    v_codigo := SQLCODE;
    INSERT INTO R VALUES (v_codigo);
END;
/
SELECT CODIGO FROM R ORDER BY CODIGO;
> -6511
> -1001

-- case: CursorForLoopWithParameters
CREATE TABLE ITEM (CHAVE NUMBER, VALOR NUMBER);
CREATE TABLE R (TOTAL NUMBER);
INSERT INTO ITEM VALUES (1, 10);
INSERT INTO ITEM VALUES (2, 20);
INSERT INTO ITEM VALUES (3, 30);
DECLARE
  CURSOR c (p_minimo NUMBER) IS SELECT VALOR FROM ITEM WHERE CHAVE >= p_minimo;
  v_total NUMBER := 0;
BEGIN
  FOR r IN c(2) LOOP
    v_total := v_total + r.VALOR;
  END LOOP;
  FOR r IN c(p_minimo => 3) LOOP
    v_total := v_total + r.VALOR;
  END LOOP;
  INSERT INTO R VALUES (v_total);
END;
/
SELECT TOTAL FROM R;
> 80

-- case: CursorForLoopHoldsTheCursorOpen
CREATE TABLE ITEM (CHAVE NUMBER);
CREATE TABLE R (TEXTO VARCHAR2(200));
INSERT INTO ITEM VALUES (1);
INSERT INTO ITEM VALUES (2);
DECLARE
  CURSOR c IS SELECT CHAVE FROM ITEM ORDER BY CHAVE;
  s VARCHAR2(200);
BEGIN
  FOR r IN c LOOP
    IF c%ISOPEN THEN
      s := s || r.CHAVE || ':' || c%ROWCOUNT || ';';
    END IF;
  END LOOP;
  IF NOT c%ISOPEN THEN
    s := s || 'fechado';
  END IF;
  INSERT INTO R VALUES (s);
END;
/
SELECT TEXTO FROM R;
> 1:1;2:2;fechado

-- case: OpenInsideAForLoopOverTheSameCursor
DECLARE
  CURSOR c IS SELECT 1 N FROM DUAL;
BEGIN
  FOR r IN c LOOP
    OPEN c;
  END LOOP;
END;
/
! ORA-06511: PL/SQL: cursor already open

-- case: RecursiveLocalFunction
CREATE TABLE R (N NUMBER);
DECLARE
  v NUMBER;
  FUNCTION fatorial(n NUMBER) RETURN NUMBER IS
  BEGIN
    IF n <= 1 THEN
      RETURN 1;
    END IF;
    RETURN n * fatorial(n - 1);
  END fatorial;
BEGIN
  v := fatorial(5);
  INSERT INTO R VALUES (v);
END;
/
SELECT N FROM R;
> 120

-- case: RecursionInsideACaseExpression
CREATE TABLE R (N NUMBER);
DECLARE
  v NUMBER;
  FUNCTION fatorial(n NUMBER) RETURN NUMBER IS
  BEGIN
    RETURN CASE WHEN n <= 1 THEN 1 ELSE n * fatorial(n - 1) END;
  END;
BEGIN
  v := fatorial(6);
  INSERT INTO R VALUES (v);
END;
/
SELECT N FROM R;
> 720

-- case: RecursiveCallsKeepTheirOwnVariables
CREATE TABLE R (N NUMBER);
DECLARE
  v NUMBER;
  FUNCTION fib(n NUMBER) RETURN NUMBER IS
    a NUMBER;
    b NUMBER;
  BEGIN
    IF n < 2 THEN
      RETURN n;
    END IF;
    a := fib(n - 1);
    b := fib(n - 2);
    RETURN a + b;
  END;
BEGIN
  v := fib(10);
  INSERT INTO R VALUES (v);
END;
/
SELECT N FROM R;
> 55

-- case: EachCallOfARecursiveProcedureHasItsOwnCursor
CREATE TABLE ITEM (CHAVE NUMBER);
CREATE TABLE R (TEXTO VARCHAR2(200));
INSERT INTO ITEM VALUES (1);
INSERT INTO ITEM VALUES (2);
INSERT INTO ITEM VALUES (3);
DECLARE
  s VARCHAR2(200);
  PROCEDURE percorrer(p_nivel NUMBER) IS
    CURSOR c IS SELECT CHAVE FROM ITEM WHERE CHAVE >= p_nivel ORDER BY CHAVE;
    v NUMBER;
  BEGIN
    OPEN c;
    FETCH c INTO v;
    IF p_nivel < 3 THEN
      percorrer(p_nivel + 1);
    END IF;
    FETCH c INTO v;
    s := s || p_nivel || ':' || CASE WHEN c%FOUND THEN TO_CHAR(v) ELSE 'fim' END || ';';
    CLOSE c;
  END;
BEGIN
  percorrer(1);
  INSERT INTO R VALUES (s);
END;
/
SELECT TEXTO FROM R;
> 3:fim;2:3;1:2;

-- case: LocalProcedureWithInOutAndInOutParameters
CREATE TABLE R (COTA NUMBER, RESTO NUMBER);
DECLARE
  v_cota NUMBER;
  v_resto NUMBER := 100;
  PROCEDURE dividir(p_total IN NUMBER, p_partes IN NUMBER, p_cota OUT NUMBER,
                    p_resto IN OUT NUMBER) IS
  BEGIN
    p_cota := TRUNC(p_total / p_partes);
    p_resto := p_resto + MOD(p_total, p_partes);
  END dividir;
BEGIN
  dividir(17, 5, v_cota, v_resto);
  INSERT INTO R VALUES (v_cota, v_resto);
END;
/
SELECT COTA, RESTO FROM R;
> 3 | 102

-- case: DefaultsAndNamedAndMixedNotation
CREATE TABLE R (ORDEM NUMBER, TEXTO VARCHAR2(200));
DECLARE
  v VARCHAR2(200);
  FUNCTION juntar(a NUMBER, b NUMBER DEFAULT 10, c NUMBER := 100) RETURN VARCHAR2 IS
  BEGIN
    RETURN a || '-' || b || '-' || c;
  END;
BEGIN
  v := juntar(1);
  INSERT INTO R VALUES (1, v);
  v := juntar(1, 2);
  INSERT INTO R VALUES (2, v);
  v := juntar(1, c => 3);
  INSERT INTO R VALUES (3, v);
  v := juntar(c => 3, a => 1);
  INSERT INTO R VALUES (4, v);
  v := juntar(b => 5, a => 2, c => 7);
  INSERT INTO R VALUES (5, v);
END;
/
SELECT ORDEM, TEXTO FROM R ORDER BY ORDEM;
> 1 | 1-10-100
> 2 | 1-2-100
> 3 | 1-10-3
> 4 | 1-10-3
> 5 | 2-5-7

-- case: LocalProcedureWithNamedArguments
CREATE TABLE R (TEXTO VARCHAR2(200));
DECLARE
  PROCEDURE registrar(p_texto VARCHAR2, p_prefixo VARCHAR2 DEFAULT '>') IS
  BEGIN
    INSERT INTO R VALUES (p_prefixo || p_texto);
  END;
BEGIN
  registrar('a');
  registrar(p_prefixo => '#', p_texto => 'b');
  registrar('c', p_prefixo => '*');
END;
/
SELECT TEXTO FROM R ORDER BY TEXTO;
> #b
> *c
> >a

-- case: LocalFunctionSeesTheNamesAroundItsDeclaration
CREATE TABLE R (N NUMBER);
DECLARE
  x NUMBER := 1;
  v NUMBER;
  FUNCTION valor_de_x RETURN NUMBER IS
  BEGIN
    RETURN x;
  END;
BEGIN
  DECLARE
    x NUMBER := 2;
  BEGIN
    v := valor_de_x * 10 + x;
  END;
  INSERT INTO R VALUES (v);
END;
/
SELECT N FROM R;
> 12

-- case: OutParameterIsNotCopiedBackWhenTheCallFails
CREATE TABLE R (N NUMBER);
DECLARE
  v NUMBER := 1;
  PROCEDURE falhar(p OUT NUMBER) IS
  BEGIN
    p := 5;
    RAISE NO_DATA_FOUND;
  END;
BEGIN
  BEGIN
    falhar(v);
  EXCEPTION
    WHEN NO_DATA_FOUND THEN
      NULL;
  END;
  INSERT INTO R VALUES (v);
END;
/
SELECT N FROM R;
> 1

-- case: FunctionWithAnOutParameterInAnExpression
CREATE TABLE R (RESULTADO NUMBER, SAIDA NUMBER);
DECLARE
  v NUMBER;
  o NUMBER;
  FUNCTION f(a NUMBER, b OUT NUMBER) RETURN NUMBER IS
  BEGIN
    b := a * 3;
    RETURN a + 1;
  END;
BEGIN
  v := f(2, o) * 10;
  INSERT INTO R VALUES (v, o);
END;
/
SELECT RESULTADO, SAIDA FROM R;
> 30 | 6

-- case: LocalFunctionOfDates
CREATE TABLE R (TEXTO VARCHAR2(200));
DECLARE
  d DATE;
  FUNCTION amanha(p DATE) RETURN DATE IS
  BEGIN
    RETURN p + 1;
  END;
BEGIN
  d := amanha(amanha(DATE '2024-02-28'));
  INSERT INTO R VALUES (TO_CHAR(d, 'YYYY-MM-DD'));
END;
/
SELECT TEXTO FROM R;
> 2024-03-01

-- case: ForwardDeclarationForMutualRecursion
CREATE TABLE R (TEXTO VARCHAR2(200));
DECLARE
  FUNCTION impar(n NUMBER) RETURN BOOLEAN;
  FUNCTION par(n NUMBER) RETURN BOOLEAN IS
  BEGIN
    IF n = 0 THEN
      RETURN TRUE;
    END IF;
    RETURN impar(n - 1);
  END;
  FUNCTION impar(n NUMBER) RETURN BOOLEAN IS
  BEGIN
    IF n = 0 THEN
      RETURN FALSE;
    END IF;
    RETURN par(n - 1);
  END;
BEGIN
  IF par(10) AND impar(7) AND NOT par(3) THEN
    INSERT INTO R VALUES ('certo');
  END IF;
END;
/
SELECT TEXTO FROM R;
> certo

-- case: UserExceptionOfALocalFunctionReachesTheCaller
CREATE TABLE R (TEXTO VARCHAR2(200));
DECLARE
  e_negativo EXCEPTION;
  v NUMBER;
  FUNCTION raiz(n NUMBER) RETURN NUMBER IS
  BEGIN
    IF n < 0 THEN
      RAISE e_negativo;
    END IF;
    RETURN SQRT(n);
  END;
BEGIN
  v := raiz(16) + raiz(-1);
EXCEPTION
  WHEN e_negativo THEN
    INSERT INTO R VALUES ('negativo');
END;
/
SELECT TEXTO FROM R;
> negativo

-- case: AFunctionInAConditionRunsOnce
CREATE TABLE R (N NUMBER);
DECLARE
  chamadas NUMBER := 0;
  FUNCTION proximo RETURN NUMBER IS
  BEGIN
    chamadas := chamadas + 1;
    RETURN chamadas;
  END;
BEGIN
  IF proximo > 5 THEN
    NULL;
  END IF;
  INSERT INTO R VALUES (chamadas);
END;
/
SELECT N FROM R;
> 1

-- case: LocalFunctionInTheSqlOfTheBlockIsRefused
DECLARE
  v NUMBER;
  FUNCTION dobro(n NUMBER) RETURN NUMBER IS
  BEGIN
    RETURN n * 2;
  END;
BEGIN
  SELECT dobro(2) INTO v FROM DUAL;
END;
/
! ORA-06550

-- case: AssignmentToAnInParameterIsRefused
DECLARE
  PROCEDURE mudar(p NUMBER) IS
  BEGIN
    p := 2;
  END;
BEGIN
  mudar(1);
END;
/
! ORA-06550

-- case: FunctionEndingWithoutReturn
DECLARE
  v NUMBER;
  FUNCTION nada RETURN NUMBER IS
  BEGIN
    NULL;
  END;
BEGIN
  v := nada;
END;
/
! ORA-06503: PL/SQL: Function returned without value

-- case: ProcedureInAnExpressionIsRefused
DECLARE
  v NUMBER;
  PROCEDURE p IS
  BEGIN
    NULL;
  END;
BEGIN
  v := p;
END;
/
! ORA-06550

-- case: LocalCallWithAMissingArgumentIsRefused
DECLARE
  PROCEDURE p(a NUMBER, b NUMBER) IS
  BEGIN
    NULL;
  END;
BEGIN
  p(1);
END;
/
! ORA-06550

-- case: SimpleCaseStatement
CREATE TABLE R (ORDEM NUMBER, TEXTO VARCHAR2(200));
DECLARE
  PROCEDURE classificar(p_ordem NUMBER, p_tipo VARCHAR2) IS
  BEGIN
    CASE p_tipo
      WHEN 'C' THEN
        INSERT INTO R VALUES (p_ordem, 'compra');
      WHEN 'V' THEN
        INSERT INTO R VALUES (p_ordem, 'venda');
      ELSE
        INSERT INTO R VALUES (p_ordem, 'outro');
    END CASE;
  END;
BEGIN
  classificar(1, 'V');
  classificar(2, 'C');
  classificar(3, 'X');
  classificar(4, NULL);
END;
/
SELECT ORDEM, TEXTO FROM R ORDER BY ORDEM;
> 1 | venda
> 2 | compra
> 3 | outro
> 4 | outro

-- case: SearchedCaseStatement
CREATE TABLE R (TEXTO VARCHAR2(200));
DECLARE
  v_valor NUMBER := 150;
BEGIN
  CASE
    WHEN v_valor < 100 THEN
      INSERT INTO R VALUES ('baixo');
    WHEN v_valor < 1000 THEN
      INSERT INTO R VALUES ('medio');
    WHEN v_valor < 10000 THEN
      INSERT INTO R VALUES ('alto');
  END CASE;
END;
/
SELECT TEXTO FROM R;
> medio

-- case: CaseWithoutElseAndNoMatch
DECLARE
  v NUMBER := 3;
BEGIN
  CASE v
    WHEN 1 THEN
      NULL;
    WHEN 2 THEN
      NULL;
  END CASE;
END;
/
! ORA-06592: CASE not found while executing CASE statement

-- case: CaseNotFoundIsCatchable
CREATE TABLE R (CODIGO NUMBER);
DECLARE
  v_codigo NUMBER;
BEGIN
  CASE
    WHEN 1 = 0 THEN
      NULL;
  END CASE;
EXCEPTION
  WHEN CASE_NOT_FOUND THEN
    v_codigo := SQLCODE;
    INSERT INTO R VALUES (v_codigo);
END;
/
SELECT CODIGO FROM R;
> -6592

-- case: SimpleCaseEvaluatesItsSelectorOnce
CREATE TABLE R (N NUMBER);
DECLARE
  chamadas NUMBER := 0;
  FUNCTION proximo RETURN NUMBER IS
  BEGIN
    chamadas := chamadas + 1;
    RETURN chamadas;
  END;
BEGIN
  CASE proximo
    WHEN 5 THEN
      NULL;
    WHEN 6 THEN
      NULL;
    ELSE
      NULL;
  END CASE;
  INSERT INTO R VALUES (chamadas);
END;
/
SELECT N FROM R;
> 1

-- case: ExecuteImmediateIntoUsing
CREATE TABLE ITEM (CHAVE NUMBER, NOME VARCHAR2(20));
CREATE TABLE R (TEXTO VARCHAR2(200));
INSERT INTO ITEM VALUES (1, 'um');
INSERT INTO ITEM VALUES (2, 'dois');
DECLARE
  v_nome VARCHAR2(20);
  v_chave NUMBER;
BEGIN
  EXECUTE IMMEDIATE 'SELECT NOME, CHAVE FROM ITEM WHERE CHAVE = :c' INTO v_nome, v_chave USING 2;
  INSERT INTO R VALUES (v_chave || '=' || v_nome);
END;
/
SELECT TEXTO FROM R;
> 2=dois

-- case: ExecuteImmediateBindsByPosition
CREATE TABLE ITEM (CHAVE NUMBER, NOME VARCHAR2(20));
INSERT INTO ITEM VALUES (1, 'um');
INSERT INTO ITEM VALUES (2, 'dois');
BEGIN
  EXECUTE IMMEDIATE 'UPDATE ITEM SET NOME = :b WHERE CHAVE = :a' USING 'novo', 1;
END;
/
SELECT CHAVE, NOME FROM ITEM ORDER BY CHAVE;
> 1 | novo
> 2 | dois

-- case: ExecuteImmediateRunsOfBindsPlusNumbers
CREATE TABLE DIAS (D DATE);
INSERT INTO DIAS VALUES (DATE '2024-02-27');
INSERT INTO DIAS VALUES (DATE '2024-02-28');
INSERT INTO DIAS VALUES (DATE '2024-02-29');
CREATE TABLE R (ID NUMBER, TEXTO VARCHAR2(20));
DECLARE
  DIA DATE := DATE '2024-02-28';
  S VARCHAR2(20);
  N NUMBER;
BEGIN
  EXECUTE IMMEDIATE 'SELECT TO_CHAR(:1 + :2 + 1) FROM DUAL' INTO S USING 40, 2;
  INSERT INTO R VALUES (1, S);
  EXECUTE IMMEDIATE 'SELECT :1 - :2 - 0.5 FROM DUAL' INTO N USING 10, 2;
  INSERT INTO R VALUES (2, N);
  EXECUTE IMMEDIATE 'SELECT COUNT(*) FROM DIAS WHERE D < :1 + :2 - 1' INTO N USING DIA, 1;
  INSERT INTO R VALUES (3, N);
  EXECUTE IMMEDIATE 'SELECT COUNT(*) FROM DIAS WHERE D >= :1 - :2 + 0.5' INTO N USING DIA, 1;
  INSERT INTO R VALUES (4, N);
END;
/
SELECT ID, TEXTO FROM R ORDER BY ID;
> 1 | 43
> 2 | 7,5
> 3 | 1
> 4 | 2

-- case: ExecuteImmediateIntoWithoutRow
DECLARE
  v NUMBER;
BEGIN
  EXECUTE IMMEDIATE 'SELECT 1 FROM DUAL WHERE 1 = :x' INTO v USING 0;
END;
/
! ORA-01403: no data found

-- case: ExecuteImmediateIntoOfTwoRows
CREATE TABLE ITEM (CHAVE NUMBER);
INSERT INTO ITEM VALUES (1);
INSERT INTO ITEM VALUES (2);
DECLARE
  v NUMBER;
BEGIN
  EXECUTE IMMEDIATE 'SELECT CHAVE FROM ITEM' INTO v;
END;
/
! ORA-01422: exact fetch returns more than requested number of rows

-- case: ExecuteImmediateOfDdlAndDml
CREATE TABLE R (N NUMBER);
DECLARE
  n NUMBER;
BEGIN
  EXECUTE IMMEDIATE 'CREATE TABLE DINAMICA (A NUMBER)';
  EXECUTE IMMEDIATE 'INSERT INTO DINAMICA VALUES (:1)' USING 5;
  EXECUTE IMMEDIATE 'INSERT INTO DINAMICA SELECT A + 1 FROM DINAMICA';
  EXECUTE IMMEDIATE 'UPDATE DINAMICA SET A = A * 10';
  n := SQL%ROWCOUNT;
  INSERT INTO R VALUES (n);
END;
/
SELECT A FROM DINAMICA ORDER BY A;
> 50
> 60
SELECT N FROM R;
> 2

-- case: ExecuteImmediateUsingOutOfADynamicBlock
CREATE TABLE R (N NUMBER);
DECLARE
  v NUMBER;
  w NUMBER := 4;
BEGIN
  EXECUTE IMMEDIATE 'BEGIN :a := :b * 2; :c := :c + 1; END;' USING OUT v, 21, IN OUT w;
  INSERT INTO R VALUES (v);
  INSERT INTO R VALUES (w);
END;
/
SELECT N FROM R ORDER BY N;
> 5
> 42

-- case: InsertReturningTheSequenceNumber
CREATE SEQUENCE S_PEDIDO;
CREATE TABLE PEDIDO (ID NUMBER, DESCRICAO VARCHAR2(40));
CREATE TABLE R (ORDEM NUMBER, ID NUMBER);
DECLARE
  v_id NUMBER;
BEGIN
  INSERT INTO PEDIDO (ID, DESCRICAO) VALUES (S_PEDIDO.NEXTVAL, 'primeiro') RETURNING ID INTO v_id;
  INSERT INTO R VALUES (1, v_id);
  INSERT INTO PEDIDO (ID, DESCRICAO) VALUES (S_PEDIDO.NEXTVAL, 'segundo') RETURNING ID INTO v_id;
  INSERT INTO R VALUES (2, v_id);
END;
/
SELECT ORDEM, ID FROM R ORDER BY ORDEM;
> 1 | 1
> 2 | 2
SELECT ID, DESCRICAO FROM PEDIDO ORDER BY ID;
> 1 | primeiro
> 2 | segundo

-- case: ReturningTwoColumnsAsStored
CREATE TABLE ITEM (CHAVE NUMBER, VALOR NUMBER(15,2));
CREATE TABLE R (TEXTO VARCHAR2(200));
DECLARE
  v_chave NUMBER;
  v_valor NUMBER;
BEGIN
  INSERT INTO ITEM VALUES (3, 2.675) RETURNING CHAVE, VALOR INTO v_chave, v_valor;
  INSERT INTO R VALUES (v_chave || ':' || TO_CHAR(v_valor, 'FM990.00'));
END;
/
SELECT TEXTO FROM R;
> 3:2.68

-- case: InsertReturningADate
CREATE TABLE EVENTO (ID NUMBER, DIA DATE);
CREATE TABLE R (TEXTO VARCHAR2(200));
DECLARE
  v_dia DATE;
BEGIN
  INSERT INTO EVENTO VALUES (1, DATE '2024-03-01' + 30) RETURNING DIA INTO v_dia;
  INSERT INTO R VALUES (TO_CHAR(v_dia, 'DD/MM/YYYY'));
END;
/
SELECT TEXTO FROM R;
> 31/03/2024

-- case: UpdateReturningTheNewValue
CREATE TABLE ITEM (CHAVE NUMBER, VALOR NUMBER);
CREATE TABLE R (N NUMBER);
INSERT INTO ITEM VALUES (1, 10);
INSERT INTO ITEM VALUES (2, 20);
DECLARE
  v NUMBER;
BEGIN
  UPDATE ITEM SET VALOR = VALOR * 3 WHERE CHAVE = 2 RETURNING VALOR INTO v;
  INSERT INTO R VALUES (v);
END;
/
SELECT N FROM R;
> 60

-- case: DeleteReturningTheOldValue
CREATE TABLE ITEM (CHAVE NUMBER, VALOR NUMBER);
CREATE TABLE R (N NUMBER);
INSERT INTO ITEM VALUES (1, 10);
INSERT INTO ITEM VALUES (2, 20);
DECLARE
  v NUMBER;
BEGIN
  DELETE FROM ITEM WHERE CHAVE = 1 RETURNING VALOR INTO v;
  INSERT INTO R VALUES (v);
END;
/
SELECT N FROM R;
> 10
SELECT COUNT(*) FROM ITEM;
> 1

-- case: UpdateReturningOfTwoRowsIsRefusedAndUndone
CREATE TABLE ITEM (CHAVE NUMBER, VALOR NUMBER);
CREATE TABLE R (TEXTO VARCHAR2(200));
INSERT INTO ITEM VALUES (1, 10);
INSERT INTO ITEM VALUES (2, 20);
DECLARE
  v NUMBER;
BEGIN
  UPDATE ITEM SET VALOR = 0 RETURNING VALOR INTO v;
EXCEPTION
  WHEN TOO_MANY_ROWS THEN
    INSERT INTO R VALUES ('muitas');
END;
/
SELECT TEXTO FROM R;
> muitas
SELECT SUM(VALOR) FROM ITEM;
> 30

-- case: LocalFunctionOfTextVariablesInAnExpression
CREATE TABLE R (TEXTO VARCHAR2(200));
DECLARE
  nome VARCHAR2(20) := 'ana';
  nada VARCHAR2(20);
  r VARCHAR2(200);
  FUNCTION dobro(s VARCHAR2) RETURN VARCHAR2 IS
  BEGIN
    RETURN NVL(s, '-') || NVL(s, '-');
  END;
BEGIN
  r := dobro(nome) || '!';
  INSERT INTO R VALUES (r);
  r := dobro(nada) || '!';
  INSERT INTO R VALUES (r);
END;
/
SELECT TEXTO FROM R ORDER BY TEXTO;
> --!
> anaana!
