// The drug file: the name search over a small fixture, damaged chains, and rewriting a drug.
#include "common/drug_file.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/text.h"
#include "tests/support/drug_fixture.h"

namespace vrd {
namespace {

using testing::Drug;

// Records 28 on, in this order.
std::vector<dataset::DrugSpec> SmallFixture() {
  // The file order differs from the name order: the AB chain runs 29, 34, 28, so a sorted result
  // shows that the links were followed.
  return {Drug("ABILIFY 5MG"),    // 28
          Drug("ABACAVIR"),       // 29
          Drug("ACARBOSE"),       // 30
          Drug("O'NEILS BALM"),   // 31
          Drug("A BALM"),         // 32
          Drug("A-HYDROCORT"),    // 33
          Drug("ABILIFY 10MG")};  // 34
}

// These numbers follow the order of SmallFixture and must change with it.
constexpr int kAbilify5 = 28, kAbacavir = 29, kAcarbose = 30, kAbilify10 = 34;

struct SearchCase {
  const char* what;
  std::function<void(std::string&)> damage;  // changes the file's bytes; may be empty
  const char* text;
  bool notFound;
  std::vector<std::string> names;  // trimmed names of the list, in order
  // Counts the drug records read on the chain, including one that only ends the walk.
  int recordsRead;
  const char* problem;  // a piece of the problem line, "" for none
};

// The index record of a letter is its place in the alphabet plus 1, so A is record 2 and Z is 27,
// just before the first drug. Slots count from 1 and take two bytes: slot 2, for names in AB, lies
// at offset 2.
void PutIndexSlot(std::string& file, char letter, int slot, int16_t value) {
  testing::PutInt16At(file, letter - 'A' + 2, size_t(2 * (slot - 1)), value);
}

// notFound is true only when the index slot leads nowhere: AD ends without a read, while ABX reads
// all three AB drugs, matches none and still leaves it false. ABA reads ABACAVIR, then ABILIFY
// 10MG, which sorts past the text and ends the walk after two reads.
TEST(FindDrugs, SearchesTheSmallFixture) {
  // The damaged cases overwrite the link at offset 0 of a drug, or an index slot. Drugs found
  // before the bad link stay in the list: with 5000 in record 34, records 29 and 34 are listed and
  // the problem names 5000. In the loop case 29, 34 and 28 are read once each, and the return to
  // 29 is noticed without a fourth read.
  const std::vector<SearchCase> cases = {
      {"no drug begins with the two characters", {}, "AD", true, {}, 0, ""},
      {"the prefix exists but not the whole text", {}, "ABX", false, {}, 3, ""},
      {"chain in name order", {}, "AB", false, {"ABACAVIR", "ABILIFY 10MG", "ABILIFY 5MG"}, 3, ""},
      {"walk stops at the first name past the text, having read it", {}, "ABA", false, {"ABACAVIR"}, 2, ""},
      {"the apostrophe slot", {}, "O'", false, {"O'NEILS BALM"}, 1, ""},
      {"the blank slot", {}, "A B", false, {"A BALM"}, 1, ""},
      {"the hyphen slot", {}, "A-H", false, {"A-HYDROCORT"}, 1, ""},
      {"a chain that runs on into the next prefix stops by itself",
       [](std::string& f) { testing::PutInt16At(f, kAbilify5, 0, kAcarbose); },
       "AB",
       false,
       {"ABACAVIR", "ABILIFY 10MG", "ABILIFY 5MG"},
       4,
       ""},
      {"a chain that comes back on itself ends with a message",
       [](std::string& f) { testing::PutInt16At(f, kAbilify5, 0, kAbacavir); },
       "ABZ",
       false,
       {},
       3,
       "comes back to record 29"},
      {"a link beyond the file",
       [](std::string& f) { testing::PutInt16At(f, kAbilify10, 0, 5000); },
       "AB",
       false,
       {"ABACAVIR", "ABILIFY 10MG"},
       2,
       "record 5000 is out of range"},
      {"a link into the index records",
       [](std::string& f) { testing::PutInt16At(f, kAbacavir, 0, 3); },
       "AB",
       false,
       {"ABACAVIR"},
       1,
       "record 3 is out of range"},
      {"a negative slot",
       [](std::string& f) { PutIndexSlot(f, 'A', 2, -7); },
       "AB",
       false,
       {},
       0,
       "record -7 is out of range"},
  };
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedHost host;
    std::string file = dataset::BuildDrugFile(SmallFixture());
    // An empty std::function throws when called, so the undamaged cases skip it. The damage comes
    // before the install, which takes the finished bytes.
    if (c.damage) c.damage(file);
    testing::InstallDrugFile(host, file);
    auto drugs = testing::OpenDrugs(host);
    const DrugSearch s = FindDrugs(*drugs, c.text);
    EXPECT_EQ(s.notFound, c.notFound);
    std::vector<std::string> names;
    for (const DrugPickEntry& e : s.list.entries) names.push_back(TrimRight(e.DrugName));
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(s.recordsRead, c.recordsRead);
    // An empty text starts with the null character, so such a case goes to the other branch and
    // demands that no problem is reported.
    if (*c.problem) {
      EXPECT_NE(s.problem.find(c.problem), std::string::npos) << s.problem;
    } else {
      EXPECT_EQ(s.problem, "");
    }
    // The suffix takes 16 of the 79 columns, which leaves 63 for the problem.
    EXPECT_LE(s.problem.size(), 79u - 16u) << "leaves room for \" - Press any Key\"";
  }
}

// All 120 numbered drugs match, so only the limit can end the list. The ninetieth is read but not
// kept, and entry 88, counted from 0, is the eighty-ninth drug.
TEST(FindDrugs, ListKeepsEightyNineAndReadsTheNinetieth) {
  std::vector<dataset::DrugSpec> drugs = testing::NumberedDrugs("CAPTOPRIL", 120);
  drugs.push_back(Drug("CAPZASIN"));
  ScriptedHost host;
  testing::InstallDrugFile(host, dataset::BuildDrugFile(drugs));
  auto file = testing::OpenDrugs(host);
  const DrugSearch s = FindDrugs(*file, "CAPT");
  ASSERT_EQ(s.list.count(), 89);
  EXPECT_EQ(TrimRight(s.list.entries[88].DrugName), "CAPTOPRIL 089");
  EXPECT_EQ(s.list.entries[88].RecordNumber, dataset::DrugRecordNumber(88));
  EXPECT_EQ(s.recordsRead, 90);
  EXPECT_EQ(s.problem, "");
}

TEST(PrefixSlot, MapsSecondCharacters) {
  EXPECT_EQ(PrefixSlot('A'), 1);
  EXPECT_EQ(PrefixSlot('Z'), 26);
  EXPECT_EQ(PrefixSlot('\''), 27);
  EXPECT_EQ(PrefixSlot(' '), 28);
  EXPECT_EQ(PrefixSlot('-'), 29);
  // The characters next to the letter range, @ before A and [ after Z, have no slot, and lower
  // case is not folded to upper case. 0xc7 is negative where char is signed.
  for (char c : {'a', '0', '@', '[', '.', '\0', char(0xc7)}) EXPECT_EQ(PrefixSlot(c), kNoSlot) << int(c);
}

// Keeps the bytes as installed in original_, so that each test can compare the whole file after a
// write with what was there before.
class DrugWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    original_ = dataset::BuildDrugFile(SmallFixture());
    // Bytes no program here interprets must survive a rewrite.
    for (int i = 75; i < 82; ++i) original_[dataset::RecordOffset(kAbacavir, size_t(i))] = char(0xe0 + i);
    testing::InstallDrugFile(host_, original_);
    drugs_ = testing::OpenDrugs(host_);
  }
  // Members are destroyed in reverse order, so the open file goes before the host it was opened
  // on.
  ScriptedHost host_;
  std::string original_;
  std::unique_ptr<RecordFile> drugs_;
};

