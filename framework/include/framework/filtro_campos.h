// What the filter dialogs read of the browse query: its field names and the class of each
// field, which decides how a typed value reaches SQL.
#pragma once

#include <string>
#include <vector>

#include "data/dataset.h"
#include "framework/filtro_sql.h"

namespace framework {

// The field names in the query's order.
std::vector<std::string> NomesDosCampos(const data::TDataSet& dataSet);

// The names sorted as the lists show them (without regard to case).
std::vector<std::string> OrdenaNomes(std::vector<std::string> nomes);

// Text fields are Texto, date and date-time fields Data; every other kind, and a name the
// query does not have, Outro.
ClasseCampo ClasseDoCampo(const data::TDataSet& dataSet, const std::string& nome);

}  // namespace framework
