// DISPLOG at several terminals on one data folder: one usage log at a time. A run that reaches
// the scan while another is scanning, sorting or printing says so and that nothing was
// printed, touches none of the other run's work files, and goes back to the menu.
#include <gtest/gtest.h>

#include "common/data_set_claim.h"
#include "common/lock_places.h"
#include "tests/support/test_support.h"
#include "tests/support/log_fixture.h"
#include "usagelog/displog.h"

namespace vrd::testing {
namespace {

const std::string kOneDrugDefaultRange = LogFixture::PickDrug("AM", 1) + "{Enter}" + "{Enter}{Enter}";
constexpr const char* kWorkFile = "C:\\VRD\\DAT\\DRUSELOG.WRK";

class DispLogTerminals : public ::testing::Test {
 protected:
  DispLogTerminals() { f.Add(f.Rx(100, kAmoxicillin250, 100101)); }
  LogFixture f;
};

TEST_F(DispLogTerminals, ASecondRunIsToldAndLeavesTheFirstRunsWorkFilesAlone) {
  // The first run, at another terminal, is between its sort and its printing.
  const std::string unsorted = "    99 2 0    1\r\n", sorted = "     5 0 0    2\r\n", work(132 * 3, 'w');
  f.host.WriteFile("PRESCIDX.UNS", unsorted);
  f.host.WriteFile("PRESCIDX.SRT", sorted);
  f.host.WriteFile(kWorkFile, work);
  ASSERT_TRUE(f.host.HoldLockElsewhere(kWorkFile, LockKind::kExclusive, kUsageLogByte, 1).ok());
  const ProgramRun run = f.Run(kOneDrugDefaultRange + "{Snap:told}x");
  std::vector<std::string> told;
  for (int row = 21; row <= 23; ++row) told.push_back(Row(run.Snap("told"), row));
  EXPECT_TRUE(f.BackAtLauncher(run));
  EXPECT_EQ(f.host.keysLeft(), 0u);
  EXPECT_EQ(told,
            (std::vector<std::string>{"A usage log is being made at another terminal; its work files are left alone.",
                                      "Only one usage log at a time is made from one data folder: try again later.",
                                      "Nothing was printed - Press any Key"}));
  EXPECT_EQ(f.host.printerOpens(), 0);
  EXPECT_EQ(f.host.printed(), "");
  EXPECT_EQ(f.host.ReadFile("PRESCIDX.UNS"), unsorted);
  EXPECT_EQ(f.host.ReadFile("PRESCIDX.SRT"), sorted);
  EXPECT_EQ(f.host.ReadFile(kWorkFile), work);
}

TEST_F(DispLogTerminals, TheRunThatPrintsHoldsTheLogUntilItHasPrinted) {
  Status whilePrinting, afterwards;
  f.host.Type(kOneDrugDefaultRange);
  f.host.Then([&] {  // at the paper prompt, the scan and the sort done
    whilePrinting = f.host.HoldLockElsewhere(kWorkFile, LockKind::kExclusive, kUsageLogByte, 1);
    f.host.ReleaseLocksElsewhere();
  });
  Status replacing;
  f.host.Then([&] {  // the data set stays in use although DRUGS.DAT was closed after the dates
    std::vector<std::unique_ptr<File>> held;
    replacing = TakeDataSetForReplacing(f.host.files(), {f.DataFile("DRUGS.DAT")}, &held);
  });
  const ProgramRun out = f.Run(" ");
  EXPECT_EQ(replacing.code(), Status::Code::kLocked);
  afterwards = f.host.HoldLockElsewhere(kWorkFile, LockKind::kExclusive, kUsageLogByte, 1);
  EXPECT_TRUE(f.BackAtLauncher(out));
  EXPECT_EQ(whilePrinting.code(), Status::Code::kLocked);
  EXPECT_TRUE(afterwards.ok()) << afterwards.message();
  EXPECT_GT(PrintedLines(f.host.printed()).size(), 5u);
  EXPECT_FALSE(f.host.FileExists("PRESCIDX.SRT"));
}

}  // namespace
}  // namespace vrd::testing
