#include "tests/platform/fmx/controls/NestedScene.h"

#include "platform/fmx/Layout.h"
#include "platform/fmx/StyleContainer.h"
#include "platform/fmx/StyleManager.h"
#include "platform/fmx/controls/StdCtrlsUnit.h"
#include "platform/fmx/controls/Thumb.h"
#include "platform/fmx/controls/Track.h"
#include "platform/rtl/ClassBuilder.h"

namespace Fmx::Test {

FMX_IMPLEMENT_CLASS(TTestFace)

namespace {

template <class T> T* AddTo(TFmxObject& parent, const std::string& styleName, TSizeF size = {}) {
  auto* o = static_cast<T*>(parent.AddObject(std::make_unique<T>()));
  o->SetStyleName(styleName);
  if (size.Width > 0) o->Size()->SetSize(size);
  return o;
}

// A style whose only part is a face named "background" over the whole control, and the same
// face again as "text".
void AddFaceStyle(TFmxObject& sheet, const std::string& name) {
  auto* root = AddTo<TLayout>(sheet, name);
  AddTo<TTestFace>(*root, "background")->SetAlign(TAlignLayout::Contents);
  AddTo<TTestFace>(*root, "text")->SetAlign(TAlignLayout::Contents);
}

// A track style with a 10-unit thumb.
void AddTrackStyle(TFmxObject& sheet, const std::string& name, TSizeF thumb) {
  auto* root = AddTo<TLayout>(sheet, name);
  AddTo<TThumb>(*root, "thumb", thumb)->SetStyleLookup("thumbfacestyle");
}

} // namespace

NestedControls::NestedControls() : SceneTest(300, 200) {
  RegisterClasses(
      {TStyleContainer::StaticClass(), TLayout::StaticClass(), TTestFace::StaticClass()});
  RegisterStdCtrlsClasses();
  auto sheet = std::make_unique<TStyleContainer>();
  for (const char* name :
       {"buttonstyle", "speedbuttonstyle", "checkboxstyle", "labelstyle", "thumbfacestyle"})
    AddFaceStyle(*sheet, name);
  // The scroll bar: two tracks stored horizontal, as the sheet stores them.
  auto* scrollBar = AddTo<TLayout>(*sheet, "scrollbarstyle");
  for (const char* track : {"htrack", "vtrack"}) {
    auto* t = AddTo<TTrack>(*scrollBar, track);
    t->SetAlign(TAlignLayout::Client);
    t->SetStyleLookup(std::string("scrollbar") + track + "style");
  }
  AddTrackStyle(*sheet, "scrollbarhtrackstyle", {10, 8});
  AddTrackStyle(*sheet, "scrollbarvtrackstyle", {8, 10});
  TStyleManager::SetStyle(std::move(sheet));
}

} // namespace Fmx::Test
