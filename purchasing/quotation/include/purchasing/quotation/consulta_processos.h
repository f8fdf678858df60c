// The quotation list's query of the processes of a company opened in a period
// (:CODIGO_EMPRESA, :DATA_INICIAL, :DATA_FINAL) whose situation is among the IN list of key 99,
// with their figures and the filter and order markers of the list's base.
#pragma once

#include <string>

namespace purchasing {

std::string ConsultaProcessos();

}  // namespace purchasing
