// The calendar on the Sierra sheet: what it shows for a date, how its day grid lies, the
// navigation buttons, picking a day with the pointer and the keys, week numbers, the first
// day of the week, and a calendar read from a stored definition.

#include "tests/platform/fmx/controls/CalendarScene.h"

#include "platform/fmx/AnimationClock.h"
#include "platform/fmx/controls/CalendarDayItem.h"
#include "platform/fmx/controls/Label.h"
#include "platform/fmx/controls/ListBox.h"
#include "platform/fmx/controls/MenuPopup.h"
#include "platform/fmx/controls/MenuView.h"
#include "platform/fmx/controls/PopupBox.h"
#include "platform/graphics/CanvasTypes.h"
#include "platform/rtl/PropertyPath.h"
#include "stream/ObjectReader.h"
#include "stream/TextForm.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace Fmx::Test {
namespace {

constexpr double May23 = 42878; // 23 May 2017, a Tuesday

// The day numbers the grid shows, row by row.
std::vector<std::string> DayTexts(const TCalendar& calendar) {
  std::vector<std::string> texts;
  for (const TCalendarDayItem* item : calendar.DayItems()) texts.push_back(item->Text());
  return texts;
}

std::vector<int> SelectedCells(const TCalendar& calendar) {
  std::vector<int> cells;
  for (std::size_t i = 0; i < calendar.DayItems().size(); ++i)
    if (calendar.DayItems()[i]->IsSelected()) cells.push_back(static_cast<int>(i));
  return cells;
}

TCalendarDayItem* DayItem(const TCalendar& calendar, int year, int month, int day) {
  for (TCalendarDayItem* item : calendar.DayItems())
    if (item->Date() == TCalendarDate{year, month, day}) return item;
  return nullptr;
}

TEST_F(CalendarScene, ShowsTheMonthOfItsDateWithTheDaySelected) {
  EXPECT_EQ(Part<TPopupBox>("months")->Text(), "May");
  EXPECT_EQ(Part<TPopupBox>("months")->Items()->Count(), 12);
  EXPECT_EQ(Part<TPopupBox>("years")->Text(), "2017");

  ASSERT_EQ(Calendar->DayItems().size(), 42u);
  EXPECT_EQ(SelectedCells(*Calendar), std::vector<int>{22}) << "23 May, row 3, column 2";
  EXPECT_EQ(Calendar->DayItems()[22]->Text(), "23");

  // May 2017 starts on a Monday: the 1st is the first cell; June's first 11 days trail.
  const std::vector<std::string> texts = DayTexts(*Calendar);
  EXPECT_EQ(texts.front(), "1");
  EXPECT_EQ(texts[30], "31");
  EXPECT_EQ(texts[31], "1");
  EXPECT_EQ(texts.back(), "11");
  EXPECT_FALSE(Calendar->DayItems()[30]->OtherMonth());
  EXPECT_TRUE(Calendar->DayItems()[31]->OtherMonth()) << "June's days are greyed";

  std::vector<std::string> names;
  for (const TLabel* label : Calendar->DayNameLabels()) names.push_back(label->Text());
  EXPECT_EQ(names, (std::vector<std::string>{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"}));
  EXPECT_FALSE(Part<TControl>("weeks")->Visible()) << "no week numbers by default";
}

TEST_F(CalendarScene, DayItemsTakeTheListItemStyleInSevenColumnsOfSixRows) {
  const auto* days = Part<TListBox>("days");
  ASSERT_NE(days, nullptr);
  const auto* content = ObjectAs<TControl>(days->FindStyleResource("content"));
  ASSERT_NE(content, nullptr);
  const std::vector<TCalendarDayItem*>& items = Calendar->DayItems();
  ASSERT_EQ(items.size(), 42u);

  // The parent class's style: the list item's parts are there, the day number centred on the
  // whole cell (the item's glyph takes no room from it).
  EXPECT_NE(items[0]->FindStyleResource("check"), nullptr);
  auto* text = ObjectAs<TControl>(items[0]->FindStyleResource("text"));
  ASSERT_NE(text, nullptr);
  const TRectF textRect = text->GetAbsoluteRect();
  const TRectF cellRect = items[0]->GetAbsoluteRect();
  EXPECT_NEAR(textRect.Left - cellRect.Left, cellRect.Right - textRect.Right, 0.01);
  EXPECT_EQ(GetPropertyValue(*text, "TextSettings.HorzAlign").AsOrdinal(),
            static_cast<int64_t>(TTextAlign::Center));

  // At the stored size, after a resize and with the week numbers taking the left edge: the
  // first cell sits at the content's top-left corner, the last at its bottom-right one, and
  // every cell is a seventh of the width and a sixth of the height.
  const std::function<void()> changes[] = {
      [] {},
      [&] { Calendar->SetBounds(0, 0, 300, 220); },
      [&] { Calendar->SetWeekNumbers(true); },
  };
  for (std::size_t c = 0; c < std::size(changes); ++c) {
    SCOPED_TRACE(c);
    changes[c]();
    const TRectF area = content->GetAbsoluteRect();
    EXPECT_GT(area.Width(), 200.f);
    const TRectF first = items[0]->GetAbsoluteRect();
    EXPECT_FLOAT_EQ(first.Left, area.Left);
    EXPECT_FLOAT_EQ(first.Top, area.Top);
    EXPECT_NEAR(first.Width(), area.Width() / 7, 0.01);
    EXPECT_NEAR(first.Height(), area.Height() / 6, 0.01);
    EXPECT_NEAR(items[41]->GetAbsoluteRect().Right, area.Right, 0.01);
    EXPECT_NEAR(items[41]->GetAbsoluteRect().Bottom, area.Bottom, 0.01);
    for (int i = 0; i < 42; ++i) {
      const TRectF r = items[static_cast<std::size_t>(i)]->GetAbsoluteRect();
      EXPECT_NEAR(r.Left, first.Left + first.Width() * float(i % 7), 0.01) << i;
      EXPECT_NEAR(r.Top, first.Top + first.Height() * float(i / 7), 0.01) << i;
    }
  }
  // Every other row takes the list's alternating background, but for the selected day.
  for (int i = 0; i < 42; ++i) {
    SCOPED_TRACE(i);
    if ((i / 7) % 2 == 1 && i != 22)
      EXPECT_EQ(items[static_cast<std::size_t>(i)]->RowBackground(), std::optional<TAlphaColor>(0xFFEEEEEE));
    else
      EXPECT_EQ(items[static_cast<std::size_t>(i)]->RowBackground(), std::nullopt);
  }

  // The list's selection part lies behind the selected day only.
  const auto* selection = ObjectAs<TControl>(days->FindStyleResource("selection"));
  ASSERT_NE(selection, nullptr);
  EXPECT_TRUE(selection->Visible());
  EXPECT_EQ(selection->GetAbsoluteRect(), items[22]->GetAbsoluteRect());
}

TEST_F(CalendarScene, NavigationButtonsMoveByAMonthOrToToday) {
  Calendar->SetTodaySource([] { return 40000.5; }); // 6 July 2009, noon
  struct TCase {
    double From;
    const char* Button;
    double To;
  } const cases[] = {
      {May23, "prev", 42848},  // 23 April 2017
      {May23, "next", 42909},  // 23 June 2017
      {42886, "prev", 42855},  // 31 May gives 30 April
      {May23, "today", 40000}, // the time of day dropped
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Button);
    Calendar->SetDate(c.From);
    Scene.Prepare();
    ClickAt(CentreOf(*Part<TControl>(c.Button)));
    EXPECT_EQ(Calendar->Date(), c.To);
    const TCalendarDate shown = TCalendarDate::FromDateTime(c.To);
    EXPECT_EQ(Part<TPopupBox>("months")->Text(), TCalendarDate::MonthName(shown.Month));
    EXPECT_EQ(SelectedCells(*Calendar).size(), 1u);
  }
}

TEST_F(CalendarScene, TheMonthAndYearBoxesChooseTheShownMonthAndYear) {
  const auto* years = Part<TPopupBox>("years");
  EXPECT_EQ(years->Items()->Items().front(), "2007");
  EXPECT_EQ(years->Items()->Items().back(), "2027");
  struct TCase {
    double From;
    int Month; // 0: choose the year instead
    int Year;
    double To;
  } const cases[] = {
      {May23, 1, 0, 42758},   // 23 January 2017
      {42886, 2, 0, 42794},   // 31 May gives 28 February
      {42886, 13, 0, 42886},  // no 13th month
      {42794, 0, 2016, 42428}, // 28 February 2016
      {42429, 0, 2017, 42794}, // 29 February 2016 gives 28 February 2017
      {May23, 0, 0, May23},    // no year 0
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.To);
    Calendar->SetDate(c.From);
    if (c.Month) Calendar->ChooseMonth(c.Month);
    else Calendar->ChooseYear(c.Year);
    EXPECT_EQ(Calendar->Date(), c.To);
    const TCalendarDate shown = TCalendarDate::FromDateTime(c.To);
    EXPECT_EQ(Part<TPopupBox>("months")->ItemIndex(), shown.Month - 1);
    EXPECT_EQ(Part<TPopupBox>("years")->Text(), std::to_string(shown.Year));
  }
}

TEST_F(CalendarScene, TheMonthBoxsMenuOwnsTheKeysWhileOpenAndChoosesTheMonth) {
  Calendar->SetDate(May23);
  Scene.SetFocused(Calendar);
  auto* months = Part<TPopupBox>("months");
  ClickAt(CentreOf(*months));
  ASSERT_TRUE(months->DroppedDown()) << "a click opens the month menu";
  EXPECT_EQ(months->Menu()->View()->Count(), 12);
  EXPECT_EQ(Scene.GetFocused(), Calendar) << "the box inside the style takes no focus";

  // The calendar behind the menu hears none of its keys, though it has the focus.
  Press(Native::vkRight);
  Press(Native::vkRight);
  EXPECT_EQ(Calendar->Date(), May23);
  Press(Native::vkEscape);
  EXPECT_FALSE(months->DroppedDown()) << "Escape closes the menu";
  EXPECT_EQ(Calendar->Date(), May23) << "and chooses nothing";
  Press(Native::vkRight);
  EXPECT_EQ(Calendar->Date(), May23 + 1) << "the keys are the calendar's again";

  ClickAt(CentreOf(*months));
  ASSERT_TRUE(months->DroppedDown());
  Press(Native::vkDown);
  Press(Native::vkDown);
  Press(Native::vkUp);
  Press(Native::vkReturn);
  EXPECT_FALSE(months->DroppedDown());
  EXPECT_EQ(Calendar->Date(), May23 + 1 + 31) << "24 June 2017";
}

TEST_F(CalendarScene, HoveringANavigationButtonFillsItsCircleAndHalvesItsOpacity) {
  auto* next = Part<TStyledControl>("next");
  ASSERT_NE(next, nullptr);
  TControl* circle = next->ResourceControl();
  ASSERT_NE(circle, nullptr);
  Move(CentreOf(*next));
  TAnimationClock::Instance().Advance(0.2f);
  EXPECT_EQ(static_cast<TAlphaColor>(GetPropertyValue(*circle, "Fill.Color").AsOrdinal()), 0xAF808080u);
  EXPECT_FLOAT_EQ(next->Opacity(), 0.5f);
  Move({1, 1});
  TAnimationClock::Instance().Advance(0.2f);
  EXPECT_FLOAT_EQ(next->Opacity(), 1.f);
}

// The darkest channel value of the scene's picture inside Rect: the ink of a text.
int DarkestIn(const TBitmap& picture, const TRectF& rect) {
  int darkest = 255;
  for (int y = int(rect.Top); y < int(rect.Bottom); ++y)
    for (int x = int(rect.Left); x < int(rect.Right); ++x) {
      const TAlphaColor c = picture.Pixel(x, y);
      darkest = std::min({darkest, int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF)});
    }
  return darkest;
}

TEST_F(CalendarScene, NavigationButtonsShowTheirArrowsInTheLabelStylesBlack) {
  Scene.Paint(0xFFFFFFFF);
  struct TCase {
    const char* Button;
    int Apex; // where the glyph's top rows lie: -1 left of the middle, 1 right of it, 0 both
  } const cases[] = {{"prev", 1}, {"today", 0}, {"next", -1}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Button);
    const TRectF button = Part<TControl>(c.Button)->GetAbsoluteRect();
    // The glyph is stretched over the 8 x 8 units left by the label's margins of 8.
    const TRectF glyph(button.Left + 8, button.Top + 8, button.Right - 8, button.Bottom - 8);
    EXPECT_LT(DarkestIn(Scene.Bitmap(), glyph), 0x40) << "a black glyph";
    EXPECT_GT(DarkestIn(Scene.Bitmap(), TRectF(button.Left, button.Top, button.Right, glyph.Top - 1)), 0xF0)
        << "nothing above it";
    // The top two rows of the glyph: the right end of the left arrow, the left end of the right one.
    float sum = 0, count = 0;
    for (int y = int(glyph.Top); y < int(glyph.Top) + 2; ++y)
      for (int x = int(glyph.Left); x < int(glyph.Right); ++x)
        if (((Scene.Bitmap().Pixel(x, y) >> 16) & 0xFF) < 0x80) sum += x, ++count;
    ASSERT_GT(count, 0);
    const float offset = sum / count - (glyph.Left + glyph.Right) / 2;
    if (c.Apex == 0) EXPECT_NEAR(offset, 0, 1);
    else EXPECT_GT(offset * c.Apex, 2);
  }
}

