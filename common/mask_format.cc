/*
 * Lays a number text under a mask by padding both strings with fillers until their points and
 * lengths match, then settling each place in one pass.
 */
#include "common/mask_format.h"

#include "common/text.h"

namespace vrd {

namespace {
// Stands for a place without a character; cannot occur in a number text.
constexpr char kFiller = '\0';
}  // namespace

std::string FormatMask(std::string_view mask, std::string_view value) {
  std::string v = Trim(value);
  std::string m(mask);
  const bool maskHadPoint = m.find('.') != std::string::npos;
  if (!maskHadPoint) m += '.';
  if (v.find('.') == std::string::npos) v += '.';

  const size_t vPoint = v.find('.');
  const size_t mPoint = m.find('.');
  // With mask "###.##" and value "12.5", one filler goes in front and one behind, and the result
  // is " 12.50".
  if (vPoint < mPoint) v.insert(0, mPoint - vPoint, kFiller);
  if (mPoint < vPoint) m.insert(0, vPoint - mPoint, kFiller);
  if (v.size() < m.size()) v.append(m.size() - v.size(), kFiller);
  if (m.size() < v.size()) m.append(v.size() - m.size(), kFiller);

  bool overflow = false;
  bool pastPoint = false;
  for (size_t i = 0; i < m.size(); ++i) {
    if (m[i] == kFiller) {
      // A character left of the mask's places means overflow: "1234" under "###" gives "***".
      // Surplus fraction digits are just blanked.
      if (v[i] != kFiller && !pastPoint) overflow = true;
      v[i] = ' ';
    } else if (m[i] == '#') {
      if (v[i] == kFiller) v[i] = pastPoint ? '0' : ' ';
    } else {
      pastPoint = true;
    }
  }
  if (!maskHadPoint) v.pop_back();
  v = TrimRight(v);
  if (overflow) return std::string(mask.size(), '*');
  return v;
}

}  // namespace vrd
