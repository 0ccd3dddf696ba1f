#pragma once
// Small classes of the tests' own that publish one property of every stored kind, so that the
// runtime core and the stream can be tested without the framework above them.

#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/Collection.h"
#include "platform/rtl/Component.h"
#include "platform/rtl/IdentTables.h"
#include "platform/rtl/Strings.h"

#include <memory>
#include <vector>

namespace Fmx {

enum class TTestShape : uint8_t { Square, Circle, Triangle };
enum class TTestSide : uint8_t { Top, Left, Bottom, Right };
using TTestSides = TSet<TTestSide>;
FMX_ENUM_TYPE(TTestShape, "Square", "Circle", "Triangle")
FMX_ENUM_TYPE(TTestSide, "Top", "Left", "Bottom", "Right")

// A sub-object with two floats, reached as "Margins.Left".
class TTestBounds : public TPersistent {
  FMX_CLASS(TTestBounds, TPersistent)
public:
  float Left() const { return FLeft; }
  void SetLeft(float v) { FLeft = v; }
  float Top() const { return FTop; }
  void SetTop(float v) { FTop = v; }

private:
  float FLeft = 0;
  float FTop = 0;
};

class TTestItem : public TCollectionItem {
  FMX_CLASS(TTestItem, TCollectionItem)
public:
  float FScale = 1.0f;
  std::string FCaption;
};

// A payload stored as a binary property "Payload".
class TTestBlob : public TPersistent {
  FMX_CLASS(TTestBlob, TPersistent)
public:
  std::vector<uint8_t> FBytes;
  void DefineProperties(TFiler& filer) override;
};

class TTestNode : public TComponent {
  FMX_CLASS(TTestNode, TComponent)
public:
  explicit TTestNode(TComponent* owner = nullptr);
  ~TTestNode() override;

  int32_t FCount = 0;
  int64_t FBig = 0;
  bool FVisible = true;
  TTestShape FShape = TTestShape::Square;
  float FWidth = 0;
  double FDate = 0;
  std::string FText;
  std::string FLetter;
  TTestSides FSides;
  uint32_t FColor = 0xFF000000;
  int32_t FCursor = 0;
  std::string FOnClick;
  float FViewportWidth = 0; // stored as "Viewport.Width", a name with a dot of its own

  TTestBounds* Margins() const { return FMargins.get(); }
  TCollection* Items() const { return FItems.get(); }
  TStrings* Lines() const { return FLines.get(); }
  TTestBlob* Blob() const { return FBlob.get(); }
  TTestNode* Buddy() const { return FBuddy; }
  void SetBuddy(TTestNode* v) { FBuddy = v; }
  int32_t Fixed() const { return 7; }
  bool HasItems() const { return FItems->Count() > 0; }

  // Children, in order, held by this node.
  const std::vector<std::unique_ptr<TComponent>>& Children() const { return FChildren; }
  TTestNode* Child(int i) const { return ObjectAs<TTestNode>(FChildren.at(i).get()); }
  void AddChild(std::unique_ptr<TComponent> c) { FChildren.push_back(std::move(c)); }

  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const override;
  void InsertStreamedChild(std::unique_ptr<TComponent> child, int position) override;
  void DefineProperties(TFiler& filer) override;
  void Loaded() override;
  bool WasLoaded() const { return FWasLoaded; }

private:
  std::unique_ptr<TTestBounds> FMargins = std::make_unique<TTestBounds>();
  std::unique_ptr<TCollection> FItems;
  std::unique_ptr<TStrings> FLines = std::make_unique<TStrings>();
  std::unique_ptr<TTestBlob> FBlob = std::make_unique<TTestBlob>();
  TTestNode* FBuddy = nullptr;
  std::vector<std::unique_ptr<TComponent>> FChildren;
  bool FWasLoaded = false;
};

// A node class of another name, never registered.
class TTestStranger : public TTestNode {
  FMX_CLASS(TTestStranger, TTestNode)
public:
  using TTestNode::TTestNode;
};

// A form-like root with published component fields.
class TTestForm : public TTestNode {
  FMX_CLASS(TTestForm, TTestNode)
public:
  using TTestNode::TTestNode;
  TTestNode* First = nullptr;
  TTestNode* Second = nullptr;
};

// Registers the test classes for one test and drops them afterwards.
class TTestClassesScope {
public:
  TTestClassesScope();

private:
  TClassRegistry::TScope FScope;
};

} // namespace Fmx
