// The match rule against a prescription record's bytes: the listed drug's number and all 25
// characters of its name, not void, issued within the range with both ends included.
#include "usagelog/log_match_rule.h"

#include <gtest/gtest.h>

#include "common/prescription_records.h"
#include "common/text.h"

namespace vrd {
namespace {

// The name fills all 25 characters: 17 of text and 8 blanks, so a case can differ from it in the
// last blank alone.
const std::string kAmoxicillin = PadRight("AMOXICILLIN 250MG", 25);
const std::string kAtenolol = PadRight("ATENOLOL 50MG", 25);

struct Case {
  const char* what;
  int16_t drugNumber;
  std::string drugName;
  char status;
  int32_t issued;
  // An index into the list built in the test: 0 is drug 28, 1 is drug 31.
  int entry;  // the list entry it matches, or -1
};

TEST(MatchRuleTest, TakesTheListedDrugNotVoidWithinTheRange) {
  SelectedDrugList list;
  list.entries = {SelectedDrug{28, kAmoxicillin, 0}, SelectedDrug{31, kAtenolol, 0}};
  // Dates are numbers of year, month and day, and a leading zero drops out: 12-31-09 is 91231, one
  // day before 100101.
  const MatchRule rule(list, LogDateRange{100101, 261222, "01-01-10", "12-22-26"});
  const Case cases[] = {
      {"first entry", 28, kAmoxicillin, ' ', 150615, 0},
      {"second entry", 31, kAtenolol, ' ', 150615, 1},
      {"the range's first day", 28, kAmoxicillin, ' ', 100101, 0},
      {"the range's last day", 31, kAtenolol, ' ', 261222, 1},
      {"the day before the range", 28, kAmoxicillin, ' ', 91231, -1},
      {"the day after the range", 28, kAmoxicillin, ' ', 261223, -1},
      {"void", 28, kAmoxicillin, 'V', 150615, -1},
      {"another status mark is not void", 28, kAmoxicillin, 'X', 150615, 0},
      {"the name changed since", 28, PadRight("AMOXICILLIN 250MG CAP", 25), ' ', 150615, -1},
      {"a name differing in its last blank", 28, kAmoxicillin.substr(0, 24) + "X", ' ', 150615, -1},
      {"the name of one, the number of the other", 31, kAmoxicillin, ' ', 150615, -1},
      {"a drug not listed", 29, kAmoxicillin, ' ', 150615, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PrescriptionRecord rx;
    rx.DrugNumber = c.drugNumber;
    rx.DrugName = c.drugName;
    rx.Status = c.status;
    rx.IssueDate = c.issued;
    const Bytes bytes = EncodePrescriptionRecord(rx);
    // Stays -1 when the number is not listed or no entry matches. The two entries have different
    // drug numbers, so a record can match one at most.
    int matched = -1;
    if (rule.Listed(bytes.data()))
      for (size_t j = 0; j < rule.entries(); ++j)
        if (rule.Matches(bytes.data(), j)) matched = int(j);
    EXPECT_EQ(matched, c.entry);
    // Listed goes by the drug number alone: the void, out-of-range and renamed records of drug 28
    // still pass it and are turned down by Matches; only drug 29 stops here.
    EXPECT_EQ(rule.Listed(bytes.data()), c.drugNumber == 28 || c.drugNumber == 31);
  }
}

}  // namespace
}  // namespace vrd
