#include "tools/standins/standins.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "tests/support/program_run.h"
#include "tests/support/test_support.h"

namespace vrd {
namespace {

using testing::InstallParameters;
using testing::TestParameters;

TEST(LauncherStandInTest, StartsEachProgramByNameAndLeavesOnEsc) {
  const struct {
    const char* key;
    // In "x3" the x is no choice: the launcher passes over it and acts on the 3.
    const char* program;
  } cases[] = {
      {"1", "C:\\VRD\\SETTINGS"}, {"2", "C:\\VRD\\STOCKER"}, {"x3", "C:\\VRD\\RXCOPY"}, {"4", "C:\\VRD\\DISPLOG"}};
  for (const auto& c : cases) {
    // A new host for each case, so that an earlier run's screen or files cannot satisfy the
    // checks.
    ScriptedHost host;
    InstallParameters(host, TestParameters());
    host.Type(c.key);
    const Outcome out = testing::RunToEnd(testing::ProgramToRun::kLauncher, host);
    EXPECT_EQ(out.kind, Outcome::Kind::kHandOver);
    EXPECT_EQ(out.programPath, c.program);
    EXPECT_NE(host.screen().Dump().find("stand-in"), std::string::npos);
  }
  ScriptedHost host;
  // No parameters are installed here, so this run also shows that Esc still leaves when
  // SETTINGS.DAT is missing.
  host.Type("{Esc}");
  EXPECT_EQ(testing::RunToEnd(testing::ProgramToRun::kLauncher, host).kind, Outcome::Kind::kEndToSystem);
  EXPECT_NE(host.screen().Dump().find("SETTINGS.DAT is missing"), std::string::npos);
}

TEST(DataInitStandInTest, CreatesAnEmptySetAndNeverOverwritesWithoutYes) {
  ScriptedHost host;
  InstallParameters(host, TestParameters());
  // With no data present, Enter goes ahead and creates the set; k answers the closing "Press any
  // Key".
  host.Type("{Enter}k");
  EXPECT_EQ(testing::RunToEnd(testing::ProgramToRun::kDataInit, host).programPath, "C:\\VRD\\LAUNCHER");
  EXPECT_EQ(host.ReadFile("C:\\VRD\\DAT\\DRUGS.DAT").size(), 82u * 27);
  EXPECT_EQ(host.ReadFile("C:\\VRD\\DAT\\RXINDEX.DAT"), std::string(400, '\0'));
  const std::string presfile = host.ReadFile("C:\\VRD\\DAT\\PRESFILE.DAT");
  // Asserted rather than expected, because the next line reads byte 248 and needs the full length.
  ASSERT_EQ(presfile.size(), 256u);
  EXPECT_EQ(presfile[248], 2);
  EXPECT_EQ(host.ReadFile("C:\\VRD\\DAT\\SIGDESC.DAT").size(), 28u * 70);
  EXPECT_TRUE(host.FileExists("C:\\VRD\\DAT\\PATIENTS.DAT"));

  // Existing data: the answer starts at N, and N keeps every byte.
  host.WriteFile("C:\\VRD\\DAT\\DRUGS.DAT", "precious");
  // The same keys as before, but with data present Enter now accepts the offered N.
  host.Type("{Enter}k");
  testing::RunToEnd(testing::ProgramToRun::kDataInit, host);
  EXPECT_EQ(host.ReadFile("C:\\VRD\\DAT\\DRUGS.DAT"), "precious");
  EXPECT_NE(host.screen().Dump().find("ERASES ALL THEIR DATA"), std::string::npos);
  host.Type("yk");
  testing::RunToEnd(testing::ProgramToRun::kDataInit, host);
  EXPECT_EQ(host.ReadFile("C:\\VRD\\DAT\\DRUGS.DAT").size(), 82u * 27);
}

// The host's reason the files could not be checked or created names paths: it goes on at a word
// over rows 11 to 13, above the closing message.
TEST(DataInitStandInTest, ALongReasonNothingWasDoneForIsShownWhole) {
  // The two faults strike at different stages. The open fails while the old files are being
  // checked, before any question, so its keys hold no Enter; the resolve fails once creation has
  // been agreed to.
  const struct {
    const char* what;
    FileFault fault;
    const char* keys;
    const char* told;
  } cases[] = {
      {"checked", {FileOp::kOpen, "DRUGS.DAT", 0, -1, Status::Code::kIoError, testing::kLongHostReason},
       "{Snap:told}k", "Nothing was changed - Press any Key"},
      {"created", {FileOp::kResolve, "PRESFILE.DAT", 0, -1, Status::Code::kBadPath, testing::kLongHostReason},
       "{Enter}{Snap:told}k", "Nothing was replaced: the old data files are whole - Press any Key"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedHost host;
    InstallParameters(host, TestParameters());
    // Only the first case gets old data. In the second, an existing file would make Enter mean N,
    // and creation would not be reached.
    if (c.fault.op == FileOp::kOpen) host.WriteFile("C:\\VRD\\DAT\\DRUGS.DAT", "precious");
    host.AddFault(c.fault);
    const testing::ProgramRun run(testing::ProgramToRun::kDataInit, host, c.keys);
    ASSERT_TRUE(run.BackAtLauncher());
    const Screen& told = run.Snap("told");
    // The reason's first letter is shown as a capital. This row holds 74 characters, and "stopped"
    // with its blank would make 82, past column 80, so it starts the next row.
    EXPECT_EQ(testing::Row(told, 11), "The share //pharmacy-server/vrd-data/main-street-branch/counter-terminal-2");
    EXPECT_EQ(testing::Row(told, 12), "stopped answering while the file was being opened; the server said: connection");
    EXPECT_EQ(testing::Row(told, 13), "timed out after 30 seconds");
    // The last row's text is 26 characters long, so columns 27 to 80 are the blank rest of it. Row
    // trims blanks, which is why their colours are checked here.
    EXPECT_TRUE(testing::ColorsAre(told, 13, 27, 54, testing::kNormalFg, testing::kNormalBg));
    EXPECT_EQ(testing::Row(told, 14), c.told);
  }
}

// A file that cannot be made is reported with the system's own words for it, and leaves the old
// set whole: no file of it replaced, no new file left beside it.
TEST(DataInitStandInTest, AFileThatCannotBeMadeLeavesTheOldSetWhole) {
  ScriptedHost host;
  InstallParameters(host, TestParameters());
  const char* names[] = {"DRUGS.DAT", "RXINDEX.DAT", "PRESFILE.DAT", "DOCTORS.DAT", "TRANFILE.DAT"};
  for (const char* name : names) host.WriteFile(std::string("C:\\VRD\\DAT\\") + name, std::string("old ") + name);
  // New files are first made under a name ending in .new; a folder of that name makes this one
  // fail.
  std::filesystem::create_directories(host.driveC() + "/VRD/DAT/DOCTORS.DAT.new");  // a folder in the way
  const testing::ProgramRun run(testing::ProgramToRun::kDataInit, host, "y{Snap:told}k");
  const Screen& told = run.Snap("told");
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(testing::Row(told, 11).rfind("Cannot make ", 0), 0u) << told.Dump();
  // The message may wrap between these words; joining the trimmed rows with one blank restores the
  // phrase.
  EXPECT_NE((testing::Row(told, 11) + " " + testing::Row(told, 12)).find("a folder has that name"), std::string::npos)
      << told.Dump();
  EXPECT_EQ(testing::Row(told, 14), "Nothing was replaced: the old data files are whole - Press any Key");
  // Each old file holds its own name, so contents swapped between files would show as well as
  // replaced ones.
  for (const char* name : names)
    EXPECT_EQ(host.ReadFile(std::string("C:\\VRD\\DAT\\") + name), std::string("old ") + name) << name;
  std::vector<std::string> left;
  for (const auto& e : std::filesystem::directory_iterator(host.driveC() + "/VRD/DAT"))
    left.push_back(e.path().filename().string());
  // Directory iteration has no specified order, so the names are sorted before they are compared
  // with the list.
  std::sort(left.begin(), left.end());
  // The journal keeps the replacement asked for and its failure; it is no file of the set.
  EXPECT_EQ(left, (std::vector<std::string>{"AUDIT.LOG", "DOCTORS.DAT", "DOCTORS.DAT.new", "DRUGS.DAT",
                                            "PRESFILE.DAT", "RXINDEX.DAT", "TRANFILE.DAT"}));
}

TEST(TagDeskStandInTest, SaysLayoutsAreNotKeptHereAndGoesBack) {
  ScriptedHost host;
  InstallParameters(host, TestParameters());
  // A single key acknowledges the notice, and the program hands back to the launcher.
  host.Type("k");
  EXPECT_EQ(testing::RunToEnd(testing::ProgramToRun::kTagDesk, host).programPath, "C:\\VRD\\LAUNCHER");
  EXPECT_NE(host.screen().Dump().find("not maintained here"), std::string::npos);
}

}  // namespace
}  // namespace vrd
