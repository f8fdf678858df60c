// The benchmarks' one way of measuring: a pair of sides doing the same work, the anchor (raw
// SQLite, QPainter, the sqlite3 shell, the fetch alone) and the project, run alternately in
// one process so that a machine shared with other builds slows both alike. Each pair reports
// the wall-time median and range of each side, the median of the ratios of adjacent passes,
// and the instructions per operation of each side counted by callgrind in a second run of the
// same program under valgrind, which the load does not disturb.
//
//   build/bin/db_engine_bench [--filter TEXT] [--rounds N] [--time-only] [--list]
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bench {

// What one side does once prepared: a pass of the work (timed), and what has to follow each
// pass outside the timing (deleting the rows it wrote).
struct Work {
    std::function<void()> pass;
    std::function<void()> after = {};
};

// One side of a pair: prepare makes what the side keeps across its passes (a connection, its
// statements) before the first pass, outside the timing, and returns its work. A side that is
// a whole program gives its command line instead: it runs to its end with its output thrown
// away, and callgrind counts that program.
struct Side {
    std::function<Work()> prepare = {};
    std::function<std::vector<std::string>()> program = {};
};

struct Pair {
    std::string name;
    Side anchor;
    Side project;
    double operations = 1;  // in one pass, for the instructions per operation
    double goal = 0;        // the largest ratio asked of the project, 0 for none
    // A pair that measures waiting rather than work has no instructions worth counting, and
    // one whose pass runs for minutes no warm pass before its rounds.
    bool countsInstructions = true;
    bool warmUp = true;
    // Each side in a process of its own, forked before the side is prepared, as two programs
    // on one file: SQLite shares a process's file locks among its connections, so a lock one
    // side holds would spare the other's its system calls. What both sides share (a database
    // file) is made by setUp, in this process before the fork; a side apart sets no notes.
    bool apart = false;
    std::function<void()> setUp = {};
};

// Runs the pairs that the command line selects and prints their table; the exit code.
int Run(int argc, char** argv, const std::vector<Pair>& pairs, int defaultRounds = 7);

// A figure of the side running (bytes per row, peak memory), printed under the pair's row;
// the last value set in the timed passes is printed.
void Note(const std::string& name, double value);

// A file in the program's own temporary folder, made at the first call and removed at exit,
// so that two runs at once never share a file.
std::string PrivateFile(const std::string& name);

// Keeps the compiler from dropping the work that made a value.
template <class T>
inline void Keep(const T& value) {
    asm volatile("" : : "r,m"(value) : "memory");
}

}  // namespace bench
