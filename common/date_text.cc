#include "common/date_text.h"

#include <algorithm>
#include <cstdio>

#include "common/mask_format.h"

namespace vrd {

namespace {
constexpr int32_t kHighestZeroFilledDate = 991231;
constexpr int kFirstYearOfLastCentury = 89;

bool LeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && LeapYear(year) ? 29 : kDays[month - 1];
}
}  // namespace

int FullYearOfDate(int32_t dateNumber) {
  const int yy = int(dateNumber / 10000 % 100);
  return yy >= kFirstYearOfLastCentury ? 1900 + yy : 2000 + yy;
}

std::optional<std::string> IsoDate(int year, int month, int day) {
  if (year < 0 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
    return std::nullopt;
  char text[32];  // room for any int, so that the compiler can see no cut
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return std::string(text);
}

std::optional<std::string> IsoDateOfNumber(int32_t dateNumber) {
  if (dateNumber <= 0 || dateNumber > kHighestZeroFilledDate) return std::nullopt;
  return IsoDate(FullYearOfDate(dateNumber), int(dateNumber / 100 % 100), int(dateNumber % 100));
}

void PutDateText(int32_t dateNumber, char* out) {
  if (dateNumber < 0 || dateNumber > kHighestZeroFilledDate) {
    const std::string text = DateNumberToText(dateNumber);
    std::copy(text.begin(), text.end(), out);
    return;
  }
  // YYMMDD with its leading zeros (a date of the 2000s would otherwise show as " 1-05-  "),
  // shown MM-DD-YY.
  char six[6];
  for (int i = 5, n = dateNumber; i >= 0; --i, n /= 10) six[i] = char('0' + n % 10);
  const char text[8] = {six[2], six[3], '-', six[4], six[5], '-', six[0], six[1]};
  std::copy(text, text + 8, out);
}

std::string DateNumberToText(int32_t dateNumber) {
  if (dateNumber >= 0 && dateNumber <= kHighestZeroFilledDate) {
    std::string text(8, ' ');
    PutDateText(dateNumber, text.data());
    return text;
  }
  // Anything else as the mask shows it: right-aligned with blanks, or "******".
  std::string six = Masked("######", int(dateNumber));
  six.resize(6, ' ');
  return six.substr(2, 2) + "-" + six.substr(4, 2) + "-" + six.substr(0, 2);
}

}  // namespace vrd
