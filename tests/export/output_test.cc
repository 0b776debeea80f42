// Where vrd-export writes: beside the place and put there whole, an existing output replaced
// only with --force, a folder of other files never replaced, and nothing left when nothing
// could be written.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "common/lock_places.h"
#include "export/vrd_export.h"
#include "host/fault_shim.h"
#include "host/posix_files.h"
#include "tests/datacheck/check_fixture.h"
#include "tests/datacheck/damage_cases.h"
#include "tests/export/export_fixture.h"

namespace vrd::testing {
namespace {

// Sorted because a directory is listed in no particular order, while the tests compare the result
// with lists written in alphabetical order.
std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

void WriteText(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

// Every test gets a fresh temporary folder with the data set in "data". Outputs go beside it in
// the same folder, so listing that folder shows both the outputs and any work files left behind.
class ExportOutputTest : public ::testing::Test {
 protected:
  ExportOutputTest() : folder("vrd-export-output"), data((folder.path() / "data").string()) {
    std::filesystem::create_directory(data);
    WriteDataFolder(data, WithSettings(SampleFiles()));
  }
  std::string At(const std::string& name) const { return (folder.path() / name).string(); }
  // Declared before data, whose path is built from it in the constructor's initializer list.
  TemporaryFolder folder;
  std::string data;
};

TEST_F(ExportOutputTest, AnExistingOutputIsReplacedOnlyWithForce) {
  WriteText(At("out.db"), "not a database");
  std::filesystem::create_directory(At("csv"));
  WriteText(At("csv/drugs.csv"), "old");
  // No table of the export has this name, yet it does not stop --force: unlike the notes.txt of
  // the next test, it goes away with the old folder.
  WriteText(At("csv/old_table.csv"), "old");

  ExportRun run = RunExport({"--data", data, "--sqlite", At("out.db")});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "vrd-export: " + At("out.db") + " exists already; --force replaces it\n");
  run = RunExport({"--data", data, "--csv", At("csv")});
  EXPECT_EQ(run.status, 2);

  run = RunExport({"--data", data, "--sqlite", At("out.db"), "--csv", At("csv"), "--force"});
  EXPECT_EQ(run.status, 0) << run.err;
  // Query throws if the file is not a database, so this also proves that the text written above
  // was replaced. The stock_value view must give one row for each drug.
  EXPECT_EQ(Query(At("out.db"), "SELECT count(*) FROM drugs"), Query(At("out.db"), "SELECT count(*) FROM stock_value"));
  const std::vector<std::string> csv = NamesIn(At("csv"));
  EXPECT_EQ(std::count(csv.begin(), csv.end(), "old_table.csv"), 0);  // the old export went whole
  EXPECT_EQ(std::count(csv.begin(), csv.end(), "prescriptions.csv"), 1);
  EXPECT_EQ(NamesIn(folder.path()), (std::vector<std::string>{"csv", "data", "out.db"}));
}

TEST_F(ExportOutputTest, AFolderHoldingOtherFilesOrAFolderInPlaceOfTheDatabaseIsNeverReplaced) {
  std::filesystem::create_directory(At("csv"));
  WriteText(At("csv/notes.txt"), "keep me");
  std::filesystem::create_directory(At("db-folder"));
  ExportRun run = RunExport({"--data", data, "--csv", At("csv"), "--force"});
  EXPECT_EQ(run.status, 2);
  // The refusal names the file that stood in the way, and the listing below shows that the file is
  // still there.
  EXPECT_NE(run.err.find("notes.txt"), std::string::npos) << run.err;
  EXPECT_EQ(NamesIn(At("csv")), (std::vector<std::string>{"notes.txt"}));
  run = RunExport({"--data", data, "--sqlite", At("db-folder"), "--force"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(NamesIn(folder.path()), (std::vector<std::string>{"csv", "data", "db-folder"}));
}

TEST_F(ExportOutputTest, ANewOutputTakesTheUmaskAndAReplacedOneKeepsItsMode) {
  // With mask 027 a new file gets 0666 less the mask, 0640, and a new folder 0777 less the mask,
  // 0750. The mask belongs to the whole process, so it is put back at the end; the checks between
  // are EXPECTs, which do not leave the test early and skip that.
  const mode_t before = umask(027);
  EXPECT_EQ(RunExport({"--data", data, "--sqlite", At("new.db"), "--csv", At("csv")}).status, 0);
  EXPECT_EQ(std::filesystem::status(At("new.db")).permissions(), std::filesystem::perms(0640));
  EXPECT_EQ(std::filesystem::status(At("csv")).permissions(), std::filesystem::perms(0750));
  EXPECT_EQ(std::filesystem::status(At("csv/drugs.csv")).permissions(), std::filesystem::perms(0640));
  // 0600 differs from the 0640 that a new file would get under this mask, so finding it after the
  // second run shows that the mode was carried over from the old file.
  std::filesystem::permissions(At("new.db"), std::filesystem::perms(0600));
  EXPECT_EQ(RunExport({"--data", data, "--sqlite", At("new.db"), "--force"}).status, 0);
  EXPECT_EQ(std::filesystem::status(At("new.db")).permissions(), std::filesystem::perms(0600));
  umask(before);
}

TEST_F(ExportOutputTest, NothingIsLeftWhenNothingCouldBeWritten) {
  // A set that cannot be found, a folder that cannot be written.
  ExportRun run = RunExport({"--data", At("no-such-folder"), "--sqlite", At("out.db")});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("no-such-folder"), std::string::npos) << run.err;
  // Here the data set is good and the folder meant to hold the output is missing. The run must not
  // create that folder, as the listing below checks.
  run = RunExport({"--data", data, "--sqlite", At("no-such-folder/out.db")});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(NamesIn(folder.path()), (std::vector<std::string>{"data"}));
}

// A CSV file that cannot be written, or an output that cannot be put on disk or renamed into
// place, is told with its reason; the old output is as it was and no work is left beside it.
TEST_F(ExportOutputTest, AFailingStepOfTheOutputLeavesTheOldOne) {
  // Each case makes one kind of file operation fail. The first three strike a CSV file as it is
  // opened, written or synced; the last strikes the rename that puts the finished folder in place.
  const struct {
    FileOp op;
    const char* named;
  } cases[] = {
      {FileOp::kOpen, "drugs.csv"},
      {FileOp::kWrite, "drugs.csv"},
      {FileOp::kSync, "drugs.csv"},
      {FileOp::kRename, "/csv"},
  };
  for (const auto& c : cases) {
    // Each case starts again from an old export of one file with known text, so a change made by
    // one case cannot hide or cause a failure in the next.
    std::filesystem::remove_all(At("csv"));
    std::filesystem::create_directory(At("csv"));
    WriteText(At("csv/drugs.csv"), "old");
    PosixHostPaths real;
    FaultList faults;
    faults.Add({c.op, c.named, 0, -1, Status::Code::kIoError});
    // The real file operations are wrapped, so everything but the planted fault happens on disk
    // and the checks below can look at the actual folders.
    FaultyHostPaths paths(real, faults);
    std::ostringstream out, err;
    EXPECT_EQ(exporting::RunVrdExport({"--data", data, "--csv", At("csv"), "--force"}, out, err, paths), 2)
        << c.named << ": " << err.str();
    // Status 2 alone could come from some other failure. A hit shows that the planted fault was
    // really reached.
    EXPECT_GE(faults.hits(), 1) << c.named;
    EXPECT_NE(err.str().find("input/output error"), std::string::npos) << err.str();
    EXPECT_EQ(NamesIn(At("csv")), std::vector<std::string>{"drugs.csv"}) << c.named;
    EXPECT_EQ(FileBytes(At("csv/drugs.csv")), "old") << c.named;
    EXPECT_EQ(NamesIn(folder.path()), (std::vector<std::string>{"csv", "data"})) << c.named << ": work left";
  }
}

TEST_F(ExportOutputTest, ASetBeingReplacedAtAnotherTerminalIsNotRead) {
  // DATAINIT (or a repair) holds the in-use byte of DRUGS.DAT exclusively while it replaces
  // the files: an open file of its own here, as another terminal's would be.
  DriveMap drives;
  drives.currentDirectory = data;
  PosixFileSystem fs(drives);
  std::unique_ptr<File> drugs;
  ASSERT_TRUE(fs.Open("DRUGS.DAT", OpenMode::kReadWriteExisting, &drugs).ok());
  const Status locked = drugs->Lock(LockKind::kExclusive, kDataSetInUseByte, 1);
  // Without record locks the conflict cannot be set up, so the test is skipped rather than failed.
  if (locked.code() == Status::Code::kNoLocks) GTEST_SKIP() << "this file system keeps no record locks";
  ASSERT_TRUE(locked.ok()) << locked.message();
  const ExportRun run = RunExport({"--data", data, "--sqlite", At("out.db")});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("being replaced at another terminal"), std::string::npos) << run.err;
  EXPECT_EQ(NamesIn(folder.path()), (std::vector<std::string>{"data"}));
  // Closing the file gives up the lock. The same command then succeeds, which shows that the lock
  // alone was the reason for the refusal.
  drugs.reset();
  EXPECT_EQ(RunExport({"--data", data, "--sqlite", At("out.db")}).status, 0);
}

// Each refusal is compared as a whole message, with status 2. Giving --data alone is refused for
// want of an output, whatever the folder named, and an option given twice is an error rather than
// the last one winning.
TEST(ExportCommandLine, RefusesWhatItCannotDo) {
  const struct {
    std::vector<std::string> args;
    const char* err;
  } cases[] = {
      {{}, "vrd-export: say where to write: --sqlite OUT.db or --csv DIR; see 'vrd-export --help'\n"},
      {{"--sqlite"}, "vrd-export: --sqlite needs a file name; see 'vrd-export --help'\n"},
      {{"--csv", "a", "--csv", "b"}, "vrd-export: --csv is given twice; see 'vrd-export --help'\n"},
      {{"--data", "x"}, "vrd-export: say where to write: --sqlite OUT.db or --csv DIR; see 'vrd-export --help'\n"},
  };
  for (const auto& c : cases) {
    const ExportRun run = RunExport(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, c.err);
  }
  EXPECT_EQ(RunExport({"--bogus"}).status, 2);
  // Asked-for help is not an error: it goes to the normal output with status 0.
  const ExportRun help = RunExport({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--sqlite OUT.db"), std::string::npos);
}

}  // namespace
}  // namespace vrd::testing
