/*
 * Lays titles and prescriptions into blank 80-column strings, which a pager hands one at a time to
 * its sink. The page number and line count start at zero and only move forward, so printing again
 * from page 1 takes a new pager. PrintPrescription calls PrintPageHeader itself when a page is
 * due, and both stop at the first refused line.
 */
#include "usagelog/usage_log_lines.h"

#include "common/mask_format.h"
#include "common/text.h"

namespace vrd {

namespace {

constexpr size_t kLineWidth = 80;

// Places text with its first character at the 1-based column.
void Place(std::string& line, size_t column, std::string_view text) {
  // Text running past the end of the line is dropped, so the line keeps its width.
  for (size_t i = 0; i < text.size() && column - 1 + i < line.size(); ++i) line[column - 1 + i] = text[i];
}

std::string Blanks() { return std::string(kLineWidth, ' '); }

}  // namespace

std::string LogTitleLine() {
  std::string line = Blanks();
  Place(line, 33, "DRUG USAGE LOG");
  return line;
}

std::string LogRangeLine(const LogDateRange& range, int pageNumber) {
  std::string line = Blanks();
  // Two dates of 8 characters fill the 40 columns exactly: 19 + 8 + 5 + 8.
  Place(line, 20, PadRight("DRUG USAGE BETWEEN " + range.BeginText + " AND " + range.EndText, 40));
  Place(line, 70, "PAGE:");
  Place(line, 76, PadRight(Masked("###", pageNumber), 3));
  return line;
}

std::string LogSummaryHeading() { return "   FOR THESE DRUGS      # RX FOUND"; }

std::string LogSummaryLine(int entryNumber, const SelectedDrug& drug) {
  return Masked("##", entryNumber) + " " + PadRight(drug.DrugName, 25) + " " + Masked("#####", int(drug.RxFound));
}

std::string LogPrescriptionLine1(const LogWorkRecord& r) {
  std::string line = Blanks();
  Place(line, 1, PadRight(r.RxNumberText, 6));
  Place(line, 8, PadRight(r.AuthorizedRefillsText, 2));
  Place(line, 10, "/");
  Place(line, 11, PadRight(r.CurrentRefillText, 2));
  Place(line, 14, PadRight(r.IssuedText, 8));
  Place(line, 23, PadRight(r.DrugName, 25));
  Place(line, 49, PadRight(r.Strength, 8));
  Place(line, 58, PadRight(r.Mfg, 3));
  Place(line, 62, PadRight(r.UnitsText, 5));
  Place(line, 68, PadRight(r.PharmacistInitials, 3));
  return line;
}

std::string LogPrescriptionLine2(const LogWorkRecord& r) {
  std::string line = Blanks();
  Place(line, 9, PadRight(r.PatientName, 35));
  Place(line, 45, PadRight(r.DoctorName, 35));
  return line;
}

Status UsageLogPager::PrintPageHeader() {
  ++pageNumber_;
  linesOnPage_ = 0;
  std::vector<std::string> lines = {LogTitleLine(), LogRangeLine(range_, pageNumber_)};
  // Only the summary adds to the line count; the title, range and column headings do not. Ten
  // drugs start page 1 at 11.
  if (pageNumber_ == 1) {
    lines.push_back(LogSummaryHeading());
    ++linesOnPage_;
    for (size_t j = 0; j < drugs_.entries.size(); ++j) {
      lines.push_back(LogSummaryLine(int(j + 1), drugs_.entries[j]));
      ++linesOnPage_;
    }
  }
  lines.insert(lines.end(), {" ", "RX NUMB REFIL  ISSUED DRUG NAME                 STRENGTH MFG  UNTS RPH",
                             "        PATIENT NAME                        DOCTOR NAME", " "});
  for (const std::string& line : lines) {
    Status s = sink_(line);
    if (!s.ok()) return s;
  }
  return Status::Ok();
}

Status UsageLogPager::PrintPrescription(const LogWorkRecord& record) {
  // The test comes before printing, so a prescription's two lines stay on one page. From a count
  // of 0, 28 prescriptions reach 56 and the next one starts a new page; from 11, it takes 22 to
  // reach 55.
  if (pageNumber_ == 0 || linesOnPage_ > kFullPage) {
    Status s = PrintPageHeader();
    if (!s.ok()) return s;
  }
  Status s = sink_(LogPrescriptionLine1(record));
  if (s.ok()) s = sink_(LogPrescriptionLine2(record));
  if (s.ok()) linesOnPage_ += 2;
  return s;
}

}  // namespace vrd
