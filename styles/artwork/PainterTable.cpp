/*
 * Maps atlas region keys to the functions that draw them. A block of one-line wrappers binds
 * shared painters to fixed arguments (look, piece, direction, colour, stroke width), giving each
 * distinct picture a single argument-free TPainter. Entries lists glob patterns in order, and
 * FindPainter walks it with GlobMatch, returning the first painter whose pattern matches. The
 * order of the list is therefore part of its meaning: narrower patterns sit ahead of broader ones
 * that would also match. PainterTable exposes the same array read-only.
 */
#include "styles/artwork/PainterTable.h"

#include "styles/artwork/FacePainters.h"
#include "styles/artwork/IconPainters.h"
#include "styles/artwork/SurfacePainters.h"

namespace Kivra::Artwork {

void PaintNothing(const TPaintBox&) {}
void PaintInside(const TPaintBox&) {}

namespace {

// Regions that share a picture must share the painter itself, so these are named once.
void PushFace(const TPaintBox& b) { PaintFace(b, Looks::White, 4); }
// The pressed push face differs from PushFace only in its look, Blue instead of White.
void PushPressedFace(const TPaintBox& b) { PaintFace(b, Looks::Blue, 4); }
void ToolFace(const TPaintBox& b) { PaintFace(b, Looks::Tool, 4); }
void ToolPressedFace(const TPaintBox& b) { PaintFace(b, Looks::ToolPressed, 4); }
// List-row buttons pass TPiece::Whole and a trailing 1 to PaintFace; otherwise they match ToolFace
// and ToolPressedFace.
void RowButtonFace(const TPaintBox& b) { PaintFace(b, Looks::Tool, 4, TPiece::Whole, 1); }
void RowButtonPressedFace(const TPaintBox& b) { PaintFace(b, Looks::ToolPressed, 4, TPiece::Whole, 1); }
void JoinedLeft(const TPaintBox& b) { PaintFace(b, Looks::White, 4, TPiece::Left); }
void JoinedMiddle(const TPaintBox& b) { PaintFace(b, Looks::White, 4, TPiece::Middle); }
void JoinedRight(const TPaintBox& b) { PaintFace(b, Looks::White, 4, TPiece::Right); }
// Joined tool-button pieces press to DarkPressed, while the segmented pieces below pass 5 instead
// of 4 and press to Blue.
void JoinedLeftPressed(const TPaintBox& b) { PaintFace(b, Looks::DarkPressed, 4, TPiece::Left); }
void JoinedMiddlePressed(const TPaintBox& b) { PaintFace(b, Looks::DarkPressed, 4, TPiece::Middle); }
void JoinedRightPressed(const TPaintBox& b) { PaintFace(b, Looks::DarkPressed, 4, TPiece::Right); }
void SegmentLeft(const TPaintBox& b) { PaintFace(b, Looks::White, 5, TPiece::Left); }
void SegmentMiddle(const TPaintBox& b) { PaintFace(b, Looks::White, 5, TPiece::Middle); }
void SegmentRight(const TPaintBox& b) { PaintFace(b, Looks::White, 5, TPiece::Right); }
void SegmentLeftPressed(const TPaintBox& b) { PaintFace(b, Looks::Blue, 5, TPiece::Left); }
void SegmentMiddlePressed(const TPaintBox& b) { PaintFace(b, Looks::Blue, 5, TPiece::Middle); }
void SegmentRightPressed(const TPaintBox& b) { PaintFace(b, Looks::Blue, 5, TPiece::Right); }
// Released stepper pieces pass the same arguments as the segment pieces; pressed ones take
// ToolPressed instead of Blue.
void StepperLeft(const TPaintBox& b) { PaintFace(b, Looks::White, 5, TPiece::Left); }
void StepperRight(const TPaintBox& b) { PaintFace(b, Looks::White, 5, TPiece::Right); }
void StepperLeftPressed(const TPaintBox& b) { PaintFace(b, Looks::ToolPressed, 5, TPiece::Left); }
void StepperRightPressed(const TPaintBox& b) { PaintFace(b, Looks::ToolPressed, 5, TPiece::Right); }
void PopupFace(const TPaintBox& b) { PaintPopupFace(b, Looks::Blue); }
void PopupPressedFace(const TPaintBox& b) { PaintPopupFace(b, Looks::BlueDark); }
void CheckOff(const TPaintBox& b) { PaintCheckFace(b, false); }
void CheckOn(const TPaintBox& b) { PaintCheckFace(b, true); }
void RadioOff(const TPaintBox& b) { PaintRadioFace(b, false); }
void RadioOn(const TPaintBox& b) { PaintRadioFace(b, true); }
void SwitchTrackOff(const TPaintBox& b) { PaintSwitchTrack(b, false); }
void SwitchTrackOn(const TPaintBox& b) { PaintSwitchTrack(b, true); }
// The third argument is half the region's height less 1 unit: a 30-unit-high thumb gets 14. The on
// and off thumbs differ only in look.
void SwitchThumb(const TPaintBox& b) { PaintDisc(b, Looks::Knob, b.Height / 2 - 1); }
void SwitchThumbOn(const TPaintBox& b) { PaintDisc(b, Looks::Tinted, b.Height / 2 - 1); }
// Knobs subtract 1.2 instead of 1: a 22-unit-high knob gets 9.8.
void KnobFace(const TPaintBox& b) { PaintDisc(b, Looks::Knob, b.Height / 2 - 1.2); }
void KnobPressedFace(const TPaintBox& b) { PaintDisc(b, Looks::KnobPressed, b.Height / 2 - 1.2); }
void GreyLine(const TPaintBox& b) { PaintTrackLine(b, TBarColor::Grey); }
void BlueLine(const TPaintBox& b) { PaintTrackLine(b, TBarColor::Blue); }
// Each chevron wrapper fixes direction, colour and stroke width: the combo's down chevron is white
// at 1.6, the back chevron grey and heavier at 2.2, the more accessories 1.8 and the detail
// accessories 1.6.
void ComboChevron(const TPaintBox& b) { PaintChevron(b, TDirection::Down, MarkWhite, 1.6); }
void BackChevron(const TPaintBox& b) { PaintChevron(b, TDirection::Left, IconGrey, 2.2); }
void GreyMore(const TPaintBox& b) { PaintChevron(b, TDirection::Right, IconGrey, 1.8); }
void WhiteMore(const TPaintBox& b) { PaintChevron(b, TDirection::Right, MarkWhite, 1.8); }
void GreyDetail(const TPaintBox& b) { PaintChevron(b, TDirection::Down, IconGrey, 1.6); }
void WhiteDetail(const TPaintBox& b) { PaintChevron(b, TDirection::Down, MarkWhite, 1.6); }
// Grey marks serve unselected rows and white ones selected rows, as the ActiveLink and selected
// entries below pair them.
void GreyTick(const TPaintBox& b) { PaintTick(b, IconGrey); }
void WhiteTick(const TPaintBox& b) { PaintTick(b, MarkWhite); }
// Prior and next use the arrow icon, while the up, down, left and right tool-button icons are grey
// chevrons at 1.8.
void PriorIcon(const TPaintBox& b) { PaintArrowIcon(b, TDirection::Left); }
void NextIcon(const TPaintBox& b) { PaintArrowIcon(b, TDirection::Right); }
void UpIcon(const TPaintBox& b) { PaintChevron(b, TDirection::Up, IconGrey, 1.8); }
void DownIcon(const TPaintBox& b) { PaintChevron(b, TDirection::Down, IconGrey, 1.8); }
void LeftIcon(const TPaintBox& b) { PaintChevron(b, TDirection::Left, IconGrey, 1.8); }
void RightIcon(const TPaintBox& b) { PaintChevron(b, TDirection::Right, IconGrey, 1.8); }
void RedFace(const TPaintBox& b) { PaintFace(b, Looks::Red, 4); }
void RedPressedFace(const TPaintBox& b) { PaintFace(b, Looks::RedPressed, 4); }
void FaintFace(const TPaintBox& b) { PaintFaintFace(b, TPress::Released); }
void FaintPressedFace(const TPaintBox& b) { PaintFaintFace(b, TPress::Pressed); }
// Scroll and spin button glyphs are the same grey chevrons drawn thinner, at 1.6.
void ArrowLeft(const TPaintBox& b) { PaintChevron(b, TDirection::Left, IconGrey, 1.6); }
void ArrowRight(const TPaintBox& b) { PaintChevron(b, TDirection::Right, IconGrey, 1.6); }
void ArrowUp(const TPaintBox& b) { PaintChevron(b, TDirection::Up, IconGrey, 1.6); }
void ArrowDown(const TPaintBox& b) { PaintChevron(b, TDirection::Down, IconGrey, 1.6); }
void SplitterGrip(const TPaintBox& b) { PaintSplitterGrip(b, false); }
void SplitterGripPressed(const TPaintBox& b) { PaintSplitterGrip(b, true); }

const TPainterEntry Entries[] = {
  // Window furniture: the unified title and toolbar bands.
  {"titlestyle/*", PaintTitleBand},
  {"toolbarstyle:*", PaintToolbarBand},
  {"toolbar:*", PaintToolbarBand},

  // Push button, check, radio, group box, fields.
  {"buttonstyle/background:PressedLink", PushPressedFace},
  {"buttonstyle/background:*", PushFace},
  {"checkboxstyle/*:Active*", CheckOn},
  {"checkboxstyle/*", CheckOff},
  {"radiobuttonstyle/*:Active*", RadioOn},
  {"radiobuttonstyle/*", RadioOff},
  {"groupboxstyle/background:*", PaintGroupPanel},
  {"editstyle/background:*", PaintEditField},
  {"timeeditstyle/background:*", PaintEditField},
  {"dateeditstyle/background:*", PaintEditField},
  {"clearingeditstyle/background:*", PaintEditField},
  {"spinboxstyle/background:*", PaintEditField},
  {"searchboxstyle/background:*", PaintEditField},
  {"numberboxstyle/background:*", PaintEditField},
  {"comboeditstyle/background/Arrow/background:*", ComboChevron},
  {"comboeditstyle/background/Arrow:*", PaintComboArrowSegment},
  {"comboeditstyle/background:*", PaintInside},
  {"popupboxstyle/background:PressedLink", PopupPressedFace},
  {"popupboxstyle/background:*", PopupFace},
  {"popupboxstyle/TLayout/TButtonStyleObject:*", PaintUpDownChevrons},
  {"comboboxstyle/background:PressedLink", PopupPressedFace},
  {"comboboxstyle/background:*", PopupFace},
  {"comboboxstyle/TLayout/TButtonStyleObject:*", PaintUpDownChevrons},
  {"colorbuttonstyle/background:PressedLink", PushPressedFace},
  {"colorbuttonstyle/background:*", PushFace},
  {"checkcellstyle/*:Active*", CheckOn},
  {"checkcellstyle/*", CheckOff},
  {"memostyle/background:*", PaintWhitePanel},
  {"searchboxstyle/magnifier:*", PaintSearchIcon},

  // Arrow and edit buttons: a faint face, grey while pressed, and a grey glyph.
  {"scrollbarleftbutton/*:*", ArrowLeft},
  {"spinleftbutton/*:*", ArrowLeft},
  {"scrollbarrightbutton/*:*", ArrowRight},
  {"spinrightbutton/*:*", ArrowRight},
  {"scrollbartopbutton/*:*", ArrowUp},
  {"spintopbutton/*:*", ArrowUp},
  {"scrollbarbottombutton/*:*", ArrowDown},
  {"spinbottombutton/*:*", ArrowDown},
  {"scrollbar*button:PressedLink", FaintPressedFace},
  {"scrollbar*button:*", FaintFace},
  {"spin*button:PressedLink", FaintPressedFace},
  {"spin*button:*", FaintFace},
  {"*editbutton/background:PressedLink", FaintPressedFace},
  {"*editbutton/background:*", FaintFace},
  {"expanderbuttonstyle/*:PressedLink", FaintPressedFace},
  {"expanderbuttonstyle/*:*", FaintFace},
  {"dropdowneditbutton/TLayout/icon:*", GreyDetail},
  {"passwordeditbutton/TLayout/icon:*", PaintEyeIcon},
  {"cleareditbutton/TLayout/icon:*", PaintClearIcon},
  {"ellipseseditbutton/TLayout/icon:*", PaintEllipsisIcon},
  {"searcheditbutton/TLayout/icon:*", PaintSearchIcon},
  {"splitterstyle/grip:PressedLink", SplitterGripPressed},
  {"splitterstyle/grip:*", SplitterGrip},

  // Switch, track bar, progress bar.
  {"switchstyle:TrackOn", SwitchTrackOn},
  {"switchstyle:Track", SwitchTrackOff},
  {"switchstyle:Thumb*On", SwitchThumbOn},
  {"switchstyle:Thumb*", SwitchThumb},
  {"trackbarstyle/*/highlight:*", BlueLine},
  {"trackbarstyle/*track:*", GreyLine},
  {"*thumbbarstyle:PressedLink", KnobPressedFace},
  {"*thumbbarstyle:*", KnobFace},
  {"progressbarstyle/*/*indicator:*", PaintProgressFill},
  {"progressbarstyle/*track:*", PaintProgressTrack},

  // Joined, segmented and stepper pieces; the list-row button.
  {"toolbuttonleft/background:PressedLink", JoinedLeftPressed},
  {"toolbuttonleft/background:*", JoinedLeft},
  {"toolbuttonmiddle/background:PressedLink", JoinedMiddlePressed},
  {"toolbuttonmiddle/background:*", JoinedMiddle},
  {"toolbuttonright/background:PressedLink", JoinedRightPressed},
  {"toolbuttonright/background:*", JoinedRight},
  {"segmentedbuttonleft/background:PressedLink", SegmentLeftPressed},
  {"segmentedbuttonleft/background:*", SegmentLeft},
  {"segmentedbuttonmiddle/background:PressedLink", SegmentMiddlePressed},
  {"segmentedbuttonmiddle/background:*", SegmentMiddle},
  {"segmentedbuttonright/background:PressedLink", SegmentRightPressed},
  {"segmentedbuttonright/background:*", SegmentRight},
  {"stepperbuttonleft/background:PressedLink", StepperLeftPressed},
  {"stepperbuttonleft/background:*", StepperLeft},
  {"stepperbuttonright/background:PressedLink", StepperRightPressed},
  {"stepperbuttonright/background:*", StepperRight},
  {"stepperbuttonleft/icon:*", PaintMinusSign},
  {"stepperbuttonright/icon:*", PaintPlusSign},
  {"listitembutton/background:PressedLink", RowButtonPressedFace},
  {"listitembutton/background:*", RowButtonFace},
  {"listitemdeletebutton/background:PressedLink", RedPressedFace},
  {"listitemdeletebutton/background:*", RedFace},

  // Tool buttons with text or icons: one face; the icons in grey.
  {"speedbuttonstyle/background:PressedLink", ToolPressedFace},
  {"speedbuttonstyle/background:*", ToolFace},
  {"*toolbutton*/background:PressedLink", ToolPressedFace},
  {"*toolbutton*/background:*", ToolFace},
  {"*itembutton*/background:PressedLink", ToolPressedFace},
  {"*itembutton*/background:*", ToolFace},
  {"backtoolbutton/icon:*", BackChevron},
  {"refreshtoolbutton*/icon:*", PaintRefreshIcon},
  {"actiontoolbutton*/icon:*", PaintActionIcon},
  {"playtoolbutton*/icon:*", PaintPlayIcon},
  {"rewindtoolbutton*/icon:*", PaintRewindIcon},
  {"forwardtoolbutton*/icon:*", PaintForwardIcon},
  {"pausetoolbutton*/icon:*", PaintPauseIcon},
  {"stoptoolbutton*/icon:*", PaintStopIcon},
  {"addtoolbutton*/icon:*", PaintPlusSign},
  {"additembutton*/icon:*", PaintPlusSign},
  {"deleteitembutton*/icon:*", PaintMinusSign},
  {"priortoolbutton*/icon:*", PriorIcon},
  {"nexttoolbutton*/icon:*", NextIcon},
  {"arrowuptoolbutton*/icon:*", UpIcon},
  {"arrowdowntoolbutton*/icon:*", DownIcon},
  {"arrowlefttoolbutton*/icon:*", LeftIcon},
  {"arrowrighttoolbutton*/icon:*", RightIcon},
  {"replytoolbutton*/icon:*", PaintReplyIcon},
  {"searchtoolbutton*/icon:*", PaintSearchIcon},
  {"bookmarkstoolbutton*/icon:*", PaintBookmarksIcon},
  {"trashtoolbutton*/icon:*", PaintTrashIcon},
  {"organizetoolbutton*/icon:*", PaintOrganizeIcon},
  {"cameratoolbutton*/icon:*", PaintCameraIcon},
  {"composetoolbutton*/icon:*", PaintComposeIcon},
  {"infotoolbutton*/icon:*", PaintInfoIcon},
  {"pagecurltoolbutton/icon:*", PaintPageCurlIcon},
  {"detailstoolbutton*/icon:*", PaintDetailsIcon},
  {"drawertoolbutton*/icon:*", PaintDetailsIcon},
  {"escapetoolbutton*/icon:*", PaintEscapeIcon},

  // The list view's faces: the same pictures as the rows, buttons and check boxes.
  {"listviewstyle/header:*", PaintHeaderBand},
  {"listviewstyle/checkboxunchecked:*", CheckOff},
  {"listviewstyle/checkboxchecked:*", CheckOn},
  {"listviewstyle/accessorymoreselected:*", WhiteMore},
  {"listviewstyle/accessorymore:*", GreyMore},
  {"listviewstyle/accessorycheckmarkselected:*", WhiteTick},
  {"listviewstyle/accessorycheckmark:*", GreyTick},
  {"listviewstyle/accessorydetailselected:*", WhiteDetail},
  {"listviewstyle/accessorydetail:*", GreyDetail},
  {"listviewstyle/additembutton*:*", PaintPlusSign},
  {"listviewstyle/buttonpressed:*", ToolPressedFace},
  {"listviewstyle/button:*", ToolFace},
  {"listviewstyle/deletebuttonpressed:*", RedPressedFace},
  {"listviewstyle/deletebutton:*", RedFace},

  // Tabs, panels, bars and grips.
  {"tabitem*:Active*", PushPressedFace},
  {"tabitem*:*", PushFace},
  {"tabcontrolstyle/background:*", PaintGroupPanel},
  {"statusbarstyle:*", PaintToolbarBand},
  {"sizegripstyle/*:*", PaintSizeGrip},
  {"menubarstyle:*", PaintMenuBar},
  {"menubaritemstyle/*:*", PaintMenuBand},
  {"popoverstyle/background:*", PaintMenuPanel},
  {"headeritemstyle/background:PressedLink", PaintHeaderBandPressed},
  {"headeritemstyle/background:*", PaintHeaderBand},
  {"expanderstyle/background:*", PaintHeaderBand},
  {"listboxfooter/background:*", PaintHeaderBand},
  {"progresscellstyle/*/track/*indicator:*", PaintProgressFill},
  {"progresscellstyle/*/track:*", PaintProgressTrack},

  // Lists, trees, the calendar and the drop-down: panel, rows, selection, accessories.
  {"framedscrollboxstyle/background:*", PaintWhitePanel},
  {"gridstyle/background:*", PaintWhitePanel},
  {"tableviewstyle/background:*", PaintWhitePanel},
  {"listboxstyle/background:*", PaintWhitePanel},
  {"treeviewstyle/background:*", PaintWhitePanel},
  {"calendarstyle:*", PaintWhitePanel},
  {"combopopupstyle:*", PaintWhitePanel},
  {"*/selection:*", PaintSelectionFill},
  {"*/background_*/TActiveStyleObject:SourceLink", PaintRowSeparator},
  {"*/background_*:ActiveLink", PaintSelectionFill},
  {"*/background_*:SourceLink", PaintInside},
  {"*accessorymore*:ActiveLink", WhiteMore},
  {"*accessorymore*:SourceLink", GreyMore},
  {"*accessorycheckmark*:ActiveLink", WhiteTick},
  {"*accessorycheckmark*:SourceLink", GreyTick},
  {"*accessorydetail*:ActiveLink", WhiteDetail},
  {"*accessorydetail*:SourceLink", GreyDetail},
  {"listboxplainheader/background:*", PaintHeaderBand},
  {"listboxgroupheader/background:*", PaintHeaderBand},

  // Scroll bars: transparent tracks, translucent thumbs.
  {"scrollbarhtrackstyle:*", PaintNothing},
  {"scrollbarvtrackstyle:*", PaintNothing},
  {"hthumbstyle:*", PaintScrollThumb},
  {"vthumbstyle:*", PaintScrollThumb},

  // Menus.
  {"menuviewstyle/TStyleObject:*", PaintMenuPanel},
  {"menuitemstyle/*:*", PaintMenuBand},
  {"menuseparatorstyle/*:*", PaintMenuSeparator},
};

} // namespace

// The span covers the whole static array, so it stays valid for the program's lifetime and lists
// the entries in match order.
std::span<const TPainterEntry> PainterTable() { return Entries; }

// Only '*' is special; every other character, including '/' and ':', must match exactly and
// case-sensitively, and the pattern must cover the whole key, not a prefix or substring.
bool GlobMatch(std::string_view pattern, std::string_view text) {
  // Iterative matching with one backtrack point, linear in practice for these short keys.
  size_t p = 0, t = 0, star = std::string_view::npos, mark = 0;
  while (t < text.size()) {
    // A star first matches nothing: its pattern position and the current text position are
    // remembered, and only the pattern advances. Only the latest star is kept as the backtrack
    // point.
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = t;
    } else if (p < pattern.size() && pattern[p] == text[t]) {
      ++p;
      ++t;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      t = ++mark;
    } else {
      // A mismatch before any star means the literal start differs, so the key is rejected at
      // once.
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Once the text is used up, trailing stars match the empty rest, and success needs the whole
  // pattern consumed: 'tabitem*:*' matches 'tabitem:', and an empty pattern matches only empty
  // text.
  return p == pattern.size();
}

// Scans the entries in table order on every call, testing each pattern against the full key; the
// first match wins, and a key that no pattern covers yields a null painter.
TPainter FindPainter(std::string_view key) {
  for (const auto& entry : Entries)
    if (GlobMatch(entry.Pattern, key)) return entry.Paint;
  return nullptr;
}

} // namespace Kivra::Artwork
