// The sort key of one match: 15 characters, right-aligned number fields, so that byte order
// of whole lines is the order of the printed log.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vrd {

inline constexpr size_t kSortLineLength = 15;

// Columns 1-6 the R/X number, 7-8 the authorised refills, 9-10 the current refill, 11-15 the
// record number of the match in DRUSELOG.WRK; a number too wide for its columns shows as "*".
std::string SortLine(int32_t rxNumber, int16_t authorizedRefills, int16_t currentRefill, int matchNumber);
// The same line written into out[0..15) for the scan, in two steps that may be taken apart:
// the ten columns of the prescription, then the match's number.
void PutSortLineKey(char* out, int32_t rxNumber, int16_t authorizedRefills, int16_t currentRefill);
void PutSortLineMatchNumber(char* out, int matchNumber);

// The DRUSELOG.WRK record number a sort line leads to: columns 11-15 read by the leading-number
// rule and rounded; 0 when the line is too short or holds no number there.
int SortLineRecord(std::string_view line);

}  // namespace vrd
