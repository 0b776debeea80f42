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

class StartUpTest : public ::testing::Test {
 protected:
  StartUpTest() {
    testing::InstallParameters(host, testing::TestParameters());
    std::filesystem::create_directories(host.driveC() + "/VRD/DAT");
  }
  ScriptedHost host;
};

TEST_F(StartUpTest, MissingDrugFileOffersDataInitAndYesHandsOver) {
  host.Type("y");
  const Outcome out = testing::RunToEnd(testing::ProgramToRun::kStocker, host);
  EXPECT_EQ(Row(host, 1), "                         DRUG INVENTORY MAINTENANCE");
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
    EXPECT_EQ(h.keysLeft(), 0u);
    EXPECT_EQ(h.screen().foreground(), 14);
    EXPECT_EQ(h.screen().background(), 0);
  }
}

TEST_F(StartUpTest, AMissingDataDirectoryIsTheMissingFileItIs) {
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
  EXPECT_TRUE(testing::ProgramRun(testing::ProgramToRun::kStocker, h, "").ranOut());
  EXPECT_TRUE(ColorsAre(h, 25, 1, 80, testing::kNormalFg, testing::kNormalBg));
  EXPECT_TRUE(ColorsAre(h, 2, 1, 80, testing::kNormalFg, testing::kNormalBg));
}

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
// the dialogue leaves free, and only its characters take the error colours.
TEST_F(StartUpTest, ALongReasonTheFileCannotBeOpenedIsShownWhole) {
  const struct {
    testing::ProgramToRun program;
    const char* file;
  } cases[] = {{testing::ProgramToRun::kStocker, "DRUGS.DAT"}, {testing::ProgramToRun::kRxCopy, "RXINDEX.DAT"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    ScriptedHost h;
    testing::InstallParameters(h, testing::TestParameters());
    h.AddFault({FileOp::kOpen, c.file, 0, -1, Status::Code::kIoError, testing::kLongHostReason});
    const testing::ProgramRun run(c.program, h, "{Snap:asked}N ");
    const Screen& asked = run.Snap("asked");
    EXPECT_EQ(Row(asked, 10), "The share //pharmacy-server/vrd-data/main-street-branch/counter-terminal-2");
    EXPECT_EQ(Row(asked, 11), "stopped answering while the file was being opened; the server said: connection");
    EXPECT_EQ(Row(asked, 12), "timed out after 30 seconds");
    EXPECT_EQ(Row(asked, 13), "");
    EXPECT_TRUE(ColorsAre(asked, 12, 1, 26, testing::kErrorFg, testing::kErrorBg));
    EXPECT_TRUE(ColorsAre(asked, 12, 27, 54, testing::kNormalFg, testing::kNormalBg));
    EXPECT_EQ(run.outcome()->kind, Outcome::Kind::kEndToSystem);
  }
}

TEST_F(StartUpTest, ALongReasonTheParametersCannotBeReadIsShownWholeAboveTheAdvice) {
  ScriptedHost h;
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
  const testing::ProgramRun run(testing::ProgramToRun::kTagDesk, host, "k");
  ASSERT_TRUE(run.BackAtLauncher());
  host.Type("x");
  EXPECT_EQ(CarryOut(host, *run.outcome()), 1);
  EXPECT_EQ(Row(host, 21), "Cannot start the program C:\\VRD\\LAUNCHER");
  EXPECT_EQ(Row(host, 22), "The share //pharmacy-server/vrd-data/main-street-branch/counter-terminal-2");
  EXPECT_EQ(Row(host, 23), "stopped answering while the file was being opened; the server said: connection");
  EXPECT_EQ(Row(host, 24), "timed out after 30 seconds");
  EXPECT_EQ(Row(host, 25), "Press any Key");
  testing::ExpectCursor(host, 25, 15);
  EXPECT_TRUE(ColorsAre(host, 24, 1, 26, 15, 4));
  EXPECT_TRUE(ColorsAre(host, 24, 27, 54, 14, 0));
  EXPECT_TRUE(ColorsAre(host, 21, 41, 40, 14, 0));
  EXPECT_EQ(host.keysLeft(), 0u);
}

}  // namespace
}  // namespace vrd
