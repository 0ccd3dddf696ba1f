// Record tree to text. Every choice here has its inverse in TextFormCompiler.cpp: what this
// writes, the compiler reads back to the canonical bytes of the same tree.

#include "stream/ObjectReader.h"
#include "stream/TextForm.h"
#include "stream/TextLiterals.h"

#include <cstring>

namespace Fmx {

namespace {

// Strings longer than this many characters of text are broken into pieces joined by '+'.
constexpr std::size_t StringPieceWidth = 64;
// Hex digits per line of a binary payload.
constexpr std::size_t HexLineWidth = 64;

// A string literal in pieces: quoted runs of printable ASCII with '' for a quote, #N for any
// other code point. Bytes that are not UTF-8 are written as Replacement.
std::vector<std::string> QuotePieces(std::string_view text, uint32_t replacement,
                                     std::size_t width) {
  std::vector<std::string> pieces;
  std::string piece;
  bool quoted = false;
  auto flush = [&] {
    if (quoted) piece += '\'';
    pieces.push_back(std::move(piece));
    piece.clear();
    quoted = false;
  };
  for (std::size_t i = 0; i < text.size();) {
    uint32_t cp = DecodeUtf8(text, i).value_or(replacement);
    std::string atom;
    bool printable = cp >= 0x20 && cp <= 0x7E;
    if (printable)
      atom = cp == '\'' ? "''" : std::string(1, char(cp));
    else
      atom.append(1, '#') += std::to_string(cp);
    if (piece.size() + atom.size() > width && !piece.empty()) flush();
    if (printable && !quoted) {
      piece += '\'';
      quoted = true;
    } else if (!printable && quoted) {
      piece += '\'';
      quoted = false;
    }
    piece += atom;
  }
  if (piece.empty() && pieces.empty()) piece = "''";
  if (!piece.empty()) flush();
  return pieces;
}

std::string QuoteWhole(std::string_view text, uint32_t replacement) {
  std::string out;
  for (const std::string& p : QuotePieces(text, replacement, SIZE_MAX))
    out += p;
  return out;
}

// Class, object, property and set element names: bare when they are identifiers, otherwise
// quoted. Bytes that are not UTF-8 become '?', which keeps a name within its 255 bytes.
std::string NameText(std::string_view name) {
  return IsPlainIdentifier(name) ? std::string(name) : QuoteWhole(name, '?');
}

// Text marked as an identifier with "&". Built by appending: GCC 12 warns falsely
// (-Wrestrict, its bug 105651) on operator+ with a C string on the left.
std::string Marked(std::string_view text) {
  std::string out = "&";
  return out += text;
}

std::string IdentText(std::string_view ident) {
  if (!IsPlainIdentifier(ident)) return Marked(QuoteWhole(ident, '?'));
  return IsReservedWord(ident) ? Marked(ident) : std::string(ident);
}

template <class T> T RawAs(const TRecordValue& v) {
  T out{};
  std::memcpy(&out, v.Raw.data(), std::min(sizeof(T), v.Raw.size()));
  return out;
}

class TTextWriter {
public:
  std::string Run(const TRecordObject& root) {
    WriteObject(root, 0);
    return std::move(FOut);
  }

private:
  void Indent(int indent) { FOut.append(std::size_t(indent), ' '); }
  void NewLine(int indent) {
    FOut += '\n';
    Indent(indent);
  }

  void WriteObject(const TRecordObject& obj, int indent) {
    Indent(indent);
    uint8_t flags = obj.Flags();
    bool inherited = flags & uint8_t(TFilerFlag::ffInherited);
    bool isInline = flags & uint8_t(TFilerFlag::ffInline);
    FOut += inherited && isInline ? "inherited inline "
            : inherited           ? "inherited "
            : isInline            ? "inline "
                                  : "object ";
    if (!obj.Name.empty()) FOut += NameText(obj.Name) + ": ";
    FOut += NameText(obj.ClassName);
    if ((flags & uint8_t(TFilerFlag::ffChildPos)) && obj.ChildPos)
      FOut += " [" + std::to_string(obj.ChildPos->AsInteger()) + "]";
    FOut += '\n';
    WriteProperties(obj.Properties, indent + 2);
    for (const TRecordObject& child : obj.Children)
      WriteObject(child, indent + 2);
    Indent(indent);
    FOut += "end\n";
  }

