// The C library's locale of the whole process, as Qt's application object sets it from the
// environment, for the life of the object; the locale before comes back when it goes. The
// locales are the build's own (the target zv_test_locales compiles them into the build folder),
// so the machine need not have them installed.
#pragma once

#include <string>

namespace support {

class ProcessLocale {
  public:
    explicit ProcessLocale(const std::string& name);  // "tr_TR.UTF-8"; throws when it is missing
    ~ProcessLocale();
    ProcessLocale(const ProcessLocale&) = delete;
    ProcessLocale& operator=(const ProcessLocale&) = delete;

  private:
    std::string previous_;
};

}  // namespace support
