// DISPLOG when its files or its printer fail, or the data are not what they should be.
#include <gtest/gtest.h>

#include <cctype>

#include <filesystem>

#include "common/text.h"
#include "tests/support/test_support.h"
#include "tests/support/log_fixture.h"
#include "usagelog/displog.h"
#include "usagelog/log_scan.h"

namespace vrd::testing {
namespace {

// Amoxicillin 250MG alone over the default range.
const std::string kOneDrug = LogFixture::PickDrug("AM", 1) + "{Enter}" + "{Enter}{Enter}";

// A fault as DISPLOG tells it: the host's account from row 22 up to the line that ends the
// dialogue, which is the last thing on the screen (an account never runs on below it).
struct Told {
  std::string why;  // the account's rows joined with blanks
  int endRow = 0;   // the row of the end line; 0 when it is not on the screen
};
Told ToldOn(ScriptedHost& host, const std::string& endLine) {
  Told told;
  for (int row = 22; row <= 25 && told.endRow == 0; ++row) {
    if (Row(host, row) == endLine) {
      told.endRow = row;
    } else {
      told.why += (told.why.empty() ? "" : " ") + Row(host, row);
    }
  }
  for (int row = told.endRow + 1; told.endRow != 0 && row <= 25; ++row) EXPECT_EQ(Row(host, row), "") << row;
  return told;
}

class DispLogFaults : public ::testing::Test {
 protected:
  LogFixture f;
  void AddThree() {
    f.Add(f.Rx(30, kAmoxicillin250, 100101));
    f.Add(f.Rx(10, kAmoxicillin250, 100101));
    f.Add(f.Rx(20, kAmoxicillin250, 100101));
  }
  std::vector<std::string> PrintedRx() {
    std::vector<std::string> out;
    for (const std::string& line : PrintedLines(f.host.printed()))
      if (line.size() == 80 && line.substr(9, 1) == "/") out.push_back(Trim(line.substr(0, 6)));
    return out;
  }
  // The run stops at the key that would acknowledge a message: the screen shows it.
  void RunToMessage(const std::string& keys) {
    f.Run(keys, true);
    EXPECT_TRUE(f.ranOut);
  }
};

TEST_F(DispLogFaults, NoMatchSaysSoAndPrintsNothing) {
  f.Add(f.Rx(1, kWarfarin, 100101));
  const auto run = f.Run(kOneDrug + "{Snap:told} ");
  const Screen& told = run.Snap("told");
  EXPECT_EQ(Row(told, 23), "No RX using the Selected Drug(s) was found - Press any Key");
  EXPECT_EQ(told.column(), 60);
  EXPECT_EQ(Row(told, 5), "AMOXICILLIN 250MG                   0");

  EXPECT_TRUE(f.BackAtLauncher(run));
  EXPECT_EQ(f.host.printed(), "");
  EXPECT_EQ(f.host.printerOpens(), 0);
  EXPECT_FALSE(f.host.FileExists("PRESCIDX.UNS"));
  EXPECT_FALSE(f.host.FileExists("PRESCIDX.SRT"));
}

TEST_F(DispLogFaults, LeftoversOfAnEarlierRunDoNotReachTheLog) {
  AddThree();
  f.host.WriteFile("PRESCIDX.UNS", "     1 0 0    1\r\n     2 0 0    2\r\n");
  f.host.WriteFile("PRESCIDX.SRT", "garbage\r\n");
  f.host.WriteFile(f.DataFile("DRUSELOG.WRK"), std::string(5 * 132, 'X'));
  f.Run(kOneDrug + " ");
  EXPECT_EQ(PrintedRx(), (std::vector<std::string>{"10", "20", "30"}));
  const std::string work = f.host.ReadFile(f.DataFile("DRUSELOG.WRK"));
  ASSERT_EQ(work.size(), 5 * 132u);  // records 4 and 5 of the earlier run stay, unread
  EXPECT_EQ(work.substr(0, 6), "    30");
  EXPECT_EQ(work.substr(3 * 132), std::string(2 * 132, 'X'));
  EXPECT_FALSE(f.host.FileExists("PRESCIDX.UNS"));
  EXPECT_FALSE(f.host.FileExists("PRESCIDX.SRT"));
}

TEST_F(DispLogFaults, MissingPrescriptionFilesAreReportedNotCreated) {
  for (const char* name : {"PRESFILE.DAT", "PATINDEX.DAT", "PATIENTS.DAT"}) {
    LogFixture g;
    g.Add(g.Rx(1, kAmoxicillin250, 100101));
    g.WriteFiles();
    std::filesystem::remove(g.host.HostPath(g.DataFile(name)));
    g.Run(kOneDrug, true);
    EXPECT_EQ(Row(g.host, 21), std::string(name) + " cannot be opened, so the log cannot be made.");
    const Told told = ToldOn(g.host, "Nothing was printed - Press any Key");
    EXPECT_NE(told.why.find("No such file"), std::string::npos) << told.why;
    EXPECT_EQ(g.host.screen().row(), told.endRow);
    EXPECT_EQ(g.host.screen().column(), 37);  // one blank after the message
    EXPECT_FALSE(g.host.FileExists(g.DataFile(name)));
    EXPECT_FALSE(g.host.FileExists("PRESCIDX.UNS"));
    EXPECT_EQ(g.host.printed(), "");
  }
}

// A reason of three rows takes rows 22 to 24; the line that ends the dialogue comes after it.
TEST_F(DispLogFaults, ALongReasonEndsAboveTheLineThatEndsTheDialogue) {
  AddThree();
  f.WriteFiles();
  f.host.AddFault(FileFault{FileOp::kOpen, "PRESFILE.DAT", 0, -1, Status::Code::kIoError, kLongHostReason});
  RunToMessage(kOneDrug);
  EXPECT_EQ(Row(f.host, 22), "The share //pharmacy-server/vrd-data/main-street-branch/counter-terminal-2");
  EXPECT_EQ(Row(f.host, 24), "timed out after 30 seconds");
  EXPECT_EQ(Row(f.host, 25), "Nothing was printed - Press any Key");
  ExpectCursor(f.host, 25, 37);
  EXPECT_EQ(ToldOn(f.host, "Nothing was printed - Press any Key").endRow, 25);
}

// The header is read, then the pass over the prescriptions fails at its first piece.
TEST_F(DispLogFaults, APrescriptionFileThatCannotBeReadStopsTheLog) {
  AddThree();
  f.WriteFiles();
  f.host.AddFault(FileFault{FileOp::kRead, "PRESFILE.DAT", 1, 1, Status::Code::kIoError});
  f.Run(kOneDrug, true);
  EXPECT_EQ(f.host.faultsHit(), 1);
  EXPECT_EQ(Row(f.host, 21), "PRESFILE.DAT cannot be read at record 2.");
  EXPECT_NE(Row(f.host, 22).find("input/output error"), std::string::npos) << Row(f.host, 22);
  EXPECT_EQ(Row(f.host, 23), "Nothing was printed - Press any Key");
  EXPECT_EQ(f.host.printed(), "");
}

TEST_F(DispLogFaults, HeaderCountingBeyondTheFileScansWhatIsThere) {
  AddThree();
  f.files.SetNextFreeRecord(50);
  RunToMessage(kOneDrug);
  EXPECT_EQ(Row(f.host, 21), "PRESFILE.DAT ends at record 4; its header counts prescriptions to record 49.");
  EXPECT_EQ(Row(f.host, 23), "The log holds the prescriptions that could be read - Press any Key");
  EXPECT_EQ(f.host.screen().column(), 68);

  LogFixture g;
  g.Add(g.Rx(1, kAmoxicillin250, 100101));
  g.files.SetNextFreeRecord(50);
  g.Run(kOneDrug + "  ");
  EXPECT_EQ(Row(g.host, 5), "AMOXICILLIN 250MG                   1");
  EXPECT_EQ(PrintedLines(g.host.printed()).size(), 8u + 2u);
}

TEST_F(DispLogFaults, RecordsFromTheHeadersNextFreeRecordOnAreNotScanned) {
  AddThree();                    // records 2, 3 and 4
  f.files.SetNextFreeRecord(4);  // record 4 is past the prescriptions the header counts
  f.Run(kOneDrug + " ");
  EXPECT_EQ(PrintedRx(), (std::vector<std::string>{"10", "30"}));
}

TEST_F(DispLogFaults, PatientsBeyondTheirFilesAreLeftOutAndCounted) {
  f.Add(f.Rx(1, kAmoxicillin250, 100101, 0, 0, 1));
  f.Add(f.Rx(2, kAmoxicillin250, 100101, 0, 0, 300));  // beyond PATINDEX.DAT
  f.files.SetPatientIndex(5, 40);                      // beyond PATIENTS.DAT
  f.Add(f.Rx(3, kAmoxicillin250, 100101, 0, 0, 5));
  f.Add(f.Rx(4, kAmoxicillin250, 100101, 0, 0, 4));  // index entry 0: left out, no word
  f.Add(f.Rx(5, kAmoxicillin250, 100101, 0, 0, -2));
  RunToMessage(kOneDrug);
  EXPECT_EQ(Row(f.host, 21), "3 prescription(s) left out: the patient is beyond PATINDEX.DAT or PATIENTS.DAT.");
  EXPECT_EQ(Row(f.host, 5), "AMOXICILLIN 250MG                   1");

  LogFixture g;
  g.Add(g.Rx(1, kAmoxicillin250, 100101, 0, 0, 1));
  g.Add(g.Rx(2, kAmoxicillin250, 100101, 0, 0, 300));
  g.Run(kOneDrug + "  ");
  EXPECT_EQ(PrintedLines(g.host.printed()).size(), 8u + 2u);
}

TEST_F(DispLogFaults, WorkFilesThatFailStopTheLog) {
  struct Case {
    FileFault fault;
    bool leftover;  // a PRESCIDX.UNS of an earlier run is there
    const char* what;
  } cases[] = {
      {{FileOp::kOpen, "PRESCIDX.UNS", 0, 1, Status::Code::kNotPermitted},
       false,
       "The log's work file PRESCIDX.UNS cannot be made."},
      {{FileOp::kDelete, "PRESCIDX.UNS", 0, -1, Status::Code::kNotPermitted},
       true,
       "The work file PRESCIDX.UNS of an earlier run cannot be emptied."},
      {{FileOp::kWrite, "PRESCIDX.UNS", 0, 1, Status::Code::kNoSpace},
       false,
       "The log's work files cannot be written."},
      {{FileOp::kWrite, "DRUSELOG.WRK", 0, 1, Status::Code::kNoSpace},
       false,
       "The log's work files cannot be written."},
      // The work file outlives the run, so it is put on disk before anything is printed.
      {{FileOp::kSync, "DRUSELOG.WRK", 0, 1, Status::Code::kIoError}, false, "The log's work files cannot be written."},
      // The first open of DRUSELOG.WRK is the one-log-at-a-time claim's; the scan's is the second.
      {{FileOp::kOpen, "DRUSELOG.WRK", 1, 1, Status::Code::kNotPermitted},
       false,
       "The log's work file DRUSELOG.WRK cannot be opened."},
      {{FileOp::kWrite, "PRESCIDX.SRT", 0, 1, Status::Code::kNoSpace},
       false,
       "The matches could not be sorted into PRESCIDX.SRT."},
  };
  for (const Case& c : cases) {
    LogFixture g;
    g.Add(g.Rx(1, kAmoxicillin250, 100101));
    if (c.leftover) g.host.WriteFile("PRESCIDX.UNS", "old\r\n");
    g.host.AddFault(c.fault);
    g.Run(kOneDrug, true);
    SCOPED_TRACE(c.fault.nameContains);
    EXPECT_TRUE(g.ranOut);
    EXPECT_EQ(Row(g.host, 21), c.what);
    const Told told = ToldOn(g.host, "Nothing was printed - Press any Key");
    EXPECT_NE(told.endRow, 0);
    EXPECT_NE(told.why.find("njected fault"), std::string::npos) << told.why;
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(told.why[0]))) << told.why;
    EXPECT_EQ(g.host.printed(), "");
    EXPECT_FALSE(g.host.FileExists("PRESCIDX.SRT"));
    if (!c.leftover) {
      EXPECT_FALSE(g.host.FileExists("PRESCIDX.UNS"));
    }
  }
}

