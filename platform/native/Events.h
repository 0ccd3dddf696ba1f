#pragma once

// The vocabulary of native input: buttons, modifier state, key codes, cursor shapes and the
// arguments the window delegate receives. Positions are in points; client positions have their
// origin at the top-left of the window's client area (below the title bar), y growing down.

#include "platform/native/Geometry.h"

#include <cstdint>
#include <string>

namespace Native {

enum class TMouseButton : uint8_t { Left, Right, Middle };

// Modifier keys and held mouse buttons, as bits.
enum TShiftFlag : uint16_t {
  ssShift = 1 << 0,
  ssAlt = 1 << 1,
  ssCtrl = 1 << 2,
  ssCommand = 1 << 3,
  ssLeft = 1 << 4,
  ssRight = 1 << 5,
  ssMiddle = 1 << 6,
  ssDouble = 1 << 7,
};
using TShiftState = uint16_t;

// Virtual key codes; letters and digits are their upper-case ASCII codes ('A', '7').
enum TKey : uint16_t {
  vkNone = 0,
  vkBack = 8,
  vkTab = 9,
  vkReturn = 13,
  vkShift = 16,
  vkControl = 17,
  vkMenu = 18,
  vkEscape = 27,
  vkSpace = 32,
  vkPrior = 33,
  vkNext = 34,
  vkEnd = 35,
  vkHome = 36,
  vkLeft = 37,
  vkUp = 38,
  vkRight = 39,
  vkDown = 40,
  vkInsert = 45,
  vkDelete = 46,
  vkCommand = 91,
  vkF1 = 112, // vkF1 + n - 1 for Fn, up to F12
};

enum class TCursor : uint8_t {
  Arrow,
  IBeam,
  Hand,
  Wait,
  Cross,
  SizeWE,
  SizeNS,
  SizeNWSE,
  SizeNESW,
  SizeAll,
  No,
};

enum class TWindowState : uint8_t { Normal, Minimized, Maximized };

// A titled window has the system title bar and the three buttons; a popup (menus, drop-down
// lists) has neither, never becomes the active window and closes when the user clicks elsewhere.
enum class TWindowStyle : uint8_t { Titled, Popup };

struct TMouseEventArgs {
  NSPoint Position; // client coordinates
  TMouseButton Button = TMouseButton::Left;
  TShiftState Shift = 0;
  int ClickCount = 1;
};

struct TWheelEventArgs {
  NSPoint Position; // client coordinates
  float DeltaX = 0; // notches, positive to the right
  float DeltaY = 0; // notches, positive away from the user (scroll up)
  TShiftState Shift = 0;
};

struct TKeyEventArgs {
  uint16_t Key = vkNone;
  TShiftState Shift = 0;
  bool IsRepeat = false;
};

} // namespace Native
