/*
 * Publishes the test classes' properties to the class registry and gives TTestNode and TTestBlob
 * the streaming hooks the header declares. Each Field entry names a member and ends with a value
 * equal to that member's initializer in the header. TTestBounds is published through getter and
 * setter pairs instead, and Fixed through a getter only. TTestNode owns its children as unique
 * pointers, places streamed children by position, and records that Loaded reached it.
 * TTestClassesScope registers only TTestNode and TTestForm.
 */
#include "tests/support/TestObjects.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/ClassRegistry.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TTestBounds,
  .Property("Left", &TTestBounds::Left, &TTestBounds::SetLeft, 0.0f)
  .Property("Top", &TTestBounds::Top, &TTestBounds::SetTop, 0.0f))

FMX_IMPLEMENT_CLASS(TTestItem,
  .Field("Scale", &TTestItem::FScale, 1.0f)
  .Field("Caption", &TTestItem::FCaption, std::string()))

FMX_IMPLEMENT_CLASS(TTestBlob)

FMX_IMPLEMENT_CLASS(TTestNode,
  .Field("Count", &TTestNode::FCount, 0)
  .Field("Big", &TTestNode::FBig, int64_t(0))
  .Field("Visible", &TTestNode::FVisible, true)
  .Field("Shape", &TTestNode::FShape, TTestShape::Square)
  .Field("Width", &TTestNode::FWidth, 0.0f)
  .Field("Date", TypeInfoDateTime(), &TTestNode::FDate, 0.0)
  .Field("Text", &TTestNode::FText, std::string())
  .Field("Letter", TypeInfoChar(), &TTestNode::FLetter, std::string())
  .Field("Sides", &TTestNode::FSides, TTestSides())
  .Field("Color", TypeInfoAlphaColor(), &TTestNode::FColor, 0xFF000000u)
  .Field("Cursor", TypeInfoCursor(), &TTestNode::FCursor, 0)
  .Field("OnClick", TypeInfoMethod(), &TTestNode::FOnClick, std::string())
  .Object("Margins", &TTestNode::Margins)
  .Object("Items", &TTestNode::Items).Stored(&TTestNode::HasItems)
  .Object("Lines", &TTestNode::Lines)
  .Object("Blob", &TTestNode::Blob)
  .Reference("Buddy", &TTestNode::Buddy, &TTestNode::SetBuddy)
  .ReadOnly("Fixed", &TTestNode::Fixed))

FMX_IMPLEMENT_CLASS(TTestStranger)

FMX_IMPLEMENT_CLASS(TTestForm,
  .Component("First", &TTestForm::First)
  .Component("Second", &TTestForm::Second))

void TTestBlob::DefineProperties(TFiler& filer) {
  // The reader replaces every byte held, and the last argument is false while FBytes is empty.
  filer.DefineBinaryProperty(
      "Payload", [this](std::span<const uint8_t> b) { FBytes.assign(b.begin(), b.end()); },
      [this] { return FBytes; }, !FBytes.empty());
}

TTestNode::TTestNode(TComponent* owner)
    : TComponent(owner), FItems(std::make_unique<TCollection>(this, TTestItem::StaticClass())) {}

TTestNode::~TTestNode() {
  // Children go first, newest first, while this node is still whole.
  while (!FChildren.empty()) FChildren.pop_back();
}

void TTestNode::GetChildren(const std::function<void(TComponent*)>& proc, TComponent*) const {
  for (const auto& c : FChildren) proc(c.get());
}

// A position inside the current list inserts before that child, and any other position, such as -1
// or the count itself, appends. With two children, 1 lands between them and 2 goes last.
void TTestNode::InsertStreamedChild(std::unique_ptr<TComponent> child, int position) {
  if (position >= 0 && position < static_cast<int>(FChildren.size()))
    FChildren.insert(FChildren.begin() + position, std::move(child));
  else
    FChildren.push_back(std::move(child));
}

void TTestNode::DefineProperties(TFiler& filer) {
  // The reader narrows ReadFloat's value to float, and the last argument is false while the width
  // is 0.
  filer.DefineProperty(
      "Viewport.Width", [this](TValueReader& r) { FViewportWidth = static_cast<float>(r.ReadFloat()); },
      [this](TValueWriter& w) { w.WriteFloat(FViewportWidth); }, FViewportWidth != 0);
}

void TTestNode::Loaded() {
  TComponent::Loaded();
  FWasLoaded = true;
}

TTestClassesScope::TTestClassesScope() {
  RegisterClasses({TTestNode::StaticClass(), TTestForm::StaticClass()});
}

} // namespace Fmx
