// vrd-export of every damaged set of vrd-check's table: written without a crash or a hang, the
// database sound (its foreign keys too, a dangling number kept only as it stands), and each
// damaged record vrd-check reports at a field or a link listed by the export at the same file
// and record.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <tuple>

#include "common/drug_record.h"
#include "common/prescription_records.h"
#include "common/set_replacement.h"
#include "tests/datacheck/damage_cases.h"
#include "tests/export/export_fixture.h"

namespace vrd::testing {
namespace {

// What vrd-check finds by walking the access paths (name order, slots, buckets, chains that
// join or loop, records no path reaches) and by judging values (label places, settings): the
// export reads every record by its number and follows no path but the directions' chains, so
// these are not its to list (a loop in a directions chain is).
const std::set<std::string> kPathAndValueKinds = {
    "name-order", "wrong-slot",        "slot-head",         "name-without-slot", "unreachable",
    "wrong-bucket", "chain-join",      "chain-loop",        "place-outside-label", "place-past-edge",
    "label-size", "setting-out-of-range",
};

// What vrd-check and the export find by the same routine of common/.
const std::set<std::string> kSharedRoutineKinds = {
    "text-zeroed",    "text-erased",         "text-control",         "place-erased", "item-not-printed",
    "patient-not-indexed", "replacement-leftover",
};

// A data set written into a data folder of the test's own, its database to go beside it.
struct SetFolder {
  SetFolder(const std::string& prefix, const DataFiles& files)
      : folder(prefix), data((folder.path() / "data").string()), db((folder.path() / "out.db").string()) {
    std::filesystem::create_directory(data);
    WriteDataFolder(data, files);
  }
  ExportRun ExportDatabase() const { return RunExport({"--data", data, "--sqlite", db}); }

