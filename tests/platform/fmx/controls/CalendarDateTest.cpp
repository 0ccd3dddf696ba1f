// The date model: serial days to calendar days and back, week days, ISO weeks, month steps,
// and which day each cell of a month's grid shows.

#include "platform/fmx/controls/CalendarDate.h"
#include "platform/fmx/controls/CalendarMonthGrid.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Fmx {
namespace {

// One row of the table: a serial day number, the calendar day it names and that day's week day.
struct TSerialCase {
  int Serial;
  TCalendarDate Date;
  TWeekDay WeekDay;
};

TEST(CalendarDate, SerialsAndDaysConvertBothWays) {
  const TSerialCase cases[] = {
      {0, {1899, 12, 30}, TWeekDay::Saturday},
      {2, {1900, 1, 1}, TWeekDay::Monday},
      {60, {1900, 2, 28}, TWeekDay::Wednesday}, // 1900 is not a leap year
      {61, {1900, 3, 1}, TWeekDay::Thursday},
      {36526, {2000, 1, 1}, TWeekDay::Saturday},
      {36585, {2000, 2, 29}, TWeekDay::Tuesday}, // 2000 is
      {42878, {2017, 5, 23}, TWeekDay::Tuesday},
      {-1, {1899, 12, 29}, TWeekDay::Friday},
      {TCalendarDate::MinSerial, {1, 1, 1}, TWeekDay::Monday},
      {TCalendarDate::MaxSerial, {9999, 12, 31}, TWeekDay::Friday},
  };
  // Each case is checked in both directions and for its week day, so an error in either conversion
  // fails the case.
  for (const TSerialCase& c : cases) {
    SCOPED_TRACE(c.Serial);
    EXPECT_EQ(TCalendarDate::FromSerial(c.Serial), c.Date);
    EXPECT_EQ(c.Date.Serial(), c.Serial);
    EXPECT_EQ(c.Date.WeekDay(), c.WeekDay);
  }
}

// The time of day is cut towards zero, so -0.5 stays on day 0 while -1.25 lands on day -1; values
// past either end clamp to 1 January 1 or 31 December 9999.
TEST(CalendarDate, DateTimesDropTheTimeOfDayTowardsZeroAndClampToTheRange) {
  EXPECT_EQ(TCalendarDate::FromDateTime(42878.99), (TCalendarDate{2017, 5, 23}));
  EXPECT_EQ(TCalendarDate::FromDateTime(-0.5), (TCalendarDate{1899, 12, 30})) << "noon of day 0";
  EXPECT_EQ(TCalendarDate::FromDateTime(-1.25), (TCalendarDate{1899, 12, 29}));
  EXPECT_EQ(TCalendarDate::FromDateTime(1e12), (TCalendarDate{9999, 12, 31}));
  EXPECT_EQ(TCalendarDate::FromDateTime(-1e12), (TCalendarDate{1, 1, 1}));
  // A NaN date-time gives a default-constructed date rather than a clamped one.
  EXPECT_EQ(TCalendarDate::FromDateTime(std::nan("")), TCalendarDate{});
  // FromSerial clamps as well: one past MaxSerial still gives 31 December 9999.
  EXPECT_EQ(TCalendarDate::FromSerial(TCalendarDate::MaxSerial + 1), (TCalendarDate{9999, 12, 31}));
}

// A month step keeps the day of the month unless the target month is shorter, e.g. 31 May minus
// one month gives 30 April and 31 January 2016 plus one gives the leap day.
TEST(CalendarDate, MonthStepsKeepTheDayOrCutItToTheMonthsEnd) {
  struct TCase {
    TCalendarDate From;
    int Months;
    TCalendarDate To;
  } const cases[] = {
      {{2017, 5, 23}, -1, {2017, 4, 23}},
      {{2017, 5, 31}, -1, {2017, 4, 30}},
      {{2016, 1, 31}, 1, {2016, 2, 29}},
      {{2017, 1, 31}, 1, {2017, 2, 28}},
      {{2017, 1, 15}, -1, {2016, 12, 15}},
      {{2017, 12, 15}, 1, {2018, 1, 15}},
      {{2017, 5, 23}, -29, {2014, 12, 23}},
      {{1, 1, 10}, -1, {1, 1, 10}},           // nothing before year 1
      {{9999, 12, 10}, 1, {9999, 12, 10}},    // nor after 9999
  };
  // The starting date's serial tells which case failed.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.From.Serial());
    EXPECT_EQ(c.From.AddMonths(c.Months), c.To);
  }
}

