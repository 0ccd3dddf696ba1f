/*
 * Stores float keyframes as collection items and, on each animation step, writes the
 * piecewise-linear value at the shaped progress to the target property; Start can first overwrite
 * the first key's value with the property's current one.
 */
#include "styles/FloatKeyAnimation.h"

#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TFloatKey,
  .Property("Key", &TFloatKey::Key, &TFloatKey::SetKey, 0.0f)
  .Property("Value", &TFloatKey::Value, &TFloatKey::SetValue, 0.0f))
FMX_IMPLEMENT_CLASS(TFloatKeys)
FMX_IMPLEMENT_CLASS(TFloatKeyAnimation,
  .Object("Keys", &TFloatKeyAnimation::Keys)
  .Property("StartFromCurrent", &TFloatKeyAnimation::StartFromCurrent, &TFloatKeyAnimation::SetStartFromCurrent,
            false))

TFloatKey* TFloatKeys::AddKey(float key, float value) {
  // The collection was built with TFloatKey as its item class, which this cast relies on.
  auto* k = static_cast<TFloatKey*>(Add());
  k->SetKey(key);
  k->SetValue(value);
  return k;
}

float TFloatKeys::ValueAt(float t) const {
  if (Count() == 0) return 0;
  // Keys are walked in their stored order and nothing sorts them; the first key whose Key is at or
  // past T ends the search.
  if (t <= Keys(0)->Key()) return Keys(0)->Value();
  for (int i = 1; i < Count(); ++i) {
    const TFloatKey* a = Keys(i - 1);
    const TFloatKey* b = Keys(i);
    if (t <= b->Key()) {
      const float span = b->Key() - a->Key();
      // Two keys with the same Key give span 0, and the later value is returned rather than
      // dividing by zero. Keys 0 to 10 and 0.5 to 30 at t = 0.25 give 10 + 20 * 0.5 = 20.
      return span <= 0 ? b->Value() : a->Value() + (b->Value() - a->Value()) * (t - a->Key()) / span;
    }
  }
  // T beyond the last key holds the last value.
  return Keys(Count() - 1)->Value();
}

TFloatKeyAnimation::TFloatKeyAnimation(TComponent* owner)
    : TPropertyAnimation(owner), FKeys(std::make_unique<TFloatKeys>(this)) {}

TFloatKeyAnimation::~TFloatKeyAnimation() = default;

void TFloatKeyAnimation::Start() {
  // From the current value: the first key takes it.
  if (FStartFromCurrent && FKeys->Count() > 0)
    if (const TValue v = ReadTarget(); v.IsFloat() || v.IsOrdinal()) FKeys->Keys(0)->SetValue(float(v.AsFloat()));
  TPropertyAnimation::Start();
}

void TFloatKeyAnimation::ProcessAnimation() { WriteTarget(TValue::Float(FKeys->ValueAt(Progress()))); }

} // namespace Fmx
