/*
 * Converts between Gregorian year-month-day and whole-day serials through two integer routines
 * that share one day count, offset by SerialOf1970 onto the serial scale. Week day, ISO week and
 * month stepping are built on top of those serials. FromSerial clamps to MinSerial..MaxSerial and
 * AddMonths clamps its month index, so dates made by either stay in years 1 to 9999.
 */
#include "platform/fmx/controls/CalendarDate.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Fmx {

namespace {

// Days from 1 March of year 0 based eras (H. Hinnant's civil-day algorithm), shifted so that
// 30 December 1899 is day 0.
constexpr int SerialOf1970 = 25569;

int DaysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  // Eras are 400-year cycles; for negative years the extra -399 makes the division round down
  // instead of towards zero.
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

TCalendarDate CivilFromDays(int z) {
  z += 719468;
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const int doe = z - era * 146097;
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int mp = (5 * doy + 2) / 153;
  TCalendarDate r;
  r.Day = doy - (153 * mp + 2) / 5 + 1;
  r.Month = mp < 10 ? mp + 3 : mp - 9;
  r.Year = yoe + era * 400 + (r.Month <= 2);
  return r;
}

} // namespace

TCalendarDate TCalendarDate::FromDateTime(double dateTime) {
  if (!std::isfinite(dateTime)) return {};
  // Clamping before the cast keeps a huge value from overflowing int; trunc cuts towards zero, so
  // -1.25 gives day -1.
  const double day = std::clamp(std::trunc(dateTime), double(MinSerial), double(MaxSerial));
  return FromSerial(static_cast<int>(day));
}

TCalendarDate TCalendarDate::FromSerial(int serial) {
  return CivilFromDays(std::clamp(serial, MinSerial, MaxSerial) - SerialOf1970);
}

int TCalendarDate::Serial() const { return DaysFromCivil(Year, Month, Day) + SerialOf1970; }

TWeekDay TCalendarDate::WeekDay() const {
  // Day 0, 30 December 1899, was a Saturday (index 5 from Monday).
  const int index = ((Serial() + 5) % 7 + 7) % 7;
  // Serial 0 gives (0 + 5) % 7 = 5, which is Saturday; the second modulo keeps negative serials in
  // 0 to 6.
  return static_cast<TWeekDay>(index);
}

int TCalendarDate::IsoWeek() const {
  // The week's Thursday decides the year the week belongs to.
  const int serial = Serial();
  const int thursday = serial - static_cast<int>(WeekDay()) + 3;
  const TCalendarDate t = FromSerial(thursday);
  const int firstOfYear = TCalendarDate{t.Year, 1, 1}.Serial();
  // For Friday 1 January 2021 the Thursday is 31 December 2020, which is 365 days after 1 January
  // 2020, so the week is 365 / 7 + 1 = 53 of 2020.
  return (thursday - firstOfYear) / 7 + 1;
}

TCalendarDate TCalendarDate::AddMonths(int months) const {
  // Counted in months since January of year 0, kept inside years 1 to 9999.
  const long long index = std::clamp(Year * 12LL + (Month - 1) + months, 12LL, 9999 * 12LL + 11);
  TCalendarDate r;
  // Index 12 is January of year 1 and 9999 * 12 + 11 is December 9999. For 31 January 2021 plus
  // one month the index is 24253, which gives February with day 28.
  r.Year = static_cast<int>(index / 12);
  r.Month = static_cast<int>(index % 12) + 1;
  r.Day = std::min(Day, DaysInMonth(r.Year, r.Month));
  return r;
}

bool TCalendarDate::IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int TCalendarDate::DaysInMonth(int year, int month) {
  static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && IsLeapYear(year)) return 29;
  // A month outside 1 to 12 is clamped rather than used to index past the table.
  return days[static_cast<std::size_t>(std::clamp(month, 1, 12) - 1)];
}

const std::string& TCalendarDate::MonthName(int month) {
  static const std::array<std::string, 12> names{"January", "February", "March",     "April",
                                                 "May",     "June",     "July",      "August",
                                                 "September", "October", "November", "December"};
  return names[static_cast<std::size_t>(std::clamp(month, 1, 12) - 1)];
}

const std::string& TCalendarDate::ShortDayName(TWeekDay day) {
  static const std::array<std::string, 7> names{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  return names[static_cast<std::size_t>(day)];
}

} // namespace Fmx
