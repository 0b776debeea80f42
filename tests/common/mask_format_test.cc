/*
 * Checks how FormatMask fits the text of a number into a mask of # places, and that Masked gives
 * the same layout when it starts from a number. The table writes blanks as _, which Shown turns
 * back before comparing.
 */
#include "common/mask_format.h"

#include <gtest/gtest.h>

namespace vrd {
namespace {

struct MaskCase {
  const char* mask;
  const char* value;
  const char* result;
};

// Blanks in the results are written as _.
std::string Shown(const char* s) {
  std::string out(s);
  for (char& c : out)
    if (c == '_') c = ' ';
  return out;
}

TEST(FormatMaskTest, LaysNumbersOutUnderTheirMasks) {
  // Whole places are filled from the right, and a number too wide for them turns the whole mask
  // into asterisks: 1000 under ###.## gives six. Surplus decimals are cut, so 4.255 gives 4.25. An
  // empty value stays empty under ## but gives .00 under ###.##.
  const MaskCase cases[] = {
      {"##", "0", "_0"},
      {"##", "11", "11"},
      {"##", "123", "**"},
      {"##", "-5", "-5"},
      {"##", "-12", "**"},
      {"##", "", ""},
      {"#", "10", "*"},
      {"######", "1234", "__1234"},
      {"###.##", "3.5", "__3.50"},
      {"###.##", "0", "__0.00"},
      {"###.##", ".5", "___.50"},
      {"###.##", "-.5", "__-.50"},
      {"###.##", "999.999", "999.99"},
      {"###.##", "1000", "******"},
      {"###.##", "", "___.00"},
      {"####.##", "12.345", "__12.34"},
      {"###.###", "1.5", "__1.500"},
      {"##", "12.5", "12."},
      // Edge cases: outer blanks go, an inner blank stays; a lone minus; fraction cut.
      {"##", " 7 ", "_7"},
      {"######", "- 5", "___-_5"},
      {"##", "-", "_-"},
      {"###.##", "4.255", "__4.25"},
      {"###.##", "   ", "___.00"},
      {"######", "-12345", "-12345"},
      {"#######", "9999999", "9999999"},
      {"##########", "10000000000", "**********"},
      {"####.###", "9999.999", "9999.999"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatMask(c.mask, c.value), Shown(c.result)) << "mask " << c.mask << " value '" << c.value << "'";
  }
}

TEST(FormatMaskTest, MaskedShowsNumbersThroughTheirText) {
  // The text of 0.5 is ".5", so no zero appears before the point.
  EXPECT_EQ(Masked("###.###", 0.5f), "   .500");
  EXPECT_EQ(Masked("##", int16_t(3)), " 3");
  EXPECT_EQ(Masked("####.##", 1234.5), "1234.50");
}

}  // namespace
}  // namespace vrd
