#pragma once
// TCollection: an ordered, owned list of items of one class, stored inline in its holder.

#include "platform/rtl/Persistent.h"

#include <memory>
#include <vector>

namespace Fmx {

class TCollection;

class TCollectionItem : public TPersistent {
  FMX_CLASS(TCollectionItem, TPersistent)
public:
  TCollectionItem() = default;
  TCollection* Collection() const { return FCollection; }
  int Index() const;
  TPersistent* GetOwner() const override;
  // Copies the published properties of an item of the same class.
  void Assign(const TPersistent* source) override;

protected:
  // Tells the collection that this item's stored state changed.
  void Changed();

private:
  friend class TCollection;
  TCollection* FCollection = nullptr; // the collection that holds this item
};

class TCollection : public TPersistent {
  FMX_CLASS(TCollection, TPersistent)
public:
  TCollection() : TCollection(nullptr, TCollectionItem::StaticClass()) {}
  TCollection(TPersistent* owner, TClassRef itemClass);
  ~TCollection() override;

  TClassRef ItemClass() const { return FItemClass; }
  int Count() const { return static_cast<int>(FItems.size()); }
  TCollectionItem* Items(int index) const;
  TCollectionItem* Add();
  void Delete(int index);
  void Clear();
  void Assign(const TPersistent* source) override;
  TPersistent* GetOwner() const override { return FOwner; }

  template <class T> T* ItemAs(int index) const { return static_cast<T*>(Items(index)); }

  // Called whenever an item changes or the list changes (item null); owners override it to
  // react, for instance by repainting.
  virtual void Update(TCollectionItem* item) { (void)item; }

private:
  friend class TCollectionItem;
  TPersistent* FOwner = nullptr; // not owned
  TClassRef FItemClass;
  std::vector<std::unique_ptr<TCollectionItem>> FItems;
};

} // namespace Fmx
