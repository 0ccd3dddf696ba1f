#include "tests/looks/Pictures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace Fmx::Looks {
namespace {

namespace fs = std::filesystem;

std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char c : s)
    out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

fs::path TempFile(const std::string& what) {
  static int serial = 0;
  return fs::temp_directory_path() / ("kivra-looks-" + std::to_string(::getpid()) + "-" +
                                      std::to_string(++serial) + "-" + what + ".png");
}

// Runs Command; on success reads the PNG it wrote to File.
TBitmap RunForPicture(const std::string& command, const fs::path& file) {
  const int status = std::system(command.c_str());
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  EXPECT_EQ(code, 0) << command;
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  fs::remove(file);
  if (code != 0 || bytes.empty()) return {};
  return TBitmap::FromPng(bytes);
}

int R(TAlphaColor c) {
  return (c >> 16) & 0xFF;
}
int G(TAlphaColor c) {
  return (c >> 8) & 0xFF;
}
int B(TAlphaColor c) {
  return c & 0xFF;
}
int A(TAlphaColor c) {
  return c >> 24;
}

} // namespace

TBitmap RenderStyle(const std::string& style, const std::vector<std::string>& args) {
  const fs::path out = TempFile("render");
  std::string cmd = Quote(KIVRA_TOOL) + " render " + Quote(style);
  for (const std::string& a : args)
    cmd += " " + Quote(a);
  cmd += " -o " + Quote(out.string()) + " >/dev/null";
  return RunForPicture(cmd, out);
}

TBitmap DemoPicture(const std::vector<std::string>& environment) {
  const fs::path out = TempFile("demo");
  std::string cmd = "env";
  for (const std::string& e : environment)
    cmd += " " + Quote(e);
  cmd += " KIVRA_HEADLESS_PNG=" + Quote(out.string()) + " " + Quote(KIVRA_DEMO) + " >/dev/null";
  return RunForPicture(cmd, out);
}

TInk DarkInk() {
  return [](TAlphaColor c) { return A(c) > 128 && std::max({R(c), G(c), B(c)}) < 110; };
}
TInk WhiteInk() {
  return [](TAlphaColor c) { return A(c) > 128 && std::min({R(c), G(c), B(c)}) > 200; };
}
TInk RedInk() {
  return [](TAlphaColor c) { return A(c) > 128 && R(c) > 170 && G(c) < 110 && B(c) < 110; };
}

std::pair<int, int> InkColumns(const TBitmap& picture, int left, int top, int right, int bottom,
                               const TInk& ink) {
  std::pair<int, int> columns{-1, -1};
  for (int x = left; x < right; ++x)
    for (int y = top; y < bottom; ++y)
      if (ink(picture.Pixel(x, y))) {
        if (columns.first < 0) columns.first = x;
        columns.second = x;
        break;
      }
  return columns;
}

} // namespace Fmx::Looks
