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

// A claim's answer for a picked drug.
struct DrugClaimAnswer {
  std::string refusal;  // "": the drug is this terminal's; otherwise the message for the pick prompt
  // With a refusal: after its key the dialogue ends (DrugFileGone) instead of asking again.
  bool endsSelection = false;
};

// What the calling program gives the dialogue.
struct SelectionScreen {
  std::string listTitle;  // row 1 of the name and list screens
  int listTitleColumn = 1;
  std::string showTitle;  // row 1 of the ShowDrug screen
  int showTitleColumn = 1;
  // Repainted at the start of every name prompt; empty for none.
  std::function<void(Program&)> sidePanel;
  // For a program that changes the drug: called when a drug is picked, before its record is
  // read, to have the drug for this terminal alone. Gives no refusal when it has it; otherwise
  // the message (ending "- Press any Key") that the pick prompt shows before it is asked again,
  // or before the dialogue ends. Empty for a program that only reads.
  std::function<DrugClaimAnswer(Program&, const DrugPickEntry&)> claim;
};

// DrugFileGone: a claim found DRUGS.DAT replaced or removed and said so; the caller leaves.
enum DrugChoiceKind : int16_t { DrugSelected = 0, NameUp = 1, NameEscape = 2, DrugFileGone = 3 };

struct DrugChoice {
  DrugChoiceKind kind = NameEscape;
  // With DrugSelected only:
  int16_t recordNumber = 0;
  DrugRecord record;
  std::string searchText;  // upper case, trimmed
};

// The dialogue from the name prompt to a chosen drug. drugs is DRUGS.DAT, open, and stays
// open. Returns only for a pick, for Up or Esc at the name prompt, or for a claim that ends it.
DrugChoice SelectDrug(Program& p, RecordFile& drugs, const SelectionScreen& screen);

// Paints rows 1 to 15 with the drug's details under the given title. A MarkUpType other than
// "P", "F" or "A" is set to "A" in the record (so a caller that writes it back stores "A").
void ShowDrug(Program& p, std::string_view title, int titleColumn, std::string_view searchText, DrugRecord& record,
              float professionalFee);

}  // namespace vrd
