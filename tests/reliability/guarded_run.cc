/*
 * Runs a program under the watchdog and copies out its outcome and screens, and supplies the keys
 * for each program's main road.
 */
#include "tests/reliability/guarded_run.h"

namespace vrd::testing {

// The cast selects the harness's overload; without it the function would call itself.
const char* NameOf(Suite program) { return NameOf(Program(int(program))); }

GuardedRun RunGuarded(Suite program, ScriptedHost& host) {
  const ProgramRun run(Program(int(program)), host, "", Watchdog::kOn);
  return GuardedRun{run.outcome(), run.last().Dump(), run.Seen()};
}

std::string MainRoadKeys(Suite program) {
  std::string enters;
  switch (program) {
    case Suite::kSettings:
      for (int i = 0; i < 15; ++i) enters += "{Enter}";
      return enters + "Y{Enter}";
    case Suite::kStocker:
      // The two literals join, so the number typed is 150.
      return "AM{Enter}1{Enter}1"
             "50{Enter}{Enter}{Esc}";
    case Suite::kRxCopy: return "12345{Enter}Y{Enter}";
    case Suite::kDispLog: return "AM{Enter}1{Enter}{Enter}{Enter}{Enter}{Enter}    ";
  }
  return "";
}

}  // namespace vrd::testing
