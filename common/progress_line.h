// A line on standard error that says how far a tool's long pass has got: only when standard
// error is a terminal, and only once the tool has run for a second, so that a quick run and a
// run whose output goes to a file or a pipe show nothing of it.
#pragma once

#include <cstdint>
#include <string>

#include "host/host_paths.h"

namespace vrd {

class ProgressLine final {
 public:
  // Turned on by a tool's main, the line then starting with its name, drawn when the machine
  // says standard error is a terminal; off otherwise (tests, the routine used in-process). The
  // machine outlives the run: its clock times the line and its waits are the line's pauses.
  static void Enable(const std::string& toolName, HostPaths& machine);
  // The file a pass is over.
  static void File(const std::string& name);
  // How far the pass over it has got.
  static void Step(uint64_t done, uint64_t total);
  // Words that are shown at once, in place of the file and its percentage: a wait.
  static void Waiting(const std::string& words);
  // A pause of a wait the line tells, spent on the machine given at Enable (the real one until
  // then).
  static void Pause(int milliseconds);
  // Takes the line away again.
  static void End();
};

}  // namespace vrd