// Each is told, its account above "Press any Key", and its rows are cleared after the key.
TEST_F(DispLogFaults, AWorkFileThatWillNotGoIsHarmless) {
  AddThree();
  f.host.AddFault(FileFault{FileOp::kDelete, "PRESCIDX", 0, -1, Status::Code::kNotPermitted});
  // the UNS message, the paper, the SRT message
  const auto outcome = f.Run(kOneDrug + "{Snap:uns} {Snap:paper} {Snap:srt} ");
  EXPECT_TRUE(f.BackAtLauncher(outcome));
  EXPECT_EQ(PrintedRx(), (std::vector<std::string>{"10", "20", "30"}));
  const std::pair<const char*, const char*> told[] = {
      {"uns", "The work file PRESCIDX.UNS cannot be removed; the next log empties it."},
      {"srt", "The work file PRESCIDX.SRT cannot be removed; the next log replaces it."}};
  for (const auto& [snap, what] : told) {
    SCOPED_TRACE(snap);
    EXPECT_EQ(Row(outcome.Snap(snap), 21), what);
    EXPECT_NE(Row(outcome.Snap(snap), 22), "");
    EXPECT_EQ(Row(outcome.Snap(snap), 23), "Press any Key");
  }
  EXPECT_EQ(Row(outcome.Snap("paper"), 21), "");  // the UNS message cleared
}

