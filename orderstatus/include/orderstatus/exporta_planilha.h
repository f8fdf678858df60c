// The status window's order list as a new spreadsheet file: its caption in A1, every column's
// name in row 2 in the list's order, then one row per order from the first, each value in its
// kind (a blank text and an empty value leave the cell empty), on the sheet "Plan1". The file
// is offered for viewing with the desktop's program for it afterwards.
#pragma once

#include <string>

#include "data/dataset.h"

namespace orderstatus {

// The file a chosen name stands for: the name itself when it already ends in ".xlsx" (in any
// case), else the name with ".xlsx".
std::string ArquivoPlanilha(const std::string& nomeEscolhido);

// Asks before replacing an existing file, writes the list (leaving it on its last row) and
// offers to open the file; what fails is shown in a warning and ends the export.
void ExportaPlanilha(data::TDataSet& lista, const std::string& nomeEscolhido,
                     const std::string& titulo);

}  // namespace orderstatus