TEST_F(CalendarScene, ANavigationButtonIsNoLongerHotOnceThePointerHasLeft) {
  for (const char* name : {"prev", "today", "next"}) {
    SCOPED_TRACE(name);
    auto* button = Part<TStyledControl>(name);
    const TPointF centre = CentreOf(*button);
    ClickAt(centre);
    ASSERT_TRUE(button->IsMouseOver());
    Move({1, 1});
    EXPECT_FALSE(button->IsMouseOver()) << "after a click and a move away";
    Move(centre);
    Scene.Host().MouseLeave();
    EXPECT_FALSE(button->IsMouseOver()) << "after the pointer left the window";
    TAnimationClock::Instance().Advance(0.2f);
    EXPECT_EQ(static_cast<TAlphaColor>(GetPropertyValue(*button->ResourceControl(), "Fill.Color").AsOrdinal()),
              0x00808080u);
    EXPECT_FLOAT_EQ(button->Opacity(), 1.f);
  }
}

TEST_F(CalendarScene, DaysOutsideTheShownMonthStayGreyAfterTheMonthChanges) {
  // May, June, July 2017: July's first row starts with 26 to 30 June, cells that June showed
  // in its own last row or as its own days.
  const TPointF next = CentreOf(*Part<TControl>("next"));
  ClickAt(next);
  ClickAt(next);
  Move({1, 1});
  ASSERT_EQ(Part<TPopupBox>("months")->Text(), "July");
  Scene.Paint(0xFFFFFFFF);
  for (const TCalendarDayItem* item : Calendar->DayItems()) {
    if (item->IsSelected()) continue;
    SCOPED_TRACE(std::to_string(item->Date().Month) + "/" + item->Text());
    const int ink = DarkestIn(Scene.Bitmap(), item->GetAbsoluteRect());
    if (item->OtherMonth()) {
      EXPECT_GT(ink, 0x60) << "grey";
      EXPECT_LT(ink, 0xC0) << "grey";
    } else {
      EXPECT_LT(ink, 0x40) << "black";
    }
  }
}

