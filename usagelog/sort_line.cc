#include "usagelog/sort_line.h"

#include "common/mask_format.h"

namespace vrd {

std::string SortLine(int32_t rxNumber, int16_t authorizedRefills, int16_t currentRefill, int matchNumber) {
  return Masked("######", int(rxNumber)) + Masked("##", int(authorizedRefills)) + Masked("##", int(currentRefill)) +
         Masked("#####", matchNumber);
}

int SortLineRecord(std::string_view line) {
  if (line.size() < kSortLineLength) return 0;
  return RoundToInt32(ValueOfText(line.substr(10, 5)));
}

}  // namespace vrd
