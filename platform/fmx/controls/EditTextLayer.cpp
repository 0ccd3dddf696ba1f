/*
 * Draws the edit's selection band, its scrolled text and its caret, in that order, inside the
 * style's content part. All state is read from the owning TCustomEdit on each paint.
 */
#include "platform/fmx/controls/EditTextLayer.h"

#include "platform/fmx/controls/CustomEdit.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TEditTextLayer)

TEditTextLayer::TEditTextLayer(TCustomEdit* edit) : TControl(nullptr), FEdit(edit) {
  // The layer fills the content part, passes clicks through to the edit, and is neither edited nor
  // saved with the form.
  SetAlign(TAlignLayout::Client);
  SetHitTest(false);
  SetLocked(true);
  SetStored(false);
}

void TEditTextLayer::Paint() {
  TCanvas* canvas = Canvas();
  if (!canvas || !FEdit) return;
  TCanvasSaveState save(*canvas);
  // Clipping keeps text scrolled past either side from drawing outside the part.
  canvas->IntersectClipRect(LocalRect());

  const TEditTextModel& model = FEdit->Model();
  const float offset = FEdit->ScrollOffset();
  const float opacity = AbsoluteOpacity();

  // The selection is shown only while the edit has focus, and it is drawn first so the text lies
  // on top of it.
  if (model.HasSelection() && FEdit->IsFocused()) {
    const float left = FEdit->TextX(model.SelStart()) - offset;
    const float right = FEdit->TextX(model.SelEnd()) - offset;
    canvas->Fill()->SetKind(TBrushKind::Solid);
    canvas->Fill()->SetColor(FEdit->SelectionColor());
    canvas->FillRect(TRectF(left, 0, right, Height()), 0, 0, {}, opacity);
  }
  if (!model.Text().empty()) {
    // The text rectangle starts at minus the offset and is one unit wider than the measured text,
    // so the last glyph is not clipped by rounding.
    const float width = FEdit->TextX(model.Text().size()) + 1;
    canvas->FillText(TRectF(-offset, 0, -offset + width, Height()), model.Text(), FEdit->EditTextSettings(), opacity);
  }
  if (FEdit->CaretShown()) {
    const float x = FEdit->TextX(model.Caret()) - offset;
    const float lineHeight = FEdit->LineHeight();
    // The caret is centred vertically and drawn in the font's colour.
    const float top = (Height() - lineHeight) / 2;
    canvas->Fill()->SetKind(TBrushKind::Solid);
    canvas->Fill()->SetColor(FEdit->EditTextSettings().FontColor());
    canvas->FillRect(TRectF(x, top, x + CaretWidth, top + lineHeight), 0, 0, {}, opacity);
  }
}

} // namespace Fmx