TEST_F(CalendarScene, ClickingADaySelectsItAndSetsTheDate) {
  int changes = 0;
  Calendar->OnChange = [&](TObject*) { ++changes; };
  ClickAt(CentreOf(*DayItem(*Calendar, 2017, 5, 10)));
  EXPECT_EQ(Calendar->Date(), 42865);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(SelectedCells(*Calendar), std::vector<int>{9});
  EXPECT_TRUE(Calendar->IsFocused()) << "a click on a day focuses the calendar";

  // A greyed day of the next month shows that month.
  ClickAt(CentreOf(*DayItem(*Calendar, 2017, 6, 1)));
  EXPECT_EQ(Calendar->Date(), 42887);
  EXPECT_EQ(Part<TPopupBox>("months")->Text(), "June");
  EXPECT_FALSE(Calendar->DayItems()[3]->OtherMonth()) << "1 June 2017 is a Thursday";
  EXPECT_EQ(SelectedCells(*Calendar), std::vector<int>{3});

  // The same day again changes nothing.
  ClickAt(CentreOf(*Calendar->DayItems()[3]));
  EXPECT_EQ(changes, 2);
}

TEST_F(CalendarScene, ArrowKeysMoveTheSelectedDayWhenFocused) {
  Scene.SetFocused(Calendar);
  struct TCase {
    uint16_t Key;
    double To;
  } const cases[] = {
      {Native::vkRight, May23 + 1},
      {Native::vkDown, May23 + 8},
      {Native::vkLeft, May23 + 7},
      {Native::vkUp, May23},
      {Native::vkUp, May23 - 7},
      {Native::vkUp, May23 - 14},
      {Native::vkUp, May23 - 21},
      {Native::vkUp, May23 - 28}, // 25 April: the grid turns to April
  };
  for (const TCase& c : cases) {
    Press(c.Key);
    EXPECT_EQ(Calendar->Date(), c.To);
  }
  EXPECT_EQ(Part<TPopupBox>("months")->Text(), "April");
  EXPECT_EQ(SelectedCells(*Calendar).size(), 1u);
}

