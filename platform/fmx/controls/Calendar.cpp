/*
 * Implements a month calendar built into its style copy. ApplyStyle finds the named parts, hooks
 * the navigation buttons and pop-up boxes to the move methods, and fills label and day-item
 * children before running UpdateParts and LayoutParts. Every path that changes the day (buttons,
 * boxes, keys, a day's press, SetDate) ends in SetDay, which stores the date, refreshes the parts
 * and raises OnChange. UpdateParts writes texts, selection and row colours from a
 * TCalendarMonthGrid of the current date, and LayoutParts places the day items and sizes the label
 * grids. FreeStyle drops every part pointer before the copy goes.
 */
#include "platform/fmx/controls/Calendar.h"

#include "platform/fmx/Scene.h"
#include "platform/fmx/controls/CalendarDayItem.h"
#include "platform/fmx/controls/CalendarMonthGrid.h"
#include "platform/fmx/controls/CustomButton.h"
#include "platform/fmx/controls/Label.h"
#include "platform/fmx/controls/ListBox.h"
#include "platform/fmx/controls/PopupBox.h"
#include "platform/rtl/ClassBuilder.h"

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <ctime>
#include <string>

namespace Fmx {

// The defaults here match the constructor's SetCanFocus(true) and the fields' initial values.
FMX_IMPLEMENT_CLASS(TCalendar,
  .Property("CanFocus", static_cast<bool (TCalendar::*)() const>(&TControl::CanFocus),
            static_cast<void (TCalendar::*)(bool)>(&TControl::SetCanFocus), true)
  .Property("Date", TypeInfoDateTime(), &TCalendar::Date, &TCalendar::SetDate)
  .Property("FirstDayOfWeek", &TCalendar::FirstDayOfWeek, &TCalendar::SetFirstDayOfWeek,
            TCalDayOfWeek::dowMonday)
  .Property("WeekNumbers", &TCalendar::WeekNumbers, &TCalendar::SetWeekNumbers, false))

namespace {

// How many years the year box offers on each side of the shown year.
constexpr int YearSpan = 10;

double SystemToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, hence the offsets; localtime_r gives the local
  // day, not the UTC one.
  return TCalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}.ToDateTime();
}

// A label the calendar adds to one of its parts: not stored, part of the copy, centred and
// on one line.
TLabel* AddPartLabel(TFmxObject& parent, const std::string& styleLookup) {
  // AddObject takes the unique_ptr, so the parent part owns the label and the calendar keeps only
  // the raw pointer.
  auto* label = static_cast<TLabel*>(parent.AddObject(std::make_unique<TLabel>()));
  label->SetStored(false);
  label->SetLocked(true);
  label->SetStyleLookup(styleLookup);
  label->ApplyStyleLookup();
  TCalendarDayItem::CentreText(*label);
  return label;
}

// The rectangle of Part in Control's own coordinates.
TRectF RectIn(const TControl& part, const TControl& control) {
  const TPointF topLeft = control.AbsoluteToLocal(part.LocalToAbsolute({0, 0}));
  return TRectF(topLeft, part.Width(), part.Height());
}

} // namespace

TCalendar::TCalendar(TComponent* owner) : TStyledControl(owner) {
  SetCanFocus(true);
  SetWidth(233);
  SetHeight(177);
}

TCalendar::~TCalendar() = default;

void TCalendar::SetDate(double v) {
  // NaN or infinity has no day; refusing it keeps the current date and raises nothing.
  if (!std::isfinite(v)) return;
  SetDay(TCalendarDate::FromDateTime(v));
}

void TCalendar::SetFirstDayOfWeek(TCalDayOfWeek v) {
  if (FFirstDayOfWeek == v) return;
  FFirstDayOfWeek = v;
  UpdateParts();
}

void TCalendar::SetWeekNumbers(bool v) {
  if (FWeekNumbers == v) return;
  FWeekNumbers = v;
  UpdateParts();
  LayoutParts();
}

