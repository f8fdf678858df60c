#include "net/exchange_log.h"

#include <fstream>

#include "rtl/date_format.h"
#include "rtl/exceptions.h"

namespace net {

namespace {

std::string TimeStamp() {
    rtl::TFormatSettings settings;
    settings.DateSeparator = '/';
    settings.TimeSeparator = ':';
    return rtl::FormatDateTime("dd/mm/yy hh:nn:ss:zzz", rtl::Now(), settings);
}

}  // namespace

void ExchangeLog::Write(const LogDestination& to, int level, std::string_view text) const {
    const bool toFile = !to.file.empty() && level <= to.level;
    const bool toHandler = to.handler != nullptr && *to.handler;
    if (!toFile && !toHandler)
        return;
    const std::string line = Redact(text, secrets_ ? secrets_() : std::vector<std::string>{});
    bool handled = false;
    if (toHandler)
        (*to.handler)(line, handled);
    if (handled || !toFile)
        return;
    std::ofstream out(std::string(to.file), std::ios::app | std::ios::binary);
    out << TimeStamp() << " - " << line << '\n';
    if (!out)
        throw rtl::Exception("Não foi possível gravar o log em " + std::string(to.file));
}

}  // namespace net
