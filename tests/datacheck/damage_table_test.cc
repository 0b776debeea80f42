// Each kind of damage the checker knows, made by a change of bytes at a field of the sample set:
// reported at its file and record with its kind, with exactly the consequences it has, and
// nothing else; and the sound sets reported clean.
#include <gtest/gtest.h>

#include "common/drug_record.h"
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
