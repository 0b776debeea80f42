// STOCKER when DRUGS.DAT is replaced or removed under it: at the save and at the pick the file
// it holds is found to be no longer the one at its path, nothing is written anywhere, the user
// is told, and after a key STOCKER goes back to LAUNCHER. Also what STOCKER says where DRUGS.DAT
// may only be read, or was cut short.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <functional>

#include "common/drug_file.h"
#include "inventory/stocker.h"
#include "tests/support/drug_fixture.h"
#include "tests/support/program_run.h"
#include "tests/support/test_support.h"

namespace vrd {
namespace {

using testing::Drug;
using testing::kDrugsPath;
using testing::Row;

constexpr const char* kPickAmoxil = "AMO{Enter}1{Enter}";
constexpr const char* kCountFifty = "150{Enter}";  // action 1, then the counted quantity

std::string Fixture() {
  return dataset::BuildDrugFile({Drug("AMOXIL 250", 3602, 1.0f, 'A'), Drug("AMPICILLIN", 10, 2.0f, 'P')});
}

struct Meddling {
  const char* name;
  void (*act)(ScriptedHost& host, const std::string& dosPath);
};

// The folder moved aside and a copy of the set put in its place, as a repaired set once was
// put in place by hand (`mv DAT DAT.before-repair; mkdir DAT; cp -p DAT.before-repair/* DAT/`).
void CopyOfTheFolderPutInItsPlace(ScriptedHost& host, const std::string& dosPath) {
  const std::filesystem::path folder = std::filesystem::path(host.HostPath(dosPath)).parent_path();
  const std::filesystem::path aside = folder.string() + ".before-repair";
  std::filesystem::rename(folder, aside);
  std::filesystem::copy(aside, folder);
}

void PrintTo(const Meddling& c, std::ostream* os) { *os << c.name; }

const Meddling kMeddlings[] = {
    {"ReplacedByACopy", [](ScriptedHost& h, const std::string& d) { h.ReplaceFileElsewhere(d); }},
    {"Removed", [](ScriptedHost& h, const std::string& d) { h.RemoveFileElsewhere(d); }},
    {"FolderRemoved", [](ScriptedHost& h, const std::string& d) { h.RemoveFolderElsewhere(d); }},
    {"FolderMovedAsideAndCopied", CopyOfTheFolderPutInItsPlace},
};

class StockerFileGone : public ::testing::TestWithParam<Meddling> {
 protected:
  StockerFileGone() {
    testing::InstallDrugFile(host, Fixture());
    // The file STOCKER opens stays reachable here, so that what it holds can be read after.
    std::filesystem::create_hard_link(host.HostPath(kDrugsPath), host.root() + "/old-DRUGS.DAT");
  }

  // The meddling, then the files as they stand: nothing after it may change any of them.
  std::function<void()> Meddle() {
    return [this] {
      GetParam().act(host, kDrugsPath);
      filesAfterMeddling = testing::FilesUnder(host.root());
    };
  }

