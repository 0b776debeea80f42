// The date and the time of day as the host tells them to programs and tools alike.
#pragma once

namespace vrd {

struct CalendarDate {
  int year = 2000;
  int month = 1;
  int day = 1;
};

// The local time of day, to the second, with the local offset from UTC.
struct LocalTime {
  CalendarDate date;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int utcOffsetMinutes = 0;  // east of UTC is positive
};

}  // namespace vrd
