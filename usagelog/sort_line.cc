#include "usagelog/sort_line.h"

#include "common/number_text.h"
#include "usagelog/integer_columns.h"

namespace vrd {

std::string SortLine(int32_t rxNumber, int16_t authorizedRefills, int16_t currentRefill, int matchNumber) {
  return IntegerColumn(rxNumber, 6) + IntegerColumn(authorizedRefills, 2) + IntegerColumn(currentRefill, 2) +
         IntegerColumn(matchNumber, 5);
}

int SortLineRecord(std::string_view line) {
  if (line.size() < kSortLineLength) return 0;
  return RoundToInt32(ValueOfText(line.substr(10, 5)));
}

}  // namespace vrd
