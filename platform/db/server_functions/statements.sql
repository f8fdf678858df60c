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
