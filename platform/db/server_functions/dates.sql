-- Date functions over timestamp(0): dates keep whole seconds and lie within the years 1 to
-- 9999 (ORA-01841 beyond). Weeks start on Sunday: TRUNC(d, 'D') of Friday 18/12/2026 is
-- Sunday 13/12/2026.

-- A date from the engine's functions, checked to lie within the years 1 to 9999.
CREATE OR REPLACE FUNCTION zevra_engine.checked_date(d timestamp) RETURNS timestamp
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
BEGIN
    IF d < timestamp '0001-01-01' OR d >= timestamp '10000-01-01' THEN
        PERFORM zevra_engine.ora_raise(1841);
    END IF;
    RETURN d;
END $$;

-- A date plus each number of days in turn, each to the nearest second: d + 1/3 is 08:00:00.
CREATE OR REPLACE FUNCTION zevra_engine.ora_date_add(d timestamp, VARIADIC days numeric[])
RETURNS timestamp LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
DECLARE
    seconds numeric;
    result timestamp := d;
    step numeric;
BEGIN
    FOREACH step IN ARRAY days LOOP
        IF step IS NULL THEN
            RETURN NULL;
        END IF;
        seconds := round(step * 86400);
        -- Beyond the seconds between any two dates, where the interval itself would overflow.
        IF abs(seconds) > 400000000000 THEN
            PERFORM zevra_engine.ora_raise(1841);
        END IF;
        result := zevra_engine.checked_date(result + seconds * interval '1 second');
    END LOOP;
    RETURN result;
END $$;

-- Days between two dates: 12 hours are 0.5.
CREATE OR REPLACE FUNCTION zevra_engine.ora_date_diff(a timestamp, b timestamp) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT trim_scale(extract(epoch FROM a - b) / 86400)
$$;

-- The unit of TRUNC and ROUND of a date, by its format element; ORA-01821 for another.
CREATE OR REPLACE FUNCTION zevra_engine.date_unit(element text) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
BEGIN
    CASE upper(element)
        WHEN 'YYYY', 'YEAR', 'SYYYY', 'YYY', 'YY', 'Y', 'RRRR', 'RR' THEN RETURN 'year';
        WHEN 'Q' THEN RETURN 'quarter';
        WHEN 'MM', 'MON', 'MONTH' THEN RETURN 'month';
        WHEN 'D', 'DY', 'DAY' THEN RETURN 'week';
        WHEN 'DD', 'DDD', 'J' THEN RETURN 'day';
        WHEN 'HH', 'HH12', 'HH24' THEN RETURN 'hour';
        WHEN 'MI' THEN RETURN 'minute';
        ELSE PERFORM zevra_engine.ora_raise(1821);
    END CASE;
END $$;

CREATE OR REPLACE FUNCTION zevra_engine.truncated_date(d timestamp, unit text) RETURNS timestamp
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT CASE unit WHEN 'week' THEN date_trunc('day', d) - extract(dow FROM d)::integer * interval '1 day'
                     ELSE date_trunc(unit, d) END
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_trunc_date(d timestamp, element text) RETURNS timestamp
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT zevra_engine.truncated_date(d, zevra_engine.date_unit(element))
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_trunc_date(d timestamp) RETURNS timestamp
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT date_trunc('day', d) $$;

-- Years, quarters and months round up from a fixed day (1 July, the 16th of the quarter's
-- second month, the 16th); weeks, days, hours and minutes at their middle.
CREATE OR REPLACE FUNCTION zevra_engine.ora_round_date(d timestamp, element text) RETURNS timestamp
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
DECLARE
    unit constant text := zevra_engine.date_unit(element);
    start constant timestamp := zevra_engine.truncated_date(d, unit);
