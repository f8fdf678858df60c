// The framework's pictures drawn by its assets' scripts, as bytes by file stem ("loading", the
// loading overlay's moving GIF); none for another stem.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace framework {

const std::vector<std::uint8_t>* Picture(const std::string& stem);

}  // namespace framework
