-- The text functions given a number for their text, as the file's take any value: the number
-- as TO_CHAR writes it under the session's decimal char, so LPAD(7, 3, '0') is '007' and
-- LENGTH(-1.5) is 4 ("-1,5"). A text literal still goes to the text forms.

CREATE OR REPLACE FUNCTION zevra_engine.ora_upper(n numeric) RETURNS text
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$ SELECT zevra_engine.number_text(n) $$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_lower(n numeric) RETURNS text
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$ SELECT zevra_engine.number_text(n) $$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_substr(n numeric, start_at numeric, count numeric)
RETURNS text LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$
    SELECT zevra_engine.ora_substr(zevra_engine.number_text(n), start_at, count)
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_substr(n numeric, start_at numeric) RETURNS text
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$
    SELECT zevra_engine.ora_substr(zevra_engine.number_text(n), start_at)
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_instr(n numeric, needle text) RETURNS integer
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$
    SELECT zevra_engine.ora_instr(zevra_engine.number_text(n), needle)
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_length(n numeric) RETURNS integer
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$ SELECT length(zevra_engine.number_text(n)) $$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_lpad(n numeric, length numeric, filler text)
RETURNS text LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$
    SELECT zevra_engine.ora_lpad(zevra_engine.number_text(n), length, filler)
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_lpad(n numeric, length numeric) RETURNS text
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$
    SELECT zevra_engine.ora_lpad(zevra_engine.number_text(n), length)
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_rpad(n numeric, length numeric, filler text)
RETURNS text LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$
    SELECT zevra_engine.ora_rpad(zevra_engine.number_text(n), length, filler)
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_rpad(n numeric, length numeric) RETURNS text
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$
    SELECT zevra_engine.ora_rpad(zevra_engine.number_text(n), length)
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_ltrim(n numeric, chars text) RETURNS text
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$
    SELECT zevra_engine.ora_ltrim(zevra_engine.number_text(n), chars)
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_rtrim(n numeric, chars text) RETURNS text
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$
    SELECT zevra_engine.ora_rtrim(zevra_engine.number_text(n), chars)
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_trim(n numeric, mode text, c text) RETURNS text
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$
    SELECT zevra_engine.ora_trim(zevra_engine.number_text(n), mode, c)
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_replace(n numeric, search text, replacement text DEFAULT NULL)
RETURNS text LANGUAGE sql STABLE PARALLEL SAFE AS $$
    SELECT zevra_engine.ora_replace(zevra_engine.number_text(n), search, replacement)
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_translate(n numeric, source text, target text)
RETURNS text LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$
    SELECT zevra_engine.ora_translate(zevra_engine.number_text(n), source, target)
$$;
