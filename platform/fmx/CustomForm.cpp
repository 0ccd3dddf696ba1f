/*
 * Gives the form a background copied from the style named by StyleLookup. The copy is made on the
 * first paint preparation after FNeedStyle is set, and it is removed whenever the lookup or the
 * style changes.
 */
#include "platform/fmx/CustomForm.h"

#include "platform/fmx/StyledControl.h"
#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TCustomForm,
  .Property("StyleLookup", &TCustomForm::StyleLookup, &TCustomForm::SetStyleLookup, std::string("backgroundstyle")))

void TCustomForm::SetStyleLookup(const std::string& v) {
  if (FStyleLookup == v) return;
  FStyleLookup = v;
  FreeStyle();
  Invalidate();
}

void TCustomForm::PrepareForPaint() {
  if (!FNeedStyle) return;
  FNeedStyle = false;
  TStyleLookupResult found =
      TStyledControl::LookupStyleObject(this, this, this, FStyleLookup, "", "", TStyleClone::Clone);
  if (!found.Copy) return;
  found.Copy->SetStored(false);
  if (auto* root = ObjectAs<TControl>(found.Copy.get())) {
    root->SetLocked(true);
    root->SetHitTest(false);
    root->SetAlign(TAlignLayout::Contents);
  }
  // Index 0 puts the copy behind every other child, and the Contents alignment in the realign
  // spreads it over the whole form.
  FResourceLink = InsertObject(0, std::move(found.Copy));
  RealignChildren();
}

void TCustomForm::StyleChanged() {
  FreeStyle();
  TCommonCustomForm::StyleChanged();
}

void TCustomForm::FreeStyle() {
  FNeedStyle = true;
  if (!FResourceLink) return;
  TFmxObject* link = FResourceLink;
  FResourceLink = nullptr;
  // ResourceLink already answers null while the copy is removed and freed.
  RemoveObject(link).reset();
}

} // namespace Fmx
