/*
 * Literal helpers for the text form, shared by writer and compiler: they decide whether a name can
 * stand bare, and they turn floats, currency and integers into text and back. Each Format function
 * picks a form that its Parse partner returns to the same bits. Extended values are checked by
 * re-encoding candidates until one matches, while doubles and singles rely on the shortest
 * round-trip output of to_chars. Parsers check the grammar with IsDecimalNumber before converting,
 * and reject values that overflow.
 */
#include "stream/TextLiterals.h"

#include "platform/rtl/SysUtils.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace Fmx {

namespace {

bool IsIdentStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsIdentChar(char c) {
  return IsIdentStart(c) || (c >= '0' && c <= '9');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Digits with an optional sign, an optional fraction and an optional exponent; at least one
// digit before any exponent.
bool IsDecimalNumber(std::string_view s, bool allowExponent) {
  // For example, "-.5" and "3." pass because a digit on either side of the point is enough, while
  // "." and "e5" fail.
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && IsDigit(s[i]))
    ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i]))
      ++i, ++digits;
  }
  if (digits == 0) return false;
  if (allowExponent && i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < s.size() && IsDigit(s[i]))
      ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  return i == s.size();
}

// The value of a non-finite written form, or nullopt for digits.
std::optional<long double> ParseSpecial(std::string_view s) {
  // Only the exact four-character forms "+Inf", "-Inf", "+NaN" and "-NaN" match, so a bare "Inf"
  // falls through to the digit grammar and is rejected there.
  if (s.size() != 4 || (s[0] != '+' && s[0] != '-')) return std::nullopt;
  long double v;
  if (s.substr(1) == "Inf")
    v = std::numeric_limits<long double>::infinity();
  else if (s.substr(1) == "NaN")
    v = std::numeric_limits<long double>::quiet_NaN();
  else
    return std::nullopt;
  // Negating a NaN flips its sign bit, which FormatSpecial reads back with signbit, so "-NaN"
  // survives a round trip.
  return s[0] == '-' ? -v : v;
}

template <class T> std::string FormatSpecial(T v) {
  std::string sign = std::signbit(v) ? "-" : "+";
  return sign + (std::isnan(v) ? "NaN" : "Inf");
}

// Gives a written number a decimal point when it has none: "5" is "5.0", "1e+20" "1.0e+20".
std::string WithDecimalPoint(std::string s) {
  if (s.find('.') != std::string::npos) return s;
  std::size_t e = s.find('e');
  if (e == std::string::npos) return s + ".0";
  // Only finite values reach this, so an exponent is always marked by 'e' and never by an "inf" or
  // "nan" spelling.
  return s.insert(e, ".0");
}

// The shortest form that reads back to the same bits, with a decimal point.
template <class T> std::string ShortestForm(T v) {
  char buf[64];
  // to_chars with no format argument yields the shortest text that reads back to the same value,
  // in either fixed or exponent notation.
  auto result = std::to_chars(buf, buf + sizeof buf, v);
  return WithDecimalPoint(std::string(buf, result.ptr));
}

} // namespace

bool IsPlainIdentifier(std::string_view s) {
  bool segmentStart = true;
  // A dot ends one segment and requires an identifier start next, so "a.b" passes while "a..b",
  // ".a", "a." and the empty string fail.
  for (char c : s) {
    if (segmentStart) {
      if (!IsIdentStart(c)) return false;
      segmentStart = false;
    } else if (c == '.') {
      segmentStart = true;
    } else if (!IsIdentChar(c)) {
      return false;
    }
  }
  return !segmentStart;
}

bool IsReservedWord(std::string_view s) {
  return SameText(s, "True") || SameText(s, "False") || SameText(s, "nil");
}

std::string SanitiseUtf8(std::string_view s, std::string_view replacement) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    std::size_t start = i;
    // A failed decode advances exactly one byte, so each invalid byte gets its own Replacement.
    if (DecodeUtf8(s, i))
      out.append(s.substr(start, i - start));
    else
      out.append(replacement);
  }
  return out;
}

std::string FormatExtended(const TExtendedBytes& bytes) {
  long double v = DecodeExtended(bytes);
  if (!std::isfinite(v)) return FormatSpecial(v);
  const TExtendedBytes canonical = EncodeExtended(v);
  auto readsBack = [&](const char* text) {
    // A candidate counts only when its re-encoded bytes equal the canonical encoding of the value,
    // not merely a nearby long double.
    return EncodeExtended(std::strtold(text, nullptr)) == canonical;
  };
  char buf[128];
  long double a = std::fabs(v);
  // Fixed notation, as designers write these values, while it stays readable: 18 decimals, or
  // up to 26 where the value needs them (21 significant digits always suffice).
  if (a == 0 || (a >= 1e-4L && a < 1e18L)) {
    // For 0.5, "%.18Lf" already gives "0.500000000000000000", which reads back, so that text is
    // returned.
    for (int decimals = 18; decimals <= 26; ++decimals) {
      std::snprintf(buf, sizeof buf, "%.*Lf", decimals, v);
      if (readsBack(buf)) return buf;
    }
  }
  // If no precision up to 30 reads back, buf keeps the p = 30 text.
  for (int p = 1; p <= 30; ++p) {
    std::snprintf(buf, sizeof buf, "%.*Le", p, v);
    if (readsBack(buf)) break;
  }
  return buf;
}

