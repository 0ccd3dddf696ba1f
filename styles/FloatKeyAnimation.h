#pragma once
// TFloatKeyAnimation: moves a float property of its parent through Keys, pairs of Key (0 to 1,
// the progress of the run) and Value, linearly between neighbouring keys; before the first
// key the first value holds, after the last the last.

#include "platform/rtl/Collection.h"
#include "styles/PropertyAnimation.h"

#include <memory>

namespace Fmx {

class TFloatKey : public TCollectionItem {
  FMX_CLASS(TFloatKey, TCollectionItem)
public:
  TFloatKey() = default;
  float Key() const { return FKey; }
  void SetKey(float v) { FKey = v; }
  float Value() const { return FValue; }
  void SetValue(float v) { FValue = v; }

private:
  float FKey = 0;
  float FValue = 0;
};

class TFloatKeys : public TCollection {
  FMX_CLASS(TFloatKeys, TCollection)
public:
  explicit TFloatKeys(TPersistent* owner = nullptr) : TCollection(owner, TFloatKey::StaticClass()) {}
  TFloatKey* Keys(int index) const { return ItemAs<TFloatKey>(index); }
  TFloatKey* AddKey(float key, float value);
  // The value at progress T; 0 without keys.
  float ValueAt(float t) const;
};

class TFloatKeyAnimation : public TPropertyAnimation {
  FMX_CLASS(TFloatKeyAnimation, TPropertyAnimation)
public:
  explicit TFloatKeyAnimation(TComponent* owner = nullptr);
  ~TFloatKeyAnimation() override;

  TFloatKeys* Keys() const { return FKeys.get(); }
  bool StartFromCurrent() const { return FStartFromCurrent; }
  void SetStartFromCurrent(bool v) { FStartFromCurrent = v; }

  void Start() override;

protected:
  void ProcessAnimation() override;

private:
  std::unique_ptr<TFloatKeys> FKeys;
  bool FStartFromCurrent = false;
};

} // namespace Fmx
