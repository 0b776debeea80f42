// vrd-lpt as a whole: the command line, the stream read in pieces and its pages written as
// they are finished, one warning for the controls skipped. Returns the exit status: 0 written,
// 1 the input could not be read or the output not written, 2 a wrong command line.
#pragma once

#include <string>
#include <vector>

namespace vrd::lpt {

int RunLpt(const std::vector<std::string>& args);

}  // namespace vrd::lpt
