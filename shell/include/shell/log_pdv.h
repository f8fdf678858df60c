// The daily text logs of the folder LogPDV, in the user's data folder (rtl::DataFolderPath):
// the program's own folder may be read-only. One file a day per name, "<name><yymmdd>.txt", or
// "Notificacoes_<yymmdd>.txt" for an empty name; on 5 March 2026 at 14:30:05
//     GravaLogPDV(folder, "INICIO do envio", "Pedidos", now)   "INICIO do envio"
//     GravaLogPDV(folder, "pedido 12 enviado", "Pedidos", now) "05/03/2026 14:30:05 - pedido 12
//     enviado" GravaLogPDV(folder, "FIM do envio", "Pedidos", now)      "FIM do envio" and an empty
//     line
// all appended to Pedidos260305.txt (UTF-8, one line each). "INICIO" and "FIM" count in
// upper case only.
#pragma once

#include <filesystem>
#include <string>

#include "rtl/datetime.h"

namespace shell {

// <data folder>/LogPDV.
std::filesystem::path PastaLogPDV();

// Appends the entry; gives up silently when the folder cannot be made, and raises when the
// file cannot be opened or written.
void GravaLogPDV(const std::filesystem::path& folder, const std::string& msg,
                 const std::string& nome, rtl::TDateTime now);

}  // namespace shell
