#include "host/key_decoding.h"

#include <algorithm>
#include <array>
#include <utility>

#include "host/cp437.h"

namespace vrd {

namespace {

struct CapabilityKey {
  std::string_view capability;
  Key key;
};

// The description's keys as the suite's. Find and Select are where a VT220 keyboard (and
// rxvt-unicode's, and tmux's under TERM=vt220) has its Home and End: the suite has no other use
// for them. Page keys, the keypad's centre, Back-tab and F1 to F12 keep their PC scan codes.
constexpr std::array kCapabilityKeys = {
    CapabilityKey{"kcuu1", keys::Up},      CapabilityKey{"kri", keys::Up},       CapabilityKey{"kcud1", keys::Down},
    CapabilityKey{"kind", keys::Down},     CapabilityKey{"kcub1", keys::Left},   CapabilityKey{"kLFT", keys::Left},
    CapabilityKey{"kcuf1", keys::Right},   CapabilityKey{"kRIT", keys::Right},   CapabilityKey{"khome", keys::Home},
    CapabilityKey{"kHOM", keys::Home},     CapabilityKey{"ka1", keys::Home},     CapabilityKey{"kfnd", keys::Home},
    CapabilityKey{"kend", keys::End},      CapabilityKey{"kEND", keys::End},     CapabilityKey{"kc1", keys::End},
    CapabilityKey{"kslt", keys::End},      CapabilityKey{"kich1", keys::Insert}, CapabilityKey{"kIC", keys::Insert},
    CapabilityKey{"kdch1", keys::Delete},  CapabilityKey{"kDC", keys::Delete},   CapabilityKey{"kbs", keys::Backspace},
    CapabilityKey{"kent", keys::Enter},    CapabilityKey{"kpp", Key{true, 73}},  CapabilityKey{"ka3", Key{true, 73}},
    CapabilityKey{"knp", Key{true, 81}},   CapabilityKey{"kc3", Key{true, 81}},  CapabilityKey{"kb2", Key{true, 76}},
    CapabilityKey{"kcbt", Key{true, 15}},  CapabilityKey{"kf1", Key{true, 59}},  CapabilityKey{"kf2", Key{true, 60}},
    CapabilityKey{"kf3", Key{true, 61}},   CapabilityKey{"kf4", Key{true, 62}},  CapabilityKey{"kf5", Key{true, 63}},
    CapabilityKey{"kf6", Key{true, 64}},   CapabilityKey{"kf7", Key{true, 65}},  CapabilityKey{"kf8", Key{true, 66}},
    CapabilityKey{"kf9", Key{true, 67}},   CapabilityKey{"kf10", Key{true, 68}}, CapabilityKey{"kf11", Key{true, 133}},
    CapabilityKey{"kf12", Key{true, 134}},
};

constexpr auto kCapabilityNames = [] {
  std::array<std::string_view, kCapabilityKeys.size()> names{};
  for (size_t i = 0; i < names.size(); ++i) names[i] = kCapabilityKeys[i].capability;
  return names;
}();

struct SequenceKey {
  std::string_view sequence;
  Key key;
};

// Home, End, Insert, Delete and the arrows as common emulators send them, in both cursor-key
// modes: a terminal description names one form, and a user's emulator may send another.
constexpr std::array kEmulatorForms = {
    SequenceKey{"\033[1~", keys::Home},   SequenceKey{"\033[7~", keys::Home}, SequenceKey{"\033[H", keys::Home},
    SequenceKey{"\033OH", keys::Home},    SequenceKey{"\033[4~", keys::End},  SequenceKey{"\033[8~", keys::End},
    SequenceKey{"\033[F", keys::End},     SequenceKey{"\033OF", keys::End},   SequenceKey{"\033[2~", keys::Insert},
    SequenceKey{"\033[3~", keys::Delete}, SequenceKey{"\033[A", keys::Up},    SequenceKey{"\033OA", keys::Up},
    SequenceKey{"\033[B", keys::Down},    SequenceKey{"\033OB", keys::Down},  SequenceKey{"\033[C", keys::Right},
    SequenceKey{"\033OC", keys::Right},   SequenceKey{"\033[D", keys::Left},  SequenceKey{"\033OD", keys::Left},
};

std::optional<Key> DescriptionKey(std::string_view bytes, const TerminalKeyNames& description) {
  for (const NamedKeySequence& named : description) {
    if (named.sequence.empty() || named.sequence != bytes) continue;
    for (const CapabilityKey& c : kCapabilityKeys)
      if (c.capability == named.capability) return c.key;
  }
  return std::nullopt;
}

std::optional<Key> EmulatorKey(std::string_view bytes) {
  for (const SequenceKey& form : kEmulatorForms)
    if (form.sequence == bytes) return form.key;
  return std::nullopt;
}

bool Decoded(std::string_view capability) {
  return std::find(kCapabilityNames.begin(), kCapabilityNames.end(), capability) != kCapabilityNames.end();
}

}  // namespace

std::span<const std::string_view> DecodedKeyCapabilities() { return kCapabilityNames; }

std::optional<Key> DecodeKeySequence(std::string_view bytes, const TerminalKeyNames& description) {
  if (bytes.empty()) return std::nullopt;
  if (std::optional<Key> key = DescriptionKey(bytes, description)) return key;
  if (std::optional<Key> key = EmulatorKey(bytes)) return key;
  if (bytes == "\033") return keys::Esc;
  if (bytes[0] == '\033') return kIgnoredKey;
  if (bytes.size() == 1 && uint8_t(bytes[0]) < 0x80) return KeyForCharacter(char32_t(bytes[0]));
  return std::nullopt;
}

std::optional<Key> KeyForCharacter(char32_t ch) {
  switch (ch) {
    case 13:
    case 10: return keys::Enter;
    case 8:
    case 127: return keys::Backspace;
    case 0: return std::nullopt;
    default: break;
  }
  if (ch < 32) return Key{false, int(ch)};  // Ctrl+A is 1, Tab 9, and so on
  // A typed character is the code page byte with that glyph; one the code page lacks is
  // not a key the suite can store.
  if (std::optional<uint8_t> b = Cp437FromUnicode(ch)) return keys::Char(*b);
  return std::nullopt;
}

std::vector<std::string> DecodedSequences(const TerminalKeyNames& description) {
  std::vector<std::string> out;
  auto add = [&out](std::string_view s) {
    if (!s.empty() && std::find(out.begin(), out.end(), s) == out.end()) out.emplace_back(s);
  };
  for (const NamedKeySequence& named : description)
    if (Decoded(named.capability)) add(named.sequence);
  for (const SequenceKey& form : kEmulatorForms) add(form.sequence);
  return out;
}

}  // namespace vrd
