// The lines of the printed usage log, built as text: the page header with its summary of the
// drugs, the two lines of each prescription, and the paging that places them.
#pragma once

#include <functional>
#include <string>

#include "host/status.h"
#include "usagelog/log_dates.h"
#include "usagelog/log_work_record.h"
#include "usagelog/selected_drugs.h"

namespace vrd {

// 80 characters, "DRUG USAGE LOG" at columns 33-46.
std::string LogTitleLine();
// 80 characters: the range at columns 20-59, "PAGE:" at 70-74, the page number at 76-78.
std::string LogRangeLine(const LogDateRange& range, int pageNumber);
std::string LogSummaryHeading();
// The entry's number, its name and its count under "# RX FOUND": 34 characters.
std::string LogSummaryLine(int entryNumber, const SelectedDrug& drug);
// The two lines of one prescription, 80 characters each, fields under their headings.
std::string LogPrescriptionLine1(const LogWorkRecord& record);
std::string LogPrescriptionLine2(const LogWorkRecord& record);

// Places the log's lines on pages: a header before the first prescription and whenever the
// page has more than 54 counted lines. Each line goes to the sink, which may refuse it; the
// first refusal ends the call and is returned.
class UsageLogPager final {
 public:
  using Sink = std::function<Status(const std::string& line)>;
  UsageLogPager(const LogDateRange& range, const SelectedDrugList& drugs, Sink sink)
      : range_(range), drugs_(drugs), sink_(std::move(sink)) {}

  // The page header; page 1 carries the summary of the drugs.
  Status PrintPageHeader();
  // The two lines of a prescription, after a page header when the page is full.
  Status PrintPrescription(const LogWorkRecord& record);

 private:
  static constexpr int kFullPage = 54;
  const LogDateRange& range_;
  const SelectedDrugList& drugs_;
  Sink sink_;
  int pageNumber_ = 0;
  int linesOnPage_ = 0;
};

}  // namespace vrd
