/*
 * Tests conversion between binary object streams and their text form: ObjectTextToBinary compiles
 * text, ObjectBinaryToText prints a stream, TextToRecordTree parses text and WriteRecordTree
 * writes a record tree. Most value tests wrap one value as property X of an object T, then cut off
 * the fixed header and trailer, so each case compares just a tag and its payload. The cases cover
 * the tag each text compiles to, the canonical text each stored value prints as, the normalising
 * of other tag choices, and headers and prefixes. They also cover long strings, exact float round
 * trips, syntax errors that name their line, and the README's example in both directions.
 */
#include "stream/TextForm.h"
#include "tests/stream/StreamBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>

namespace Fmx {
namespace {

using V = TValueType;

// Copies a value's bytes in host memory order, which the cases use as the stream's little-endian
// layout.
template <class T> std::vector<uint8_t> LE(T v) {
  std::vector<uint8_t> out(sizeof v);
  std::memcpy(out.data(), &v, sizeof v);
  return out;
}

std::vector<uint8_t> Concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
std::vector<uint8_t> TagThen(V tag, const std::vector<uint8_t>& payload) {
  return Concat({uint8_t(tag)}, payload);
}

// "object T" with the one property X.
std::string OneProperty(std::string_view value) {
  return "object T\n  X = " + std::string(value) + "\nend\n";
}

TStreamBytes StreamWithValue(std::span<const uint8_t> value) {
  TStreamBytes s;
  // Writes the signature, class T with an empty name and property X, then the given tag and
  // payload, the end of properties and the end of children.
  s.Signature().Object("T", "").Prop("X").Append(value).End().End();
  return s;
}

// The tag and payload that the text of X compiles to.
std::vector<uint8_t> CompileValue(std::string_view value) {
  std::vector<uint8_t> b = ObjectTextToBinary(OneProperty(value));
  // Worked out: 4 bytes of TPF0, 2 for the length and T, 1 for the empty name and 2 for the length
  // and X, so the tag sits at offset 9.
  const std::size_t head = 4 + 3 + 2; // signature, class "T" and empty name, name "X"
  // The last two bytes end the properties and the children and are not part of the value.
  return std::vector<uint8_t>(b.begin() + head, b.end() - 2);
}

// The text that a stored value is written as.
std::string DumpValue(std::span<const uint8_t> value) {
  std::string text = ObjectBinaryToText(StreamWithValue(value).Span());
  const std::string head = "object T\n  X = ";
  EXPECT_EQ(text.substr(0, head.size()), head);
  // Drops the header and the five trailing characters: newline, end, newline.
  return text.substr(head.size(), text.size() - head.size() - 5); // "\nend\n"
}

// Returns "no error" when the text parses, so a case expecting a message fails with both strings
// shown.
std::string Error(std::string_view text) {
  try {
    TextToRecordTree(text);
  } catch (const ETextFormError& e) {
    return e.what();
  }
  return "no error";
}

TEST(TextForm, ValuesCompileToTheirTagsAndReadBackCanonically) {
  struct TCase {
    std::string Text;
    std::vector<uint8_t> Bytes;
    std::string Canonical; // empty: the same as Text
  };
  // 128 no longer fits one signed byte, so it takes tag 3 with two bytes; 50.0 and 5E1 compile to
  // the same bytes and print alike; '' takes the wide string tag with a zero length; and &x loses
  // its ampersand because the name needs no quoting.
  const std::vector<TCase> cases = {
      {"0", {2, 0}, ""},
      {"-1", {2, 0xFF}, ""},
      {"128", {3, 128, 0}, ""},
      {"-32769", TagThen(V::vaInt32, LE<int32_t>(-32769)), ""},
      {"2147483648", TagThen(V::vaInt64, LE<int64_t>(2147483648LL)), ""},
      {"-9223372036854775808", TagThen(V::vaInt64, LE<int64_t>(INT64_MIN)), ""},
      {"50.0", {5, 0, 0, 0, 0, 0, 0, 0, 0xC8, 0x04, 0x40}, "50.000000000000000000"},
      {"5E1", {5, 0, 0, 0, 0, 0, 0, 0, 0xC8, 0x04, 0x40}, "50.000000000000000000"},
      {"-0.0", {5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80}, "-0.000000000000000000"},
      {"1e-300", {}, "1.0e-300"},
      {"+Inf", {5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F}, ""},
      {"1.5s", TagThen(V::vaSingle, LE<float>(1.5f)), ""},
      {"2s", TagThen(V::vaSingle, LE<float>(2.0f)), "2.0s"},
      {"0.1d", TagThen(V::vaDouble, LE<double>(0.1)), ""},
      {"1e300d", TagThen(V::vaDouble, LE<double>(1e300)), "1.0e+300d"},
      {"-NaND", TagThen(V::vaDouble, LE<double>(-std::numeric_limits<double>::quiet_NaN())),
       "-NaNd"},
      {"42878.5t", TagThen(V::vaDate, LE<double>(42878.5)), ""},
      {"-12.34c", TagThen(V::vaCurrency, LE<int64_t>(-123400)), ""},
      {"-922337203685477.5808c", TagThen(V::vaCurrency, LE<int64_t>(INT64_MIN)), ""},
      {"'It''s'#13#10", TagThen(V::vaString, {6, 'I', 't', '\'', 's', 13, 10}), ""},
      {"#$20AC'x'", TagThen(V::vaString, {4, 0xE2, 0x82, 0xAC, 'x'}), "#8364'x'"},
      {"'a' + 'b'", TagThen(V::vaString, {2, 'a', 'b'}), "'ab'"},
      {"''", TagThen(V::vaWString, {0, 0, 0, 0}), ""},
      {"Left", TagThen(V::vaIdent, {4, 'L', 'e', 'f', 't'}), ""},
      {"Form1.Button1",
       TagThen(V::vaIdent, {13, 'F', 'o', 'r', 'm', '1', '.', 'B', 'u', 't', 't', 'o', 'n', '1'}),
       ""},
      {"&True", TagThen(V::vaIdent, {4, 'T', 'r', 'u', 'e'}), ""},
      {"&'a b'", TagThen(V::vaIdent, {3, 'a', ' ', 'b'}), ""},
      {"&x", TagThen(V::vaIdent, {1, 'x'}), "x"},
      {"true", {9}, "True"},
      {"FALSE", {8}, "False"},
      {"Nil", {13}, "nil"},
      {"[]", {11, 0}, ""},
      {"[Top,Left , &'9']",
       {11, 3, 'T', 'o', 'p', 4, 'L', 'e', 'f', 't', 1, '9', 0},
       "[Top, Left, &'9']"},
      {"()", {1, 0}, ""},
      {"(1 'x' ())", {1, 2, 1, 6, 1, 'x', 1, 0, 0}, "(\n    1\n    'x'\n    ())"},
      {"<>", {14, 0}, ""},
      {"< item [3] A = 1 end item end >",
       {14, 2, 3, 1, 1, 'A', 2, 1, 0, 1, 0, 0},
       "<\n    item [3]\n      A = 1\n    end\n    item\n    end>"},
      {"{}", {10, 0, 0, 0, 0}, ""},
      {"{ 0a\n FF }", {10, 2, 0, 0, 0, 0x0A, 0xFF}, "{\n    0AFF}"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    std::vector<uint8_t> bytes = CompileValue(c.Text);
    // An empty byte list checks only the printed form, as for 1e-300.
    if (!c.Bytes.empty()) {
      EXPECT_EQ(bytes, c.Bytes);
    }
    // An empty Canonical means the text must print back unchanged.
    EXPECT_EQ(DumpValue(bytes), c.Canonical.empty() ? c.Text : c.Canonical);
  }
}

// Streams from elsewhere may choose other tags for the same meaning; they come back in
// canonical form, which then round trips.
TEST(TextForm, OtherTagChoicesAreCanonicalised) {
  struct TCase {
    const char* What;
    std::vector<uint8_t> Stored;
    std::string Text;
    std::vector<uint8_t> Canonical;
  };
  // The empty vaString recompiles to tag 18 with a four-byte zero length, the same form ''
  // compiles to above; bytes that are not UTF-8 and unpaired surrogates print as #65533.
  const std::vector<TCase> cases = {
      {"vaInt32 that fits vaInt8", TagThen(V::vaInt32, LE<int32_t>(5)), "5", {2, 5}},
      {"vaInt64 that fits vaInt8", TagThen(V::vaInt64, LE<int64_t>(-2)), "-2", {2, 0xFE}},
      {"vaLString",
       TagThen(V::vaLString, {3, 0, 0, 0, 'a', 'b', 'c'}),
       "'abc'",
       {6, 3, 'a', 'b', 'c'}},
      {"vaUTF8String", TagThen(V::vaUTF8String, {1, 0, 0, 0, 'x'}), "'x'", {6, 1, 'x'}},
      {"non-empty vaWString",
       TagThen(V::vaWString, {2, 0, 0, 0, 'h', 0, 0xE9, 0}),
       "'h'#233",
       {6, 3, 'h', 0xC3, 0xA9}},
      {"empty vaString", TagThen(V::vaString, {0}), "''", {18, 0, 0, 0, 0}},
      {"bytes that are not UTF-8",
       TagThen(V::vaString, {2, 'a', 0xFF}),
       "'a'#65533",
       {6, 4, 'a', 0xEF, 0xBF, 0xBD}},
      {"unpaired surrogate",
       TagThen(V::vaWString, {1, 0, 0, 0, 0x00, 0xD8}),
       "#65533",
       {6, 3, 0xEF, 0xBF, 0xBD}},
      {"pseudo-denormal extended",
       {5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0, 0},
       "3.3621031431120935063e-4932",
       {5, 0, 0, 0, 0, 0, 0, 0, 0x80, 1, 0}},
      {"NaN payload",
       {5, 1, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0xFF},
       "-NaN",
       {5, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0xFF}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    EXPECT_EQ(DumpValue(c.Stored), c.Text);
    // Printing accepts any stored form; compiling the printed text gives the canonical bytes,
    // which differ from the stored ones in every case here.
    EXPECT_EQ(CompileValue(c.Text), c.Canonical);
  }

  // Headers and item indexes: a prefix without flags and the unused flag bit go, integer tags
  // shrink.
  TStreamBytes stored;
  stored.Signature().Raw({0xF8}).Object("T", "").Prop("L").Tag(V::vaCollection);
  stored.Tag(V::vaInt32).Raw({1, 0, 0, 0}).Tag(V::vaList).End().End().End();
  stored.Raw({0xF2}).Tag(V::vaInt16).Raw({3, 0}).Object("C", "").End().End().End();
  // The index and child position print as [1] and [3] whatever integer tag held them.
  const std::string text =
      "object T\n  L = <\n    item [1]\n    end>\n  object C [3]\n  end\nend\n";
  EXPECT_EQ(ObjectBinaryToText(stored.Span()), text);
  TStreamBytes canonical;
  canonical.Signature()
      .Object("T", "")
      .Prop("L")
      .Tag(V::vaCollection)
      .Int8(1)
      .Tag(V::vaList)
      .End()
      .End()
      .End();
  // The child keeps its 0xF2 prefix, but its position shrinks to a vaInt8.
  canonical.Raw({0xF2}).Int8(3).Object("C", "").End().End().End();
  EXPECT_EQ(ObjectTextToBinary(text), canonical.B);
}

TEST(TextForm, HeadersNamesAndPrefixes) {
  struct TCase {
    std::string Header;
    std::vector<uint8_t> Bytes; // the child record up to its name
  };
  const std::string long240(240, 'T');
  std::vector<uint8_t> longRecord = {0xF0, 240};
  longRecord.insert(longRecord.end(), long240.begin(), long240.end());
  // The empty object name follows the class.
  longRecord.push_back(0);
  // For example, [300] is 0x012C, so it is stored as tag 3 with the bytes 0x2C, 0x01 after the
  // 0xF7 prefix; after inherited, a word followed by a colon is the object's name, even the word
  // inline.
  const std::vector<TCase> cases = {
      {"object A: TB", {2, 'T', 'B', 1, 'A'}},
      {"object TB", {2, 'T', 'B', 0}},
      {"inherited A: TB", {0xF1, 2, 'T', 'B', 1, 'A'}},
      {"inline TB [-1]", {0xF6, 2, 0xFF, 2, 'T', 'B', 0}},
      {"inherited inline A: TB [300]", {0xF7, 3, 0x2C, 0x01, 2, 'T', 'B', 1, 'A'}},
      {"inherited inline: TB", {0xF1, 2, 'T', 'B', 6, 'i', 'n', 'l', 'i', 'n', 'e'}},
      {"object 'a b': 'T#1'", {3, 'T', '#', '1', 3, 'a', ' ', 'b'}},
      {"object ''", {0xF0, 0, 0}}, // an empty class needs the prefix, or it would end the children
      {"object " + long240, longRecord}, // a length byte of 240 or more would read as a prefix
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Header);
    const std::string text = "object R\n  " + c.Header + "\n  end\nend\n";
    std::vector<uint8_t> bytes = ObjectTextToBinary(text);
    TStreamBytes expected;
    // Root R, the end of its properties, the child record, the child's two ends, then the end of
    // R's children.
    expected.Signature().Object("R", "").End().Append(c.Bytes).End().End().End();
    EXPECT_EQ(bytes, expected.B);
    // The printed text must equal the source exactly, indentation and final newline included.
    EXPECT_EQ(ObjectBinaryToText(bytes), text);
  }
  // A quoted property name with a space and a property named end both survive; the printout adds
  // the final newline.
  EXPECT_EQ(ObjectBinaryToText(ObjectTextToBinary("object T\n  'Size Width' = 1\n  end = 2\nend")),
            "object T\n  'Size Width' = 1\n  end = 2\nend\n");
}

TEST(TextForm, StringsBreakAtLineEndsAndTakeTheirTagByUtf8Length) {
  const std::string euro = "\xE2\x82\xAC";
  struct TCase {
    std::string Value;
    V Tag;
  };
  // Each euro sign is three UTF-8 bytes: 85 make 255 bytes and keep vaString, while 86 make 258
  // and need vaUTF8String, the same limit as 255 and 256 plain letters.
  std::string euros85, euros86;
  for (int i = 0; i < 85; ++i)
    euros85 += euro;
  euros86 = euros85 + euro;
  const std::vector<TCase> cases = {
      {std::string(255, 'a'), V::vaString},
      {std::string(256, 'a'), V::vaUTF8String},
      {euros85, V::vaString},
      {euros86, V::vaUTF8String},
      {std::string(1000, '\''), V::vaUTF8String},
  };
  for (const TCase& c : cases) {
    TRecordObject root;
    root.ClassName = "T";
    // Built as a record tree, so the written tag comes from the string's UTF-8 length rather than
    // from text.
    root.Properties.push_back({"X", TRecordValue::String(c.Value)});
    std::vector<uint8_t> bytes = WriteRecordTree(root);
    std::string text = ObjectBinaryToText(bytes);
    // Each case is long enough that the printed string is split into pieces joined by a plus sign
    // and a line break.
    EXPECT_NE(text.find(" +\n    "), std::string::npos) << text;
    std::vector<uint8_t> back = ObjectTextToBinary(text);
    EXPECT_EQ(back, bytes);
    // Offset 9 holds the value's tag, as worked out in CompileValue.
    EXPECT_EQ(back[9], uint8_t(c.Tag));
    // No line of the text is much longer than a piece.
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
      EXPECT_LE(line.size(), 80u);
  }
}

// Floats of every written tag come back to the same bits: the written forms hold enough digits.
TEST(TextForm, FloatsRoundTripExactly) {
  // A fixed seed makes every run test the same values.
  std::mt19937_64 rng(20240611);
  for (int i = 0; i < 3000; ++i) {
    uint64_t bits = rng();
    std::vector<uint8_t> ext(11);
    ext[0] = uint8_t(V::vaExtended);
    // Normal extended values carry an explicit integer bit, which is set here.
    uint64_t mantissa = bits | 0x8000000000000000ull;
    // Exponents stop below 0x7FFF, leaving infinities and NaNs out.
    uint16_t se = uint16_t(rng() % 0x7FFF); // exponents 0 to 0x7FFE; normal and denormal
    // With a zero exponent the integer bit is cleared, giving a true denormal.
    if (se == 0) mantissa &= 0x7FFFFFFFFFFFFFFFull;
    if (i % 5 == 0) se = uint16_t(0x3FF0 + rng() % 32); // the magnitudes sheets hold
    se |= (rng() & 1) ? 0x8000 : 0;
    std::memcpy(&ext[1], &mantissa, 8);
    std::memcpy(&ext[9], &se, 2);
    std::string text = DumpValue(ext);
    // A printed extended value always contains a decimal point.
    ASSERT_NE(text.find('.'), std::string::npos) << text;
    ASSERT_EQ(CompileValue(text), ext) << text;

    double d;
    std::memcpy(&d, &bits, 8);
    // NaN doubles are skipped because NaN payloads are not kept, as the canonicalisation test
    // shows.
    if (!std::isnan(d)) {
      ASSERT_EQ(CompileValue(DumpValue(TagThen(V::vaDouble, LE(d)))), TagThen(V::vaDouble, LE(d)));
      ASSERT_EQ(CompileValue(DumpValue(TagThen(V::vaDate, LE(d)))), TagThen(V::vaDate, LE(d)));
    }
    float f;
    uint32_t fb = uint32_t(bits);
    std::memcpy(&f, &fb, 4);
    if (!std::isnan(f)) {
      ASSERT_EQ(CompileValue(DumpValue(TagThen(V::vaSingle, LE(f)))), TagThen(V::vaSingle, LE(f)));
    }
    // Currency is any 64-bit integer, so every bit pattern must survive.
    int64_t c = int64_t(bits);
    ASSERT_EQ(CompileValue(DumpValue(TagThen(V::vaCurrency, LE(c)))),
              TagThen(V::vaCurrency, LE(c)));
  }
}

TEST(TextForm, SyntaxErrorsNameTheLine) {
  struct TCase {
    std::string Text;
    std::string Error;
  };
  // 300 open parentheses pass the value nesting limit before any value is complete.
  std::string deepList = "object T\n  X = " + std::string(300, '(') + "\nend";
  std::string deepObjects;
  for (int i = 0; i < 202; ++i)
    deepObjects += "object T\n";
  const std::vector<TCase> cases = {
      {"", "1: Expected 'object' but found end of text"},
      {"// nothing\nend", "2: Expected 'object' but found 'end'"},
      {"object T\n  X = 'abc\nend\n", "2: Unterminated string"},
      {"object T\n  object C\n  end\n  Y = 2\nend", "4: Properties must come before child objects"},
      {"object T\n  X = 99999999999999999999\nend",
       "2: Integer out of range: 99999999999999999999"},
      {"object T\n  X = 1e99999\nend", "2: Number out of range: 1e99999"},
      {"object T\n  X = 1.23456c\nend", "2: Invalid currency value: 1.23456"},
      {"object T\n  X = 1.5q\nend", "2: Invalid number 1.5q"},
      {"object T\n  X = {\n 0F 1}\nend", "3: Odd number of hex digits"},
      {"object T\n  X = {0G}\nend", "2: Invalid binary data"},
      {"object T\n  X = [a, ]\nend", "2: Expected a set element but found ']'"},
      {"object T\n  X = [&'']\nend", "2: Empty set element"},
      {"object T\n  X = #55296\nend", "2: Invalid character code"},
      {"object T\n  X = 'a' +\n  1\nend", "3: Expected a string after '+' but found 1"},
      {"object T\n  '' = 1\nend", "2: Empty property name"},
      {"object T\n  X = <\n    foo\n  >\nend", "3: Expected 'item' or '>' but found 'foo'"},
      {"object T\n  X = 1 $\nend", "2: Unexpected character '$'"},
      {"object T [99999999999]\nend", "1: Expected a 32-bit integer but found 99999999999"},
      {"object T\n  X = 1\n", "3: Expected a property, an object or 'end' but found end of text"},
      {"object T\nend\nobject U\nend", "3: Text after the end of the root object"},
      {"object T\n  X = &" + std::string(256, 'a') + "\nend", "2: Name longer than 255 bytes"},
      {deepList, "2: Values nested too deeply"},
      {deepObjects, "202: Objects nested too deeply"},
  };
  // Each message starts with the line the parser was on, 1 for empty text.
  for (const TCase& c : cases)
    EXPECT_EQ(Error(c.Text), c.Error) << c.Text.substr(0, 60);
}

// The README's example compiles to these bytes, and these bytes are written as the example.
TEST(TextForm, ReadmeExample) {
  const char* dir = std::getenv("KIVRA_SOURCE_DIR");
  ASSERT_NE(dir, nullptr);
  std::ifstream file(std::string(dir) + "/README.md");
  ASSERT_TRUE(file) << "README.md";
  std::stringstream all;
  all << file.rdbuf();
  const std::string readme = all.str();
  // The example is the first text fence after this marker.
  std::size_t marker = readme.find("<!-- text form example -->");
  ASSERT_NE(marker, std::string::npos);
  std::size_t open = readme.find("```text\n", marker);
  ASSERT_NE(open, std::string::npos);
  // Skips the eight characters of the opening fence line.
  open += 8;
  const std::string example = readme.substr(open, readme.find("```", open) - open);

  const std::vector<uint8_t> one = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F};
  const std::vector<uint8_t> two = {0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0x40};
  TStreamBytes s;
  s.Signature().Object("TForm1", "Form1");
  s.Prop("Caption").Str("Hello\r\nworld");
  // Stored as vaInt16 with the little-endian bytes of 0x0280, which is 640.
  s.Prop("ClientWidth").Tag(V::vaInt16).Raw({0x80, 0x02});
  s.Prop("Position").Ident("ScreenCenter");
  s.Prop("Visible").Tag(V::vaFalse);
  s.Prop("Opacity").Extended({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFE, 0x3F});
  s.Prop("Sides").Tag(V::vaSet).Short("Top").Short("Left").End();
  // An empty Hint is a vaWString with a zero length, the form '' compiles to.
  s.Prop("Hint").Tag(V::vaWString).U32(0);
  s.End();
  s.Object("TPanel", "Panel1");
  s.Prop("Size.Width").Extended({0, 0, 0, 0, 0, 0, 0, 0xC8, 0x04, 0x40});
  s.Prop("Items.Strings").Tag(V::vaList).Str("one").Str("two").End();
  s.Prop("Link").Tag(V::vaCollection);
  // The first item has no index; the second, below, stores index 1 as a vaInt8.
  s.Tag(V::vaList).Prop("Scale").Tag(V::vaExtended).Append(one).End();
  s.Int8(1).Tag(V::vaList).Prop("Scale").Tag(V::vaExtended).Append(two).End();
  s.End();
  // Ends Panel1's properties and then its children.
  s.End().End();
  // Button1 is another child of Form1, with prefix 0xF3 and child position 0.
  s.Raw({0xF3}).Int8(0).Object("TButton", "Button1");
  s.Prop("Ratio").Tag(V::vaDouble).Append(LE<double>(1.5));
  s.Prop("Bitmap.PNG").Tag(V::vaBinary).U32(4).Raw({0x89, 'P', 'N', 'G'});
  s.End().End();
  s.End();

  // Both directions must match: the text compiles to these bytes, and the bytes print as that
  // text.
  EXPECT_EQ(ObjectTextToBinary(example), s.B);
  EXPECT_EQ(ObjectBinaryToText(s.Span()), example);
}

} // namespace
} // namespace Fmx
