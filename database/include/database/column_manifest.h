// One column of a table described by a column manifest (database/schema/*/*.columns), as the
// generated header of that manifest lists it: the DDL, the list query and the write
// statements are made from the same rows, so a window that builds its fields from this table
// agrees with the database. Example: ATIVAR_ALCADAS_COMPRAS is stored, NUMBER(1), starts at 0
// in a new row, reads 0 when empty and is written as 0 when empty.
#pragma once

#include <string_view>

namespace database {

enum class ColumnKind { Stored, Derived };

struct ManifestColumn {
    std::string_view name;
    ColumnKind kind;
    std::string_view type;       // Oracle type of a stored column; empty for a derived one
    std::string_view newRow;     // value a new row starts with, as text ("" = empty)
    bool newRowIsText;           // the value is a text, not a number
    std::string_view readAs;     // SQL value the list query gives an empty stored value
    std::string_view writtenAs;  // SQL value the write statements store for an empty field
    std::string_view source;     // derived: "SCHEMA.TABLE.COLUMN" or an SQL expression;
                                 // stored: the SQL its writes store in place of a bind, if any
    std::string_view via;        // derived from a join: the stored column it joins by
    std::string_view field;      // stored: the data set field the write statements bind, if any
    bool carried;                // the list query reads it: the data set has the field
    bool inserted;               // stored: the insert writes it
    bool updated;                // stored: the update writes it
    std::string_view meaning;    // the caption or meaning, in Portuguese
    bool typed;                  // the window lets the user type it
};

}  // namespace database
