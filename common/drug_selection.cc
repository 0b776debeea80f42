/*
 * Runs the dialogue in which the user names a drug, and paints the details of a drug. SelectDrug
 * hands over to a Selection, whose loop asks for a name, has FindDrugs collect the matches and
 * lists them by number. The checked name feeds the search, the search result feeds the list and
 * the pick, and a successful pick fills the answer. ShowDrug keeps no state of its own and works
 * on whatever record its caller passes.
 */
#include "common/drug_selection.h"

#include <algorithm>
#include <optional>

#include "common/drug_file.h"
#include "common/field_editor.h"
#include "common/mask_format.h"
#include "common/number_text.h"
#include "common/screen_kit.h"
#include "common/screen_places.h"
#include "common/text.h"

namespace vrd {

namespace {

constexpr int kNameWidth = 25;
// Two columns of 15 rows; ShowEntry's row and column arithmetic depends on this split.
constexpr int kPageSize = 30;

constexpr const char* kNamePrompt = "Enter Drug Name ";

// The order of the table matters: the later checks index t[0] and t[1], so the length check must
// come first to stop an empty or one-letter text before they run.
struct NameCheck {
  bool (*passes)(const std::string& text);
  const char* message;
  int cursorColumn;
};

// The checks of a typed name, in the order they run; the index check comes after them.
constexpr NameCheck kNameChecks[] = {
    {[](const std::string& t) { return t.size() >= 2; }, "Must have at least Two characters - Press any Key", 51},
    {[](const std::string& t) { return t[0] >= 'A' && t[0] <= 'Z'; },
     "All Drug Names start with Alphabetic characters - Press any Key", 65},
    {[](const std::string& t) { return PrefixSlot(t[1]) != kNoSlot; },
     "Non-Alphabetic second character in Name - Press any Key", 57},
};

// The pick number as a two-character field: 1 to 9 get a leading blank.
std::string EntryNumber(int i) { return i < 10 ? " " + std::to_string(i) : std::to_string(i); }

class Selection final {
 public:
  Selection(Program& p, RecordFile& drugs, const SelectionScreen& screen) : p_(p), drugs_(drugs), screen_(screen) {}

  // A rejected name, Down at the name prompt and leaving the list all come round to a fresh name
  // prompt. The loop ends for Up, Esc or a ListMatches that returns true, which covers a claim
  // that ends the dialogue as well as a pick.
  DrugChoice Run() {
    for (;;) {
      const NameEnd name = AskName();
      if (name == NameEnd::kUp) return Left(NameUp);
      if (name == NameEnd::kEscape) return Left(NameEscape);
      if (name == NameEnd::kSearched && ListMatches()) return choice_;
    }
  }

 private:
  // kAgain stands both for Down and for a name that was refused with a message.
  enum class NameEnd { kUp, kEscape, kAgain, kSearched };
  enum class PickEnd { kPicked, kBack, kMore };

  static DrugChoice Left(DrugChoiceKind kind) {
    DrugChoice c;
    c.kind = kind;
    return c;
  }

  NameEnd AskName() {
    if (screen_.sidePanel) screen_.sidePanel(p_);
    UseNormalColors(p_);
    WriteAt(p_, kDrugNameMessageRow, 1, "Press ESC to Exit");
    WriteAt(p_, kDrugNamePromptAt, kNamePrompt);
    std::string typed;
    switch (EditField(p_, kDrugNameAt, KindText, typed, kNameWidth)) {
      case ResultUp: return NameEnd::kUp;
      case ResultEscape: return NameEnd::kEscape;
      case ResultDown: return NameEnd::kAgain;
      case ResultAccepted: break;
    }
    // FindDrugs leaves normalising to its caller, so this must come before the checks and the
    // search. The same text is later shown above the list and returned as searchText.
    text_ = Trim(UpperCase(typed));
    for (const NameCheck& check : kNameChecks) {
      if (!check.passes(text_)) {
        ShowMessageAndWait(p_, kDrugNameMessageRow, check.message, check.cursorColumn);
        return NameEnd::kAgain;
      }
    }
    // notFound covers only an empty index slot. When drugs begin with "AB" but none with "ABX",
    // the search for "ABX" gives an empty list without notFound, and the dialogue goes on to a
    // list with no entries.
    search_ = FindDrugs(drugs_, text_);
    if (search_.notFound) {
      ShowMessageAndWait(p_, kDrugNameMessageRow, "Drug not Found - Press any Key", 32);
      return NameEnd::kAgain;
    }
    // A damaged chain: say so, then list what was found before the damage.
    if (!search_.problem.empty()) ShowMessageAndWait(p_, kDrugNameMessageRow, search_.problem + " - Press any Key");
    return NameEnd::kSearched;
  }

