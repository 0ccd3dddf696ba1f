/*
 * Loads a style book's sheet from a named resource and announces each new sheet with a
 * style-changed message for the book's scene.
 */
#include "platform/fmx/StyleBook.h"

#include "platform/fmx/StyleChangedMessage.h"
#include "platform/rtl/ClassBuilder.h"
#include "stream/Resources.h"
#include "stream/StyleContainer.h"

namespace Fmx {

// Resource streams with an empty default, so an unset name is not written.
FMX_IMPLEMENT_CLASS(TStyleBook,
  .Property("Resource", &TStyleBook::Resource, &TStyleBook::SetResource, std::string()))

TStyleBook::TStyleBook(TComponent* owner) : TFmxObject(owner) {}

TStyleBook::~TStyleBook() = default;

void TStyleBook::SetStyle(std::unique_ptr<TFmxObject> style) {
  // The old sheet lives until the listeners have heard of the new one.
  std::unique_ptr<TFmxObject> old = std::exchange(FStyle, std::move(style));
  TMessageManager::DefaultManager().SendMessage(this, TStyleChangedMessage(FStyle.get(), Scene()));
}

void TStyleBook::LoadFromData(std::span<const uint8_t> data) {
  std::unique_ptr<TComponent> loaded = LoadStyleContainer(data);
  std::unique_ptr<TFmxObject> style;
  // A load that fails or gives something other than a TFmxObject empties the book.
  if (loaded && loaded->Is<TFmxObject>()) style.reset(static_cast<TFmxObject*>(loaded.release()));
  SetStyle(std::move(style));
}

void TStyleBook::SetResource(const std::string& name) {
  FResource = name;
  // While a stream is read, Loaded does the load once the whole stream is in.
  if (!IsLoading()) LoadResource();
}

void TStyleBook::Loaded() {
  TFmxObject::Loaded();
  LoadResource();
}

void TStyleBook::LoadResource() {
  // An empty name keeps the current sheet.
  if (FResource.empty()) return;
  LoadFromData(TResources::Load(FResource));
}

} // namespace Fmx
