-- Number format models of TO_CHAR(number, fmt) and TO_NUMBER(text, fmt). Numbers round as
-- decimals, halves away from zero. Without S, MI or PR the result keeps one place for the
-- sign: TO_CHAR(5, '09') is " 05"; FM drops the blanks and the trailing zeros of 9 places
-- after the decimal; a number with more integer digits than the model has places prints as
-- '#' across the whole width. G and D are the session's group and decimal chars.

-- The model read once per call: the places left of the decimal ('9', '0', 'G' or ','; those
-- after V too), the places after it, and the marks around them.
CREATE OR REPLACE FUNCTION zevra_engine.number_model(model text,
    OUT integer_places text, OUT fraction_places text, OUT decimal_mark text,
    OUT multiplier_digits integer, OUT hex_digits integer, OUT hex_lower boolean,
    OUT hex_zeros boolean, OUT fill boolean, OUT blank_zero boolean, OUT scientific boolean,
    OUT currency text, OUT sign text)
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
DECLARE
    pos integer := 1;
    c text;
    u text;
    step integer;
    after_decimal boolean := false;
    after_multiplier boolean := false;
    ended boolean := false;
    any_place boolean;
BEGIN
    integer_places := '';
    fraction_places := '';
    decimal_mark := '';
    multiplier_digits := 0;
    hex_digits := 0;
    hex_lower := false;
    hex_zeros := false;
    fill := false;
    blank_zero := false;
    scientific := false;
    currency := '';
    sign := '';
    WHILE pos <= char_length(model) LOOP
        IF ended THEN
            PERFORM zevra_engine.ora_raise(1481);
        END IF;
        c := substr(model, pos, 1);
        u := upper(c);
        step := 1;
        any_place := integer_places <> '' OR fraction_places <> '' OR decimal_mark <> '' OR hex_digits > 0;
        IF upper(substr(model, pos, 2)) = 'FM' THEN
            IF any_place OR fill THEN
                PERFORM zevra_engine.ora_raise(1481);
            END IF;
            fill := true;
            step := 2;
        ELSIF upper(substr(model, pos, 4)) = 'EEEE' THEN
            IF scientific OR hex_digits > 0
               OR char_length(translate(integer_places, 'G,', '')) + char_length(fraction_places) = 0 THEN
                PERFORM zevra_engine.ora_raise(1481);
            END IF;
            scientific := true;
            step := 4;
        ELSIF upper(substr(model, pos, 2)) IN ('MI', 'PR') THEN
            IF sign <> '' THEN
                PERFORM zevra_engine.ora_raise(1481);
            END IF;
            sign := upper(substr(model, pos, 2));
            ended := true;
            step := 2;
        ELSIF u = 'S' THEN
            IF sign <> '' THEN
                PERFORM zevra_engine.ora_raise(1481);
            END IF;
            sign := CASE WHEN any_place THEN 'S>' ELSE 'S<' END;
            ended := sign = 'S>';
        ELSIF c = '$' OR u = 'L' THEN
            IF currency <> '' THEN
                PERFORM zevra_engine.ora_raise(1481);
            END IF;
            currency := CASE WHEN c = '$' THEN '$' ELSE 'R$' END;
        ELSIF u = 'B' THEN
            blank_zero := true;
        ELSIF c IN ('9', '0') THEN
            IF scientific OR hex_digits > 0 THEN
                PERFORM zevra_engine.ora_raise(1481);
            END IF;
            IF after_decimal THEN
                fraction_places := fraction_places || c;
            ELSE
                integer_places := integer_places || c;
                IF after_multiplier THEN
                    multiplier_digits := multiplier_digits + 1;
                END IF;
            END IF;
        ELSIF u = 'X' THEN
            -- Only 0 places may lead the hex digits: "0XXX" keeps its leading zeros.
            IF translate(integer_places, '0', '') <> '' OR after_decimal OR after_multiplier THEN
                PERFORM zevra_engine.ora_raise(1481);
            END IF;
            hex_zeros := hex_zeros OR integer_places <> '';
            hex_digits := hex_digits + char_length(integer_places) + 1;
            integer_places := '';
            hex_lower := c = 'x';
        ELSIF u = 'G' OR c = ',' THEN
            IF after_decimal OR integer_places = '' OR hex_digits > 0 THEN
                PERFORM zevra_engine.ora_raise(1481);
            END IF;
            integer_places := integer_places || CASE WHEN u = 'G' THEN 'G' ELSE ',' END;
        ELSIF u = 'D' OR c = '.' THEN
            IF decimal_mark <> '' OR after_multiplier OR hex_digits > 0 THEN
                PERFORM zevra_engine.ora_raise(1481);
            END IF;
            decimal_mark := CASE WHEN u = 'D' THEN 'D' ELSE '.' END;
            after_decimal := true;
        ELSIF u = 'V' THEN
            IF after_multiplier OR decimal_mark <> '' THEN
                PERFORM zevra_engine.ora_raise(1481);
            END IF;
            after_multiplier := true;
        ELSE
            PERFORM zevra_engine.ora_raise(1481);
        END IF;
        pos := pos + step;
    END LOOP;
    IF (hex_digits = 0 AND char_length(translate(integer_places, 'G,', '')) + char_length(fraction_places) = 0)
       OR (hex_digits > 0 AND (currency <> '' OR sign <> '' OR blank_zero)) THEN
        PERFORM zevra_engine.ora_raise(1481);
    END IF;
