-- Text functions by character. The empty text is NULL: a function given '' answers as for
-- NULL, and one that would answer '' answers NULL.

CREATE OR REPLACE FUNCTION zevra_engine.ora_upper(t text) RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT nullif(zevra_engine.unicode_upper(t), '')
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_lower(t text) RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT nullif(zevra_engine.unicode_lower(t), '')
$$;

-- Words are runs of ASCII letters and digits and of the letters from U+00C0 on (the
-- multiplication and division signs excepted), so "o'neil são-joão" is "O'Neil São-João".
CREATE OR REPLACE FUNCTION zevra_engine.ora_initcap(t text) RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT nullif(string_agg(zevra_engine.unicode_upper(left(m[1], 1))
                             || zevra_engine.unicode_lower(substr(m[1], 2))
                             || zevra_engine.unicode_lower(m[2]), '' ORDER BY n), '')
    FROM regexp_matches(t, '([A-Za-z0-9\u00C0-\u00D6\u00D8-\u00F6\u00F8-\U0010FFFF]*)'
                           '([^A-Za-z0-9\u00C0-\u00D6\u00D8-\u00F6\u00F8-\U0010FFFF]*)', 'g')
         WITH ORDINALITY AS r(m, n)
$$;

-- A position below one counts from the end; 0 is 1. A function given NULL for an argument
-- it takes gives NULL, so each count of arguments is an overload of its own.
CREATE OR REPLACE FUNCTION zevra_engine.ora_substr(t text, start_at numeric, count numeric)
RETURNS text LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
DECLARE
    size constant bigint := length(t);
    first bigint := zevra_engine.whole(start_at);
    wanted bigint;
BEGIN
    IF first = 0 THEN
        first := 1;
    ELSIF first < 0 THEN
        first := first + size + 1;
    END IF;
    IF first < 1 OR first > size THEN
        RETURN NULL;
    END IF;
    wanted := least(size - first + 1, zevra_engine.whole(count));
    IF wanted < 1 THEN
        RETURN NULL;
    END IF;
    RETURN substr(t, first::integer, wanted::integer);
END $$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_substr(t text, start_at numeric) RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT zevra_engine.ora_substr(t, start_at, 9007199254740992)
$$;

-- The start of the occurrence-th match, searching forward from position or, for a negative
-- one, backwards from that place from the end; matches may overlap. 0 when there is none.
CREATE OR REPLACE FUNCTION zevra_engine.ora_instr(t text, needle text, start_at numeric, occurrence numeric)
RETURNS integer LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
DECLARE
    size constant bigint := length(t);
    width constant integer := length(needle);
    start bigint := zevra_engine.whole(start_at);
    remaining bigint := zevra_engine.whole(occurrence);
    last_start bigint;
    at bigint;
    step integer;
BEGIN
    IF t = '' OR needle = '' THEN
        RETURN NULL;
    END IF;
    IF remaining < 1 THEN
        PERFORM zevra_engine.ora_raise(1428, remaining::text);
    END IF;
    IF start = 0 OR start > size OR -start > size OR width > size THEN
        RETURN 0;
    END IF;
    last_start := size - width + 1;
    IF start > 0 THEN
        IF start > last_start THEN
            RETURN 0;
        END IF;
        at := start;
        step := 1;
    ELSE
        at := least(size + start + 1, last_start);
        step := -1;
    END IF;
    WHILE at BETWEEN 1 AND last_start LOOP
        IF substr(t, at::integer, width) = needle THEN
            remaining := remaining - 1;
            IF remaining = 0 THEN
                RETURN at;
            END IF;
        END IF;
        at := at + step;
    END LOOP;
    RETURN 0;
END $$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_instr(t text, needle text, start_at numeric)
RETURNS integer LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT zevra_engine.ora_instr(t, needle, start_at, 1)
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_instr(t text, needle text) RETURNS integer
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT zevra_engine.ora_instr(t, needle, 1, 1)
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_length(t text) RETURNS integer
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT length(nullif(t, ''))
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_length(b bytea) RETURNS integer
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT nullif(octet_length(b), 0)
$$;

