#include "styles/StyleImageLookup.h"

#include "platform/fmx/Scene.h"
#include "platform/fmx/StyleBook.h"
#include "platform/fmx/StyleManager.h"
#include "platform/rtl/SysUtils.h"
#include "styles/Image.h"

#include <exception>

namespace Fmx {

namespace {

TImage* FindAmongChildren(const TFmxObject* root, std::string_view name) {
  if (!root) return nullptr;
  for (int i = 0; i < root->ChildrenCount(); ++i) {
    TFmxObject* child = root->Children(i);
    if (auto* image = ObjectAs<TImage>(child); image && SameText(child->StyleName(), name)) return image;
  }
  return nullptr;
}

} // namespace

TImage* FindStyleImage(const TFmxObject& element, std::string_view name, const TFmxObject* styleSource) {
  if (name.empty()) return nullptr;
  if (TImage* image = FindAmongChildren(styleSource, name)) return image;
  const TFmxObject* top = &element;
  while (top->Parent()) top = top->Parent();
  if (TImage* image = FindAmongChildren(top, name)) return image;
  IScene* scene = element.Scene();
  if (!scene) return nullptr;
  if (TStyleBook* book = scene->GetStyleBook())
    if (TImage* image = FindAmongChildren(book->GetStyle(), name)) return image;
  // A scene whose platform has no style cannot have given the element a style either; painting
  // must not fail over it, so a failed request only means that there is no image.
  try {
    return FindAmongChildren(TStyleManager::ActiveStyleForScene(scene), name);
  } catch (const std::exception&) {
    return nullptr;
  }
}

} // namespace Fmx