  // The list pages and their prompts. True when a drug was picked; false to go back to a fresh
  // name prompt (the screen is then cleared to the title).
  bool ListMatches() {
    ShowTitle(p_, screen_.listTitle, screen_.listTitleColumn);
    WriteAt(p_, kDrugNamePromptAt, kNamePrompt);
    UseInputColors(p_);
    p_.screen().Write(text_);
    const int count = search_.list.count();
    int shown = 0;
    for (;;) {
      while (shown < count) {
        ShowEntry(++shown);
        // Pauses after each full page: with 35 matches it asks after entry 30, then shows 31 to 35
        // and leaves the loop for the last-page prompt.
        if (shown % kPageSize != 0) continue;
        const PickEnd page = AskPick(false);
        if (page != PickEnd::kMore) return Finish(page);
        // The next page may be shorter, and its entries would otherwise stand among those of this
        // one. AskPick has switched to the normal colors, so the input colors are set again for
        // the entries.
        ClearRows(p_, kFirstDrugListRow, kLastDrugListRow);
        UseInputColors(p_);
      }
      const PickEnd last = AskPick(true);
      if (last != PickEnd::kMore) return Finish(last);
      UseInputColors(p_);
      // Starts again from entry 1 without clearing the rows: the first page fills at least every
      // place the last page used, so it paints over it.
      shown = 0;
    }
  }

  bool Finish(PickEnd end) {
    if (end == PickEnd::kPicked) return true;
    ShowTitle(p_, screen_.listTitle, screen_.listTitleColumn);
    return false;
  }

  // i counts from 1 through the whole list. Entry 47 gives r = 17, so it goes to the second row of
  // the right column.
  void ShowEntry(int i) {
    const int r = (i - 1) % kPageSize + 1;
    const int row = kFirstDrugListRow + (r - 1) % 15;
    const int column = r <= 15 ? kDrugListLeftColumn : kDrugListRightColumn;
    WriteAt(p_, row, column, EntryNumber(i) + " " + search_.list.entries[size_t(i - 1)].DrugName);
  }

  // A pick is checked against the whole list, not the page on view: with 35 matches, 33 is
  // accepted while the first page is showing. Two characters are enough because the list holds at
  // most 89 entries.
  PickEnd AskPick(bool lastPage) {
    const int count = search_.list.count();
    for (;;) {
      UseNormalColors(p_);
      ClearLine(p_, kDrugPickRow);
      WriteAt(p_, kDrugPickRow, 1,
              lastPage ? "Select Drug wanted (Press Enter to reshow Drugs) ?"
                       : "Select Drug wanted (Press Enter for more Drugs) ?");
      std::string typed;
      const FieldResult r = EditField(p_, lastPage ? kDrugPickLastPageAt : kDrugPickAt, KindWholeNumber, typed, 2);
      if (r == ResultUp || r == ResultEscape) return PickEnd::kBack;
      if (r == ResultDown) continue;
      const int n = RoundToInt32(ValueOfText(typed));
      ClearLine(p_, kDrugPickRow);
      if (n >= 1 && n <= count) {
        if (Pick(n)) return PickEnd::kPicked;
        continue;
      }
      if (n > count) {
        ShowMessageAndWait(p_, kDrugPickRow, "You must select one shown on the screen - Press any Key", 57);
        continue;
      }
      // A negative number asks again without a message; only 0 gets past this line, and it means
      // more or reshow.
      if (n < 0) continue;
      return PickEnd::kMore;
    }
  }

  // True ends the whole selection, with choice_ saying how; false returns to the pick prompt with
  // the list still on the screen.
  bool Pick(int n) {
    const DrugPickEntry& entry = search_.list.entries[size_t(n - 1)];
    // Claimed first and read after: what is read is the record as it stands on disk, and no
    // other terminal changes it until the claim is let go.
    if (screen_.claim) {
      const DrugClaimAnswer answer = screen_.claim(p_, entry);
      if (!answer.refusal.empty()) {
        ShowMessageAndWait(p_, kDrugPickRow, answer.refusal);
        if (!answer.endsSelection) return false;
        // Only the kind is set: the record number, record and search text keep their defaults, so
        // the caller must look at the kind first.
        choice_.kind = DrugFileGone;
        return true;
      }
    }
    DrugRecord record;
    Status s = ReadDrug(drugs_, entry.RecordNumber, &record);
    if (!s.ok()) {
      // Listed a moment ago and not whole in the file now: the file was cut short meanwhile.
      const std::string why =
          s.code() == Status::Code::kNotFound
              ? "DRUGS.DAT was cut short: drug record " + std::to_string(entry.RecordNumber) +
                    " is not in it - Press any Key"
              : "Drug record " + std::to_string(entry.RecordNumber) + " cannot be read - Press any Key";
      ShowMessageAndWait(p_, kDrugPickRow, why);
      return false;
    }
    // choice_ is filled only once the record has been read, so a failed attempt leaves nothing of
    // itself in the answer.
    choice_.kind = DrugSelected;
    choice_.recordNumber = entry.RecordNumber;
    choice_.record = std::move(record);
    choice_.searchText = text_;
    return true;
  }

