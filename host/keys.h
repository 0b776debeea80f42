// One key from the keyboard: a plain character code (0-255), or an extended key named by its
// PC scan code, as the field editor wants them.
#pragma once

#include <string>
#include <vector>

namespace vrd {

struct Key {
  bool extended = false;
  int code = 0;
  bool operator==(const Key&) const = default;
};

namespace keys {
inline constexpr Key Up{true, 72};
inline constexpr Key Down{true, 80};
inline constexpr Key Left{true, 75};
inline constexpr Key Right{true, 77};
inline constexpr Key Home{true, 71};
inline constexpr Key End{true, 79};
inline constexpr Key Insert{true, 82};
inline constexpr Key Delete{true, 83};
inline constexpr Key Esc{false, 27};
inline constexpr Key Enter{false, 13};
inline constexpr Key Backspace{false, 8};
inline constexpr Key CtrlA{false, 1};
inline constexpr Key Char(unsigned char c) { return Key{false, c}; }
}  // namespace keys

// Turns a key script into keys: plain characters stand for themselves, and the names
// {Up} {Down} {Left} {Right} {Home} {End} {Ins} {Del} {Esc} {Enter} {Bs} {CtrlA} {F1} and
// {#NNN} (plain code NNN) stand for those keys. Used by tests and benches.
std::vector<Key> ParseKeyScript(const std::string& script);

// The name of a key for messages ("Up", "'a'", "#27").
std::string DescribeKey(Key key);

}  // namespace vrd
