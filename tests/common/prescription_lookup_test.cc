// The R/X lookup, patient and doctor resolution, full directions and date texts,
// over files made by the data-set builder.
#include "common/prescription_lookup.h"

#include <gtest/gtest.h>

#include "common/date_text.h"
#include "common/mask_format.h"
#include "common/text.h"
#include "tests/support/rx_fixture.h"

namespace vrd {
namespace {

using dataset::PrescriptionFilesBuilder;
using dataset::SamplePrescription;
using testing::InstallFiles;
using testing::OpenData;

// 12345 leaves 45 and goes to bucket 46. For negative numbers the remainder is taken upwards from
// the floor, since that of C++ would be negative: -5 gives 95 and bucket 96, -101 gives 99 and
// bucket 100. Results thus stay within 1 to 100. The smallest number is written as a subtraction
// because 2147483648 does not fit an int.
TEST(RxBucket, NumberModHundredPlusOneWithFloorForNegatives) {
  const struct {
    int32_t rx;
    int bucket;
  } cases[] = {
      {0, 1},   {100, 1},  {1000, 1},   {99, 100},        {12345, 46},
      {-5, 96}, {-100, 1}, {-101, 100}, {2147483647, 48}, {-2147483647 - 1, 53},
  };
  for (const auto& c : cases) EXPECT_EQ(RxBucket(c.rx), c.bucket) << c.rx;
}

TEST(DateNumberToText, MonthDayYearWithZerosForTheYears2000To2009) {
  // The number reads year, month, day, with leading zeros lost: 105 is 000105 and gives 01-05-00.
  // Negative numbers keep their blanks, so -5 is laid out as four blanks and "-5" before it is cut
  // into pairs. Seven digits do not fit and give asterisks.
  const struct {
    int32_t date;
    const char* text;
  } cases[] = {
      {890101, "01-01-89"}, {261222, "12-22-26"}, {105, "01-05-00"}, {91231, "12-31-09"},
      {0, "00-00-00"},      {991231, "12-31-99"}, {-5, "  --5-  "},  {1234567, "**-**-**"},
  };
  for (const auto& c : cases) EXPECT_EQ(DateNumberToText(c.date), c.text) << c.date;
}

// Every date of six places is written digit by digit: the same text as the "######" mask with
// its blanks as zeros, for each of them, and the same through either call.
TEST(DateNumberToText, EveryDateOfSixPlacesAsTheMaskGivesIt) {
  int wrong = 0;
  // Stops after five wrong dates, so that a broken routine does not report up to a million
  // failures.
  for (int32_t n = 0; n <= 999999 && wrong < 5; ++n) {
    std::string six = Masked("######", int(n));
    for (char& c : six)
      if (c == ' ') c = '0';
    // Year, month and day are turned round: 261222 becomes 12-22-26.
    const std::string expected = six.substr(2, 2) + "-" + six.substr(4, 2) + "-" + six.substr(0, 2);
    // PutDateText fills just these eight places with no terminator after them, so the length is
    // given wherever a string is made from it.
    char put[8];
    PutDateText(n, put);
    if (DateNumberToText(n) != expected || std::string(put, 8) != expected) {
      ADD_FAILURE() << n << ": " << DateNumberToText(n) << " / " << std::string(put, 8) << ", not " << expected;
      ++wrong;
    }
  }
}

// A test adds records to files, calls Install to put the built files on the host, and only then
// looks them up. What is added after Install is not seen by the host.
class LookupTest : public ::testing::Test {
 protected:
  void Install() { InstallFiles(host, files.Build()); }
  // Opens both files anew for each call. The index supplies the first record of the number's
  // bucket and the walk then follows the links in PRESFILE.DAT.
  RxLookup Lookup(int32_t rx) {
    auto index = OpenData(host, "RXINDEX.DAT", kRxIndexRecordLength);
    auto pres = OpenData(host, "PRESFILE.DAT", kPrescriptionRecordLength);
    return LookupRx(*index, *pres, rx);
  }
  ScriptedHost host;
  PrescriptionFilesBuilder files;
};

// 205 and 105 both fall in bucket 6, so they share a chain, which runs in the order of adding. The
// walk must pass the other number and the voided 105, and stop before the second valid 105. The
// units dispensed tell the two valid ones apart.
TEST_F(LookupTest, FirstValidRecordAlongTheChainWins) {
  files.AddPrescription(SamplePrescription(205));  // same bucket, other number
  const int64_t voided = files.AddVoided(SamplePrescription(105));
  PrescriptionRecord valid = SamplePrescription(105);
  valid.UnitsDispensed = 77;
  const int64_t wanted = files.AddPrescription(valid);
  PrescriptionRecord later = SamplePrescription(105);
  later.UnitsDispensed = 88;
  files.AddPrescription(later);
  Install();
  const RxLookup r = Lookup(105);
  ASSERT_TRUE(r.found);
  EXPECT_EQ(r.recordNumber, wanted);
  EXPECT_NE(r.recordNumber, voided);
  EXPECT_EQ(r.prescription.UnitsDispensed, 77);
  // Record 1 is the header, so the first prescription added is record 2.
  EXPECT_EQ(Lookup(205).recordNumber, 2);
}

// 42, 142 and 242 all share bucket 43, while 43 itself belongs to the empty bucket 44.
TEST_F(LookupTest, NotFoundCases) {
  files.AddVoided(SamplePrescription(42));
  files.AddPrescription(SamplePrescription(142));
  Install();
  EXPECT_FALSE(Lookup(42).found);   // only a voided record with the number
  EXPECT_FALSE(Lookup(242).found);  // chain ends
  EXPECT_FALSE(Lookup(43).found);   // bucket empty
  // A number that is simply absent is no problem; the text is kept for damaged files.
  EXPECT_TRUE(Lookup(42).problem.empty());
}

TEST_F(LookupTest, ANegativeNumberIsFoundInItsFloorBucket) {
  files.AddPrescription(SamplePrescription(-5));
  Install();
  EXPECT_TRUE(Lookup(-5).found);
  // Bucket 96 is the entry at offset 95 * 4, a 32-bit number with its low byte first, and it holds
  // record 2.
  EXPECT_EQ(files.Build()["RXINDEX.DAT"].substr(95 * 4, 4), std::string("\x02\x00\x00\x00", 4));
}

TEST_F(LookupTest, BrokenChainsEndTheWalkWithAProblem) {
  // The three prescriptions become records 2, 3 and 4. Numbers 1 and 101 share bucket 2, and
  // number 2 is alone in bucket 3.
  const int64_t a = files.AddPrescription(SamplePrescription(1));
  const int64_t b = files.AddPrescription(SamplePrescription(101));
  files.Prescription(b).NextInChain = int32_t(a);  // loops back
  files.AddPrescription(SamplePrescription(2));
  files.Prescription(4).NextInChain = 99;  // beyond the file
  files.SetBucketHead(4, 1);               // points at the header
  Install();
  // 201 falls in bucket 2 but matches neither record there, so the walk goes 2, 3 and back to 2. A
  // number that is present would be found before the loop is met. In the same way 102 runs through
  // record 4 to the link to 99.
  const RxLookup loop = Lookup(201);
  EXPECT_FALSE(loop.found);
  EXPECT_EQ(loop.problem, "PRESFILE.DAT chain comes back to record 2");
  const RxLookup beyond = Lookup(102);
  EXPECT_FALSE(beyond.found);
  EXPECT_EQ(beyond.problem, "PRESFILE.DAT link to record 99 lies outside the file (4 records)");
  EXPECT_FALSE(Lookup(3).found);
  EXPECT_NE(Lookup(3).problem, "");
}

class ResolveTest : public LookupTest {
 protected:
  PatientLookup Patient(int16_t number, PatientNumberCheck check) {
    PrescriptionRecord rx = SamplePrescription(1);
    rx.PatientNumber = number;
    return ResolvePatient(host.files(), Catalogue(), rx, check);
  }
  DataFileCatalogue Catalogue() {
    // Lists by hand just the files that the resolving functions are tested with, all in the test
    // data directory.
    DataFileCatalogue c;
    for (const char* name : {"PATINDEX.DAT", "PATIENTS.DAT", "DOCTORS.DAT", "SIGEXT.DAT", "SIGDESC.DAT", "LABEL.DAT"})
      c.entries.push_back({name, std::string(testing::kDataDir) + name});
    return c;
  }
};

TEST_F(ResolveTest, PatientThroughTheIndexWithAndWithoutTheNumberCheck) {
  files.AddPatient(3, "DOE", "JANE");
  PatientRecord stranger;
  stranger.PatientNumber = 9;
  stranger.LastName = PadRight("OTHER", 20);
  files.SetPatientIndex(4, files.AddPatientRecord(stranger));  // index 4 -> a patient numbered 9
  files.SetPatientIndex(5, 0);
  files.SetPatientIndex(6, 40);  // beyond PATIENTS.DAT
  Install();
  const PatientLookup jane = Patient(3, PatientNumberCheck::kRequired);
  ASSERT_TRUE(jane.found);
  EXPECT_EQ(jane.patient.LastName, PadRight("DOE", 20));
  // With the check required, the number in the record must be the one asked for; without it,
  // whatever record the index points to is taken.
  EXPECT_FALSE(Patient(4, PatientNumberCheck::kRequired).found);
  EXPECT_TRUE(Patient(4, PatientNumberCheck::kNone).found);
  EXPECT_EQ(Patient(4, PatientNumberCheck::kNone).patient.LastName, PadRight("OTHER", 20));
  EXPECT_FALSE(Patient(5, PatientNumberCheck::kNone).found);
  // Each of these must leave a text in problem as well as not being found. For patient 5, whose
  // index entry is 0, only the missing patient is checked above.
  for (int16_t n : {int16_t(6), int16_t(0), int16_t(-1), int16_t(77)}) {
    const PatientLookup bad = Patient(n, PatientNumberCheck::kNone);
    EXPECT_FALSE(bad.found) << n;
    EXPECT_NE(bad.problem, "") << n;
  }
}

// First and last name are joined by a blank and compared with the given name over the shorter
// length. "AB CDEFG" and "AB CDE" agree in six characters, while "AB CDX" differs in the sixth. A
// blank name on either side leaves nothing to compare and so matches. Case counts.
TEST(DoctorNameCheck, ComparesTheShorterTrimmedLength) {
  const struct {
    const char* first;
    const char* last;
    const char* given;
    bool match;
  } cases[] = {
      {"AB", "CDEFG", "AB CDE", true}, {"AB", "CDX", "AB CDE", false}, {"AB", "CDEFG", "", true},
      {"", "", "ANYONE", true},        {"ab", "CDE", "AB CDE", false}, {"  AB ", "CDE", "  AB CDE  ", true},
  };
  for (const auto& c : cases) {
    const DoctorRecord d = PrescriptionFilesBuilder::Doctor(c.first, c.last, "", "", "", "");
    EXPECT_EQ(DoctorNameMatches(d, PadRight(c.given, 35)), c.match) << c.first << "/" << c.last << "/" << c.given;
  }
}

TEST_F(ResolveTest, DoctorMismatchGivesUnknownAddressAndTelephoneOnly) {
  files.AddDoctor(PrescriptionFilesBuilder::Doctor("AB", "CDX", "1 MAIN ST", "TOWN", "555-1234", "REG000001"));
  Install();
  PrescriptionRecord rx = SamplePrescription(1);
  rx.DoctorName = PadRight("AB CDE", 35);
  const DoctorLookup d = ResolveDoctor(host.files(), Catalogue(), rx);
  EXPECT_TRUE(d.recordRead);
  EXPECT_FALSE(d.nameMatched);
  EXPECT_EQ(d.doctor.AddressLine1, PadRight("UNKNOWN", 30));
  EXPECT_EQ(d.doctor.AddressLine2, PadRight("UNKNOWN", 30));
  EXPECT_EQ(d.doctor.Telephone, PadRight("UNKNOWN", 14));
  // The name and registration number stay as read; only the address lines and the telephone are
  // replaced.
  EXPECT_EQ(d.doctor.LastName, PadRight("CDX", 20));
  EXPECT_EQ(d.doctor.RegistrationNumber, "REG000001");

  // The file holds one doctor, so neither number leads to a record. Here the last name becomes
  // UNKNOWN too, and problem says why.
  for (int16_t n : {int16_t(0), int16_t(2)}) {
    rx.DoctorNumber = n;
    const DoctorLookup missing = ResolveDoctor(host.files(), Catalogue(), rx);
    EXPECT_FALSE(missing.recordRead);
    EXPECT_EQ(missing.doctor.LastName, PadRight("UNKNOWN", 20));
    EXPECT_EQ(missing.doctor.Telephone, PadRight("UNKNOWN", 14));
    EXPECT_NE(missing.problem, "");
  }
}

TEST_F(ResolveTest, FullDirectionsKeepInnerBlanksAndStopOnBadChains) {
  PrescriptionRecord rx = SamplePrescription(1);
  rx.Sig = PadRight("  TAB,PO,", 105);
  rx.SigExtension = files.AddSigExtensionChain({"WITH,FOOD,", "AT,BEDTIME,"});
  // The first chain took extension records 1 and 2, so this one is 3 and 4, and the next line
  // links 4 back to 3.
  const int32_t loop = files.AddSigExtensionChain({"ONE,", "TWO,"});
  files.SetNextExtension(loop + 1, loop);
  Install();
  const Directions d = FullDirections(host.files(), Catalogue(), rx);
  // The 105 places of the Sig are joined to the extensions before the outer blanks are trimmed.
  // Two leading blanks go, leaving 7 characters and 96 blanks, then 28 places for the first
  // extension; only the last one loses its padding.
  EXPECT_EQ(d.text, "TAB,PO," + std::string(96, ' ') + PadRight("WITH,FOOD,", 28) + "AT,BEDTIME,");
  EXPECT_EQ(d.problem, "");

  rx.SigExtension = loop;
  const Directions looped = FullDirections(host.files(), Catalogue(), rx);
  // Each record of the loop is used once, and the text gathered before the loop was noticed is
  // kept.
  EXPECT_EQ(looped.text, "TAB,PO," + std::string(96, ' ') + PadRight("ONE,", 28) + "TWO,");
  EXPECT_EQ(looped.problem, "SIGEXT.DAT chain comes back to record 3");
  // A link outside the file leaves the directions with the Sig alone, and a problem is reported.
  rx.SigExtension = 50;
  EXPECT_EQ(FullDirections(host.files(), Catalogue(), rx).text, "TAB,PO,");
  EXPECT_NE(FullDirections(host.files(), Catalogue(), rx).problem, "");
}

TEST_F(ResolveTest, SigTableIsTheFirstSeventyRecordsInOrder) {
  // Two more than the table takes: records 71 and 72 must be left out without an error.
  for (int k = 1; k <= 72; ++k) files.AddAbbreviation("A" + std::to_string(k), "WORD" + std::to_string(k));
  Install();
  SigTable table;
  ASSERT_TRUE(LoadSigTable(host.files(), Catalogue(), &table).ok());
  ASSERT_EQ(table.size(), 70u);
  EXPECT_EQ(table[0].Abbreviation, "A1  ");
  EXPECT_EQ(table[69].Expansion, PadRight("WORD70", 20));
}

}  // namespace
}  // namespace vrd