TWeekDay TCalendar::FirstWeekDay() const {
  if (FFirstDayOfWeek == TCalDayOfWeek::dowLocaleDefault) return TWeekDay::Monday;
  // The cast relies on dowMonday to dowSunday being in the same order as TWeekDay's Monday to
  // Sunday.
  return static_cast<TWeekDay>(FFirstDayOfWeek);
}

void TCalendar::SetDay(const TCalendarDate& date) {
  // A repeat of the same day, such as Home on the 1st, refreshes nothing and raises no OnChange.
  if (FDate == date) return;
  FDate = date;
  UpdateParts();
  if (OnChange) OnChange(this);
}

void TCalendar::PrevMonth() { SetDay(FDate.AddMonths(-1)); }
void TCalendar::NextMonth() { SetDay(FDate.AddMonths(1)); }
void TCalendar::GoToToday() { SetDate(FTodaySource ? FTodaySource() : SystemToday()); }

void TCalendar::ChooseMonth(int month) {
  if (month < 1 || month > 12) return;
  // The day is cut to the new month: 31 March with month 4 gives 30 April.
  SetDay({FDate.Year, month, std::min(FDate.Day, TCalendarDate::DaysInMonth(FDate.Year, month))});
}

void TCalendar::ChooseYear(int year) {
  if (year < 1 || year > 9999) return;
  SetDay({year, FDate.Month, std::min(FDate.Day, TCalendarDate::DaysInMonth(year, FDate.Month))});
}

void TCalendar::KeyDown(uint16_t& key, char32_t& keyChar, Native::TShiftState shift) {
  TStyledControl::KeyDown(key, keyChar, shift);
  // Shift turns Page Up/Down from one month into twelve, which AddMonths cuts the same way, so 29
  // February gives the 28th.
  const int monthStep = (shift & Native::ssShift) ? 12 : 1;
  TCalendarDate to = FDate;
  switch (key) {
  case Native::vkLeft: to = FDate.AddDays(-1); break;
  case Native::vkRight: to = FDate.AddDays(1); break;
  // A row of the grid is Columns days, so Up and Down keep the weekday column.
  case Native::vkUp: to = FDate.AddDays(-TCalendarMonthGrid::Columns); break;
  case Native::vkDown: to = FDate.AddDays(TCalendarMonthGrid::Columns); break;
  case Native::vkPrior: to = FDate.AddMonths(-monthStep); break;
  case Native::vkNext: to = FDate.AddMonths(monthStep); break;
  case Native::vkHome: to.Day = 1; break;
  case Native::vkEnd: to.Day = TCalendarDate::DaysInMonth(FDate.Year, FDate.Month); break;
  default: return;
  }
  SetDay(to);
  key = Native::vkNone;
  keyChar = 0;
}

void TCalendar::ApplyStyle() {
  TStyledControl::ApplyStyle();
  HookButton("prev", &TCalendar::PrevMonth);
  HookButton("today", &TCalendar::GoToToday);
  HookButton("next", &TCalendar::NextMonth);
  FMonths = ObjectAs<TPopupBox>(FindStyleResource("months"));
  FYears = ObjectAs<TPopupBox>(FindStyleResource("years"));
  // A month or a year chosen from the boxes' menus moves the shown day there.
  if (FMonths)
    FMonths->OnChange = [this](TObject*) {
      // An ItemIndex below 0 means nothing is chosen; index 0 is January, hence the +1.
      if (FMonths->ItemIndex() >= 0) ChooseMonth(FMonths->ItemIndex() + 1);
    };
  if (FYears)
    FYears->OnChange = [this](TObject*) {
      // The year is read from the chosen item's text, because the box's span shifts with the shown
      // year.
      if (FYears->ItemIndex() >= 0) ChooseYear(std::atoi(FYears->Text().c_str()));
    };
  FWeek = ObjectAs<TControl>(FindStyleResource("week"));
  FWeeks = ObjectAs<TControl>(FindStyleResource("weeks"));
  FDays = ObjectAs<TStyledControl>(FindStyleResource("days"));
  // The fills create the children first, UpdateParts then gives them texts and dates, and
  // LayoutParts places them. FillDays also applies the list's style lookup, which LayoutParts
  // needs in order to find "content".
  FillDayNames();
  FillWeekNumbers();
  FillDays();
  UpdateParts();
  LayoutParts();
}

