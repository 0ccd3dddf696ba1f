#pragma once
// TComponent: a named persistent object with an owner.
//
// Ownership. Every object has exactly one holder, a std::unique_ptr: its parent in an object
// tree (TFmxObject), or its owner's store of parentless components (Adopt). The owner link
// itself does not hold: it names the object among its owner's components, and a component that
// is still listed when its owner is destroyed is freed with it only if the owner holds it.

#include "platform/rtl/Persistent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Fmx {

enum class TComponentStateFlag : uint8_t { csLoading, csReading, csDestroying, csDesigning, csUpdating };
using TComponentState = TSet<TComponentStateFlag>;

class TComponent : public TPersistent {
  FMX_CLASS(TComponent, TPersistent)
public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;

  TComponent* Owner() const { return FOwner; }
  const std::string& Name() const { return FName; }
  // Renames; fails with "A component named %s already exists" when the owner has one.
  void SetName(const std::string& name);
  int64_t Tag() const { return FTag; }
  void SetTag(int64_t v) { FTag = v; }

  int ComponentCount() const { return static_cast<int>(FComponents.size()); }
  TComponent* Components(int index) const { return FComponents.at(index); }
  TComponent* FindComponent(std::string_view name) const;

  // Takes a parentless component into the owner's store; it is freed with the owner.
  TComponent* Adopt(std::unique_ptr<TComponent> component);
  // Gives up a stored component (null when this owner does not hold it).
  std::unique_ptr<TComponent> Release(TComponent* component);
  // Frees every component the owner holds, newest first.
  void DestroyComponents();

  TComponentState ComponentState() const { return FState; }
  bool IsLoading() const { return FState.Contains(TComponentStateFlag::csLoading); }
  bool IsDestroying() const { return FState.Contains(TComponentStateFlag::csDestroying); }
  void SetLoading(bool loading);

  // Called after the whole stream holding this component has been read.
  virtual void Loaded() { SetLoading(false); }

  // The children a stream stores after this component's properties, in order.
  virtual void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const {
    (void)proc;
    (void)root;
  }
  // Offered by a reader of data that lasts for the program: the records of this component's
  // children, ending with the end-of-children byte, for the reader to read when they are first
  // needed. Answers whether it takes them; the base does not, and its children are read at once.
  virtual bool DeferStreamedChildren(std::span<const uint8_t> records) {
    (void)records;
    return false;
  }
  // Takes a child read from a stream; Position is its stored child position, or -1. The base
  // holds it as a parentless component.
  virtual void InsertStreamedChild(std::unique_ptr<TComponent> child, int position) {
    (void)position;
    Adopt(std::move(child));
  }
  TPersistent* GetOwner() const override { return FOwner; }

protected:
  void MarkDestroying() { FState.Include(TComponentStateFlag::csDestroying); }

private:
  void InsertComponent(TComponent* c);
  void RemoveComponent(TComponent* c);

  TComponent* FOwner = nullptr; // not owned; see above
  std::string FName;
  int64_t FTag = 0;
  TComponentState FState;
  std::vector<TComponent*> FComponents;              // every component naming this owner
  std::vector<std::unique_ptr<TComponent>> FHeld;    // the ones it also holds
};

// Finds an application-wide component by name (the forms), for naming a stream's root
// uniquely. The framework installs the finder; without one nothing is global.
using TFindGlobalComponent = std::function<TComponent*(std::string_view name)>;
void SetFindGlobalComponent(TFindGlobalComponent finder);
TComponent* FindGlobalComponent(std::string_view name);

} // namespace Fmx
