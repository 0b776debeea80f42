// Long reasons shown whole: wrapped at a word boundary over the rows given.
#include "common/wrapped_text.h"

#include <gtest/gtest.h>

namespace vrd {
namespace {

// Each case gives a text, the rows and width allowed, and the exact rows wanted back. In the case
// too long for two rows of 9, "cccc dddd" would just fill the second row, but "e" is still left
// over, so that row goes back to "cccc" to make room for the three dots.
TEST(WrappedText, BreaksAtAWordAndNeverLosesOne) {
  const std::string word79(79, 'w');
  const struct {
    const char* what;
    std::string text;
    size_t rows, width;
    std::vector<std::string> expected;
  } cases[] = {
      {"fits", "the printer stopped", 3, 79, {"the printer stopped"}},
      {"exactly a row", word79, 3, 79, {word79}},
      {"at the last blank that fits", "aaaa bbbb cccc", 3, 10, {"aaaa bbbb", "cccc"}},
      {"a blank right after the row", "aaaaaaaaaa bb", 3, 10, {"aaaaaaaaaa", "bb"}},
      {"blanks at the break are dropped", "aaaa    bbbbbb", 3, 8, {"aaaa", "bbbbbb"}},
      {"a word longer than a row is cut at the row's end", "abcdefghijkl mn", 3, 5, {"abcde", "fghij", "kl mn"}},
      {"too long for the rows: the last ends in ...", "aaaa bbbb cccc dddd e", 2, 9, {"aaaa bbbb", "cccc..."}},
      {"nothing", "", 3, 79, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(WrapText(c.text, c.rows, c.width), c.expected) << c.what;
}

// A text that starts with a slash has no letter to raise and comes back unchanged, even though
// letters follow; an empty text stays empty.
TEST(WrappedText, CapitalizedFirst) {
  EXPECT_EQ(CapitalizedFirst("the printer LPT1: is off line"), "The printer LPT1: is off line");
  EXPECT_EQ(CapitalizedFirst("/dev/usb/lp0 is gone"), "/dev/usb/lp0 is gone");
  EXPECT_EQ(CapitalizedFirst(""), "");
}

}  // namespace
}  // namespace vrd
