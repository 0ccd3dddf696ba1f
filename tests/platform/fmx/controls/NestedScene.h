#pragma once
// What the nested-control tests share: a face part that records what its control asks of it,
// and the scene fixture under a sheet built in code and made the active style.

#include "platform/fmx/Control.h"
#include "platform/fmx/StylePartHooks.h"
#include "tests/support/SceneTest.h"

#include <string>

namespace Fmx::Test {

// A style part that is both a text part and a button-state part, and counts stays-pressed starts.
class TTestFace : public TControl, public ITextPart, public IButtonStatePart {
  FMX_CLASS(TTestFace, TControl)
public:
  explicit TTestFace(TComponent* owner = nullptr) : TControl(owner) { SetHitTest(false); }

  std::string Text;
  int PressedStarts = 0;

  const std::string& PartText() const override { return Text; }
  void SetPartText(const std::string& text) override { Text = text; }
  void SetControlFontColor(std::optional<TAlphaColor>) override {}
  TAlphaColor PartColor() const override { return TAlphaColors::Black; }
  void StartPressed() override { ++PressedStarts; }
};

class NestedControls : public SceneTest {
protected:
  NestedControls();
};

} // namespace Fmx::Test
