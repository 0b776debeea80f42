// STOCKER and the audit journal on the scripted host: the line of a save (drug, actions, values
// before and after) on disk before the record is written; a save refused, with DRUGS.DAT as it
// was, when the journal cannot be written (full disk, read-only, locked at another terminal),
// and saved at the next try; a record write that fails after its line gets a second line.
#include <gtest/gtest.h>

#include "common/drug_record.h"
#include "common/line_hash.h"
#include "common/lock_places.h"
#include "tests/support/drug_fixture.h"
#include "tests/support/test_support.h"

namespace vrd {
namespace {

using testing::Drug;
using testing::LinesOf;
using testing::Row;

constexpr const char* kJournal = "C:\\VRD\\DAT\\AUDIT.LOG";
constexpr int kAmpicillin = 29;

std::string Fixture() {
  return dataset::BuildDrugFile({Drug("AMOXIL 250", 100, 1.2345f, 'A'), Drug("AMPICILLIN", 10, 2.0f, 'P')});
}

int32_t OnHand(const std::string& file, int n) {
  const std::string b = testing::RecordBytes(file, n);
  return DecodeDrugRecord(Bytes(b.begin(), b.end())).QuantityOnHand;
}

constexpr const char* kCountThenReceipt =
    "AMP{Enter}1{Enter}"
    "1"
    "50{Enter}"
    "Y"
    "2"
    "10{Enter}"
    "30{Enter}";

TEST(StockerJournal, ASaveIsJournaledWithItsActionsAndValuesBeforeTheRecordIsWritten) {
  ScriptedHost host;
  testing::InstallDrugFile(host, Fixture());
  host.Type(std::string(kCountThenReceipt) + "{Enter}");
  std::string journalAtTheWrite, fileAtTheWrite;
  // The first write of DRUGS.DAT fails: the journal already holds the line when it is tried.
  host.AddFault(FileFault{FileOp::kWrite, "DRUGS.DAT", 0, 1, Status::Code::kIoError});
  host.Then([&] {
    journalAtTheWrite = host.ReadFile(kJournal);
    fileAtTheWrite = host.ReadFile(testing::kDrugsPath);
  });
  const testing::ProgramRun run(testing::ProgramToRun::kStocker, host, "x{Enter}{Esc}");
  ASSERT_TRUE(run.outcome());
  const std::vector<std::string> lines = LinesOf(host.ReadFile(kJournal));
  ASSERT_EQ(lines.size(), 3u);
  const std::string values =
      "\"kind\":\"stock.save\",\"drug\":29,\"name\":\"AMPICILLIN\",\"actions\":[{\"action\":\"count\",\"quantity\":50},"
      "{\"action\":\"receipt\",\"quantity\":10}],\"before\":{\"on_hand\":10,\"unit_cost\":2},"
      "\"after\":{\"on_hand\":60,\"unit_cost\":0.8333},";
  EXPECT_EQ(lines[0],
            "{\"time\":\"2026-12-22T10:15:00+01:00\",\"user\":\"anna\",\"tty\":\"/dev/pts/3\",\"host\":\"pharmacy1\","
            "\"program\":\"STOCKER\",\"pid\":4242," + values + "\"prev\":\"" + kNoLineBefore + "\"}");
  EXPECT_EQ(journalAtTheWrite, lines[0] + "\n" + lines[1] + "\n");
  EXPECT_EQ(OnHand(fileAtTheWrite, kAmpicillin), 10);
  // The failed write is said by a second line naming the line it failed; the try after it
  // saves and is journaled again.
  EXPECT_NE(lines[1].find("\"kind\":\"write.failed\",\"line\":\"" + LineHash(lines[0]) +
                          "\",\"file\":\"DRUGS.DAT\",\"reason\":"),
            std::string::npos);
  EXPECT_NE(lines[1].find("\"concerns\":{\"drug\":29,\"name\":\"AMPICILLIN\"}"), std::string::npos);
  EXPECT_NE(lines[2].find(values), std::string::npos);
  EXPECT_NE(lines[2].find(LineHash(lines[1])), std::string::npos);
  EXPECT_EQ(OnHand(host.ReadFile(testing::kDrugsPath), kAmpicillin), 60);
}

TEST(StockerJournal, ASaveTheJournalCannotTakeIsRefusedAndCanBeTriedAgain) {
  const struct {
    const char* what;
    FileFault fault;  // none when locked at another terminal
    bool lockedElsewhere;
    const char* row22;
  } cases[] = {
      {"full disk", FileFault{FileOp::kWrite, "AUDIT.LOG", 0, 1, Status::Code::kNoSpace}, false,
       "The drug record was NOT saved: the journal is on a full disk - Press any Key"},
      {"read-only", FileFault{FileOp::kOpen, "AUDIT.LOG", 0, 1, Status::Code::kNotPermitted}, false,
       "The drug record was NOT saved: the journal may not be written - Press any Key"},
      {"sync fails", FileFault{FileOp::kSync, "AUDIT.LOG", 0, 1, Status::Code::kIoError}, false,
       "The drug record was NOT saved: the journal cannot be written - Press any Key"},
      {"locked", FileFault{}, true, "The drug record was NOT saved: the journal is in use elsewhere - Press any Key"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string before = Fixture();
    ScriptedHost host;
    testing::InstallDrugFile(host, before);
    if (c.lockedElsewhere) {
      host.WriteFile(kJournal, "");
      ASSERT_TRUE(host.HoldLockElsewhere(kJournal, LockKind::kExclusive, kJournalAppendByte, 1).ok());
    } else {
      host.AddFault(c.fault);
    }
    host.Type(std::string(kCountThenReceipt) + "{Enter}");
    std::string fileAtTheMessage, journalAtTheMessage;
    host.Then([&] {
      fileAtTheMessage = host.ReadFile(testing::kDrugsPath);
      journalAtTheMessage = host.ReadFile(kJournal);
      host.ReleaseLocksElsewhere();
    });
    const testing::ProgramRun run(testing::ProgramToRun::kStocker, host, "{Snap:told}x{Snap:asked}{Enter}{Esc}");
    ASSERT_TRUE(run.outcome());
    const Screen& told = run.Snap("told");
    EXPECT_EQ(Row(told, 22), c.row22);
    EXPECT_TRUE(testing::ColorsAre(told, 22, 1, 20, testing::kErrorFg, testing::kErrorBg));
    EXPECT_EQ(fileAtTheMessage, before);
    EXPECT_EQ(journalAtTheMessage, "");
    EXPECT_EQ(Row(run.Snap("asked"), 20), "More Changes ? N");
    EXPECT_EQ(OnHand(host.ReadFile(testing::kDrugsPath), kAmpicillin), 60);
    EXPECT_EQ(LinesOf(host.ReadFile(kJournal)).size(), 1u);
  }
}

TEST(StockerJournal, ChangesDroppedOrNeverMadeLeaveNoLine) {
  ScriptedHost host;
  testing::InstallDrugFile(host, Fixture());
  // A count keyed and then ignored, and a drug left at the menu.
  testing::RunToEnd(testing::ProgramToRun::kStocker, host,
                    "AMP{Enter}1{Enter}1"
                    "50{Enter}{Esc}Y"
                    "AMO{Enter}1{Enter}{Esc}{Esc}");
  EXPECT_FALSE(host.FileExists(kJournal));
}

TEST(StockerJournal, OffIsSaidOnceAtTheStartAndSavesGoOnWithoutALine) {
  ScriptedHost host;
  testing::InstallDrugFile(host, Fixture());
  host.SetEnvironment("VRD_AUDIT", "off");
  const testing::ProgramRun run(testing::ProgramToRun::kStocker, host,
                                "{Snap:told}xAMP{Enter}1{Enter}1"
                                "50{Enter}{Enter}{Esc}");
  EXPECT_EQ(Row(run.Snap("told"), 22), "The audit journal is off (VRD_AUDIT=off): what is done here is not recorded");
  EXPECT_EQ(Row(run.Snap("told"), 23), "in AUDIT.LOG. - Press any Key");
  EXPECT_TRUE(run.BackAtLauncher());
  EXPECT_EQ(OnHand(host.ReadFile(testing::kDrugsPath), kAmpicillin), 50);
  EXPECT_FALSE(host.FileExists(kJournal));
}

}  // namespace
}  // namespace vrd
