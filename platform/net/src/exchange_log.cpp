#include "net/exchange_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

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

// A new file is its owner's only (0600): a line may tell what the bank answered. The mode of a
// file that is already there is left as its owner set it.
void AppendLine(const std::string& file, const std::string& line) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    bool written = fd >= 0;
    for (std::size_t at = 0; written && at < line.size();) {
        const ssize_t count = ::write(fd, line.data() + at, line.size() - at);
        if (count < 0 && errno == EINTR)
            continue;
        written = count > 0;
        at += written ? static_cast<std::size_t>(count) : 0;
    }
    if (fd >= 0 && ::close(fd) != 0)
        written = false;
    if (!written)
        throw rtl::Exception("Não foi possível gravar o log em " + file);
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
    AppendLine(std::string(to.file), TimeStamp() + " - " + line + '\n');
}

}  // namespace net
