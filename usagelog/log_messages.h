// How DISPLOG tells the user of a fault in its files or its printer: what happened on row 21,
// the host's account from row 22, and below it (on row 23 for an account of one row) the line
// that ends the dialogue: a message that waits for a key, or a question.
#pragma once

#include <string>
#include <string_view>

#include "common/program.h"
#include "usagelog/log_scan.h"

namespace vrd {

// What happened on row 21 and the host's account on row 22 in the error colours, the account
// going on over rows 23 and 24 when it is longer than a row. Returns the row for the line that
// ends the dialogue, the one after the account (23 to 25): nothing of it is ever below that line.
int ShowProblemRows(Program& p, const std::string& what, const Status& why);
void ClearProblemRows(Program& p);
// The problem rows, then `prompt` on the row after them; after a key, the rows cleared.
void ShowProblemAndWait(Program& p, const std::string& what, const Status& why, std::string_view prompt);

// A fault that stops the log: "Nothing was printed - Press any Key" below the account.
void ShowLogProblem(Program& p, const LogProblem& problem);
// Something the user should know before the log prints; waits for a key.
void ShowLogNote(Program& p, const std::string& note, std::string_view prompt);

}  // namespace vrd
