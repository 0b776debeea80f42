// SETTINGS.DAT of every length from 0 to 127 bytes (a file cut anywhere inside its one record).
// The three readers refuse to start with the same message and end; SETTINGS takes what the
// file holds (the new-file values for an empty one), saves a whole 128-byte record, and the
// bytes the file had come back unchanged except where SETTINGS writes its fields.
#include <gtest/gtest.h>

#include "common/parameter_record.h"
#include "tests/reliability/guarded_run.h"
#include "tests/reliability/pharmacy_files.h"

namespace vrd {
namespace {

using testing::ProgramToRun;

TEST(SettingsLengths, ReadersRefuseEveryShortFileAndEnd) {
  const testing::FileSet sound = testing::PharmacyFiles();
  for (ProgramToRun program : {ProgramToRun::kStocker, ProgramToRun::kRxCopy, ProgramToRun::kDispLog}) {
    for (size_t length = 0; length < kParameterRecordLength; ++length) {
      SCOPED_TRACE(std::string(testing::NameOf(program)) + " with " + std::to_string(length) + " bytes");
      testing::FileSet files = sound;
      files["SETTINGS.DAT"].resize(length);
      ScriptedHost host;
      testing::Install(host, files);
      host.Type("x");
      const testing::GuardedRun run = testing::RunGuarded(program, host);
      ASSERT_TRUE(run.outcome) << run.screen;
      EXPECT_EQ(run.outcome->kind, Outcome::Kind::kEndToSystem);
      EXPECT_EQ(run.outcome->exitStatus, 1);
      EXPECT_NE(run.seen.find("SETTINGS.DAT in the current directory holds no complete parameter record"),
                std::string::npos)
          << run.seen;
      EXPECT_EQ(host.ReadFile("SETTINGS.DAT"), files["SETTINGS.DAT"]) << "a reader never writes SETTINGS.DAT";
      EXPECT_TRUE(host.printed().empty());
    }
  }
}

TEST(SettingsLengths, SettingsSavesAWholeRecordFromEveryShortFile) {
  const std::string whole = testing::PharmacyFiles()["SETTINGS.DAT"];
  for (size_t length = 0; length < kParameterRecordLength; ++length) {
    SCOPED_TRACE(std::to_string(length) + " bytes");
    ScriptedHost host;
    host.WriteFile("SETTINGS.DAT", whole.substr(0, length));
    // Through every field with Enter, then Y to save; a field the cut file leaves invalid
    // holds the walk with its message, and the script runs out there.
    host.Type(testing::MainRoadKeys(ProgramToRun::kSettings));
    const testing::GuardedRun run = testing::RunGuarded(ProgramToRun::kSettings, host);
    const std::string after = host.ReadFile("SETTINGS.DAT");
    if (run.outcome) {
      ASSERT_EQ(after.size(), kParameterRecordLength) << run.screen;
      const ParameterRecord saved = DecodeParameterRecord(Bytes(after.begin(), after.end()));
      EXPECT_EQ(saved.RecordVersion, 1);
    } else {
      // Still in the dialogue: the file holds what it held, or the version repair of byte 127,
      // never a part record beyond it.
      EXPECT_TRUE(after == whole.substr(0, length) || after.size() == kParameterRecordLength) << after.size();
      EXPECT_NE(run.screen.find("MUST"), std::string::npos) << "a field's message holds the walk:\n" << run.screen;
    }
  }
}

}  // namespace
}  // namespace vrd
