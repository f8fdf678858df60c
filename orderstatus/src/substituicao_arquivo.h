// A file replaced whole or not at all: the writer writes a temporary file beside it, which
// takes the file's name only once complete, so a failed write (a full disk) leaves the old
// file as it was, or no file where there was none, and no temporary file behind.
#pragma once

#include <functional>
#include <string>

namespace orderstatus {

// `grava` writes the whole content to the path it is given; what it throws reaches the caller
// with the file's own name in place of the temporary one.
void GravaSubstituindo(const std::string& arquivo,
                       const std::function<void(const std::string& temporario)>& grava);

}  // namespace orderstatus
