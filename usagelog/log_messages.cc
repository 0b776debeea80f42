#include "usagelog/log_messages.h"

#include "common/screen_kit.h"
#include "common/wrapped_text.h"

namespace vrd {

namespace {
constexpr int kWhatRow = 21;
constexpr int kWhyRow = 22;
}  // namespace

void ShowProblemRows(Program& p, const std::string& what, const Status& why) {
  ClearProblemRows(p);
  UseErrorColors(p);
  WriteWrapped(p, {kWhatRow}, what);
  // Row 23 is the row of the log's messages and questions: a long reason goes on below it.
  if (!why.ok()) WriteWrapped(p, {kWhyRow, 24, 25}, CapitalizedFirst(why.message()));
  UseNormalColors(p);
}

void ClearProblemRows(Program& p) {
  UseNormalColors(p);
  for (int row : {kWhatRow, kWhyRow, 24, 25}) ClearLine(p, row);
}

void ShowLogProblem(Program& p, const LogProblem& problem) {
  ShowProblemRows(p, problem.what, problem.why);
  ShowMessageAndWait(p, 23, "Nothing was printed - Press any Key");
  ClearProblemRows(p);
}

void ShowLogNote(Program& p, const std::string& note, std::string_view prompt) {
  ShowProblemRows(p, note, Status::Ok());
  ShowMessageAndWait(p, 23, prompt);
  ClearProblemRows(p);
}

}  // namespace vrd
