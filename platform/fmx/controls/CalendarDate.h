#pragma once
// TCalendarDate: a day of the proleptic Gregorian calendar and the arithmetic the calendar
// control needs, done without the C library's locale or time-zone tables.
//
// A date-time is a float counting days since 30 December 1899 (0.0); its whole part (cut
// towards zero) is the day, its fraction the time of day, which the calendar ignores: -1.25
// is 29 December 1899 at 6:00. 42878 is 23 May 2017. The supported days run from 1 January 1 (-693593) to
// 31 December 9999 (2958465); FromDateTime clamps to them.

#include <string>

namespace Fmx {

// Days of the week, Monday first, as the calendar counts them.
enum class TWeekDay { Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

struct TCalendarDate {
  static constexpr int MinSerial = -693593; // 1 January 1
  static constexpr int MaxSerial = 2958465; // 31 December 9999

  int Year = 1899;
  int Month = 12; // 1 to 12
  int Day = 30;   // 1 to DaysInMonth

  // The day of a date-time; a non-finite value gives 30 December 1899.
  static TCalendarDate FromDateTime(double dateTime);
  static TCalendarDate FromSerial(int serial);
  // The whole days since 30 December 1899.
  int Serial() const;
  double ToDateTime() const { return Serial(); }

  TWeekDay WeekDay() const;
  // The week of the year by ISO 8601 (weeks begin on Monday; week 1 holds the first Thursday).
  int IsoWeek() const;
  // The same day Months months later (earlier when negative), the day cut to the last day of
  // a shorter month (31 May less one month is 30 April).
  TCalendarDate AddMonths(int months) const;
  TCalendarDate AddDays(int days) const { return FromSerial(Serial() + days); }

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);
  // English names: "January" for 1; "Mon" for Monday.
  static const std::string& MonthName(int month);
  static const std::string& ShortDayName(TWeekDay day);

  friend bool operator==(const TCalendarDate&, const TCalendarDate&) = default;
};

} // namespace Fmx
