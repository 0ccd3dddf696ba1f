// Hostile style sheets handed to `kivra render`, `kivra sheet` and `kivra check`: each one is
// answered (a picture, a count or one error line) with bounded work and memory. Every case runs
// kivra-boot in a child process; its peak memory (getrusage) may exceed that of a plain render
// of the same picture by at most 64 MB. A child that runs away is stopped by a CPU limit far
// above what any case needs, and fails its case; no case is timed.

#include "platform/graphics/Bitmap.h"
#include "tests/support/ToolRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace Fmx {
namespace {

namespace fs = std::filesystem;

constexpr TAlphaColor Red = 0xFFFF0000, Green = 0xFF00FF00;
constexpr long MemoryAllowanceKb = 64 * 1024;
constexpr unsigned CpuLimitSeconds = 120;

// The render fixture's atlas (red, green, blue, yellow, magenta and grey squares of 4 pixels
// at 1x), as image holder "fixture.png", then whatever the case adds.
std::string Sheet(const std::string& body) {
  return R"(object TStyleContainer
  object TStyleDescription
    PlatformTarget = '[MACOS]'
  end
  object TImage
    StyleName = 'fixture.png'
    Visible = False
    MultiResBitmap = <
      item
        Width = 24
        Height = 4
        PNG = {
          89504E470D0A1A0A0000000D49484452000000180000000408060000009463FF
          18000000224944415478DA63F8CFC0F01F1963405469206040C568DC86860614
          CC306A01210B00C1B1E731496776990000000049454E44AE426082}
      end>
  end
)" + body + "end\n";
}

// A link of one 1x item over the atlas pixels L,T-R,B.
std::string Link(const char* name, float l, float t, float r, float b) {
  std::ostringstream s;
  s << "    " << name << " = <\n      item\n"
    << "        SourceRect.Left = " << l << "e0\n        SourceRect.Top = " << t << "e0\n"
    << "        SourceRect.Right = " << r << "e0\n        SourceRect.Bottom = " << b << "e0\n"
    << "      end>\n";
  return s.str();
}

// A style NAME of the given size holding a red face over its whole bounds, then Inner.
std::string Style(const std::string& name, const std::string& size, const std::string& inner = "") {
  return "object TLayout\n  StyleName = '" + name + "'\n" + size +
         "  object TStyleObject\n    Align = Contents\n    SourceLookup = 'fixture.png'\n" +
         Link("SourceLink", 0, 0, 4, 4) + "  end\n" + inner + "end\n";
}

const std::string PlainSize = "  Size.Width = 100.0\n  Size.Height = 30.0\n";

// A green tiled element at Position X, Width wide, 10 high, repeating the atlas pixels L,T-R,B.
std::string GreenTiles(const std::string& x, const std::string& width, float l, float t, float r,
                       float b) {
  return "  object TStyleObject\n    Position.X = " + x + "\n    Size.Width = " + width +
         "\n    Size.Height = 10.0\n    WrapMode = Tile\n    SourceLookup = 'fixture.png'\n" +
         Link("SourceLink", l, t, r, b) + "  end\n";
}

// A nested button that fills the style and asks for style Lookup ("" for its class's default).
std::string NestedButton(const std::string& lookup) {
  return "  object TButton\n    Align = Contents\n    CanFocus = False\n" +
         (lookup.empty() ? std::string() : "    StyleLookup = '" + lookup + "'\n") + "  end\n";
}

// An image holder NAME whose items are PNGs declaring the given sizes (the header alone: the
// refusal must come before anything is decoded).
std::string HugePngs(const std::string& name, const std::vector<std::pair<uint32_t, uint32_t>>& sizes) {
  std::string s = "object TImage\n  StyleName = '" + name + "'\n  Visible = False\n  MultiResBitmap = <";
  for (const auto& [w, h] : sizes) {
    char hex[128];
    std::snprintf(hex, sizeof hex, "89504E470D0A1A0A0000000D49484452%08X%08X080600000000000000", w, h);
    s += "\n    item\n      PNG = {\n        " + std::string(hex) + "}\n    end";
  }
  return s + ">\nend\n";
}

