#pragma once
// The arguments of one subcommand: positional ones in order, flags, and options that take a
// value ("-o FILE"). Anything else starting with '-' (but '-' alone, which means stdin) is an
// unknown option.

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Kivra::Tool {

class TToolArguments {
public:
  TToolArguments(const char* command, const std::vector<std::string>& args,
                 std::initializer_list<const char*> flags,
                 std::initializer_list<const char*> valued = {});

  bool Has(const std::string& flag) const { return FFlags.count(flag) != 0; }
  // The value of an option, or empty when it was not given.
  std::string Value(const std::string& option) const;
  // Exactly one positional argument, named What in the error when it is missing or repeated.
  const std::string& Single(const char* what) const;

private:
  std::string FCommand;
  std::vector<std::string> FPositional;
  std::set<std::string> FFlags;
  std::map<std::string, std::string> FValues;
};

} // namespace Kivra::Tool
