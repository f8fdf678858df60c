// The slips' PDF files. Each goes into a folder of its own user that no other user can read or
// put a file or a link in (mode 0700, made once per process in the system's temporary folder),
// under a name made only of letters, digits, '-' and '_', and is created anew, never over
// another file. The name is "Tit" + nosso número + document number + the digits of the moment
// as the short date and long time: nosso número "123/1" and document ".." at 16/12/2026
// 17:37:03 give "Tit123_1__16122026173703.pdf".
#pragma once

#include <string>

#include "rtl/datetime.h"

namespace bankslips {

class TbsTitulo;

std::string NomeArquivoPDF(const TbsTitulo& titulo, rtl::TDateTime momento);

// A new empty file of that name in the private folder (mode 0600), or of the first free name
// after it ("…_2.pdf", "…_3.pdf", …) when another file holds it; returns its path. Raises
// EBoleto naming the file when it cannot be made.
std::string CriaArquivoPDF(const std::string& nome);

}  // namespace bankslips
