#pragma once
// String helpers and the framework's exception classes. Every failure the framework names is
// an exception carrying its message text, thrown where the framework would throw it.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Fmx {

// Replaces each %s and %d of Pattern, in order, with the next argument.
std::string Format(std::string_view pattern, const std::vector<std::string>& args);

// ASCII case-insensitive comparison, as the framework compares class, style and resource names.
bool SameText(std::string_view a, std::string_view b);
std::string LowerCase(std::string_view s);
std::string UpperCase(std::string_view s);
bool ContainsText(std::string_view text, std::string_view sub); // case-insensitive substring
std::vector<std::string> SplitString(std::string_view s, char separator);
std::string Trim(std::string_view s);

// Hash and equality for case-insensitive keys of unordered containers.
struct TTextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept;
};
struct TTextEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const noexcept { return SameText(a, b); }
};

class Exception : public std::runtime_error {
public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// Stream and class-registry failures.
class EFilerError : public Exception {
  using Exception::Exception;
};
class EReadError : public EFilerError {
  using EFilerError::EFilerError;
};
class EClassNotFound : public EFilerError {
  using EFilerError::EFilerError;
};
class EPropertyError : public Exception {
  using Exception::Exception;
};
class EPropertyConvertError : public Exception {
  using Exception::Exception;
};
class EResNotFound : public Exception {
  using Exception::Exception;
};
class EComponentError : public Exception {
  using Exception::Exception;
};
class EConvertError : public Exception {
  using Exception::Exception;
};
class EListError : public Exception {
  using Exception::Exception;
};

// Framework services and style selection.
class EUnsupportedPlatformService : public Exception {
  using Exception::Exception;
};
class EUnsupportedOSVersion : public Exception {
  using Exception::Exception;
};
class EStyleError : public Exception {
  using Exception::Exception;
};

// The framework's message texts.
namespace Msg {
inline constexpr std::string_view InvalidStreamFormat = "Invalid stream format";
inline constexpr std::string_view ReadError = "Stream read error";
inline constexpr std::string_view ClassNotFound = "Class %s not found";
inline constexpr std::string_view DuplicateClass = "A class named %s already exists";
inline constexpr std::string_view DuplicateName = "A component named %s already exists";
inline constexpr std::string_view InvalidName = "'%s' is not a valid component name";
inline constexpr std::string_view ErrorReading = "Error reading %s%s%s: %s";
inline constexpr std::string_view UnknownProperty = "Property %s does not exist";
inline constexpr std::string_view InvalidPropertyPath = "Invalid property path";
inline constexpr std::string_view InvalidPropertyValue = "Invalid property value";
inline constexpr std::string_view ReadOnlyProperty = "Property is read-only";
inline constexpr std::string_view ResNotFound = "Resource %s not found";
inline constexpr std::string_view CannotLoadStyle = "Cannot load style from resource";
inline constexpr std::string_view AssignError = "Cannot assign a %s to a %s";
inline constexpr std::string_view ListIndexError = "List index out of bounds (%d)";
inline constexpr std::string_view ServiceAlreadyRegistered = "Service %s already registered";
inline constexpr std::string_view UnsupportedPlatformService = "Unsupported platform service: %s";
inline constexpr std::string_view UnsupportedOSVersion = "Unsupported OS version: %s";
inline constexpr std::string_view NoPlatformStyles = "No platform styles found";
inline constexpr std::string_view NoPlatformStyleForPlatform =
    "No platform style found for the current platform";
} // namespace Msg

} // namespace Fmx