// 1 January 2017 is a Sunday, so it falls in the last week of 2016; 31 December 2018 is a Monday
// in the first week of 2019.
TEST(CalendarDate, IsoWeeksBelongToTheYearOfTheirThursday) {
  EXPECT_EQ((TCalendarDate{2017, 5, 23}).IsoWeek(), 21);
  EXPECT_EQ((TCalendarDate{2017, 1, 1}).IsoWeek(), 52) << "a Sunday in 2016's last week";
  EXPECT_EQ((TCalendarDate{2018, 12, 31}).IsoWeek(), 1) << "a Monday in 2019's first week";
  EXPECT_EQ((TCalendarDate{2021, 1, 1}).IsoWeek(), 53);
  EXPECT_EQ((TCalendarDate{2020, 12, 31}).IsoWeek(), 53);
}

// MonthName takes months counted from 1.
TEST(CalendarDate, NamesAreEnglish) {
  EXPECT_EQ(TCalendarDate::MonthName(1), "January");
  EXPECT_EQ(TCalendarDate::MonthName(12), "December");
  EXPECT_EQ(TCalendarDate::ShortDayName(TWeekDay::Monday), "Mon");
  EXPECT_EQ(TCalendarDate::ShortDayName(TWeekDay::Sunday), "Sun");
}

// The grid has 42 cells, six rows of seven, and its first row holds the 1st of the month.
TEST(CalendarMonthGrid, TheFirstRowHoldsTheFirstOfTheMonth) {
  // May 2017 starts on a Monday: with Monday first there are no leading days, with Sunday
  // first one (30 April).
  const TCalendarMonthGrid monday({2017, 5, 23}, TWeekDay::Monday);
  EXPECT_EQ(monday.CellDate(0), (TCalendarDate{2017, 5, 1}));
  EXPECT_EQ(monday.CellDate(30), (TCalendarDate{2017, 5, 31}));
  EXPECT_TRUE(monday.InMonth(30));
  EXPECT_FALSE(monday.InMonth(31)) << "1 June";
  EXPECT_EQ(monday.CellDate(41), (TCalendarDate{2017, 6, 11}));
  // With no leading days, a day of May sits at its day number minus one: the 23rd at cell 22; a
  // day outside the 42 cells gives -1.
  EXPECT_EQ(monday.IndexOf({2017, 5, 23}), 22);
  EXPECT_EQ(monday.IndexOf({2017, 6, 12}), -1);
  // WeekNumber takes a row, not a cell: row 0 is ISO week 18 and row 5 is week 23.
  EXPECT_EQ(monday.WeekNumber(0), 18);
  EXPECT_EQ(monday.WeekNumber(5), 23);

  const TCalendarMonthGrid sunday({2017, 5, 23}, TWeekDay::Sunday);
  EXPECT_EQ(sunday.CellDate(0), (TCalendarDate{2017, 4, 30}));
  EXPECT_FALSE(sunday.InMonth(0));
  EXPECT_EQ(sunday.DayOfColumn(0), TWeekDay::Sunday);
  EXPECT_EQ(sunday.DayOfColumn(6), TWeekDay::Saturday);

  // A month that starts on the last column: six leading days.
  const TCalendarMonthGrid october({2017, 10, 1}, TWeekDay::Monday);
  // 1 October 2017 is a Sunday, the seventh column when Monday comes first, so cell 0 is 25
  // September.
  EXPECT_EQ(october.IndexOf({2017, 10, 1}), 6);
  EXPECT_EQ(october.CellDate(0), (TCalendarDate{2017, 9, 25}));
}

TEST(CalendarMonthGrid, CellsShareTheAreaInSevenColumnsAndSixRows) {
  const TRectF area{10, 20, 80, 80};
  // The area is 70 wide and 60 high, so each cell is 10 by 10: cell 41, column 6 of row 5, spans
  // 70 to 80 both ways.
  EXPECT_EQ(TCalendarMonthGrid::CellRect(0, area), (TRectF{10, 20, 20, 30}));
  EXPECT_EQ(TCalendarMonthGrid::CellRect(6, area), (TRectF{70, 20, 80, 30}));
  EXPECT_EQ(TCalendarMonthGrid::CellRect(7, area), (TRectF{10, 30, 20, 40}));
  EXPECT_EQ(TCalendarMonthGrid::CellRect(41, area), (TRectF{70, 70, 80, 80}));
  // Cell 6 lies in row 0 and cells 7 and 41 in rows 1 and 5, so the odd rows alternate.
  EXPECT_FALSE(TCalendarMonthGrid::AlternateRow(6));
  EXPECT_TRUE(TCalendarMonthGrid::AlternateRow(7));
  EXPECT_TRUE(TCalendarMonthGrid::AlternateRow(41));
}

} // namespace
} // namespace Fmx
