/*
 * Sorts a command's words into positional arguments and options in one pass, against the options
 * that the command declares. Wrong input throws UsageError, and the accessors then read the two
 * stored collections.
 */
#include "host/arguments.h"

#include <algorithm>

namespace host {

Arguments::Arguments(const std::vector<std::string>& args,
                     std::initializer_list<OptionSpec> options) {
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" and an empty word are too short to be options and count as positional, as
        // does everything after "--".
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            positional_.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        auto option = std::find_if(options.begin(), options.end(),
                                   [&](const OptionSpec& o) { return o.name == arg; });
        if (option == options.end())
            throw UsageError("unknown option " + arg);
        if (!option->takesValue) {
            options_[arg];
        } else if (i + 1 < args.size()) {
            // The next word is taken whatever it looks like, so "--clock-offset -0.125" works; the
            // increment keeps the loop from reading it again. A repeated option keeps its last
            // value.
            options_[arg] = args[++i];
        } else {
            throw UsageError("option " + arg + " needs a value");
        }
    }
}

bool Arguments::has(std::string_view option) const {
    return options_.contains(option);
}

std::optional<std::string> Arguments::value(std::string_view option) const {
    auto found = options_.find(option);
    if (found == options_.end())
        return std::nullopt;
    return found->second;
}

// The reference points into this object, so it must not outlive it.
const std::string& Arguments::single(std::string_view what) const {
    if (positional_.size() != 1)
        throw UsageError("expected one " + std::string(what));
    return positional_.front();
}

}  // namespace host
