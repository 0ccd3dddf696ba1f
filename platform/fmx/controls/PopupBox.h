#pragma once
// TPopupBox: a button that offers a list of items and shows the chosen one as its text
// ("popupboxstyle"). ItemIndex -1 chooses none and leaves Text alone; choosing an item sets
// Text to it. (The menu that a click opens comes with the demo window's pop-up list.)

#include "platform/fmx/controls/CustomButton.h"
#include "platform/rtl/Strings.h"

#include <memory>
#include <string>
#include <vector>

namespace Fmx {

class TPopupBox : public TCustomButton {
  FMX_CLASS(TPopupBox, TCustomButton)
public:
  explicit TPopupBox(TComponent* owner = nullptr);

  // The items, stored as "Items.Strings".
  TStrings* Items() const { return FItems.get(); }
  void SetItems(std::vector<std::string> items) { FItems->SetItems(std::move(items)); }
  int ItemIndex() const { return FItemIndex; }
  // An index outside the items chooses none.
  void SetItemIndex(int v);
  void Loaded() override;

private:
  std::unique_ptr<TStrings> FItems = std::make_unique<TStrings>();
  int FItemIndex = -1;
};

} // namespace Fmx
