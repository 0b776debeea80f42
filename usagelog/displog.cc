#include "usagelog/displog.h"

#include "common/start_up.h"

namespace vrd {

Outcome RunDispLog(Host& host) {
  Program p(host);
  if (auto end = StartProgram(p, " DRUG USAGE LOG ", 31, true)) return *end;
  DrugFileCheck check = CheckMainDataFile(p);
  if (check.outcome) return *check.outcome;
  // The log dialogue comes here; until then the program goes back to the menu.
  return ReturnToLauncher(p);
}

}  // namespace vrd
