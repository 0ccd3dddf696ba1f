/*
 * Finds a control's style by name, inserts a locked copy of it as the control's first child, and
 * answers questions about that copy's parts. SetStyleLookup and NeedStyleLookup free the copy and
 * set FNeedStyleLookup. PrepareForPaint then calls ApplyStyleLookup, which looks the style up by
 * reference, refuses one the control already sits in, takes a copy from TStyleCopyCache and calls
 * ApplyStyle. FreeStyleCopy calls FreeStyle before the copy is removed. FindStyleResource builds
 * FPartIndex lazily, and it is reset whenever the copy is replaced or freed.
 */
#include "platform/fmx/StyledControl.h"

#include "platform/fmx/Scene.h"
#include "platform/fmx/StyleBook.h"
#include "platform/fmx/StyleCopyCache.h"
#include "platform/fmx/StyleManager.h"
#include "platform/fmx/StylePartIndex.h"
#include "platform/fmx/StyleResourcePool.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/IdentTables.h"
#include "platform/rtl/PropertyPath.h"
#include "platform/rtl/SysUtils.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TStyledControl,
  .Property("Cursor", TypeInfoCursor(), &TStyledControl::Cursor, &TStyledControl::SetCursor, 0)
  .Property("StyleLookup", &TStyledControl::StyleLookup, &TStyledControl::SetStyleLookup, std::string()))

TStyledControl::TStyledControl(TComponent* owner) : TControl(owner) { PrepareNeeded(); }

TStyledControl::~TStyledControl() = default;

void TStyledControl::SetStyleLookup(const std::string& v) {
  // The comparison is exact, so a change of case alone still frees the copy and takes the style
  // again.
  if (FStyleLookup == v) return;
  FStyleLookup = v;
  NeedStyleLookup();
}

std::string TStyledControl::DefaultStyleLookupName(TClassRef cls) {
  std::string_view name = cls->Name();
  // Only one leading T or t is dropped: "TButton" gives "buttonstyle", and a class named "Label"
  // gives "labelstyle".
  if (!name.empty() && (name[0] == 'T' || name[0] == 't')) name.remove_prefix(1);
  return LowerCase(name) + "style";
}

std::string TStyledControl::GetDefaultStyleLookupName() const { return DefaultStyleLookupName(ClassType()); }

std::string TStyledControl::GetParentClassStyleLookupName() const {
  TClassRef parent = ClassType()->Parent();
  // A class with no parent gives an empty name, which the look-up loop skips.
  return parent ? DefaultStyleLookupName(parent) : std::string();
}

static TFmxObject* FindTopLevel(const TFmxObject* sheet, std::string_view name) {
  // Only the sheet's direct children are searched, and the first match in child order wins; a null
  // sheet finds nothing.
  if (!sheet) return nullptr;
  for (int i = 0; i < sheet->ChildrenCount(); ++i)
    if (SameText(sheet->Children(i)->StyleName(), name)) return sheet->Children(i);
  return nullptr;
}

TStyleLookupResult TStyledControl::LookupStyleObject(TFmxObject* instance, TFmxObject* context, IScene* scene,
                                                     std::string_view styleLookup, std::string_view defaultLookup,
                                                     std::string_view parentClassLookup, TStyleClone clone,
                                                     TStylePool pool) {
  TStyleLookupResult result;
  // This returns before any search is made, so a control cannot take its own StyleName as its
  // style.
  if (!styleLookup.empty() && instance && SameText(styleLookup, instance->StyleName())) return result;
  if (!scene && context) scene = context->Scene();
  const TStyleBook* book = scene ? scene->GetStyleBook() : nullptr;
  const TFmxObject* bookStyle = book ? book->GetStyle() : nullptr;
  const std::string_view names[] = {styleLookup, defaultLookup, parentClassLookup};
  // The loop stops at the first name that finds something. With StyleLookup "x" unknown and
  // "buttonstyle" only in the active style, the order is: book x, active x, pool x, book
  // buttonstyle, active buttonstyle.
  for (std::size_t i = 0; i < 3 && !result.Found; ++i) {
    if (names[i].empty()) continue;
    result.Found = FindTopLevel(bookStyle, names[i]);
    if (!result.Found) result.Found = FindTopLevel(TStyleManager::ActiveStyleForScene(scene), names[i]);
    // The pool is consulted only for the explicit StyleLookup, and only when the caller allows it.
    if (!result.Found && i == 0 && pool == TStylePool::Use) result.Found = TStyleResourcePool::Find(names[i]);
  }
  if (result.Found && clone == TStyleClone::Clone) {
    result.Copy = TStyleCopyCache::Instance().Take(*result.Found);
    if (result.Copy) result.Copy->SetStyleName(std::string());
  }
  return result;
}

// Every control of a copy is locked; its plain elements (all but the nested controls, which
// handle the pointer themselves) are not hit-testable, so that the pointer reaches the control
// and the control's triggers reach its elements.
static void LockControls(TFmxObject& obj) {
  for (int i = 0; i < obj.ChildrenCount(); ++i) {
    TFmxObject* child = obj.Children(i);
    if (auto* c = ObjectAs<TControl>(child)) {
      c->SetLocked(true);
      if (!c->Is<TStyledControl>()) c->SetHitTest(false);
    }
    LockControls(*child);
  }
}

