// vrd-check's command line, over the suite's shared --help and --version.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vrd::check {

struct CheckOptions {
  std::string dataFolder;  // --data DIR; empty: through SETTINGS.DAT and the drives
  bool json = false;       // --json
  std::string repairInto;  // --repair OUT
  std::string installFrom; // --install REPAIRED
};

// args without the program name. Nothing when the check should run with *options; otherwise
// the status to end with, once --help or --version has been answered on out (0) or a wrong
// command line refused with one line on err (2).
std::optional<int> ParseCommandLine(const std::vector<std::string>& args, CheckOptions* options, std::ostream& out,
                                    std::ostream& err);

}  // namespace vrd::check
