// vrd-audit's command line, over the suite's shared --help and --version.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "audit/event_filter.h"

namespace vrd::audit {

struct AuditOptions {
  std::string dataFolder;  // --data DIR; empty: through SETTINGS.DAT and the drives
  EventFilter filter;
  bool json = false;    // --json
  bool verify = false;  // --verify
};

// args without the program name. Nothing when the tool should run with *options; otherwise the
// status to end with, once --help or --version has been answered on out (0) or a wrong command
// line refused with one line on err (2).
std::optional<int> ParseAuditCommandLine(const std::vector<std::string>& args, AuditOptions* options,
                                         std::ostream& out, std::ostream& err);

}  // namespace vrd::audit
