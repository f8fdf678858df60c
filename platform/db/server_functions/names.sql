-- Month and day names as the server writes them in Brazilian Portuguese, upper case; day 1
-- of the week is Sunday. Full day names are also read without "-FEIRA" ("SEGUNDA").

CREATE OR REPLACE FUNCTION zevra_engine.month_names() RETURNS text[]
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT ARRAY['JANEIRO', 'FEVEREIRO', 'MARÇO', 'ABRIL', 'MAIO', 'JUNHO', 'JULHO', 'AGOSTO',
                 'SETEMBRO', 'OUTUBRO', 'NOVEMBRO', 'DEZEMBRO']
$$;

CREATE OR REPLACE FUNCTION zevra_engine.month_abbreviations() RETURNS text[]
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT ARRAY['JAN', 'FEV', 'MAR', 'ABR', 'MAI', 'JUN', 'JUL', 'AGO', 'SET', 'OUT', 'NOV', 'DEZ']
$$;

CREATE OR REPLACE FUNCTION zevra_engine.day_names() RETURNS text[]
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT ARRAY['DOMINGO', 'SEGUNDA-FEIRA', 'TERÇA-FEIRA', 'QUARTA-FEIRA', 'QUINTA-FEIRA',
                 'SEXTA-FEIRA', 'SÁBADO']
$$;

CREATE OR REPLACE FUNCTION zevra_engine.day_names_without_feira() RETURNS text[]
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT ARRAY['DOMINGO', 'SEGUNDA', 'TERÇA', 'QUARTA', 'QUINTA', 'SEXTA', 'SÁBADO']
$$;

CREATE OR REPLACE FUNCTION zevra_engine.day_abbreviations() RETURNS text[]
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT ARRAY['DOM', 'SEG', 'TER', 'QUA', 'QUI', 'SEX', 'SÁB']
$$;

-- The longest of the names that text starts with, compared without case: its number within
-- its list (names holds lists of period names each, one after the other) and its length, or
-- NULLs.
CREATE OR REPLACE FUNCTION zevra_engine.longest_name(t text, names text[], period integer,
                                                     OUT number integer, OUT length integer)
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT (n.i - 1) % period + 1, char_length(n.name)
    FROM unnest(names) WITH ORDINALITY AS n(name, i)
    WHERE zevra_engine.unicode_upper(left(t, char_length(n.name))) = n.name
    ORDER BY char_length(n.name) DESC, n.i
    LIMIT 1
$$;

-- The day of the week a whole text names, in any of its forms; NULL for none.
CREATE OR REPLACE FUNCTION zevra_engine.day_number(day_name text) RETURNS integer
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT CASE WHEN m.length = char_length(day_name) THEN m.number END
    FROM zevra_engine.longest_name(day_name, zevra_engine.day_names()
                                             || zevra_engine.day_names_without_feira()
                                             || zevra_engine.day_abbreviations(), 7) m
$$;