void TCalendar::FreeStyle() {
  // These point into the style copy that the base class frees next, so they are cleared before it
  // goes.
  FMonths = FYears = nullptr;
  FWeek = FWeeks = nullptr;
  FDays = nullptr;
  FDayItems.clear();
  FDayNames.clear();
  FWeekNumberLabels.clear();
  TStyledControl::FreeStyle();
}

void TCalendar::Resize() {
  TStyledControl::Resize();
  // The parts take the new size only when the control realigns, which comes after Resize:
  // realign first so that the day grid follows the list's new content.
  Realign();
  LayoutParts();
}

void TCalendar::HookButton(const char* name, void (TCalendar::*action)()) {
  // A style without the named button is skipped; a click calls the member function on this
  // calendar.
  if (auto* button = ObjectAs<TCustomButton>(FindStyleResource(name)))
    button->OnClick = [this, action](TObject*) { (this->*action)(); };
}

void TCalendar::FillDayNames() {
  if (!FWeek) return;
  for (int i = 0; i < TCalendarMonthGrid::Columns; ++i)
    FDayNames.push_back(AddPartLabel(*FWeek, "calendarlabelstyle"));
}

void TCalendar::FillWeekNumbers() {
  if (!FWeeks) return;
  for (int i = 0; i < TCalendarMonthGrid::Rows; ++i)
    FWeekNumberLabels.push_back(AddPartLabel(*FWeeks, "calendarlabelstyle"));
}

void TCalendar::FillDays() {
  if (!FDays) return;
  // Applying the list's own style now lets FindStyleResource reach its "selection" and "content"
  // parts below.
  FDays->ApplyStyleLookup();
  // The days always fit the list: its scroll bars would only take room from them.
  FDays->SetStylesData("vscrollbar.Visible", TValue::Ordinal(0));
  FDays->SetStylesData("hscrollbar.Visible", TValue::Ordinal(0));
  // Hidden until LayoutParts places it behind a selected day.
  if (auto* selection = ObjectAs<TControl>(FDays->FindStyleResource("selection"))) selection->SetVisible(false);
  // The items are children of the list itself, over its content part, so that they outlive a
  // new copy of the list's own style.
  for (int i = 0; i < TCalendarMonthGrid::CellCount; ++i) {
    auto* item = static_cast<TCalendarDayItem*>(FDays->AddObject(std::make_unique<TCalendarDayItem>()));
    item->OnSelect = [this](TCalendarDayItem& selected) {
      // A press focuses the calendar, when it can take focus, before the day changes; a greyed day
      // of a neighbouring month moves the view to that month.
      if (CanFocus())
        if (IRoot* root = Root()) root->SetFocused(this);
      SetDay(selected.Date());
    };
    item->ApplyStyleLookup();
    FDayItems.push_back(item);
  }
}

