#pragma once
// TPersistent: an object with published properties that can be assigned and stored.

#include "platform/rtl/Filer.h"
#include "platform/rtl/Object.h"

namespace Fmx {

class TPersistent : public TObject {
  FMX_CLASS(TPersistent, TObject)
public:
  TPersistent() = default;

  // Copies the state of Source; the base refuses with "Cannot assign a %s to a %s".
  virtual void Assign(const TPersistent* source);
  // The object this one belongs to, for naming it in messages (a sub-object's holder).
  virtual TPersistent* GetOwner() const { return nullptr; }
  // Names the properties this object stores in a form of its own.
  virtual void DefineProperties(TFiler& filer) { (void)filer; }

protected:
  virtual void AssignTo(TPersistent* dest) const;
};

// Copies every writable published property from Source to Dest, which must be of Source's
// class or an ancestor of it; sub-objects are assigned in turn.
void CopyPublishedProperties(const TPersistent& source, TPersistent& dest);

} // namespace Fmx
