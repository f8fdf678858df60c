// A buyer's program killed in the middle of a save: the program is a child of the test (this
// very test program, running one case that reads what to do from its environment), killed by
// SIGKILL from inside the save, after it wrote and before it committed; the test then reads the
// database the child left.
#pragma once

#include <string>

namespace buyer_faults {

// The variable of the child's environment, or "" outside a child.
std::string ChildSetting(const char* name);

}  // namespace buyer_faults
