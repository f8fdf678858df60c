-- Datetime format models of TO_CHAR(date, fmt) and TO_DATE(text, fmt). A model is read into
-- elements, named by their canonical spelling ('' for a literal, 'HH12' for HH, 'AM' for
-- every meridian); 'DD "de" Month' writes 18/12/2026 as "18 de Dezembro " (the month padded
-- to the longest name unless FM) and reads "18 de dezembro" back. Reading is lenient:
-- punctuation may differ or be missing, names match without case, and input that ends early
-- leaves the remaining elements out, which default to the first day of the current month of
-- the current year, at midnight. YYYY takes the year as written, YY and Y complete it from
-- the current year, RR puts 00-49 and 50-99 in the centuries around it.

CREATE OR REPLACE FUNCTION zevra_engine.date_model(model text, OUT elements text[],
                                                   OUT texts text[], OUT quoted boolean[])
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
DECLARE
    -- The regular expression takes the longest spelling, so that "DDD" is not read as "DD"
    -- and "D".
    spellings constant text := '^(SSSSS|MONTH|RRRR|YYYY|HH24|HH12|A\.M\.|P\.M\.|YYY|MON|DDD|DAY|YY|'
        'RR|MM|DD|DY|HH|MI|SS|AM|PM|WW|IW|FM|FX|Y|D|Q|W|J)';
    pos integer := 1;
    c text;
    closing integer;
    spelling_found text;
BEGIN
    elements := '{}';
    texts := '{}';
    quoted := '{}';
    WHILE pos <= char_length(model) LOOP
        c := substr(model, pos, 1);
        IF c = '"' THEN
            closing := strpos(substr(model, pos + 1), '"');
            IF closing = 0 THEN
                PERFORM zevra_engine.ora_raise(1821);
            END IF;
            elements := array_append(elements, ''::text);
            texts := array_append(texts, substr(model, pos + 1, closing - 1));
            quoted := array_append(quoted, true);
            pos := pos + closing + 1;
        ELSIF c ~ '^[A-Za-z0-9]$' THEN
            spelling_found := substring(upper(substr(model, pos, 5)) FROM spellings);
            IF spelling_found IS NULL THEN
                PERFORM zevra_engine.ora_raise(1821);
            END IF;
            elements := array_append(elements, CASE WHEN spelling_found = 'HH' THEN 'HH12'
                WHEN spelling_found IN ('A.M.', 'P.M.', 'PM') THEN 'AM' ELSE spelling_found END);
            texts := array_append(texts, substr(model, pos, char_length(spelling_found)));
            quoted := array_append(quoted, false);
            pos := pos + char_length(spelling_found);
        ELSIF ascii(c) BETWEEN 32 AND 127 THEN
            elements := array_append(elements, ''::text);
            texts := array_append(texts, c);
            quoted := array_append(quoted, false);
            pos := pos + 1;
        ELSE
            PERFORM zevra_engine.ora_raise(1821);
        END IF;
    END LOOP;
END $$;

-- A name written as the element is: "MONTH" upper, "Month" capitalised, "month" lower;
-- padded with blanks to width while fill is on.
CREATE OR REPLACE FUNCTION zevra_engine.name_as_written(upper_name text, written text, width integer,
                                                        fill boolean)
RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN fill AND char_length(t) < width THEN rpad(t, width) ELSE t END
    FROM (SELECT CASE WHEN left(written, 1) ~ '[a-z]' THEN zevra_engine.unicode_lower(upper_name)
                      WHEN substr(written, 2, 1) ~ '[a-z]' THEN zevra_engine.ora_initcap(upper_name)
                      ELSE upper_name END AS t) named
$$;

CREATE OR REPLACE FUNCTION zevra_engine.padded(value integer, width integer, fill boolean)
RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN fill AND char_length(value::text) < width THEN lpad(value::text, width, '0')
                ELSE value::text END
$$;

CREATE OR REPLACE FUNCTION zevra_engine.format_date(d timestamp, model text) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
DECLARE
    m record;
    fill boolean := true;
    written text;
    result text := '';
    year constant integer := extract(year FROM d);
    month constant integer := extract(month FROM d);
    day constant integer := extract(day FROM d);
    hour constant integer := extract(hour FROM d);
    weekday constant integer := extract(dow FROM d)::integer + 1;
    day_of_year constant integer := extract(doy FROM d);
