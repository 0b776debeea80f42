/*
 * Checks that the generated sample data agrees with itself when read through the suite's own
 * lookup code. Each fixture test writes the whole set to a fresh scripted host, opens the files it
 * needs and walks their records, looking each one up the way a program would. Counts gathered on
 * the way show that the set is varied enough, with many initials, years, refills and voided
 * prescriptions. A separate test compares sets in memory to show that the seed decides the bytes.
 */
#include "tools/dataset/sample_data_set.h"

#include <gtest/gtest.h>

#include <set>

#include "common/drug_file.h"
#include "common/prescription_lookup.h"
#include "common/text.h"
#include "tests/support/test_support.h"

namespace vrd {
namespace {

class SampleDataSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& [name, bytes] : dataset::SampleDataSet({})) host.WriteFile("C:\\VRD\\DAT\\" + name, bytes);
  }
  std::unique_ptr<RecordFile> Open(const std::string& name, size_t length) {
    std::unique_ptr<RecordFile> f;
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one. A failed open is reported with the file's name.
    EXPECT_TRUE(OpenRecordFile(host.files(), "C:\\VRD\\DAT\\" + name, OpenMode::kReadOnly, length, &f).ok()) << name;
    return f;
  }
  ScriptedHost host;
};

TEST_F(SampleDataSetTest, EveryDrugIsFoundByItsName) {
  auto drugs = Open("DRUGS.DAT", kDrugRecordLength);
  int64_t records = 0;
  ASSERT_TRUE(drugs->Count(&records).ok());
  // The first 27 records come before the first drug, so a file of 327 records is the smallest that
  // passes.
  EXPECT_GE(records - 27, 300);
  std::set<int> slots;
  std::set<char> letters;
  for (int n = kFirstDrugRecord; n <= records; ++n) {
    DrugRecord d;
    ASSERT_TRUE(ReadDrug(*drugs, n, &d).ok());
    const std::string name = Trim(d.DrugName);
    // The slot comes from the second character of the name, the initial from the first; both sets
    // are judged after the loop.
    slots.insert(PrefixSlot(name[1]));
    letters.insert(name[0]);
    const DrugSearch found = FindDrugs(*drugs, name);
    ASSERT_TRUE(found.problem.empty()) << found.problem;
    bool listed = false;
    // A search can list several drugs, so the record number decides whether this very drug was
    // among them.
    for (const auto& e : found.list.entries) listed = listed || e.RecordNumber == n;
    EXPECT_TRUE(listed) << name;
  }
  EXPECT_TRUE(slots.count(27) && slots.count(28) && slots.count(29)) << "apostrophe, blank and hyphen names";
  EXPECT_GE(letters.size(), 20u);
  // The pick list pages: more than 30 names begin with CE (thirty to a screen), fewer than the
  // list's 89.
  const DrugSearch ce = FindDrugs(*drugs, "CE");
  EXPECT_GT(ce.list.entries.size(), 30u);
  EXPECT_LE(ce.list.entries.size(), 89u);
}

TEST_F(SampleDataSetTest, EveryValidPrescriptionIsFoundWithItsPatient) {
  auto rxIndex = Open("RXINDEX.DAT", kRxIndexRecordLength);
  auto presFile = Open("PRESFILE.DAT", kPrescriptionRecordLength);
  auto patIndex = Open("PATINDEX.DAT", kPatientIndexRecordLength);
  auto patients = Open("PATIENTS.DAT", kPatientRecordLength);
  auto doctors = Open("DOCTORS.DAT", kDoctorRecordLength);
  std::vector<int32_t> patientMissing, doctorRenamed;
  Bytes b;
  ASSERT_TRUE(presFile->Read(1, &b).ok());
  // The header's next free record ends the walk: 5002 means that records 2 to 5001 are in use,
  // 5000 prescriptions.
  const int32_t next = DecodePrescriptionHeader(b).NextFreeRecord;
  EXPECT_EQ(next, 5002);
  int voided = 0, refills = 0;
  std::set<int> years;
  for (int32_t r = 2; r < next; ++r) {
    ASSERT_TRUE(presFile->Read(r, &b).ok());
    const PrescriptionRecord rx = DecodePrescriptionRecord(b);
    // Dates are numbers of the form YYMMDD without leading zeros: 991231 gives 99, and 115, which
    // is 01-15-00, gives 0. The set therefore holds two-digit years.
    years.insert(rx.IssueDate / 10000);
    // Counted before the status test, so refills of voided prescriptions are included.
    if (rx.CurrentRefill > 0) ++refills;
    // Any status but a blank counts as voided here, and such a record is left out of the lookups
    // below.
    if (rx.Status != ' ') {
      ++voided;
      continue;
    }
    const RxLookup found = LookupRx(*rxIndex, *presFile, rx.RxNumber);
    ASSERT_TRUE(found.found && found.problem.empty()) << rx.RxNumber;
    EXPECT_EQ(found.prescription.RxNumber, rx.RxNumber);
    const PatientLookup patient = ResolvePatient(*patIndex, *patients, rx.PatientNumber, PatientNumberCheck::kRequired);
    EXPECT_TRUE(patient.problem.empty()) << rx.RxNumber;
    // A missing patient is an answer and not a problem, so the number is collected and the whole
    // list compared at the end. One more or one fewer odd case then fails the test.
    if (!patient.found) patientMissing.push_back(rx.RxNumber);
    const DoctorLookup doctor = ResolveDoctor(doctors.get(), rx);
    ASSERT_TRUE(doctor.recordRead && doctor.problem.empty()) << rx.RxNumber;
    if (!doctor.nameMatched) doctorRenamed.push_back(rx.RxNumber);
  }
  // The two odd cases the demo shows, one each, in the last two records (the R/X numbers the
  // README gives): a doctor record whose name does not match, and a patient removed from the
  // index.
  EXPECT_EQ(doctorRenamed, std::vector<int32_t>{2125});
  EXPECT_EQ(patientMissing, std::vector<int32_t>{2126});
  EXPECT_GT(voided, 50);
  EXPECT_GT(refills, 1000);
  EXPECT_GE(years.size(), 20u) << "dates over many years, both sides of 2000";
  // Exact sizes pin the record counts: 200 patients, 20 doctors and 70 sig descriptions.
  EXPECT_EQ(host.ReadFile("C:\\VRD\\DAT\\PATIENTS.DAT").size(), 200u * kPatientRecordLength);
  EXPECT_EQ(host.ReadFile("C:\\VRD\\DAT\\DOCTORS.DAT").size(), 20u * kDoctorRecordLength);
  EXPECT_EQ(host.ReadFile("C:\\VRD\\DAT\\SIGDESC.DAT").size(), 70u * kSigDescRecordLength);
}

TEST(SampleDataSetSeedTest, TheSameSeedGivesTheSameBytes) {
  EXPECT_EQ(dataset::SampleDataSet({}), dataset::SampleDataSet({}));
  dataset::SampleSize other;
  other.seed = 7;
  // Guards the other direction: a generator that ignored its seed would pass the comparison above
  // but fail here.
  EXPECT_NE(dataset::SampleDataSet({}).at("PRESFILE.DAT"), dataset::SampleDataSet(other).at("PRESFILE.DAT"));
}

}  // namespace
}  // namespace vrd