TEST_F(DispLogFaults, MoreMatchesThanALogHoldsStopBeforePrinting) {
  for (int i = 0; i < kMostMatches + 1; ++i) f.Add(f.Rx(i + 1, kAmoxicillin250, 100101));
  RunToMessage(kOneDrug);
  EXPECT_EQ(Row(f.host, 21), "More than 32767 prescriptions match: one log can hold no more.");
  EXPECT_EQ(Row(f.host, 5), "AMOXICILLIN 250MG               32767");
  EXPECT_EQ(f.host.printed(), "");
  EXPECT_FALSE(f.host.FileExists("PRESCIDX.UNS"));
}

// The printer jams at the twelfth send, a line of page 1's heading, and takes nothing more.
// Esc at the printer fault gives the print up: the log goes on as after a failed print, says
// that nothing of it was printed, and Esc at the question is N.
TEST_F(DispLogFaults, EscAtThePrinterFaultGivesTheLogUp) {
  AddThree();
  f.host.AddFault(PrinterFault(FileOp::kPrinterSend, 0, -1));
  const auto outcome = f.Run(kOneDrug + " " + "{Esc}" + "{Esc}" + " ");  // paper, fault, question, message
  EXPECT_TRUE(f.BackAtLauncher(outcome));
  EXPECT_EQ(f.host.faultsHit(), 1);
  EXPECT_EQ(f.host.printed(), "");
  EXPECT_FALSE(f.host.FileExists("PRESCIDX.SRT"));

  LogFixture g;
  g.Add(g.Rx(1, kAmoxicillin250, 100101));
  g.host.AddFault(PrinterFault(FileOp::kPrinterSend, 0, -1));
  g.Run(kOneDrug + " {Esc}", true);
  EXPECT_EQ(Row(g.host, 21), "The print was given up at the printer fault; nothing of the log was printed.");
  EXPECT_EQ(Row(g.host, 22), "Injected fault on LPT1: the printer is off line");
  EXPECT_EQ(Row(g.host, 23), "Print the whole log again from the first page ? N");
}

