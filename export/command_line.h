// vrd-export's command line, over the suite's shared --help and --version.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vrd::exporting {

struct ExportOptions {
  std::string dataFolder;  // --data DIR; empty: through SETTINGS.DAT and the drives
  std::string sqliteOut;   // --sqlite OUT.db
  std::string csvOut;      // --csv DIR
  bool force = false;      // --force: an existing output is replaced
};

// args without the program name. Nothing when the export should run with *options; otherwise
// the status to end with, once --help or --version has been answered on out (0) or a wrong
// command line refused with one line on err (2).
std::optional<int> ParseCommandLine(const std::vector<std::string>& args, ExportOptions* options, std::ostream& out,
                                    std::ostream& err);

}  // namespace vrd::exporting