END $$;

CREATE OR REPLACE FUNCTION zevra_engine.number_model_width(m record) RETURNS integer
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
BEGIN
    IF m.hex_digits > 0 THEN
        RETURN m.hex_digits + 1;
    END IF;
    RETURN CASE WHEN m.sign = 'PR' THEN 2 ELSE 1 END + char_length(m.currency)
        + char_length(m.integer_places) + char_length(m.fraction_places)
        + CASE WHEN m.decimal_mark <> '' THEN 1 ELSE 0 END + CASE WHEN m.scientific THEN 4 ELSE 0 END;
END $$;

CREATE OR REPLACE FUNCTION zevra_engine.with_sign(m record, lead text, body text, negative boolean)
RETURNS text LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
    result text;
BEGIN
    result := CASE m.sign
        WHEN '' THEN lead || CASE WHEN negative THEN '-' ELSE ' ' END || m.currency || body
        WHEN 'S<' THEN lead || CASE WHEN negative THEN '-' ELSE '+' END || m.currency || body
        WHEN 'S>' THEN lead || m.currency || body || CASE WHEN negative THEN '-' ELSE '+' END
        WHEN 'MI' THEN lead || m.currency || body || CASE WHEN negative THEN '-' ELSE ' ' END
        ELSE lead || CASE WHEN negative THEN '<' ELSE ' ' END || m.currency || body
             || CASE WHEN negative THEN '>' ELSE ' ' END
    END;
    RETURN CASE WHEN m.fill THEN btrim(result, ' ') ELSE result END;
END $$;

CREATE OR REPLACE FUNCTION zevra_engine.exponent_text(exponent integer) RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT CASE WHEN exponent < 0 THEN 'E-' ELSE 'E+' END || lpad(abs(exponent)::text, 2, '0')
$$;

CREATE OR REPLACE FUNCTION zevra_engine.format_number(n numeric, model text) RETURNS text
LANGUAGE plpgsql STABLE STRICT PARALLEL SAFE AS $$
DECLARE
    m constant record := zevra_engine.number_model(model);
    decimal_char constant text := zevra_engine.nls_decimal_char();
    group_char constant text := zevra_engine.nls_group_char();
    overflow constant text := repeat('#', zevra_engine.number_model_width(m));
    places constant integer := char_length(translate(m.integer_places, 'G,', ''));
    fraction_count constant integer := char_length(m.fraction_places);
    d numeric;
    digits text;
    fraction text;
    first_zero_place integer;
    first_digit_place integer;
    zeros boolean;
    place integer := 0;
    c text;
    piece text;
    lead text := '';
    body text := '';
    exponent integer := 0;
    hex text;
