#include "platform/fmx/controls/CalendarMonthGrid.h"

namespace Fmx {

TCalendarMonthGrid::TCalendarMonthGrid(const TCalendarDate& shown, TWeekDay firstDayOfWeek)
    : FYear(shown.Year), FMonth(shown.Month), FFirstDayOfWeek(firstDayOfWeek) {
  const TCalendarDate first{shown.Year, shown.Month, 1};
  FFirstSerial = first.Serial() - ColumnOf(first.WeekDay());
}

int TCalendarMonthGrid::ColumnOf(TWeekDay day) const {
  return (static_cast<int>(day) - static_cast<int>(FFirstDayOfWeek) + 7) % 7;
}

TWeekDay TCalendarMonthGrid::DayOfColumn(int column) const {
  return static_cast<TWeekDay>((static_cast<int>(FFirstDayOfWeek) + column) % 7);
}

bool TCalendarMonthGrid::InMonth(int index) const {
  const TCalendarDate d = CellDate(index);
  return d.Year == FYear && d.Month == FMonth;
}

int TCalendarMonthGrid::IndexOf(const TCalendarDate& date) const {
  const int index = date.Serial() - FFirstSerial;
  return index >= 0 && index < CellCount ? index : -1;
}

int TCalendarMonthGrid::WeekNumber(int row) const {
  // A row that does not start on Monday spans two ISO weeks; its Thursday names the one that
  // holds most of its days when it starts on Monday, and is the usual choice otherwise.
  const int thursday = row * Columns + ColumnOf(TWeekDay::Thursday);
  return CellDate(thursday).IsoWeek();
}

TRectF TCalendarMonthGrid::CellRect(int index, const TRectF& area) {
  const float w = area.Width() / Columns;
  const float h = area.Height() / Rows;
  const float x = area.Left + w * float(index % Columns);
  const float y = area.Top + h * float(index / Columns);
  return {x, y, x + w, y + h};
}

} // namespace Fmx
