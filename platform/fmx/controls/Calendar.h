#pragma once
// TCalendar: a month view for picking a day ("calendarstyle").
//
// The control keeps the date (Date, days since 30 December 1899; the time of day is dropped)
// and shows its month through the parts of its style copy:
//   "prev", "today", "next"  buttons: a month back, today, a month on
//   "months", "years"        pop-up boxes: the twelve month names and a span of years, the
//                            shown month and year chosen
//   "week"                   grid layout: 7 day-name labels ("calendarlabelstyle"), centred
//   "weeks"                  grid layout: 6 week-number labels, shown only with WeekNumbers
//   "days"                   list box: 42 day items (TCalendarDayItem), 6 rows of 7, laid
//                            over its "content" part, with the list's "selection" part behind
//                            the selected day and its AlternatingRowBackground colour behind
//                            every other row
// A press on a day selects it and sets Date (a greyed day of a neighbouring month shows that
// month). With the focus, the keys move the selected day; the shown month follows it:
//   key                 the selected day
//   Left / Right        a day back / on
//   Up / Down           a week back / on
//   Page Up / Down      the same day a month back / on (cut to the month's length)
//   Shift+Page Up/Down  the same day a year back / on (29 February gives the 28th)
//   Home / End          the first / last day of the shown month
// The navigation buttons repeat while held (RepeatClick, set by the sheet).
//
// Which day goes where is TCalendarMonthGrid's; the date arithmetic is TCalendarDate's.

#include "platform/fmx/StyledControl.h"
#include "platform/fmx/controls/CalendarDate.h"
#include "platform/rtl/TypeInfo.h"

#include <functional>
#include <vector>

namespace Fmx {

class TCalendarDayItem;
class TCalendarMonthGrid;
class TCustomButton;
class TLabel;
class TPopupBox;

// The first column of the day grid. LocaleDefault takes Monday: the calendar reads no locale.
enum class TCalDayOfWeek { dowMonday, dowTuesday, dowWednesday, dowThursday, dowFriday, dowSaturday,
                           dowSunday, dowLocaleDefault };
FMX_ENUM_TYPE(TCalDayOfWeek, "dowMonday", "dowTuesday", "dowWednesday", "dowThursday", "dowFriday",
              "dowSaturday", "dowSunday", "dowLocaleDefault")

class TCalendar : public TStyledControl {
  FMX_CLASS(TCalendar, TStyledControl)
public:
  using TNotifyEvent = std::function<void(TObject* sender)>;
  // Today's date-time; the default reads the system clock in local time.
  using TTodaySource = std::function<double()>;

  explicit TCalendar(TComponent* owner = nullptr);
  ~TCalendar() override;

  double Date() const { return FDate.ToDateTime(); }
  // Keeps the day of V (clamped to years 1 to 9999); a non-finite value is refused.
  void SetDate(double v);
  TCalDayOfWeek FirstDayOfWeek() const { return FFirstDayOfWeek; }
  void SetFirstDayOfWeek(TCalDayOfWeek v);
  bool WeekNumbers() const { return FWeekNumbers; }
  void SetWeekNumbers(bool v);

  // Raised when Date changes through the user or the setter.
  TNotifyEvent OnChange;
  void SetTodaySource(TTodaySource source) { FTodaySource = std::move(source); }

  // What the navigation buttons do: the same day a month back or on (cut to the month's
  // length), and today.
  void PrevMonth();
  void NextMonth();
  void GoToToday();
  // What the month and year boxes do: the same day in another month (1 to 12) or year of
  // the box's span, cut to that month's length. Values outside are refused (no change).
  void ChooseMonth(int month);
  void ChooseYear(int year);

  void KeyDown(uint16_t& key, char32_t& keyChar, Native::TShiftState shift) override;

  // The parts the calendar filled, for looking at: empty without a style.
  const std::vector<TCalendarDayItem*>& DayItems() const { return FDayItems; }
  const std::vector<TLabel*>& DayNameLabels() const { return FDayNames; }
  const std::vector<TLabel*>& WeekNumberLabels() const { return FWeekNumberLabels; }
  TWeekDay FirstWeekDay() const;

protected:
  void ApplyStyle() override;
  void FreeStyle() override;
  void Resize() override;

private:
  void SetDay(const TCalendarDate& date);
  void HookButton(const char* name, void (TCalendar::*action)());
  void FillBoxes();
  void FillDayNames();
  void FillWeekNumbers();
  void FillDays();
  // Puts the dates, selection and week numbers of the current month into the filled parts.
  void UpdateParts();
  // Places the day items over the list's content and sizes the label grids' cells.
  void LayoutParts();

  TCalendarDate FDate{2017, 5, 23};
  TCalDayOfWeek FFirstDayOfWeek = TCalDayOfWeek::dowMonday;
  bool FWeekNumbers = false;
  TTodaySource FTodaySource;

  // Parts of the style copy and what the calendar put into them: owned through the copy's
  // children, forgotten in FreeStyle.
  TPopupBox* FMonths = nullptr;
  TPopupBox* FYears = nullptr;
  TControl* FWeek = nullptr;
  TControl* FWeeks = nullptr;
  TStyledControl* FDays = nullptr;
  std::vector<TCalendarDayItem*> FDayItems;
  std::vector<TLabel*> FDayNames;
  std::vector<TLabel*> FWeekNumberLabels;
};

} // namespace Fmx
