#include "setup/field_rules.h"

#include <charconv>

#include "common/mask_format.h"
#include "common/parameters.h"
#include "common/number_text.h"
#include "setup/field_places.h"
#include "setup/parameter_screen.h"

namespace vrd {

std::optional<std::string> DirectoryRule(const std::string& edited, const std::string& working) {
  constexpr size_t kWidth = 20;
  std::string t = edited;
  t.resize(kWidth, ' ');
  if (t == std::string(kWidth, ' ')) t = working;
  const size_t last = t.find_last_not_of(' ');
  const size_t n = last == std::string::npos ? 0 : last + 1;  // position of the last character
  if (n < 2 || (n == kWidth && t[n - 1] != '\\')) return std::nullopt;
  if (FirstForbiddenPathByte(t) != std::string::npos) return std::nullopt;  // from a damaged file
  if (t[n - 1] != '\\') t[n] = '\\';
  return t;
}

int KeyedColor(const std::string& edited, int current) {
  const int v = RoundToInt32(ValueOfText(FormatMask("##", edited)));
  return v == 0 ? current : v;
}

bool ColorAcceptable(const ActiveColors& colors, int field, int colour) {
  if (!IsBackgroundField(field)) return colour >= 1 && colour <= 15;
  ActiveColors c = colors;
  const int foreground = ColorOfField(c, field - 1);
  return colour >= 1 && colour <= 8 && colour != foreground;
}

ColorMessage ColorMessageOf(int field) {
  static constexpr ColorMessage kMessages[] = {
      {"TITLE FOREGROUND COLOR MUST BE A NUMBER BETWEEN 1 AND 15", nullptr},
      {"TITLE BACKGROUND COLOR MUST BE A NUMBER BETWEEN 1 AND 8",
       "BUT NOT THE SAME NUMBER AS THE TITLE FOREGROUND COLOR"},
      {"NORMAL FOREGROUND COLOR MUST BE A NUMBER BETWEEN 1 AND 15", nullptr},
      {"NORMAL BACKGROUND COLOR MUST BE A NUMBER BETWEEN 1 AND 8",
       "BUT NOT THE SAME NUMBER AS THE NORMAL FOREGROUND COLOR"},
      {"INPUT FOREGROUND COLOR MUST BE A NUMBER BETWEEN 1 AND 15", nullptr},
      {"INPUT BACKGROUND COLOR MUST BE A NUMBER BETWEEN 1 AND 8",
       "BUT NOT THE SAME NUMBER AS THE INPUT FOREGROUND COLOR"},
      {"ERROR MESSAGE FOREGROUND COLOR MUST BE A NUMBER BETWEEN 1 AND 15", nullptr},
      {"ERROR MESSAGE BACKGROUND COLOR MUST BE A NUMBER BETWEEN 1 AND 8",
       "BUT NOT THE SAME NUMBER AS THE ERROR MESSAGE FOREGROUND COLOR"},
  };
  return kMessages[field - kFirstColorField];
}

float FeeOfMaskedText(const std::string& masked) {
  std::string packed;
  for (char c : masked) {
    if (c == '*') return 0.0f;  // the fee did not fit its mask: it is stored as 0
    if (c != ' ') packed += c;
  }
  float fee = 0.0f;
  // Read straight to single precision, so the stored value is the one nearest to what the
  // mask shows (no detour through a sum of inexact tenths).
  const auto [end, error] = std::from_chars(packed.data(), packed.data() + packed.size(), fee);
  if (error != std::errc() || end != packed.data() + packed.size()) fee = float(ValueOfText(packed));
  return fee + 0.0f;  // a lone minus gives -0, which is stored as 0
}

int WholeOfMaskedText(const std::string& masked) { return RoundToInt32(ValueOfText(masked)); }

}  // namespace vrd
