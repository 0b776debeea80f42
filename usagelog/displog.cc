#include "usagelog/displog.h"

#include "common/audit_journal.h"
#include "common/parameters.h"
#include "common/screen_kit.h"
#include "common/start_up.h"
#include "host/freed_memory.h"
#include "usagelog/log_journal.h"
#include "usagelog/log_messages.h"
#include "usagelog/log_scan.h"
#include "usagelog/log_set_up.h"
#include "usagelog/log_sort.h"
#include "usagelog/screen_places.h"
#include "usagelog/usage_log_claim.h"
#include "usagelog/usage_log_print.h"

namespace vrd {

using namespace displog;

namespace {

// PRESCIDX.UNS is only wanted between the scan and the sort. A file that will not go is
// harmless (the next run empties it before it writes), but the user is told, unless a fault
// has already been reported.
void RemoveUnsorted(Program& p, bool quiet = false) {
  Status s = p.host.files().Delete(kUnsortedFileName);
  if (s.ok() || s.code() == Status::Code::kNotFound || quiet) return;
  ShowProblemAndWait(p, "The work file PRESCIDX.UNS cannot be removed; the next log empties it.", s, "Press any Key");
}

// The scan, the sort and the printing, once the drugs and the range are set.
void MakeLog(Program& p, SelectedDrugList& list, const LogDateRange& range) {
  std::unique_ptr<File> claim;  // held until the log is printed and its work files are gone
  if (!ClaimUsageLog(p, &claim)) return;
  ShowScanScreen(p, list, range);
  ScanResult scan = ScanPrescriptions(p, list, range);
  if (scan.failed) {
    RemoveUnsorted(p, true);
    ShowLogProblem(p, scan.problem);
    return;
  }
  for (const std::string& note : scan.notes)
    ShowLogNote(p, note, "The log holds the prescriptions that could be read - Press any Key");
  if (scan.matchCount == 0) {
    ShowMessageAndWait(p, kEndRow, "No RX using the Selected Drug(s) was found - Press any Key", 60);
    RemoveUnsorted(p);
    JournalOrTell(p, UsageLogEvent(list, range, 0, false), kJournalNoticeRow);
    return;
  }
  Status s = SortTextFile(p.host.files(), kUnsortedFileName, kSortedFileName);
  if (!s.ok()) {
    // A part-written sorted file is removed if it can be; the failure shown is the sort's.
    p.host.files().Delete(kSortedFileName).Ignore();
    RemoveUnsorted(p, true);
    ShowLogProblem(p, LogProblem{"The matches could not be sorted into PRESCIDX.SRT.", s});
    return;
  }
  RemoveUnsorted(p);
  const bool printed = PrintUsageLog(p, range, list, scan.matchCount);
  JournalOrTell(p, UsageLogEvent(list, range, scan.matchCount, printed), kJournalNoticeRow);
}

}  // namespace

Outcome RunDispLog(Host& host) {
  KeepFreedMemoryForReuse();
  Program p(host, "DISPLOG");
  if (auto end = StartProgram(p, kLogTitle, kLogTitleColumn, true)) return *end;
  DrugFileCheck check = CheckMainDataFile(p);
  if (check.outcome) return *check.outcome;

  SelectedDrugList list;
  LogDateRange range;
  DrugListEnd end = DrugListEnd::kToDateRange;
  const bool ready = SetUpLog(p, *check.drugs, list, range, &end);
  check.drugs.reset();  // DRUGS.DAT is not needed past the date range
  if (!ready && end == DrugListEnd::kEscape) return HandOver(ProgramPath(p.parameters, "LAUNCHER"));
  if (!ready) return ReturnToLauncher(p);

  MakeLog(p, list, range);
  return ReturnToLauncher(p);
}

}  // namespace vrd
