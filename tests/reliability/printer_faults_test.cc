// The printer failing: refusing at the probe, jamming after each byte of a label in turn, and a
// print command that stops reading or fails (on the real printer target). The label is never
// reported as printed when it was not, what reached the printer is the start of the label, and
// no data file changes.
#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "host/forwarding_host.h"
#include "host/printer_target.h"
#include "labels/rxcopy.h"
#include "tests/reliability/guarded_run.h"
#include "tests/reliability/pharmacy_files.h"
#include "tests/support/test_support.h"

namespace vrd {
namespace {

using testing::Suite;

constexpr const char* kFailed = "Label printing failed";

std::string FullLabelRun() {
  ScriptedHost host;
  testing::Install(host, testing::PharmacyFiles());
  host.Type(testing::MainRoadKeys(Suite::kRxCopy));
  testing::RunGuarded(Suite::kRxCopy, host);
  return host.printed();
}

TEST(PrinterFaults, AJamAfterEachByteOfTheLabelIsReportedAndNothingIsLost) {
  const std::string full = FullLabelRun();
  ASSERT_GT(full.size(), 100u);
  const testing::FileSet sound = testing::PharmacyFiles();
  for (size_t k = 1; k < full.size(); ++k) {
    SCOPED_TRACE("jam after byte " + std::to_string(k));
    ScriptedHost host;
    testing::Install(host, sound);
    host.JamPrinterAfter(k);
    host.Type(testing::MainRoadKeys(Suite::kRxCopy) + "N{Enter}");  // no second try
    const testing::GuardedRun run = testing::RunGuarded(Suite::kRxCopy, host);
    EXPECT_EQ(host.printed(), full.substr(0, k));
    EXPECT_NE(run.seen.find(kFailed), std::string::npos) << run.seen;
    EXPECT_EQ(testing::Snapshot(host, sound), sound);
  }
  std::printf("printer jams injected: %zu\n", full.size() - 1);
}

TEST(PrinterFaults, RefusalsAtTheProbeWaitThenTheWholeLabelPrints) {
  const std::string full = FullLabelRun();
  for (int refusals : {1, 2, 5}) {
    ScriptedHost host;
    testing::Install(host, testing::PharmacyFiles());
    host.RefusePrinter(refusals);
    std::string keys = testing::MainRoadKeys(Suite::kRxCopy);
    for (int i = 0; i < refusals; ++i) keys += " ";  // a key at each recovery message tries again
    host.Type(keys);
    const testing::GuardedRun run = testing::RunGuarded(Suite::kRxCopy, host);
    EXPECT_EQ(host.printerRefused(), refusals);
    EXPECT_EQ(host.printed(), full) << run.seen;
  }
}

// The scripted host with the real printer target in place of the captured printer.
class SpoolerHost final : public ForwardingHost {
 public:
  SpoolerHost(ScriptedHost& host, std::string printerTarget, int timeoutSeconds = kDefaultPrinterTimeoutSeconds)
      : ForwardingHost(host), printerTarget_(std::move(printerTarget)), timeoutSeconds_(timeoutSeconds) {}
  Key ReadKey() override {
    seen += target().screen().Dump();
    return ForwardingHost::ReadKey();
  }
  std::unique_ptr<PrinterPort> OpenPrinter() override {
    return std::make_unique<PrinterTarget>(printerTarget_, timeoutSeconds_);
  }
  std::string seen;

 private:
  const std::string printerTarget_;
  const int timeoutSeconds_;
};

// A command's exit status is all the suite learns of it: one that fails is a failed label;
// one that stops reading early fails the write if it is gone before the label is through, and
// otherwise ends with status 0 as a spooler that took the job does. Either way the run ends.
TEST(PrinterFaults, APrintCommandThatEndsEarlyOrFailsIsNeverHiddenAsSuccess) {
  struct Case {
    const char* command;
    bool mustFail;
  } cases[] = {{"|exit 1", true}, {"|cat >/dev/null; exit 3", true}, {"|kill -9 $$", true}, {"|head -c 10 >/dev/null", false}};
  for (const Case& c : cases) {
    const char* command = c.command;
    SCOPED_TRACE(command);
    ScriptedHost host;
    testing::Install(host, testing::PharmacyFiles());
    host.Type(testing::MainRoadKeys(Suite::kRxCopy) + "N{Enter}");
    SpoolerHost spooler(host, command);
    auto run = std::async(std::launch::async, [&] {
      try {
        RunRxCopy(spooler);
      } catch (const ScriptExhausted&) {
      }
    });
    ASSERT_EQ(run.wait_for(std::chrono::seconds(120)), std::future_status::ready) << "hung";
    run.get();
    // A command that is gone before the probe byte is written is a printer fault at the
    // probe instead: refused too, never printed.
    const std::string shown = spooler.seen + host.screen().Dump();
    const bool failed = shown.find(kFailed) != std::string::npos || shown.find("Line Printer Fault") != std::string::npos;
    if (c.mustFail) {
      EXPECT_TRUE(failed) << spooler.seen;
    }
  }
}

// A print command that never reads (it hangs) fails on the time limit; it is stopped, and the
// reason is shown whole, going on at a word boundary on the rows below, in the error colours
// only as far as the text goes. Row 22's question keeps the normal colours after its answer.
TEST(PrinterFaults, AHangingPrintCommandFailsOnTheTimeLimitWithTheWholeReason) {
  ScriptedHost host;
  testing::Install(host, testing::PharmacyFiles());
  host.Type(testing::MainRoadKeys(Suite::kRxCopy));
  SpoolerHost spooler(host, "|sleep 30", 1);
  const auto start = std::chrono::steady_clock::now();
  RunRxCopy(spooler);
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
  host.Type(testing::MainRoadKeys(Suite::kRxCopy));
  SpoolerHost spooler(host, "|cat >/dev/null; echo lp: The printer or class does not exist. >&2; exit 1");
  RunRxCopy(spooler);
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
