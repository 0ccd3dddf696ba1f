#include "platform/fmx/controls/CalendarDayItem.h"

#include "platform/fmx/StylePartHooks.h"
#include "platform/fmx/controls/ListBoxItem.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/CanvasTypes.h"
#include "platform/rtl/ClassBuilder.h"

#include <string>

namespace Fmx {

FMX_IMPLEMENT_CLASS(TCalendarDayItem)

TCalendarDayItem::TCalendarDayItem(TComponent* owner) : TTextControl(owner) {
  SetStored(false);
  SetLocked(true);
}

void TCalendarDayItem::SetDate(const TCalendarDate& date, bool otherMonth) {
  FDate = date;
  FOtherMonth = otherMonth;
  SetText(std::to_string(date.Day));
  // The text may be the same while the month is not.
  UpdateTextPart();
}

void TCalendarDayItem::SetRowBackground(std::optional<TAlphaColor> color) {
  if (FRowBackground == color) return;
  FRowBackground = color;
  Repaint();
}

std::string TCalendarDayItem::GetParentClassStyleLookupName() const { return "listboxitemstyle"; }

void TCalendarDayItem::MouseDown(Native::TMouseButton button, Native::TShiftState shift, TPointF local) {
  TTextControl::MouseDown(button, shift, local);
  if (button == Native::TMouseButton::Left && OnSelect) OnSelect(*this);
}

void TCalendarDayItem::ApplyStyle() {
  TTextControl::ApplyStyle();
  // The list-item style leads its text; a day number sits in the middle.
  CentreText(*this);
}

void TCalendarDayItem::CentreText(TStyledControl& control) {
  control.SetStylesData("text.TextSettings.HorzAlign", TValue::Ordinal(static_cast<int64_t>(TTextAlign::Center)));
  // A text element wraps by its own WordWrap as well as by its settings'.
  control.SetStylesData("text.TextSettings.WordWrap", TValue::Ordinal(0));
  control.SetStylesData("text.WordWrap", TValue::Ordinal(0));
}

std::optional<TAlphaColor> TCalendarDayItem::ControlFontColor() const {
  if (FOtherMonth) return OtherMonthColor;
  return TTextControl::ControlFontColor();
}

void TCalendarDayItem::Paint() {
  TCanvas* canvas = Canvas();
  if (!FRowBackground || !canvas) return;
  TCanvasSaveState saved(*canvas);
  canvas->Fill()->SetKind(TBrushKind::Solid);
  canvas->Fill()->SetColor(*FRowBackground);
  canvas->FillRect(LocalRect(), 0, 0, AllCorners, AbsoluteOpacity());
}

} // namespace Fmx
