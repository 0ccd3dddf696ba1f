/*
 * Components form an ownership tree. FComponents lists the children by name for lookup, FHeld
 * holds those whose lifetime this owner controls, and each child points back through FOwner.
 * Destruction frees the held children, last adopted first, then detaches the rest.
 */
#include "platform/rtl/Component.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/SysUtils.h"

#include <algorithm>

namespace Fmx {

FMX_IMPLEMENT_CLASS(TComponent, .Property("Tag", &TComponent::Tag, &TComponent::SetTag, int64_t(0)))

TComponent::TComponent(TComponent* owner) {
  if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
  MarkDestroying();
  // Each held child's destructor removes it from FComponents, so after this only children held
  // elsewhere remain there.
  DestroyComponents();
  // Components held elsewhere outlive this owner's list: they lose their owner.
  for (TComponent* c : FComponents) c->FOwner = nullptr;
  FComponents.clear();
  if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::InsertComponent(TComponent* c) {
  c->FOwner = this;
  FComponents.push_back(c);
}

void TComponent::RemoveComponent(TComponent* c) {
  auto it = std::find(FComponents.begin(), FComponents.end(), c);
  if (it != FComponents.end()) FComponents.erase(it);
  c->FOwner = nullptr;
}

void TComponent::SetName(const std::string& name) {
  // A name SameText deems equal to the current one skips the duplicate check, so changing only its
  // case cannot fail on the component itself.
  if (SameText(name, FName)) {
    FName = name;
    return;
  }
  if (FOwner && !name.empty() && FOwner->FindComponent(name))
    throw EComponentError(Format(Msg::DuplicateName, {name}));
  FName = name;
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  if (name.empty()) return nullptr;
  for (TComponent* c : FComponents)
    if (SameText(c->FName, name)) return c;
  return nullptr;
}

TComponent* TComponent::Adopt(std::unique_ptr<TComponent> component) {
  TComponent* c = component.get();
  // A component already listed here gets no second entry in FComponents; otherwise it moves over
  // from its old owner's list.
  if (c->FOwner != this) {
    if (c->FOwner) c->FOwner->RemoveComponent(c);
    InsertComponent(c);
  }
  FHeld.push_back(std::move(component));
  return c;
}

std::unique_ptr<TComponent> TComponent::Release(TComponent* component) {
  auto it = std::find_if(FHeld.begin(), FHeld.end(), [&](auto& p) { return p.get() == component; });
  if (it == FHeld.end()) return nullptr;
  auto out = std::move(*it);
  FHeld.erase(it);
  return out;
}

void TComponent::DestroyComponents() {
  // Each one leaves FHeld before it is destroyed, and the loop reads the size again every pass, so
  // a destructor that changes FHeld does not disturb it.
  while (!FHeld.empty()) {
    auto last = std::move(FHeld.back());
    FHeld.pop_back();
    last.reset();
  }
}

void TComponent::SetLoading(bool loading) {
  if (loading)
    FState.Include(TComponentStateFlag::csLoading);
  else
    FState.Exclude(TComponentStateFlag::csLoading);
}

static TFindGlobalComponent& GlobalFinder() {
  static TFindGlobalComponent finder;
  return finder;
}

void SetFindGlobalComponent(TFindGlobalComponent finder) { GlobalFinder() = std::move(finder); }

TComponent* FindGlobalComponent(std::string_view name) {
  // Null while no finder has been set.
  return GlobalFinder() ? GlobalFinder()(name) : nullptr;
}

} // namespace Fmx
