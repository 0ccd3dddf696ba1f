/*
 * A plain edit that adds no behaviour to TCustomEdit.
 */
#include "platform/fmx/controls/Edit.h"

#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TEdit)

TEdit::TEdit(TComponent* owner) : TCustomEdit(owner) {}

} // namespace Fmx
