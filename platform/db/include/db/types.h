// Oracle column types as the engine reports them for every result column and parameter.
#pragma once

#include <string>

#include "db/export.h"

namespace db {

enum class OraType { Unknown, Varchar2, Char, Number, Date, Blob, Clob, Rowid };

ZV_DB_API const char* oraTypeName(OraType type);

struct ColumnInfo {
    std::string name;  // as the client sees it: upper case unless the alias was quoted
    OraType type = OraType::Unknown;
    int size = 0;       // characters of VARCHAR2/CHAR; 0 when not known
    int precision = 0;  // NUMBER(p,s): p; 0 for NUMBER without precision
    int scale = -1;     // NUMBER(p,s): s; -1 when not known (floating NUMBER)
    bool nullable = true;
};

enum class ParamMode { In, Out, InOut };

}  // namespace db
