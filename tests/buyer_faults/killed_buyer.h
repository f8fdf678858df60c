// A buyer's program killed in the middle of a save: the program is a child of the test (this
// very test program, running one case that reads what to do from its environment), killed by
// SIGKILL from inside the save, after it wrote and before it committed; the test then reads the
// database the child left.
#pragma once

#include <string>
#include <vector>

namespace buyer_faults {

// Runs this program's case `test` ("Suite.Case") in a child with `environment` added to the
// test's own; its wait status. The child's output goes to `output`.
int RunChild(const std::string& test, const std::vector<std::string>& environment,
             const std::string& output);

// The variable of the child's environment, or "" outside a child.
std::string ChildSetting(const char* name);

}  // namespace buyer_faults