BEGIN
    CASE unit
        WHEN 'year' THEN
            RETURN CASE WHEN extract(month FROM d) >= 7 THEN start + interval '1 year' ELSE start END;
        WHEN 'quarter' THEN
            RETURN CASE WHEN d >= start + interval '1 month 15 days' THEN start + interval '3 months'
                        ELSE start END;
        WHEN 'month' THEN
            RETURN CASE WHEN extract(day FROM d) >= 16 THEN start + interval '1 month' ELSE start END;
        WHEN 'week' THEN
            RETURN CASE WHEN d >= start + interval '3 days 12 hours' THEN start + interval '7 days'
                        ELSE start END;
        WHEN 'day' THEN
            RETURN date_trunc('day', d + interval '12 hours');
        WHEN 'hour' THEN
            RETURN date_trunc('hour', d + interval '30 minutes');
        ELSE
            RETURN date_trunc('minute', d + interval '30 seconds');
    END CASE;
END $$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_round_date(d timestamp) RETURNS timestamp
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT zevra_engine.ora_round_date(d, 'DD') $$;

CREATE OR REPLACE FUNCTION zevra_engine.is_last_day(d timestamp) RETURNS boolean
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT extract(month FROM d + interval '1 day') <> extract(month FROM d)
$$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_last_day(d timestamp) RETURNS timestamp
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT date_trunc('month', d) + interval '1 month - 1 day' + (d - date_trunc('day', d))
$$;

-- The last day of a month stays the last day: ADD_MONTHS(28/02/2026, 1) is 31/03/2026.
CREATE OR REPLACE FUNCTION zevra_engine.ora_add_months(d timestamp, months numeric) RETURNS timestamp
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
DECLARE
    count constant bigint := zevra_engine.whole(months);
    target constant bigint := extract(year FROM d)::bigint * 12 + extract(month FROM d)::bigint - 1 + count;
    moved timestamp;
BEGIN
    IF target < 12 OR target >= 120000 THEN
        PERFORM zevra_engine.ora_raise(1841);
    END IF;
    moved := d + count * interval '1 month';
    RETURN CASE WHEN zevra_engine.is_last_day(d) THEN zevra_engine.ora_last_day(moved) ELSE moved END;
END $$;

-- Whole months when both dates fall on the same day of the month or on the last days of
-- their months; otherwise the difference of days and times counts in months of 31 days.
CREATE OR REPLACE FUNCTION zevra_engine.ora_months_between(a timestamp, b timestamp) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT CASE
        WHEN extract(day FROM a) = extract(day FROM b)
             OR (zevra_engine.is_last_day(a) AND zevra_engine.is_last_day(b)) THEN months
        ELSE trim_scale((months * 31 * 86400 + (extract(day FROM a) - extract(day FROM b)) * 86400
                         + extract(epoch FROM (a - date_trunc('day', a)) - (b - date_trunc('day', b))))
                        / (31 * 86400))
    END
    FROM (SELECT (extract(year FROM a) - extract(year FROM b)) * 12
                 + extract(month FROM a) - extract(month FROM b) AS months) m
$$;

-- The next day of the week named, in the session's language, after the date.
CREATE OR REPLACE FUNCTION zevra_engine.ora_next_day(d timestamp, day_name text) RETURNS timestamp
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
DECLARE
    wanted constant integer := zevra_engine.day_number(day_name);
    ahead integer;
BEGIN
    IF wanted IS NULL THEN
        PERFORM zevra_engine.ora_raise(1846);
    END IF;
    ahead := (wanted - (extract(dow FROM d)::integer + 1) + 7) % 7;
    RETURN d + (CASE WHEN ahead = 0 THEN 7 ELSE ahead END) * interval '1 day';
END $$;

CREATE OR REPLACE FUNCTION zevra_engine.ora_extract(part text, d timestamp) RETURNS integer
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
BEGIN
    IF upper(part) NOT IN ('YEAR', 'MONTH', 'DAY', 'HOUR', 'MINUTE', 'SECOND') THEN
        PERFORM zevra_engine.ora_raise(30076);
    END IF;
    RETURN date_part(lower(part), d)::integer;
END $$;