  ScriptedHost host;
  std::map<std::string, std::string> filesAfterMeddling;
};

TEST_P(StockerFileGone, TheSaveIsRefusedToldAndStockerGoesBackToTheLauncher) {
  host.Type(std::string(kPickAmoxil) + kCountFifty);
  host.Then(Meddle());  // while "More Changes ?" waits
  const testing::ProgramRun run(testing::ProgramToRun::kStocker, host, "{Enter}{Snap:told}x");
  EXPECT_TRUE(run.BackAtLauncher());
  const std::string told = Row(run.Snap("told"), 22);
  EXPECT_EQ(told, "DRUGS.DAT was replaced or removed while STOCKER ran - NOT saved - Press any Key");
  EXPECT_TRUE(testing::ColorsAre(run.Snap("told"), 22, 1, int(told.size()), testing::kErrorFg, testing::kErrorBg));
  EXPECT_EQ(testing::FilesUnder(host.root()), filesAfterMeddling);
  EXPECT_EQ(filesAfterMeddling.at("old-DRUGS.DAT"), Fixture());
  EXPECT_EQ(host.keysLeft(), 0u);
}

TEST_P(StockerFileGone, APickIsRefusedToldAndStockerGoesBackToTheLauncher) {
  host.Type("AMO{Enter}");
  host.Then(Meddle());  // while the pick prompt waits
  const testing::ProgramRun run(testing::ProgramToRun::kStocker, host, "1{Enter}{Snap:told}x");
  EXPECT_TRUE(run.BackAtLauncher());
  EXPECT_EQ(Row(run.Snap("told"), 23), "DRUGS.DAT was replaced or removed while STOCKER ran - Press any Key");
  EXPECT_EQ(testing::FilesUnder(host.root()), filesAfterMeddling);
  EXPECT_EQ(host.keysLeft(), 0u);  // nothing more was asked
}

INSTANTIATE_TEST_SUITE_P(Ways, StockerFileGone, ::testing::ValuesIn(kMeddlings),
                         [](const ::testing::TestParamInfo<Meddling>& info) { return std::string(info.param.name); });

// Started again, STOCKER opens the file now at the path and saves into it.
TEST(StockerFileGoneAgain, StartedAgainItSavesIntoTheNewFile) {
  ScriptedHost host;
  testing::InstallDrugFile(host, Fixture());
  host.Type(std::string(kPickAmoxil) + kCountFifty);
  host.Then([&] { host.ReplaceFileElsewhere(kDrugsPath); });
  EXPECT_TRUE(testing::ProgramRun(testing::ProgramToRun::kStocker, host, "{Enter}x").BackAtLauncher());
  EXPECT_TRUE(
      testing::ProgramRun(testing::ProgramToRun::kStocker, host, std::string(kPickAmoxil) + kCountFifty + "{Enter}{Esc}")
          .BackAtLauncher());
  DrugRecord d;
  ASSERT_TRUE(ReadDrug(*testing::OpenDrugs(host), 28, &d).ok());
  EXPECT_EQ(d.QuantityOnHand, 50);
}

// A data folder STOCKER may not write is told at the pick, before anything is keyed; the user
// picks again or leaves. (On such a folder DRUGS.DAT is held for reading, and the exclusive lock
// of the pick is refused as not permitted: played here by that refusal; the first lock is the
// run's shared one on the data set.)
TEST(StockerReadOnly, AFileThatMayOnlyBeReadIsToldAtThePickBeforeAnythingIsKeyed) {
  ScriptedHost host;
  testing::InstallDrugFile(host, Fixture());
  host.AddFault({FileOp::kLock, "DRUGS.DAT", 1, -1, Status::Code::kNotPermitted});
  const testing::ProgramRun run(testing::ProgramToRun::kStocker, host,
                                std::string(kPickAmoxil) + "{Snap:told}x{Snap:again}{Esc}{Esc}");
  EXPECT_TRUE(run.BackAtLauncher());
  EXPECT_EQ(Row(run.Snap("told"), 23), "DRUGS.DAT may only be read here, so no change can be saved - Press any Key");
  EXPECT_EQ(Row(run.Snap("again"), 23), "Select Drug wanted (Press Enter to reshow Drugs) ?");
  EXPECT_EQ(Row(run.Snap("again"), 20), "");  // no action menu was shown
  EXPECT_EQ(host.ReadFile(kDrugsPath), Fixture());
}

// DRUGS.DAT cut short under STOCKER, before the drug's record: the save says so; the file
// is not made longer again.
TEST(StockerCutShort, ASaveIntoAFileCutShortIsToldAsSuch) {
  ScriptedHost host;
  testing::InstallDrugFile(host, Fixture());
  const std::string shortened = Fixture().substr(0, 28 * 82 + 40);  // AMPICILLIN (29) cut through
  host.Type("AMP{Enter}1{Enter}" + std::string(kCountFifty));
  host.Then([&] { std::filesystem::resize_file(host.HostPath(kDrugsPath), shortened.size()); });
  const testing::ProgramRun run(testing::ProgramToRun::kStocker, host, "{Enter}{Snap:told}x{Snap:asked}");
  EXPECT_EQ(Row(run.Snap("told"), 22), "The drug record was NOT saved: DRUGS.DAT was cut short - Press any Key");
  EXPECT_EQ(Row(run.Snap("asked"), 20), "More Changes ? N");
  EXPECT_EQ(host.ReadFile(kDrugsPath), shortened);

  // Cut short between the list and the pick: the pick says so, and nothing is written.
  ScriptedHost picking;
  testing::InstallDrugFile(picking, Fixture());
  picking.Type("AMP{Enter}");
  picking.Then([&] { std::filesystem::resize_file(picking.HostPath(kDrugsPath), shortened.size()); });
  const testing::ProgramRun pick(testing::ProgramToRun::kStocker, picking, "1{Enter}{Snap:told}x{Esc}{Esc}");
  EXPECT_EQ(Row(pick.Snap("told"), 23), "DRUGS.DAT was cut short: drug record 29 is not in it - Press any Key");
  EXPECT_TRUE(pick.BackAtLauncher());
  EXPECT_EQ(picking.ReadFile(kDrugsPath), shortened);
}

}  // namespace
}  // namespace vrd
