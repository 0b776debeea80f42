#include "inventory/stocker.h"

#include "common/start_up.h"

namespace vrd {

Outcome RunStocker(Host& host) {
  Program p(host);
  if (auto end = StartProgram(p, " DRUG INVENTORY MAINTENANCE ", 25, false)) return *end;
  DrugFileCheck check = CheckMainDataFile(p);
  if (check.outcome) return *check.outcome;
  // The inventory dialogue comes here; until then the program goes back to the menu.
  return ReturnToLauncher(p);
}

}  // namespace vrd
