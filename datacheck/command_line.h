// vrd-check's command line.
#pragma once

#include <string>
#include <vector>

namespace vrd::check {

struct CheckOptions {
  std::string dataFolder;  // --data DIR; empty: through SETTINGS.DAT and the drives
  bool json = false;       // --json
  std::string repairInto;  // --repair OUT
  bool help = false;       // --help
};

// args without the program name. False, with a one-line reason, for anything it does not take.
bool ParseCommandLine(const std::vector<std::string>& args, CheckOptions* options, std::string* error);

// The text of --help.
const char* UsageText();

}  // namespace vrd::check
