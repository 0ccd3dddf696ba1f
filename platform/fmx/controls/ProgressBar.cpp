/*
 * Keeps pointers to the style's track and indicator for the current orientation, and resizes the
 * indicator whenever the orientation, range, value, style or size changes. Each setter stores its
 * value and calls UpdateIndicator. ApplyStyle and SetOrientation call ChooseParts first, so the
 * pointers match the orientation. FreeStyle clears the pointers before the style copy goes, which
 * makes UpdateIndicator return at once until the next style.
 */
#include "platform/fmx/controls/ProgressBar.h"

#include "platform/rtl/ClassBuilder.h"

#include <algorithm>
#include <cmath>

namespace Fmx {

FMX_IMPLEMENT_CLASS(TProgressBar,
  .Property("Orientation", &TProgressBar::Orientation, &TProgressBar::SetOrientation, TOrientation::Horizontal)
  .Property("Min", &TProgressBar::Min, &TProgressBar::SetMin, 0.0f)
  .Property("Max", &TProgressBar::Max, &TProgressBar::SetMax, 100.0f)
  .Property("Value", &TProgressBar::Value, &TProgressBar::SetValue, 0.0f))

TProgressBar::TProgressBar(TComponent* owner) : TStyledControl(owner) {}

void TProgressBar::SetOrientation(TOrientation v) {
  if (FOrientation == v) return;
  FOrientation = v;
  // The fixed size is applied again under the new orientation, so a vertical bar takes the style's
  // fixed height as its width; this only happens while a style copy exists.
  if (TControl* root = ResourceControl()) ApplyFixedSize(root->FixedWidth(), root->FixedHeight());
  ChooseParts();
  UpdateIndicator();
}

void TProgressBar::SetMin(float v) {
  FMin = v;
  UpdateIndicator();
}

void TProgressBar::SetMax(float v) {
  FMax = v;
  UpdateIndicator();
}

void TProgressBar::SetValue(float v) {
  FValue = v;
  UpdateIndicator();
}

void TProgressBar::ChooseParts() {
  // Without a style copy the pointers stay as FreeStyle left them, null.
  if (!ResourceLink()) return;
  auto part = [this](const char* name) { return ObjectAs<TControl>(FindStyleResource(name)); };
  TControl* shown = part(Horizontal() ? "htrack" : "vtrack");
  // When the style has only "track", neither oriented name is found and nothing is hidden.
  if (TControl* hidden = part(Horizontal() ? "vtrack" : "htrack")) hidden->SetVisible(false);
  if (!shown) shown = part("track");
  FTrack = shown;
  FIndicator = part(Horizontal() ? "hindicator" : "vindicator");
  // FTrack stays null when no track name is found; UpdateIndicator then does nothing.
  if (FTrack) FTrack->SetVisible(true);
}

void TProgressBar::UpdateIndicator() {
  // A Min not below Max would divide by zero or by a negative span.
  if (!FIndicator || !FTrack || FMin >= FMax) return;
  const TBounds& padding = FTrack->PaddingValue();
  const TBounds& margins = FIndicator->MarginsValue();
  // Example: Min 0, Max 100, Value 25, track width 200, padding 2 and 2, margins 1 and 1: inner is
  // 194, the fraction is 0.25 and the width is round(48.5) = 49. A Value of 150 clamps to the full
  // 194.
  const float fraction = std::clamp((FValue - FMin) / (FMax - FMin), 0.0f, 1.0f);
  if (Horizontal()) {
    const float inner = FTrack->Width() - padding.Left() - padding.Right() - margins.Left() - margins.Right();
    // max(0) keeps a track smaller than its padding from giving a negative width.
    FIndicator->SetWidth(std::round(std::max(0.0f, inner) * fraction));
  } else {
    const float inner = FTrack->Height() - padding.Top() - padding.Bottom() - margins.Top() - margins.Bottom();
    FIndicator->SetHeight(std::round(std::max(0.0f, inner) * fraction));
  }
  Repaint();
}

void TProgressBar::ApplyStyle() {
  TStyledControl::ApplyStyle();
  ChooseParts();
  UpdateIndicator();
}

void TProgressBar::FreeStyle() {
  // The pointers are cleared before the base frees the copy they point into.
  FTrack = FIndicator = nullptr;
  TStyledControl::FreeStyle();
}

void TProgressBar::ApplyFixedSize(float fixedWidth, float fixedHeight) {
  // A vertical bar passes fixedHeight as the width, because it lies sideways.
  if (Horizontal())
    TStyledControl::ApplyFixedSize(fixedWidth, fixedHeight);
  else
    TStyledControl::ApplyFixedSize(fixedHeight, fixedWidth);
}

void TProgressBar::Resize() {
  // The track takes its new size first; the indicator is measured against it.
  Realign();
  UpdateIndicator();
}

} // namespace Fmx
