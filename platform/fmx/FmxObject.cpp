/*
 * Implements the owning child list of TFmxObject. Children are held by unique pointers. Insertion
 * and removal run the DoAddObject or DoRemoveObject, ParentChanged and ChildrenChanged hooks in a
 * fixed order. Walks go up through FParent to find the root and scene, or down through Kids(),
 * which first reads any deferred child records.
 */
#include "platform/fmx/FmxObject.h"

#include "platform/fmx/Animation.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/SysUtils.h"
#include "stream/ObjectReader.h"

#include <algorithm>
#include <utility>

namespace Fmx {

FMX_IMPLEMENT_CLASS(TFmxObject,
  .Property("StyleName", &TFmxObject::StyleName, &TFmxObject::SetStyleName, std::string()))

TFmxObject::TFmxObject(TComponent* owner) : TComponent(owner) {}

TFmxObject::~TFmxObject() {
  // Children go first, the last first. By now the derived parts of this object are gone, so a
  // child must not call back into its parent while it is destroyed.
  FDestroying = true;
  // Each child is freed at the end of its iteration, after its parent link has been cleared.
  while (!FChildren.empty()) {
    std::unique_ptr<TFmxObject> child = std::move(FChildren.back());
    FChildren.pop_back();
    child->FParent = nullptr;
  }
}

int TFmxObject::Index() const {
  if (!FParent) return -1;
  const auto& siblings = FParent->FChildren;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return -1;
}

TFmxObject* TFmxObject::AddObject(std::unique_ptr<TFmxObject> child) {
  return InsertObject(ChildrenCount(), std::move(child));
}

TFmxObject* TFmxObject::InsertObject(int index, std::unique_ptr<TFmxObject> child) {
  TFmxObject* c = child.get();
  // Out-of-range indexes are clamped: -1 inserts first, and anything past the end appends.
  index = std::clamp(index, 0, ChildrenCount());
  FChildren.insert(FChildren.begin() + index, std::move(child));
  c->FParent = this;
  // The serial moves and the hooks run only once the child is in place and linked, so they see the
  // finished tree.
  PrepareNeeded();
  DoAddObject(c);
  c->ParentChanged();
  ChildrenChanged();
  return c;
}

std::unique_ptr<TFmxObject> TFmxObject::RemoveObject(TFmxObject* child) {
  auto it = std::find_if(FChildren.begin(), FChildren.end(), [&](auto& p) { return p.get() == child; });
  if (it == FChildren.end()) return nullptr;
  // The subtree leaves the root while the child is still linked. While this object is being
  // destroyed, these virtual callbacks are skipped.
  if (!FDestroying) {
    if (IRoot* root = Root()) child->RemovingFromRoot(*root);
    DoRemoveObject(child);
  }
  std::unique_ptr<TFmxObject> out = std::move(*it);
  // The moved-from slot now holds null, and this search finds and erases it.
  FChildren.erase(std::find_if(FChildren.begin(), FChildren.end(), [](auto& p) { return !p; }));
  out->FParent = nullptr;
  out->ParentChanged();
  if (!FDestroying) ChildrenChanged();
  return out;
}

void TFmxObject::SetChildIndex(TFmxObject* child, int newIndex) {
  int old = child->Index();
  if (child->FParent != this || old < 0) return;
  // For example, with five children a NewIndex of 9 clamps to 4. The insert after the erase lands
  // the child at exactly that index.
  newIndex = std::clamp(newIndex, 0, ChildrenCount() - 1);
  if (old == newIndex) return;
  std::unique_ptr<TFmxObject> p = std::move(FChildren[old]);
  FChildren.erase(FChildren.begin() + old);
  FChildren.insert(FChildren.begin() + newIndex, std::move(p));
  ChildrenChanged();
}

void TFmxObject::DeleteChildren() {
  FDeferredChildren = {}; // never read: nothing to free
  while (!FChildren.empty()) RemoveObject(FChildren.back().get()).reset();
}

IRoot* TFmxObject::Root() const {
  // The walk starts at this object, so a form answers for itself.
  for (auto* o = const_cast<TFmxObject*>(this); o; o = o->FParent)
    if (IRoot* r = o->AsRoot()) return r;
  return nullptr;
}

IScene* TFmxObject::Scene() const {
  for (auto* o = const_cast<TFmxObject*>(this); o; o = o->FParent)
    if (IScene* s = o->AsScene()) return s;
  return nullptr;
}

void TFmxObject::StartTriggerAnimation(TFmxObject* instance, const std::string& trigger) {
  // Kids() reads any deferred children before FChildren is indexed. An animation receives the
  // trigger, but its own children are not searched.
  for (std::size_t i = 0; i < Kids().size(); ++i) {
    TFmxObject* child = FChildren[i].get();
    if (auto* animation = ObjectAs<TAnimation>(child))
      animation->StartTrigger(instance, trigger);
    else
      child->StartTriggerAnimation(instance, trigger);
  }
}

void TFmxObject::RemovingFromRoot(IRoot& root) {
  for (const auto& child : Kids()) child->RemovingFromRoot(root);
}

TFmxObject* TFmxObject::FindStyleResource(std::string_view name) const {
  for (const auto& child : Kids()) {
    if (SameText(child->FStyleName, name)) return child.get();
    if (TFmxObject* found = child->FindStyleResource(name)) return found;
  }
  return nullptr;
}

void TFmxObject::GetChildren(const std::function<void(TComponent*)>& proc, TComponent*) const {
  // Unstored children, such as a form's style copy, are left out of what the writer visits.
  for (const auto& child : Kids())
    if (child->FStored) proc(child.get());
}

void TFmxObject::InsertStreamedChild(std::unique_ptr<TComponent> child, int position) {
  if (!child->Is<TFmxObject>()) {
    TComponent::InsertStreamedChild(std::move(child), position);
    return;
  }
  std::unique_ptr<TFmxObject> obj(static_cast<TFmxObject*>(child.release()));
  // A negative position appends.
  if (position >= 0)
    InsertObject(position, std::move(obj));
  else
    AddObject(std::move(obj));
}

bool TFmxObject::DeferStreamedChildren(std::span<const uint8_t> records) {
  if (!FChildren.empty()) return false; // children of its own come first: read them in order
  // Only a view of the records is kept; the first call to Kids() reads them.
  FDeferredChildren = records;
  return true;
}

void TFmxObject::ReadDeferredChildren() const {
  // Taken first: reading adds the children through the accessors that lead here.
  const std::span<const uint8_t> records = std::exchange(FDeferredChildren, {});
  TObjectReader::ReadDeferredChildren(const_cast<TFmxObject&>(*this), records);
}

} // namespace Fmx
