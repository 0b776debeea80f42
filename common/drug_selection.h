// Naming a drug: the user types the first letters of its name, picks it by number from the
// list of matches shown thirty to a screen, and the chosen drug is painted on the screen.
// Shared by STOCKER and DISPLOG, which differ only in what they pass in.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/drug_file.h"
#include "common/drug_record.h"
#include "common/program.h"
#include "host/files.h"

namespace vrd {

// What the calling program gives the dialogue.
struct SelectionScreen {
  std::string listTitle;  // row 1 of the name and list screens
  int listTitleColumn = 1;
  std::string showTitle;  // row 1 of the ShowDrug screen
  int showTitleColumn = 1;
  // Repainted at the start of every name prompt; empty for none.
  std::function<void(Program&)> sidePanel;
  // For a program that changes the drug: called when a drug is picked, before its record is
  // read, to have the drug for this terminal alone. Gives "" when it has it; otherwise the
  // message (ending "- Press any Key") that the pick prompt shows before it is asked again.
  // Empty for a program that only reads.
  std::function<std::string(Program&, const DrugPickEntry&)> claim;
};

enum DrugChoiceKind : int16_t { DrugSelected = 0, NameUp = 1, NameEscape = 2 };

struct DrugChoice {
  DrugChoiceKind kind = NameEscape;
  // With DrugSelected only:
  int16_t recordNumber = 0;
  DrugRecord record;
  std::string searchText;  // upper case, trimmed
};

// The dialogue from the name prompt to a chosen drug. drugs is DRUGS.DAT, open, and stays
// open. Returns only for a pick, or for Up or Esc at the name prompt.
DrugChoice SelectDrug(Program& p, RecordFile& drugs, const SelectionScreen& screen);

// Paints rows 1 to 15 with the drug's details under the given title. A MarkUpType other than
// "P", "F" or "A" is set to "A" in the record (so a caller that writes it back stores "A").
void ShowDrug(Program& p, std::string_view title, int titleColumn, std::string_view searchText, DrugRecord& record,
              float professionalFee);

}  // namespace vrd
