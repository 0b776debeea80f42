// The pass over every prescription: each one for a drug of the log, issued within the range
// and not void, is counted for its drug on the screen, its printable columns go to
// DRUSELOG.WRK and its sort line to PRESCIDX.UNS.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/program.h"
#include "common/work_crew.h"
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

// The scan and the sort after it go through a few MiB of buffers. From this call on, memory
// the process frees is kept for what it takes next (the sort the pages the scan let go)
// rather than given back and faulted in again page by page. DISPLOG calls it as it starts.
void KeepFreedMemoryForReuse();

// Rows 4 to 23 cleared; the drugs with their counts at 0 and the range on row 16.
void ShowScanScreen(Program& p, const SelectedDrugList& list, const LogDateRange& range);

// Opens the prescription files (read only: an absent file is reported, never created), empties
// PRESCIDX.UNS, opens DRUSELOG.WRK, and scans PRESFILE.DAT in large sequential reads. Counts go
// into each entry's RxFound and onto the screen as they grow. All files are closed on return;
// PRESCIDX.UNS is left for the sort when matches were found and nothing failed. `helpers`
// threads look for the matches of a large file (0: this thread alone); what is written is the
// same whatever their number.
ScanResult ScanPrescriptions(Program& p, SelectedDrugList& list, const LogDateRange& range,
                             int helpers = WorkCrew::HelpersForThisMachine());

}  // namespace vrd
