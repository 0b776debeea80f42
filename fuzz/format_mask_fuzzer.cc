// The mask formatter on arbitrary masks and texts: it ends and never reads outside its input.
// For the masks the suite uses ("#" places with at most one ".") and number-like texts, the
// result is never wider than the mask (one wider for a fraction through a mask without a
// point: "##" shows 12.5 as "12."), and an overflow is a row of "*" exactly as wide.
// Input: mask, the marker, the text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "common/mask_format.h"
#include "common/number_text.h"
#include "fuzz/memory_file.h"

namespace {

bool IsSuiteMask(const std::string& m) {
  return !m.empty() && std::count(m.begin(), m.end(), '.') <= 1 &&
         std::all_of(m.begin(), m.end(), [](char c) { return c == '#' || c == '.'; });
}

bool IsNumberText(const std::string& v) {
  return std::count(v.begin(), v.end(), '.') <= 1 && std::all_of(v.begin(), v.end(), [](char c) {
           return (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ' ';
         });
}

size_t Widest(const std::string& mask) { return mask.size() + (mask.find('.') == std::string::npos ? 1 : 0); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vrd;
  using namespace vrd::fuzz;
  const std::vector<std::string> pieces = SplitInput(data, size, 2);
  const std::string& mask = pieces[0];
  const std::string& value = pieces[1];
  const std::string out = FormatMask(mask, value);
  if (IsSuiteMask(mask) && IsNumberText(value)) {
    Require(out.size() <= Widest(mask), "never wider than the mask");
    if (out.find('*') != std::string::npos) Require(out == std::string(mask.size(), '*'), "overflow fills the mask");
  }
  // A number's own text through a mask, as the screens show every number.
  if (size >= 8) {
    double d;
    std::memcpy(&d, data, 8);
    const std::string shown = Masked(IsSuiteMask(mask) ? mask : std::string("####.##"), d);
    Require(shown.size() <= Widest(IsSuiteMask(mask) ? mask : std::string("####.##")), "a masked number fits its mask");
  }
  return 0;
}