  TemporaryFolder folder;
  const std::string data, db;
};

class DamagedSetTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedSetTest, IsExportedAsItStandsWithItsDamageListed) {
  DataFiles files = WithSettings(SampleFiles());
  GetParam().damage(files);
  const check::Report report = CheckFiles(files);
  const std::vector<Where> found = Places(report);
  const SetFolder set("vrd-export-damaged", files);
  const ExportRun run =
      RunExport({"--data", set.data, "--sqlite", set.db, "--csv", (set.folder.path() / "csv").string()});
  if (files.count("REPLACE.LST")) {
    // A replacement whose list cannot be finished leaves no set to read: every program of the
    // suite, vrd-check and the export refuse it, and nothing is written.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("the data files were left half replaced, and they cannot be finished here"),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(std::filesystem::exists(set.db));
    return;
  }
  ASSERT_TRUE(run.status == 0 || run.status == 1) << run.err;
  EXPECT_EQ(run.status == 1, !run.err.empty()) << run.err;
  EXPECT_EQ(Query(set.db, "PRAGMA integrity_check"), (Rows{{"ok"}}));
  EXPECT_EQ(Query(set.db, "PRAGMA foreign_key_check"), Rows{});
  const Rows listed = Query(set.db, "SELECT file, coalesce(record, 0) FROM damage");
  std::set<std::pair<std::string, int64_t>> places;
  for (const auto& row : listed) places.insert({*row[0], std::stoll(*row[1])});
  for (const auto& [file, record, kind] : found) {
    const bool directionsLoop = kind == "chain-loop" && file == "SIGEXT.DAT";
    if ((kPathAndValueKinds.count(kind) && !directionsLoop) || file == "SETTINGS.DAT") continue;
    EXPECT_TRUE(places.count({file, record})) << file << " record " << record << " (" << kind << ") not listed:\n"
                                              << run.err;
  }
  // What both find by the one routine is listed at the same field too.
  std::set<std::tuple<std::string, int64_t, std::string>> fields;
  for (const auto& row : Query(set.db, "SELECT file, coalesce(record, 0), field FROM damage"))
    fields.insert({*row[0], std::stoll(*row[1]), *row[2]});
  for (const check::Finding& f : report.Findings()) {
    if (!kSharedRoutineKinds.count(f.kind)) continue;
    EXPECT_TRUE(fields.count({f.file, f.record, f.field}))
        << f.file << " record " << f.record << " " << f.field << " (" << f.kind << ") not listed:\n" << run.err;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedSetTest, ::testing::ValuesIn(DamageCases()),
                         [](const auto& info) { return CaseName(info.param); });

TEST(DamagedSetTest, AReplacementLeftCommittedIsFinishedBeforeTheSetIsRead) {
  DataFiles files = WithSettings(SampleFiles());
  std::string drugs = files.at("DRUGS.DAT");
  PutFieldText(drugs, kDrugRecordLength, 28, drug_field::DrugName.at, "REPLACED NAME            ");
  files["DRUGS.DAT.new"] = drugs;
  files["REPLACE.LST"] = ReplaceListText({"DRUGS.DAT"});
  const SetFolder set("vrd-export-replaced", files);
  const ExportRun run = set.ExportDatabase();
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(std::filesystem::exists(set.data + "/REPLACE.LST"));
  EXPECT_FALSE(std::filesystem::exists(set.data + "/DRUGS.DAT.new"));
  EXPECT_EQ(Query(set.db, "SELECT drug_name FROM drugs WHERE record = 28"), (Rows{{"REPLACED NAME"}}));
}

TEST(DamagedSetTest, MissingFilesGiveEmptyTablesAndAreListedOnce) {
  DataFiles files = WithSettings(SampleFiles());
  files.erase("PATINDEX.DAT");
  files.erase("DOCTORS.DAT");
  const SetFolder set("vrd-export-missing", files);
  const ExportRun run = set.ExportDatabase();
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "vrd-export: PATINDEX.DAT: the file is missing\n"
            "vrd-export: DOCTORS.DAT: the file is missing\n");
  EXPECT_EQ(Query(set.db, "SELECT count(*) FROM doctors"), (Rows{{"0"}}));
  EXPECT_EQ(Query(set.db, "SELECT count(*) FROM prescriptions WHERE patient_record IS NULL AND doctor_record IS NULL"),
            Query(set.db, "SELECT count(*) FROM prescriptions"));
}

TEST(DamagedSetTest, TextLeftoversAndTranFileAreListedWithFileRecordAndField) {
  DataFiles files = WithSettings(SampleFiles());
  PutFieldText(files.at("PATIENTS.DAT"), kPatientRecordLength, 2, patient_field::LastName.at, std::string(20, '\0'));
  PutFieldText(files.at("PRESFILE.DAT"), kPrescriptionRecordLength, 3, prescription_field::Sig.at, "TAKE \x1b[2J");
  files.erase("TRANFILE.DAT");
  files["PRESFILE.DAT.part"] = "";
  const SetFolder set("vrd-export-text", files);
  const ExportRun run = set.ExportDatabase();
  EXPECT_EQ(run.status, 1);
  const std::string sig = "TAKE \\x1B[2J4H,PRN,PAIN," + std::string(84, ' ');
  EXPECT_EQ(run.err,
            "vrd-export: PRESFILE.DAT.part: the new PRESFILE.DAT of a replacement of the file that was never finished; "
            "PRESFILE.DAT is as it was before; nothing uses this file, which can be removed\n"
            "vrd-export: PATIENTS.DAT record 2 LastName: LastName is 20 zero bytes: what was there is lost; exported as "
            "it stands\n"
            "vrd-export: PRESFILE.DAT record 3 Sig: Sig holds \"" + sig +
                "\" (bytes the suite never writes in text); exported as it stands\n"
                "vrd-export: TRANFILE.DAT: the file is missing\n");
  // As the programs show it (zero bytes as blanks, trailing blanks cut); the damage row says what was there.
  EXPECT_EQ(Query(set.db, "SELECT last_name FROM patients WHERE record = 2"), (Rows{{""}}));
}

TEST(OddValuesTest, AreExportedExactlyOrAsNullAndListed) {
  DataFiles files = WithSettings(SampleFiles());
  std::string& drugs = files.at("DRUGS.DAT");
  for (size_t i = 0; i < 4; ++i) drugs[size_t(27) * kDrugRecordLength + 46 + i] = "\x00\x00\xc0\x7f"[i];  // NaN
  PutField32(files.at("PRESFILE.DAT"), kPrescriptionRecordLength, 2, prescription_field::IssueDate.at, 251340);
  PutFieldText(files.at("PATIENTS.DAT"), kPatientRecordLength, 1, patient_field::LastName.at, "CAF\x82, \"JR\"");
  const SetFolder set("vrd-export-odd", files);
  const ExportRun run = set.ExportDatabase();
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "vrd-export: DRUGS.DAT record 28 UnitCost: holds no number; exported as NULL\n"
            "vrd-export: PRESFILE.DAT record 2 IssueDate: 251340 is no date\n");
  EXPECT_EQ(Query(set.db, "SELECT unit_cost, unit_cost_e4 FROM drugs WHERE record = 28"),
            (Rows{{std::nullopt, std::nullopt}}));
  EXPECT_EQ(Query(set.db, "SELECT issue_date, issue_date_number FROM prescriptions WHERE record = 2"),
            (Rows{{std::nullopt, "251340"}}));
  EXPECT_EQ(Query(set.db, "SELECT last_name FROM patients WHERE record = 1"), (Rows{{"CAF\xC3\xA9, \"JR\""}}));
}

}  // namespace
}  // namespace vrd::testing
