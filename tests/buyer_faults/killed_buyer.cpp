/*
 * Turns an unset variable into an empty string, never a null.
 */
#include "killed_buyer.h"

#include <cstdlib>

namespace buyer_faults {

std::string ChildSetting(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? "" : value;
}

}  // namespace buyer_faults
