/*
 * Resolves a dotted path one part at a time: each part is looked up on the class of the current
 * object, and each part but the last must be a class-typed property whose value becomes the next
 * object. FindPropertyPath answers an empty target on failure, ResolvePropertyPath throws, and Get
 * and Set go through Resolve.
 */
#include "platform/rtl/PropertyPath.h"

#include "platform/rtl/SysUtils.h"

namespace Fmx {

static TPropertyTarget Walk(TObject& root, std::string_view path, bool raise) {
  TObject* obj = &root;
  std::size_t start = 0;
  while (true) {
    std::size_t dot = path.find('.', start);
    std::string_view part = path.substr(start, dot == std::string_view::npos ? path.npos : dot - start);
    const TPropInfo* prop = obj->ClassType()->FindProperty(part);
    if (!prop) {
      // The message names the whole path, not the missing part: for "Fill.Colr" it reads "Property
      // Fill.Colr does not exist".
      if (raise) throw EPropertyError(Format(Msg::UnknownProperty, {std::string(path)}));
      return {};
    }
    if (dot == std::string_view::npos) return {obj, prop};
    // A non-class property before the last part and a class property holding no object both end
    // the walk the same way.
    TObject* next = prop->Type->Kind == TTypeKind::Class ? prop->Get(*obj).AsObject() : nullptr;
    if (!next) {
      if (raise) throw EPropertyError(std::string(Msg::InvalidPropertyPath));
      return {};
    }
    obj = next;
    start = dot + 1;
  }
}

TPropertyTarget FindPropertyPath(TObject& root, std::string_view path) { return Walk(root, path, false); }
TPropertyTarget ResolvePropertyPath(TObject& root, std::string_view path) { return Walk(root, path, true); }

TValue GetPropertyValue(TObject& root, std::string_view path) {
  TPropertyTarget t = ResolvePropertyPath(root, path);
  return t.Prop->Get(*t.Instance);
}

void SetPropertyValue(TObject& root, std::string_view path, const TValue& value) {
  TPropertyTarget t = ResolvePropertyPath(root, path);
  if (t.Prop->IsReadOnly()) throw EPropertyError(std::string(Msg::ReadOnlyProperty));
  t.Prop->Set(*t.Instance, value);
}

} // namespace Fmx
