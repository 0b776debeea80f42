// A whole data set replaced all or nothing (DATAINIT, vrd-check --install): the intent list, the
// finishing at the next start, and runs cut off at every step of their way, after which the data
// folder holds the old set or the new set whole, never a mix.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "common/data_set_claim.h"
#include "common/lock_places.h"
#include "common/set_replacement.h"
#include "datacheck/vrd_check.h"
#include "host/fault_shim.h"
#include "host/posix_files.h"
#include "tests/datacheck/check_fixture.h"
#include "tests/support/program_run.h"
#include "tests/support/test_support.h"
#include "tools/standins/empty_data_set.h"

namespace vrd::testing {
namespace {

namespace fs = std::filesystem;

// The files of the folder, without what an interrupted replacement may leave beside the set
// (its NAME.new files and REPLACE.LST.part are leftovers that change no file of the set).
DataFiles SetIn(const std::string& folder) {
  DataFiles files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // The audit journal is no file of the set: a replacement keeps it and adds to it.
    if (name.ends_with(".new") || name.ends_with(".part") || name == "AUDIT.LOG") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[name] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

// The names whose bytes differ between two sets ("" when they are the same), for a failure
// that stays readable.
std::string Differences(const DataFiles& found, const DataFiles& expected) {
  std::string out;
  for (const auto& [name, bytes] : found)
    if (!expected.count(name) || expected.at(name) != bytes) out += " " + name;
  for (const auto& [name, bytes] : expected)
    if (!found.count(name)) out += " " + name + "(missing)";
  return out;
}

DataFiles EmptySet() {
  DataFiles files;
  for (const DataFileImage& f : EmptyDataSet()) files[f.name] = f.bytes;
  return files;
}

// Where a run cut off left the folder, once vrd-check has started on it (finishing what was
// made): "old" or "new", or what was found instead.
// True when every problem vrd-check's summary counts is a leftover of a replacement that never
// committed (a NAME.new beside the whole old set), which the next replacement removes.
bool OnlyLeftovers(const std::string& said) {
  const size_t summary = said.find("Summary: ");
  if (summary == std::string::npos) return false;
  const std::string line = said.substr(summary, said.find('\n', summary) - summary);
  const size_t kinds = line.rfind(": ");
  if (kinds == std::string::npos) return false;
  std::stringstream list(line.substr(kinds + 2));
  std::string kind;
  while (std::getline(list, kind, ','))
    if (kind.find("replacement-leftover ") != (kind[0] == ' ' ? 1u : 0u)) return false;
  return true;
}

std::string Settled(const std::string& folder, const DataFiles& oldSet, const DataFiles& newSet) {
  std::string said;
  const int status = RunCheck({"--data", folder}, &said);
  if (status != 0 && !(status == 1 && OnlyLeftovers(said)))
    return "vrd-check said " + std::to_string(status) + ": " + said;
  const DataFiles now = SetIn(folder);
  if (now == oldSet) return "old";
  if (now == newSet) return "new";
  std::string mix = "a mix:";
  for (const auto& [name, bytes] : now)
    mix += " " + name + (oldSet.count(name) && oldSet.at(name) == bytes ? "=old" : "=new");
  return mix;
}

// What DATAINIT's closing message says the set is: "old", "new", or "" where it says nothing
// about it (it cannot be told, or the run ended before it asked).
std::string Claimed(const std::string& screens) {
  const auto says = [&](const char* text) { return screens.find(text) != std::string::npos; };
  if (says("Nothing was replaced: the old data files are whole") || says("Nothing was changed")) return "old";
  if (says("The new set is made;") || says("A new, empty set of data files was created") ||
      says("The new set is in place"))
    return "new";
  return "";
}

TEST(ReplaceListTest, OnlyAWholeListOfPlainNamesIsRead) {
  EXPECT_EQ(ReplaceListText({"DRUGS.DAT", "drugs.dat"}), "DRUGS.DAT\ndrugs.dat\nEND\n");
  const struct {
    const char* text;
    bool whole;
  } cases[] = {
      {"DRUGS.DAT\nRXINDEX.DAT\nEND\n", true},
      {"END\n", true},
      {"DRUGS.DAT\nRXINDEX.DAT\n", false},      // cut short before its end
      {"DRUGS.DAT\nRXINDEX.DAT\nEN", false},    // cut in its end
      {"DRUGS.DAT\nEND\nMORE\n", false},        // something after its end
      {"../DRUGS.DAT\nEND\n", false},           // a name that leaves the folder
      {"..\nEND\n", false},
      {"\nEND\n", false},
      {"DRUGS\x01.DAT\nEND\n", false},
      {"", false},
  };
  for (const auto& c : cases) {
    std::vector<std::string> names;
    EXPECT_EQ(ParseReplaceList(c.text, &names).ok(), c.whole) << c.text;
  }
}

// A list left by a replacement cut off after its list: the next start renames what is still
// NAME.new and removes the list; while another terminal holds a new file it waits (kLocked)
// and changes nothing; a damaged list is never acted on.
TEST(FinishPendingReplacementTest, FinishesWhatTheListNamesAndNothingElse) {
  ScriptedHost host;
  const std::string dat = host.driveC() + "/VRD/DAT";
  WriteFiles(dat, {{"DRUGS.DAT", "old drugs"}, {"DRUGS.DAT.new", "new drugs"}, {"RXINDEX.DAT", "new index"},
                   {"DOCTORS.DAT", "old doctors"}, {"DOCTORS.DAT.new", "a leftover"}});
  WriteFiles(dat, {{"REPLACE.LST", ReplaceListText({"DRUGS.DAT", "RXINDEX.DAT"})}});
  EXPECT_TRUE(ReplacementUnfinished(host.paths(), dat));

  ASSERT_TRUE(host.HoldLockElsewhere("C:\\VRD\\DAT\\DRUGS.DAT.new", LockKind::kExclusive, kDataSetInUseByte, 1).ok());
  EXPECT_EQ(FinishPendingReplacement(host.paths(), dat).code(), Status::Code::kLocked);
  EXPECT_EQ(SetIn(dat).at("DRUGS.DAT"), "old drugs");  // short texts: a failure stays readable
  host.ReleaseLocksElsewhere();

  ASSERT_TRUE(FinishPendingReplacement(host.paths(), dat).ok());
  EXPECT_EQ(SetIn(dat), (DataFiles{{"DRUGS.DAT", "new drugs"}, {"RXINDEX.DAT", "new index"},
                                   {"DOCTORS.DAT", "old doctors"}}));
  EXPECT_FALSE(fs::exists(dat + "/REPLACE.LST"));
  EXPECT_TRUE(fs::exists(dat + "/DOCTORS.DAT.new")) << "a file the list does not name is not put in place";
  EXPECT_FALSE(ReplacementUnfinished(host.paths(), dat));

  WriteFiles(dat, {{"DRUGS.DAT.new", "newer"}, {"REPLACE.LST", "DRUGS.DAT\n"}});  // cut short
  const Status damaged = FinishPendingReplacement(host.paths(), dat);
  EXPECT_FALSE(damaged.ok());
  EXPECT_NE(damaged.message().find("REPLACE.LST"), std::string::npos) << damaged.message();
  EXPECT_EQ(SetIn(dat).at("DRUGS.DAT"), "new drugs");
}

// A program started while a replacement is half put in place finishes it before it opens a
// file; where another terminal is still at it, it waits with its message and then says so.
TEST(FinishPendingReplacementTest, AProgramStartingFinishesTheSetOrWaits) {
  ScriptedHost host;
  InstallParameters(host, TestParameters());
  const std::string dat = host.driveC() + "/VRD/DAT";
  DataFiles set = SampleFiles();
  WriteFiles(dat, set);
  WriteFiles(dat, {{"RXINDEX.DAT.new", EmptySet().at("RXINDEX.DAT")},
                   {"PRESFILE.DAT.new", EmptySet().at("PRESFILE.DAT")},
                   {"REPLACE.LST", ReplaceListText({"RXINDEX.DAT", "PRESFILE.DAT"})}});
  ASSERT_TRUE(host.HoldLockElsewhere("C:\\VRD\\DAT\\PRESFILE.DAT.new", LockKind::kExclusive, kDataSetInUseByte, 1).ok());
  {
    const ProgramRun run(ProgramToRun::kRxCopy, host, "{Snap:told}k");
    EXPECT_TRUE(run.BackAtLauncher());
    EXPECT_GT(host.pauses(), 0) << "it waited before it gave up";
    EXPECT_EQ(Row(run.Snap("told"), 5), "The data files are being replaced at another terminal (DATAINIT is running).");
    DataFiles left = SetIn(dat);
    EXPECT_EQ(left.erase("REPLACE.LST"), 1u);
    EXPECT_EQ(Differences(left, set), "") << "nothing renamed while another terminal holds the new files";
  }
  host.ReleaseLocksElsewhere();
  const ProgramRun run(ProgramToRun::kRxCopy, host, "");
  EXPECT_TRUE(run.ranOut()) << run.last().Dump();
  set["RXINDEX.DAT"] = EmptySet().at("RXINDEX.DAT");
  set["PRESFILE.DAT"] = EmptySet().at("PRESFILE.DAT");
  EXPECT_EQ(Differences(SetIn(dat), set), "");
  EXPECT_FALSE(fs::exists(dat + "/REPLACE.LST"));
}

// A list that is damaged cannot be finished: the program opens no file of the set and says so.
TEST(FinishPendingReplacementTest, AProgramRefusesASetLeftHalfReplacedThatCannotBeFinished) {
  ScriptedHost host;
  InstallParameters(host, TestParameters());
  const std::string dat = host.driveC() + "/VRD/DAT";
  WriteFiles(dat, SampleFiles());
  WriteFiles(dat, {{"DRUGS.DAT.new", "new"}, {"REPLACE.LST", "DRUGS.DAT\nRXIN"}});
  const ProgramRun run(ProgramToRun::kStocker, host, "{Snap:told}k");
  EXPECT_TRUE(run.BackAtLauncher());
  const Screen& told = run.Snap("told");
  EXPECT_EQ(Row(told, 5), "The data files were left half replaced, and they cannot be finished here:");
  EXPECT_NE(Row(told, 6).find("REPLACE.LST"), std::string::npos) << told.Dump();
  EXPECT_NE(Row(told, 6).find("the list is damaged"), std::string::npos) << told.Dump();
  EXPECT_EQ(Row(told, 9), "Nothing was opened. Show this to whoever looks after the data folder.");
  EXPECT_EQ(Differences(SetIn(dat), [] {
              DataFiles d = SampleFiles();
              d["REPLACE.LST"] = "DRUGS.DAT\nRXIN";
              return d;
            }()),
            "");
  std::string said;
  EXPECT_EQ(RunCheck({"--data", dat}, &said), 2);
  EXPECT_NE(said.find("left half replaced, and they cannot be finished here: " + dat +
                      "/REPLACE.LST: the list is damaged: it is cut short"),
            std::string::npos)
      << said;
}

// DATAINIT cut off at every step of its run (every call it makes to the files, from then on
// failing, as a kill -9 would end it there): afterwards the folder holds the old set or the new
// set whole, and vrd-check finds it clean.
TEST(SetReplacementKillTest, DataInitCutOffAtEveryStepLeavesTheOldSetOrTheNew) {
  const DataFiles oldSet = SampleFiles(), newSet = EmptySet();
  std::set<std::string> seen;
  int steps = 0;
  for (int cut = 0;; ++cut) {
    SCOPED_TRACE("cut at step " + std::to_string(cut));
    ScriptedHost host;
    InstallParameters(host, TestParameters());
    const std::string dat = host.driveC() + "/VRD/DAT";
    WriteFiles(dat, oldSet);
    host.AddFault({FileOp::kAny, "", cut, -1, Status::Code::kIoError});
    const std::string said = ProgramRun(ProgramToRun::kDataInit, host, "ykkk").Seen();
    const std::string settled = Settled(dat, oldSet, newSet);
    ASSERT_TRUE(settled == "old" || settled == "new") << settled;
    seen.insert(settled);
    // What DATAINIT said it left is what the folder holds.
    const std::string claim = Claimed(said);
    EXPECT_TRUE(claim == "" || claim == settled) << "told " << claim << ", found " << settled << "\n" << said;
    if (host.faultsHit() == 0) {
      EXPECT_EQ(settled, "new");
      steps = cut;
      break;
    }
  }
  RecordProperty("steps", steps);
  EXPECT_GE(steps, 50) << "the run has fewer steps than the sweep is meant to cover";
  EXPECT_EQ(seen, (std::set<std::string>{"old", "new"}));
}

// The same for vrd-check --install, over host paths that fail from a chosen call on.
TEST(SetReplacementKillTest, InstallCutOffAtEveryStepLeavesTheOldSetOrTheNew) {
  const DataFiles oldSet = SampleFiles(), newSet = EmptySet();
  int steps = 0;
  for (int cut = 0;; ++cut) {
    SCOPED_TRACE("cut at step " + std::to_string(cut));
    ScriptedHost scratch;  // a temporary folder
    const std::string dat = scratch.root() + "/DAT", incoming = scratch.root() + "/repaired";
    WriteFiles(dat, oldSet);
    WriteFiles(incoming, newSet);
    PosixHostPaths real;
    FaultList faults;
    faults.Add({FileOp::kAny, "", cut, -1, Status::Code::kIoError});
    FaultyHostPaths paths(real, faults);
    std::ostringstream o, e;
    check::RunVrdCheck({"--data", dat, "--install", incoming}, o, e, paths);
    const std::string settled = Settled(dat, oldSet, newSet);
    ASSERT_TRUE(settled == "old" || settled == "new") << settled << "\n" << e.str();
    if (faults.hits() == 0) {
      EXPECT_EQ(settled, "new");
      steps = cut;
      break;
    }
  }
  RecordProperty("steps", steps);
  EXPECT_GE(steps, 50);
}

TEST(InstallTest, PutsTheSetInPlaceAndKeepsTheOldOneBeside) {
  ScriptedHost scratch;
  const std::string dat = scratch.root() + "/DAT", incoming = scratch.root() + "/repaired";
  WriteFiles(dat, SampleFiles());
  WriteFiles(dat, {{"DRUSELOG.WRK", "work file"}});
  WriteFiles(incoming, EmptySet());
  std::string said;
  EXPECT_EQ(RunCheck({"--data", dat, "--install", incoming}, &said), 0) << said;
  DataFiles expected = EmptySet();
  expected["DRUSELOG.WRK"] = "work file";  // not a file of the set: left as it is
  EXPECT_EQ(Differences(SetIn(dat), expected), "");
  std::vector<std::string> kept;
  for (const auto& entry : fs::directory_iterator(scratch.root()))
    if (entry.path().filename().string().starts_with("DAT.old-")) kept.push_back(entry.path().string());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(Differences(SetIn(kept[0]), SampleFiles()), "");
  EXPECT_NE(said.find("The old set is kept in " + kept[0]), std::string::npos) << said;
  EXPECT_EQ(fs::path(kept[0]).filename().string().size(), std::string("DAT.old-20270103-001200").size());

  // For scripts: the check of the set put in place, then one JSON line for the install.
  DataFiles restored = SampleFiles();
  restored["TRANFILE.DAT"] = "";
  WriteFiles(incoming + "2", restored);
  EXPECT_EQ(RunCheck({"--json", "--data", dat, "--install", incoming + "2"}, &said), 0) << said;
  EXPECT_NE(said.find("{\"install\":{\"from\":\"" + incoming + "2\",\"into\":\"" + dat + "\",\"files\":[\"DOCTORS.DAT\","),
            std::string::npos)
      << said;
  restored["DRUSELOG.WRK"] = "work file";
  EXPECT_EQ(Differences(SetIn(dat), restored), "");
}

// The old set's folder is named by the clock of the host paths the tool is given.
TEST(InstallTest, TheOldSetsFolderIsNamedByTheHostsClock) {
  ScriptedHost host;
  host.SetToday({2027, 1, 3});
  host.SetClock(0, 12, 5, 60);
  const std::string dat = host.root() + "/DAT", incoming = host.root() + "/repaired";
  WriteFiles(dat, SampleFiles());
  WriteFiles(incoming, EmptySet());
  std::ostringstream o, e;
  EXPECT_EQ(check::RunVrdCheck({"--data", dat, "--install", incoming}, o, e, host.paths()), 0) << e.str();
  EXPECT_EQ(Differences(SetIn(dat + ".old-20270103-001205"), SampleFiles()), "");
}

// NAME.new files left by a replacement that never got its list are written over; a link among
// them is removed, never written through.
TEST(InstallTest, LeftoversOfAnEarlierRunAreReplacedAndLinksNeverFollowed) {
  ScriptedHost scratch;
  const std::string dat = scratch.root() + "/DAT", incoming = scratch.root() + "/repaired";
  WriteFiles(dat, SampleFiles());
  WriteFiles(incoming, EmptySet());
  WriteFiles(dat, {{"DRUGS.DAT.new", "a leftover"}, {"REPLACE.LST.part", "DRUGS"}});
  WriteFiles(scratch.root(), {{"elsewhere", "not the suite's"}});
  fs::create_symlink(scratch.root() + "/elsewhere", dat + "/RXINDEX.DAT.new");
  std::string said;
  EXPECT_EQ(RunCheck({"--data", dat, "--install", incoming}, &said), 0) << said;
  EXPECT_EQ(Differences(SetIn(dat), EmptySet()), "");
  std::ifstream elsewhere(scratch.root() + "/elsewhere");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(elsewhere), {}), "not the suite's");
  for (const auto& entry : fs::directory_iterator(dat))
    EXPECT_FALSE(entry.path().string().ends_with(".new") || entry.path().string().ends_with(".part")) << entry.path();
}

TEST(InstallTest, RefusedWhileAProgramHasTheSetOpenOrTheSetIsNotWhole) {
  ScriptedHost scratch;
  const std::string dat = scratch.root() + "/DAT", incoming = scratch.root() + "/repaired";
  WriteFiles(dat, SampleFiles());
  WriteFiles(incoming, EmptySet());
  const auto nothingChanged = [&] {
    EXPECT_EQ(Differences(SetIn(dat), SampleFiles()), "");
    for (const auto& entry : fs::directory_iterator(scratch.root()))
      EXPECT_FALSE(entry.path().filename().string().starts_with("DAT.old-")) << entry.path();
  };
  std::string said;
  {
    DriveMap drives;
    drives.currentDirectory = dat;
    PosixFileSystem files(drives);
    std::unique_ptr<File> stocker;  // STOCKER at another terminal
    ASSERT_TRUE(HoldDataSetInUse(files, "DRUGS.DAT", &stocker).ok());
    EXPECT_EQ(RunCheck({"--data", dat, "--install", incoming}, &said), 2);
    EXPECT_NE(said.find("leave the suite at every terminal first; nothing was changed"), std::string::npos) << said;
    nothingChanged();
  }
  fs::remove(incoming + "/DOCTORS.DAT");
  EXPECT_EQ(RunCheck({"--data", dat, "--install", incoming}, &said), 2);
  EXPECT_NE(said.find("holds no DOCTORS.DAT, which the data folder has"), std::string::npos) << said;
  nothingChanged();
  EXPECT_EQ(RunCheck({"--data", dat, "--install", dat}, &said), 2);
  EXPECT_NE(said.find("is the data folder itself"), std::string::npos) << said;
  nothingChanged();
  EXPECT_EQ(RunCheck({"--data", dat, "--install", scratch.root() + "/none"}, &said), 2);
  nothingChanged();
  EXPECT_EQ(RunCheck({"--data", dat, "--install", incoming, "--repair", scratch.root() + "/copy"}, &said), 2);
  nothingChanged();
}

}  // namespace
}  // namespace vrd::testing
