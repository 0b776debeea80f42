/*
 * Builds date numbers from fixed character positions and maps them onto a scale that runs in time
 * order across the century.
 */
#include "usagelog/log_dates.h"

#include "common/number_text.h"

namespace vrd {

namespace {

// Characters first..first+1 (1-based) of the text, or fewer where the text ends.
std::string_view Piece(std::string_view text, size_t first) {
  // substr throws when its start lies past the end; an empty piece counts as 0 instead.
  if (text.size() < first) return {};
  return text.substr(first - 1, 2);
}

// 12-31-99 gives 990000 + 1200 + 31 = 991231. Month and day are not checked against the calendar.
int32_t DateFromPieces(std::string_view month, std::string_view day, std::string_view year) {
  const double value = ValueOfText(year) * 10000 + ValueOfText(month) * 100 + ValueOfText(day);
  return RoundToInt32(value);
}

}  // namespace

int32_t DateTextToNumber(std::string_view text) {
  return DateFromPieces(Piece(text, 1), Piece(text, 4), Piece(text, 7));
}

int32_t ServiceDateToNumber(std::string_view serviceDate) {
  return DateFromPieces(Piece(serviceDate, 1), Piece(serviceDate, 4), Piece(serviceDate, 9));
}

bool HasTwoDashes(std::string_view text) {
  const size_t first = text.find('-');
  return first != std::string_view::npos && text.find('-', first + 1) != std::string_view::npos;
}

int64_t DateOrder(int32_t date) {
  // Widened first, because adding 20000000 near the top of int32_t would overflow.
  const int64_t d = date;
  if (d < 0) return d;
  // 991231 becomes 19991231 and 101, the first of January 2000, becomes 20000101, so it comes
  // later.
  if (d < 890000) return d + 20000000;   // 2000 to 2088
  if (d <= 999999) return d + 19000000;  // 1989 to 1999
  return d + 20000000;                   // beyond any two-digit year: after 2088
}

}  // namespace vrd
