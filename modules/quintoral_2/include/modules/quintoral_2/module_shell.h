// The shell of libQuintoral_2.so: the shell of a module that joins the host's session
// (framework/host_session_shell.h) with the default profile ("Quintoral_2", "Data_Base", the
// host's session, company 1, values bound as text). Its first call registers the service
// bindings before it makes the objects, and LibExit finalises them last (service_bindings.h).
#pragma once

#include "framework/host_session_shell.h"

namespace quintoral_2 {

framework::HostSessionShell& Shell();

}  // namespace quintoral_2
