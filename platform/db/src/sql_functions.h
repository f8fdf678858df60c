// The Oracle functions that SQLite lacks, registered on every connection of a session under
// the names the translator writes (ora_to_char_date, ora_substr, ...). They follow the server:
// NULL in gives NULL out, an empty text result is NULL, and a failure is reported with the
// server's full text ("ORA-01722: invalid number"), which the engine turns back into OraError.
#pragma once

struct sqlite3;

namespace db {

struct NlsSettings;
class SessionClock;

// nls points at the session's live settings: a change of format applies to the next call;
// clock completes the dates that a text leaves without year or month.
void registerSqlFunctions(sqlite3* db, const NlsSettings* nls, const SessionClock* clock);
// The aggregates: ora_single_row (a scalar sub-query's value), ora_listagg (LISTAGG), and
// ora_sum and ora_avg (SUM and AVG), which read text with the session's formats.
void registerSqlAggregates(sqlite3* db, const NlsSettings* nls, const SessionClock* clock);

}  // namespace db
