/*
 * Shows faults and notes at the foot of the screen. ShowProblemRows draws the text and returns the
 * row for the closing line; ShowProblemAndWait puts a prompt there, waits and clears the rows, and
 * the log's own two messages go through it.
 */
#include "usagelog/log_messages.h"

#include <algorithm>

#include "common/screen_kit.h"
#include "common/wrapped_text.h"
#include "usagelog/screen_places.h"

namespace vrd {

using namespace displog;

int ShowProblemRows(Program& p, const std::string& what, const Status& why) {
  ClearProblemRows(p);
  UseErrorColors(p);
  WriteWrapped(p, {kProblemWhatRow}, what);
  // One row is counted even without an account, so the closing line keeps its usual place.
  int used = 1;
  // The account takes the rows it needs, leaving the last row of the screen to the end line.
  if (!why.ok()) used = WriteWrapped(p, RowsFromTo(kProblemWhyRow, kScreenRows - 1), CapitalizedFirst(why.message()));
  UseNormalColors(p);
  // With the account starting on row 22, one row of it gives row 23 and three rows give 25, the
  // last of the screen.
  return std::max(kEndRow, kProblemWhyRow + used);
}

void ClearProblemRows(Program& p) {
  UseNormalColors(p);
  ClearRows(p, kProblemWhatRow, kScreenRows);
}

void ShowProblemAndWait(Program& p, const std::string& what, const Status& why, std::string_view prompt) {
  ShowMessageAndWait(p, ShowProblemRows(p, what, why), prompt);
  ClearProblemRows(p);
}

void ShowLogProblem(Program& p, const LogProblem& problem) {
  ShowProblemAndWait(p, problem.what, problem.why, "Nothing was printed - Press any Key");
}

void ShowLogNote(Program& p, const std::string& note, std::string_view prompt) {
  // An Ok status means there is no account to show, only the note and the prompt.
  ShowProblemAndWait(p, note, Status::Ok(), prompt);
}

}  // namespace vrd
