#include "platform/fmx/controls/GroupBox.h"

#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

// Text is published by TTextControl; the box stores nothing else of its own.
FMX_IMPLEMENT_CLASS(TGroupBox)

TGroupBox::TGroupBox(TComponent* owner) : TTextControl(owner) {}

} // namespace Fmx