bool TStyledControl::InsideCopyOf(const TFmxObject* style) const {
  const TFmxObject* child = this;
  for (const TFmxObject* p = Parent(); p; child = p, p = p->Parent()) {
    const auto* owner = ObjectAs<TStyledControl>(p);
    if (owner && owner->FResourceLink == child && owner->FStyleSource == style) return true;
  }
  return false;
}

void TStyledControl::ApplyStyleLookup() {
  if (!FNeedStyleLookup) return;
  IScene* scene = Scene();
  // Without a scene the flag stays set, so the look-up runs again on a later paint.
  if (!scene) return;
  // The flag is cleared before searching, so an unknown name is not searched for on every paint;
  // only NeedStyleLookup sets it again.
  FNeedStyleLookup = false;
  TStyleLookupResult found = LookupStyleObject(this, this, scene, FStyleLookup, GetDefaultStyleLookupName(),
                                               GetParentClassStyleLookupName(), TStyleClone::Reference);
  // A nested control that names a style it already sits in (itself, through its class's
  // default name, or through a ring of styles naming each other) would nest copies without end:
  // it gets no style, as if the name were unknown.
  if (!found.Found || InsideCopyOf(found.Found)) return;
  std::unique_ptr<TFmxObject> copy = TStyleCopyCache::Instance().Take(*found.Found);
  if (!copy) return;
  // The root loses its name so the part index enters top-level parts under their own names only,
  // never as "root.part".
  copy->SetStyleName(std::string());
  copy->SetStored(false);
  LockControls(*copy);
  TControl* root = ObjectAs<TControl>(copy.get());
  if (root) {
    root->SetLocked(true);
    root->SetHitTest(false);
    root->SetAlign(TAlignLayout::Contents);
  }
  // Index 0 makes the copy the first child, as ResourceLink promises; the children own it, and the
  // field keeps only a pointer.
  FResourceLink = InsertObject(0, std::move(copy));
  FStyleSource = found.Found;
  FPartIndex.reset();
  if (root) ApplyFixedSize(root->FixedWidth(), root->FixedHeight());
  Realign();
  // ApplyStyle runs only once the copy is inserted, sized and aligned, so subclasses can find
  // their parts through FindStyleResource.
  ApplyStyle();
  // The new copy starts as a fresh one: tell it every flag that is already set.
  const std::pair<bool, const char*> flags[] = {{IsChecked(), "IsChecked"},   {IsSelected(), "IsSelected"},
                                                {IsActive(), "IsActive"},     {IsExpanded(), "IsExpanded"},
                                                {IsDropDown(), "IsDropDown"}, {IsMouseOver(), "IsMouseOver"}};
  for (const auto& [set, trigger] : flags)
    if (set) StartTriggerAnimation(this, trigger);
  if (IsFocused() && FocusEffectsOn()) StartTriggerAnimation(this, "IsFocused");
  Repaint();
}

void TStyledControl::FreeStyleCopy() {
  if (!FResourceLink) return;
  // FreeStyle runs first, while the parts still exist, so subclasses can drop their pointers into
  // the copy.
  FreeStyle();
  FPartIndex.reset();
  TFmxObject* link = FResourceLink;
  FResourceLink = nullptr;
  FStyleSource = nullptr;
  // RemoveObject hands back ownership, and reset destroys the copy at once, after the fields are
  // already cleared.
  RemoveObject(link).reset();
}

void TStyledControl::NeedStyleLookup() {
  FreeStyleCopy();
  FNeedStyleLookup = true;
  PrepareNeeded();
  Repaint();
}

TFmxObject* TStyledControl::FindStyleResource(std::string_view name) const {
  if (!FResourceLink) return nullptr;
  // The index is built on first use from the current copy; the mutable field lets this const
  // look-up cache it.
  if (!FPartIndex) FPartIndex = std::make_unique<TStylePartIndex>(*FResourceLink);
  return FPartIndex->Find(name);
}

TPropertyTarget TStyledControl::FindPartProperty(std::string_view path) const {
  // The part's key may hold a full stop itself ("top.text.Visible"): try the longest key first.
  std::size_t dot = path.rfind('.');
  // For "top.text.Visible" the first try is key "top.text" with property "Visible", then key "top"
  // with "text.Visible". A path with no dot, or only a leading one, gives an empty target.
  while (dot != std::string_view::npos && dot > 0) {
    if (TFmxObject* part = FindStyleResource(path.substr(0, dot)))
      if (TPropertyTarget t = FindPropertyPath(*part, path.substr(dot + 1))) return t;
    dot = path.rfind('.', dot - 1);
  }
  return {};
}

TValue TStyledControl::StylesData(std::string_view path) const {
  TPropertyTarget t = FindPartProperty(path);
  return t ? t.Prop->Get(*t.Instance) : TValue();
}

bool TStyledControl::SetStylesData(std::string_view path, const TValue& value) {
  TPropertyTarget t = FindPartProperty(path);
  // A read-only property is refused with false, just like an unknown path.
  if (!t || t.Prop->IsReadOnly()) return false;
  t.Prop->Set(*t.Instance, value);
  return true;
}

} // namespace Fmx
