// The banks' text files: Windows-1252, each line ended by CR LF (the last one too). Qt has no
// Windows-1252 codec, so the code page is a table here: bytes 00-7F and A0-FF are the code points
// of the same number, 80-9F the code page's own letters and signs (80 is €, 8A is Š, 93 and 94
// are “ and ”); the five bytes the code page leaves undefined read as the control characters of
// their number and write back as the same bytes.
//   ParaWindows1252("Itaú €") is "Ita\xFA \x80"
#pragma once

#include <string>
#include <string_view>

#include "rtl/string_list.h"

namespace bankslips {

// UTF-8 to Windows-1252; a character the code page lacks raises EBoleto naming it.
std::string ParaWindows1252(std::string_view texto);
// Windows-1252 to UTF-8.
std::string DeWindows1252(std::string_view bytes);

// Creates or replaces the file with the lines in Windows-1252, each followed by CR LF. The lines
// go to a new file beside it, which takes the file's name only once it is whole, so a line that
// cannot be converted or a write that fails (a full disk) leaves an existing file as it was and
// no part of a file under its name. The partial new files that killed writes left in the folder
// are removed first (rtl/file_replacement.h). Errors name the file (and the line).
void GravaArquivoTexto(const std::string& caminho, const rtl::TStringList& linhas);

// The file's lines, split at CR LF, LF or CR: Windows-1252, or UTF-8 or UTF-16 when the file
// starts with that byte-order mark.
rtl::TStringList LeArquivoTexto(const std::string& caminho);

}  // namespace bankslips
