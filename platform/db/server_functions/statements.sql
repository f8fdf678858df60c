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
