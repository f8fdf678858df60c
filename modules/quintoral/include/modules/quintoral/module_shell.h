// The shell of libQuintoral.so: the shell of a module that joins the host's session
// (framework/host_session_shell.h), as libQuintoral_2.so's, with the profile of its own name;
// everything else is the default profile ("Data_Base", the host's session, values bound as
// text).
#pragma once

#include "framework/host_session_shell.h"

namespace quintoral {

framework::HostSessionShell& Shell();

}  // namespace quintoral