TEST_F(CalendarScene, PageHomeAndEndKeysMoveByMonthYearAndToTheMonthsEnds) {
  Scene.SetFocused(Calendar);
  const auto serial = [](int y, int m, int d) { return double(TCalendarDate{y, m, d}.Serial()); };
  struct TCase {
    uint16_t Key;
    Native::TShiftState Shift;
    double To;
  } const cases[] = {
      {Native::vkNext, 0, serial(2017, 6, 23)},
      {Native::vkNext, Native::ssShift, serial(2018, 6, 23)},
      {Native::vkPrior, 0, serial(2018, 5, 23)},
      {Native::vkPrior, Native::ssShift, serial(2017, 5, 23)},
      {Native::vkHome, 0, serial(2017, 5, 1)},
      {Native::vkEnd, 0, serial(2017, 5, 31)},
      {Native::vkPrior, 0, serial(2017, 4, 30)}, // cut to April's length
      {Native::vkEnd, 0, serial(2017, 4, 30)},
      {Native::vkHome, 0, serial(2017, 4, 1)},
      {Native::vkPrior, 0, serial(2017, 3, 1)},
      {Native::vkEnd, 0, serial(2017, 3, 31)},
      {Native::vkPrior, 0, serial(2017, 2, 28)},
      {Native::vkPrior, Native::ssShift, serial(2016, 2, 28)},
      {Native::vkEnd, 0, serial(2016, 2, 29)},                   // a leap year's February
      {Native::vkNext, Native::ssShift, serial(2017, 2, 28)},   // 29 February a year on
  };
  for (const TCase& c : cases) {
    const TCalendarDate to = TCalendarDate::FromDateTime(c.To);
    SCOPED_TRACE(::testing::Message() << "key " << c.Key << (c.Shift ? " with Shift" : "") << " to "
                                      << to.Year << "-" << to.Month << "-" << to.Day);
    Press(c.Key, c.Shift);
    EXPECT_EQ(Calendar->Date(), c.To);
    EXPECT_EQ(Part<TPopupBox>("months")->Text(), TCalendarDate::MonthName(to.Month));
    EXPECT_EQ(Part<TPopupBox>("years")->Text(), std::to_string(to.Year));
    const std::vector<int> cells = SelectedCells(*Calendar);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(Calendar->DayItems()[std::size_t(cells[0])]->Date(), to);
  }
}

