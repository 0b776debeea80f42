// STOCKER at several terminals on one DRUGS.DAT: a drug is this terminal's alone from its pick
// until it is written or left; another terminal that picks it is told and picks again, and
// starts from what was written when it gets the drug.
#include <gtest/gtest.h>

#include "common/drug_file.h"
#include "common/lock_places.h"
#include "inventory/cost_rule.h"
#include "inventory/stocker.h"
#include "tests/support/drug_fixture.h"
#include "tests/support/program_run.h"
#include "tests/support/test_support.h"

namespace vrd {
namespace {

using testing::Drug;
using testing::Row;

constexpr int kAmoxil = 28;
constexpr uint64_t kAmoxilBytes = RecordLockOffset(kAmoxil, kDrugRecordLength);
constexpr const char* kPickAmoxil = "AMO{Enter}1{Enter}";

std::string Fixture() {
  return dataset::BuildDrugFile({Drug("AMOXIL 250", 3602, 1.0f, 'A'), Drug("AMPICILLIN", 10, 2.0f, 'P')});
}

class StockerTerminals : public ::testing::Test {
 protected:
  StockerTerminals() { testing::InstallDrugFile(host, Fixture()); }

  DrugRecord Amoxil() {
    auto drugs = testing::OpenDrugs(host);
    DrugRecord d;
    EXPECT_TRUE(ReadDrug(*drugs, kAmoxil, &d).ok());
    return d;
  }
  // What another STOCKER saves: the whole record, with a count of its own.
  void SaveCountElsewhere(int32_t quantity, float unitCost) {
    auto drugs = testing::OpenDrugs(host);
    DrugRecord d;
    ASSERT_TRUE(ReadDrug(*drugs, kAmoxil, &d).ok());
    d.QuantityOnHand = quantity;
    d.UnitCost = unitCost;
    ASSERT_TRUE(WriteDrug(*drugs, kAmoxil, d).ok());
  }
  Status TryDrugElsewhere() {
    const Status s = host.HoldLockElsewhere(testing::kDrugsPath, LockKind::kExclusive, kAmoxilBytes, kDrugRecordLength);
    host.ReleaseLocksElsewhere();
    return s;
  }

