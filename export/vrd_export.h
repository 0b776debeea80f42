// vrd-export as a routine: the command line in, notes on out, damage and reasons on err, the
// exit status back (0 written, 1 written with damaged records listed, 2 nothing written).
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "host/host_paths.h"

namespace vrd::exporting {

int RunVrdExport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// The same with its files and folders reached through paths (tests give the fault shim).
int RunVrdExport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, HostPaths& paths);

}  // namespace vrd::exporting
