// SETTINGS when SETTINGS.DAT is replaced or removed under it (or the start folder is): the
// save is refused, nothing is written anywhere, the user is told, and after a key SETTINGS
// goes back to LAUNCHER in the program directory it loaded.
#include <filesystem>
#include <ostream>
#include <functional>

#include "tests/setup/settings_fixture.h"

namespace vrd::testing {
namespace {

struct Meddling {
  const char* name;
  void (ScriptedHost::*act)(const std::string&);
};

void PrintTo(const Meddling& c, std::ostream* os) { *os << c.name; }

const Meddling kMeddlings[] = {
    {"ReplacedByACopy", &ScriptedHost::ReplaceFileElsewhere},
    {"Removed", &ScriptedHost::RemoveFileElsewhere},
    {"FolderRemoved", &ScriptedHost::RemoveFolderElsewhere},
};

class SettingsFileGone : public SettingsDialogue, public ::testing::WithParamInterface<Meddling> {};

TEST_P(SettingsFileGone, TheSaveIsRefusedToldAndSettingsGoesBackToTheLauncher) {
  const std::string record = ExistingRecord();
  Install(record);
  std::filesystem::create_hard_link(host.HostPath("SETTINGS.DAT"), host.root() + "/old-SETTINGS.DAT");
  std::map<std::string, std::string> filesAfterMeddling;
  host.Type("D:{Enter}" + Enters(14));  // a changed data directory, up to the confirmation
  host.Then([&] {
    (host.*GetParam().act)("SETTINGS.DAT");
    filesAfterMeddling = FilesUnder(host.root());
  });
  const ProgramRun run(ProgramToRun::kSettings, host, "Y{Snap:told}x");
  EXPECT_EQ(Ending(run), "C:\\VRD\\LAUNCHER");
  const Screen& told = run.Snap("told");
  EXPECT_EQ(Row(told, 19), "SETTINGS.DAT was replaced or removed while SETTINGS ran - NOT saved");
  EXPECT_EQ(Row(told, 20), "Press any Key");
  EXPECT_TRUE(ColorsAre(told, 19, 1, 67, 12, 2));
  EXPECT_TRUE(CursorAt(told, 20, 15));
  EXPECT_EQ(FilesUnder(host.root()), filesAfterMeddling);
  EXPECT_EQ(filesAfterMeddling.at("old-SETTINGS.DAT"), record);
  EXPECT_EQ(host.keysLeft(), 0u);  // no question about new data files was asked
}

INSTANTIATE_TEST_SUITE_P(Ways, SettingsFileGone, ::testing::ValuesIn(kMeddlings),
                         [](const ::testing::TestParamInfo<Meddling>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vrd::testing
