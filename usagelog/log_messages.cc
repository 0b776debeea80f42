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
  int used = 1;
  // The account takes the rows it needs, leaving the last row of the screen to the end line.
  if (!why.ok()) used = WriteWrapped(p, RowsFromTo(kProblemWhyRow, kScreenRows - 1), CapitalizedFirst(why.message()));
  UseNormalColors(p);
  return std::max(kEndRow, kProblemWhyRow + used);
}

void ClearProblemRows(Program& p) {
  UseNormalColors(p);
  ClearRows(p, kProblemWhatRow, kScreenRows);
}

void ShowLogProblem(Program& p, const LogProblem& problem) {
  const int endRow = ShowProblemRows(p, problem.what, problem.why);
  ShowMessageAndWait(p, endRow, "Nothing was printed - Press any Key");
  ClearProblemRows(p);
}

void ShowLogNote(Program& p, const std::string& note, std::string_view prompt) {
  ShowMessageAndWait(p, ShowProblemRows(p, note, Status::Ok()), prompt);
  ClearProblemRows(p);
}

}  // namespace vrd
