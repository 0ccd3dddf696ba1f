#pragma once
// TListBoxItem: one row of a list box ("listboxitemstyle", or the list's default item style).
//
// The row shows Text in its style's "text" part and ItemData.Detail in "detail"; its accessory
// makes one of "accessorymore", "accessorydetail" and "accessorycheckmark" visible. Which of the
// five row backgrounds shows is the list's choice (TListBox::UpdateItemBackground). The row owns
// no selection logic: IsSelected is the list's state, kept on the row so that the style's
// elements follow it through the "IsSelected" trigger; a press on the row asks the list to
// select it.

#include "platform/fmx/controls/TextControl.h"

#include <functional>
#include <string>

namespace Fmx {

class TListBox;

enum class TListBoxAccessory { aNone, aMore, aDetail, aCheckmark };
FMX_ENUM_TYPE(TListBoxAccessory, "aNone", "aMore", "aDetail", "aCheckmark")

// What a row shows besides its text.
class TListBoxItemData : public TPersistent {
  FMX_CLASS(TListBoxItemData, TPersistent)
public:
  TListBoxItemData() = default;
  const std::string& Detail() const { return FDetail; }
  void SetDetail(const std::string& v);
  TListBoxAccessory Accessory() const { return FAccessory; }
  void SetAccessory(TListBoxAccessory v);

  // Raised after a value changed; the row shows it.
  std::function<void()> OnChange;

private:
  std::string FDetail;
  TListBoxAccessory FAccessory = TListBoxAccessory::aNone;
};

class TListBoxItem : public TTextControl {
  FMX_CLASS(TListBoxItem, TTextControl)
public:
  explicit TListBoxItem(TComponent* owner = nullptr);
  ~TListBoxItem() override;

  TListBoxItemData* ItemData() const { return FItemData.get(); }
  // A row that is not selectable ignores presses and selection; a group header never is.
  bool Selectable() const { return FSelectable; }
  void SetSelectable(bool v) { FSelectable = v; }
  virtual bool CanSelect() const { return FSelectable; }
  // Selects or deselects the row through its list (alone: just the flag). Refused for a row
  // that cannot be selected.
  void SetIsSelected(bool v);

  // The list the row lies in (a holder of its rows sits between them), or null. Not owned.
  TListBox* ListBox() const;
  // Position among the list's rows, or -1.
  int ListIndex() const;

  std::string GetDefaultStyleLookupName() const override;

  void MouseDown(Native::TMouseButton button, Native::TShiftState shift, TPointF local) override;

protected:
  void ApplyStyle() override;
  // Shows the detail text and the accessory in the current copy.
  void UpdateItemData();

private:
  friend class TListBox;
  // The list sets the flag without asking itself again.
  void SetSelectedFlag(bool v) { TControl::SetIsSelected(v); }

  std::unique_ptr<TListBoxItemData> FItemData;
  bool FSelectable = true;
};

} // namespace Fmx
