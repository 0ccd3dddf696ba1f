#pragma once
// TFmxObject: a component in an object tree. A parent holds its children, in order, and frees
// them with itself; the style sheet, a form's controls and a control's style copy are all such
// trees.

#include "platform/rtl/Component.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Fmx {

class IRoot;
class IScene;

class TFmxObject : public TComponent {
  FMX_CLASS(TFmxObject, TComponent)
public:
  explicit TFmxObject(TComponent* owner = nullptr);
  ~TFmxObject() override;

  // The name a style or a style part is found by; compared ignoring case.
  const std::string& StyleName() const { return FStyleName; }
  void SetStyleName(const std::string& v) { FStyleName = v; }

  TFmxObject* Parent() const { return FParent; }
  int ChildrenCount() const { return static_cast<int>(Kids().size()); }
  TFmxObject* Children(int index) const { return Kids().at(index).get(); }
  // Position among the parent's children; -1 without a parent.
  int Index() const;

  // Takes Child (removing it from any previous parent first is the caller's part) and answers it.
  TFmxObject* AddObject(std::unique_ptr<TFmxObject> child);
  TFmxObject* InsertObject(int index, std::unique_ptr<TFmxObject> child);
  // Gives up Child; null when it is not a child of this object.
  std::unique_ptr<TFmxObject> RemoveObject(TFmxObject* child);
  // Moves Child to position NewIndex among the children.
  void SetChildIndex(TFmxObject* child, int newIndex);
  // Frees every child, the last first.
  void DeleteChildren();

  // False for objects that belong to a style copy or are made at run time: the stream writer
  // leaves them out.
  bool Stored() const { return FStored; }
  void SetStored(bool v) { FStored = v; }

  // Moves whenever an object joins a tree or a control comes to need its style again, in any
  // tree of the process: a root whose controls were prepared for painting at one value has
  // nothing new to prepare while it stays.
  static uint64_t PrepareSerial() { return FPrepareSerial; }
  static void PrepareNeeded() { ++FPrepareSerial; }

  // The root of the tree (the form) and its scene; null while the object is in no such tree.
  IRoot* Root() const;
  IScene* Scene() const;

  // Passes a control flag's name (a trigger) to the animations below (their StartTrigger) and
  // on to the other children; the framework's controls refine which children receive it.
  virtual void StartTriggerAnimation(TFmxObject* instance, const std::string& trigger);

  // Depth-first search of the subtree for an object whose StyleName is Name (ignoring case);
  // a styled control searches its style copy instead.
  virtual TFmxObject* FindStyleResource(std::string_view name) const;

  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const override;
  void InsertStreamedChild(std::unique_ptr<TComponent> child, int position) override;
  // A sheet's element takes its children's records from an embedded resource and reads them
  // when anything first asks for its children (most elements are only ever copied, and a copy
  // is read from the element's record).
  bool DeferStreamedChildren(std::span<const uint8_t> records) override;
  bool ChildrenDeferred() const { return !FDeferredChildren.empty(); }

protected:
  // Called after a child joined or before it leaves; the base does nothing.
  virtual void DoAddObject(TFmxObject* child) { (void)child; }
  virtual void DoRemoveObject(TFmxObject* child) { (void)child; }
  // Called on the child when its parent changed (also to null).
  virtual void ParentChanged() {}
  // Called after a child joined or left.
  virtual void ChildrenChanged() {}
  // This object and its subtree are leaving the tree of Root; the base tells the children.
  virtual void RemovingFromRoot(IRoot& root);
  // The root and scene this object stands for, if it is one (a form, a test scene).
  virtual IRoot* AsRoot() { return nullptr; }
  virtual IScene* AsScene() { return nullptr; }

private:
  // The children, read first where they were deferred.
  const std::vector<std::unique_ptr<TFmxObject>>& Kids() const {
    if (!FDeferredChildren.empty()) ReadDeferredChildren();
    return FChildren;
  }
  void ReadDeferredChildren() const;

  static inline uint64_t FPrepareSerial = 1;
  std::string FStyleName;
  TFmxObject* FParent = nullptr; // the holder of this object, not owned
  std::vector<std::unique_ptr<TFmxObject>> FChildren;
  mutable std::span<const uint8_t> FDeferredChildren; // their records, in a resource, until read
  bool FStored = true;
  bool FDestroying = false;
};

} // namespace Fmx
