#pragma once
// Published properties by dotted path at run time ("Fill.Color", "TextSettings.Font.Size"):
// what animations, trigger conditions and style parts use to reach a property by name.

#include "platform/rtl/Object.h"

#include <string_view>

namespace Fmx {

struct TPropertyTarget {
  TObject* Instance = nullptr; // the object the last part of the path belongs to
  const TPropInfo* Prop = nullptr;
  explicit operator bool() const { return Prop != nullptr; }
};

// Resolves Path on Root: every part but the last must name an object-valued property holding
// an object. Answers an empty target when a part is missing or not an object.
TPropertyTarget FindPropertyPath(TObject& root, std::string_view path);
// As FindPropertyPath; fails with "Property %s does not exist" or "Invalid property path".
TPropertyTarget ResolvePropertyPath(TObject& root, std::string_view path);

TValue GetPropertyValue(TObject& root, std::string_view path);
// Fails with "Property is read-only" for a property without a setter.
void SetPropertyValue(TObject& root, std::string_view path, const TValue& value);

} // namespace Fmx
