#pragma once
// TCalendarMonthGrid: which day each of the calendar's 42 cells shows, and where the cells lie.
//
// The grid has 6 rows of 7 columns; column 0 is the first day of the week. The first of the
// month lies in row 0, so the row holds 0 to 6 days of the month before (leading days) and the
// cells after the month's last day show the month after (trailing days).

#include "platform/fmx/controls/CalendarDate.h"
#include "platform/graphics/Geometry.h"

namespace Fmx {

class TCalendarMonthGrid {
public:
  static constexpr int Columns = 7;
  static constexpr int Rows = 6;
  static constexpr int CellCount = Columns * Rows;

  // The grid of the month that Shown lies in.
  TCalendarMonthGrid(const TCalendarDate& shown, TWeekDay firstDayOfWeek);

  int Year() const { return FYear; }
  int Month() const { return FMonth; }
  TWeekDay FirstDayOfWeek() const { return FFirstDayOfWeek; }
  // Column of a week day.
  int ColumnOf(TWeekDay day) const;
  TWeekDay DayOfColumn(int column) const;

  // The date in cell Index (0 to 41).
  TCalendarDate CellDate(int index) const { return TCalendarDate::FromSerial(FFirstSerial + index); }
  // Whether cell Index shows a day of the grid's own month.
  bool InMonth(int index) const;
  // The cell of Date, or -1 when the grid does not show it.
  int IndexOf(const TCalendarDate& date) const;
  // The ISO week number of a row: that of the row's Thursday.
  int WeekNumber(int row) const;

  // The rectangle of cell Index when the grid fills Area: equal cells, rows from the top.
  static TRectF CellRect(int index, const TRectF& area);
  // The odd rows (the second, fourth, sixth) take the alternating row background.
  static bool AlternateRow(int index) { return (index / Columns) % 2 == 1; }

private:
  int FYear;
  int FMonth;
  TWeekDay FFirstDayOfWeek;
  int FFirstSerial; // the date in cell 0
};

} // namespace Fmx
