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
  SpoolerHost(ScriptedHost& host, std::string printerTarget)
      : ForwardingHost(host), printerTarget_(std::move(printerTarget)) {}
  Key ReadKey() override {
    seen += target().screen().Dump();
    return ForwardingHost::ReadKey();
  }
  std::unique_ptr<PrinterPort> OpenPrinter() override { return std::make_unique<PrinterTarget>(printerTarget_); }
  std::string seen;

 private:
  const std::string printerTarget_;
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
    const bool failed = (spooler.seen + host.screen().Dump()).find(kFailed) != std::string::npos;
    if (c.mustFail) {
      EXPECT_TRUE(failed) << spooler.seen;
    }
  }
}

}  // namespace
}  // namespace vrd
