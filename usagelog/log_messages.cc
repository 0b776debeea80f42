#include "usagelog/log_messages.h"

#include "common/screen_kit.h"

namespace vrd {

namespace {
constexpr size_t kRowText = 79;
}  // namespace

void ShowProblemRows(Program& p, const std::string& what, const Status& why) {
  ClearProblemRows(p);
  UseErrorColors(p);
  WriteAt(p, 21, 1, what.substr(0, kRowText));
  if (!why.ok()) WriteAt(p, 22, 1, why.message().substr(0, kRowText));
  UseNormalColors(p);
}

void ClearProblemRows(Program& p) {
  UseNormalColors(p);
  ClearLine(p, 21);
  ClearLine(p, 22);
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
