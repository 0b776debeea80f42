// The printer failing: refusing at the probe, failing at each send of a label or a log in turn
// or at the end of the run, and a print command that stops reading or fails (on the real
// printer target). Nothing is ever reported as printed when it was not, what reached the
// printer is the start of the print, and no data file changes.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "host/printer_target.h"
#include "tests/reliability/guarded_run.h"
#include "tests/reliability/pharmacy_files.h"
#include "tests/support/test_support.h"

namespace vrd {
namespace {

using testing::ProgramToRun;

constexpr const char* kFailed = "Label printing failed";

std::string FullPrintRun(ProgramToRun program) {
  ScriptedHost host;
  testing::Install(host, testing::PharmacyFiles());
  host.Type(testing::MainRoadKeys(program));
  testing::RunGuarded(program, host);
  return host.printed();
}

std::string FullLabelRun() { return FullPrintRun(ProgramToRun::kRxCopy); }

struct PrintCase {
  ProgramToRun program;
  const char* afterFault;                 // keys that decline a second try
  std::vector<const char*> failureShown;  // one of these is on a screen after the fault
};

// The printer failing at its k-th send, or at the end of the run, and from then on, for
// k = 1, 2, ... until a run meets no fault (the probe's refusals are the next test's). Each run
// says the print failed, what reached the printer is the start of the whole print, one send
// more each time, and no data file changes.
TEST(PrinterFaults, EachFailingPrinterCallIsReportedAndNothingIsLost) {
  const testing::FileSet sound = testing::PharmacyFiles();
  const PrintCase cases[] = {
      {ProgramToRun::kRxCopy, "N{Enter}", {kFailed}},
      {ProgramToRun::kDispLog, "N ", {"The printer stopped taking the log", "The log was NOT printed in full"}},
  };
  int faults = 0;
  for (const PrintCase& c : cases) {
    const std::string full = FullPrintRun(c.program);
    ASSERT_GT(full.size(), 100u);
    for (FileOp op : {FileOp::kPrinterSend, FileOp::kPrinterFinish}) {
      size_t printedBefore = 0;
      for (int k = op == FileOp::kPrinterSend ? 1 : 0;; ++k) {
        SCOPED_TRACE(std::string(testing::NameOf(c.program)) + " op " + std::to_string(int(op)) + " failing call " +
                     std::to_string(k + 1));
        ScriptedHost host;
        testing::Install(host, sound);
        host.AddFault(PrinterFault(op, k, -1));
        host.Type(testing::MainRoadKeys(c.program) + c.afterFault);
        const testing::GuardedRun run = testing::RunGuarded(c.program, host);
        const std::string& printed = host.printed();
        EXPECT_EQ(printed, full.substr(0, printed.size()));
        EXPECT_EQ(testing::Snapshot(host, sound), sound);
        if (host.faultsHit() == 0) {
          EXPECT_EQ(printed, full);
          break;
        }
        ++faults;
        bool told = false;
        for (const char* text : c.failureShown) told = told || run.seen.find(text) != std::string::npos;
        EXPECT_TRUE(told) << run.seen;
        if (op == FileOp::kPrinterSend) {
          EXPECT_GT(printed.size(), printedBefore) << "each send the printer takes is on the paper";
          printedBefore = printed.size();
        }
        ASSERT_LT(k, 500) << "more sends than the print makes";
      }
    }
  }
  std::printf("printer faults injected: %d\n", faults);
}

TEST(PrinterFaults, RefusalsAtTheProbeWaitThenTheWholeLabelPrints) {
  const std::string full = FullLabelRun();
  for (int refusals : {1, 2, 5}) {
    ScriptedHost host;
    testing::Install(host, testing::PharmacyFiles());
    host.AddFault(PrinterFault(FileOp::kPrinterSend, 0, refusals));
    std::string keys = testing::MainRoadKeys(ProgramToRun::kRxCopy);
    for (int i = 0; i < refusals; ++i) keys += " ";  // a key at each recovery message tries again
    host.Type(keys);
    const testing::GuardedRun run = testing::RunGuarded(ProgramToRun::kRxCopy, host);
    EXPECT_EQ(host.faultsHit(), refusals);
    EXPECT_EQ(host.printed(), full) << run.seen;
  }
}

// The real printer target in place of the scripted host's captured printer.
testing::PrinterSource Spooler(std::string printerTarget, int timeoutSeconds = kDefaultPrinterTimeoutSeconds) {
  return [printerTarget, timeoutSeconds] { return std::make_unique<PrinterTarget>(printerTarget, timeoutSeconds); };
}

// A command's exit status is all the suite learns of it: one that fails is a failed label;
// one that stops reading early fails the write if it is gone before the label is through, and
// otherwise ends with status 0 as a spooler that took the job does. Either way the run ends.
TEST(PrinterFaults, APrintCommandThatEndsEarlyOrFailsIsNeverHiddenAsSuccess) {
  struct Case {
    const char* command;
    bool mustFail;
  } cases[] = {
      {"|exit 1", true}, {"|cat >/dev/null; exit 3", true}, {"|kill -9 $$", true}, {"|head -c 10 >/dev/null", false}};
  for (const Case& c : cases) {
    const char* command = c.command;
    SCOPED_TRACE(command);
    ScriptedHost host;
    testing::Install(host, testing::PharmacyFiles());
    const testing::ProgramRun run(testing::ProgramToRun::kRxCopy, host, testing::MainRoadKeys(ProgramToRun::kRxCopy) + "N{Enter}",
                                  testing::Watchdog::kOn, Spooler(command));
    // A command that is gone before the probe byte is written is a printer fault at the
    // probe instead: refused too, never printed.
    const std::string shown = run.Seen();
    const bool failed =
        shown.find(kFailed) != std::string::npos || shown.find("Line Printer Fault") != std::string::npos;
    if (c.mustFail) {
      EXPECT_TRUE(failed) << shown;
    }
  }
}

// A print command that never reads (it hangs) fails on the time limit; it is stopped, and the
// reason is shown whole, going on at a word boundary on the rows below, in the error colours
// only as far as the text goes. Row 22's question keeps the normal colours after its answer.
TEST(PrinterFaults, AHangingPrintCommandFailsOnTheTimeLimitWithTheWholeReason) {
  ScriptedHost host;
  testing::Install(host, testing::PharmacyFiles());
  const auto start = std::chrono::steady_clock::now();
  const testing::ProgramRun run(testing::ProgramToRun::kRxCopy, host, testing::MainRoadKeys(ProgramToRun::kRxCopy),
                                testing::Watchdog::kOff, Spooler("|sleep 30", 1));
  EXPECT_FALSE(run.ranOut());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_EQ(testing::Row(host, 23), "Label printing failed: the printer LPT1: (print command `sleep 30`) has taken");
  EXPECT_EQ(testing::Row(host, 24), "nothing for 1 second");
  EXPECT_TRUE(testing::ColorsAre(host, 24, 1, 20, testing::kErrorFg, testing::kErrorBg));
  EXPECT_TRUE(testing::ColorsAre(host, 24, 21, 59, testing::kNormalFg, testing::kNormalBg));
  EXPECT_EQ(testing::Row(host, 22), "Try printing again ? N");
  EXPECT_TRUE(testing::ColorsAre(host, 22, 1, 20, testing::kNormalFg, testing::kNormalBg));
  EXPECT_TRUE(testing::ColorsAre(host, 22, 23, 57, testing::kNormalFg, testing::kNormalBg));
}

TEST(PrinterFaults, ALongReasonFromThePrintCommandIsShownWhole) {
  ScriptedHost host;
  testing::Install(host, testing::PharmacyFiles());
  const testing::ProgramRun run(testing::ProgramToRun::kRxCopy, host, testing::MainRoadKeys(ProgramToRun::kRxCopy),
                                testing::Watchdog::kOff,
                                Spooler("|cat >/dev/null; echo lp: The printer or class does not exist. >&2; exit 1"));
  EXPECT_FALSE(run.ranOut());
  const std::string shown = testing::Row(host, 23) + " " + testing::Row(host, 24) + " " + testing::Row(host, 25);
  EXPECT_EQ(shown,
            "Label printing failed: the print command `cat >/dev/null; echo lp: The printer or class does not exist. "
            ">&2; exit 1` ended with status 1: lp: The printer or class does not exist.");
  for (int row : {23, 24}) {
    const std::string text = testing::Row(host, row);
    EXPECT_LE(text.size(), 79u);
    EXPECT_NE(text.back(), ' ');
  }
}

}  // namespace
}  // namespace vrd