TEST_F(DrugWrite, RewritesOnlyTheChangedFields) {
  DrugRecord d;
  ASSERT_TRUE(ReadDrug(*drugs_, kAbacavir, &d).ok());
  d.QuantityOnHand = 77;
  ASSERT_TRUE(WriteDrug(*drugs_, kAbacavir, d).ok());
  const std::string after = host_.ReadFile(testing::kDrugsPath);
  // The loop below indexes both strings by the new size, so a difference in length has to stop the
  // test here.
  ASSERT_EQ(after.size(), original_.size());
  for (size_t i = 0; i < after.size(); ++i) {
    // The quantity is the four bytes 53 to 56, lowest first, so 77 changes to a value held wholly
    // in byte 53.
    const bool quantity = i >= dataset::RecordOffset(kAbacavir, 53) && i < dataset::RecordOffset(kAbacavir, 57);
    if (!quantity) {
      EXPECT_EQ(after[i], original_[i]) << "byte " << i;
    }
  }
  EXPECT_EQ(after[dataset::RecordOffset(kAbacavir, 53)], 77);
}

TEST_F(DrugWrite, RefusesRecordsThatAreNotDrugs) {
  DrugRecord d;
  ASSERT_TRUE(ReadDrug(*drugs_, kAbacavir, &d).ok());
  // The drugs are records 28 to 34, so 27 and 35 are the nearest numbers on either side that must
  // be refused.
  for (int n : {0, 1, 27, 35, -1}) {
    EXPECT_FALSE(WriteDrug(*drugs_, n, d).ok()) << n;
    EXPECT_FALSE(ReadDrug(*drugs_, n, &d).ok()) << n;
  }
  EXPECT_EQ(host_.ReadFile(testing::kDrugsPath), original_);
}

// A refused write must return the code of its fault and leave every byte as it was. For the failed
// flush only the returned status is checked, not what the file then holds.
TEST_F(DrugWrite, FailedWriteLeavesTheOldRecord) {
  for (Status::Code code : {Status::Code::kNoSpace, Status::Code::kNotPermitted, Status::Code::kIoError}) {
    host_.AddFault(FileFault{FileOp::kWrite, "DRUGS.DAT", 0, 1, code});
    DrugRecord d;
    ASSERT_TRUE(ReadDrug(*drugs_, kAbacavir, &d).ok());
    d.QuantityOnHand = 5;
    const Status s = WriteDrug(*drugs_, kAbacavir, d);
    EXPECT_EQ(s.code(), code);
    EXPECT_EQ(host_.ReadFile(testing::kDrugsPath), original_);
  }
  host_.AddFault(FileFault{FileOp::kSync, "DRUGS.DAT", 0, 1, Status::Code::kIoError});
  DrugRecord d;
  ASSERT_TRUE(ReadDrug(*drugs_, kAbacavir, &d).ok());
  d.QuantityOnHand = 5;
  EXPECT_FALSE(WriteDrug(*drugs_, kAbacavir, d).ok()) << "a failed flush is not reported as saved";
}

}  // namespace
}  // namespace vrd