bool ParseExtended(std::string_view digits, TExtendedBytes& out) {
  if (auto special = ParseSpecial(digits)) {
    out = EncodeExtended(*special);
    return true;
  }
  if (!IsDecimalNumber(digits, true)) return false;
  std::string text(digits);
  long double v = std::strtold(text.c_str(), nullptr);
  // Overflow to infinity is rejected, while underflow to zero or a subnormal is accepted.
  if (std::isinf(v)) return false;
  out = EncodeExtended(v);
  return true;
}

std::string FormatDouble(double v) {
  if (!std::isfinite(v)) return FormatSpecial(v);
  return ShortestForm(v);
}

std::string FormatSingle(float v) {
  if (!std::isfinite(v)) return FormatSpecial(v);
  return ShortestForm(v);
}

bool ParseDouble(std::string_view digits, double& out) {
  if (auto special = ParseSpecial(digits)) {
    out = static_cast<double>(*special);
    return true;
  }
  if (!IsDecimalNumber(digits, true)) return false;
  std::string text(digits);
  out = std::strtod(text.c_str(), nullptr);
  return !std::isinf(out);
}

bool ParseSingle(std::string_view digits, float& out) {
  if (auto special = ParseSpecial(digits)) {
    out = static_cast<float>(*special);
    return true;
  }
  if (!IsDecimalNumber(digits, true)) return false;
  std::string text(digits);
  out = std::strtof(text.c_str(), nullptr);
  return !std::isinf(out);
}

std::string FormatCurrency(int64_t scaled) {
  // Unsigned negation gives the magnitude of INT64_MIN without signed overflow.
  uint64_t magnitude = scaled < 0 ? uint64_t(0) - uint64_t(scaled) : uint64_t(scaled);
  std::string out = scaled < 0 ? "-" : "";
  out += std::to_string(magnitude / 10000) + ".";
  char frac[8];
  std::snprintf(frac, sizeof frac, "%04u", unsigned(magnitude % 10000));
  std::string fraction = frac;
  // Trailing zeros are trimmed but one digit is kept: 50000 gives "5.0" and -12345 gives
  // "-1.2345".
  while (fraction.size() > 1 && fraction.back() == '0')
    fraction.pop_back();
  return out + fraction;
}

bool ParseCurrency(std::string_view s, int64_t& scaled) {
  if (!IsDecimalNumber(s, false)) return false;
  // IsDecimalNumber has already guaranteed at least one digit, so s[0] exists.
  bool negative = s[0] == '-';
  if (s[0] == '+' || s[0] == '-') s.remove_prefix(1);
  std::size_t dot = s.find('.');
  std::string_view whole = s.substr(0, dot);
  std::string_view fraction =
      dot == std::string_view::npos ? std::string_view() : s.substr(dot + 1);
  if (fraction.size() > 4) return false;
  // A negative value may reach 2^63 so that INT64_MIN is accepted, while a positive one stops at
  // INT64_MAX.
  const uint64_t limit = negative ? uint64_t(1) << 63 : uint64_t(INT64_MAX);
  uint64_t m = 0;
  for (char c : whole) {
    // m * 10 + d stays within limit exactly when m <= (limit - d) / 10 in integer division, so the
    // test runs before the multiply.
    if (m > (limit - uint64_t(c - '0')) / 10) return false;
    m = m * 10 + uint64_t(c - '0');
  }
  // The fraction is padded to four digits, so "1.5" builds 1, 15, 150, 1500, 15000.
  for (std::size_t k = 0; k < 4; ++k) {
    uint64_t d = k < fraction.size() ? uint64_t(fraction[k] - '0') : 0;
    if (m > (limit - d) / 10) return false;
    m = m * 10 + d;
  }
  scaled = negative ? int64_t(uint64_t(0) - m) : int64_t(m);
  return true;
}

bool ParseInteger(std::string_view s, int64_t& out) {
  if (s.empty()) return false;
  bool negative = s[0] == '-';
  if (s[0] == '+' || s[0] == '-') s.remove_prefix(1);
  if (s.empty()) return false;
  const uint64_t limit = negative ? uint64_t(1) << 63 : uint64_t(INT64_MAX);
  uint64_t m = 0;
  for (char c : s) {
    if (!IsDigit(c)) return false;
    if (m > (limit - uint64_t(c - '0')) / 10) return false;
    m = m * 10 + uint64_t(c - '0');
  }
  // For m = 2^63 the unsigned subtraction gives the bit pattern of INT64_MIN.
  out = negative ? int64_t(uint64_t(0) - m) : int64_t(m);
  return true;
}

} // namespace Fmx
