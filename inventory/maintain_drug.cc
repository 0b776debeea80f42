#include "inventory/maintain_drug.h"

#include <string>
#include <vector>

#include "common/audit_journal.h"
#include "common/drug_file.h"
#include "common/field_editor.h"
#include "common/file_in_place.h"
#include "common/number_text.h"
#include "common/screen_kit.h"
#include "inventory/inventory_actions.h"
#include "inventory/screen_places.h"
#include "inventory/stock_journal.h"

namespace vrd {

using namespace stocker;

namespace {

// The menu: 1 or 2, or 0 when the user leaves the drug with Esc.
int AskAction(Program& p) {
  for (;;) {
    UseNormalColors(p);
    ClearRows(p, kMenuFirstRow, kMenuLastRow);
    WriteAt(p, kCurrentInventoryChoiceAt, " 1 = Enter Current Inventory");
    WriteAt(p, kReceivedInventoryChoiceAt, " 2 = Enter Received Inventory");
    for (;;) {
      WriteAt(p, kMenuPromptAt, "Select Action Wanted ");
      std::string text = "2";
      const FieldResult r = EditField(p, kActionAt, KindWholeNumber, text, 1);
      if (r == ResultEscape) return 0;
      if (r != ResultAccepted) continue;
      const int action = RoundToInt32(ValueOfText(text));
      if (action == 1 || action == 2) return action;
      p.screen().Bell();
      break;
    }
  }
}

std::string NotSaved(const std::string& why) { return "The drug record was NOT saved: " + why + " - Press any Key"; }

// A failed save, in the user's words.
std::string SaveProblem(const Status& s) {
  std::string why = "the disk reported an error";
  if (s.code() == Status::Code::kNoSpace) why = "the disk is full";
  if (s.code() == Status::Code::kNotPermitted) why = "the file may not be written";
  if (s.code() == Status::Code::kNotFound) why = "DRUGS.DAT was cut short";
  return NotSaved(why);
}

enum class MoreEnd { kMenu, kSaved, kDropped, kFileGone };

// DRUGS.DAT replaced or removed under STOCKER: told, and nothing can be saved in this run.
MoreEnd TellFileGone(Program& p) {
  ShowMessageAndWait(p, kSaveMessageRow, ReplacedWhileRunning("DRUGS.DAT", "STOCKER") + " - NOT saved - Press any Key");
  return MoreEnd::kFileGone;
}

// The save: journaled first, and refused when the journal cannot be written.
MoreEnd AskMoreChanges(Program& p, RecordFile& drugs, int16_t recordNumber, const DrugRecord& drug,
                       const DrugRecord& work, const std::vector<StockAction>& actions) {
  for (;;) {
    UseNormalColors(p);
    ClearRows(p, kMenuFirstRow, kQuestionClearLastRow);
    WriteAt(p, kMenuPromptAt, "More Changes ?");
    std::string answer = "N";
    const FieldResult r = EditField(p, kMoreChangesAt, KindYesNo, answer, 1);
    if (answer[0] == 'Y') return MoreEnd::kMenu;
    if (r == ResultEscape) {
      WriteAt(p, kMenuPromptAt, "Ignore these changes ?");
      std::string ignore = "Y";
      if (EditField(p, kIgnoreChangesAt, KindYesNo, ignore, 1) == ResultAccepted && ignore[0] == 'Y')
        return MoreEnd::kDropped;
      continue;
    }
    if (r != ResultAccepted) continue;
    // A file no longer in place is refused before anything, its journal line too, is written.
    if (CheckFileInPlace(drugs.file()).code() == Status::Code::kReplaced) return TellFileGone(p);
    std::string line;
    const Status journaled = Journal(p, StockSaveEvent(recordNumber, drug, work, actions), &line);
    if (!journaled.ok()) {
      ShowMessageAndWait(p, kSaveMessageRow, NotSaved(JournalProblem(journaled)));
      continue;
    }
    const Status s = WriteDrug(drugs, recordNumber, work);
    if (s.ok()) return MoreEnd::kSaved;
    JournalFailedWrite(p, line, "DRUGS.DAT", s, StockSubject(recordNumber, drug));
    // Another try would meet the same old file.
    if (s.code() == Status::Code::kReplaced) return TellFileGone(p);
    // The file still holds the old record; the changes stay in memory so the save can be
    // tried again, or dropped through "Ignore these changes ?".
    ShowMessageAndWait(p, kSaveMessageRow, SaveProblem(s));
  }
}

}  // namespace

DrugVisitEnd MaintainDrug(Program& p, RecordFile& drugs, int16_t recordNumber, const DrugRecord& drug) {
  DrugRecord work = drug;
  std::vector<StockAction> actions;  // for the journal
  for (;;) {
    const int action = AskAction(p);
    if (action == 0) return DrugVisitEnd::kLeftUnsaved;
    const DrugRecord before = work;
    const ActionEnd done = action == 1 ? EnterCurrentInventory(p, work) : EnterReceivedInventory(p, work);
    if (done == ActionEnd::kDone) actions.push_back(action == 1 ? CountAction(work) : ReceiptAction(before, work));
    if (done == ActionEnd::kAbandoned) {
      // The menu blanks its own rows only: a receipt given up leaves its prompts on its row.
      ClearLine(p, kReceiptRow);
      continue;
    }
    switch (AskMoreChanges(p, drugs, recordNumber, drug, work, actions)) {
      case MoreEnd::kMenu: continue;
      case MoreEnd::kSaved: return DrugVisitEnd::kSaved;
      case MoreEnd::kDropped: return DrugVisitEnd::kLeftUnsaved;
      case MoreEnd::kFileGone: return DrugVisitEnd::kFileGone;
    }
  }
}

}  // namespace vrd