  Program& p_;
  RecordFile& drugs_;
  // Held by reference, so the caller's SelectionScreen must outlive the dialogue.
  const SelectionScreen& screen_;
  std::string text_;
  DrugSearch search_;
  DrugChoice choice_;
};

// The N.D.C. as 4-4-2 digits, blanks of the masked number shown as zeros.
std::string NdcText(double ndc) {
  // Padding to 10 guarantees that the cuts below stay inside the text. For 12345678 the mask gives
  // two leading blanks, which become zeros, and the result is "0012-3456-78".
  std::string digits = PadRight(Masked("##########", ndc), 10);
  for (char& c : digits)
    if (c == ' ') c = '0';
  return digits.substr(0, 4) + "-" + digits.substr(4, 4) + "-" + digits.substr(8, 2);
}

// The value is written where the label ends; the labels are all padded to 23 characters so that
// the values line up.
void ShowRow(Program& p, int row, std::string_view label, std::string_view value) {
  WriteAt(p, row, 1, label);
  p.screen().Write(value);
}

}  // namespace

DrugChoice SelectDrug(Program& p, RecordFile& drugs, const SelectionScreen& screen) {
  return Selection(p, drugs, screen).Run();
}

void ShowDrug(Program& p, std::string_view title, int titleColumn, std::string_view searchText, DrugRecord& d,
              float professionalFee) {
  ShowTitle(p, title, titleColumn);
  WriteAt(p, kDrugNamePromptAt, kNamePrompt);
  UseInputColors(p);
  p.screen().Write(searchText);
  UseNormalColors(p);
  ShowRow(p, kDrugNameShownRow, "Drug Name:             ", d.DrugName);
  ShowRow(p, kDrugNdcRow, "Drug N. D. C.:         ", NdcText(d.Ndc));
  ShowRow(p, kDrugStrengthRow, "Drug Strength:         ", d.Strength);
  ShowRow(p, kDrugUnitOfMeasureRow, "Drug Unit Of Measure:  ", d.UnitOfMeasure);
  ShowRow(p, kDrugUnitCostRow, "Drug Unit Cost:        ", Masked("###.###", d.UnitCost));
  ShowRow(p, kDrugClassRow, "Drug Class:            ", std::string(1, d.DrugClass));
  ShowRow(p, kDrugMaximumRefillsRow, "Maximum Refills:       ", Masked("##", int(d.MaximumRefills)));
  ShowRow(p, kDrugQuantityOnHandRow, "Quantity On Hand       ", Masked("#######", int(d.QuantityOnHand)));
  // Done before the switch so that the record and the screen agree. For type "A" the amount shown
  // is professionalFee, and the record's own MarkUp is left unshown and unchanged.
  if (d.MarkUpType != 'P' && d.MarkUpType != 'F') d.MarkUpType = 'A';
  switch (d.MarkUpType) {
    case 'P':
      ShowRow(p, kDrugMarkUpTypeRow, "Price Mark Up Type     ", "P (Percentage Mark Up)  ");
      ShowRow(p, kDrugMarkUpRow, "Mark Up Percentage     ", Masked("###.###", d.MarkUp));
      break;
    case 'F':
      ShowRow(p, kDrugMarkUpTypeRow, "Price Mark Up Type     ", "F (Fixed Amount Mark Up)");
      ShowRow(p, kDrugMarkUpRow, "Mark Up Amount         ", Masked("####.##", d.MarkUp));
      break;
    default:
      ShowRow(p, kDrugMarkUpTypeRow, "Price Mark Up Type     ", "A (Add Pro-Fee Mark Up) ");
      ShowRow(p, kDrugMarkUpRow, "Pro-Fee Amount         ", Masked("####.##", professionalFee));
      break;
  }
}

}  // namespace vrd