void TCalendar::UpdateParts() {
  // Built once from the current day and the first column's weekday; every text, date and selection
  // below reads from it.
  const TCalendarMonthGrid grid(FDate, FirstWeekDay());
  if (FMonths) {
    std::vector<std::string> names;
    for (int m = 1; m <= 12; ++m) names.push_back(TCalendarDate::MonthName(m));
    FMonths->SetItems(std::move(names));
    FMonths->SetItemIndex(FDate.Month - 1);
  }
  if (FYears) {
    const int first = std::max(1, FDate.Year - YearSpan);
    // With 2017 the box lists 2007 to 2027 and chooses index 10; with year 5 it lists 1 to 15 and
    // chooses index 4.
    const int last = std::min(9999, FDate.Year + YearSpan);
    std::vector<std::string> years;
    for (int y = first; y <= last; ++y) years.push_back(std::to_string(y));
    FYears->SetItems(std::move(years));
    FYears->SetItemIndex(FDate.Year - first);
  }
  for (std::size_t i = 0; i < FDayNames.size(); ++i)
    FDayNames[i]->SetText(TCalendarDate::ShortDayName(grid.DayOfColumn(static_cast<int>(i))));
  for (std::size_t i = 0; i < FWeekNumberLabels.size(); ++i)
    FWeekNumberLabels[i]->SetText(std::to_string(grid.WeekNumber(static_cast<int>(i))));
  if (FWeeks) FWeeks->SetVisible(FWeekNumbers);

  std::optional<TAlphaColor> alternate;
  // A row colour is taken only from a TListBox with AlternatingRowBackground on and an ordinal
  // colour in its style data; otherwise the alternate rows get none.
  if (auto* list = ObjectAs<TListBox>(FDays); list && list->AlternatingRowBackground()) {
    const TValue color = FDays->StylesData("AlternatingRowBackground.Brush.Color");
    if (color.IsOrdinal()) alternate = static_cast<TAlphaColor>(color.AsOrdinal());
  }
  const int selected = grid.IndexOf(FDate);
  for (std::size_t i = 0; i < FDayItems.size(); ++i) {
    const int index = static_cast<int>(i);
    TCalendarDayItem& item = *FDayItems[i];
    // The second argument is true for the greyed days outside the shown month.
    item.SetDate(grid.CellDate(index), !grid.InMonth(index));
    item.SetIsSelected(index == selected);
    // The selected day shows the list's selection behind it instead of its row's colour.
    const bool alternateRow = TCalendarMonthGrid::AlternateRow(index) && index != selected;
    item.SetRowBackground(alternateRow ? alternate : std::nullopt);
  }
  // Called here too because the selection part's position depends on which cell is selected.
  LayoutParts();
  Repaint();
}

void TCalendar::LayoutParts() {
  if (!FDays || FDayItems.empty()) return;
  const auto* content = ObjectAs<TControl>(FDays->FindStyleResource("content"));
  // Without a "content" part the items cover the whole list.
  const TRectF area = content ? RectIn(*content, *FDays) : FDays->LocalRect();
  for (std::size_t i = 0; i < FDayItems.size(); ++i) {
    const TRectF cell = TCalendarMonthGrid::CellRect(static_cast<int>(i), area);
    FDayItems[i]->SetBounds(cell.Left, cell.Top, cell.Width(), cell.Height());
  }
  // The list's selection part lies in its content, behind the selected item.
  if (auto* selection = ObjectAs<TControl>(FDays->FindStyleResource("selection"))) {
    const int index = TCalendarMonthGrid(FDate, FirstWeekDay()).IndexOf(FDate);
    selection->SetVisible(index >= 0);
    if (index >= 0) {
      // The selection lies inside the content part, so its cell is computed from an area at 0, 0
      // with the content's size.
      const TRectF cell = TCalendarMonthGrid::CellRect(index, {0, 0, area.Width(), area.Height()});
      selection->SetBounds(cell.Left, cell.Top, cell.Width(), cell.Height());
    }
  }
  const float cellWidth = area.Width() / TCalendarMonthGrid::Columns;
  const float cellHeight = area.Height() / TCalendarMonthGrid::Rows;
  // An area of 210 by 150 gives cells of 30 by 25; when a "week" part exists, each day name takes
  // a seventh of that part's own width instead.
  SetStylesData("week.ItemWidth", TValue::Float(FWeek ? FWeek->Width() / TCalendarMonthGrid::Columns : cellWidth));
  if (FWeek) SetStylesData("week.ItemHeight", TValue::Float(FWeek->Height()));
  if (FWeeks) {
    SetStylesData("weeks.ItemWidth", TValue::Float(FWeeks->Width()));
    SetStylesData("weeks.ItemHeight", TValue::Float(cellHeight));
  }
}

} // namespace Fmx