  void WriteProperties(const std::vector<TRecordProperty>& props, int indent) {
    for (const TRecordProperty& p : props) {
      Indent(indent);
      FOut += NameText(p.Name) + " = ";
      WriteValue(p.Value, indent);
      FOut += '\n';
    }
  }

  // Writes V from the current position; lines it continues on are indented by Indent + 2.
  void WriteValue(const TRecordValue& v, int indent) {
    switch (v.Tag) {
    case TValueType::vaInt8:
    case TValueType::vaInt16:
    case TValueType::vaInt32:
    case TValueType::vaInt64:
      FOut += std::to_string(v.AsInteger());
      break;
    case TValueType::vaExtended: {
      TExtendedBytes bytes{};
      std::memcpy(bytes.data(), v.Raw.data(), std::min(bytes.size(), v.Raw.size()));
      FOut += FormatExtended(bytes);
      break;
    }
    case TValueType::vaSingle:
      FOut += FormatSingle(RawAs<float>(v)) + "s";
      break;
    case TValueType::vaDouble:
      FOut += FormatDouble(RawAs<double>(v)) + "d";
      break;
    case TValueType::vaDate:
      FOut += FormatDouble(RawAs<double>(v)) + "t";
      break;
    case TValueType::vaCurrency:
      FOut += FormatCurrency(RawAs<int64_t>(v)) + "c";
      break;
    case TValueType::vaString:
    case TValueType::vaLString:
    case TValueType::vaUTF8String:
    case TValueType::vaWString: {
      auto pieces = QuotePieces(v.AsText(), 0xFFFD, StringPieceWidth);
      for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
          FOut += " +";
          NewLine(indent + 2);
        }
        FOut += pieces[i];
      }
      break;
    }
    case TValueType::vaIdent:
      FOut += IdentText(v.AsText());
      break;
    case TValueType::vaFalse:
      FOut += "False";
      break;
    case TValueType::vaTrue:
      FOut += "True";
      break;
    case TValueType::vaNil:
      FOut += "nil";
      break;
    case TValueType::vaSet:
      FOut += '[';
      for (std::size_t i = 0; i < v.Elements.size(); ++i) {
        if (i > 0) FOut += ", ";
        FOut += IsPlainIdentifier(v.Elements[i]) ? v.Elements[i] : Marked(QuoteWhole(v.Elements[i], '?'));
      }
      FOut += ']';
      break;
    case TValueType::vaList:
      FOut += '(';
      for (const TRecordValue& e : v.List) {
        NewLine(indent + 2);
        WriteValue(e, indent + 2);
      }
      FOut += ')';
      break;
    case TValueType::vaCollection:
      FOut += '<';
      for (const TRecordItem& item : v.Items) {
        NewLine(indent + 2);
        FOut += "item";
        if (item.Index) FOut += " [" + std::to_string(item.Index->AsInteger()) + "]";
        FOut += '\n';
        WriteProperties(item.Properties, indent + 4);
        Indent(indent + 2);
        FOut += "end";
      }
      FOut += '>';
      break;
    case TValueType::vaBinary: {
      static const char digits[] = "0123456789ABCDEF";
      FOut += '{';
      for (std::size_t i = 0; i < v.Raw.size(); ++i) {
        if (i % (HexLineWidth / 2) == 0) NewLine(indent + 2);
        FOut += digits[v.Raw[i] >> 4];
        FOut += digits[v.Raw[i] & 15];
      }
      FOut += '}';
      break;
    }
    case TValueType::vaNull:
      break;
    }
  }

  std::string FOut;
};

} // namespace

std::string RecordTreeToText(const TRecordObject& root) {
  return TTextWriter().Run(root);
}

std::string ObjectBinaryToText(std::span<const uint8_t> stream) {
  return RecordTreeToText(ReadRecordTree(stream));
}

} // namespace Fmx