-- A CHAR counts its blanks, which its cast to text would drop; concat() writes them.
CREATE OR REPLACE FUNCTION zevra_engine.ora_length(c bpchar) RETURNS integer
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT zevra_engine.ora_length(concat(c))
$$;

-- The text cut or filled to length characters, the filler repeated as far as it goes; no
-- text is longer than the largest VARCHAR2.
CREATE OR REPLACE FUNCTION zevra_engine.ora_lpad(t text, length numeric, filler text)
RETURNS text LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT CASE WHEN t = '' OR filler = '' OR zevra_engine.whole(length) < 1 THEN NULL
                ELSE lpad(t, least(zevra_engine.whole(length), 32767)::integer, filler) END
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_lpad(t text, length numeric) RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT zevra_engine.ora_lpad(t, length, ' ')
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_rpad(t text, length numeric, filler text)
RETURNS text LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT CASE WHEN t = '' OR filler = '' OR zevra_engine.whole(length) < 1 THEN NULL
                ELSE rpad(t, least(zevra_engine.whole(length), 32767)::integer, filler) END
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_rpad(t text, length numeric) RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT zevra_engine.ora_rpad(t, length, ' ')
$$;

-- TRIM([LEADING | TRAILING | BOTH] c FROM t): mode 'L', 'T' or 'B', one character.
CREATE OR REPLACE FUNCTION zevra_engine.ora_trim(t text, mode text, c text) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
BEGIN
    IF t = '' OR mode = '' OR c = '' THEN
        RETURN NULL;
    END IF;
    IF length(c) <> 1 THEN
        PERFORM zevra_engine.ora_raise(30001);
    END IF;
    RETURN nullif(CASE mode WHEN 'L' THEN ltrim(t, c) WHEN 'T' THEN rtrim(t, c) ELSE btrim(t, c) END, '');
END $$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_ltrim(t text, chars text) RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT CASE WHEN chars = '' THEN NULL ELSE nullif(ltrim(t, chars), '') END
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_ltrim(t text) RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT nullif(ltrim(t, ' '), '')
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_rtrim(t text, chars text) RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT CASE WHEN chars = '' THEN NULL ELSE nullif(rtrim(t, chars), '') END
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_rtrim(t text) RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT nullif(rtrim(t, ' '), '')
$$;

-- A NULL search leaves the text as it is; a NULL or missing replacement removes every match.
CREATE OR REPLACE FUNCTION zevra_engine.ora_replace(t text, search text, replacement text DEFAULT NULL)
RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN nullif(search, '') IS NULL THEN nullif(t, '')
                ELSE nullif(replace(t, search, coalesce(replacement, '')), '') END
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_chr(code numeric) RETURNS text
LANGUAGE plpgsql STABLE STRICT PARALLEL SAFE AS $$
DECLARE
    point constant bigint := zevra_engine.whole(code);
BEGIN
    IF point < 0 OR point > 1114111 OR point BETWEEN 55296 AND 57343 THEN
        PERFORM zevra_engine.ora_raise(1428, zevra_engine.number_text(code));
    END IF;
    RETURN chr(point::integer);
END $$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_ascii(t text) RETURNS integer
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT ascii(nullif(t, ''))
$$;

-- Each character of source becomes the one at its place in target (the first place when it
-- appears twice); those beyond the end of target are removed.
CREATE OR REPLACE FUNCTION zevra_engine.ora_translate(t text, source text, target text)
RETURNS text LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT CASE WHEN source = '' OR target = '' THEN NULL
                ELSE nullif(translate(t, source, target), '') END
$$;

-- || and CONCAT: NULL counts as empty text, and an empty result is NULL.
CREATE OR REPLACE FUNCTION zevra_engine.ora_concat(VARIADIC parts text[]) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT nullif(array_to_string(parts, ''), '')
$$;
