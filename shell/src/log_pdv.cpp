/*
 * Appends messages to a daily text log, creating the folder when needed and giving up silently if
 * there is none.
 */
#include "shell/log_pdv.h"

#include <fstream>
#include <system_error>

#include "rtl/date_format.h"
#include "rtl/exceptions.h"
#include "rtl/settings_file.h"

namespace shell {

std::filesystem::path PastaLogPDV() {
    return rtl::DataFolderPath() / "LogPDV";
}

void GravaLogPDV(const std::filesystem::path& folder, const std::string& msg,
                 const std::string& nome, rtl::TDateTime now) {
    // The error code is not inspected; the directory test below decides, so a folder that already
    // exists passes too.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!std::filesystem::is_directory(folder))
        return;
    std::string dia = rtl::FormatDateTime("yymmdd", now);
    std::filesystem::path file = folder / ((nome.empty() ? "Notificacoes_" : nome) + dia + ".txt");
    std::string text;
    // INICIO is tested first, so a message holding both words takes this branch. Neither kind gets
    // a time stamp.
    if (msg.find("INICIO") != std::string::npos)
        text = msg + "\n";
    else if (msg.find("FIM") != std::string::npos)
        text = msg + "\n\n";
    else
        text = rtl::FormatDateTime("dd/mm/yyyy hh:mm:ss", now) + " - " + msg + "\n";
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << text;
    // Closing before the test flushes the buffer, so a late write error is seen as well.
    out.close();
    if (!out)
        throw rtl::Exception("cannot write the log file " + file.string());
}

}  // namespace shell
