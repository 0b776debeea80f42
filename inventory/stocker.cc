#include "inventory/stocker.h"

#include "common/drug_selection.h"
#include "common/screen_kit.h"
#include "common/start_up.h"
#include "inventory/drug_claim.h"
#include "inventory/maintain_drug.h"
#include "inventory/screen_places.h"

namespace vrd {

namespace {

constexpr const char* kTitle = " DRUG INVENTORY MAINTENANCE ";

SelectionScreen StockerScreen() {
  SelectionScreen s;
  s.listTitle = kTitle;
  s.listTitleColumn = stocker::kTitleColumn;
  s.showTitle = " DRUG FILE MAINTENANCE ";
  s.showTitleColumn = stocker::kDrugScreenTitleColumn;
  return s;
}

// One drug after another until the name prompt is left, or DRUGS.DAT is found replaced or
// removed (told already); each drug is this terminal's alone from its pick until it is
// written or left.
void MaintainInventory(Program& p, RecordFile& drugs) {
  DrugClaim claim(drugs);
  SelectionScreen screen = StockerScreen();
  screen.claim = [&claim](Program& program, const DrugPickEntry& entry) { return claim.Take(program, entry); };
  for (;;) {
    DrugChoice choice = SelectDrug(p, drugs, screen);
    if (choice.kind != DrugSelected) return;
    ShowDrug(p, screen.showTitle, screen.showTitleColumn, choice.searchText, choice.record,
             p.parameters.ProfessionalFee);
    const DrugVisitEnd visit = MaintainDrug(p, drugs, choice.recordNumber, choice.record);
    claim.Release();
    if (visit == DrugVisitEnd::kFileGone) return;
    ShowTitle(p, kTitle, stocker::kTitleColumn);
  }
}

}  // namespace

Outcome RunStocker(Host& host) {
  Program p(host, "STOCKER");
  if (auto end = StartProgram(p, kTitle, stocker::kTitleColumn, false)) return *end;
  DrugFileCheck check = CheckMainDataFile(p);
  if (check.outcome) return *check.outcome;
  MaintainInventory(p, *check.drugs);
  check.drugs.reset();  // DRUGS.DAT is closed before the hand-over
  return ReturnToLauncher(p);
}

}  // namespace vrd
