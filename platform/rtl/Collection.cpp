/*
 * Items are made from the collection's item class and kept by unique_ptr in FItems. Add gives each
 * one a pointer back through FCollection. Every change to the list or to an item ends in a call to
 * the virtual Update.
 */
#include "platform/rtl/Collection.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/SysUtils.h"

#include <algorithm>

namespace Fmx {

FMX_IMPLEMENT_CLASS(TCollectionItem)
FMX_IMPLEMENT_CLASS(TCollection)

int TCollectionItem::Index() const {
  // Linear search; -1 for an item outside any collection.
  if (!FCollection) return -1;
  for (int i = 0; i < FCollection->Count(); ++i)
    if (FCollection->Items(i) == this) return i;
  return -1;
}

TPersistent* TCollectionItem::GetOwner() const { return FCollection; }

void TCollectionItem::Assign(const TPersistent* source) {
  if (!source || source->ClassType() != ClassType()) {
    TPersistent::Assign(source);
    return;
  }
  CopyPublishedProperties(*source, *this);
  Changed();
}

void TCollectionItem::Changed() {
  if (FCollection) FCollection->Update(this);
}

TCollection::TCollection(TPersistent* owner, TClassRef itemClass) : FOwner(owner), FItemClass(itemClass) {}

TCollection::~TCollection() = default;

TCollectionItem* TCollection::Items(int index) const {
  if (index < 0 || index >= Count()) throw EListError(Format(Msg::ListIndexError, {std::to_string(index)}));
  return FItems[index].get();
}

TCollectionItem* TCollection::Add() {
  // The new object stays in obj until the class check passes, so a wrong item class is destroyed
  // when the throw leaves this scope.
  std::unique_ptr<TObject> obj = FItemClass->CreateInstance(nullptr);
  auto* item = ObjectAs<TCollectionItem>(obj.get());
  if (!item) throw EListError("Collection item class " + FItemClass->Name() + " is not a TCollectionItem");
  obj.release();
  FItems.emplace_back(item);
  item->FCollection = this;
  Update(nullptr);
  return item;
}

void TCollection::Delete(int index) {
  Items(index); // range check
  FItems.erase(FItems.begin() + index);
  Update(nullptr);
}

void TCollection::Clear() {
  if (FItems.empty()) return;
  FItems.clear();
  Update(nullptr);
}

void TCollection::Assign(const TPersistent* source) {
  auto* other = ObjectAs<TCollection>(source);
  if (!other) {
    TPersistent::Assign(source);
    return;
  }
  // Each copy comes from this collection's own item class and then takes the source item's
  // properties. Update runs for each Add and each item change, and once more at the end.
  FItems.clear();
  for (const auto& item : other->FItems) Add()->Assign(item.get());
  Update(nullptr);
}

} // namespace Fmx
