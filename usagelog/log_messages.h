// How DISPLOG tells the user of a fault in its files or its printer: what happened on row 21,
// the host's account on row 22 (and 24, 25), and a message on row 23 that waits for a key.
#pragma once

#include <string>
#include <string_view>

#include "common/program.h"
#include "usagelog/log_scan.h"

namespace vrd {

// What happened on row 21 and the host's account on row 22 in the error colours, the account
// going on over rows 24 and 25 when it is longer than a row (row 23 is left to the message).
void ShowProblemRows(Program& p, const std::string& what, const Status& why);
void ClearProblemRows(Program& p);

// A fault that stops the log: "Nothing was printed - Press any Key".
void ShowLogProblem(Program& p, const LogProblem& problem);
// Something the user should know before the log prints; waits for a key.
void ShowLogNote(Program& p, const std::string& note, std::string_view prompt);

}  // namespace vrd
