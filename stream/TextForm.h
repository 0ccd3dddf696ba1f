#pragma once
// The text form of object streams, both ways.
//
//   object Form1: TForm [2]        'object', 'inherited', 'inline' or 'inherited inline';
//     Caption = 'It''s'#13#10      the name and ':' only when the name is not empty;
//     Width = 50.000000000000000000  ' [N]' for a stored child position
//     Items = <
//       item [0]
//         Scale = 2
//       end>
//   end
//
// Values: integers in decimal; floats with a decimal point or an exponent, a suffix naming
// every tag but vaExtended (s vaSingle, d vaDouble, t vaDate, c vaCurrency), +Inf, -Inf,
// +NaN, -NaN for the values without digits; strings in single quotes with '' and #N (a code
// point), pieces joined by juxtaposition or '+'; identifiers bare, or after '&' when they are
// reserved words (&True) or not identifiers at all (&'a b'); True, False, nil; sets [a, b];
// lists ( ... ); collections < item ... end >; binary payloads { hex }. Names that are not
// identifiers are written as quoted strings. '//' starts a comment that runs to the end of the
// line.
//
// Canonical form: the compiler gives integers the smallest tag, strings vaWString when empty,
// vaString up to 255 UTF-8 bytes and vaUTF8String beyond, a flags prefix only when there are
// flags (or when a class name of 240 bytes or more would be mistaken for one), and floats their
// exact value. Writing any stream's tree and compiling the text gives the canonical stream with
// the same meaning; a canonical stream comes back byte for byte.

#include "platform/rtl/SysUtils.h"
#include "stream/RecordTree.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Fmx {

// A syntax error of the text form, at a line counted from 1.
class ETextFormError : public Exception {
public:
  ETextFormError(int line, const std::string& detail)
      : Exception(std::to_string(line) + ": " + detail), FLine(line), FDetail(detail) {}
  int Line() const { return FLine; }
  const std::string& Detail() const { return FDetail; }

private:
  int FLine;
  std::string FDetail;
};

// The text of a record tree, ending with a line break.
std::string RecordTreeToText(const TRecordObject& root);
// The text of an object stream ("TPF0" and the root record); fails as ReadRecordTree does.
std::string ObjectBinaryToText(std::span<const uint8_t> stream);

// The record tree of a text, failing with ETextFormError. Nesting is limited as in streams, so
// that whatever compiles can be read back.
TRecordObject TextToRecordTree(std::string_view text);
// The canonical object stream of a text.
std::vector<uint8_t> ObjectTextToBinary(std::string_view text);

} // namespace Fmx
