/*
 * Runs one program on a scripted host with the watchdog on and gathers its outcome, last screen
 * and all screens seen. The key scripts are only returned, so a caller must type them on the host
 * before the run.
 */
#include "tests/reliability/guarded_run.h"

namespace vrd::testing {

GuardedRun RunGuarded(ProgramToRun program, ScriptedHost& host) {
  const ProgramRun run(program, host, "", Watchdog::kOn);
  return GuardedRun{run.outcome(), run.last().Dump(), run.Seen()};
}

std::string MainRoadKeys(ProgramToRun program) {
  std::string enters;
  switch (program) {
    case ProgramToRun::kSettings:
      for (int i = 0; i < 15; ++i) enters += "{Enter}";
      return enters + "Y{Enter}";
    case ProgramToRun::kStocker:
      return "AM{Enter}1{Enter}1"
             "50{Enter}{Enter}{Esc}";
    case ProgramToRun::kRxCopy: return "12345{Enter}Y{Enter}";
    case ProgramToRun::kDispLog: return "AM{Enter}1{Enter}{Enter}{Enter}{Enter}{Enter}    ";
    default: break;
  }
  return "";
}

}  // namespace vrd::testing
