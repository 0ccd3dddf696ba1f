/*
 * Implements a tree row. Its child rows are its TTreeViewItem children, and its tree is the
 * nearest TTreeView above it. Changes in expansion or children ask that tree to lay out again,
 * except while loading. ApplyStyle wires the style's "button" and "check" parts to the row,
 * FreeStyle unwires them, and UpdateParts keeps them in step with the row's state. Selection goes
 * through the tree when there is one.
 */
#include "platform/fmx/controls/TreeViewItem.h"

#include "platform/fmx/controls/CheckBox.h"
#include "platform/fmx/controls/CustomButton.h"
#include "platform/fmx/controls/ListBoxItem.h"
#include "platform/fmx/controls/TreeView.h"
#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

// The three flags are stored whatever their value, as the window definition keeps them.
FMX_IMPLEMENT_CLASS(TTreeViewItem,
  .Property("IsChecked", static_cast<bool (TTreeViewItem::*)() const>(&TControl::IsChecked),
            &TTreeViewItem::SetIsChecked)
  .Property("IsExpanded", static_cast<bool (TTreeViewItem::*)() const>(&TControl::IsExpanded),
            &TTreeViewItem::SetIsExpanded)
  .Property("IsSelected", static_cast<bool (TTreeViewItem::*)() const>(&TControl::IsSelected),
            &TTreeViewItem::SetIsSelected))

TTreeViewItem::TTreeViewItem(TComponent* owner) : TTextControl(owner) { SetHeight(DefaultHeight); }

int TTreeViewItem::Count() const {
  int n = 0;
  for (int i = 0; i < ChildrenCount(); ++i) n += Children(i)->Is<TTreeViewItem>();
  return n;
}

TTreeViewItem* TTreeViewItem::Items(int index) const {
  for (int i = 0; i < ChildrenCount(); ++i)
    if (auto* item = ObjectAs<TTreeViewItem>(Children(i)); item && index-- == 0) return item;
  return nullptr;
}

TTreeViewItem* TTreeViewItem::AddItem(std::unique_ptr<TTreeViewItem> item) {
  // UpdateParts runs first so the expander appears once the row has its first child.
  auto* added = static_cast<TTreeViewItem*>(AddObject(std::move(item)));
  UpdateParts();
  TreeChanged();
  return added;
}

TTreeView* TTreeViewItem::TreeView() const {
  // The walk passes through the tree's holder up to the nearest tree.
  for (TFmxObject* p = Parent(); p; p = p->Parent())
    if (auto* tree = ObjectAs<TTreeView>(p)) return tree;
  return nullptr;
}

int TTreeViewItem::Level() const {
  int level = 0;
  // For example, a grandchild of a top-level row has Level 2.
  for (TTreeViewItem* p = ParentItem(); p; p = p->ParentItem()) ++level;
  return level;
}

void TTreeViewItem::SetIsExpanded(bool v) {
  // An unchanged value returns early, so there is no needless relayout.
  if (IsExpanded() == v) return;
  TControl::SetIsExpanded(v);
  UpdateParts();
  TreeChanged();
}

void TTreeViewItem::SetIsChecked(bool v) {
  if (IsChecked() == v) return;
  TControl::SetIsChecked(v);
  UpdateParts();
}

void TTreeViewItem::SetIsSelected(bool v) {
  if (TTreeView* tree = TreeView(); tree && !IsLoading())
    tree->SetSelected(v ? this : (IsSelected() ? nullptr : tree->Selected()));
  else
    SetSelectedFlag(v);
}

void TTreeViewItem::TreeChanged() const {
  // While loading this is skipped; the tree's Loaded lays out once afterwards.
  if (TTreeView* tree = TreeView(); tree && !IsLoading()) tree->ItemsChanged();
}

void TTreeViewItem::MouseDown(Native::TMouseButton button, Native::TShiftState shift, TPointF local) {
  TTextControl::MouseDown(button, shift, local);
  if (button != Native::TMouseButton::Left) return;
  // Only left presses reach the tree, after the base handling.
  if (TTreeView* tree = TreeView()) tree->ItemPressed(this, shift);
}

void TTreeViewItem::ApplyStyle() {
  TTextControl::ApplyStyle();
  if (auto* button = ObjectAs<TCustomButton>(FindStyleResource("button"))) {
    // The expander's face must exist before it hears of the state it starts in.
    button->ApplyStyleLookup();
    button->OnClick = [this](TObject*) { SetIsExpanded(!IsExpanded()); };
  }
  if (auto* check = ObjectAs<TCheckBox>(FindStyleResource("check"))) {
    check->ApplyStyleLookup();
    // SetIsChecked returns early on an equal value, so UpdateParts' SetChecked on the check
    // doesn't loop back here.
    check->OnChange = [this, check](TObject*) { SetIsChecked(check->IsChecked()); };
  }
  UpdateParts();
  // A new copy starts unselected: a selected row tells it.
  if (IsSelected()) StartTriggerAnimation(this, "IsSelected");
}

void TTreeViewItem::FreeStyle() {
  // The handlers capture this, so they are cleared before the style copy goes.
  if (auto* button = ObjectAs<TCustomButton>(FindStyleResource("button"))) button->OnClick = nullptr;
  if (auto* check = ObjectAs<TCheckBox>(FindStyleResource("check"))) check->OnChange = nullptr;
  TTextControl::FreeStyle();
}

void TTreeViewItem::UpdateParts() {
  if (auto* button = ObjectAs<TCustomButton>(FindStyleResource("button"))) {
    // The expander shows only while the row has child rows.
    button->SetVisible(Count() > 0);
    button->SetIsExpanded(IsExpanded());
  }
  if (auto* check = ObjectAs<TCheckBox>(FindStyleResource("check"))) {
    TTreeView* tree = TreeView();
    // The check box is shown only inside a tree that shows check boxes.
    check->SetVisible(tree && tree->ShowCheckboxes());
    check->SetChecked(IsChecked());
  }
}

} // namespace Fmx
