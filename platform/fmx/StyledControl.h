#pragma once
// TStyledControl: a control whose face is a private copy of a style.
//
// Look-up. The names tried, in order, are StyleLookup, the default name
// (GetDefaultStyleLookupName: "TButton" gives "buttonstyle") and the parent class's default
// name; each is sought among the top-level objects of the form's style book, then of the
// active style, and StyleLookup alone also in the global pool. Names are compared ignoring
// case. A StyleLookup equal to the control's own StyleName gives no style at all, and so does
// a style that the control already sits in a copy of (a style that names itself, directly or
// through others).
//
// The copy. The style found is copied through a stream (TStyleCopyCache), loses its
// StyleName, is inserted as the control's first child, not stored, locked (every control in
// it) and not hit-testable, aligned Contents; its FixedWidth and FixedHeight size the control.
// The control's triggers reach the copy's elements and animations through TControl's
// StartTriggerAnimation. Parts are found by name through a part index built on first use.

#include "platform/fmx/Control.h"
#include "platform/rtl/PropertyPath.h"

#include <memory>
#include <string>
#include <string_view>

namespace Fmx {

class IScene;
class TStylePartIndex;

enum class TStyleClone { Reference, Clone };
enum class TStylePool { Skip, Use };

// What a style look-up found: the element itself (in a sheet, book or the pool; not owned)
// and, when a clone was asked for, the caller's copy of it.
struct TStyleLookupResult {
  TFmxObject* Found = nullptr;
  std::unique_ptr<TFmxObject> Copy;
  explicit operator bool() const { return Found != nullptr; }
};

class TStyledControl : public TControl {
  FMX_CLASS(TStyledControl, TControl)
public:
  explicit TStyledControl(TComponent* owner = nullptr);
  ~TStyledControl() override;

  const std::string& StyleLookup() const { return FStyleLookup; }
  // A new name frees the current copy; the next paint (or ApplyStyleLookup) takes the new one.
  void SetStyleLookup(const std::string& v);

  virtual std::string GetDefaultStyleLookupName() const;
  virtual std::string GetParentClassStyleLookupName() const;
  // The class's name without its leading "T", in lower case, followed by "style".
  static std::string DefaultStyleLookupName(TClassRef cls);

  // The style look-up itself. Scene gives the style book and the active style (from Context's
  // scene when null); Instance's StyleName blocks a StyleLookup equal to it. Failures of the
  // style manager (no platform style) propagate.
  static TStyleLookupResult LookupStyleObject(TFmxObject* instance, TFmxObject* context, IScene* scene,
                                              std::string_view styleLookup, std::string_view defaultLookup,
                                              std::string_view parentClassLookup, TStyleClone clone,
                                              TStylePool pool = TStylePool::Use);

  // Takes the style now if the control has none and is in a scene.
  void ApplyStyleLookup();
  // Frees the copy; the style is looked up again before the next paint.
  void NeedStyleLookup();
  // The copy (the first child), or null without a style. Owned through the children.
  TFmxObject* ResourceLink() const { return FResourceLink; }
  TControl* ResourceControl() const { return ObjectAs<TControl>(FResourceLink); }

  // A part of the copy by key ("text", "top.text"), or null.
  TFmxObject* FindStyleResource(std::string_view name) const override;
  // A part's property by path: the part's key, a full stop and the property's path
  // ("background_separatorbottom.Visible"). Reading an unknown path gives an empty value;
  // setting one does nothing and answers false.
  TValue StylesData(std::string_view path) const;
  bool SetStylesData(std::string_view path, const TValue& value);

  void PrepareForPaint() override { ApplyStyleLookup(); }

protected:
  // After the copy is in place: a control finds its parts here.
  virtual void ApplyStyle() {}
  // Before the copy goes: a control forgets its parts here.
  virtual void FreeStyle() {}

private:
  TPropertyTarget FindPartProperty(std::string_view path) const;
  void FreeStyleCopy();
  // Whether this control lies inside a copy, its own ancestors' included, made from Style.
  bool InsideCopyOf(const TFmxObject* style) const;

  std::string FStyleLookup;
  TFmxObject* FResourceLink = nullptr; // the first child, owned through the children
  const TFmxObject* FStyleSource = nullptr; // what the copy was made from; compared, never used
  bool FNeedStyleLookup = true;
  mutable std::unique_ptr<TStylePartIndex> FPartIndex;
};

} // namespace Fmx
