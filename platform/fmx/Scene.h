#pragma once
// What a control tree needs from the object at its top. A form is both: the root that keeps
// the focused, captured and hovered controls, and the scene that paints them and collects the
// rectangles to repaint. Tests provide small offscreen ones of their own.

#include "platform/graphics/Geometry.h"

namespace Fmx {

class TCanvas;
class TControl;
class TFmxObject;
class TStyleBook;

class IRoot {
public:
  virtual ~IRoot() = default;
  virtual TFmxObject* GetObject() = 0;
  virtual TControl* GetFocused() const = 0;
  // Moves the keyboard focus; null leaves no control focused.
  virtual void SetFocused(TControl* control) = 0;
  virtual TControl* GetCaptured() const = 0;
  virtual void SetCaptured(TControl* control) = 0;
  // Whether the root's window is the active one (the IsActive trigger of its controls).
  virtual bool GetActive() const = 0;
  // A control is leaving the tree: the root forgets it as focused, captured or hovered.
  virtual void ControlRemoved(TControl* control) = 0;
};

class IScene {
public:
  virtual ~IScene() = default;
  virtual TFmxObject* GetObject() = 0;
  // Marks a rectangle of the scene (client coordinates, logical units) for repainting.
  virtual void AddUpdateRect(const TRectF& rect) = 0;
  // Whether update rectangles would add nothing now: the whole scene is to be repainted
  // anyway (a window not yet drawn, or one damaged whole), or the scene keeps none. A control
  // then need not work its rectangle out, which walks its subtree.
  virtual bool WhollyInvalid() const { return false; }
  // The canvas of the paint in progress, or null outside painting.
  virtual TCanvas* GetCanvas() const = 0;
  // Device pixels per logical unit of the scene's surface (its native window's scale).
  virtual float GetSceneScale() const = 0;
  // The style book whose styles come before the active style, if any.
  virtual TStyleBook* GetStyleBook() const = 0;
};

} // namespace Fmx
