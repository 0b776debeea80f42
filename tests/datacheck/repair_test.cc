// --repair over every damaged set of the table, in real folders: the checked files keep every
// byte; what is rebuilt checks clean in the copy and the programs' own lookups find every drug
// by its name and every valid prescription by its R/X number there; what cannot be rebuilt is
// kept and listed. A folder that is not new or empty is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/data_set_claim.h"
#include "common/drug_file.h"
#include "common/parameter_record.h"
#include "common/prescription_lookup.h"
#include "common/text.h"
#include "datacheck/data_check.h"
#include "datacheck/data_set.h"
#include "datacheck/vrd_check.h"
#include "host/fault_shim.h"
#include "host/posix_files.h"
#include "tests/datacheck/damage_cases.h"

namespace vrd::testing {
namespace {

namespace fs = std::filesystem;

class TempFolder final {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "vrd-repair-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempFolder() { fs::remove_all(path_); }
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

DataFiles ReadFiles(const std::string& folder) {
  DataFiles files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

std::vector<Where> CheckFolder(const std::string& folder) {
  std::unique_ptr<check::DataSet> set;
  PosixHostPaths paths;
  EXPECT_TRUE(check::DataSet::InFolder(paths, folder, &set).ok());
  check::Report report;
  check::CheckDataSet(*set, report);
  return Places(report);
}

// The programs' lookups in the copy: FindDrugs for every drug with an index slot, LookupRx for
// every valid prescription.
void ExpectEverythingFound(const std::string& folder) {
  DriveMap drives;
  drives.currentDirectory = folder;
  PosixFileSystem files(drives);
  std::unique_ptr<RecordFile> drugs, rxIndex, presFile;
  ASSERT_TRUE(OpenRecordFile(files, "DRUGS.DAT", OpenMode::kReadOnly, kDrugRecordLength, &drugs).ok());
  ASSERT_TRUE(OpenRecordFile(files, "RXINDEX.DAT", OpenMode::kReadOnly, kRxIndexRecordLength, &rxIndex).ok());
  ASSERT_TRUE(OpenRecordFile(files, "PRESFILE.DAT", OpenMode::kReadOnly, kPrescriptionRecordLength, &presFile).ok());
  int64_t records = 0;
  ASSERT_TRUE(drugs->Count(&records).ok());
  for (int n = kFirstDrugRecord; n <= records; ++n) {
    DrugRecord drug;
    ASSERT_TRUE(ReadDrug(*drugs, n, &drug).ok());
    const std::string name = Trim(drug.DrugName);
    const DrugSearch found = FindDrugs(*drugs, name);
    bool listed = false;
    for (const auto& e : found.list.entries) listed = listed || e.RecordNumber == n;
    EXPECT_TRUE(listed && found.problem.empty()) << "drug record " << n << " " << name << ": " << found.problem;
  }
  ASSERT_TRUE(presFile->Count(&records).ok());
  Bytes raw;
  for (int64_t n = 2; n <= records; ++n) {
    ASSERT_TRUE(presFile->Read(n, &raw).ok());
    const PrescriptionRecord rx = DecodePrescriptionRecord(raw);
    if (rx.Status != ' ') continue;
    const RxLookup found = LookupRx(*rxIndex, *presFile, rx.RxNumber);
    EXPECT_TRUE(found.found && found.problem.empty())
        << "R/X " << rx.RxNumber << " of record " << n << ": " << found.problem;
  }
}

class RepairTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(RepairTest, MendsWhatDerivesFromTheRecordsAndListsTheRest) {
  const DamageCase& c = GetParam();
  DataFiles files = SampleFiles();
  const std::vector<Where> found = c.damage(files);
  TempFolder work;
  WriteFiles(work / "set", files);
  std::string said;
  if (files.count("REPLACE.LST")) {
    // A replacement that cannot be finished leaves no set to read: nothing is copied from it.
    EXPECT_EQ(RunCheck({"--data", work / "set", "--repair", work / "copy"}, &said), 2) << said;
    EXPECT_NE(said.find("left half replaced"), std::string::npos) << said;
    EXPECT_EQ(ReadFiles(work / "set"), files) << "the checked files are never changed";
    EXPECT_FALSE(fs::exists(work / "copy"));
    return;
  }
  EXPECT_EQ(RunCheck({"--data", work / "set", "--repair", work / "copy"}, &said), 1) << said;
  EXPECT_EQ(ReadFiles(work / "set"), files) << "the checked files are never changed";
  switch (c.mend) {
    case Mend::kRebuilt:
      EXPECT_EQ(CheckFolder(work / "copy"), std::vector<Where>{}) << said;
      ExpectEverythingFound(work / "copy");
      break;
    case Mend::kListed:
      EXPECT_EQ(CheckFolder(work / "copy"), found);
      EXPECT_NE(said.find("Not mended"), std::string::npos) << said;
      break;
    case Mend::kNotCopied:
      EXPECT_EQ(CheckFolder(work / "copy"), std::vector<Where>{});
      EXPECT_FALSE(fs::exists(work / "copy/SETTINGS.DAT"));
      break;
    case Mend::kLeftBehind:
      EXPECT_EQ(CheckFolder(work / "copy"), std::vector<Where>{});
      for (const auto& [file, record, kind] : found) EXPECT_FALSE(fs::exists(work / ("copy/" + file))) << file;
      break;
    case Mend::kOwnTest: break;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, RepairTest, ::testing::ValuesIn(DamageCases()),
                         [](const auto& info) { return CaseName(info.param); });

// A drug file of its header alone gets its 26 index records back, empty; the drugs the
// prescriptions name are gone, which the check of the copy still says.
TEST(RepairTest, ADrugFileWithoutItsIndexGetsAnEmptyIndex) {
  DataFiles files = SampleFiles();
  files.at("DRUGS.DAT").resize(kDrugRecordLength);
  TempFolder work;
  WriteFiles(work / "set", files);
  EXPECT_EQ(RunCheck({"--data", work / "set", "--repair", work / "copy"}), 1);
  const DataFiles copy = ReadFiles(work / "copy");
  EXPECT_EQ(copy.at("DRUGS.DAT"), files.at("DRUGS.DAT") + std::string(26 * kDrugRecordLength, '\0'));
  for (const auto& [file, record, kind] : CheckFolder(work / "copy"))
    EXPECT_EQ(std::make_pair(file, kind), std::make_pair(std::string("PRESFILE.DAT"), std::string("drug-out-of-range")))
        << record;
}

TEST(RepairFolderTest, OnlyANewOrEmptyFolderTakesTheCopy) {
  TempFolder work;
  WriteFiles(work / "set", SampleFiles());
  WriteFiles(work / "full", {{"NOTES.TXT", "keep me"}});
  std::ofstream(work / "plain") << "a file";
  std::string said;
  EXPECT_EQ(RunCheck({"--data", work / "set", "--repair", work / "full"}, &said), 2);
  EXPECT_NE(said.find("is not empty"), std::string::npos) << said;
  EXPECT_EQ(ReadFiles(work / "full"), (DataFiles{{"NOTES.TXT", "keep me"}}));
  EXPECT_EQ(RunCheck({"--data", work / "set", "--repair", work / "plain"}), 2);
  EXPECT_EQ(RunCheck({"--data", work / "set", "--repair", work / "no/such/parent"}), 2);

  fs::create_directory(work / "empty");
  EXPECT_EQ(RunCheck({"--data", work / "set", "--repair", work / "empty"}, &said), 0) << said;
  DataFiles copied = ReadFiles(work / "empty");
  EXPECT_EQ(copied, SampleFiles()) << "a sound set is copied byte for byte";
}

// A repair whose copy cannot be made (a file of it not created, written, put on disk or renamed
// into place) says why, and leaves the folder it was given as it was and the set untouched.
TEST(RepairFolderTest, AFailingStepOfTheCopyTellsWhyAndLeavesTheFolderEmpty) {
  const struct {
    FileOp op;
    const char* reason;
  } cases[] = {
      {FileOp::kOpen, "no space left on device"},
      {FileOp::kWrite, "no space left on device"},
      {FileOp::kSync, "input/output error"},
      {FileOp::kRename, "input/output error"},
  };
  for (const auto& c : cases) {
    TempFolder work;
    WriteFiles(work / "set", SampleFiles());
    fs::create_directory(work / "empty");
    PosixHostPaths real;
    FaultList faults;
    const bool full = c.op == FileOp::kOpen || c.op == FileOp::kWrite;
    faults.Add({c.op, "/empty/", 0, -1, full ? Status::Code::kNoSpace : Status::Code::kIoError});
    FaultyHostPaths paths(real, faults);
    std::ostringstream o, e;
    EXPECT_EQ(check::RunVrdCheck({"--data", work / "set", "--repair", work / "empty"}, o, e, paths), 2);
    EXPECT_GE(faults.hits(), 1);
    EXPECT_NE(e.str().find("vrd-check: no repaired copy was made: "), std::string::npos) << e.str();
    EXPECT_NE(e.str().find(c.reason), std::string::npos) << e.str();
    EXPECT_TRUE(fs::is_empty(work / "empty")) << e.str();
    EXPECT_EQ(ReadFiles(work / "set"), SampleFiles());
  }
}

}  // namespace
}  // namespace vrd::testing

namespace vrd::testing {
namespace {

// The locks of the several-terminals rules: a check reads beside a running program; a repair
// does not start while one runs; neither runs while DATAINIT replaces the files.
TEST(RepairLockTest, ARepairWaitsForNoProgramAndACheckForNoReplacing) {
  TempFolder work;
  WriteFiles(work / "set", SampleFiles());
  DriveMap drives;
  drives.currentDirectory = work / "set";
  PosixFileSystem files(drives);
  std::string said;
  {
    std::unique_ptr<File> program;  // RXCOPY holds the set in use
    ASSERT_TRUE(HoldDataSetInUse(files, "RXINDEX.DAT", &program).ok());
    EXPECT_EQ(RunCheck({"--data", work / "set"}), 0);
    EXPECT_EQ(RunCheck({"--data", work / "set", "--repair", work / "copy"}, &said), 2);
    EXPECT_NE(said.find("running on this data set"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(work / "copy/DRUGS.DAT"));
  }
  {
    std::vector<std::unique_ptr<File>> datainit;  // DATAINIT replacing the files
    ASSERT_TRUE(TakeDataSetForReplacing(files, {"DRUGS.DAT", "RXINDEX.DAT"}, &datainit).ok());
    EXPECT_EQ(RunCheck({"--data", work / "set"}, &said), 2);
    EXPECT_NE(said.find("being replaced"), std::string::npos) << said;
  }
  EXPECT_EQ(RunCheck({"--data", work / "set", "--repair", work / "copy"}), 0);
}

// SETTINGS.DAT is read as the programs read it: never while it is being saved.
TEST(RepairLockTest, SettingsBeingSavedAreNotRead) {
  TempFolder work;
  DataFiles files = WithSettings(SampleFiles());
  WriteFiles(work / "set", files);
  DriveMap drives;
  drives.currentDirectory = work / "set";
  PosixFileSystem fs(drives);
  std::unique_ptr<File> saving;  // SETTINGS at another terminal, in the middle of its save
  ASSERT_TRUE(fs.Open("SETTINGS.DAT", OpenMode::kReadWriteExisting, &saving).ok());
  ASSERT_TRUE(saving->Lock(LockKind::kExclusive, 0, kParameterRecordLength).ok());
  std::string said;
  EXPECT_EQ(RunCheck({"--data", work / "set"}, &said), 1);
  EXPECT_NE(said.find("SETTINGS.DAT stayed in use at another terminal"), std::string::npos) << said;
  saving.reset();
  EXPECT_EQ(RunCheck({"--data", work / "set"}), 0);
}

}  // namespace
}  // namespace vrd::testing
