-- What the translation of whole statements calls, beside the functions of expressions.

-- Whether MERGE updates a target row that this many source rows match: a second match would
-- update it twice, which the server refuses.
CREATE OR REPLACE FUNCTION zevra_engine.ora_merge_match(matches bigint) RETURNS integer
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
BEGIN
    IF matches > 1 THEN
        PERFORM zevra_engine.ora_raise(30926);
    END IF;
    RETURN CASE WHEN matches = 1 THEN 1 ELSE 0 END;
END $$;

-- The rows that "ROWNUM op value" lets through, -1 for all of them, as the statement's LIMIT:
-- the first row whose number fails stops the rows (none for a NULL value).
CREATE OR REPLACE FUNCTION zevra_engine.ora_rownum_upto(last numeric) RETURNS bigint
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT CASE WHEN last >= 9e18 THEN -1 ELSE last END
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_rownum_rows(op text, v numeric) RETURNS bigint
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE
        WHEN v IS NULL THEN 0
        WHEN op = '<=' THEN CASE WHEN v < 1 THEN 0 ELSE zevra_engine.ora_rownum_upto(floor(v)) END
        WHEN op = '<' THEN CASE WHEN v <= 1 THEN 0 ELSE zevra_engine.ora_rownum_upto(ceil(v) - 1) END
        WHEN op = '=' THEN CASE WHEN v = 1 THEN 1 ELSE 0 END
        WHEN op = '>' THEN CASE WHEN 1 > v THEN -1 ELSE 0 END
        WHEN op = '>=' THEN CASE WHEN 1 >= v THEN -1 ELSE 0 END
        WHEN v = 1 THEN 0
        WHEN v > 1 AND v = floor(v) THEN zevra_engine.ora_rownum_upto(v - 1)
        ELSE -1
    END
$$;

-- The rows two conditions on ROWNUM let through together; a BETWEEN is two, and a literal
-- limit beside bound ones a third.
CREATE OR REPLACE FUNCTION zevra_engine.ora_rownum_fewer(a bigint, b bigint) RETURNS bigint
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT CASE WHEN a = -1 THEN b WHEN b = -1 THEN a ELSE least(a, b) END
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_rownum_rows(op1 text, v1 numeric, op2 text, v2 numeric)
RETURNS bigint LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT zevra_engine.ora_rownum_fewer(zevra_engine.ora_rownum_rows(op1, v1),
                                         zevra_engine.ora_rownum_rows(op2, v2))
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_rownum_rows(op1 text, v1 numeric, op2 text, v2 numeric,
                                                        op3 text, v3 numeric)
RETURNS bigint LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT zevra_engine.ora_rownum_fewer(zevra_engine.ora_rownum_rows(op1, v1),
                                         zevra_engine.ora_rownum_rows(op2, v2, op3, v3))
$$;

-- A text written to a column of that many characters, refused as the file refuses it, naming
-- the column ('"OWNER"."TABLE"."COLUMN"'), where the server's own refusal names none.
CREATE OR REPLACE FUNCTION zevra_engine.ora_fit_text(t text, maximum integer, column_name text)
RETURNS text LANGUAGE plpgsql STABLE STRICT PARALLEL SAFE AS $$
BEGIN
    IF length(t) > maximum THEN
        PERFORM zevra_engine.ora_raise(12899, column_name, length(t)::text, maximum::text);
    END IF;
    RETURN t;
END $$;
