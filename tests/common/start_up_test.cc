// The start-up every program but SETTINGS shares, run through whole programs on the scripted
// host: parameters, title, and the check of the main data file.
#include <gtest/gtest.h>

#include <filesystem>

#include "inventory/stocker.h"
#include "labels/rxcopy.h"
#include "tests/support/program_run.h"
#include "tests/support/test_support.h"

namespace vrd {
namespace {

using testing::ColorsAre;
using testing::Row;

// Each test starts with the parameters in place and a data folder with no files in it, which is
// the state that leads to the missing-file question. Tests that loop over cases make a host of
// their own per case, so that the keys, screen and files of one run do not reach the next.
class StartUpTest : public ::testing::Test {
 protected:
  StartUpTest() {
    testing::InstallParameters(host, testing::TestParameters());
    std::filesystem::create_directories(host.driveC() + "/VRD/DAT");
  }
  ScriptedHost host;
};

// The lower-case y is shown in upper case: the question and its blank take columns 1 to 33, and
// the Y stands at column 34 in the input colours. The hand-over is only returned as the outcome
// here; carrying it out is a separate step, tested with CarryOut below.
TEST_F(StartUpTest, MissingDrugFileOffersDataInitAndYesHandsOver) {
  host.Type("y");
  const Outcome out = testing::RunToEnd(testing::ProgramToRun::kStocker, host);
  EXPECT_EQ(Row(host, 1), "                         DRUG INVENTORY MAINTENANCE");
  // The title's 26 letters stand at columns 26 to 51, and the coloured band runs from 25 to 52, so
  // one blank on either side belongs to it.
  EXPECT_TRUE(ColorsAre(host, 1, 25, 28, testing::kTitleFg, testing::kTitleBg));
  EXPECT_EQ(Row(host, 5), "You have not run the DATAINIT program, or you have changed the data");
  EXPECT_EQ(Row(host, 6), "directory.  In either case, I can't find a valid DRUGS.DAT file");
  EXPECT_EQ(Row(host, 8), "Shall I run the DATAINIT program Y");
  for (int row : {5, 6}) EXPECT_TRUE(ColorsAre(host, row, 1, 60, testing::kErrorFg, testing::kErrorBg)) << row;
  EXPECT_TRUE(ColorsAre(host, 8, 1, 33, testing::kErrorFg, testing::kErrorBg));
  EXPECT_TRUE(ColorsAre(host, 8, 34, 1, testing::kInputFg, testing::kInputBg));
  EXPECT_EQ(out.kind, Outcome::Kind::kHandOver);
  EXPECT_EQ(out.programPath, "C:\\VRD\\DATAINIT");
  // The check creates the absent file empty, as the suite's files are opened.
  EXPECT_TRUE(host.FileExists("C:\\VRD\\DAT\\DRUGS.DAT"));
  EXPECT_EQ(host.ReadFile("C:\\VRD\\DAT\\DRUGS.DAT"), "");
}

TEST_F(StartUpTest, NoEndsBackToTheSystemWithoutAHandOver) {
  // Enter alone must count as no, so that a key pressed without thought never starts DATAINIT.
  for (const char* answer : {"N", "{Enter}"}) {
    ScriptedHost h;
    testing::InstallParameters(h, testing::TestParameters());
    std::filesystem::create_directories(h.driveC() + "/VRD/DAT");
    h.Type(answer);
    h.Type("x");  // the key for "Press any Key"
    const Outcome out = testing::RunToEnd(testing::ProgramToRun::kStocker, h);
    EXPECT_EQ(out.kind, Outcome::Kind::kEndToSystem) << answer;
    EXPECT_EQ(Row(h, 12), "                        I can't continue - Press any Key");
    EXPECT_EQ(h.screen().row(), 12);
    EXPECT_EQ(h.screen().column(), 58);
    // No key left over proves that the program waited for the second key before it ended, and did
    // not stop right after the answer.
    EXPECT_EQ(h.keysLeft(), 0u);
    // These are the colours the screen would write with next, not those of a cell already written:
    // they show what the program leaves behind when it ends.
    EXPECT_EQ(h.screen().foreground(), 14);
    EXPECT_EQ(h.screen().background(), 0);
  }
}

TEST_F(StartUpTest, AMissingDataDirectoryIsTheMissingFileItIs) {
  // This takes away the folder the fixture made, so the open fails on the path and not just on the
  // name. The question must still come, as the two keys show: N answers it and the blank is the
  // key that ends the program.
  std::filesystem::remove_all(host.driveC() + "/VRD/DAT");
  host.Type("N ");
  const Outcome out = testing::RunToEnd(testing::ProgramToRun::kStocker, host);
  EXPECT_EQ(out.kind, Outcome::Kind::kEndToSystem);
  EXPECT_EQ(out.exitStatus, 1);
}

TEST_F(StartUpTest, TheStartUpClearTakesTheNormalBackground) {
  host.Type("N ");
  testing::RunToEnd(testing::ProgramToRun::kStocker, host);
  // Before "I can't continue" the whole screen was cleared in the normal colours; check
  // through a run that stops at the question instead.
  ScriptedHost h;
  testing::InstallParameters(h, testing::TestParameters());
  // With no keys typed the run stops where the program first waits, which is the question. The
  // screen is then still the one the start-up clear left, with only the title and the question
  // written over it.
  EXPECT_TRUE(testing::ProgramRun(testing::ProgramToRun::kStocker, h, "").ranOut());
  // Rows 25 and 2 carry neither title nor message, so their colours can only come from the clear,
  // over the full 80 columns.
  EXPECT_TRUE(ColorsAre(h, 25, 1, 80, testing::kNormalFg, testing::kNormalBg));
  EXPECT_TRUE(ColorsAre(h, 2, 1, 80, testing::kNormalFg, testing::kNormalBg));
}

// RXCOPY checks RXINDEX.DAT and, unlike the inventory program, does not offer to run DATAINIT: it
// tells the user to do so. A single key is therefore enough to end it, and no hand-over may be
// recorded.
TEST_F(StartUpTest, RxCopyWithoutAnRxIndexSaysSoAndEnds) {
  host.Type("x");
  const Outcome out = testing::RunToEnd(testing::ProgramToRun::kRxCopy, host);
  EXPECT_EQ(Row(host, 1), "                               REPRINT RX LABEL");
  EXPECT_EQ(Row(host, 6), "directory.  In either case, I can't find a valid RXINDEX.DAT file");
  EXPECT_EQ(Row(host, 8), "Please run the DATAINIT program! - Press any Key");
  EXPECT_EQ(host.screen().column(), 48);
  EXPECT_EQ(out.kind, Outcome::Kind::kEndToSystem);
  EXPECT_TRUE(host.handOvers().empty());
}

TEST_F(StartUpTest, WithoutParametersTheProgramSaysWhyAndEnds) {
  // An empty string stands for no SETTINGS.DAT at all, since nothing is written for it below; the
  // 50 letters are a file that is there but holds no parameters. Both must end the same way, with
  // status 1.
  for (const std::string& contents : {std::string(), std::string(50, 'x')}) {
    ScriptedHost h;
    if (!contents.empty()) h.WriteFile("SETTINGS.DAT", contents);
    h.Type("x");
    const Outcome out = testing::RunToEnd(testing::ProgramToRun::kStocker, h);
    EXPECT_EQ(out.kind, Outcome::Kind::kEndToSystem);
    EXPECT_EQ(out.exitStatus, 1);
    EXPECT_NE(h.screen().Dump().find("Run SETTINGS"), std::string::npos) << h.screen().Dump();
    EXPECT_TRUE(ColorsAre(h, 5, 1, 10, 14, 0));
  }
}

// The host's reason a file could not be opened names paths: it goes on at a word over the rows
// the message leaves free, and only its characters take the colours of the message.
TEST_F(StartUpTest, ALongReasonTheFileCannotBeOpenedIsShownWhole) {
  const struct {
    testing::ProgramToRun program;
    const char* file;
  } cases[] = {{testing::ProgramToRun::kStocker, "DRUGS.DAT"}, {testing::ProgramToRun::kRxCopy, "RXINDEX.DAT"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    ScriptedHost h;
    testing::InstallParameters(h, testing::TestParameters());
    // The fault strikes the open of this one file, so the parameters are still read and the
    // program gets as far as its data file check.
    h.AddFault({FileOp::kOpen, c.file, 0, -1, Status::Code::kIoError, testing::kLongHostReason});
    // The snapshot is taken while the message waits for its key; the x after it then lets the
    // program end.
    const testing::ProgramRun run(c.program, h, "{Snap:told}x");
    const Screen& told = run.Snap("told");
    // This row holds 74 characters; a blank and the next word, stopped, would make 82, past the 80
    // columns, so the break comes here. Row 7 holds 78 and breaks for the same reason.
    EXPECT_EQ(Row(told, 6), "The share //pharmacy-server/vrd-data/main-street-branch/counter-terminal-2");
    EXPECT_EQ(Row(told, 7), "stopped answering while the file was being opened; the server said: connection");
    EXPECT_EQ(Row(told, 8), "timed out after 30 seconds");
    EXPECT_EQ(Row(told, 9), "");
    // The last row of the reason is 26 characters long, and the colours are checked over just
    // these.
    EXPECT_TRUE(ColorsAre(told, 8, 1, 26, 14, 0));
    EXPECT_EQ(run.outcome()->kind, Outcome::Kind::kEndToSystem);
  }
}

// DATAINIT makes a new, empty set: it is offered only where the main data file is absent or
// empty. A file that is there but cannot be used (no permission, a folder in its place, an I/O
// error) is told with the host's words, and the program ends with the data left as they are.
TEST_F(StartUpTest, OnlyAnAbsentOrEmptyFileIsOfferedDataInit) {
  // The first two fail the open with different codes, the third puts a folder where the file
  // should be, and the last lets the file open but not tell its size. Without a size the program
  // cannot know that the file is empty, so it must not offer DATAINIT then either.
  enum class Trouble { kNotPermitted, kIoError, kFolderInItsPlace, kCannotBeMeasured };
  const struct {
    const char* name;
    Trouble trouble;
    const char* reason;  // the start of the host's words on row 6
  } troubles[] = {
      {"permission", Trouble::kNotPermitted, "Injected fault on C:\\VRD\\DAT\\"},
      {"I/O error", Trouble::kIoError, "Injected fault on C:\\VRD\\DAT\\"},
      {"folder", Trouble::kFolderInItsPlace, "Cannot open "},
      {"size", Trouble::kCannotBeMeasured, "Injected fault on C:\\VRD\\DAT\\"},
  };
  const struct {
    testing::ProgramToRun program;
    const char* file;
  } programs[] = {{testing::ProgramToRun::kStocker, "DRUGS.DAT"},
                  {testing::ProgramToRun::kDispLog, "DRUGS.DAT"},
                  {testing::ProgramToRun::kRxCopy, "RXINDEX.DAT"}};
  for (const auto& t : troubles) {
    for (const auto& c : programs) {
      SCOPED_TRACE(std::string(t.name) + " " + testing::NameOf(c.program));
      ScriptedHost h;
      testing::InstallParameters(h, testing::TestParameters());
      const std::string path = std::string("C:\\VRD\\DAT\\") + c.file;
      // The file must not be empty, or the offer would be right; its known bytes let the end of
      // the test prove that nothing was written to it.
      const std::string data(400, 'd');
      if (t.trouble == Trouble::kFolderInItsPlace) {
        std::filesystem::create_directories(h.HostPath(path));
      } else {
        h.WriteFile(path, data);
      }
      if (t.trouble == Trouble::kNotPermitted) h.AddFault({FileOp::kOpen, c.file, 0, -1, Status::Code::kNotPermitted});
      if (t.trouble == Trouble::kIoError) h.AddFault({FileOp::kOpen, c.file, 0, -1, Status::Code::kIoError});
      if (t.trouble == Trouble::kCannotBeMeasured) h.AddFault({FileOp::kSize, c.file, 0, -1, Status::Code::kIoError});
      const testing::ProgramRun run(c.program, h, "{Snap:told}x");
      // The outcome is dereferenced below, so a run that never ended has to stop the test here.
      ASSERT_TRUE(run.outcome());
      EXPECT_EQ(run.outcome()->kind, Outcome::Kind::kEndToSystem);
      EXPECT_EQ(run.outcome()->exitStatus, 1);
      const Screen& told = run.Snap("told");
      EXPECT_EQ(Row(told, 5), std::string(c.file) + " cannot be used, so this program cannot start.");
      // Only the start is compared, by a search that may match at position 0 alone, because the
      // rest of the reason differs with the file.
      EXPECT_EQ(Row(told, 6).rfind(t.reason, 0), 0u) << Row(told, 6);
      EXPECT_EQ(Row(told, 10), "The data files were left as they are - Press any Key");
      // The name may not appear anywhere on the screen, neither as an offer nor as advice, since
      // running it would replace data that may still be good.
      EXPECT_EQ(told.Dump().find("DATAINIT"), std::string::npos) << told.Dump();
      EXPECT_EQ(h.keysLeft(), 0u);
      if (t.trouble == Trouble::kFolderInItsPlace) {
        EXPECT_TRUE(std::filesystem::is_directory(h.HostPath(path)));
      } else {
        EXPECT_EQ(h.ReadFile(path), data);
      }
    }
  }
}

TEST_F(StartUpTest, ALongReasonTheParametersCannotBeReadIsShownWholeAboveTheAdvice) {
  ScriptedHost h;
  // No parameters are installed: the open itself fails, so the host's reason is shown, and the
  // advice keeps its place on row 10 below the three rows of the reason.
  h.AddFault({FileOp::kOpen, "SETTINGS.DAT", 0, -1, Status::Code::kIoError, testing::kLongHostReason});
  testing::RunToEnd(testing::ProgramToRun::kDispLog, h, "x");
  EXPECT_EQ(Row(h, 5), "The suite's parameters cannot be read, so this program cannot start.");
  EXPECT_EQ(Row(h, 6), "The share //pharmacy-server/vrd-data/main-street-branch/counter-terminal-2");
  EXPECT_EQ(Row(h, 7), "stopped answering while the file was being opened; the server said: connection");
  EXPECT_EQ(Row(h, 8), "timed out after 30 seconds");
  EXPECT_EQ(Row(h, 9), "");
  EXPECT_EQ(Row(h, 10), "Run SETTINGS in this directory to set the parameters up - Press any Key");
}

TEST(CarryOutTest, AMissingProgramIsReportedAndGivesStatusOne) {
  ScriptedHost host;
  host.MakeProgramMissing("C:\\VRD\\LAUNCHER");
  host.Type("x");
  EXPECT_EQ(CarryOut(host, HandOver("C:\\VRD\\LAUNCHER")), 1);
  EXPECT_NE(host.screen().Dump().find("Cannot start the program C:\\VRD\\LAUNCHER"), std::string::npos);
  EXPECT_EQ(host.keysLeft(), 0u);
  // A second host, with no program marked missing, shows the other result: status 0, the path
  // recorded, and no key asked for.
  ScriptedHost ok;
  EXPECT_EQ(CarryOut(ok, HandOver("C:\\VRD\\TAGDESK")), 0);
  EXPECT_EQ(ok.handOvers(), std::vector<std::string>{"C:\\VRD\\TAGDESK"});
}

// The ended program's screen stays above; below it the reason goes on over rows 22 to 24 and
// only the texts take the alarm's colours.
TEST(CarryOutTest, ALongReasonAHandOverFailedWithIsShownWhole) {
  ScriptedHost host;
  testing::InstallParameters(host, testing::TestParameters());
  host.MakeProgramMissing("C:\\VRD\\LAUNCHER", testing::kLongHostReason);
  // The key k takes this program back to the launcher. The hand-over is then carried out on the
  // same host, so its message is written onto the screen the program left.
  const testing::ProgramRun run(testing::ProgramToRun::kTagDesk, host, "k");
  ASSERT_TRUE(run.BackAtLauncher());
  // Typed only after the run, so that this key is there for the failure message and cannot be
  // taken by the program.
  host.Type("x");
  EXPECT_EQ(CarryOut(host, *run.outcome()), 1);
  EXPECT_EQ(Row(host, 21), "Cannot start the program C:\\VRD\\LAUNCHER");
  EXPECT_EQ(Row(host, 22), "The share //pharmacy-server/vrd-data/main-street-branch/counter-terminal-2");
  EXPECT_EQ(Row(host, 23), "stopped answering while the file was being opened; the server said: connection");
  EXPECT_EQ(Row(host, 24), "timed out after 30 seconds");
  EXPECT_EQ(Row(host, 25), "Press any Key");
  testing::ExpectCursor(host, 25, 15);
  EXPECT_TRUE(ColorsAre(host, 24, 1, 26, 15, 4));
  // The text ends at column 26, so columns 27 to 80 must keep the colours they had. On row 21 the
  // message is 40 characters long, and the same is checked from column 41.
  EXPECT_TRUE(ColorsAre(host, 24, 27, 54, 14, 0));
  EXPECT_TRUE(ColorsAre(host, 21, 41, 40, 14, 0));
  EXPECT_EQ(host.keysLeft(), 0u);
}

}  // namespace
}  // namespace vrd
