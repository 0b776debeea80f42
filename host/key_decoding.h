// What the terminal sends, as the suite's keys: a sequence of bytes decoded with the sequences
// the terminal description names (its "khome", "kfnd", ...) and, where the description names a
// sequence otherwise or not at all, the forms common emulators send for the same keys.
// Pure: the real host reads the description and feeds the sequences curses matched; tests
// give a description by hand.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/keys.h"

namespace vrd {

// A key the suite has no use for (Alt with a letter, a function key it does not know): the
// program is given it and passes it over.
inline constexpr Key kIgnoredKey{true, 0};

// One key capability of a terminal description: its name and the bytes it names.
struct NamedKeySequence {
  std::string capability;  // terminfo's name, e.g. "khome"
  std::string sequence;    // e.g. "\033OH"
};
using TerminalKeyNames = std::vector<NamedKeySequence>;

// The key capabilities the suite decodes, for the host to look up in the description.
std::span<const std::string_view> DecodedKeyCapabilities();

// The key for one whole sequence: the description's name for it first, then the common
// emulators' forms, then a single character. Esc alone is Esc; any other sequence starting
// with Esc is kIgnoredKey. Nothing (nullopt) where the bytes are no key the suite can take.
std::optional<Key> DecodeKeySequence(std::string_view bytes, const TerminalKeyNames& description);

// A typed character as the code page byte with that glyph: Enter for CR and LF, Backspace for
// 8 and 127, Ctrl+letter as its control code. Nothing for NUL or a character the code page lacks.
std::optional<Key> KeyForCharacter(char32_t ch);

// Every sequence that DecodeKeySequence knows by name on this terminal, each once: the
// description's named keys, then the emulators' forms it does not name itself.
std::vector<std::string> DecodedSequences(const TerminalKeyNames& description);

}  // namespace vrd
