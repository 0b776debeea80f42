#include "host/cp437.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>
#include <string>

namespace vrd {
namespace {

TEST(Cp437, GlyphsOfTheBytesTheSuiteShows) {
  const struct {
    int byte;
    char32_t glyph;
    char ascii;
  } cases[] = {
      {219, U'\u2588', '#'},  // full block
      {127, U'\u2302', '^'},  // house
      {7, U'\u2022', '*'},    // the bell byte shows as a bullet
      {27, U'\u2190', '<'},   // Esc shows as a left arrow
      {13, U'\u266A', 'd'},  {'A', U'A', 'A'},      {0, U' ', ' '},        {255, U'\u00A0', ' '}, {176, U'\u2591', '#'},
      {196, U'\u2500', '-'}, {205, U'\u2550', '='}, {201, U'\u2554', '+'}, {224, U'\u03B1', 'a'}, {130, U'\u00E9', 'e'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp437Glyph(uint8_t(c.byte)), c.glyph) << "byte " << c.byte;
    EXPECT_EQ(Cp437Ascii(uint8_t(c.byte)), c.ascii) << "byte " << c.byte;
  }
}

// No byte may reach the terminal as a control: every glyph is a printing character and every
// stand-in printable ASCII.
TEST(Cp437, NoByteIsShownAsAControl) {
  for (int b = 0; b < 256; ++b) {
    const char32_t g = Cp437Glyph(uint8_t(b));
    EXPECT_TRUE(g >= 0x20 && g != 0x7F && !(g >= 0x80 && g < 0xA0)) << "byte " << b;
    const char a = Cp437Ascii(uint8_t(b));
    EXPECT_TRUE(a >= 0x20 && a < 0x7F) << "byte " << b;
  }
}

TEST(Cp437, TypedCharactersComeBackAsTheirByte) {
  for (int b = 1; b < 256; ++b) EXPECT_EQ(Cp437FromUnicode(Cp437Glyph(uint8_t(b))), b) << "byte " << b;
  EXPECT_EQ(Cp437FromUnicode(U' '), 32);
  EXPECT_EQ(Cp437FromUnicode(U'\u20AC'), std::nullopt);  // the euro sign is not in the code page
  EXPECT_EQ(Cp437FromUnicode(U'\t'), std::nullopt);
  EXPECT_EQ(Cp437FromUnicode(U'\u0080'), std::nullopt);
}

// The grid is drawn cell by cell: a glyph two cells wide (or none) would shift the row.
TEST(Cp437, EveryGlyphTakesOneCellInAUtf8Locale) {
  const std::string before = std::setlocale(LC_CTYPE, nullptr);
  if (!std::setlocale(LC_CTYPE, "C.UTF-8")) GTEST_SKIP() << "no C.UTF-8 locale here";
  EXPECT_TRUE(LocaleIsUtf8());
  for (int b = 0; b < 256; ++b) EXPECT_EQ(wcwidth(wchar_t(Cp437Glyph(uint8_t(b)))), 1) << "byte " << b;
  std::setlocale(LC_CTYPE, "C");
  EXPECT_FALSE(LocaleIsUtf8());
  std::setlocale(LC_CTYPE, before.c_str());
}

// The glyphs as UTF-8, of one, two and three bytes, checked against the encodings written out.
TEST(Cp437, GlyphsInUtf8) {
  const struct {
    uint8_t byte;
    const char* utf8;
  } cases[] = {{'A', "A"}, {0x82, "\xC3\xA9"}, {0xDB, "\xE2\x96\x88"}, {127, "\xE2\x8C\x82"}, {0, " "}};
  for (const auto& c : cases) EXPECT_EQ(GlyphUtf8(c.byte), c.utf8) << int(c.byte);
}

}  // namespace
}  // namespace vrd
