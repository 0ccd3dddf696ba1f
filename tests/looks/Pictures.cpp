/*
 * Runs the command-line tool or the headless demo as a child process, which writes a PNG to a
 * fresh temporary file. RunForPicture then reads that file back, deletes it and decodes it. The
 * ink predicates sort pixels by their unpacked channels. InkColumns finds the first and last
 * columns of a rectangle that hold such a pixel.
 */
#include "tests/looks/Pictures.h"

#include "tests/support/ToolRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace Fmx::Looks {
namespace {

namespace fs = std::filesystem;

fs::path TempFile(const std::string& what) {
  // The process id and a rising serial keep names apart between test processes and between calls
  // within one.
  static int serial = 0;
  return fs::temp_directory_path() / ("kivra-looks-" + std::to_string(::getpid()) + "-" +
                                      std::to_string(++serial) + "-" + what + ".png");
}

// Runs Program with Args (and Environment settings); on success reads the PNG it wrote to File.
TBitmap RunForPicture(const std::string& program, const std::vector<std::string>& args, const fs::path& file,
                      const std::vector<std::string>& environment = {}) {
  Test::TToolRunOptions options;
  options.Environment = environment;
  const Test::TToolRun run = Test::RunTool(program, args, {}, options);
  const int code = run.ExitCode;
  std::string command = program;
  for (const std::string& a : args) command += " " + a;
  // A failed run only marks the test failed, so the code still goes on to read and remove any file
  // left behind.
  EXPECT_EQ(code, 0) << command << "\n" << run.Err;
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  fs::remove(file);
  // Callers get an empty bitmap when the tool failed or wrote nothing, and check its width
  // themselves.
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
  std::vector<std::string> all{"render", style};
  all.insert(all.end(), args.begin(), args.end());
  all.insert(all.end(), {"-o", out.string()});
  return RunForPicture(KIVRA_TOOL, all, out);
}

TBitmap DemoPicture(const std::vector<std::string>& environment) {
  const fs::path out = TempFile("demo");
  std::vector<std::string> settings = environment;
  settings.push_back("KIVRA_HEADLESS_PNG=" + out.string());
  return RunForPicture(KIVRA_DEMO, {}, out, settings);
}

TInk DarkInk() {
  // Alpha above 128 with every channel below 110 lets grey anti-aliased edge pixels count as well
  // as solid black.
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
  // The inner loop stops at a column's first ink pixel, and second keeps the last such column: ink
  // in columns 12 to 40 gives {12, 40}.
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
