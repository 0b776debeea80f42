#include "usagelog/usage_log_print.h"

#include <memory>
#include <vector>

#include "common/field_editor.h"
#include "common/printer_channel.h"
#include "common/screen_kit.h"
#include "usagelog/log_messages.h"
#include "usagelog/log_sort.h"
#include "usagelog/log_work_record.h"
#include "usagelog/screen_places.h"
#include "usagelog/sort_line.h"
#include "usagelog/usage_log_lines.h"

namespace vrd {

using namespace displog;

namespace {

// The DRUSELOG.WRK record numbers in the order of PRESCIDX.SRT, each of 1 to matchCount once;
// anything else is not a sort of this run's matches and is refused.
bool ReadSortedOrder(Program& p, int matchCount, std::vector<int>* order, LogProblem* problem) {
  std::string text;
  Status s = ReadWholeFile(p.host.files(), kSortedFileName, &text);
  if (!s.ok()) {
    *problem = LogProblem{"The sorted work file PRESCIDX.SRT cannot be read.", s};
    return false;
  }
  const std::vector<std::string> lines = SplitLines(text);
  std::vector<bool> seen(size_t(matchCount) + 1, false);
  for (const std::string& line : lines) {
    const int n = SortLineRecord(line);
    if (n < 1 || n > matchCount || seen[size_t(n)]) break;
    seen[size_t(n)] = true;
    order->push_back(n);
  }
  if (lines.size() == size_t(matchCount) && order->size() == size_t(matchCount)) return true;
  *problem = LogProblem{"The sorted work file PRESCIDX.SRT does not match this run's prescriptions.",
                        Status::IoError("it holds " + std::to_string(lines.size()) + " lines for " +
                                        std::to_string(matchCount) + " prescriptions")};
  return false;
}

class LogPrinting final {
 public:
  LogPrinting(Program& p, const LogDateRange& range, const SelectedDrugList& list, const std::vector<int>& order,
              RecordFile& work)
      : p_(p), range_(range), list_(list), order_(order), work_(work) {}

  // The whole log, as often as the user asks after a printer fault.
  bool Run() {
    for (;;) {
      PaperPrompt(p_, kLogPaperPrompt);
      bool givenUp = false;  // with Esc at the printer fault: nothing was printed
      const Status s = PrintRun(
          p_, [this](PrinterChannel& channel) { return PrintOnce(channel); }, &givenUp);
      if (s.ok()) return true;
      if (!readFailed_ && AskToPrintAgain(s, givenUp)) continue;
      const int endRow =
          readFailed_ ? ShowProblemRows(p_, "DRUSELOG.WRK cannot be read, so the log stopped part way.", s) : kEndRow;
      ShowMessageAndWait(p_, endRow, "The log was NOT printed in full - Press any Key");
      ClearProblemRows(p_);
      return false;
    }
  }

 private:
  Status PrintOnce(PrinterChannel& channel) {
    UsageLogPager pager(range_, list_, [&channel](const std::string& line) { return channel.SendTextLine(line); });
    Status s = pager.PrintPageHeader();
    Bytes raw;
    for (size_t i = 0; s.ok() && i < order_.size(); ++i) {
      Status read = work_.Read(order_[i], &raw);
      if (!read.ok()) {
        readFailed_ = true;
        return read;
      }
      s = pager.PrintPrescription(DecodeLogWorkRecord(raw));
    }
    return s;
  }

  // Printing can only start over from the first page: what reached the paper of the page
  // that was printing is not known. N is the answer offered, and Esc's, as at RXCOPY's
  // question: a printer that always fails must not be retried for ever by Enter.
  bool AskToPrintAgain(const Status& why, bool givenUp) {
    const int endRow =
        ShowProblemRows(p_,
                        givenUp ? "The print was given up at the printer fault; nothing of the log was printed."
                                : "The printer stopped taking the log, so the log is not complete.",
                        why);  // which leaves the normal colours on
    ClearLine(p_, endRow);
    UseErrorColors(p_);
    WriteAt(p_, endRow, 1, "Print the whole log again from the first page ?");
    UseNormalColors(p_);
    std::string answer = "N";
    const bool again =
        EditField(p_, endRow, kPrintAgainAnswerColumn, KindYesNo, answer, 1) != ResultEscape && answer == "Y";
    ClearLine(p_, endRow);
    ClearProblemRows(p_);
    return again;
  }

  Program& p_;
  const LogDateRange& range_;
  const SelectedDrugList& list_;
  const std::vector<int>& order_;
  RecordFile& work_;
  bool readFailed_ = false;
};

bool PrintFromWorkFiles(Program& p, const LogDateRange& range, const SelectedDrugList& list, int matchCount) {
  std::vector<int> order;
  LogProblem problem;
  if (!ReadSortedOrder(p, matchCount, &order, &problem)) {
    ShowLogProblem(p, problem);
    return false;
  }
  std::unique_ptr<RecordFile> work;
  Status s = OpenRecordFile(p.host.files(), p.catalogue.PathOf("DRUSELOG.WRK"), OpenMode::kReadOnly,
                            kLogWorkRecordLength, &work);
  int64_t records = 0;
  if (s.ok()) s = work->Count(&records);
  if (s.ok() && records < matchCount)
    s = Status::IoError("it holds " + std::to_string(records) + " records for " + std::to_string(matchCount) +
                        " prescriptions");
  if (!s.ok()) {
    ShowLogProblem(p, LogProblem{"The work file DRUSELOG.WRK cannot be used for the log.", s});
    return false;
  }
  return LogPrinting(p, range, list, order, *work).Run();
}

}  // namespace

bool PrintUsageLog(Program& p, const LogDateRange& range, const SelectedDrugList& list, int matchCount) {
  const bool printed = PrintFromWorkFiles(p, range, list, matchCount);
  Status s = p.host.files().Delete(kSortedFileName);
  if (!s.ok() && s.code() != Status::Code::kNotFound) {
    ShowProblemAndWait(p, "The work file PRESCIDX.SRT cannot be removed; the next log replaces it.", s,
                       "Press any Key");
  }
  return printed;
}

}  // namespace vrd
