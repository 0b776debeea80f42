// Dates as the suite stores them: an int32 YYMMDD (two-digit year), compared as a plain
// integer, shown as MM-DD-YY.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vrd {

// The 8-character MM-DD-YY text of a date number. Numbers from 0 to 991231 are laid out in six
// places filled with zeros, so that a date of 2000 to 2009 (stored as five digits or fewer,
// 105 for 5 January 2000) reads 01-05-00. Any other number (negative, or wider than six
// places) goes through the "######" mask as it is, which right-aligns it with blanks or shows
// "******" when it does not fit; the stored number is never changed.
std::string DateNumberToText(int32_t dateNumber);
// The same eight characters written into out[0..8), without a string on the way for a date of
// six places or fewer (the pass over the prescriptions writes one for every match).
void PutDateText(int32_t dateNumber, char* out);

// Date numbers carry no century: years 89 to 99 are 1989 to 1999 and 00 to 88 are 2000 to
// 2088, the window in which DISPLOG orders its dates.
int FullYearOfDate(int32_t dateNumber);
// The calendar date of a date number as ISO 8601, "1998-07-04". Nothing for 0 (no date) and
// for a number that is no day of the calendar (a month 13, a 30 February, a negative number).
std::optional<std::string> IsoDateOfNumber(int32_t dateNumber);
// A day of the (Gregorian) calendar as ISO 8601, or nothing when there is no such day.
std::optional<std::string> IsoDate(int year, int month, int day);

}  // namespace vrd
