// How many descriptors of this process stand for a file: shows that a component opens a file
// once and closes it, which nothing else in the process can see.
#pragma once

#include <string>

namespace support {

int OpenDescriptorsOf(const std::string& path);

}  // namespace support