BEGIN
    PERFORM zevra_engine.checked_date(d);
    m := zevra_engine.date_model(model);
    FOR i IN 1 .. coalesce(array_length(m.elements, 1), 0) LOOP
        written := m.texts[i];
        IF m.elements[i] = 'FM' THEN
            fill := NOT fill;
            CONTINUE;
        END IF;
        result := result || CASE m.elements[i]
            WHEN '' THEN written
            WHEN 'FX' THEN ''
            WHEN 'YYYY' THEN zevra_engine.padded(year, 4, fill)
            WHEN 'RRRR' THEN zevra_engine.padded(year, 4, fill)
            WHEN 'YYY' THEN zevra_engine.padded(year % 1000, 3, fill)
            WHEN 'YY' THEN zevra_engine.padded(year % 100, 2, fill)
            WHEN 'RR' THEN zevra_engine.padded(year % 100, 2, fill)
            WHEN 'Y' THEN zevra_engine.padded(year % 10, 1, fill)
            WHEN 'MM' THEN zevra_engine.padded(month, 2, fill)
            WHEN 'MON' THEN zevra_engine.name_as_written((zevra_engine.month_abbreviations())[month], written, 0, fill)
            WHEN 'MONTH' THEN zevra_engine.name_as_written((zevra_engine.month_names())[month], written, 9, fill)
            WHEN 'DD' THEN zevra_engine.padded(day, 2, fill)
            WHEN 'D' THEN weekday::text
            WHEN 'DDD' THEN zevra_engine.padded(day_of_year, 3, fill)
            WHEN 'DY' THEN zevra_engine.name_as_written((zevra_engine.day_abbreviations())[weekday], written, 0, fill)
            WHEN 'DAY' THEN zevra_engine.name_as_written((zevra_engine.day_names())[weekday], written, 13, fill)
            WHEN 'HH12' THEN zevra_engine.padded(CASE WHEN hour % 12 = 0 THEN 12 ELSE hour % 12 END, 2, fill)
            WHEN 'HH24' THEN zevra_engine.padded(hour, 2, fill)
            WHEN 'MI' THEN zevra_engine.padded(extract(minute FROM d)::integer, 2, fill)
            WHEN 'SS' THEN zevra_engine.padded(extract(second FROM d)::integer, 2, fill)
            WHEN 'SSSSS' THEN zevra_engine.padded(extract(epoch FROM d - date_trunc('day', d))::integer, 5, fill)
            WHEN 'AM' THEN zevra_engine.name_as_written(
                CASE WHEN char_length(written) = 4 THEN CASE WHEN hour < 12 THEN 'A.M.' ELSE 'P.M.' END
                     WHEN hour < 12 THEN 'AM' ELSE 'PM' END, written, 0, false)
            WHEN 'Q' THEN ((month - 1) / 3 + 1)::text
            WHEN 'WW' THEN zevra_engine.padded((day_of_year - 1) / 7 + 1, 2, fill)
            WHEN 'IW' THEN zevra_engine.padded(extract(week FROM d)::integer, 2, fill)
            WHEN 'W' THEN ((day - 1) / 7 + 1)::text
            WHEN 'J' THEN zevra_engine.padded(d::date - date '1899-12-30' + 2415019, 7, fill)
        END;
    END LOOP;
    RETURN nullif(result, '');
END $$;

-- Digits a numeric element reads at most.
CREATE OR REPLACE FUNCTION zevra_engine.element_width(element text) RETURNS integer
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN element IN ('YYYY', 'RRRR') THEN 4
                WHEN element IN ('YYY', 'DDD') THEN 3
                WHEN element IN ('YY', 'RR', 'MM', 'DD', 'HH12', 'HH24', 'MI', 'SS', 'WW', 'IW') THEN 2
                WHEN element IN ('Y', 'D', 'Q', 'W') THEN 1
                WHEN element = 'SSSSS' THEN 5
                WHEN element = 'J' THEN 7
                ELSE 0 END
$$;