BEGIN
    IF m.hex_digits > 0 THEN
        d := round(n);
        IF d < 0 OR d > 9223372036854775807 THEN
            RETURN overflow;
        END IF;
        hex := to_hex(d::bigint);
        hex := CASE WHEN m.hex_lower THEN lower(hex) ELSE upper(hex) END;
        IF char_length(hex) > m.hex_digits THEN
            RETURN overflow;
        END IF;
        hex := repeat(CASE WHEN m.hex_zeros THEN '0' ELSE ' ' END, m.hex_digits - char_length(hex)) || hex;
        RETURN CASE WHEN m.fill THEN btrim(hex, ' ') ELSE ' ' || hex END;
    END IF;
    IF m.scientific THEN
        d := n;
        IF d <> 0 THEN
            exponent := zevra_engine.decimal_exponent(d);
            d := round(d, fraction_count - exponent);
            exponent := zevra_engine.decimal_exponent(d);
            d := d / power(10::numeric, exponent);
        END IF;
        body := trunc(abs(d))::text;
        IF m.decimal_mark <> '' THEN
            body := body || CASE WHEN m.decimal_mark = 'D' THEN decimal_char ELSE '.' END
                || substr(to_char(abs(d) - trunc(abs(d)), 'FM0.' || repeat('0', fraction_count)), 3);
        END IF;
        RETURN zevra_engine.with_sign(m, repeat(' ', greatest(places - 1, 0)),
                                      body || zevra_engine.exponent_text(exponent), d < 0);
    END IF;

    d := round(n * power(10::numeric, m.multiplier_digits), fraction_count);
    digits := CASE WHEN abs(d) >= 1 THEN trunc(abs(d))::text ELSE '' END;
    IF char_length(digits) > places THEN
        RETURN overflow;
    END IF;
    IF m.blank_zero AND d = 0 THEN
        RETURN CASE WHEN m.fill THEN NULL ELSE repeat(' ', zevra_engine.number_model_width(m)) END;
    END IF;
    first_zero_place := coalesce(nullif(strpos(translate(m.integer_places, 'G,', ''), '0'), 0) - 1, places);
    zeros := NOT (m.blank_zero AND digits = '');
    first_digit_place := places - char_length(digits);
    FOR i IN 1 .. char_length(m.integer_places) LOOP
        c := substr(m.integer_places, i, 1);
        piece := ' ';
        IF c IN ('9', '0') THEN
            IF place >= first_digit_place THEN
                piece := substr(digits, place - first_digit_place + 1, 1);
            ELSIF zeros AND (place >= first_zero_place
                             OR (digits = '' AND fraction_count = 0 AND place = places - 1)) THEN
                piece := '0';
            END IF;
            place := place + 1;
        ELSIF body <> '' THEN
            piece := CASE WHEN c = 'G' THEN group_char ELSE ',' END;
        END IF;
        IF piece = ' ' AND body = '' THEN
            lead := lead || piece;
        ELSE
            body := body || piece;
        END IF;
    END LOOP;
    IF m.decimal_mark <> '' THEN
        fraction := CASE WHEN fraction_count = 0 THEN ''
                         ELSE substr(to_char(abs(d) - trunc(abs(d)), 'FM0.' || repeat('0', fraction_count)), 3) END;
        WHILE m.fill AND fraction <> '' AND substr(m.fraction_places, char_length(fraction), 1) = '9'
              AND right(fraction, 1) = '0' LOOP
            fraction := left(fraction, -1);
        END LOOP;
        body := body || CASE WHEN m.decimal_mark = 'D' THEN decimal_char ELSE '.' END || fraction;
    END IF;
    RETURN nullif(zevra_engine.with_sign(m, lead, body, d < 0), '');
END $$;

