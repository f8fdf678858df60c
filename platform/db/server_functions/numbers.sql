-- Number functions over numeric, exact as the server's NUMBER. The operators themselves are
-- numeric's own.

CREATE OR REPLACE FUNCTION zevra_engine.ora_abs(n numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT abs(n) $$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_sign(n numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT sign(n) $$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_ceil(n numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT ceil(n) $$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_floor(n numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT floor(n) $$;

-- Digits within -1000 and 1000; halves away from zero, as numeric rounds.
CREATE OR REPLACE FUNCTION zevra_engine.ora_round(n numeric, digits numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT round(n, zevra_engine.decimal_places(digits))
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_round(n numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT round(n) $$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_trunc(n numeric, digits numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT trunc(n, zevra_engine.decimal_places(digits))
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_trunc(n numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT trunc(n) $$;

-- MOD(m, 0) is m; the remainder has the sign of m.
CREATE OR REPLACE FUNCTION zevra_engine.ora_mod(m numeric, n numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT CASE WHEN n = 0 THEN m ELSE mod(m, n) END
$$;

-- A whole exponent raises exactly; a negative base takes no fractional exponent; what lies
-- beyond a NUMBER is ORA-01426.
CREATE OR REPLACE FUNCTION zevra_engine.ora_power(base numeric, exponent numeric) RETURNS numeric
LANGUAGE plpgsql STABLE STRICT PARALLEL SAFE AS $$
BEGIN
    IF base < 0 AND exponent <> trunc(exponent) THEN
        PERFORM zevra_engine.ora_raise(1428, zevra_engine.number_text(base));
    END IF;
    IF base = 0 AND exponent < 0 THEN
        PERFORM zevra_engine.ora_raise(1426);
    END IF;
    RETURN zevra_engine.number_in_range(power(base, exponent));
EXCEPTION
    WHEN numeric_value_out_of_range OR program_limit_exceeded THEN
        PERFORM zevra_engine.ora_raise(1426);
END $$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_sqrt(n numeric) RETURNS numeric
LANGUAGE plpgsql STABLE STRICT PARALLEL SAFE AS $$
BEGIN
    IF n < 0 THEN
        PERFORM zevra_engine.ora_raise(1428, zevra_engine.number_text(n));
    END IF;
    RETURN sqrt(n);
END $$;

-- GREATEST and LEAST in the type of their arguments, text by its bytes; any NULL makes the
-- answer NULL, where the server's own greatest and least pass NULLs over.
CREATE OR REPLACE FUNCTION zevra_engine.ora_greatest(VARIADIC v numeric[]) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN array_position(v, NULL) IS NULL THEN (SELECT max(x) FROM unnest(v) x) END
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_greatest(VARIADIC v text[]) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN array_position(v, NULL) IS NULL AND array_position(v, '') IS NULL
                THEN (SELECT max(x COLLATE "C") FROM unnest(v) x) END
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_greatest(VARIADIC v timestamp[]) RETURNS timestamp
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN array_position(v, NULL) IS NULL THEN (SELECT max(x) FROM unnest(v) x) END
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_least(VARIADIC v numeric[]) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN array_position(v, NULL) IS NULL THEN (SELECT min(x) FROM unnest(v) x) END
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_least(VARIADIC v text[]) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN array_position(v, NULL) IS NULL AND array_position(v, '') IS NULL
                THEN (SELECT min(x COLLATE "C") FROM unnest(v) x) END
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_least(VARIADIC v timestamp[]) RETURNS timestamp
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN array_position(v, NULL) IS NULL THEN (SELECT min(x) FROM unnest(v) x) END
$$;
