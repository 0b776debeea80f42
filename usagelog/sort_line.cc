/*
 * Writes a match's numbers into fixed columns of one buffer, and reads the match number back once
 * the lines are sorted.
 */
#include "usagelog/sort_line.h"

#include "common/number_text.h"
#include "usagelog/integer_columns.h"

namespace vrd {

void PutSortLineKey(char* out, int32_t rxNumber, int16_t authorizedRefills, int16_t currentRefill) {
  PutIntegerColumn(out, rxNumber, 6);
  PutIntegerColumn(out + 6, authorizedRefills, 2);
  PutIntegerColumn(out + 8, currentRefill, 2);
}

void PutSortLineMatchNumber(char* out, int matchNumber) { PutIntegerColumn(out + 10, matchNumber, 5); }

std::string SortLine(int32_t rxNumber, int16_t authorizedRefills, int16_t currentRefill, int matchNumber) {
  std::string line(kSortLineLength, ' ');
  PutSortLineKey(line.data(), rxNumber, authorizedRefills, currentRefill);
  PutSortLineMatchNumber(line.data(), matchNumber);
  return line;
}

int SortLineRecord(std::string_view line) {
  // Without this check, substr would throw on a line shorter than 10 characters.
  if (line.size() < kSortLineLength) return 0;
  // Columns 11-15 holding "   17" give record 17.
  return RoundToInt32(ValueOfText(line.substr(10, 5)));
}

}  // namespace vrd
