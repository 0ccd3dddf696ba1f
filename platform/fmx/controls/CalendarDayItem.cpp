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
  const bool colorChanged = FOtherMonth != otherMonth;
  FOtherMonth = otherMonth;
  SetText(std::to_string(date.Day));
  if (colorChanged) UpdateTextColor();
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
  // A day shows no picture: without the glyph the number has the whole cell.
  SetStylesData("glyphstyle.Visible", TValue::Ordinal(0));
  UpdateTextColor();
}

void TCalendarDayItem::CentreText(TStyledControl& control) {
  control.SetStylesData("text.TextSettings.HorzAlign", TValue::Ordinal(static_cast<int64_t>(TTextAlign::Center)));
  // A text element wraps by its own WordWrap as well as by its settings'.
  control.SetStylesData("text.TextSettings.WordWrap", TValue::Ordinal(0));
  control.SetStylesData("text.WordWrap", TValue::Ordinal(0));
}

void TCalendarDayItem::UpdateTextColor() {
  if (ITextPart* part = AsTextPart(FindStyleResource("text"))) {
    part->SetControlFontColor(FOtherMonth ? std::optional<TAlphaColor>(OtherMonthColor) : std::nullopt);
    Repaint();
  }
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
