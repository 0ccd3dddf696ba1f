/*
 * Lays out a parent's visible aligned children and measures the room its docked children need.
 * AlignChildren starts from the parent's bounds less its padding. Dock carves docked children off
 * the edges of that space, group by group. Fill handles the client, centred, stretched and fitted
 * alignments in what remains, and Contents children cover the whole bounds last. Place and Fill
 * take each child's margins off its rectangle. MinimumSize walks the same children without moving
 * them, asking docked Top and Bottom children for their own needs.
 */
#include "platform/fmx/ControlAligner.h"

#include "platform/fmx/Control.h"

#include <algorithm>
#include <vector>

namespace Fmx {

namespace {

using A = TAlignLayout;

// The rectangle a child gets for Space (margins not yet taken off).
void Place(TControl& c, const TRectF& r) {
  const TRectF& m = c.MarginsValue().Rect();
  c.SetBounds(r.Left + m.Left, r.Top + m.Top, std::max(0.0f, r.Width() - m.Left - m.Right),
              std::max(0.0f, r.Height() - m.Top - m.Bottom));
}

// Cuts the child's full extent, margins included, off one edge of Space and places the child in
// that strip. For example, with Space.Top 0, a Top child of height 20 with margins 2 above and 3
// below gets the strip 0 to 25; its bounds start at 2 with height 20, and Space.Top becomes 25.
// Other alignments leave Space unchanged.
void Dock(TControl& c, TRectF& space) {
  const TRectF& m = c.MarginsValue().Rect();
  const float w = c.Width(), h = c.Height();
  switch (c.Align()) {
  case A::Top:
  case A::MostTop:
    Place(c, {space.Left, space.Top, space.Right, space.Top + m.Top + h + m.Bottom});
    space.Top += m.Top + h + m.Bottom;
    break;
  case A::Bottom:
  case A::MostBottom:
    Place(c, {space.Left, space.Bottom - m.Top - h - m.Bottom, space.Right, space.Bottom});
    space.Bottom -= m.Top + h + m.Bottom;
    break;
  case A::Left:
  case A::MostLeft:
    Place(c, {space.Left, space.Top, space.Left + m.Left + w + m.Right, space.Bottom});
    space.Left += m.Left + w + m.Right;
    break;
  case A::Right:
  case A::MostRight:
    Place(c, {space.Right - m.Left - w - m.Right, space.Top, space.Right, space.Bottom});
    space.Right -= m.Left + w + m.Right;
    break;
  default: break;
  }
}

// Placements inside the space left after docking.
void Fill(TControl& c, const TRectF& space) {
  const TRectF inner = c.MarginsValue().PaddingRect(space);
  const float w = c.Width(), h = c.Height();
  switch (c.Align()) {
  case A::Client: Place(c, space); break;
  case A::Center:
    // The child keeps its size; a child larger than the inner rectangle gets a negative offset and
    // overhangs it evenly.
    c.SetBounds(inner.Left + (inner.Width() - w) / 2, inner.Top + (inner.Height() - h) / 2, w, h);
    break;
  case A::VertCenter:
    c.SetBounds(inner.Left, inner.Top + (inner.Height() - h) / 2, std::max(0.0f, inner.Width()), h);
    break;
  case A::HorzCenter:
    c.SetBounds(inner.Left + (inner.Width() - w) / 2, inner.Top, w, std::max(0.0f, inner.Height()));
    break;
  case A::Horizontal:
    c.SetBounds(inner.Left, c.Position()->Y(), std::max(0.0f, inner.Width()), h);
    break;
  case A::Vertical:
    c.SetBounds(c.Position()->X(), inner.Top, w, std::max(0.0f, inner.Height()));
    break;
  case A::Fit:
  case A::FitLeft:
  case A::FitRight: {
    // A zero-size child or an empty inner rectangle leaves the bounds untouched, which also keeps
    // the divisions below finite.
    if (w <= 0 || h <= 0 || inner.Width() <= 0 || inner.Height() <= 0) break;
    // Scales by the tighter direction. For inner 200 by 100 and a 50 by 50 child, k = min(4, 2) =
    // 2, giving 100 by 100 at x = Left + 50 (Fit), Left (FitLeft) or Right - 100 (FitRight),
    // centred vertically.
    const float k = std::min(inner.Width() / w, inner.Height() / h);
    const float fw = w * k, fh = h * k;
    float x = inner.Left + (inner.Width() - fw) / 2;
    if (c.Align() == A::FitLeft) x = inner.Left;
    if (c.Align() == A::FitRight) x = inner.Right - fw;
    c.SetBounds(x, inner.Top + (inner.Height() - fh) / 2, fw, fh);
    break;
  }
  default: break;
  }
}

} // namespace

TPointF TControlAligner::MinimumSize(const TFmxObject& parent, const TBounds* padding) {
  float across = 0;  // the Left and Right children side by side
  float stacked = 0; // the Top and Bottom children one above the other
  float widest = 0;  // the widest a Top or Bottom child needs to be
  for (int i = 0; i < parent.ChildrenCount(); ++i) {
    auto* c = ObjectAs<TControl>(parent.Children(i));
    if (!c || !c->Visible()) continue;
    const TRectF& m = c->MarginsValue().Rect();
    switch (c->Align()) {
    case A::Left:
    case A::MostLeft:
    case A::Right:
    case A::MostRight:
      across += m.Left + c->Width() + m.Right;
      break;
    case A::Top:
    case A::MostTop:
    case A::Bottom:
    case A::MostBottom:
      stacked += m.Top + c->Height() + m.Bottom;
      // A Top or Bottom child spans the parent's width, so the parent must be as wide as that
      // child's own docked needs plus its margins; the recursion goes one level down per call.
      widest = std::max(widest, m.Left + MinimumSize(*c, &c->PaddingValue()).X + m.Right);
      break;
    default:
      break;
    }
  }
  const TRectF p = padding ? padding->Rect() : TRectF();
  // Heights of Left and Right children and all other alignments are not counted. For example, Left
  // children of width 50 and 30, each with margins 5 on both sides, give across = 100.
  return TPointF(std::max(across, widest) + p.Left + p.Right, stacked + p.Top + p.Bottom);
}

void TControlAligner::AlignChildren(TFmxObject& parent, const TRectF& bounds, const TBounds* padding) {
  std::vector<TControl*> children;
  for (int i = 0; i < parent.ChildrenCount(); ++i)
    if (auto* c = ObjectAs<TControl>(parent.Children(i)); c && c->Visible() && c->Align() != A::None)
      children.push_back(c);
  if (children.empty()) return;

  TRectF space = padding ? padding->PaddingRect(bounds) : bounds;
  // The earlier groups take their edges first: MostTop and MostBottom span the full width,
  // MostLeft and MostRight fill the height between them, and Left and Right fit between the Top
  // and Bottom children.
  const std::initializer_list<A> groups[] = {
      {A::MostTop, A::MostBottom}, {A::MostLeft, A::MostRight}, {A::Top, A::Bottom}, {A::Left, A::Right}};
  // Controls docked to one side stack in the order they stand along it (the one nearest the
  // side first), so that a stored layout comes back as stored; equal positions keep child order.
  auto along = [](const TControl* c) {
    switch (c->Align()) {
    case A::Left: case A::MostLeft: return c->Position()->X();
    // Right and Bottom children sort by their far edge, negated, so the child nearest that side
    // gets the smallest key. For example, right edges 320 and 290 give keys -320 and -290, so the
    // child at 320 docks outermost.
    case A::Right: case A::MostRight: return -(c->Position()->X() + c->Width());
    case A::Top: case A::MostTop: return c->Position()->Y();
    default: return -(c->Position()->Y() + c->Height());
    }
  };
  for (const auto& group : groups) {
    for (A side : group) {
      std::vector<TControl*> docked;
      for (TControl* c : children)
        if (c->Align() == side) docked.push_back(c);
      std::stable_sort(docked.begin(), docked.end(), [&](TControl* a, TControl* b) { return along(a) < along(b); });
      for (TControl* c : docked) Dock(*c, space);
    }
  }
  // Docked children fall through Fill's default and stay where Dock put them.
  for (TControl* c : children) Fill(*c, space);
  for (TControl* c : children)
    if (c->Align() == A::Contents) Place(*c, bounds);
}

} // namespace Fmx
