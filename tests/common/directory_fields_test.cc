// SETTINGS.DAT's directory fields holding a byte no path may hold (NUL or another control
// byte), as random damage leaves them: DISPLOG, RXCOPY and STOCKER refuse to start with the
// field named, and nothing is opened or created anywhere (a NUL once made STOCKER create a
// file "C/VR" in the drive folder); SETTINGS says which field it is and will not keep it.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "common/parameters.h"
#include "tests/support/program_run.h"
#include "tests/support/test_support.h"

namespace vrd {
namespace {

using testing::Row;

struct DamagedField {
  const char* name;
  bool data;  // the data directory, else the program directory
  std::string text;
  int byte;
  int position;
};

void PrintTo(const DamagedField& c, std::ostream* os) { *os << c.name; }

const DamagedField kDamage[] = {
    {"DataNul", true, std::string("C:\\VR") + '\0' + "\\DAT\\", 0, 6},
    {"DataNulPadding", true, std::string("C:\\VRD\\DAT\\") + std::string(9, '\0'), 0, 12},
    {"DataSoh", true, "C:\\VRD\\D\x01T\\", 1, 9},
    {"DataTab", true, "C:\\VRD\tDAT\\", 9, 7},
    {"DataEscape", true, "\x1b[2J\\DAT\\", 27, 1},
    {"DataUnitSeparator", true, "C:\\VRD\\DAT\x1f\\", 31, 11},
    {"DataDelete", true, "C:\\VRD\\DAT\\\x7f", 127, 12},
    {"ProgramNul", false, std::string("C:\\V") + '\0' + "RD\\", 0, 5},
    {"ProgramNewline", false, "C:\\VRD\n\\", 10, 7},
    {"ProgramDelete", false, "C:\\\x7fVRD\\", 127, 4},
};

ParameterRecord Damaged(const DamagedField& d) {
  ParameterRecord r = testing::TestParameters();
  std::string field = d.text;
  field.resize(20, ' ');
  (d.data ? r.DataDirectory : r.ProgramDirectory) = field;
  return r;
}

std::string FieldName(const DamagedField& d) { return d.data ? "data directory" : "program directory"; }

class DirectoryFieldTest : public ::testing::TestWithParam<DamagedField> {};

TEST_P(DirectoryFieldTest, TheFieldIsNamedAndTheProgramsRefuseToStart) {
  const DamagedField& d = GetParam();
  EXPECT_EQ(CheckDirectoryFields(Damaged(d)).message(), "the " + FieldName(d) + " in SETTINGS.DAT holds character " +
                                                            std::to_string(d.byte) + " at position " +
                                                            std::to_string(d.position) + ", which no path may hold");
  for (testing::ProgramToRun program : {testing::ProgramToRun::kStocker, testing::ProgramToRun::kDispLog, testing::ProgramToRun::kRxCopy}) {
    SCOPED_TRACE(testing::NameOf(program));
    ScriptedHost host;
    testing::InstallParameters(host, Damaged(d));
    std::filesystem::create_directories(host.driveC() + "/VRD/DAT");
    const auto before = testing::FilesUnder(host.root());
    const Outcome out = testing::RunToEnd(program, host, "x");
    EXPECT_EQ(out.kind, Outcome::Kind::kEndToSystem);
    EXPECT_EQ(out.exitStatus, 1);
    EXPECT_EQ(Row(host, 5), "The suite's parameters cannot be used, so this program cannot start.");
    EXPECT_EQ(Row(host, 6) + " " + Row(host, 7), "The " + FieldName(d) + " in SETTINGS.DAT holds character " +
                                                     std::to_string(d.byte) + " at position " +
                                                     std::to_string(d.position) + ", which no path may hold");
    EXPECT_EQ(testing::FilesUnder(host.root()), before) << "nothing opened for writing or created anywhere";
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(host.driveC()),
                            std::filesystem::recursive_directory_iterator()),
              2)
        << "no file or folder made in the drive folder (only VRD and VRD/DAT)";
  }
}

// SETTINGS is where the field is put right: it names it, keeps the user on it until it is
// keyed again, and saves only a clean directory.
TEST_P(DirectoryFieldTest, SettingsNamesTheFieldAndKeepsTheUserOnItUntilKeyedAgain) {
  const DamagedField& d = GetParam();
  ScriptedHost host;
  testing::InstallParameters(host, Damaged(d));
  const std::string keyAgain = d.data ? "{Enter}" : "{Enter}{Enter}";  // Enter keeps the damaged text
  const std::string good = d.data ? "C:\\VRD\\DAT\\" : "C:\\VRD\\";
  const testing::ProgramRun run(
      testing::ProgramToRun::kSettings, host,
      "{Snap:told}x" + keyAgain + "{Snap:refused}" + good + "{Enter}" + std::string(d.data ? "{Enter}" : "") +
          "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}Y{Enter}");
  EXPECT_EQ(Row(run.Snap("told"), 19), std::string(d.data ? "THE DATA" : "THE PROGRAM") +
                                           " DIRECTORY NAME HOLDS CHARACTER " + std::to_string(d.byte) +
                                           " AT POSITION " + std::to_string(d.position) + ",");
  EXPECT_EQ(Row(run.Snap("told"), 20), "WHICH NO PATH MAY HOLD: KEY THE NAME AGAIN - Press any Key");
  EXPECT_EQ(Row(run.Snap("refused"), 19),
            d.data ? "DATA DIRECTORY MUST BE A VALID DIRECTORY NAME 3 TO 20 CHARACTERS LONG"
                   : "PROGRAM DIRECTORY MUST BE A VALID DIRECTORY NAME 3 TO 20 CHARACTERS LONG");
  ASSERT_TRUE(run.outcome()) << run.last().Dump();
  const std::string saved = host.ReadFile("SETTINGS.DAT");
  EXPECT_EQ(saved.substr(d.data ? 0 : 20, 20), good + std::string(20 - good.size(), ' '));
  EXPECT_EQ(FirstForbiddenPathByte(saved.substr(0, 40)), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Damage, DirectoryFieldTest, ::testing::ValuesIn(kDamage),
                         [](const ::testing::TestParamInfo<DamagedField>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace vrd
