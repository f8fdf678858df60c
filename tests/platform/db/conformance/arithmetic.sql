-- case: IntegerSumsStayWhole
SELECT 2 + 3, 7 - 10, 6 * 7 FROM DUAL;
> 5 | -3 | 42

-- case: DivisionByZero
SELECT 1 / 0 FROM DUAL;
! ORA-01476
