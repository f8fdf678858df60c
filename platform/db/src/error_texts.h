// Every error text the engine raises, one row per code, as the server writes it with its
// details as named placeholders. The error window reads the details back out of these texts
// (ZEVRA.PKG_ERRO.MENSAGEM_ERRO), so a code always has this one shape. One design decision:
// a raise names its row by code at compile time and passes exactly as many details as the
// text has placeholders, checked by the compiler: oraError<1>("ZEVRA.PK_T") is
// "ORA-00001: unique constraint (ZEVRA.PK_T) violated", and oraError<1>() does not compile.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

namespace db::errors {

// Holds the error texts as a table fixed at compile time, with what is needed to use it there. A
// facility and a code lead through rowOf to a row index, and placeholderCount tells how many
// details that row's text takes, so a raise can be matched with its text before the program runs.
// Two checks guard the table wherever the header is included: a facility and code pair has one
// row, and the braces in a text come in plain pairs. The lookup and the count rely on these two
// facts, so a new row must keep them, while its place in the table is free.
enum class Facility { Ora, Pls };

// Members are plain constants so that the whole table can be constexpr. The text is a view of a
// string literal, which lives as long as the program, so a copied row or view stays valid without
// owning anything. The prefix is not part of the text: the row for ORA-00001 starts at "unique
// constraint", and facility and code carry the rest.
struct ErrorText {
    // Half of the key: a code is looked up and checked for duplicates together with its facility,
    // so the same number may stand once under each.
    Facility facility;
    // Written without the leading zeros of the printed form: 36 for ORA-00036. A leading zero
    // would make the literal octal, so 036 would silently be the code 30, and 0900 would not
    // compile.
    int code;
    // "{name}" marks a detail. {detail} is what the engine adds after the server's own text,
    // with its separator (": expected \"THEN\""), or nothing; {arguments} is "[a], [b]".
    std::string_view text;
};

// Short names that keep the table rows narrow enough to read as columns. They are inline because
// the header may be included in many source files, which then share one constant.
inline constexpr Facility Ora = Facility::Ora;
// Marks the rows looked up as PLS codes. The row for ORA-06553 also spells "PLS-", but there it is
// ordinary text around its {number} detail, and the row itself is found under Ora.
inline constexpr Facility Pls = Facility::Pls;

// clang-format off
inline constexpr ErrorText kErrorTexts[] = {
    // facility code    text
    {Ora, 1,     "unique constraint ({constraint}) violated"},
    {Ora, 36,    "maximum number of recursive SQL levels ({levels}) exceeded"},
    {Ora, 54,    "resource busy and acquire with NOWAIT specified or timeout expired"},
    {Ora, 60,    "deadlock detected while waiting for resource"},
    {Ora, 600,   "internal error code, arguments: {arguments}"},
    {Ora, 900,   "invalid SQL statement{detail}"},
    {Ora, 901,   "invalid CREATE command"},
    {Ora, 902,   "invalid datatype"},
    {Ora, 903,   "invalid table name"},
    {Ora, 904,   "{identifier}: invalid identifier"},
    {Ora, 905,   "missing keyword {keyword}"},
    {Ora, 906,   "missing left parenthesis"},
    {Ora, 907,   "missing right parenthesis"},
    {Ora, 909,   "invalid number of arguments"},
    {Ora, 911,   "invalid character{detail}"},
    {Ora, 913,   "too many values"},
    {Ora, 917,   "missing comma"},
    {Ora, 918,   "column ambiguously defined"},
    {Ora, 921,   "unexpected end of SQL command"},
    {Ora, 923,   "FROM keyword not found where expected"},
    {Ora, 926,   "missing VALUES keyword"},
    {Ora, 932,   "inconsistent datatypes: expected {expected} got {got}"},
    {Ora, 933,   "SQL command not properly ended"},
    {Ora, 934,   "group function is not allowed here"},
    {Ora, 935,   "group function is nested too deeply"},
    {Ora, 937,   "not a single-group group function"},
    {Ora, 938,   "not enough arguments for function"},
    {Ora, 939,   "too many arguments for function"},
    {Ora, 942,   "table or view does not exist"},
    {Ora, 947,   "not enough values"},
    {Ora, 950,   "invalid DROP option"},
    {Ora, 955,   "name is already used by an existing object"},
    {Ora, 957,   "duplicate column name"},
    {Ora, 975,   "date + date not allowed"},
    {Ora, 978,   "nested group function without GROUP BY"},
    {Ora, 979,   "not a GROUP BY expression"},
    {Ora, 990,   "missing or invalid privilege"},
    {Ora, 998,   "must name this expression with a column alias"},
    {Ora, 1001,  "invalid cursor"},
    {Ora, 1002,  "fetch out of sequence"},
    {Ora, 1006,  "bind variable does not exist"},
    {Ora, 1007,  "variable not in select list"},
    {Ora, 1008,  "not all variables bound"},
    {Ora, 1013,  "user requested cancel of current operation"},
    {Ora, 1017,  "invalid username/password; logon denied"},
    {Ora, 1027,  "bind variables not allowed for data definition operations"},
    {Ora, 1031,  "insufficient privileges"},
    {Ora, 1036,  "illegal variable name/number"},
    {Ora, 1086,  "savepoint '{savepoint}' never established in this session or is invalid"},
    {Ora, 1237,  "cannot extend datafile {file}{detail}"},
    {Ora, 1400,  "cannot insert NULL into ({column})"},
    {Ora, 1403,  "no data found"},
    {Ora, 1407,  "cannot update ({column}) to NULL"},
    {Ora, 1416,  "two tables cannot be outer-joined to each other"},
    {Ora, 1422,  "exact fetch returns more than requested number of rows"},
    {Ora, 1426,  "numeric overflow"},
    {Ora, 1427,  "single-row subquery returns more than one row"},
    {Ora, 1428,  "argument '{argument}' is out of range"},
    {Ora, 1430,  "column being added already exists in table"},
    {Ora, 1435,  "user does not exist"},
    {Ora, 1438,  "value larger than specified precision allowed for this column"},
    {Ora, 1453,  "SET TRANSACTION must be first statement of transaction"},
    {Ora, 1468,  "a predicate may reference only one outer-joined table"},
    {Ora, 1476,  "divisor is equal to zero"},
    {Ora, 1719,  "outer join operator (+) not allowed in operand of OR or IN"},
    {Ora, 1481,  "invalid number format model"},
    {Ora, 1501,  "CREATE DATABASE failed: {file} already exists"},
    {Ora, 1565,  "error in identifying file '{file}'{detail}"},
    {Ora, 1722,  "invalid number"},
    {Ora, 1723,  "zero-length columns are not allowed"},
    {Ora, 1730,  "invalid number of column names specified"},
    {Ora, 1731,  "circular view definition encountered"},
    {Ora, 1732,  "data manipulation operation not legal on this view"},
    {Ora, 1740,  "missing double quote in identifier"},
    {Ora, 1741,  "illegal zero-length identifier"},
    {Ora, 1742,  "comment not properly terminated"},
    {Ora, 1756,  "quoted string not properly terminated"},
    {Ora, 1758,  "table must be empty to add mandatory (NOT NULL) column"},
    {Ora, 1785,  "ORDER BY item must be the number of a SELECT-list expression"},
    {Ora, 1789,  "query block has incorrect number of result columns"},
    {Ora, 1790,  "expression must have same datatype as corresponding expression"},
    {Ora, 1791,  "not a SELECTed expression"},
    {Ora, 1810,  "format code appears twice"},
    {Ora, 1818,  "'HH24' precludes use of meridian indicator"},
    {Ora, 1820,  "format code cannot appear in date input format"},
    {Ora, 1821,  "date format not recognized"},
    {Ora, 1830,  "date format picture ends before converting entire input string"},
    {Ora, 1839,  "date not valid for month specified"},
    {Ora, 1841,  "(full) year must be between -4713 and +9999, and not be 0"},
    {Ora, 1843,  "not a valid month"},
    {Ora, 1846,  "not a valid day of the week"},
    {Ora, 1847,  "day of month must be between 1 and last day of month"},
    {Ora, 1848,  "day of year must be between 1 and 365 (366 for leap year)"},
    {Ora, 1849,  "hour must be between 1 and 12"},
    {Ora, 1850,  "hour must be between 0 and 23"},
    {Ora, 1851,  "minutes must be between 0 and 59"},
    {Ora, 1852,  "seconds must be between 0 and 59"},
    {Ora, 1853,  "seconds in day must be between 0 and 86399"},
    {Ora, 1854,  "julian date must be between 1 and 5373484"},
    {Ora, 1855,  "AM/A.M. or PM/P.M. required"},
    {Ora, 1858,  "a non-numeric character was found where a numeric was expected"},
    {Ora, 1861,  "literal does not match format string"},
    {Ora, 1862,  "the numeric value does not match the length of the format item"},
    {Ora, 1917,  "user or role '{name}' does not exist"},
    {Ora, 1919,  "role '{role}' does not exist"},
    {Ora, 1920,  "user name '{name}' conflicts with another user or role name"},
    {Ora, 1924,  "role '{role}' not granted or does not exist"},
    {Ora, 1979,  "missing or invalid password for role '{role}'"},
    {Ora, 2205,  "only SELECT and ALTER privileges are valid for sequences"},
    {Ora, 2224,  "EXECUTE privilege not allowed for tables"},
    {Ora, 2225,  "only EXECUTE and DEBUG privileges are valid for procedures"},
    {Ora, 2266,  "unique/primary keys in table referenced by enabled foreign keys"},
    {Ora, 2287,  "sequence number not allowed here"},
    {Ora, 2289,  "sequence does not exist"},
    {Ora, 2290,  "check constraint ({constraint}) violated"},
    {Ora, 2291,  "integrity constraint ({constraint}) violated - parent key not found"},
    {Ora, 2292,  "integrity constraint ({constraint}) violated - child record found"},
    {Ora, 3113,  "end-of-file on communication channel"},
    {Ora, 3114,  "not connected to ORACLE"},
    {Ora, 6500,  "PL/SQL: storage error"},
    {Ora, 6502,  "PL/SQL: numeric or value error{detail}"},
    {Ora, 6503,  "PL/SQL: Function returned without value"},
    {Ora, 6510,  "PL/SQL: unhandled user-defined exception"},
    {Ora, 6511,  "PL/SQL: cursor already open"},
    {Ora, 6535,  "statement string in EXECUTE IMMEDIATE is NULL or 0 length"},
    {Ora, 6544,  "PL/SQL: internal error, arguments: {arguments}"},
    {Ora, 6550,  "line {line}, column {column}:\n{message}"},
    {Ora, 6553,  "PLS-{number}: {message}"},
    {Ora, 6572,  "Function {function} has out arguments"},
    {Ora, 6592,  "CASE not found while executing CASE statement"},
    {Ora, 8002,  "sequence {sequence}.CURRVAL is not yet defined in this session"},
    {Ora, 8004,  "sequence {sequence}.NEXTVAL exceeds MAXVALUE and cannot be instantiated"},
    {Ora, 8177,  "can't serialize access for this transaction"},
    {Ora, 12154, "TNS:could not resolve the connect identifier specified: {target}"},
    {Ora, 12899, "value too large for column {column} (actual: {actual}, maximum: {maximum})"},
    {Ora, 16000, "database or pluggable database open for read-only access{detail}"},
    {Ora, 21000, "error number argument to raise_application_error of {number} is out of range"},
    {Ora, 22813, "operand value exceeds system limits{detail}"},
    {Ora, 25156, "old style outer join (+) cannot be used with ANSI joins"},
    {Ora, 27072, "File I/O error{detail}"},
    {Ora, 30001, "trim set should have only one character"},
    {Ora, 30076, "invalid extract field for extract source"},
    {Ora, 30483, "window  functions are not allowed here"},
    {Ora, 30926, "unable to get a stable set of rows in the source tables"},
    {Ora, 32038, "number of WITH clause column names does not match number of elements in select list"},
    {Ora, 38104, "Columns referenced in the ON Clause cannot be updated: {column}"},

    {Pls, 103,   "Encountered the symbol \"{symbol}\""},
    {Pls, 109,   "unknown exception name \"{name}\" in PRAGMA EXCEPTION_INIT"},
    {Pls, 201,   "identifier '{name}' must be declared"},
    {Pls, 215,   "String length constraints must be in range (1 .. 32767)"},
    {Pls, 218,   "a variable declared NOT NULL must have an initialization assignment"},
    {Pls, 221,   "'{name}' is not a procedure or is undefined"},
    {Pls, 222,   "no function with name '{name}' exists in this scope"},
    {Pls, 231,   "function '{name}' may not be used in SQL"},
    {Pls, 302,   "component '{name}' must be declared"},
    {Pls, 306,   "wrong number or types of arguments in call to '{name}'"},
    {Pls, 312,   "a positional parameter association may not follow a named association"},
    {Pls, 322,   "declaration of a constant '{name}' must contain an initialization assignment"},
    {Pls, 328,   "A subprogram body must be defined for the forward declaration of {name}."},
    {Pls, 363,   "expression '{expression}' cannot be used as an assignment target"},
    {Pls, 367,   "a RAISE statement with no exception name must be inside an exception handler"},
    {Pls, 371,   "at most one declaration for '{name}' is permitted"},
    {Pls, 372,   "In a procedure, RETURN statement cannot contain an expression"},
    {Pls, 373,   "EXIT label '{label}' must label a LOOP statement"},
    {Pls, 376,   "illegal EXIT/CONTINUE statement; it must appear inside a loop"},
    {Pls, 382,   "expression is of wrong type"},
    {Pls, 394,   "wrong number of values in the INTO list of a FETCH statement"},
    {Pls, 428,   "an INTO clause is expected in this SELECT statement"},
    {Pls, 503,   "RETURN <value> statement required for this return from function"},
    {Pls, 701,   "illegal ORACLE error number {number} for PRAGMA EXCEPTION_INIT"},
};
// clang-format on

// The row of a code; a code without one stops the compilation where it is raised.
constexpr std::size_t rowOf(Facility facility, int code) {
    // A linear search, so the rows need no sorting: 1719 stands before 1481 and both are found.
    // The cost falls on the compiler when the call is a constant expression. The result is an
    // index into kErrorTexts, which shifts when rows are inserted, so it has no meaning outside
    // one build.
    for (std::size_t i = 0; i < std::size(kErrorTexts); ++i) {
        // Both parts must match, and the first match wins. A second row for the same pair could
        // therefore never be reached, which is why eachCodeOnce refuses one.
        if (kErrorTexts[i].facility == facility && kErrorTexts[i].code == code)
            return i;
    }
    // A throw cannot be part of a constant expression, so reaching it during compile-time
    // evaluation is an error that shows this line and its text. That holds only where the index is
    // needed as a constant, such as a template argument or a constexpr variable. The function is
    // constexpr and not consteval, so an ordinary run-time call would really throw this string.
    throw "no error text for this code";
}

// The number of details a text needs. Being consteval, it accepts only a text known to the
// compiler, so the count can serve in a static_assert or a constraint and costs nothing at run
// time.
consteval int placeholderCount(std::string_view text) {
    // An example: the text of ORA-12899 names {column}, {actual} and {maximum} and gives 3, while
    // that of ORA-00054 has no brace and gives 0.
    int count = 0;
    // Opening braces alone are counted, which equals the number of placeholders because
    // placeholdersClosed guarantees that each one is closed and none is nested. A name used twice
    // in a text would count twice.
    for (char c : text)
        count += c == '{' ? 1 : 0;
    // An optional {detail} counts like the others: ORA-06502 gives 1 even when there is nothing to
    // add, so the empty case is still one detail, an empty one.
    return count;
}

// Compares each row with the whole table, itself included. The work grows with the square of the
// number of rows, all of it during compilation, and compilers limit how many steps one constant
// evaluation may take.
consteval bool eachCodeOnce() {
    for (const ErrorText& a : kErrorTexts) {
        // Starts again for each row. Since the inner loop also meets the row itself, a unique code
        // ends at 1 and not at 0; a code entered twice ends at 2.
        int seen = 0;
        for (const ErrorText& b : kErrorTexts)
            seen += a.facility == b.facility && a.code == b.code ? 1 : 0;
        // One repeated pair is enough to fail the whole table. The result does not say which pair
        // it was, so look first at the rows added last.
        if (seen != 1)
            return false;
    }
    return true;
}
// Evaluated in each source file that includes the header, so a duplicate stops the build even if
// nothing raises that code.
static_assert(eachCodeOnce(), "an error code has two rows");

// Checks that the braces of every text alternate, opening first, and end closed. It looks at
// braces only: a name between them may be anything, even empty. A text can thus not contain a
// brace as an ordinary character, since there is no way to escape one.
consteval bool placeholdersClosed() {
    for (const ErrorText& row : kErrorTexts) {
        // Declared inside the row loop, so that each text starts outside a placeholder and one row
        // cannot affect the next.
        bool open = false;
        for (char c : row.text) {
            if (c == '{' || c == '}') {
                // True for the two wrong orders. An opening brace while one is open is nesting, as
                // in "{a{b}", where both sides are true; a closing brace while none is open is a
                // stray, as in "a}", where both sides are false. In "({column})" the sides differ
                // at both braces, so the text passes.
                if (open == (c == '{'))
                    return false;
                // Past the check the brace is the expected one, so the state simply follows it:
                // open after "{", closed after "}".
                open = c == '{';
            }
        }
        // Catches a text that ends inside a placeholder, such as "({column", which no later brace
        // would reveal in the loop above.
        if (open)
            return false;
    }
    return true;
}
// Stands beside the table so that a mistyped brace fails here, with this message, and not as a
// wrong number of details at some distant raise.
static_assert(placeholdersClosed(), "an error text has a placeholder without its braces");

}  // namespace db::errors
