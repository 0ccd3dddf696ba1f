// A control's copy of a style is written to a stream and read back, so every stored property of
// every element kind must survive that trip. Each kind gets every writable published property
// set away from its default (collections one item, likewise), is copied, and the copy must
// agree on every published value and write the same bytes again (which also covers the
// properties stored in a form of their own: PNG, Data.Path, Font.StyleExt).

#include "platform/fmx/Control.h"
#include "platform/fmx/StyleCopyCache.h"
#include "platform/fmx/controls/StdCtrlsUnit.h"
#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/Collection.h"
#include "stream/ObjectReader.h"
#include "stream/ObjectWriter.h"
#include "stream/TextForm.h"
#include "styles/StylesObjectsUnit.h"

#include <gtest/gtest.h>

namespace Fmx::Test {
namespace {

void SetEveryProperty(TObject& obj, int seed) {
  for (const TPropInfo* p : obj.ClassType()->Properties()) {
    const TTypeInfo& type = *p->Type;
    if (type.Kind == TTypeKind::Class) {
      TObject* sub = p->Get(obj).AsObject();
      if (auto* collection = ObjectAs<TCollection>(sub)) {
        SetEveryProperty(*collection->Add(), seed + 1);
      } else if (sub && !sub->Is<TComponent>()) {
        SetEveryProperty(*sub, seed + 1);
      }
      continue;
    }
    // Run-time flags say themselves when they are stored; they are not part of a style.
    if (p->IsReadOnly() || p->Stored) continue;
    const TValue def = p->Default.value_or(TValue());
    switch (type.Kind) {
    case TTypeKind::Integer:
    case TTypeKind::Int64: p->Set(obj, TValue::Ordinal(def.IsOrdinal() && def.AsOrdinal() == 7 + seed ? 8 : 7 + seed)); break;
    case TTypeKind::Float: p->Set(obj, TValue::Float(def.IsFloat() ? def.AsFloat() + 1.5 + seed : 2.5 + seed)); break;
    case TTypeKind::String: p->Set(obj, TValue::String(std::string("v") + std::to_string(seed))); break;
    case TTypeKind::Enumeration: {
      const int64_t n = int64_t(type.EnumNames.size());
      p->Set(obj, TValue::Ordinal(def.IsOrdinal() ? (def.AsOrdinal() + 1) % n : 1));
      break;
    }
    case TTypeKind::Set: p->Set(obj, TValue::Ordinal(def.IsOrdinal() && def.AsOrdinal() == 2 ? 1 : 2)); break;
    default: break;
    }
  }
}

void ExpectSameProperties(const TObject& a, const TObject& b, const std::string& at) {
  ASSERT_EQ(a.ClassType(), b.ClassType()) << at;
  for (const TPropInfo* p : a.ClassType()->Properties()) {
    const std::string where = at + "." + p->Name;
    if (p->Type->Kind == TTypeKind::Class) {
      const TObject* x = p->Get(a).AsObject();
      const TObject* y = p->Get(b).AsObject();
      if (auto* cx = ObjectAs<TCollection>(x)) {
        auto* cy = ObjectAs<TCollection>(y);
        ASSERT_NE(cy, nullptr) << where;
        ASSERT_EQ(cx->Count(), cy->Count()) << where;
        for (int i = 0; i < cx->Count(); ++i) ExpectSameProperties(*cx->Items(i), *cy->Items(i), where);
      } else if (x && y && !x->Is<TComponent>()) {
        ExpectSameProperties(*x, *y, where);
      }
      continue;
    }
    if (p->Stored) continue;
    EXPECT_EQ(p->Get(a), p->Get(b)) << where;
  }
}

TEST(StreamCopy, EveryElementKeepsEveryStoredPropertyThroughAStream) {
  TClassRegistry::TScope registry;
  RegisterStyleElementClasses();
  const char* names[] = {
      "TStyleObject", "TActiveStyleObject", "TButtonStyleObject", "TTabStyleObject", "TCheckStyleObject",
      "TBitmapSwitchObject", "TText", "TStyleTextObject", "TButtonStyleTextObject", "TActiveStyleTextObject",
      "TTabStyleTextObject", "TLayout", "TGridLayout", "TFmxObject", "TBrushObject", "TColorObject", "TFontObject",
      "TGlyph", "TImage", "TRectangle", "TEllipse", "TCircle", "TCalloutRectangle", "TPath", "TShadowEffect",
      "TInnerGlowEffect", "TFloatAnimation", "TColorAnimation", "TFloatKeyAnimation", "TBitmapListAnimation",
  };
  for (const char* name : names) {
    SCOPED_TRACE(name);
    TClassRef cls = GetClass(name);
    ASSERT_NE(cls, nullptr) << "not registered";
    std::unique_ptr<TObject> made = cls->CreateInstance(nullptr);
    auto* original = ObjectAs<TFmxObject>(made.get());
    ASSERT_NE(original, nullptr);
    SetEveryProperty(*original, 0);
    const std::vector<uint8_t> bytes = TStyleCopyCache::WriteStyle(*original);
    std::unique_ptr<TFmxObject> copy = TStyleCopyCache::ReadStyle(bytes);
    ASSERT_NE(copy, nullptr);
    ExpectSameProperties(*original, *copy, name);
    EXPECT_EQ(TStyleCopyCache::WriteStyle(*copy), bytes);
  }
}

// Controls and shapes publish Cursor; a stored name is looked up in the cursor table and written
// back by its name.
TEST(StreamCopy, CursorIsReadAndWrittenThroughTheCursorTable) {
  RegisterStyleElementClasses();
  RegisterStdCtrlsClasses();
  for (const char* cls : {"TRectangle", "TPath", "TButton", "TLabel"}) {
    for (const auto& [name, value] : {std::pair{"crArrow", -2}, std::pair{"crIBeam", -4}, std::pair{"crHandPoint", -21}}) {
      const std::string text = std::string("object ") + cls + "\n  Cursor = " + name + "\nend\n";
      const std::vector<uint8_t> bytes = ObjectTextToBinary(text);
      TObjectReader reader(bytes, TReadMode::Strict);
      std::unique_ptr<TComponent> obj = reader.ReadComponent();
      auto* control = ObjectAs<TControl>(obj.get());
      ASSERT_NE(control, nullptr) << cls;
      EXPECT_EQ(control->Cursor(), value) << cls << " " << name;
      const std::string written = ObjectBinaryToText(TObjectWriter::WriteRoot(*control));
      EXPECT_NE(written.find(std::string("\n  Cursor = ") + name + "\n"), std::string::npos) << written;
    }
    // A name the table does not hold is the framework's conversion error.
    const std::string text = std::string("object ") + cls + "\n  Cursor = crNoSuchCursor\nend\n";
    const std::vector<uint8_t> bytes = ObjectTextToBinary(text);
    try {
      TObjectReader(bytes, TReadMode::Strict).ReadComponent();
      ADD_FAILURE() << cls;
    } catch (const EReadError& e) {
      EXPECT_EQ(std::string(e.what()), std::string("Error reading ") + cls + ".Cursor: Invalid property value");
    }
  }
}

} // namespace
} // namespace Fmx::Test
