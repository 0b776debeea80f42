#include "usagelog/log_set_up.h"

#include "common/date_text.h"
#include "common/drug_selection.h"
#include "common/field_editor.h"
#include "common/screen_kit.h"
#include "usagelog/screen_places.h"

namespace vrd {

using namespace displog;

namespace {

SelectionScreen LogSelectionScreen(const SelectedDrugList& list) {
  SelectionScreen s;
  s.listTitle = kLogTitle;
  s.listTitleColumn = kLogTitleColumn;
  s.showTitle = kLogTitle;
  s.showTitleColumn = kLogTitleColumn;
  s.sidePanel = [&list](Program& p) { ShowSelectedDrugPanel(p, list); };
  return s;
}

// A yes/no question at (row, 1) with its one-character field at answerColumn.
std::string AskYesNo(Program& p, int row, const char* question, int answerColumn, const char* defaultAnswer) {
  ClearLine(p, row);
  UseNormalColors(p);
  WriteAt(p, row, 1, question);
  std::string answer = defaultAnswer;
  EditField(p, row, answerColumn, KindYesNo, answer, 1);
  return answer;
}

enum class Confirmed { kAnotherLookup, kListDone };

// "Correct Drug ?", the duplicate check and the append, for the drug just chosen.
Confirmed ConfirmAndAppend(Program& p, SelectedDrugList& list, const DrugChoice& choice) {
  if (AskYesNo(p, kConfirmRow, "Correct Drug ?", kConfirmAnswerColumn, "Y") != "Y") return Confirmed::kAnotherLookup;
  if (list.Contains(choice.recordNumber)) {
    ShowMessageAndWait(p, kConfirmRow, "This Drug has already been included - Press Any Key ", 0);
    return Confirmed::kAnotherLookup;
  }
  // The list can be full here after the user went back from the date range; an eleventh drug
  // has no place in the log.
  if (list.full()) {
    ShowMessageAndWait(p, kConfirmRow, "The log already holds ten drugs, the most it can take - Press any Key ", 0);
    return Confirmed::kAnotherLookup;
  }
  list.entries.push_back(SelectedDrug{choice.recordNumber, choice.record.DrugName, 0});
  if (list.full()) return Confirmed::kListDone;
  if (AskYesNo(p, kAnotherRow, "Include another DRUG in this log ?", kAnotherAnswerColumn, "N") != "Y")
    return Confirmed::kListDone;
  ClearRows(p, kPickClearFirstRow, kPickClearLastRow);
  return Confirmed::kAnotherLookup;
}

// One date of the range on its row: the label, then the field showing the date in force.
FieldResult KeyDate(Program& p, int labelColumn, const char* label, int fieldColumn, int32_t date, std::string& text) {
  UseNormalColors(p);
  WriteAt(p, kDateRow, labelColumn, label);
  text = DateNumberToText(date);
  return EditField(p, kDateRow, fieldColumn, KindText, text, 8);
}

void ShowFormatError(Program& p, const char* message) {
  UseErrorColors(p);
  WriteAt(p, kDateMessageRow, 1, message);
}

void TakeDate(Program& p, const std::string& text, int32_t& date, std::string& shown) {
  date = DateTextToNumber(text);
  shown = text;
  UseNormalColors(p);
  ClearLine(p, kDateMessageRow);
}

}  // namespace

void ShowSelectedDrugPanel(Program& p, const SelectedDrugList& list) {
  if (list.entries.empty()) return;
  UseTitleColors(p);
  WriteAt(p, kSelectedPanelAt, " SELECTED DRUG LIST ");
  UseNormalColors(p);
  for (size_t i = 0; i < list.entries.size(); ++i)
    WriteAt(p, kSelectedFirstRow + int(i), kSelectedPanelAt.column, list.entries[i].DrugName);
}

DrugListEnd BuildDrugList(Program& p, RecordFile& drugs, SelectedDrugList& list) {
  const SelectionScreen screen = LogSelectionScreen(list);
  for (;;) {
    DrugChoice choice = SelectDrug(p, drugs, screen);
    if (choice.kind == NameEscape) return DrugListEnd::kEscape;
    if (choice.kind == NameUp) return list.entries.empty() ? DrugListEnd::kEmptyList : DrugListEnd::kToDateRange;
    ShowDrug(p, kLogTitle, kLogTitleColumn, choice.searchText, choice.record, p.parameters.ProfessionalFee);
    if (ConfirmAndAppend(p, list, choice) == Confirmed::kListDone) return DrugListEnd::kToDateRange;
  }
}

LogDateRange DefaultDateRange(const ParameterRecord& parameters) {
  LogDateRange range;
  range.BeginDate = 890101;
  range.EndDate = ServiceDateToNumber(parameters.ServiceDate);
  range.BeginText = DateNumberToText(range.BeginDate);
  range.EndText = DateNumberToText(range.EndDate);
  return range;
}

namespace {

// The steps of the date range: its two fields, then the check that the range runs forward.
enum class DateStep { kBegin, kEnd, kCheck, kLeave };

// One date field of the range: where it stands, its message for a wrong format, and the steps
// that Up and an accepted date lead to.
struct DateField {
  int labelColumn;
  const char* label;
  int fieldColumn;
  const char* formatError;
  DateStep up;
  DateStep accepted;
};

constexpr DateField kBeginField{kBeginLabelColumn, "ENTER BEGINNING DATE OF LOG ",
                                kBeginFieldColumn, "BEGINNING DATE FORMAT IS 'MM-DD-YY'",
                                DateStep::kLeave,  DateStep::kEnd};
constexpr DateField kEndField{kEndLabelColumn,  "ENDING DATE ",  kEndFieldColumn, "ENDING DATE FORMAT IS 'MM-DD-YY'",
                              DateStep::kBegin, DateStep::kCheck};

// Keys one date and says which step comes next. Down, and a date not in the MM-DD-YY form,
// keep the field; Esc goes straight to the check.
DateStep KeyRangeDate(Program& p, const DateField& field, DateStep self, int32_t& date, std::string& shown) {
  std::string text;
  switch (KeyDate(p, field.labelColumn, field.label, field.fieldColumn, date, text)) {
    case ResultUp: return field.up;
    case ResultEscape: return DateStep::kCheck;
    case ResultDown: return self;
    case ResultAccepted: break;
  }
  if (!HasTwoDashes(text)) {
    ShowFormatError(p, field.formatError);
    return self;
  }
  TakeDate(p, text, date, shown);
  return field.accepted;
}

}  // namespace

bool KeyDateRange(Program& p, LogDateRange& range) {
  DateStep step = DateStep::kBegin;
  for (;;) {
    switch (step) {
      case DateStep::kLeave: return false;
      case DateStep::kBegin: step = KeyRangeDate(p, kBeginField, step, range.BeginDate, range.BeginText); break;
      case DateStep::kEnd: step = KeyRangeDate(p, kEndField, step, range.EndDate, range.EndText); break;
      case DateStep::kCheck:
        // Compared in time, through the century window, not as plain numbers.
        if (!DateBefore(range.EndDate, range.BeginDate)) return true;
        ShowMessageAndWait(p, kDateMessageRow, "ENDING DATE IS BEFORE BEGINNING DATE - PRESS ANY KEY ", 0);
        step = DateStep::kBegin;
        break;
    }
  }
}

bool SetUpLog(Program& p, RecordFile& drugs, SelectedDrugList& list, LogDateRange& range, DrugListEnd* end) {
  for (;;) {
    *end = BuildDrugList(p, drugs, list);
    if (*end != DrugListEnd::kToDateRange) return false;
    range = DefaultDateRange(p.parameters);
    if (KeyDateRange(p, range)) return true;
  }
}

}  // namespace vrd