TEST_F(CalendarScene, HoldingANavigationButtonRepeatsAfterAPause) {
  auto* prev = Part<TControl>("prev");
  ASSERT_NE(prev, nullptr);
  // The shown month counted from January of year 0: May 2017 at first, one back a click.
  const auto shownMonth = [&] {
    const TCalendarDate shown = TCalendarDate::FromDateTime(Calendar->Date());
    return shown.Year * 12 + shown.Month - 1;
  };
  int month = shownMonth();
  const int may2017 = month;
  TAnimationClock& clock = TAnimationClock::Instance();
  Move(CentreOf(*prev));
  Down(CentreOf(*prev));
  EXPECT_EQ(shownMonth(), --month) << "the press clicks at once";
  clock.Advance(0.45f);
  EXPECT_EQ(shownMonth(), month) << "nothing more for half a second";
  clock.Advance(0.06f);
  EXPECT_EQ(shownMonth(), --month) << "then the first repeat";
  for (int i = 0; i < 3; ++i) {
    clock.Advance(0.1f);
    EXPECT_EQ(shownMonth(), --month) << "and one every tenth of a second";
  }
  // Held outside the button: the repeats pause, and go on when the pointer comes back.
  Move({1, 1});
  clock.Advance(0.1f);
  EXPECT_EQ(shownMonth(), month);
  Move(CentreOf(*prev));
  clock.Advance(0.1f);
  EXPECT_EQ(shownMonth(), --month);
  // Released: no more.
  Up(CentreOf(*prev));
  EXPECT_EQ(shownMonth(), month) << "the release does not click a RepeatClick button again";
  clock.Advance(1.0f);
  EXPECT_EQ(shownMonth(), month);
  // A second hold starts with the pause again.
  Down(CentreOf(*prev));
  EXPECT_EQ(shownMonth(), --month);
  clock.Advance(0.45f);
  EXPECT_EQ(shownMonth(), month);
  Up(CentreOf(*prev));
  EXPECT_EQ(may2017 - month, 7) << "seven clicks, to October of the year before";
}