  ScriptedHost host;
};

TEST_F(StockerTerminals, ADrugChangedElsewhereIsRefusedAndToldAndTheUserMayLeave) {
  const std::string before = host.ReadFile(testing::kDrugsPath);
  ASSERT_TRUE(host.HoldLockElsewhere(testing::kDrugsPath, LockKind::kExclusive, kAmoxilBytes, kDrugRecordLength).ok());
  const testing::ProgramRun run(testing::ProgramToRun::kStocker, host,
                                std::string(kPickAmoxil) + "{Snap:told}x{Snap:again}{Esc}{Esc}");
  EXPECT_TRUE(run.BackAtLauncher());
  const std::string told = Row(run.Snap("told"), 23);
  EXPECT_EQ(told, "AMOXIL 250 is being changed at another terminal - Press any Key");
  EXPECT_TRUE(testing::ColorsAre(run.Snap("told"), 23, 1, int(told.size()), testing::kErrorFg, testing::kErrorBg));
  EXPECT_EQ(run.Snap("told").column(), int(told.size()) + 2);
  EXPECT_EQ(Row(run.Snap("again"), 23), "Select Drug wanted (Press Enter to reshow Drugs) ?");
  EXPECT_EQ(host.ReadFile(testing::kDrugsPath), before);
}

// The other terminal counts 1000 and saves while this one is refused; this one then receives
// 500 for 500.00 on the record as it stands: both changes are in the file, and the cost rule
// ran on the counted stock.
TEST_F(StockerTerminals, TheDrugGotAfterARefusalStartsFromWhatTheOtherTerminalWrote) {
  const std::string before = host.ReadFile(testing::kDrugsPath);
  ASSERT_TRUE(host.HoldLockElsewhere(testing::kDrugsPath, LockKind::kExclusive, kAmoxilBytes, kDrugRecordLength).ok());
  const CostRuleResult counted = NewUnitCost(3602 * 1.0, 1000);
  host.Type(kPickAmoxil);
  host.Then([&] {
    SaveCountElsewhere(1000, float(counted.unitCost));
    host.ReleaseLocksElsewhere();
  });
  const testing::ProgramRun run(testing::ProgramToRun::kStocker, host,
                                "x1{Enter}{Snap:drug}2500{Enter}500{Enter}{Enter}{Esc}");
  EXPECT_TRUE(run.BackAtLauncher());
  EXPECT_EQ(run.Snap("drug").Text(13, 24, 7), "   1000");
  const DrugRecord d = Amoxil();
  EXPECT_EQ(d.QuantityOnHand, 1500);
  EXPECT_EQ(d.UnitCost, float(NewUnitCost(1000 * double(float(counted.unitCost)) + 500, 1500).unitCost));
  // Written whole: every byte but the quantity on hand and the unit cost is as it was.
  const std::string after = host.ReadFile(testing::kDrugsPath);
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) {
    const size_t at = i - size_t(kAmoxilBytes);
    const bool inventory = i >= kAmoxilBytes && ((at >= 46 && at < 50) || (at >= 53 && at < 57));
    if (!inventory) {
      EXPECT_EQ(after[i], before[i]) << "byte " << i;
    }
  }
}

TEST_F(StockerTerminals, ADrugHeldHereIsRefusedElsewhereUntilItIsWrittenOrLeft) {
  const struct {
    const char* how;
    const char* keys;  // from the menu to the name prompt
    int32_t quantity;
  } cases[] = {
      {"saved",
       "1"
       "50{Enter}"
       "{Enter}",
       50},
      {"Esc at the menu", "{Esc}", 3602},
      {"changes ignored",
       "1"
       "50{Enter}"
       "{Esc}Y",
       3602},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    ScriptedHost h;
    testing::InstallDrugFile(h, Fixture());
    Status whileHeld, afterwards;
    auto tryElsewhere = [&h](Status* out) {
      *out = h.HoldLockElsewhere(testing::kDrugsPath, LockKind::kExclusive, kAmoxilBytes, kDrugRecordLength);
      h.ReleaseLocksElsewhere();
    };
    h.Type(kPickAmoxil);
    h.Then([&] { tryElsewhere(&whileHeld); });
    h.Type(c.keys);
    h.Then([&] { tryElsewhere(&afterwards); });
    EXPECT_TRUE(testing::ProgramRun(testing::ProgramToRun::kStocker, h, "{Esc}").BackAtLauncher());
    EXPECT_EQ(whileHeld.code(), Status::Code::kLocked);
    EXPECT_TRUE(afterwards.ok()) << afterwards.message();
    auto drugs = testing::OpenDrugs(h);
    DrugRecord d;
    ASSERT_TRUE(ReadDrug(*drugs, kAmoxil, &d).ok());
    EXPECT_EQ(d.QuantityOnHand, c.quantity);
  }
}

TEST_F(StockerTerminals, OnlyThePickedDrugIsHeld) {
  host.Type(kPickAmoxil);
  Status other;
  host.Then([&] {
    other = host.HoldLockElsewhere(testing::kDrugsPath, LockKind::kExclusive,
                                   RecordLockOffset(kAmoxil + 1, kDrugRecordLength), kDrugRecordLength);
  });
  testing::ProgramRun(testing::ProgramToRun::kStocker, host, "{Esc}{Esc}");
  EXPECT_TRUE(other.ok());
}

TEST_F(StockerTerminals, WithoutRecordLocksItSaysSoOnceAndCountsAsBefore) {
  host.AddFault({FileOp::kLock, "", 0, -1, Status::Code::kNoLocks});
  host.Type("k");  // the notice at start-up
  const testing::ProgramRun run(testing::ProgramToRun::kStocker, host,
                                std::string(kPickAmoxil) +
                                    "{Snap:pick}1"
                                    "50{Enter}"
                                    "{Enter}{Esc}");
  EXPECT_TRUE(run.BackAtLauncher());
  EXPECT_EQ(Row(run.Snap("pick"), 21) + Row(run.Snap("pick"), 22), "");
  EXPECT_EQ(Amoxil().QuantityOnHand, 50);
}

}  // namespace
}  // namespace vrd