TEST_F(DispLogFaults, PrinterThatStopsIsNeverReportedAsPrinted) {
  AddThree();
  f.host.AddFault(PrinterFault(FileOp::kPrinterSend, 11, -1));
  RunToMessage(kOneDrug + " ");
  EXPECT_EQ(Row(f.host, 21), "The printer stopped taking the log, so the log is not complete.");
  EXPECT_EQ(Row(f.host, 22), "Injected fault on LPT1: the printer is off line");
  EXPECT_EQ(Row(f.host, 23), "Print the whole log again from the first page ? N");

  // N, Enter on the N offered, and Esc all leave the log unprinted: a printer that always
  // fails is never tried for ever.
  // After N and the key, the run is back at the launcher with the work file kept.
  for (const char* answer : {"N", "{Enter}", "{Esc}"}) {
    LogFixture g;
    g.Add(g.Rx(1, kAmoxicillin250, 100101));
    g.host.AddFault(PrinterFault(FileOp::kPrinterSend, 11, -1));
    const bool toTheEnd = std::string(answer) == "N";
    const auto run = g.Run(kOneDrug + " " + answer + "{Snap:told}" + (toTheEnd ? " " : ""), !toTheEnd);
    const Screen& told = run.Snap("told");
    EXPECT_EQ(Row(told, 23), "The log was NOT printed in full - Press any Key") << answer;
    EXPECT_EQ(told.column(), 49);
    EXPECT_EQ(g.host.printerOpens(), 1) << answer;
    if (toTheEnd) {
      EXPECT_TRUE(g.BackAtLauncher(run));
      EXPECT_FALSE(g.host.FileExists("PRESCIDX.SRT"));
      EXPECT_TRUE(g.host.FileExists(g.DataFile("DRUSELOG.WRK")));
    }
  }
}

TEST_F(DispLogFaults, PrintingAgainAfterAPrinterFaultGivesTheWholeLog) {
  AddThree();
  f.host.AddFault(PrinterFault(FileOp::kPrinterSend, 21, 1));  // line 1 of the second prescription, once
  const auto outcome = f.Run(kOneDrug + " " + "Y" + " ");      // paper; "print again ?" Y; paper again
  EXPECT_TRUE(f.BackAtLauncher(outcome));
  // A part of page 1, then the whole log from its title line.
  const std::vector<std::string> lines = PrintedLines(f.host.printed());
  size_t titles = 0, last = 0;
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].find("DRUG USAGE LOG") != std::string::npos) ++titles, last = i;
  EXPECT_EQ(titles, 2u);
  EXPECT_EQ(lines.size() - last, 8u + 6u);
  EXPECT_EQ(PrintedRx(), (std::vector<std::string>{"10", "10", "20", "30"}));
  EXPECT_FALSE(f.host.FileExists("PRESCIDX.SRT"));
}

}  // namespace
}  // namespace vrd::testing