TEST_F(CalendarScene, WeekNumbersAndTheFirstDayOfTheWeekChangeTheGrid) {
  Calendar->SetWeekNumbers(true);
  EXPECT_TRUE(Part<TControl>("weeks")->Visible());
  std::vector<std::string> weeks;
  for (const TLabel* label : Calendar->WeekNumberLabels()) weeks.push_back(label->Text());
  EXPECT_EQ(weeks, (std::vector<std::string>{"18", "19", "20", "21", "22", "23"}));

  Calendar->SetFirstDayOfWeek(TCalDayOfWeek::dowSunday);
  EXPECT_EQ(Calendar->DayNameLabels().front()->Text(), "Sun");
  EXPECT_EQ(Calendar->DayItems()[0]->Date(), (TCalendarDate{2017, 4, 30}));
  EXPECT_TRUE(Calendar->DayItems()[0]->OtherMonth());
  EXPECT_EQ(SelectedCells(*Calendar), std::vector<int>{23});

  Calendar->SetWeekNumbers(false);
  EXPECT_FALSE(Part<TControl>("weeks")->Visible());
}

// A stored calendar, read in strict mode as a window definition reads it.
void ReadStrict(TCalendar& calendar, const std::string& text) {
  const std::vector<uint8_t> bytes = ObjectTextToBinary(text);
  TObjectReader(bytes, TReadMode::Strict).ReadRootComponent(calendar);
}