using TRun = Fmx::Test::TToolRun;
using Fmx::Test::ReadText;

class HostileSheet : public Fmx::Test::ToolRunTest {
protected:
  HostileSheet() : ToolRunTest("kivra-hostile") {}

  // Runs kivra-boot with Args under the CPU limit; answers its exit, output and peak memory.
  TRun Run(const std::vector<std::string>& args) {
    Fmx::Test::TToolRunOptions options;
    options.CpuLimitSeconds = CpuLimitSeconds;
    return RunTool(KIVRA_BOOT_TOOL, args, options);
  }

  // Compiles Text to a style container and answers its path.
  std::string Compile(const std::string& name, const std::string& text) {
    const std::string source = Path(name + ".txt"), sheet = Path(name + ".style");
    std::ofstream(source) << text;
    const TRun run = Run({"compile", source, "--container", "-o", sheet});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    return sheet;
  }

  TBitmap Picture(const std::string& file) {
    const std::string bytes = ReadText(file);
    return TBitmap::FromPng({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
  }
};

TEST_F(HostileSheet, EveryCaseAnswersWithBoundedMemory) {
  struct TProbe {
    int X, Y;
    TAlphaColor Colour;
  };
  struct TCase {
    const char* Name;
    std::string Styles;                 // what the sheet holds besides the atlas
    std::vector<std::string> Args;      // the command; SHEET and OUT stand for the files
    int ExitCode;
    std::string Error;                  // the one line on stderr when failing
    std::string Output;                 // a line that stdout must hold
    std::vector<TProbe> Probes;         // pixels of the picture when succeeding
  };
  const std::vector<std::string> render = {"render", "hostile", "--sheet", "SHEET", "-o", "OUT"};
  const std::vector<TCase> cases = {
      // A tiled element 900,000 units wide: only the tiles inside the picture are drawn.
      {"tiles far wider than the picture",
       Style("hostile", PlainSize, GreenTiles("-450000.0", "900000.0", 4, 0, 5, 1)), render, 0, "", "",
       {{50, 5, Green}, {50, 20, Red}}},
      // Beyond a million units a size counts as 0: the element draws nothing, the rest does.
      {"a tiled element 1e30 wide",
       Style("hostile", PlainSize, GreenTiles("0.0", "1.0e+30", 4, 0, 5, 1)), render, 0, "", "",
       {{50, 5, Red}, {50, 20, Red}}},
      {"an infinite position", Style("hostile", PlainSize, GreenTiles("+Inf", "50.0", 4, 0, 5, 1)),
       render, 0, "", "", {{50, 5, Red}}},
      // A tile of a fiftieth of a pixel is stretched over the element.
      {"a tile smaller than a pixel",
       Style("hostile", PlainSize, GreenTiles("0.0", "100.0", 5, 1, 5.02f, 1.02f)), render, 0, "", "",
       {{50, 5, Green}, {50, 20, Red}}},
      // Styles naming themselves: the nested button gets no style; the face still draws.
      {"a style naming itself", Style("hostile", PlainSize, NestedButton("hostile")), render, 0, "", "",
       {{50, 15, Red}}},
      {"a nested button in the button style",
       Style("buttonstyle", PlainSize, NestedButton("")) + Style("hostile", PlainSize, NestedButton("")),
       render, 0, "", "", {{50, 15, Red}}},
      {"two styles naming each other",
       Style("hostile", PlainSize, NestedButton("other")) + Style("other", PlainSize, NestedButton("hostile")),
       render, 0, "", "", {{50, 15, Red}}},
      {"a ring of three",
       Style("hostile", PlainSize, NestedButton("second")) + Style("second", PlainSize, NestedButton("third")) +
           Style("third", PlainSize, NestedButton("HOSTILE")),
       render, 0, "", "", {{50, 15, Red}}},
      // Sizes beyond a million units, or not finite, count as 0: the default picture size.
      {"a stored size of 1e30", Style("hostile", "  Size.Width = 1.0e+30\n  Size.Height = 30.0\n"), render, 0,
       "", "", {{99, 29, Red}}},
      {"an infinite stored size", Style("hostile", "  Size.Width = +Inf\n  Size.Height = 30.0\n"), render, 0,
       "", "", {{99, 29, Red}}},
      {"a stored size of 3e9", Style("hostile", "  FixedWidth = 3.0e+9\n  Size.Height = 30.0\n"), render, 0,
       "", "", {{99, 29, Red}}},
      // Pictures larger than a bitmap can be are refused before anything is drawn.
      {"a picture 900,000 pixels wide", Style("hostile", "  Size.Width = 900000.0\n  Size.Height = 30.0\n"),
       render, 1, "kivra: picture of 900000 x 30 pixels is too large", "", {}},
      {"a picture of 20000 x 20000 pixels", Style("hostile", PlainSize),
       {"render", "hostile", "--sheet", "SHEET", "--size", "10000x10000", "--scale", "2", "-o", "OUT"}, 1,
       "kivra: picture of 20000 x 20000 pixels is too large", "", {}},
      {"a contact sheet of 16000 x 5472 pixels", Style("hostile", "  Size.Width = 100.0\n  Size.Height = 300.0\n"),
       {"sheet", "--sheet", "SHEET", "--scale", "16", "-o", "OUT"}, 1,
       "kivra: picture of 16000 x 5472 pixels is too large", "", {}},
      // PNGs that would decode beyond the limits are refused as they are read.
      {"a PNG 20000 pixels wide",
       HugePngs("big.png", {{20000, 1}}) + Style("hostile", PlainSize), render, 0, "", "", {{50, 15, Red}}},
      {"PNGs of 16000 x 16000 pixels, counted",
       HugePngs("big.png", {{16000, 16000}, {16384, 16384}, {1, 16385}, {9000, 9000}}),
       {"check", "SHEET"}, 0, "", "skipped-properties: 4\n", {}},
  };

  // What a plain render of the same picture takes.
  const std::string plain = Compile("plain", Sheet(Style("hostile", PlainSize)));
  const TRun base = Run({"render", "hostile", "--sheet", plain, "-o", Path("plain.png")});
  ASSERT_EQ(base.ExitCode, 0) << base.Err;

  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string sheet = Compile("case", Sheet(c.Styles));
    const std::string out = Path("case.png");
    fs::remove(out);
    std::vector<std::string> args = c.Args;
    for (std::string& a : args)
      a = a == "SHEET" ? sheet : a == "OUT" ? out : a;
    const TRun run = Run(args);
    if (run.Killed) {
      ADD_FAILURE() << "stopped by the CPU limit or a signal: " << run.ExitCode;
      continue;
    }
    EXPECT_EQ(run.ExitCode, c.ExitCode) << run.Err;
    EXPECT_LE(run.PeakKb, base.PeakKb + MemoryAllowanceKb);
    if (c.ExitCode != 0) {
      EXPECT_EQ(run.Err, c.Error + "\n");
      EXPECT_FALSE(fs::exists(out));
      continue;
    }
    EXPECT_NE(run.Out.find(c.Output), std::string::npos) << run.Out;
    if (c.Probes.empty()) continue;
    const TBitmap picture = Picture(out);
    ASSERT_FALSE(picture.IsEmpty());
    for (const TProbe& p : c.Probes)
      EXPECT_EQ(picture.Pixel(p.X, p.Y), p.Colour) << "at " << p.X << "," << p.Y;
  }
}

} // namespace
} // namespace Fmx
