// vrd-export as a routine: the command line in, notes on out, damage and reasons on err, the
// exit status back (0 written, 1 written with damaged records listed, 2 nothing written).
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vrd::exporting {

int RunVrdExport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace vrd::exporting
