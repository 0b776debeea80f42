/*
 * Checks both directions between numbers and text: NumberToText writes without a zero before the
 * point, and ValueOfText reads text back, taking what it can instead of failing. Rounding to whole
 * numbers is checked along with the reading.
 */
#include "common/number_text.h"

#include <gtest/gtest.h>

namespace vrd {
namespace {

TEST(NumberToTextTest, WritesRealsAsTheSuiteShowsThem) {
  struct Case {
    double value;
    // Picks the float overload, which keeps 7 significant digits where double keeps 16: 12345678
    // becomes 12345680 as a single.
    bool single;
    const char* text;
  };
  const Case cases[] = {
      {0.5, true, ".5"},
      {-0.5, true, "-.5"},
      {3, true, "3"},
      {0, true, "0"},
      {1.2345, true, "1.2345"},
      {2.5, false, "2.5"},
      {0.1, true, ".1"},
      {0.1, false, ".1"},
      {1234567, true, "1234567"},
      {12345678, true, "12345680"},
      {4.255, true, "4.255"},
      {-1234.5, false, "-1234.5"},
      {0.0005, false, ".0005"},
      {100.0 / 3.0, false, "33.33333333333334"},
      {100.0f / 3.0f, true, "33.33333"},
  };
  for (const auto& c : cases) {
    const std::string got = c.single ? NumberToText(float(c.value)) : NumberToText(c.value);
    EXPECT_EQ(got, c.text) << c.value << (c.single ? " (single)" : " (double)");
  }
  EXPECT_EQ(NumberToText(-12), "-12");
  EXPECT_EQ(NumberToText(int16_t(7)), "7");
}

TEST(ValueOfTextTest, SkipsBlanksAndStopsAtTheFirstOtherCharacter) {
  struct Case {
    const char* text;
    double value;
  };
  // Blanks are skipped even between digits, so " 1 2" is 12; a second point or a later minus ends
  // the number, and no digits give 0.
  const Case cases[] = {
      {"", 0},          {"      ", 0}, {" 1 2", 12}, {"-5", -5},     {"- 5", -5},
      {"4.255", 4.255}, {"12-", 12},   {"-", 0},     {"1.5.2", 1.5}, {"  .5", 0.5},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ValueOfText(c.text), c.value) << "'" << c.text << "'";
  // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
  EXPECT_EQ(RoundToInt32(2.5), 2);
  EXPECT_EQ(RoundToInt32(3.5), 4);
  EXPECT_EQ(RoundToInt32(-0.4), 0);
}

}  // namespace
}  // namespace vrd

namespace vrd {
namespace {

TEST(ValueOfTextTest, ReadsToTheNearestDouble) {
  // Compared exactly, since EXPECT_DOUBLE_EQ would let a result a few units off in the last place
  // pass.
  EXPECT_EQ(ValueOfText("9999.999"), 9999.999);
  EXPECT_EQ(ValueOfText(" 0.001"), 0.001);
  EXPECT_EQ(ValueOfText("-.5"), -0.5);
  EXPECT_EQ(ValueOfText("5."), 5.0);
  EXPECT_EQ(ValueOfText("."), 0.0);
}

}  // namespace
}  // namespace vrd
