// DRUGS.DAT damaged one way at a time, by a change of bytes at a field: each kind of damage is
// reported at its record with its kind, and nothing else is.
#include <gtest/gtest.h>

#include <functional>

#include "common/drug_record.h"
#include "tests/datacheck/check_fixture.h"

namespace vrd::testing {
namespace {

constexpr size_t kLen = kDrugRecordLength;
constexpr const char* kDrugs = "DRUGS.DAT";

// One way to damage the drug file alone. The findings leave the file name out, as it is the same
// for each; the test adds it before comparing.
struct DrugDamage {
  const char* name;
  // Damages the drug file and gives the findings expected: (record, kind).
  std::function<std::vector<std::pair<int64_t, std::string>>(std::string& drugs)> damage;
};

// Slot 3 of letter A ("AC") holds a chain of several drugs in the sample; slot 26 of "A" ("AZ")
// holds AZITHROMYCIN; slot 1 of "Z" ("ZA") is empty.
const DrugDamage kDrugDamage[] = {
    {"link out of the file at a chain's end",
     [](std::string& d) {
       // The chain is walked before the link is changed, as the walk ends only at a zero link. As
       // the last drug has none after it, no other drug is lost.
       const auto chain = DrugChain(d, 'A', 3);
       PutField16(d, kLen, chain.back(), drug_field::NextDrug.at, 9000);
       return std::vector<std::pair<int64_t, std::string>>{{chain.back(), "link-out-of-range"}};
     }},
    {"link into the header and index records",
     [](std::string& d) {
       const auto chain = DrugChain(d, 'A', 3);
       PutField16(d, kLen, chain.back(), drug_field::NextDrug.at, 5);
       return std::vector<std::pair<int64_t, std::string>>{{chain.back(), "link-out-of-range"}};
     }},
    {"slot out of the file",
     [](std::string& d) {
       // Writes slot 1 in record 27, the index record of Z. The slot was empty, so no drug becomes
       // unreachable.
       PutField16(d, kLen, 'Z' - 63, 0, -4);
       return std::vector<std::pair<int64_t, std::string>>{{'Z' - 63, "link-out-of-range"}};
     }},
    {"chain that comes back to its first drug",
     [](std::string& d) {
       const auto chain = DrugChain(d, 'A', 3);
       // The last drug of the chain is the one reported, since its link closes the loop.
       PutField16(d, kLen, chain.back(), drug_field::NextDrug.at, int16_t(chain.front()));
       return std::vector<std::pair<int64_t, std::string>>{{chain.back(), "chain-loop"}};
     }},
    {"name below the one before it",
     [](std::string& d) {
       const auto chain = DrugChain(d, 'A', 3);
       // AC with blanks after it keeps the drug in its slot but sorts it before the first drug, so
       // only the order is wrong.
       PutFieldText(d, kLen, chain[1], drug_field::DrugName.at, "AC                       ");
       return std::vector<std::pair<int64_t, std::string>>{{chain[1], "name-order"}};
     }},
    {"drug renamed out of its slot",
     [](std::string& d) {
       const auto chain = DrugChain(d, 'A', 3);
       // The new name starts with AD, so it belongs in slot 4 and not slot 3; it still sorts last,
       // which keeps the order sound.
       PutFieldText(d, kLen, chain.back(), drug_field::DrugName.at, "ADZ                      ");
       return std::vector<std::pair<int64_t, std::string>>{{chain.back(), "wrong-slot"}};
     }},
    {"drug cut out of its chain",
     [](std::string& d) {
       const auto chain = DrugChain(d, 'A', 3);
       // Zero ends a chain, so the last drug is cut off while those before it stay linked.
       PutField16(d, kLen, chain[chain.size() - 2], drug_field::NextDrug.at, 0);
       return std::vector<std::pair<int64_t, std::string>>{{chain.back(), "unreachable"}};
     }},
    {"name with no slot",
     [](std::string& d) {
       // Slot 15 is the letter O, so this is the chain that holds the ZO names.
       const auto chain = DrugChain(d, 'Z', 15);
       PutFieldText(d, kLen, chain.back(), drug_field::DrugName.at, "Z~                       ");
       return std::vector<std::pair<int64_t, std::string>>{{chain.back(), "name-without-slot"}};
     }},
    {"empty slot pointing at a drug of another prefix",
     [](std::string& d) {
       PutField16(d, kLen, 'Z' - 63, 0, int16_t(DrugChain(d, 'A', 3).front()));
       return std::vector<std::pair<int64_t, std::string>>{{'Z' - 63, "slot-head"}};
     }},
    {"file of the header alone",
     [](std::string& d) {
       // Only record 1 is kept, so the first index record, 2, is the one reported missing.
       d.resize(kLen);
       return std::vector<std::pair<int64_t, std::string>>{{2, "index-missing"}};
     }},
    {"bytes after the last whole record",
     [](std::string& d) {
       // The count rounds down to whole records and is taken before the bytes are added, so the
       // partial one gets the next number.
       const int64_t records = int64_t(d.size() / kLen);
       d += std::string(10, 'x');
       return std::vector<std::pair<int64_t, std::string>>{{records + 1, "partial-record"}};
     }},
    {"empty file",
     [](std::string& d) {
       d.clear();
       return std::vector<std::pair<int64_t, std::string>>{{0, "file-empty"}};
     }},
};

class DrugDamageTest : public ::testing::TestWithParam<DrugDamage> {};

// The damage is done to a copy of the sample, and the whole set is checked, not just the drug
// file. The lists must be equal in length and order, so an extra finding in any file fails the
// case as surely as a missing one.
TEST_P(DrugDamageTest, IsReportedAtItsRecordAndNothingElse) {
  DataFiles files = SampleFiles();
  const auto expected = GetParam().damage(files.at(kDrugs));
  std::vector<Where> want;
  for (const auto& [record, kind] : expected) want.emplace_back(kDrugs, record, kind);
  EXPECT_EQ(Places(CheckFiles(files)), want);
}

INSTANTIATE_TEST_SUITE_P(Table, DrugDamageTest, ::testing::ValuesIn(kDrugDamage),
                         [](const auto& info) {
                           // A test name may hold only letters, digits and underscores, so blanks
                           // and apostrophes in the case's name become underscores.
                           std::string n = info.param.name;
                           for (char& c : n)
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

TEST(DrugCheckTest, AMissingFileIsReported) {
  DataFiles files = SampleFiles();
  files.erase(kDrugs);
  // A file that is not there is reported once, under record 0, and the prescriptions' drug numbers
  // add no findings of their own.
  EXPECT_EQ(Places(CheckFiles(files)), (std::vector<Where>{{kDrugs, 0, "file-missing"}}));
}

TEST(DrugCheckTest, ADamagedRecordIsNamedWithItsFieldAndWhatTheProgramsDo) {
  DataFiles files = SampleFiles();
  const auto chain = DrugChain(files.at(kDrugs), 'A', 3);
  PutField16(files.at(kDrugs), kLen, chain.back(), drug_field::NextDrug.at, 9000);
  // The findings are copied out, because the report they come from is gone at the end of this
  // statement.
  const auto findings = CheckFiles(files).Findings();
  // Stops the test here when the count is wrong, as the lines below read the first finding.
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].field, "NextDrug");
  EXPECT_NE(findings[0].what.find("9000"), std::string::npos) << findings[0].what;
  EXPECT_NE(findings[0].effect.find("cannot be found by name"), std::string::npos) << findings[0].effect;
}

}  // namespace
}  // namespace vrd::testing
