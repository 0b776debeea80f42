// The pass over every prescription: each one for a drug of the log, issued within the range
// and not void, is counted for its drug on the screen, its printable columns go to
// DRUSELOG.WRK and its sort line to PRESCIDX.UNS.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/program.h"
#include "host/status.h"
#include "usagelog/log_dates.h"
#include "usagelog/selected_drugs.h"

namespace vrd {

// The most matches one log can hold: the match count and the sequence field of the sort line
// are 16-bit.
inline constexpr int kMostMatches = 32767;

// Something that stops the log: what happened, in the user's words, and the host's account.
struct LogProblem {
  std::string what;
  Status why;
};

struct ScanResult {
  int matchCount = 0;
  // Set when the scan could not be done or finished: no log may be printed from it.
  bool failed = false;
  LogProblem problem;
  // Things the user is told before the log prints; the log holds what could be read.
  std::vector<std::string> notes;
};

// Rows 4 to 23 cleared; the drugs with their counts at 0 and the range on row 16.
void ShowScanScreen(Program& p, const SelectedDrugList& list, const LogDateRange& range);

// Opens the prescription files (read only: an absent file is reported, never created), empties
// PRESCIDX.UNS, opens DRUSELOG.WRK, and scans PRESFILE.DAT in large sequential reads. Counts go
// into each entry's RxFound and onto the screen as they grow. All files are closed on return;
// PRESCIDX.UNS is left for the sort when matches were found and nothing failed. The pass
// takes as many threads as pay for the file's size and the processors the host allows
// (ThreadsForPass); what is written, shown and told is the same whatever their number.
ScanResult ScanPrescriptions(Program& p, SelectedDrugList& list, const LogDateRange& range);
// The same with `threads` threads in all, at most the processors allowed (1: the pass on this
// thread alone, the one the others are measured and tested against).
ScanResult ScanPrescriptions(Program& p, SelectedDrugList& list, const LogDateRange& range, int threads);

}  // namespace vrd
