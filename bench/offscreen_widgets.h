// What the benchmarks of windows share: an offscreen application runs their pairs, and a
// first paint is timed as drawing the shown windows once.
#pragma once

#include <vector>

#include "paired.h"

void DrawWindows();

// Makes the process's offscreen QApplication, with the module settings in the program's own
// folder, runs the pairs made after it, and then frees what the pairs shared (windows must go
// before the application does).
int RunOffscreen(int argc, char** argv, std::vector<bench::Pair> (*pairs)(),
                 void (*freeShared)() = nullptr);
