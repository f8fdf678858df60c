#include "support/process_locale.h"

#include <clocale>
#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace support {
namespace {

// setlocale looks in LOCPATH alone when it is set, so it points at the build's locales only
// while the test's locale is loaded: the locale set back is then found where it was.
class LocalePathOfTheBuild {
  public:
    LocalePathOfTheBuild() {
        if (const char* path = std::getenv("LOCPATH"))
            previous_ = path;
        setenv("LOCPATH", ZV_TEST_LOCALES, 1);
    }
    ~LocalePathOfTheBuild() {
        if (previous_)
            setenv("LOCPATH", previous_->c_str(), 1);
        else
            unsetenv("LOCPATH");
    }

  private:
    std::optional<std::string> previous_;
};

}  // namespace

ProcessLocale::ProcessLocale(const std::string& name) : previous_(std::setlocale(LC_ALL, nullptr)) {
    LocalePathOfTheBuild path;
    if (std::setlocale(LC_ALL, name.c_str()) == nullptr) {
        throw std::runtime_error("the locale " + name +
                                 " is not in " ZV_TEST_LOCALES
                                 " (the target zv_test_locales builds it)");
    }
}

ProcessLocale::~ProcessLocale() {
    std::setlocale(LC_ALL, previous_.c_str());
}

}  // namespace support
