#pragma once
// The faces of the atlas: push, tool and joined button faces, check and radio faces, knobs,
// the switch, and the pieces of segmented and stepper controls. Each draws into the whole
// region it is given (see TPaintBox), leaving the bottom unit for the shadow where it has one.

#include "styles/artwork/PaintBox.h"

namespace Kivra::Artwork {

// The colours of a face: its fill from top to bottom, its rim from top to bottom, and the
// strength of the shadow under it.
struct TFaceLook {
  Fmx::TAlphaColor Top;
  Fmx::TAlphaColor Bottom;
  Fmx::TAlphaColor RimTop;
  Fmx::TAlphaColor RimBottom;
  double Shadow;
};

namespace Looks {
extern const TFaceLook White;        // push buttons, fields, unchecked faces
extern const TFaceLook Blue;         // pressed, checked and on faces: #FF0069DA and its gradient
extern const TFaceLook BlueDark;     // the blue part of a pressed pop-up box
extern const TFaceLook Tool;         // tool buttons
extern const TFaceLook ToolPressed;  // tool buttons and stepper halves while pressed
extern const TFaceLook DarkPressed;  // joined tool buttons while pressed
extern const TFaceLook Knob;         // track-bar knob and switch thumb
extern const TFaceLook KnobPressed;
extern const TFaceLook Tinted;       // the switch thumb while on
extern const TFaceLook Red;          // delete buttons of list rows
extern const TFaceLook RedPressed;
} // namespace Looks

// Which piece of a joined row a face is: the outer pieces are round on their outer side, and
// every piece but the right one ends in a divider on its right.
enum class TPiece { Whole, Left, Middle, Right };

// A face over the region less its bottom unit (where its shadow falls), inset by Margin units
// on every side.
void PaintFace(const TPaintBox& box, const TFaceLook& look, double radius,
               TPiece piece = TPiece::Whole, double margin = 0);
// A round face (radio button, knob, switch thumb) of the given radius, centred a little above
// the middle so that its shadow fits below.
void PaintDisc(const TPaintBox& box, const TFaceLook& look, double radius);

void PaintPopupFace(const TPaintBox& box, const TFaceLook& segment);
void PaintComboArrowSegment(const TPaintBox& box);
void PaintCheckFace(const TPaintBox& box, bool checked);
void PaintRadioFace(const TPaintBox& box, bool on);
void PaintSwitchTrack(const TPaintBox& box, bool on);

enum class TPress { Released, Pressed };
// The face of the small arrow and edit buttons: barely there while released, so that the
// field behind shows through, and a light grey rounded square while pressed.
void PaintFaintFace(const TPaintBox& box, TPress press);

} // namespace Kivra::Artwork