TEST_F(CalendarScene, LoadsItsStoredPropertiesInStrictMode) {
  TCalendar stored;
  ReadStrict(stored, "object Calendar1: TCalendar\n"
                     "  Position.X = 688.0\n  Position.Y = 104.0\n"
                     "  Size.Width = 233.0\n  Size.Height = 177.0\n"
                     "  TabOrder = 32\n  Date = 42878.0\n"
                     "  FirstDayOfWeek = dowSunday\n  WeekNumbers = True\n"
                     "end\n");
  EXPECT_EQ(stored.Date(), May23);
  EXPECT_EQ(stored.FirstDayOfWeek(), TCalDayOfWeek::dowSunday);
  EXPECT_TRUE(stored.WeekNumbers());
  EXPECT_EQ(stored.TabOrder(), 32);
  EXPECT_EQ(stored.BoundsRect(), (TRectF{688, 104, 921, 281}));

  for (const char* date : {"42878", "42878.75"}) {
    SCOPED_TRACE(date);
    TCalendar dated;
    ReadStrict(dated, std::string("object Calendar1: TCalendar\n  Date = ") + date + "\nend\n");
    EXPECT_EQ(dated.Date(), May23) << "the time of day dropped";
    EXPECT_EQ(dated.FirstDayOfWeek(), TCalDayOfWeek::dowMonday);
    EXPECT_FALSE(dated.WeekNumbers());
  }

  TCalendar refused;
  EXPECT_ANY_THROW(ReadStrict(refused, "object Calendar1: TCalendar\n  FirstDayOfWeek = dowSomeday\nend\n"));
  EXPECT_ANY_THROW(ReadStrict(refused, "object Calendar1: TCalendar\n  Date = 'today'\nend\n"));

  // The registry creates the class by the name a definition stores.
  const std::vector<uint8_t> bytes = ObjectTextToBinary("object Calendar2: TCalendar\n  Date = 42879.0\nend\n");
  std::unique_ptr<TComponent> created = TObjectReader(bytes, TReadMode::Strict).ReadComponent();
  auto* calendar = ObjectAs<TCalendar>(created.get());
  ASSERT_NE(calendar, nullptr);
  EXPECT_EQ(calendar->Date(), May23 + 1);
}

TEST_F(CalendarScene, PaintsTheSierraFace) {
  Scene.Paint(0xFFFFFFFF);
  // A picture to look at while working on the calendar.
  if (const char* out = std::getenv("KIVRA_CALENDAR_PICTURE")) Scene.Bitmap().SaveToPngFile(out);
  // The selected day's cell shows the blue selection fill.
  const TRectF selected = Calendar->DayItems()[22]->GetAbsoluteRect();
  const TAlphaColor blue = Scene.Bitmap().Pixel(int(selected.Left + 3), int(selected.Top + 3));
  EXPECT_EQ(blue, 0xFF0069DAu);
  // The second row's cells are light grey, the first row's white.
  const TRectF alternate = Calendar->DayItems()[7]->GetAbsoluteRect();
  EXPECT_EQ(Scene.Bitmap().Pixel(int(alternate.Left + 2), int(alternate.Top + 2)), 0xFFEEEEEEu);
  const TRectF plain = Calendar->DayItems()[0]->GetAbsoluteRect();
  EXPECT_EQ(Scene.Bitmap().Pixel(int(plain.Left + 2), int(plain.Top + 2)), 0xFFFFFFFFu);
}

} // namespace
} // namespace Fmx::Test
