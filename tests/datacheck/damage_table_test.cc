// Each kind of damage the checker knows, made by a change of bytes at a field of the sample set:
// reported at its file and record with its kind, with exactly the consequences it has, and
// nothing else; and the sound sets reported clean.
#include <gtest/gtest.h>

#include <sstream>
#include <tuple>

#include "common/drug_record.h"
#include "common/parameter_record.h"
#include "common/prescription_records.h"
#include "tests/datacheck/damage_cases.h"
#include "tools/standins/empty_data_set.h"

namespace vrd::testing {
namespace {

class DamageTableTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamageTableTest, IsReportedAtItsRecordWithItsConsequencesOnly) {
  DataFiles files = SampleFiles();
  const std::vector<Where> want = GetParam().damage(files);
  EXPECT_EQ(Places(CheckFiles(files)), want);
}

INSTANTIATE_TEST_SUITE_P(Table, DamageTableTest, ::testing::ValuesIn(DamageCases()),
                         [](const auto& info) { return CaseName(info.param); });

TEST(DamageTableTest, AMissingFileIsReported) {
  DataFiles files = SampleFiles();
  files.erase("DRUGS.DAT");
  EXPECT_EQ(Places(CheckFiles(files)), (std::vector<Where>{{"DRUGS.DAT", 0, "file-missing"}}));
}

TEST(DamageTableTest, AFindingNamesItsFieldTheValueFoundAndWhatTheProgramsDo) {
  DataFiles files = SampleFiles();
  const auto chain = DrugChain(files.at("DRUGS.DAT"), 'A', 3);
  PutField16(files.at("DRUGS.DAT"), kDrugRecordLength, chain.back(), drug_field::NextDrug.at, 9000);
  const auto findings = CheckFiles(files).Findings();
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].field, "NextDrug");
  EXPECT_NE(findings[0].what.find("9000"), std::string::npos) << findings[0].what;
  EXPECT_NE(findings[0].effect.find("cannot be found by name"), std::string::npos) << findings[0].effect;
}

// Text no program shows is not looked at: a voided prescription, a continuation no chain uses.
TEST(DamageTableTest, TextNoProgramShowsIsNotReported) {
  DataFiles files = SampleFiles();
  std::string& pres = files.at("PRESFILE.DAT");
  size_t voided = kPrescriptionRecordLength;
  while (pres[voided + prescription_field::Status.at] != 'V') voided += kPrescriptionRecordLength;
  pres.replace(voided + prescription_field::DrugName.at, 25, 25, '\0');
  files.at("SIGEXT.DAT") += std::string(kSigExtRecordLength, '\0');
  EXPECT_EQ(Places(CheckFiles(files)), std::vector<Where>{});
}

TEST(DamageTableTest, ATextFindingNamesTheFieldsWhatTheyHoldAndWhatTheProgramsShow) {
  DataFiles files = SampleFiles();
  std::string& doctors = files.at("DOCTORS.DAT");
  doctors.replace(2, 40, 40, '\0');            // record 1: LastName, FirstName and the start of AddressLine1
  doctors[kDoctorRecordLength + 40] = '\x07';  // record 2: a bell in AddressLine1
  const auto findings = CheckFiles(files).Findings();
  ASSERT_EQ(findings.size(), 2u);
  EXPECT_EQ(findings[0].field, "LastName, FirstName, AddressLine1");
  EXPECT_EQ(findings[0].kind, "text-zeroed");
  EXPECT_NE(findings[0].what.find("LastName is 20 zero bytes; FirstName is 15 zero bytes; AddressLine1 holds "),
            std::string::npos)
      << findings[0].what;
  EXPECT_NE(findings[0].effect.find("RXCOPY shows them"), std::string::npos) << findings[0].effect;
  EXPECT_NE(findings[0].effect.find("as blanks"), std::string::npos) << findings[0].effect;
  EXPECT_EQ(findings[1].kind, "text-control");
  EXPECT_NE(findings[1].what.find("\\x07"), std::string::npos) << findings[1].what;
  EXPECT_NE(findings[1].effect.find("code-page symbol"), std::string::npos) << findings[1].effect;
}

TEST(DamageTableTest, TranfileIsListedByItsLength) {
  DataFiles files = SampleFiles();
  files.at("TRANFILE.DAT") = std::string(1234, 'T');
  std::ostringstream text;
  const check::Report report = CheckFiles(files);
  report.WriteText(text, "C:\\DATA");
  EXPECT_EQ(Places(report), std::vector<Where>{});
  EXPECT_NE(text.str().find("TRANFILE.DAT: 1,234 bytes read, no problem"), std::string::npos) << text.str();
}

// Every byte no path may hold, in either directory field, at its start, middle or end: the
// field is named, and nothing else is found.
TEST(DamageTableTest, EveryControlByteInADirectoryFieldIsNamed) {
  for (const auto& [field, at, value] :
       {std::tuple{"DataDirectory", 0, "C:\\VRD\\DAT\\"}, std::tuple{"ProgramDirectory", 20, "C:\\VRD\\"}})
    for (const char bad : {'\0', '\x01', '\t', '\n', '\r', '\x1b', '\x1f', '\x7f'})
      for (const size_t place : {size_t(0), size_t(3), std::string(value).size()}) {
        DataFiles files = WithSettings(SampleFiles());
        std::string text = std::string(value) + std::string(20 - std::string(value).size(), ' ');
        text[place] = bad;
        PutFieldText(files["SETTINGS.DAT"], kParameterRecordLength, 1, size_t(at), text);
        const auto findings = CheckFiles(files).Findings();
        ASSERT_EQ(findings.size(), 1u) << field << " " << int(bad) << " at " << place;
        EXPECT_EQ(findings[0].field, field);
        EXPECT_EQ(findings[0].kind, "directory-control-byte");
        EXPECT_NE(findings[0].what.find("at place " + std::to_string(place + 1)), std::string::npos)
            << findings[0].what;
      }
}

TEST(CleanSetTest, TheSampleSetWithItsSettingsIsClean) {
  const check::Report report = CheckFiles(WithSettings(SampleFiles()));
  EXPECT_EQ(Places(report), std::vector<Where>{});
  EXPECT_GT(report.recordsRead(), 1000);
}

TEST(CleanSetTest, TheNewEmptySetOfDatainitIsClean) {
  DataFiles files;
  for (const auto& image : EmptyDataSet()) files[image.name] = image.bytes;
  EXPECT_EQ(Places(CheckFiles(files)), std::vector<Where>{});
}

}  // namespace
}  // namespace vrd::testing
