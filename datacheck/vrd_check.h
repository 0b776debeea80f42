// vrd-check as a routine: the command line in, the report on out, reasons on err, the exit
// status back (0 nothing wrong, 1 problems found, 2 the check could not be made).
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "host/host_paths.h"

namespace vrd::check {

int RunVrdCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// The same over given host paths (tests: the fault shim's).
int RunVrdCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, HostPaths& paths);

}  // namespace vrd::check
