#include "usagelog/log_dates.h"

#include <gtest/gtest.h>

namespace vrd {
namespace {

TEST(DateTextToNumber, ReadsThePiecesAtFixedPlaces) {
  struct Case {
    const char* text;
    int32_t number;
  } cases[] = {
      {"01-01-89", 890101},
      {"12-22-26", 261222},
      {"01-31-00", 131},  // year 00: the number has no year digits
      {"12-31-99", 991231},
      {"1-1-89  ", 92},      // still two dashes: "1-" is 1, "-8" is -8, "  " is 0
      {"01/01/89", 890101},  // the separators are never looked at
      {" 1- 2-03", 30102},   // leading blanks of a piece are skipped
      {"ab-cd-ef", 0},       // no digits gives 0
      {"01-01", 101},        // a missing piece counts 0
      {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(DateTextToNumber(c.text), c.number) << "text '" << c.text << "'";
}

TEST(ServiceDateToNumber, TakesTheLastTwoDigitsOfTheYear) {
  EXPECT_EQ(ServiceDateToNumber("12-22-2026"), 261222);
  EXPECT_EQ(ServiceDateToNumber("01-01-1989"), 890101);
  EXPECT_EQ(ServiceDateToNumber("03-04-2005"), 50304);
}

TEST(HasTwoDashes, NeedsASecondDashAfterTheFirst) {
  EXPECT_TRUE(HasTwoDashes("01-01-89"));
  EXPECT_TRUE(HasTwoDashes("--      "));
  EXPECT_FALSE(HasTwoDashes("010189  "));
  EXPECT_FALSE(HasTwoDashes("01-0189 "));
}

TEST(DateOrder, ReadsYearsThroughTheCenturyWindow) {
  // Each date comes before the next one in time.
  const int32_t inOrder[] = {-1, 890101, 991231, 0, 101, 131, 91231, 261222, 881231, 1000000};
  for (size_t i = 0; i + 1 < std::size(inOrder); ++i)
    EXPECT_TRUE(DateBefore(inOrder[i], inOrder[i + 1])) << inOrder[i] << " before " << inOrder[i + 1];
}

TEST(LogDateWindow, HoldsBothEndsAcrossTheCentury) {
  const LogDateWindow range(LogDateRange{991201, 131, "12-01-99", "01-31-00"});
  EXPECT_TRUE(range.Holds(991201));
  EXPECT_TRUE(range.Holds(991231));
  EXPECT_TRUE(range.Holds(101));
  EXPECT_TRUE(range.Holds(131));
  EXPECT_FALSE(range.Holds(991130));
  EXPECT_FALSE(range.Holds(201));
  EXPECT_FALSE(range.Holds(890101));
}

}  // namespace
}  // namespace vrd
