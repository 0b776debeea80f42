/*
 * Checks the text of the usage log and how it is divided into pages. The line functions are
 * compared with literal 80-column lines first; the pager tests then use those same functions to
 * recognise what the pager sends. The pager hands each line to a callback, which here collects the
 * lines or refuses one, so no printer is needed.
 */
#include "usagelog/usage_log_lines.h"

#include <gtest/gtest.h>

#include <vector>

namespace vrd {
namespace {

LogDateRange Range() { return LogDateRange{890101, 261222, "01-01-89", "12-22-26"}; }

// The count is three times the drug's number, so a summary line that shows the wrong drug's count
// cannot match by chance.
SelectedDrugList Drugs(int n) {
  SelectedDrugList list;
  for (int i = 1; i <= n; ++i) list.entries.push_back(SelectedDrug{int16_t(i), "DRUG " + std::to_string(i), i * 3});
  return list;
}

LogWorkRecord Record() {
  LogWorkRecord r;
  r.RxNumberText = "   123";
  r.AuthorizedRefillsText = " 5";
  r.CurrentRefillText = " 2";
  r.IssuedText = "01-31-00";
  r.DrugName = "AMOXICILLIN              ";
  r.Strength = "250MG   ";
  r.Mfg = "PFZ";
  r.UnitsText = "   30";
  r.PharmacistInitials = "JQP";
  r.PatientName = "MARY SMITH";
  r.DoctorName = "JOHN WATSON";
  return r;
}

// Resizing also cuts, but only the expected text: a line printed longer than 80 columns still
// fails the comparison.
std::string Pad80(std::string s) {
  s.resize(80, ' ');
  return s;
}

TEST(UsageLogLines, HeaderAndPrescriptionColumns) {
  EXPECT_EQ(LogTitleLine(), Pad80(std::string(32, ' ') + "DRUG USAGE LOG"));
  EXPECT_EQ(LogRangeLine(Range(), 1),
            Pad80("                   DRUG USAGE BETWEEN 01-01-89 AND 12-22-26          PAGE:   1"));
  // The page number is right-aligned in three places, so 123 leaves the line at 69 + 11 = 80
  // columns.
  EXPECT_EQ(LogRangeLine(Range(), 123).substr(69), "PAGE: 123  ");
  EXPECT_EQ(LogSummaryLine(10, SelectedDrug{4, "AMOXICILLIN              ", 27}), "10 AMOXICILLIN                  27");
  EXPECT_EQ(LogSummaryHeading().size(), LogSummaryLine(1, SelectedDrug{}).size());
  //                                  RX NUMB REFIL  ISSUED DRUG NAME                 STRENGTH MFG  UNTS RPH
  EXPECT_EQ(LogPrescriptionLine1(Record()),
            Pad80("   123  5/ 2 01-31-00 AMOXICILLIN               250MG    PFZ    30 JQP"));
  EXPECT_EQ(LogPrescriptionLine2(Record()), Pad80("        MARY SMITH                          JOHN WATSON"));
}

struct Printed {
  std::vector<std::string> lines;
  // Prescriptions on each page, found by their first lines.
  std::vector<int> perPage;
};

// A title line opens a new count and a prescription's first line adds to the last one, so the
// header must be printed before any prescription. It is asked for once only; the headers of later
// pages come from PrintPrescription itself.
Printed PrintLog(int drugs, int prescriptions) {
  const LogDateRange range = Range();
  const SelectedDrugList list = Drugs(drugs);
  Printed out;
  UsageLogPager pager(range, list, [&](const std::string& line) {
    out.lines.push_back(line);
    if (line == LogTitleLine()) out.perPage.push_back(0);
    if (line == LogPrescriptionLine1(Record())) ++out.perPage.back();
    return Status::Ok();
  });
  EXPECT_TRUE(pager.PrintPageHeader().ok());
  for (int i = 0; i < prescriptions; ++i) EXPECT_TRUE(pager.PrintPrescription(Record()).ok());
  return out;
}

TEST(UsageLogPager, FirstPageCarriesTheSummary) {
  Printed p = PrintLog(2, 1);
  const std::vector<std::string> expected = {
      LogTitleLine(),
      LogRangeLine(Range(), 1),
      "   FOR THESE DRUGS      # RX FOUND",
      " 1 DRUG 1                        3",
      " 2 DRUG 2                        6",
      " ",
      "RX NUMB REFIL  ISSUED DRUG NAME                 STRENGTH MFG  UNTS RPH",
      "        PATIENT NAME                        DOCTOR NAME",
      " ",
      LogPrescriptionLine1(Record()),
      LogPrescriptionLine2(Record()),
  };
  EXPECT_EQ(p.lines, expected);
}

TEST(UsageLogPager, PageCapacities) {
  // A page holds 62 lines. With one drug the first header takes 8, leaving room for 27
  // prescriptions of two lines (8 + 54 = 62). Ten drugs make the header 17 lines, so 22 fit (61)
  // and a 23rd would need 63.
  EXPECT_EQ(PrintLog(1, 27).perPage, (std::vector<int>{27}));
  EXPECT_EQ(PrintLog(1, 28).perPage, (std::vector<int>{27, 1}));
  EXPECT_EQ(PrintLog(10, 23).perPage, (std::vector<int>{22, 1}));
  EXPECT_EQ(PrintLog(1, 27 + 28 + 1).perPage, (std::vector<int>{27, 28, 1}));

  // A later page: title, range, blank, two headings, blank, then 28 prescriptions (62 lines);
  // no summary and no form feed.
  Printed p = PrintLog(1, 29);
  // Four lines down to the single drug, four more through the headings and their blanks, then 27
  // prescriptions: the second title has index 62.
  const size_t page2 = 4 + 4 + 27 * 2;
  EXPECT_EQ(p.lines[page2], LogTitleLine());
  EXPECT_EQ(p.lines[page2 + 1], LogRangeLine(Range(), 2));
  EXPECT_EQ(p.lines[page2 + 2], " ");
  EXPECT_EQ(p.lines[page2 + 3], "RX NUMB REFIL  ISSUED DRUG NAME                 STRENGTH MFG  UNTS RPH");
  // Prescriptions 28 and 29 follow the six header lines, and nothing is printed after them.
  EXPECT_EQ(p.lines.size(), page2 + 6 + 2 * 2);
}

TEST(UsageLogPager, StopsAtTheFirstRefusedLine) {
  const LogDateRange range = Range();
  const SelectedDrugList list = Drugs(1);
  int sent = 0;
  // The third line is refused. A count still at 3 afterwards proves that the pager sent nothing
  // more, and the refusal's code must reach the caller.
  UsageLogPager pager(
      range, list, [&](const std::string&) { return ++sent == 3 ? Status::Refused("printer jammed") : Status::Ok(); });
  EXPECT_EQ(pager.PrintPageHeader().code(), Status::Code::kRefused);
  EXPECT_EQ(sent, 3);
}

}  // namespace
}  // namespace vrd
