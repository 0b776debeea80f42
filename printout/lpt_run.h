// vrd-lpt as a whole: the command line, the stream read in pieces and its pages written as
// they are finished, one warning for the controls skipped. Returns the exit status: 0 written,
// 1 the input could not be read or the output not written, 2 a wrong command line.
#pragma once

#include <string>
#include <vector>

#include "host/host_paths.h"

namespace vrd::lpt {

// Its files are opened and made through paths (tests give the fault shim).
int RunLpt(const std::vector<std::string>& args, HostPaths& paths);

}  // namespace vrd::lpt
