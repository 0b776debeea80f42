#include "common/date_text.h"

#include "common/mask_format.h"

namespace vrd {

namespace {
constexpr int32_t kHighestZeroFilledDate = 991231;
}  // namespace

std::string DateNumberToText(int32_t dateNumber) {
  std::string six = Masked("######", int(dateNumber));
  // The mask pads with blanks; for a date of the 2000s those blanks stand for leading zeros of
  // the year and would show as " 1-05-  ".
  if (dateNumber >= 0 && dateNumber <= kHighestZeroFilledDate)
    for (char& c : six)
      if (c == ' ') c = '0';
  six.resize(6, ' ');
  return six.substr(2, 2) + "-" + six.substr(4, 2) + "-" + six.substr(0, 2);
}

}  // namespace vrd
