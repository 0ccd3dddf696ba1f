/*
 * Implements the run-time class. The first lookup after a property is added merges the inherited
 * and own properties into one list and builds an open-addressed name table over it. Fields are
 * searched along the parent chain, and ClassTypeInfo keeps one type description per class
 * function.
 */
#include "platform/rtl/Object.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/SysUtils.h"

#include <map>

namespace Fmx {

bool TPropInfo::IsStoredIn(const TObject& obj) const {
  // A Stored function decides alone; without one, a property with no declared default is always
  // stored.
  if (Stored) return Stored(obj);
  if (!Default) return true;
  return !(Get(obj) == *Default);
}

TClass::TClass(std::string name, TClassRef parent, TFactory factory)
    : FName(std::move(name)), FParent(parent), FFactory(std::move(factory)) {}

bool TClass::InheritsFrom(TClassRef other) const {
  for (TClassRef c = this; c; c = c->FParent)
    if (c == other) return true;
  return false;
}

std::unique_ptr<TObject> TClass::CreateInstance(TComponent* owner) const {
  if (!FFactory) throw EClassNotFound("Cannot create an instance of abstract class " + FName);
  return FFactory(owner);
}

TPropInfo& TClass::AddProperty(TPropInfo prop) {
  prop.NameHash = TTextHash{}(prop.Name);
  FOwnProps.push_back(std::make_unique<TPropInfo>(std::move(prop)));
  FIndexed = false;
  return *FOwnProps.back();
}

void TClass::BuildIndex() const {
  FAllProps.clear();
  // The parent's Properties() builds its own index first, so inherited properties come first in
  // their order.
  if (FParent) FAllProps = FParent->Properties();
  for (const auto& p : FOwnProps) {
    // A redeclared property replaces the inherited one in place.
    bool replaced = false;
    for (auto& existing : FAllProps) {
      if (SameText(existing->Name, p->Name)) {
        existing = p.get();
        replaced = true;
        break;
      }
    }
    if (!replaced) FAllProps.push_back(p.get());
  }
  // At most half the slots taken, so that a probe ends soon.
  std::size_t slots = 8;
  while (slots < 2 * FAllProps.size()) slots *= 2;
  // Slots hold index + 1 in 16 bits, so the count must stay below 0xFFFF.
  if (FAllProps.size() >= 0xFFFF) throw EPropertyError("Class " + FName + " has too many properties");
  FNameSlots.assign(slots, 0);
  for (std::size_t i = 0; i < FAllProps.size(); ++i) {
    // Slots is a power of two, so masking picks the slot. With 5 properties it grows from 8 to 16,
    // since 8 < 10. A hash of 0x2B lands in slot 11, a taken slot moves on to 12, and after slot
    // 15 the search wraps to 0.
    std::size_t slot = FAllProps[i]->NameHash & (slots - 1);
    while (FNameSlots[slot]) slot = (slot + 1) & (slots - 1);
    FNameSlots[slot] = uint16_t(i + 1);
  }
  FIndexed = true;
}

const std::vector<const TPropInfo*>& TClass::Properties() const {
  if (!FIndexed) BuildIndex();
  return FAllProps;
}

const TPropInfo* TClass::FindProperty(std::string_view name) const {
  if (!FIndexed) BuildIndex();
  const std::size_t hash = TTextHash{}(name);
  const std::size_t mask = FNameSlots.size() - 1;
  // Probing stops at the first free slot, which the half-empty table guarantees. Comparing hashes
  // first avoids most SameText calls.
  for (std::size_t slot = hash & mask; FNameSlots[slot]; slot = (slot + 1) & mask) {
    const TPropInfo* prop = FAllProps[FNameSlots[slot] - 1];
    if (prop->NameHash == hash && SameText(prop->Name, name)) return prop;
  }
  return nullptr;
}

const TFieldInfo* TClass::FindField(std::string_view name) const {
  for (TClassRef c = this; c; c = c->FParent)
    for (const TFieldInfo& f : c->FFields)
      if (SameText(f.Name, name)) return &f;
  return nullptr;
}

TClassRef TObject::StaticClass() {
  static const TClass cls("TObject", nullptr, MakeFactory<TObject>());
  return &cls;
}

const TTypeInfo& ClassTypeInfo(TClassRef (*classOf)()) {
  // Entries are never removed, so each class function gets the same description on every call.
  static std::map<TClassRef (*)(), std::unique_ptr<TTypeInfo>> infos;
  auto& slot = infos[classOf];
  if (!slot) {
    slot = std::make_unique<TTypeInfo>();
    slot->Kind = TTypeKind::Class;
    slot->Name = "class";
    slot->ClassOf = classOf;
  }
  return *slot;
}

} // namespace Fmx
