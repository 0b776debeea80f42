// A hand-over whose target is missing: every program's way out names the program on the
// screen, waits for a key and gives exit status 1, its files already closed and whole.
#include <gtest/gtest.h>

#include "tests/reliability/guarded_run.h"
#include "tests/reliability/pharmacy_files.h"

namespace vrd {
namespace {

using testing::ProgramToRun;

TEST(MissingProgram, AHandOverToAMissingProgramIsReportedAndEndsWithStatusOne) {
  const testing::FileSet sound = testing::PharmacyFiles();
  for (ProgramToRun program : {ProgramToRun::kSettings, ProgramToRun::kStocker, ProgramToRun::kRxCopy, ProgramToRun::kDispLog}) {
    SCOPED_TRACE(testing::NameOf(program));
    ScriptedHost host;
    testing::Install(host, sound);
    host.MakeProgramMissing("C:\\VRD\\LAUNCHER");
    host.Type(testing::MainRoadKeys(program) + "{Esc}{Esc}{Esc}N{Enter}");
    const testing::GuardedRun run = testing::RunGuarded(program, host);
    ASSERT_TRUE(run.outcome) << run.screen;
    ASSERT_EQ(run.outcome->programPath, "C:\\VRD\\LAUNCHER");
    host.Type("x");
    EXPECT_EQ(CarryOut(host, *run.outcome), 1);
    EXPECT_NE(host.screen().Dump().find("C:\\VRD\\LAUNCHER"), std::string::npos) << host.screen().Dump();
    EXPECT_TRUE(host.handOvers().empty());
    const std::string own = program == ProgramToRun::kSettings ? "SETTINGS.DAT" : "DRUGS.DAT";
    EXPECT_EQ(host.ReadFile(testing::DataPathOf(own)).size(), sound.at(own).size()) << "whole";
  }
}

}  // namespace
}  // namespace vrd
