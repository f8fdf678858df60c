-- TO_CHAR, TO_DATE, TO_NUMBER and the implicit conversions the translator inserts where text
-- meets a date or a number, under the session's formats. Each takes its argument's own type;
-- a value already of the type wanted passes unchanged.

-- Text as a number: blanks around it, a sign, digits with the session's decimal char, an
-- exponent ("1,5E3"); no group separators. ORA-01722 otherwise.
CREATE OR REPLACE FUNCTION zevra_engine.ora_implicit_number(t text) RETURNS numeric
LANGUAGE plpgsql STABLE STRICT PARALLEL SAFE AS $$
DECLARE
    decimal_char constant text := zevra_engine.nls_decimal_char();
    plain constant text := btrim(t, E' \t\r\n');
BEGIN
    IF plain !~ ('^[+-]?([0-9]+(\' || decimal_char || '[0-9]*)?|\' || decimal_char
                 || '[0-9]+)([eE][+-]?[0-9]+)?$') THEN
        IF t = '' THEN
            RETURN NULL;
        END IF;
        PERFORM zevra_engine.ora_raise(1722);
    END IF;
    RETURN replace(plain, decimal_char, '.')::numeric;
END $$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_implicit_number(n numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT n $$;

-- Text as a date through the session's date format.
CREATE OR REPLACE FUNCTION zevra_engine.ora_implicit_date(t text) RETURNS timestamp
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$
    SELECT CASE WHEN t <> '' THEN
        zevra_engine.parse_date(t, zevra_engine.nls_date_format(), zevra_engine.session_now()) END
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_implicit_date(d timestamp) RETURNS timestamp
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT d $$;

-- A number as its day number, as the file keeps dates: what a value of no type the
-- translation knows gives after a number's function (a NULL bound there reads as text).
CREATE OR REPLACE FUNCTION zevra_engine.ora_implicit_date(n numeric) RETURNS timestamp
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT CAST(timestamp '1899-12-30' + make_interval(secs => n * 86400) AS timestamp(0))
$$;

-- The models of digits and punctuation the modules use most, which the server's own to_char
-- writes alike, go to it.
CREATE OR REPLACE FUNCTION zevra_engine.ora_to_char_date(d timestamp, model text) RETURNS text
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$
    SELECT CASE WHEN model IN ('DD/MM/YYYY', 'DD/MM/YYYY HH24:MI', 'DD/MM/YYYY HH24:MI:SS',
                               'YYYY-MM-DD', 'YYYY-MM-DD HH24:MI', 'YYYY-MM-DD HH24:MI:SS',
                               'YYYYMMDD', 'MM/YYYY', 'HH24:MI', 'HH24:MI:SS')
                THEN to_char(zevra_engine.checked_date(d), model)
                WHEN model <> '' THEN zevra_engine.format_date(d, model) END
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_to_char_date(d timestamp) RETURNS text
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$
    SELECT zevra_engine.ora_to_char_date(d, zevra_engine.nls_date_format())
$$;

-- TO_CHAR of text under a date model: the date it reads as under the session's format.
CREATE OR REPLACE FUNCTION zevra_engine.ora_to_char_date(t text, model text) RETURNS text
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$
    SELECT zevra_engine.ora_to_char_date(zevra_engine.ora_implicit_date(t), model)
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_to_char_date(t text) RETURNS text
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$
    SELECT zevra_engine.ora_to_char_date(zevra_engine.ora_implicit_date(t))
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_to_char_number(n numeric, model text) RETURNS text
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$
    SELECT CASE WHEN model <> '' THEN zevra_engine.format_number(n, model) END
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_to_char_number(n numeric) RETURNS text
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$ SELECT zevra_engine.number_text(n) $$;

-- TO_CHAR without a model of an operand the translation could not type (a bind, a bind plus
-- days) that holds a date by the value bound: the date's text.
CREATE OR REPLACE FUNCTION zevra_engine.ora_to_char_number(d timestamp) RETURNS text
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$ SELECT zevra_engine.ora_to_char_date(d) $$;

-- TO_CHAR of text: the text itself, or the number it reads as under a model.
CREATE OR REPLACE FUNCTION zevra_engine.ora_to_char_number(t text, model text) RETURNS text
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$
    SELECT zevra_engine.ora_to_char_number(zevra_engine.ora_implicit_number(t), model)
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_to_char_number(t text) RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT nullif(t, '') $$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_to_date(t text, model text) RETURNS timestamp
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$
    SELECT CASE WHEN t <> '' AND model <> '' THEN
        zevra_engine.parse_date(t, model, zevra_engine.session_now()) END
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_to_date(t text) RETURNS timestamp
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$ SELECT zevra_engine.ora_implicit_date(t) $$;

-- A number is read as its digits, TO_DATE(20261218, 'YYYYMMDD'); a date as its text under
-- the session's format.
CREATE OR REPLACE FUNCTION zevra_engine.ora_to_date(n numeric, model text) RETURNS timestamp
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$
    SELECT zevra_engine.ora_to_date(zevra_engine.number_text(n), model)
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_to_date(d timestamp, model text) RETURNS timestamp
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$
    SELECT zevra_engine.ora_to_date(zevra_engine.ora_to_char_date(d), model)
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_to_date(d timestamp) RETURNS timestamp
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT d $$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_to_number(t text, model text) RETURNS numeric
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$
    SELECT CASE WHEN t <> '' AND model <> '' THEN zevra_engine.parse_number(t, model) END
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_to_number(t text) RETURNS numeric
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$ SELECT zevra_engine.ora_implicit_number(t) $$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_to_number(n numeric, model text) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT CASE WHEN model <> '' THEN n END $$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_to_number(n numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT n $$;

-- Where the translator knows no type for an operand (a bind), it writes these and the server
-- picks the overload by the value bound: a date's TRUNC and ROUND, days added to a date to
-- the second, date - date in days. Text reads as a number, as the file reads it.
CREATE OR REPLACE FUNCTION zevra_engine.ora_trunc(d timestamp) RETURNS timestamp
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT zevra_engine.ora_trunc_date(d) $$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_trunc(t text) RETURNS numeric
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$
    SELECT zevra_engine.ora_trunc(zevra_engine.ora_implicit_number(t))
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_round(d timestamp) RETURNS timestamp
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$ SELECT zevra_engine.ora_round_date(d) $$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_round(t text) RETURNS numeric
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$
    SELECT zevra_engine.ora_round(zevra_engine.ora_implicit_number(t))
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_plus(a numeric, b numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT a + b $$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_plus(d timestamp, days numeric) RETURNS timestamp
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT CAST(d + make_interval(secs => days * 86400) AS timestamp(0))
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_plus(days numeric, d timestamp) RETURNS timestamp
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT zevra_engine.ora_plus(d, days) $$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_plus(t text, n numeric) RETURNS numeric
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$ SELECT zevra_engine.ora_implicit_number(t) + n $$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_plus(n numeric, t text) RETURNS numeric
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$ SELECT n + zevra_engine.ora_implicit_number(t) $$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_plus(d timestamp, t text) RETURNS timestamp
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$
    SELECT zevra_engine.ora_plus(d, zevra_engine.ora_implicit_number(t))
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_plus(a text, b text) RETURNS numeric
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$
    SELECT zevra_engine.ora_implicit_number(a) + zevra_engine.ora_implicit_number(b)
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_minus(a numeric, b numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT a - b $$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_minus(d timestamp, days numeric) RETURNS timestamp
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT zevra_engine.ora_plus(d, -days) $$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_minus(a timestamp, b timestamp) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT EXTRACT(EPOCH FROM (a - b)) / 86400 $$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_minus(t text, n numeric) RETURNS numeric
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$ SELECT zevra_engine.ora_implicit_number(t) - n $$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_minus(n numeric, t text) RETURNS numeric
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$ SELECT n - zevra_engine.ora_implicit_number(t) $$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_minus(d timestamp, t text) RETURNS timestamp
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$
    SELECT zevra_engine.ora_plus(d, -zevra_engine.ora_implicit_number(t))
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_minus(a text, b text) RETURNS numeric
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$
    SELECT zevra_engine.ora_implicit_number(a) - zevra_engine.ora_implicit_number(b)
$$;
