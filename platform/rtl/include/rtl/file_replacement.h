// A file replaced whole or not at all. The new content goes to a temporary file beside the
// target, named after it with eight random lowercase hexadecimal digits and a tilde ("CB.REM" is
// written as "CB.REM.1a2b3c4d~"), which is synced and takes the target's name only once whole: a
// failed write (a full disk, a writer that throws) leaves the old file as it was, or no file
// where there was none, and no temporary file behind.
//
// The temporary file is created exclusively and locked (flock) while its writer lives, so that
// the one a killed writer left can be told from one still being written: every replacement first
// removes from its folder the regular files named as a temporary file is that no writer holds,
// whatever their target. What cannot be removed is left; the target itself is never taken. On a
// file system without locks the file is written unlocked, and no leftover is removed there.
//
// A new file gets the mode a file written in place would (0666 less the umask), a replaced one
// keeps its own; a target this process may not write is refused, as writing over it would be.
// Failures raise rtl::Exception naming the target, never the temporary file:
//   "cannot write the file '/srv/CB.REM': No space left on device"
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace rtl {

void ReplaceFile(const std::string& target, std::string_view content);

// For writers that open a path themselves: `write` writes the whole content into the file at the
// path it is given (truncating it, not replacing it, so that it stays the locked one). What it
// throws reaches the caller after the temporary file is removed, as thrown, or as an
// rtl::Exception with the target's name in its text where the text named the temporary file.
void ReplaceFileWith(const std::string& target,
                     const std::function<void(const std::string& temporary)>& write);

}  // namespace rtl