-- Elements that set the same part of a date may appear only once in an input model.
CREATE OR REPLACE FUNCTION zevra_engine.element_field(element text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN element IN ('YYYY', 'YYY', 'YY', 'Y', 'RRRR', 'RR') THEN 'year'
                WHEN element IN ('MM', 'MON', 'MONTH') THEN 'month'
                WHEN element IN ('D', 'DY', 'DAY') THEN 'weekday'
                WHEN element IN ('HH12', 'HH24') THEN 'hour'
                ELSE element END
$$;

CREATE OR REPLACE FUNCTION zevra_engine.is_word_character(c text) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT c ~ '^[A-Za-z0-9\u00C0-\u00D6\u00D8-\u00F6\u00F8-\U0010FFFF]$'
$$;

-- The date of the fields a text gave, each checked as the server checks it; what the text
-- left out is the first day of the current month of the current year, at midnight.
CREATE OR REPLACE FUNCTION zevra_engine.composed_date(year integer, month integer, day integer,
    day_of_year integer, hour integer, minute integer, second integer, seconds_of_day integer,
    julian integer, twelve_hour boolean, pm boolean, now timestamp)
RETURNS timestamp LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
BEGIN
    year := coalesce(year, extract(year FROM now)::integer);
    month := coalesce(month, extract(month FROM now)::integer);
    day := coalesce(day, 1);
    IF julian IS NOT NULL THEN
        IF julian < 1 THEN
            PERFORM zevra_engine.ora_raise(1854);
        END IF;
        IF julian - 2415019 < -693593 OR julian - 2415019 > 2958465 THEN
            PERFORM zevra_engine.ora_raise(1841);
        END IF;
        year := extract(year FROM date '1899-12-30' + (julian - 2415019));
        month := extract(month FROM date '1899-12-30' + (julian - 2415019));
        day := extract(day FROM date '1899-12-30' + (julian - 2415019));
    END IF;
    IF year = 0 THEN
        PERFORM zevra_engine.ora_raise(1841);
    END IF;
    IF month < 1 OR month > 12 THEN
        PERFORM zevra_engine.ora_raise(1843);
    END IF;
    IF day_of_year IS NOT NULL THEN
        IF day_of_year < 1 OR day_of_year > extract(doy FROM make_date(year, 12, 31)) THEN
            PERFORM zevra_engine.ora_raise(1848);
        END IF;
        month := extract(month FROM make_date(year, 1, 1) + (day_of_year - 1));
        day := extract(day FROM make_date(year, 1, 1) + (day_of_year - 1));
    END IF;
    IF day < 1 OR day > 31 THEN
        PERFORM zevra_engine.ora_raise(1847);
    END IF;
    IF day > extract(day FROM make_date(year, month, 1) + interval '1 month - 1 day') THEN
        PERFORM zevra_engine.ora_raise(1839);
    END IF;
    hour := coalesce(hour, 0);
    IF twelve_hour THEN
        IF hour < 1 OR hour > 12 THEN
            PERFORM zevra_engine.ora_raise(1849);
        END IF;
        hour := hour % 12 + CASE WHEN pm THEN 12 ELSE 0 END;
    ELSIF hour > 23 THEN
        PERFORM zevra_engine.ora_raise(1850);
    END IF;
    minute := coalesce(minute, 0);
    second := coalesce(second, 0);
    IF minute > 59 THEN
        PERFORM zevra_engine.ora_raise(1851);
    END IF;
    IF second > 59 THEN
        PERFORM zevra_engine.ora_raise(1852);
    END IF;
    IF seconds_of_day IS NOT NULL THEN
        IF seconds_of_day > 86399 THEN
            PERFORM zevra_engine.ora_raise(1853);
        END IF;
        hour := seconds_of_day / 3600;
        minute := seconds_of_day / 60 % 60;
        second := seconds_of_day % 60;
    END IF;
    RETURN make_timestamp(year, month, day, hour, minute, second);
END $$;

CREATE OR REPLACE FUNCTION zevra_engine.parse_date(input text, model text, now timestamp)
RETURNS timestamp LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
DECLARE
    m record;
    element text;
    written text;
    expected text;
    fields text[] := '{}';
    meridian boolean := false;
    hour24 boolean := false;
    exact boolean := false;
    fill boolean := false;
    size constant integer := char_length(input);
    pos integer := 1;
    run integer;
    width integer;
    count integer;
    value integer;
    matched record;
    year integer;
    year_element text := 'YYYY';
    year_digits integer := 0;
    month integer;
    day integer;
    day_of_year integer;
    hour integer;
    minute integer;
    second integer;
    seconds_of_day integer;
    julian integer;
    twelve_hour boolean := false;
    pm boolean := false;
    current_year constant integer := extract(year FROM now);
    century constant integer := current_year - current_year % 100;
BEGIN
    -- The session's default format with all its digits, as most texts come, read at once.
    IF model = 'DD/MM/YYYY' AND input ~ '^[0-9]{2}/[0-9]{2}/[0-9]{4}$' THEN
        RETURN zevra_engine.composed_date(substr(input, 7)::integer, substr(input, 4, 2)::integer,
                                          substr(input, 1, 2)::integer, NULL, NULL, NULL, NULL,
                                          NULL, NULL, false, false, now);
    END IF;
    m := zevra_engine.date_model(model);
    FOR i IN 1 .. coalesce(array_length(m.elements, 1), 0) LOOP
        element := m.elements[i];
        CONTINUE WHEN element IN ('', 'FM', 'FX');
        IF element IN ('Q', 'WW', 'IW', 'W') THEN
            PERFORM zevra_engine.ora_raise(1820);
        END IF;
        IF zevra_engine.element_field(element) = ANY (fields) THEN
            PERFORM zevra_engine.ora_raise(1810);
        END IF;
        fields := array_append(fields, zevra_engine.element_field(element));
        meridian := meridian OR element = 'AM';
        hour24 := hour24 OR element = 'HH24';
    END LOOP;
    IF meridian AND hour24 THEN
        PERFORM zevra_engine.ora_raise(1818);
    END IF;

    FOR i IN 1 .. coalesce(array_length(m.elements, 1), 0) LOOP
        element := m.elements[i];
        written := m.texts[i];
        IF element = 'FM' THEN
            fill := NOT fill;
            CONTINUE;
        ELSIF element = 'FX' THEN
            exact := NOT exact;
            CONTINUE;
        END IF;
        CONTINUE WHEN pos > size;
        IF element = '' THEN
            IF NOT exact AND NOT m.quoted[i] THEN
                WHILE pos <= size AND NOT zevra_engine.is_word_character(substr(input, pos, 1)) LOOP
                    pos := pos + 1;
                END LOOP;
                CONTINUE;
            END IF;
            FOR j IN 1 .. char_length(written) LOOP
                expected := substr(written, j, 1);
                CONTINUE WHEN NOT exact AND expected = ' ';
                IF NOT exact THEN
                    WHILE pos <= size AND substr(input, pos, 1) IN (' ', E'\t') LOOP
                        pos := pos + 1;
                    END LOOP;
                END IF;
                IF pos > size OR zevra_engine.unicode_upper(substr(input, pos, 1))
                                 <> zevra_engine.unicode_upper(expected) THEN
                    PERFORM zevra_engine.ora_raise(1861);
                END IF;
                pos := pos + 1;
            END LOOP;
            CONTINUE;
        END IF;

        IF NOT exact THEN
            WHILE pos <= size AND NOT zevra_engine.is_word_character(substr(input, pos, 1)) LOOP
                pos := pos + 1;
            END LOOP;
        END IF;
        CONTINUE WHEN pos > size;
        IF element IN ('MON', 'MONTH') OR (element = 'MM' AND substr(input, pos, 1) !~ '[0-9]') THEN
            SELECT * INTO matched FROM zevra_engine.longest_name(substr(input, pos),
                CASE WHEN NOT exact THEN zevra_engine.month_names() || zevra_engine.month_abbreviations()
                     WHEN element = 'MONTH' THEN zevra_engine.month_names()
                     ELSE zevra_engine.month_abbreviations() END, 12);
            IF matched.number IS NULL THEN
                PERFORM zevra_engine.ora_raise(1843);
            END IF;
            month := matched.number;
            pos := pos + matched.length;
            CONTINUE;
        END IF;
        IF element IN ('DY', 'DAY') THEN
            SELECT * INTO matched FROM zevra_engine.longest_name(substr(input, pos),
                CASE WHEN NOT exact THEN zevra_engine.day_names() || zevra_engine.day_names_without_feira()
                                         || zevra_engine.day_abbreviations()
                     WHEN element = 'DAY' THEN zevra_engine.day_names() || zevra_engine.day_names_without_feira()
                     ELSE zevra_engine.day_abbreviations() END, 7);
            IF matched.number IS NULL THEN
                PERFORM zevra_engine.ora_raise(1846);
            END IF;
            pos := pos + matched.length;
            CONTINUE;
        END IF;
        IF element = 'AM' THEN
            IF zevra_engine.unicode_upper(substr(input, pos, 4)) IN ('A.M.', 'P.M.') THEN
                pm := zevra_engine.unicode_upper(substr(input, pos, 1)) = 'P';
                pos := pos + 4;
            ELSIF zevra_engine.unicode_upper(substr(input, pos, 2)) IN ('AM', 'PM') THEN
                pm := zevra_engine.unicode_upper(substr(input, pos, 1)) = 'P';
                pos := pos + 2;
            ELSE
                PERFORM zevra_engine.ora_raise(1855);
            END IF;
            CONTINUE;
        END IF;

        -- A number: under FX all the digits of its element unless FM is also on; YY and RR
        -- also take a year of three or four digits ("18/12/1926" for DD/MM/RR).
        run := char_length(substring(substr(input, pos) FROM '^[0-9]*'));
        width := zevra_engine.element_width(element);
        IF NOT exact AND element IN ('YY', 'RR') AND run > 2 AND run <= 4 THEN
            width := run;
        END IF;
        count := least(run, width);
        IF count = 0 THEN
            PERFORM zevra_engine.ora_raise(1858);
        END IF;
        IF exact AND NOT fill AND count < zevra_engine.element_width(element) THEN
            PERFORM zevra_engine.ora_raise(1862);
        END IF;
        value := substr(input, pos, count)::integer;
        pos := pos + count;
        CASE
            WHEN element IN ('YYYY', 'YYY', 'YY', 'Y', 'RRRR', 'RR') THEN
                year := value;
                year_element := element;
                year_digits := count;
            WHEN element = 'MM' THEN month := value;
            WHEN element = 'DD' THEN day := value;
            WHEN element = 'D' THEN
                IF value < 1 OR value > 7 THEN
                    PERFORM zevra_engine.ora_raise(1846);
                END IF;
            WHEN element = 'DDD' THEN day_of_year := value;
            WHEN element IN ('HH12', 'HH24') THEN
                hour := value;
                twelve_hour := element = 'HH12';
            WHEN element = 'MI' THEN minute := value;
            WHEN element = 'SS' THEN second := value;
            WHEN element = 'SSSSS' THEN seconds_of_day := value;
            ELSE julian := value;
        END CASE;
    END LOOP;
    IF NOT exact THEN
        WHILE pos <= size AND substr(input, pos, 1) IN (' ', E'\t') LOOP
            pos := pos + 1;
        END LOOP;
    END IF;
    IF pos <= size THEN
        PERFORM zevra_engine.ora_raise(1830);
    END IF;

    IF year IS NOT NULL AND year_digits <= zevra_engine.element_width(year_element) THEN
        year := CASE year_element
            WHEN 'YYY' THEN current_year - current_year % 1000 + year
            WHEN 'YY' THEN century + year
            WHEN 'Y' THEN current_year - current_year % 10 + year
            WHEN 'RR' THEN CASE WHEN year < 50 THEN CASE WHEN current_year % 100 < 50 THEN century + year
                                                         ELSE century + 100 + year END
                                ELSE CASE WHEN current_year % 100 < 50 THEN century - 100 + year
                                          ELSE century + year END END
            WHEN 'RRRR' THEN CASE WHEN year_digits > 2 THEN year
                                  WHEN year < 50 THEN CASE WHEN current_year % 100 < 50 THEN century + year
                                                           ELSE century + 100 + year END
                                  ELSE CASE WHEN current_year % 100 < 50 THEN century - 100 + year
                                            ELSE century + year END END
            ELSE year END;
    END IF;
    RETURN zevra_engine.composed_date(year, month, day, day_of_year, hour, minute, second,
                                      seconds_of_day, julian, twelve_hour, pm, now);
END $$;
