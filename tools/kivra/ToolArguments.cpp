/*
 * Sorts a subcommand's words in a single pass in the constructor into positional arguments, known
 * flags and valued options, which take the word that follows them. Value and Single then read
 * these stored results.
 */
#include "tools/kivra/ToolArguments.h"

#include "tools/kivra/ToolCommand.h"

#include <algorithm>
#include <cstring>

namespace Kivra::Tool {

namespace {

bool Listed(std::initializer_list<const char*> list, const std::string& s) {
  // The comparison is exact and case-sensitive.
  return std::any_of(list.begin(), list.end(), [&](const char* x) { return s == x; });
}

} // namespace

TToolArguments::TToolArguments(const char* command, const std::vector<std::string>& args,
                               std::initializer_list<const char*> flags,
                               std::initializer_list<const char*> valued)
    : FCommand(command) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // A lone "-" is kept as a positional argument.
    if (a.size() < 2 || a[0] != '-') {
      FPositional.push_back(a);
    } else if (Listed(flags, a)) {
      FFlags.insert(a);
    } else if (Listed(valued, a)) {
      // A valued option given as the last word has nothing to take.
      if (i + 1 >= args.size()) throw EUsageError(FCommand + ": " + a + " needs a value");
      // The next word is taken as the value even if it starts with '-', and a repeated option
      // keeps its last value.
      FValues[a] = args[++i];
    } else {
      throw EUsageError(FCommand + ": unknown option '" + a + "'");
    }
  }
}

std::string TToolArguments::Value(const std::string& option) const {
  auto it = FValues.find(option);
  return it == FValues.end() ? std::string() : it->second;
}

const std::string& TToolArguments::Single(const char* what) const {
  if (FPositional.empty()) throw EUsageError(FCommand + " needs " + what);
  // For example, "stats a b" is reported with 'b'.
  if (FPositional.size() > 1)
    throw EUsageError(FCommand + ": unexpected argument '" + FPositional[1] + "'");
  return FPositional[0];
}

} // namespace Kivra::Tool
