-- The schema of the engine's functions, the error texts they raise with, the session's
-- formats and the small pieces every other file uses. Installed first.
CREATE SCHEMA IF NOT EXISTS zevra_engine;

-- Filled from the engine's own table of texts at every install, so that an error raised here
-- reads exactly as on the file.
CREATE TABLE IF NOT EXISTS zevra_engine.error_text (
    code integer PRIMARY KEY,
    text text NOT NULL
);

-- Every login calls the functions and reads the texts they raise with; the functions
-- themselves reach no data.
GRANT USAGE ON SCHEMA zevra_engine TO PUBLIC;
GRANT SELECT ON zevra_engine.error_text TO PUBLIC;

-- Raises "ORA-nnnnn: text" with the details in the order of the text's placeholders, under
-- SQLSTATE ZV000, which the engine reads back as the ORA error itself.
CREATE OR REPLACE FUNCTION zevra_engine.ora_raise(code integer, VARIADIC details text[] DEFAULT '{}')
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
    message text;
    detail text;
BEGIN
    SELECT t.text INTO message FROM zevra_engine.error_text t WHERE t.code = ora_raise.code;
    FOREACH detail IN ARRAY details LOOP
        message := regexp_replace(message, '\{[^}]*\}', replace(detail, '\', '\\'));
    END LOOP;
    RAISE EXCEPTION USING ERRCODE = 'ZV000',
        MESSAGE = 'ORA-' || lpad(code::text, 5, '0') || ': ' || coalesce(message, '');
END $$;

-- The session's formats, set by the session with SET zevra.x = '...'; the engine's defaults
-- when unset.
CREATE OR REPLACE FUNCTION zevra_engine.nls_date_format() RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
    SELECT coalesce(nullif(current_setting('zevra.nls_date_format', true), ''), 'DD/MM/YYYY')
$$;

CREATE OR REPLACE FUNCTION zevra_engine.nls_numeric_characters() RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
    SELECT coalesce(nullif(current_setting('zevra.nls_numeric_characters', true), ''), ',.')
$$;

CREATE OR REPLACE FUNCTION zevra_engine.nls_decimal_char() RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
    SELECT substr(zevra_engine.nls_numeric_characters(), 1, 1)
$$;

CREATE OR REPLACE FUNCTION zevra_engine.nls_group_char() RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
    SELECT substr(zevra_engine.nls_numeric_characters(), 2, 1)
$$;

-- The session's clock, which completes a date the text leaves incomplete: the statement's
-- time moved by the session's offset in days (zevra.clock_offset).
CREATE OR REPLACE FUNCTION zevra_engine.session_now() RETURNS timestamp
LANGUAGE sql STABLE PARALLEL SAFE AS $$
    SELECT statement_timestamp()::timestamp(0)
           + coalesce(nullif(current_setting('zevra.clock_offset', true), '')::numeric, 0)
             * interval '1 day'
$$;

-- A position or count: the number truncated toward zero, within 2^53 so that no arithmetic
-- on it overflows.
CREATE OR REPLACE FUNCTION zevra_engine.whole(n numeric) RETURNS bigint
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT greatest(-9007199254740992, least(9007199254740992, trunc(n)))::bigint
$$;

-- A number within the server's NUMBER: ORA-01426 from 1E126, zero below 1E-130.
CREATE OR REPLACE FUNCTION zevra_engine.number_in_range(n numeric) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
BEGIN
    IF abs(n) >= 1e126 THEN
        PERFORM zevra_engine.ora_raise(1426);
    END IF;
    RETURN CASE WHEN abs(n) < 1e-130 THEN 0 ELSE n END;
END $$;

-- A number of decimal places, within -1000 and 1000.
CREATE OR REPLACE FUNCTION zevra_engine.decimal_places(n numeric) RETURNS integer
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT greatest(-1000, least(1000, trunc(n)))::integer
$$;

-- Upper and lower case by Unicode, whatever the database's own locale.
CREATE OR REPLACE FUNCTION zevra_engine.unicode_upper(t text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT upper(t COLLATE "und-x-icu") $$;

CREATE OR REPLACE FUNCTION zevra_engine.unicode_lower(t text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT lower(t COLLATE "und-x-icu") $$;

-- A number as the server prints it without a format: at most 15 significant digits, no
-- trailing zeros, the session's decimal char, ",5" for 0.5, the exponent form beyond 40
-- characters ("1E+45").
CREATE OR REPLACE FUNCTION zevra_engine.number_text(n numeric) RETURNS text
LANGUAGE plpgsql STABLE STRICT PARALLEL SAFE AS $$
DECLARE
    decimal_char constant text := zevra_engine.nls_decimal_char();
    exponent integer;
    rounded numeric;
    plain text;
    digits text;
BEGIN
    IF n = 0 THEN
        RETURN '0';
    END IF;
    IF n = trunc(n) AND n BETWEEN -9223372036854775808 AND 9223372036854775807 THEN
        RETURN n::bigint::text;
    END IF;
    exponent := zevra_engine.decimal_exponent(n);
    rounded := trim_scale(round(n, 14 - exponent));
    plain := regexp_replace(rounded::text, '^(-?)0\.', '\1.');
    plain := replace(plain, '.', decimal_char);
    IF length(plain) <= 40 THEN
        RETURN plain;
    END IF;
    exponent := zevra_engine.decimal_exponent(rounded);
    digits := rtrim(ltrim(replace(abs(rounded)::text, '.', ''), '0'), '0');
    RETURN CASE WHEN rounded < 0 THEN '-' ELSE '' END || left(digits, 1)
        || CASE WHEN length(digits) > 1 THEN decimal_char || substr(digits, 2) ELSE '' END
        || CASE WHEN exponent < 0 THEN 'E-' ELSE 'E+' END || lpad(abs(exponent)::text, 2, '0');
END $$;

-- e of 10^e <= |n| < 10^(e+1), read off the decimal digits.
CREATE OR REPLACE FUNCTION zevra_engine.decimal_exponent(n numeric) RETURNS integer
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT CASE WHEN abs(n) >= 1 THEN length(trunc(abs(n))::text) - 1
                ELSE -(length(substring(abs(n)::text FROM '^0\.(0*)')) + 1) END
$$;
