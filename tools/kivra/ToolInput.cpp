/*
 * Reads the tool's input from files, embedded resources or stdin, writes output files, and finds
 * the object stream behind style-container signatures. File failures become Fmx::Exception
 * messages that name the verb, the path and the strerror text.
 */
#include "tools/kivra/ToolInput.h"

#include "platform/rtl/SysUtils.h"
#include "stream/Resources.h"
#include "stream/StyleContainer.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>

namespace Kivra::Tool {

namespace {

[[noreturn]] void FileError(const char* verb, const std::string& path) {
  // errno is read when the error is thrown, so the callers clear it before the operation that may
  // fail.
  throw Fmx::Exception(std::string("cannot ") + verb + " " + path + ": " + std::strerror(errno));
}

std::vector<uint8_t> ReadAll(std::istream& in) {
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<uint8_t> ReadFile(const std::string& path) {
  // Cleared so that a failed open which leaves errno unset does not report an error left over from
  // an earlier call.
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) FileError("read", path);
  std::vector<uint8_t> data = ReadAll(in);
  // Only bad() counts as a read error, because reading to the end of the file normally sets eof
  // and fail.
  if (in.bad()) FileError("read", path);
  return data;
}

} // namespace

std::vector<uint8_t> LoadInput(const std::string& source) {
  // A lone "@" is not a resource name and is opened as a file.
  if (source.size() > 1 && source[0] == '@') {
    std::span<const uint8_t> bytes = Fmx::TResources::Load(source.substr(1));
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
  }
  return ReadFile(source);
}

std::string LoadText(const std::string& source) {
  std::vector<uint8_t> data;
  // Only LoadText reads stdin for "-"; LoadInput would open a file with that name.
  if (source == "-") {
    data = ReadAll(std::cin);
  } else {
    data = ReadFile(source);
  }
  return std::string(data.begin(), data.end());
}

void SaveOutput(const std::string& path, std::span<const uint8_t> bytes) {
  errno = 0;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) FileError("write", path);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // close flushes the buffered bytes, so a write error can show up only after it; hence the second
  // check.
  out.close();
  if (!out) FileError("write", path);
}

bool IsStyleContainer(std::span<const uint8_t> data) {
  const std::string_view sig = Fmx::StyleContainerSignature;
  return data.size() >= sig.size() && std::memcmp(data.data(), sig.data(), sig.size()) == 0;
}

std::span<const uint8_t> InnerStream(std::span<const uint8_t> data) {
  // Strips repeated signatures: data with two leading signatures returns the bytes after both of
  // them.
  while (IsStyleContainer(data))
    data = data.subspan(Fmx::StyleContainerSignature.size());
  return data;
}

} // namespace Kivra::Tool
