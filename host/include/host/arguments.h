// A command's arguments: positional values and the options the command declares. A flag
// stands alone ("--force"); an option with a value takes the next argument ("--user ANA",
// "-c 'select 1 from dual'"); "--" ends the options.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rtl/exceptions.h"

namespace host {

class UsageError : public rtl::Exception {
  public:
    using rtl::Exception::Exception;
};

struct OptionSpec {
    std::string_view name;
    bool takesValue = false;
};

class Arguments {
  public:
    // Throws UsageError for an option the command does not declare or a missing value.
    Arguments(const std::vector<std::string>& args, std::initializer_list<OptionSpec> options);

    const std::vector<std::string>& positional() const { return positional_; }
    bool has(std::string_view option) const;
    std::optional<std::string> value(std::string_view option) const;

    // The one positional argument a command takes; throws UsageError otherwise.
    const std::string& single(std::string_view what) const;

  private:
    std::vector<std::string> positional_;
    std::map<std::string, std::string, std::less<>> options_;
};

}  // namespace host