CREATE OR REPLACE FUNCTION zevra_engine.parse_number(input text, model text) RETURNS numeric
LANGUAGE plpgsql STABLE STRICT PARALLEL SAFE AS $$
DECLARE
    m constant record := zevra_engine.number_model(model);
    decimal_char constant text := zevra_engine.nls_decimal_char();
    group_char constant text := zevra_engine.nls_group_char();
    t text := btrim(input, E' \t\r\n');
    negative boolean := false;
    plain text := '';
    integer_digits integer := 0;
    fraction_digits integer := 0;
    pos integer := 1;
    c text;
    exponent_start integer;
    value numeric;
BEGIN
    IF t = '' THEN
        PERFORM zevra_engine.ora_raise(1722);
    END IF;
    IF m.hex_digits > 0 THEN
        IF char_length(t) > m.hex_digits OR t !~ '^[0-9A-Fa-f]+$' THEN
            PERFORM zevra_engine.ora_raise(1722);
        END IF;
        value := 0;
        FOR i IN 1 .. char_length(t) LOOP
            value := value * 16 + strpos('0123456789ABCDEF', upper(substr(t, i, 1))) - 1;
        END LOOP;
        RETURN value;
    END IF;
    IF m.sign = 'PR' AND char_length(t) > 1 AND left(t, 1) = '<' AND right(t, 1) = '>' THEN
        negative := true;
        t := substr(t, 2, char_length(t) - 2);
    ELSIF m.sign IN ('MI', 'S>') THEN
        IF right(t, 1) = '-' OR (right(t, 1) = '+' AND m.sign = 'S>') THEN
            negative := right(t, 1) = '-';
            t := left(t, -1);
        END IF;
    ELSIF left(t, 1) IN ('-', '+') THEN
        negative := left(t, 1) = '-';
        t := substr(t, 2);
    END IF;
    t := btrim(t, E' \t\r\n');
    IF m.currency <> '' AND starts_with(t, m.currency) THEN
        t := substr(t, char_length(m.currency) + 1);
    END IF;
    WHILE pos <= char_length(t) LOOP
        c := substr(t, pos, 1);
        IF c ~ '[0-9]' THEN
            plain := plain || c;
            integer_digits := integer_digits + 1;
        ELSIF integer_digits = 0 OR NOT ((c = group_char AND strpos(m.integer_places, 'G') > 0)
                                         OR (c = ',' AND strpos(m.integer_places, ',') > 0)) THEN
            EXIT;
        END IF;
        pos := pos + 1;
    END LOOP;
    IF pos <= char_length(t) AND m.decimal_mark <> ''
       AND substr(t, pos, 1) = (CASE WHEN m.decimal_mark = 'D' THEN decimal_char ELSE '.' END) THEN
        plain := plain || '.';
        pos := pos + 1;
        WHILE pos <= char_length(t) AND substr(t, pos, 1) ~ '[0-9]' LOOP
            plain := plain || substr(t, pos, 1);
            fraction_digits := fraction_digits + 1;
            pos := pos + 1;
        END LOOP;
    END IF;
    IF m.scientific AND pos <= char_length(t) AND upper(substr(t, pos, 1)) = 'E' THEN
        plain := plain || 'e';
        pos := pos + 1;
        IF substr(t, pos, 1) IN ('+', '-') THEN
            plain := plain || substr(t, pos, 1);
            pos := pos + 1;
        END IF;
        exponent_start := pos;
        WHILE pos <= char_length(t) AND substr(t, pos, 1) ~ '[0-9]' LOOP
            plain := plain || substr(t, pos, 1);
            pos := pos + 1;
        END LOOP;
        IF pos = exponent_start THEN
            PERFORM zevra_engine.ora_raise(1722);
        END IF;
    END IF;
    IF pos <= char_length(t) OR integer_digits + fraction_digits = 0
       OR integer_digits > char_length(translate(m.integer_places, 'G,', ''))
       OR fraction_digits > char_length(m.fraction_places) THEN
        PERFORM zevra_engine.ora_raise(1722);
    END IF;
    value := (CASE WHEN plain LIKE '.%' THEN '0' ELSE '' END || plain)::numeric
             / power(10::numeric, m.multiplier_digits);
    RETURN CASE WHEN negative THEN -value ELSE value END;
END $$;
