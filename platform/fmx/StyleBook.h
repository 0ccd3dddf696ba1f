#pragma once
// TStyleBook: a style sheet of a form's own. A form whose StyleBook is set looks its styles up
// in the book first, then in the style manager's active sheet.

#include "platform/fmx/FmxObject.h"

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <string>

namespace Fmx {

class TStyleBook : public TFmxObject {
  FMX_CLASS(TStyleBook, TFmxObject)
public:
  explicit TStyleBook(TComponent* owner = nullptr);
  ~TStyleBook() override;

  // The book's current sheet, or null while it holds none.
  TFmxObject* GetStyle() const { return FStyle.get(); }
  // Takes Style as the book's sheet (null empties the book) and announces the change.
  void SetStyle(std::unique_ptr<TFmxObject> style);
  // Loads a style container or bare object stream as the sheet. Fails as the container loader
  // does ("Cannot load style from resource"); a start it does not recognise empties the book.
  void LoadFromData(std::span<const uint8_t> data);

  // The name of an embedded resource holding the sheet; setting it loads the sheet now (after
  // the stream that sets it has been read, when it is read from one).
  const std::string& Resource() const { return FResource; }
  void SetResource(const std::string& name);
  void Loaded() override;

private:
  void LoadResource();

  std::unique_ptr<TFmxObject> FStyle;
  std::string FResource;
};

} // namespace Fmx
