// Text to record tree: a hand-written lexer and a recursive-descent parser. Nesting is counted
// as the record reader counts it and refused at the same depth, so the recursion here is
// bounded and everything that compiles can be read back.

#include "stream/ObjectReader.h"
#include "stream/TextForm.h"
#include "stream/TextLiterals.h"

#include <deque>

namespace Fmx {

namespace {

enum class TTokenKind : uint8_t { Ident, Number, String, Symbol, End };

struct TToken {
  TTokenKind Kind = TTokenKind::End;
  std::string Text; // an identifier, a number without its suffix, a string's bytes, a symbol
  // Stored in lower case, so '2.5D' and '2.5d' give the same token.
  char Suffix = 0;  // a number's tag suffix: 's', 'd', 't' or 'c'
  int Line = 1;
  // Symbol tokens are always one character, so the first character identifies them.
  bool IsSymbol(char c) const { return Kind == TTokenKind::Symbol && Text[0] == c; }
  // Keywords and reserved values match without regard to case, so 'OBJECT' starts an object just
  // as 'object' does.
  bool IsWord(std::string_view w) const { return Kind == TTokenKind::Ident && SameText(Text, w); }
};

bool IsIdentStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsIdentChar(char c) {
  return IsIdentStart(c) || (c >= '0' && c <= '9');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

class TLexer {
public:
  explicit TLexer(std::string_view text) : FText(text) {}

  // Tokens are lexed lazily into FQueue; a std::deque keeps references to queued tokens valid when
  // more are pushed, which the parser relies on when it holds one token while peeking further.
  const TToken& Peek(std::size_t ahead = 0) {
    while (FQueue.size() <= ahead)
      FQueue.push_back(Lex());
    return FQueue[ahead];
  }
  TToken Next() {
    Peek();
    TToken t = std::move(FQueue.front());
    FQueue.pop_front();
    return t;
  }
  int Line() const { return FLine; }

  [[noreturn]] void Fail(int line, const std::string& message) const {
    throw ETextFormError(line, message);
  }

  // The hex digits of a binary payload after its '{', up to and including the '}'. Only
  // valid while no token past the '{' has been looked at.
  std::vector<uint8_t> ReadHex() {
    // ReadHex reads the raw text from FPos, so a token already lexed past the '{' would be skipped
    // over; the parser calls it right after taking the '{' with Next.
    if (!FQueue.empty()) Fail(FLine, "Internal error: hex block after look-ahead");
    std::vector<uint8_t> out;
    int high = -1;
    while (true) {
      if (FPos >= FText.size()) Fail(FLine, "Unterminated binary data");
      char c = FText[FPos++];
      if (c == '}') break;
      if (c == '\n') ++FLine;
      if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
      int v = HexValue(c);
      if (v < 0) Fail(FLine, "Invalid binary data");
      if (high < 0) {
        high = v;
      } else {
        // Two digits make one byte, high digit first: '1F' gives 0x1F; blanks and line breaks may
        // fall anywhere, even between the two digits of a byte.
        out.push_back(uint8_t(high << 4 | v));
        high = -1;
      }
    }
    if (high >= 0) Fail(FLine, "Odd number of hex digits");
    return out;
  }

private:
  // Returns '\0' past the end, so look-ahead tests simply fail there without separate bounds
  // checks.
  char At(std::size_t i) const { return i < FText.size() ? FText[i] : '\0'; }

  void SkipBlanks() {
    while (FPos < FText.size()) {
      char c = FText[FPos];
      if (c == '\n') {
        ++FLine;
        ++FPos;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        ++FPos;
      } else if (c == '/' && At(FPos + 1) == '/') {
        // The comment runs up to the line break, which the next pass of the loop counts.
        while (FPos < FText.size() && FText[FPos] != '\n')
          ++FPos;
      } else {
        break;
      }
    }
  }

  TToken Lex() {
    SkipBlanks();
    TToken t;
    t.Line = FLine;
    if (FPos >= FText.size()) return t;
    char c = FText[FPos];
    if (IsIdentStart(c)) {
      t.Kind = TTokenKind::Ident;
      std::size_t start = FPos;
      while (true) {
        while (IsIdentChar(At(FPos)))
          ++FPos;
        // A dot joins dotted names into one token only when an identifier start follows it, so
        // 'Font.Size' is one token while 'a.1' stops at 'a'.
        if (At(FPos) == '.' && IsIdentStart(At(FPos + 1)))
          ++FPos;
        else
          break;
      }
      t.Text = FText.substr(start, FPos - start);
      return t;
    }
    // A sign belongs to a number only when a digit or Inf/NaN follows at once; otherwise '+' is
    // the joining symbol, and a lone '-' is an unexpected character.
    if (IsDigit(c) || ((c == '-' || c == '+') && (IsDigit(At(FPos + 1)) || IsSpecialAt(FPos + 1))))
      return LexNumber(t);
    if (c == '\'' || c == '#') return LexString(t);
    if (std::string_view("=:[](){}<>,&+").find(c) != std::string_view::npos) {
      t.Kind = TTokenKind::Symbol;
      t.Text = std::string(1, c);
      ++FPos;
      return t;
    }
    std::string message = "Unexpected character ";
    // Fail never returns, so Lex needs no return after it.
    Fail(FLine, message += CharText(c));
  }

  bool IsSpecialAt(std::size_t i) const {
    // The min keeps substr from throwing when i is past the end.
    std::string_view rest = FText.substr(std::min(i, FText.size()), 3);
    return rest == "Inf" || rest == "NaN";
  }

  // Texts are built by appending: GCC 12 warns falsely (-Wrestrict, its bug 105651) on
  // operator+ with a C string on the left.
  static std::string CharText(char c) {
    auto u = static_cast<unsigned char>(c);
    // Printable ASCII is shown in quotes and anything else by its code, e.g. a tab as #9.
    if (u >= 0x21 && u <= 0x7E) return {'\'', c, '\''};
    std::string text = "#";
    return text += std::to_string(u);
  }

  TToken LexNumber(TToken& t) {
    t.Kind = TTokenKind::Number;
    std::size_t start = FPos;
    if (FText[FPos] == '-' || FText[FPos] == '+') ++FPos;
    if (IsSpecialAt(FPos)) {
      FPos += 3;
    } else {
      while (IsDigit(At(FPos)))
        ++FPos;
      // A point counts only when a digit follows it, so '1.' is refused below rather than read as
      // a number.
      if (At(FPos) == '.' && IsDigit(At(FPos + 1))) {
        ++FPos;
        while (IsDigit(At(FPos)))
          ++FPos;
      }
      // An exponent needs a digit, possibly after one sign; '1e' is left with 'e' as a would-be
      // suffix and is refused below as an invalid number.
      if ((At(FPos) == 'e' || At(FPos) == 'E') &&
          (IsDigit(At(FPos + 1)) ||
           ((At(FPos + 1) == '+' || At(FPos + 1) == '-') && IsDigit(At(FPos + 2))))) {
        FPos += 2;
        while (IsDigit(At(FPos)))
          ++FPos;
      }
    }
    t.Text = FText.substr(start, FPos - start);
    char s = At(FPos);
    // A suffix is a single letter s, d, t or c not followed by an identifier character or a dot:
    // '2.5d' gives Text '2.5' with Suffix 'd', while '2.5dx' and '2x' are refused.
    if (IsIdentStart(s)) {
      char lower = char(s | 0x20);
      if (std::string_view("sdtc").find(lower) == std::string_view::npos ||
          IsIdentChar(At(FPos + 1)) || At(FPos + 1) == '.')
        Fail(FLine, "Invalid number " + t.Text + std::string(1, s));
      t.Suffix = lower;
      ++FPos;
    } else if (s == '.') {
      Fail(FLine, "Invalid number " + t.Text + ".");
    }
    return t;
  }

  // Quoted runs and #N characters written next to each other.
  TToken LexString(TToken& t) {
    t.Kind = TTokenKind::String;
    while (true) {
      char c = At(FPos);
      if (c == '\'') {
        ++FPos;
        while (true) {
          // A quoted run must close on its own line.
          if (FPos >= FText.size() || FText[FPos] == '\n' || FText[FPos] == '\r')
            Fail(t.Line, "Unterminated string");
          char d = FText[FPos++];
          if (d == '\'') {
            // A doubled quote stands for one quote: 'It''s' gives It's.
            if (At(FPos) != '\'') break;
            ++FPos;
          }
          t.Text += d;
        }
      } else if (c == '#') {
        ++FPos;
        uint64_t cp = 0;
        std::size_t digits = 0;
        if (At(FPos) == '$') {
          ++FPos;
          for (; HexValue(At(FPos)) >= 0; ++FPos, ++digits)
            if ((cp = cp * 16 + uint64_t(HexValue(At(FPos)))) > 0x10FFFF) break;
        } else {
          for (; IsDigit(At(FPos)); ++FPos, ++digits)
            if ((cp = cp * 10 + uint64_t(At(FPos) - '0')) > 0x10FFFF) break;
        }
        if (digits == 0) Fail(FLine, "Expected a character code after #");
        // Surrogate code points cannot be encoded alone in UTF-8 and are refused.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) Fail(FLine, "Invalid character code");
        // Adjacent pieces build a single token: 'a'#13#10'b' is one string of four bytes.
        AppendUtf8(t.Text, uint32_t(cp));
      } else {
        break;
      }
    }
    return t;
  }

  std::string_view FText;
  std::size_t FPos = 0;
  int FLine = 1;
  std::deque<TToken> FQueue;
};

class TTextCompiler {
public:
  explicit TTextCompiler(std::string_view text) : FLex(text) {}

  TRecordObject Run() {
    TRecordObject root;
    if (!IsObjectStart(FLex.Peek()))
      Fail(FLex.Peek(), "Expected 'object' but found " + Describe(FLex.Peek()));
    ParseObject(root, 0);
    if (FLex.Peek().Kind != TTokenKind::End)
      Fail(FLex.Peek(), "Text after the end of the root object");
    return root;
  }

private:
  [[noreturn]] void Fail(const TToken& at, const std::string& message) {
    FLex.Fail(at.Line, message);
  }

  static std::string Describe(const TToken& t) {
    switch (t.Kind) {
    case TTokenKind::End:
      return "end of text";
    case TTokenKind::String:
      return "a string";
    case TTokenKind::Number:
      return t.Text;
    default:
      return "'" + t.Text + "'";
    }
  }

  void Expect(char symbol) {
    TToken t = FLex.Next();
    if (!t.IsSymbol(symbol))
      Fail(t, std::string("Expected '") + symbol + "' but found " + Describe(t));
  }

  // 'inherited inline' needs no entry of its own: ParseObject takes the 'inline' after
  // 'inherited'.
  static bool IsObjectStart(const TToken& t) {
    return t.IsWord("object") || t.IsWord("inherited") || t.IsWord("inline");
  }

  // A class, object, property or set element name: an identifier or a quoted string.
  std::string ParseName(const char* what) {
    TToken t = FLex.Next();
    if (t.Kind != TTokenKind::Ident && t.Kind != TTokenKind::String)
      Fail(t, std::string("Expected ") + what + " but found " + Describe(t));
    // The length is checked after SanitiseUtf8 with '?' as its replacement, so it is measured on
    // the bytes that will be stored.
    return CheckedShort(t, SanitiseUtf8(t.Text, "?"));
  }

  std::string CheckedShort(const TToken& at, std::string s) {
    // Names are stored as short strings with a single length byte.
    if (s.size() > 255) Fail(at, "Name longer than 255 bytes");
    return s;
  }

  // ' [N]' after a class or 'item': an integer the stream stores with tag 2, 3 or 4.
  std::optional<TRecordValue> ParsePosition() {
    if (!FLex.Peek().IsSymbol('[')) return std::nullopt;
    FLex.Next();
    TToken t = FLex.Next();
    int64_t v = 0;
    // Only a plain integer within 32 bits is taken: '[2]' gives vaInt8, while '[2s]' and
    // '[3000000000]' are refused.
    if (t.Kind != TTokenKind::Number || t.Suffix || !ParseInteger(t.Text, v) || v < INT32_MIN ||
        v > INT32_MAX)
      Fail(t, "Expected a 32-bit integer but found " + Describe(t));
    Expect(']');
    return TRecordValue::Integer(v);
  }

  void ParseObject(TRecordObject& obj, int depth) {
    TToken keyword = FLex.Next();
    // The depth is checked after taking the keyword so the error reports that keyword's line.
    if (depth > TObjectReader::MaxDepth) Fail(keyword, "Objects nested too deeply");
    uint8_t flags = 0;
    if (keyword.IsWord("inherited")) {
      flags |= uint8_t(TFilerFlag::ffInherited);
      // 'inherited inline Name: TClass'; an object called inline is 'inherited inline: TClass'.
      const TToken& next = FLex.Peek(1);
      // 'inline' is a flag only when another name follows it on the same line; in 'inherited
      // inline: TClass' a ':' follows, so 'inline' is read below as the object's name.
      if (FLex.Peek().IsWord("inline") && next.Line == FLex.Peek().Line &&
          (next.Kind == TTokenKind::Ident || next.Kind == TTokenKind::String)) {
        FLex.Next();
        flags |= uint8_t(TFilerFlag::ffInline);
      }
    } else if (keyword.IsWord("inline")) {
      flags |= uint8_t(TFilerFlag::ffInline);
    }
    std::string name = ParseName("a class name");
    // A ':' after the first name means that name was the object's: 'object Form1: TForm' names
    // Form1, while 'object TForm' leaves the name empty.
    if (FLex.Peek().IsSymbol(':')) {
      FLex.Next();
      obj.Name = std::move(name);
      obj.ClassName = ParseName("a class name");
    } else {
      obj.ClassName = std::move(name);
    }
    obj.ChildPos = ParsePosition();
    if (obj.ChildPos) flags |= uint8_t(TFilerFlag::ffChildPos);
    // A prefix is written only when needed: for flags, and where the class name's length byte
    // would otherwise read as a prefix (240 or more) or as the end of the children (0).
    if (flags || obj.ClassName.empty() || obj.ClassName.size() >= 0xF0)
      obj.Prefix = uint8_t(0xF0 | flags);

    bool children = false;
    while (true) {
      const TToken& t = FLex.Peek();
      // A property is recognised by a name followed by '=', so 'object = 1' is a property and not
      // the start of a child.
      if ((t.Kind == TTokenKind::Ident || t.Kind == TTokenKind::String) &&
          FLex.Peek(1).IsSymbol('=')) {
        // Refused because the stream holds every property before the first child.
        if (children) Fail(t, "Properties must come before child objects");
        ParseProperty(obj.Properties, depth);
      } else if (IsObjectStart(t)) {
        children = true;
        ParseObject(obj.Children.emplace_back(), depth + 1);
      } else if (t.IsWord("end")) {
        FLex.Next();
        return;
      } else {
        Fail(t, "Expected a property, an object or 'end' but found " + Describe(t));
      }
    }
  }

  void ParseProperty(std::vector<TRecordProperty>& out, int depth) {
    const TToken at = FLex.Peek();
    std::string name = ParseName("a property name");
    // An empty name would be stored as the zero byte that ends the property list.
    if (name.empty()) Fail(at, "Empty property name");
    Expect('=');
    TRecordProperty& p = out.emplace_back();
    p.Name = std::move(name);
    p.Value = ParseValue(depth);
  }

  TRecordValue ParseValue(int depth) {
    TToken t = FLex.Next();
    if (depth > TObjectReader::MaxDepth) Fail(t, "Values nested too deeply");
    switch (t.Kind) {
    case TTokenKind::Number:
      return NumberValue(t);
    case TTokenKind::String: {
      std::string text = std::move(t.Text);
      // Pieces written side by side are already one token; '+' joins further string tokens.
      while (FLex.Peek().IsSymbol('+')) {
        FLex.Next();
        TToken piece = FLex.Next();
        if (piece.Kind != TTokenKind::String)
          Fail(piece, "Expected a string after '+' but found " + Describe(piece));
        text += piece.Text;
      }
      // Invalid UTF-8 in values is replaced with U+FFFD, where names get '?'; String then picks
      // the tag from the resulting UTF-8 length.
      return TRecordValue::String(SanitiseUtf8(text, "\xEF\xBF\xBD"));
    }
    case TTokenKind::Ident:
      // These three words become their own tags regardless of case; any other word is a vaIdent,
      // and '&True' keeps the word as an identifier.
      if (SameText(t.Text, "True")) return TRecordValue::Scalar(TValueType::vaTrue, {});
      if (SameText(t.Text, "False")) return TRecordValue::Scalar(TValueType::vaFalse, {});
      if (SameText(t.Text, "nil")) return TRecordValue::Scalar(TValueType::vaNil, {});
      return TRecordValue::Ident(CheckedShort(t, t.Text));
    case TTokenKind::End:
      // Fail never returns, so this case does not fall through.
      Fail(t, "Expected a value but found end of text");
    case TTokenKind::Symbol:
      break;
    }
    TRecordValue v;
    switch (t.Text[0]) {
    case '&':
      return TRecordValue::Ident(EscapedIdent());
    case '[':
      v.Tag = TValueType::vaSet;
      if (FLex.Peek().IsSymbol(']')) {
        FLex.Next();
        return v;
      }
      while (true) {
        const TToken at = FLex.Peek();
        std::string e =
            FLex.Peek().IsSymbol('&') ? (FLex.Next(), EscapedIdent()) : ParseName("a set element");
        // An empty element would be stored as the empty short string that ends the set.
        if (e.empty()) Fail(at, "Empty set element");
        v.Elements.push_back(std::move(e));
        TToken sep = FLex.Next();
        if (sep.IsSymbol(']')) return v;
        if (!sep.IsSymbol(',')) Fail(sep, "Expected ',' or ']' but found " + Describe(sep));
      }
    case '(':
      v.Tag = TValueType::vaList;
      while (!FLex.Peek().IsSymbol(')'))
        v.List.push_back(ParseValue(depth + 1));
      FLex.Next();
      return v;
    case '<':
      v.Tag = TValueType::vaCollection;
      while (!FLex.Peek().IsSymbol('>'))
        ParseItem(v.Items.emplace_back(), depth + 1);
      FLex.Next();
      return v;
    case '{':
      v.Tag = TValueType::vaBinary;
      // The '{' was just taken with Next and nothing past it has been lexed, as ReadHex requires.
      v.Raw = FLex.ReadHex();
      return v;
    default:
      Fail(t, "Expected a value but found " + Describe(t));
    }
  }

  // After '&': an identifier taken as it is, or a quoted one.
  std::string EscapedIdent() {
    TToken t = FLex.Next();
    if (t.Kind != TTokenKind::Ident && t.Kind != TTokenKind::String)
      Fail(t, "Expected an identifier after '&' but found " + Describe(t));
    return CheckedShort(t, SanitiseUtf8(t.Text, "?"));
  }

  void ParseItem(TRecordItem& item, int depth) {
    TToken t = FLex.Next();
    if (!t.IsWord("item")) Fail(t, "Expected 'item' or '>' but found " + Describe(t));
    if (depth > TObjectReader::MaxDepth) Fail(t, "Values nested too deeply");
    item.Index = ParsePosition();
    // 'end' closes the item unless '=' follows it, so a property named end still parses.
    while (!FLex.Peek().IsWord("end") || FLex.Peek(1).IsSymbol('=')) {
      const TToken& p = FLex.Peek();
      if ((p.Kind != TTokenKind::Ident && p.Kind != TTokenKind::String) ||
          !FLex.Peek(1).IsSymbol('='))
        Fail(p, "Expected a property or 'end' but found " + Describe(p));
      ParseProperty(item.Properties, depth);
    }
    FLex.Next();
  }

  TRecordValue NumberValue(const TToken& t) {
    auto bytesOf = [](const auto& v) {
      return std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(&v), sizeof v);
    };
    // Only Inf and NaN contain 'I' or 'N'; digits, signs and exponents never do.
    bool special = t.Text.find_first_of("IN") != std::string::npos;
    switch (t.Suffix) {
    case 0: {
      // No suffix, point or exponent means an integer: '50' gives vaInt8 and '50.0' gives
      // vaExtended; a value outside 64 bits is refused.
      if (!special && t.Text.find_first_of(".eE") == std::string::npos) {
        int64_t v = 0;
        if (!ParseInteger(t.Text, v)) Fail(t, "Integer out of range: " + t.Text);
        return TRecordValue::Integer(v);
      }
      TExtendedBytes bytes{};
      if (!ParseExtended(t.Text, bytes)) Fail(t, "Number out of range: " + t.Text);
      return TRecordValue::Scalar(TValueType::vaExtended, bytes);
    }
    case 's': {
      float v = 0;
      if (!ParseSingle(t.Text, v)) Fail(t, "Number out of range: " + t.Text);
      // The payload is the float's own bytes as held in memory.
      return TRecordValue::Scalar(TValueType::vaSingle, bytesOf(v));
    }
    case 'd':
    case 't': {
      double v = 0;
      if (!ParseDouble(t.Text, v)) Fail(t, "Number out of range: " + t.Text);
      return TRecordValue::Scalar(t.Suffix == 'd' ? TValueType::vaDouble : TValueType::vaDate,
                                  bytesOf(v));
    }
    default: {
      int64_t v = 0;
      // Inf and NaN are refused for currency before parsing.
      if (special || !ParseCurrency(t.Text, v)) Fail(t, "Invalid currency value: " + t.Text);
      return TRecordValue::Scalar(TValueType::vaCurrency, bytesOf(v));
    }
    }
  }

  TLexer FLex;
};

} // namespace

TRecordObject TextToRecordTree(std::string_view text) {
  return TTextCompiler(text).Run();
}

std::vector<uint8_t> ObjectTextToBinary(std::string_view text) {
  // The tree is written out as built, so the bytes follow the tag choices the parser made.
  return WriteRecordTree(TextToRecordTree(text));
}

} // namespace Fmx
