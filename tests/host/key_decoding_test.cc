#include "host/key_decoding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace vrd {
namespace {

// The descriptions' key capabilities as terminfo holds them (infocmp -1), written out here so
// that the table does not depend on the machine's database.
const TerminalKeyNames kXterm = {
    {"kcuu1", "\033OA"},   {"kcud1", "\033OB"},  {"kcuf1", "\033OC"},   {"kcub1", "\033OD"},   {"khome", "\033OH"},
    {"kend", "\033OF"},    {"kich1", "\033[2~"}, {"kdch1", "\033[3~"},  {"kbs", "\177"},       {"kent", "\033OM"},
    {"kpp", "\033[5~"},    {"knp", "\033[6~"},   {"kHOM", "\033[1;2H"}, {"kEND", "\033[1;2F"}, {"kri", "\033[1;2A"},
    {"kind", "\033[1;2B"}, {"kf1", "\033OP"},    {"kf12", "\033[24~"},
};
const TerminalKeyNames kVt220 = {
    {"kcuu1", "\033[A"}, {"kcud1", "\033[B"}, {"kcuf1", "\033[C"},  {"kcub1", "\033[D"},
    {"kfnd", "\033[1~"}, {"kslt", "\033[4~"}, {"kich1", "\033[2~"}, {"kdch1", "\033[3~"},
    {"kbs", "\010"},     {"kpp", "\033[5~"},  {"knp", "\033[6~"},
};
const TerminalKeyNames kRxvtUnicode = {
    {"kcuu1", "\033[A"},  {"kcud1", "\033[B"},  {"kcuf1", "\033[C"}, {"kcub1", "\033[D"},
    {"khome", "\033[7~"}, {"kend", "\033[8~"},  {"kfnd", "\033[1~"}, {"kslt", "\033[4~"},
    {"kich1", "\033[2~"}, {"kdch1", "\033[3~"}, {"kbs", "\177"},     {"kent", "\033OM"},
    {"kHOM", "\033[7$"},  {"kEND", "\033[8$"},  {"ka1", "\033Ow"},   {"kc1", "\033Oq"},
};
const TerminalKeyNames kNone = {};

// Every key the README's table names, in each form a terminal sends it, on the terminals a
// user meets; Find and Select (CSI 1~ and 4~ under vt220 and rxvt-unicode) are Home and End.
TEST(KeyDecoding, EveryFormOfEveryKeyOnEachTerminal) {
  const struct {
    const char* terminal;
    const TerminalKeyNames& description;
    std::string bytes;
    std::optional<Key> key;
  } cases[] = {
      // Enter and Ctrl+A
      {"xterm", kXterm, "\r", keys::Enter},
      {"xterm", kXterm, "\n", keys::Enter},
      {"xterm", kXterm, "\033OM", keys::Enter},
      {"rxvt", kRxvtUnicode, "\033OM", keys::Enter},
      {"none", kNone, "\001", keys::CtrlA},
      // Up and Down, in both cursor-key modes
      {"xterm", kXterm, "\033OA", keys::Up},
      {"xterm", kXterm, "\033[A", keys::Up},
      {"xterm", kXterm, "\033[1;2A", keys::Up},
      {"vt220", kVt220, "\033[A", keys::Up},
      {"none", kNone, "\033OA", keys::Up},
      {"xterm", kXterm, "\033OB", keys::Down},
      {"xterm", kXterm, "\033[B", keys::Down},
      {"xterm", kXterm, "\033[1;2B", keys::Down},
      {"vt220", kVt220, "\033[B", keys::Down},
      // Esc
      {"xterm", kXterm, "\033", keys::Esc},
      {"vt220", kVt220, "\033", keys::Esc},
      // Left and Right
      {"xterm", kXterm, "\033OD", keys::Left},
      {"xterm", kXterm, "\033[D", keys::Left},
      {"vt220", kVt220, "\033[D", keys::Left},
      {"xterm", kXterm, "\033OC", keys::Right},
      {"xterm", kXterm, "\033[C", keys::Right},
      {"vt220", kVt220, "\033[C", keys::Right},
      // Home and End
      {"xterm", kXterm, "\033OH", keys::Home},
      {"xterm", kXterm, "\033[H", keys::Home},
      {"xterm", kXterm, "\033[1~", keys::Home},
      {"xterm", kXterm, "\033[7~", keys::Home},
      {"xterm", kXterm, "\033[1;2H", keys::Home},
      {"xterm", kXterm, "\033OF", keys::End},
      {"xterm", kXterm, "\033[F", keys::End},
      {"xterm", kXterm, "\033[4~", keys::End},
      {"xterm", kXterm, "\033[8~", keys::End},
      {"xterm", kXterm, "\033[1;2F", keys::End},
      {"vt220", kVt220, "\033[1~", keys::Home},
      {"vt220", kVt220, "\033[4~", keys::End},
      {"rxvt", kRxvtUnicode, "\033[1~", keys::Home},
      {"rxvt", kRxvtUnicode, "\033[4~", keys::End},
      {"rxvt", kRxvtUnicode, "\033[7~", keys::Home},
      {"rxvt", kRxvtUnicode, "\033[8~", keys::End},
      {"rxvt", kRxvtUnicode, "\033[7$", keys::Home},
      {"rxvt", kRxvtUnicode, "\033[8$", keys::End},
      {"rxvt", kRxvtUnicode, "\033Ow", keys::Home},
      {"rxvt", kRxvtUnicode, "\033Oq", keys::End},
      // Insert
      {"xterm", kXterm, "\033[2~", keys::Insert},
      {"vt220", kVt220, "\033[2~", keys::Insert},
      {"none", kNone, "\033[2~", keys::Insert},
      // Delete and Backspace
      {"xterm", kXterm, "\033[3~", keys::Delete},
      {"vt220", kVt220, "\033[3~", keys::Delete},
      {"none", kNone, "\033[3~", keys::Delete},
      {"xterm", kXterm, "\177", keys::Backspace},
      {"xterm", kXterm, "\010", keys::Backspace},
      {"vt220", kVt220, "\010", keys::Backspace},
      {"vt220", kVt220, "\177", keys::Backspace},
      // Keys the suite passes over, and bytes that are no key
      {"xterm", kXterm, "\033OP", Key{true, 59}},
      {"xterm", kXterm, "\033[24~", Key{true, 134}},
      {"xterm", kXterm, "\033[5~", Key{true, 73}},
      {"vt220", kVt220, "\033[6~", Key{true, 81}},
      {"xterm", kXterm, "\033[1;5C", kIgnoredKey},
      {"xterm", kXterm, "\033x", kIgnoredKey},
      {"xterm", kXterm, "a", keys::Char('a')},
      {"xterm", kXterm, "\t", Key{false, 9}},
      {"xterm", kXterm, "", std::nullopt},
      {"xterm", kXterm, std::string(1, '\0'), std::nullopt},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (char b : c.bytes) shown += b == '\033' ? std::string("ESC") : std::string(1, b);
    EXPECT_EQ(DecodeKeySequence(c.bytes, c.description), c.key) << c.terminal << ": " << shown;
  }
}

TEST(KeyDecoding, TypedCharactersAreTheirCodePageByte) {
  EXPECT_EQ(KeyForCharacter(U'A'), keys::Char('A'));
  EXPECT_EQ(KeyForCharacter(U'\u00E9'), keys::Char(130));  // e acute
  EXPECT_EQ(KeyForCharacter(U'\u2588'), keys::Char(219));  // full block
  EXPECT_EQ(KeyForCharacter(U'\u20AC'), std::nullopt);     // the euro sign is not in the code page
  EXPECT_EQ(KeyForCharacter(U'\r'), keys::Enter);
  EXPECT_EQ(KeyForCharacter(127), keys::Backspace);
  EXPECT_EQ(KeyForCharacter(0), std::nullopt);
}

// What the host hands to curses: each sequence once, the description's first, and every
// emulator form besides.
TEST(KeyDecoding, TheSequencesHandedToTheTerminalAreEachKnownOnce) {
  const std::vector<std::string> sequences = DecodedSequences(kVt220);
  EXPECT_EQ(sequences.front(), "\033[A");
  for (const std::string& s : sequences) {
    EXPECT_EQ(std::count(sequences.begin(), sequences.end(), s), 1);
    EXPECT_NE(DecodeKeySequence(s, kVt220), kIgnoredKey);
  }
  for (const char* form : {"\033[1~", "\033[4~", "\033OH", "\033OF", "\010"})
    EXPECT_NE(std::find(sequences.begin(), sequences.end(), form), sequences.end());
}

}  // namespace
}  // namespace vrd
