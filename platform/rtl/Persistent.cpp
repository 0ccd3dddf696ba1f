/*
 * Gives TPersistent its run-time class, an assignment that refuses by default, and the names of
 * the value tags. It also copies published properties from one object to another through their
 * accessors.
 */
#include "platform/rtl/Persistent.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/SysUtils.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TPersistent)

const char* ValueTypeName(TValueType t) {
  static const char* const names[] = {
      "vaNull",    "vaList",   "vaInt8",      "vaInt16",  "vaInt32",   "vaExtended",
      "vaString",  "vaIdent",  "vaFalse",     "vaTrue",   "vaBinary",  "vaSet",
      "vaLString", "vaNil",    "vaCollection", "vaSingle", "vaCurrency", "vaDate",
      "vaWString", "vaInt64",  "vaUTF8String", "vaDouble"};
  auto i = static_cast<unsigned>(t);
  // A tag above MaxValueType would index past the table, so it is named "?".
  return i <= static_cast<unsigned>(MaxValueType) ? names[i] : "?";
}

void TPersistent::Assign(const TPersistent* source) {
  if (!source) throw EConvertError(Format(Msg::AssignError, {"nil", ClassName()}));
  // The source's AssignTo does the work. The base throws and names both classes, so a pair with no
  // override ends in EConvertError.
  source->AssignTo(this);
}

void TPersistent::AssignTo(TPersistent* dest) const {
  std::string destName = dest ? dest->ClassName() : "nil";
  throw EConvertError(Format(Msg::AssignError, {ClassName(), destName}));
}

void CopyPublishedProperties(const TPersistent& source, TPersistent& dest) {
  for (const TPropInfo* prop : dest.ClassType()->Properties()) {
    if (prop->Type->Kind == TTypeKind::Class) {
      auto* from = ObjectAs<TPersistent>(prop->Get(source).AsObject());
      auto* to = ObjectAs<TPersistent>(prop->Get(dest).AsObject());
      // A read-only object property is copied into the existing sub-object through Assign and is
      // skipped when either side is null. A writable one is set to the source's value.
      if (prop->IsReadOnly() && from && to) to->Assign(from);
      else if (!prop->IsReadOnly()) prop->Set(dest, prop->Get(source));
      continue;
    }
    if (!prop->IsReadOnly()) prop->Set(dest, prop->Get(source));
  }
}

} // namespace Fmx
