#pragma once
// TCalendarDayItem: one cell of the calendar's day grid, a list-box row that shows a day
// number. The calendar puts 42 of them into its "days" list. Its own default style name
// ("calendardayitemstyle") is not in the sheets, so it takes the list-box item style
// ("listboxitemstyle") as its parent class's style, with the text centred and unwrapped.
//
// Looks: a selected item raises IsSelected (the style turns its text white over the list's
// selection); a day of a neighbouring month shows its text grey; an item in an alternating
// row is filled with the list's alternating row colour behind its style. A left press on the
// item asks the calendar (OnSelect) to select it.

#include "platform/fmx/controls/CalendarDate.h"
#include "platform/fmx/controls/TextControl.h"
#include "platform/graphics/AlphaColor.h"

#include <functional>
#include <optional>

namespace Fmx {

class TCalendarDayItem : public TTextControl {
  FMX_CLASS(TCalendarDayItem, TTextControl)
public:
  // The text colour of a day outside the month shown.
  static constexpr TAlphaColor OtherMonthColor = 0xFF999999;

  explicit TCalendarDayItem(TComponent* owner = nullptr);

  const TCalendarDate& Date() const { return FDate; }
  // Shows Date's day number; OtherMonth greys it.
  void SetDate(const TCalendarDate& date, bool otherMonth);
  bool OtherMonth() const { return FOtherMonth; }
  // The colour behind the item's style, or none.
  std::optional<TAlphaColor> RowBackground() const { return FRowBackground; }
  void SetRowBackground(std::optional<TAlphaColor> color);

  std::function<void(TCalendarDayItem& item)> OnSelect;

  // Centres the text part of Control's style copy on one line: what the calendar does to its
  // day items and to its day-name and week-number labels.
  static void CentreText(TStyledControl& control);

  std::string GetParentClassStyleLookupName() const override;
  void MouseDown(Native::TMouseButton button, Native::TShiftState shift, TPointF local) override;

protected:
  void ApplyStyle() override;
  void Paint() override;
  // Grey for a day outside the month, whatever the text shown before.
  std::optional<TAlphaColor> ControlFontColor() const override;

  TCalendarDate FDate;
  bool FOtherMonth = false;
  std::optional<TAlphaColor> FRowBackground;
};

} // namespace Fmx
