// Several terminals on one data folder, at start-up: SETTINGS.DAT read under a shared lock,
// the data set claimed for the run, DATAINIT refusing to replace files a program has open,
// each wait said on the screen and bounded.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/data_set_claim.h"
#include "common/lock_places.h"
#include "common/lock_wait.h"
#include "common/parameters.h"
#include "host/forwarding_files.h"
#include "inventory/stocker.h"
#include "labels/rxcopy.h"
#include "tests/support/program_run.h"
#include "tests/support/test_support.h"
#include "tools/standins/standins.h"

namespace vrd {
namespace {

using testing::Row;

constexpr const char* kDrugs = "C:\\VRD\\DAT\\DRUGS.DAT";
// This is also the content DATAINIT leaves behind, as the last check of
// DataInitRefusesWhileAProgramHasTheDataSetOpen shows. Tests compare against it to tell whether
// the file was replaced.
const std::string kEmptyDrugFile(82 * 27, '\0');

class SharedDataTest : public ::testing::Test {
 protected:
  SharedDataTest() {
    testing::InstallParameters(host, testing::TestParameters());
    host.WriteFile(kDrugs, kEmptyDrugFile);
  }
  // The next key STOCKER reads leaves it from the name prompt.
  Outcome StockerLeavingAtOnce() {
    host.Type("{Esc}");
    return testing::RunToEnd(testing::ProgramToRun::kStocker, host);
  }
  ScriptedHost host;
};

TEST_F(SharedDataTest, SettingsBeingSavedIsWaitedForWithAWordAndThenRead) {
  // An exclusive lock on bytes 0 to 127 shuts out the shared lock a reader asks for on the same
  // range.
  ASSERT_TRUE(host.HoldLockElsewhere("SETTINGS.DAT", LockKind::kExclusive, 0, 128).ok());
  std::string shown;
  // The callback gets the number of the pause. The row is copied during the first one, because it
  // is blank again by the end of the run; the release in the third lets the next try succeed,
  // hence three pauses.
  host.OnPause([&](int n) {
    if (n == 1) shown = Row(host, kSettingsLockRow);
    if (n == 3) host.ReleaseLocksElsewhere();
  });
  const Outcome out = StockerLeavingAtOnce();
  EXPECT_EQ(shown, "SETTINGS.DAT is being saved at another terminal - waiting");
  EXPECT_EQ(host.pauses(), 3);
  EXPECT_EQ(out.programPath, "C:\\VRD\\LAUNCHER");
  EXPECT_EQ(Row(host, 1), "                         DRUG INVENTORY MAINTENANCE");
  EXPECT_EQ(Row(host, kSettingsLockRow), "");
}

TEST_F(SharedDataTest, WordsOfAWaitTooLongForTheirRowShowTheyWereCut) {
  ASSERT_TRUE(host.HoldLockElsewhere("SETTINGS.DAT", LockKind::kExclusive, 0, 128).ok());
  std::unique_ptr<File> file;
  // The file is opened directly and locked through LockWithPatience, so the wording of the wait
  // can be chosen without running a whole program.
  ASSERT_TRUE(host.files().Open("SETTINGS.DAT", OpenMode::kReadOnly, &file).ok());
  std::string shown;
  host.OnPause([&](int n) {
    if (n == 1) shown = Row(host, kSettingsLockRow);
    if (n == 2) host.ReleaseLocksElsewhere();
  });
  Program p(host);
  const LockWait wait{kSettingsLockRow,
                      "SETTINGS.DAT is being saved at another terminal of this pharmacy, the one at "
                      "the counter - waiting"};
  EXPECT_TRUE(LockWithPatience(p, *file, LockKind::kShared, 0, 128, wait).ok());
  // 76 characters of the text and three dots make 79 columns.
  EXPECT_EQ(shown, "SETTINGS.DAT is being saved at another terminal of this pharmacy, the one at...");
  EXPECT_EQ(Row(host, kSettingsLockRow), "");
}

// The read every program and vrd-check make, with the wait told as the caller tells it: begun
// once after the first refusal, ended once whether the lock came or not, never told when the
// lock is free.
TEST_F(SharedDataTest, TheReadOfTheParametersTellsItsWaitThroughTheCaller) {
  struct Told final : LockWaitTold {
    void Begin() override { said += "begin "; }
    void Pause(int) override { ++pauses; }
    void End() override { said += "end"; }
    std::string said;
    int pauses = 0;
  };
  std::unique_ptr<RecordFile> file;
  ASSERT_TRUE(OpenRecordFile(host.files(), "SETTINGS.DAT", OpenMode::kReadOnly, 128, &file).ok());
  Bytes record;
  Told free;
  ASSERT_TRUE(ReadParameterRecord(*file, free, &record).ok());
  EXPECT_EQ(free.said, "");
  EXPECT_EQ(record.size(), 128u);

  ASSERT_TRUE(host.HoldLockElsewhere("SETTINGS.DAT", LockKind::kExclusive, 0, 128).ok());
  Told held;
  Status locking;
  const Status s = ReadParameterRecord(*file, held, &record, &locking);
  EXPECT_EQ(s.code(), Status::Code::kLocked);
  EXPECT_NE(s.message().find("SETTINGS.DAT stayed in use at another terminal"), std::string::npos) << s.message();
  EXPECT_EQ(locking.code(), Status::Code::kLocked);
  EXPECT_EQ(held.said, "begin end");
  EXPECT_EQ(held.pauses, kLockTries - 1);
  EXPECT_EQ(host.pauses(), 0) << "the caller's pauses, not the host's";
}

TEST_F(SharedDataTest, SettingsHeldPastTheBoundEndsTheProgramSayingWhy) {
  ASSERT_TRUE(host.HoldLockElsewhere("SETTINGS.DAT", LockKind::kExclusive, 0, 128).ok());
  host.Type("x");
  const Outcome out = testing::RunToEnd(testing::ProgramToRun::kStocker, host);
  EXPECT_EQ(host.pauses(), kLockTries - 1);
  EXPECT_EQ(out.kind, Outcome::Kind::kEndToSystem);
  EXPECT_EQ(out.exitStatus, 1);
  EXPECT_EQ(Row(host, 5), "The suite's parameters cannot be read, so this program cannot start.");
  EXPECT_NE(Row(host, 6).find("SETTINGS.DAT stayed in use at another terminal"), std::string::npos);
}

TEST_F(SharedDataTest, AReaderOfSettingsDoesNotHoldUpAnother) {
  // Shared locks do not exclude each other, so STOCKER gets its own at the first try and no pause
  // happens.
  ASSERT_TRUE(host.HoldLockElsewhere("SETTINGS.DAT", LockKind::kShared, 0, 128).ok());
  EXPECT_EQ(StockerLeavingAtOnce().programPath, "C:\\VRD\\LAUNCHER");
  EXPECT_EQ(host.pauses(), 0);
}

TEST_F(SharedDataTest, TheRunningProgramHoldsTheDataSetUntilItEnds) {
  // While STOCKER waits at its name prompt, DATAINIT could not have the data set.
  Status whileRunning;
  // Queued ahead of the Esc that StockerLeavingAtOnce adds, so it runs while STOCKER is waiting
  // for a key and still has its files open. The status is kept outside the callback for checking
  // after the run.
  host.Then([&] {
    std::vector<std::unique_ptr<File>> held;
    whileRunning = TakeDataSetForReplacing(host.files(), {kDrugs}, &held);
  });
  StockerLeavingAtOnce();
  EXPECT_EQ(whileRunning.code(), Status::Code::kLocked);
  EXPECT_NE(whileRunning.message().find("DRUGS.DAT is open in a program at another terminal"), std::string::npos);
  // Ended: nothing is held any more.
  std::vector<std::unique_ptr<File>> held;
  // The same request now succeeds, which shows that the earlier refusal came from the running
  // program and that its claim went with it.
  EXPECT_TRUE(TakeDataSetForReplacing(host.files(), {kDrugs}, &held).ok());
}

TEST_F(SharedDataTest, RxCopyHoldsTheDataSetOnItsIndexFileUntilItEnds) {
  host.WriteFile("C:\\VRD\\DAT\\RXINDEX.DAT", std::string(400, '\0'));
  Status whileRunning;
  host.Then([&] {
    std::vector<std::unique_ptr<File>> held;
    whileRunning = TakeDataSetForReplacing(host.files(), {"C:\\VRD\\DAT\\RXINDEX.DAT"}, &held);
  });
  host.Type("{Esc}");
  EXPECT_EQ(testing::RunToEnd(testing::ProgramToRun::kRxCopy, host).programPath, "C:\\VRD\\LAUNCHER");
  EXPECT_EQ(whileRunning.code(), Status::Code::kLocked);
}

// A new file renamed over the old one between the open and the lock: the claim lets the old
// file go and holds the one the path names now, where DATAINIT will look.
TEST_F(SharedDataTest, AClaimTakenOnAFileReplacedMeanwhileMovesToTheNewFile) {
  class ReplacedAfterOpen final : public ForwardingFileSystem {
   public:
    explicit ReplacedAfterOpen(ScriptedHost& host) : ForwardingFileSystem(host.files()), host_(host) {}
    Status Open(const std::string& d, OpenMode m, std::unique_ptr<File>* f) override {
      Status s = ForwardingFileSystem::Open(d, m, f);
      // Only the first open is followed by a replacement. The caller then holds a handle on the
      // old file while the path already names the new one; replacing at each open would leave the
      // claim chasing new files.
      if (opens_++ == 0) {
        host_.WriteFile("C:\\VRD\\DAT\\NEW.TMP", "new");
        std::filesystem::rename(host_.HostPath("C:\\VRD\\DAT\\NEW.TMP"), host_.HostPath(d));
      }
      return s;
    }
    int opens_ = 0;

   private:
    ScriptedHost& host_;
  } files(host);
  std::unique_ptr<File> held;
  ASSERT_TRUE(HoldDataSetInUse(files, kDrugs, &held).ok());
  // The first open gave the file that was replaced, the second the one now at the path.
  EXPECT_EQ(files.opens_, 2);
  std::vector<std::unique_ptr<File>> replacing;
  // DATAINIT's side opens the path afresh, so being refused here proves that the lock is on the
  // new file and not on the old one.
  EXPECT_EQ(TakeDataSetForReplacing(host.files(), {kDrugs}, &replacing).code(), Status::Code::kLocked);
}

TEST_F(SharedDataTest, FilesBeingReplacedAreWaitedForThenTheNewOnesAreTaken) {
  // DATAINIT at another terminal has the old file; it renames a new one over it and ends.
  ASSERT_TRUE(host.HoldLockElsewhere(kDrugs, LockKind::kExclusive, kDataSetInUseByte, 1).ok());
  std::string shown;
  // In the second pause the new file is renamed into place before the lock is released. In the
  // reverse order there would be a moment when the old file could be claimed. The program must
  // then succeed with the new file after exactly two pauses.
  host.OnPause([&](int n) {
    if (n == 1) shown = Row(host, 5);
    if (n == 2) {
      const std::string path = host.HostPath(kDrugs);
      host.WriteFile("C:\\VRD\\DAT\\NEW.TMP", kEmptyDrugFile);
      std::filesystem::rename(host.HostPath("C:\\VRD\\DAT\\NEW.TMP"), path);
      host.ReleaseLocksElsewhere();
    }
  });
  EXPECT_EQ(StockerLeavingAtOnce().programPath, "C:\\VRD\\LAUNCHER");
  EXPECT_EQ(shown, "The data files are being replaced at another terminal - waiting");
  EXPECT_EQ(host.pauses(), 2);
}

TEST_F(SharedDataTest, FilesStillBeingReplacedAreSaidAndTheLauncherFollows) {
  ASSERT_TRUE(host.HoldLockElsewhere(kDrugs, LockKind::kExclusive, kDataSetInUseByte, 1).ok());
  host.Type("x");
  const Outcome out = testing::RunToEnd(testing::ProgramToRun::kStocker, host);
  EXPECT_EQ(out.programPath, "C:\\VRD\\LAUNCHER");
  EXPECT_EQ(Row(host, 5), "The data files are being replaced at another terminal (DATAINIT is running).");
  EXPECT_EQ(Row(host, 6), "Nothing was changed here. Start this program again when it has finished.");
  EXPECT_EQ(host.ReadFile(kDrugs), kEmptyDrugFile);
  EXPECT_EQ(host.keysLeft(), 0u);
}

TEST_F(SharedDataTest, DataInitRefusesWhileAProgramHasTheDataSetOpen) {
  const std::string precious(82 * 30, 'p');
  host.WriteFile(kDrugs, precious);
  // STOCKER running at another terminal.
  ASSERT_TRUE(host.HoldLockElsewhere(kDrugs, LockKind::kShared, kDataSetInUseByte, 1).ok());
  host.Type("x");
  EXPECT_EQ(testing::RunToEnd(testing::ProgramToRun::kDataInit, host).programPath, "C:\\VRD\\LAUNCHER");
  EXPECT_EQ(Row(host, 8), "The data files are in use: a program of the suite has them open at another");
  EXPECT_EQ(Row(host, 14), "");  // the message waited for its key and was blanked
  EXPECT_EQ(host.ReadFile(kDrugs), precious);
  EXPECT_EQ(host.keysLeft(), 0u);  // no question was asked

  // The other terminal has left: the usual question, and yes replaces the files.
  host.ReleaseLocksElsewhere();
  host.Type("Yk");
  testing::RunToEnd(testing::ProgramToRun::kDataInit, host);
  EXPECT_EQ(host.ReadFile(kDrugs), kEmptyDrugFile);
}

TEST_F(SharedDataTest, WithoutRecordLocksTheProgramSaysSoOnceAndGoesOn) {
  host.AddFault({FileOp::kLock, "", 0, -1, Status::Code::kNoLocks});
  const testing::ProgramRun run(testing::ProgramToRun::kStocker, host, "{Snap:notice}k{Esc}");
  EXPECT_TRUE(run.BackAtLauncher());
  EXPECT_EQ(Row(run.Snap("notice"), 22), "Changes from two terminals at once are not protected on this data folder:");
  EXPECT_EQ(Row(run.Snap("notice"), 23), "its file system keeps no record locks. - Press any Key");
  EXPECT_EQ(Row(host, 22), "");
  EXPECT_EQ(Row(host, 23), "");
}

}  // namespace
}  // namespace vrd
