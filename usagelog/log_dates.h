// The dates of the usage log: the keyed range, its conversions, and the order in which the
// log compares two-digit-year date numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vrd {

// The first and last issue dates of the log, as date numbers (YYMMDD) and as shown.
struct LogDateRange {
  int32_t BeginDate = 890101;
  int32_t EndDate = 0;
  std::string BeginText;
  std::string EndText;
};

// The date number of a keyed MM-DD-YY text: the month from characters 1-2, the day from 4-5
// and the year from 7-8, wherever the dashes stand. Each piece is read by the leading-number
// rule (no digits gives 0); the sum is rounded to a whole number.
int32_t DateTextToNumber(std::string_view text);

// The date number of the service date MM-DD-YYYY: as DateTextToNumber, the year from the last
// two digits (characters 9-10).
int32_t ServiceDateToNumber(std::string_view serviceDate);

// True when the text holds a "-" and, after it, a second "-".
bool HasTwoDashes(std::string_view text);

// The place of a date number in time. Date numbers carry no century, so the log reads years
// 89 to 99 as 1989 to 1999 and years 00 to 88 as 2000 to 2088; a date of 2001 then comes after
// one of 1999. Numbers no keyed or stored date can have keep their order at the ends: negative
// ones before every date, ones above 991231 after.
int64_t DateOrder(int32_t date);

// a comes before b in time.
inline bool DateBefore(int32_t a, int32_t b) { return DateOrder(a) < DateOrder(b); }

// The issue dates the log takes: those of the range, both ends included. The ends are put in
// time order once, for a test of every prescription against them.
class LogDateWindow final {
 public:
  explicit LogDateWindow(const LogDateRange& range)
      : begin_(DateOrder(range.BeginDate)), end_(DateOrder(range.EndDate)) {}
  bool Holds(int32_t issueDate) const {
    const int64_t at = DateOrder(issueDate);
    return at >= begin_ && at <= end_;
  }

 private:
  const int64_t begin_;
  const int64_t end_;
};

}  // namespace vrd
