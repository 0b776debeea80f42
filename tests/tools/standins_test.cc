#include "tools/standins/standins.h"

#include <gtest/gtest.h>

#include "tests/support/program_run.h"
#include "tests/support/test_support.h"

namespace vrd {
namespace {

using testing::InstallParameters;
using testing::TestParameters;

TEST(LauncherStandInTest, StartsEachProgramByNameAndLeavesOnEsc) {
  const struct {
    const char* key;
    const char* program;
  } cases[] = {
      {"1", "C:\\VRD\\SETTINGS"}, {"2", "C:\\VRD\\STOCKER"}, {"x3", "C:\\VRD\\RXCOPY"}, {"4", "C:\\VRD\\DISPLOG"}};
  for (const auto& c : cases) {
    ScriptedHost host;
    InstallParameters(host, TestParameters());
    host.Type(c.key);
    const Outcome out = testing::RunToEnd(testing::Program::kLauncher, host);
    EXPECT_EQ(out.kind, Outcome::Kind::kHandOver);
    EXPECT_EQ(out.programPath, c.program);
    EXPECT_NE(host.screen().Dump().find("stand-in"), std::string::npos);
  }
  ScriptedHost host;
  host.Type("{Esc}");
  EXPECT_EQ(testing::RunToEnd(testing::Program::kLauncher, host).kind, Outcome::Kind::kEndToSystem);
  EXPECT_NE(host.screen().Dump().find("SETTINGS.DAT is missing"), std::string::npos);
}

TEST(DataInitStandInTest, CreatesAnEmptySetAndNeverOverwritesWithoutYes) {
  ScriptedHost host;
  InstallParameters(host, TestParameters());
  host.Type("{Enter}k");
  EXPECT_EQ(testing::RunToEnd(testing::Program::kDataInit, host).programPath, "C:\\VRD\\LAUNCHER");
  EXPECT_EQ(host.ReadFile("C:\\VRD\\DAT\\DRUGS.DAT").size(), 82u * 27);
  EXPECT_EQ(host.ReadFile("C:\\VRD\\DAT\\RXINDEX.DAT"), std::string(400, '\0'));
  const std::string presfile = host.ReadFile("C:\\VRD\\DAT\\PRESFILE.DAT");
  ASSERT_EQ(presfile.size(), 256u);
  EXPECT_EQ(presfile[248], 2);
  EXPECT_EQ(host.ReadFile("C:\\VRD\\DAT\\SIGDESC.DAT").size(), 28u * 70);
  EXPECT_TRUE(host.FileExists("C:\\VRD\\DAT\\PATIENTS.DAT"));

  // Existing data: the answer starts at N, and N keeps every byte.
  host.WriteFile("C:\\VRD\\DAT\\DRUGS.DAT", "precious");
  host.Type("{Enter}k");
  testing::RunToEnd(testing::Program::kDataInit, host);
  EXPECT_EQ(host.ReadFile("C:\\VRD\\DAT\\DRUGS.DAT"), "precious");
  EXPECT_NE(host.screen().Dump().find("ERASES ALL THEIR DATA"), std::string::npos);
  host.Type("yk");
  testing::RunToEnd(testing::Program::kDataInit, host);
  EXPECT_EQ(host.ReadFile("C:\\VRD\\DAT\\DRUGS.DAT").size(), 82u * 27);
}

TEST(TagDeskStandInTest, SaysLayoutsAreNotKeptHereAndGoesBack) {
  ScriptedHost host;
  InstallParameters(host, TestParameters());
  host.Type("k");
  EXPECT_EQ(testing::RunToEnd(testing::Program::kTagDesk, host).programPath, "C:\\VRD\\LAUNCHER");
  EXPECT_NE(host.screen().Dump().find("not maintained here"), std::string::npos);
}

}  // namespace
}  // namespace vrd
