/*
 * Describes TForm3 to the class system so that the form reader can set each control field by its
 * component name. It also defines the global Form3, which Application->CreateForm fills in
 * Main.cpp, and builds the unit's table entry around a guard that lasts the whole run.
 */
#include "app/Unit1.h"

#include "platform/fmx/controls/ArcDial.h"
#include "platform/fmx/controls/Button.h"
#include "platform/fmx/controls/Calendar.h"
#include "platform/fmx/controls/CheckBox.h"
#include "platform/fmx/controls/ComboEdit.h"
#include "platform/fmx/controls/CornerButton.h"
#include "platform/fmx/controls/Edit.h"
#include "platform/fmx/controls/GroupBox.h"
#include "platform/fmx/controls/Label.h"
#include "platform/fmx/controls/ListBox.h"
#include "platform/fmx/controls/ListBoxGroupHeader.h"
#include "platform/fmx/controls/ListBoxItem.h"
#include "platform/fmx/controls/PopupBox.h"
#include "platform/fmx/controls/ProgressBar.h"
#include "platform/fmx/controls/RadioButton.h"
#include "platform/fmx/controls/SpeedButton.h"
#include "platform/fmx/controls/Switch.h"
#include "platform/fmx/controls/ToolBar.h"
#include "platform/fmx/controls/TrackBar.h"
#include "platform/fmx/controls/TreeView.h"
#include "platform/fmx/controls/TreeViewItem.h"
#include "platform/rtl/ClassBuilder.h"

namespace Unit1 {

using namespace Fmx;

// Each name string must match the control's name in the form's stored definition, because that
// name is how the reader finds the member it sets. Renaming a field here or in the definition
// without the other leaves that pointer null. The builder call also needs the matching field in
// the header.
FMX_IMPLEMENT_CLASS(TForm3,
  .Component("Button1", &TForm3::Button1)
  .Component("CheckBox1", &TForm3::CheckBox1)
  .Component("ToolBar4", &TForm3::ToolBar4)
  .Component("SpeedButton12", &TForm3::SpeedButton12)
  .Component("SpeedButton13", &TForm3::SpeedButton13)
  .Component("SpeedButton4", &TForm3::SpeedButton4)
  .Component("SpeedButton10", &TForm3::SpeedButton10)
  .Component("SpeedButton71", &TForm3::SpeedButton71)
  .Component("SpeedButton66", &TForm3::SpeedButton66)
  .Component("SpeedButton67", &TForm3::SpeedButton67)
  .Component("SpeedButton8", &TForm3::SpeedButton8)
  .Component("SpeedButton9", &TForm3::SpeedButton9)
  .Component("SpeedButton68", &TForm3::SpeedButton68)
  .Component("SpeedButton69", &TForm3::SpeedButton69)
  .Component("SpeedButton70", &TForm3::SpeedButton70)
  .Component("Button10", &TForm3::Button10)
  .Component("Button9", &TForm3::Button9)
  .Component("ListBox4", &TForm3::ListBox4)
  .Component("ListBoxGroupHeader5", &TForm3::ListBoxGroupHeader5)
  .Component("ListBoxItem8", &TForm3::ListBoxItem8)
  .Component("ListBoxItem9", &TForm3::ListBoxItem9)
  .Component("SpeedButton14", &TForm3::SpeedButton14)
  .Component("ListBoxGroupHeader6", &TForm3::ListBoxGroupHeader6)
  .Component("ListBoxItem10", &TForm3::ListBoxItem10)
  .Component("ListBoxItem11", &TForm3::ListBoxItem11)
  .Component("ListBoxItem44", &TForm3::ListBoxItem44)
  .Component("Switch6", &TForm3::Switch6)
  .Component("ListBoxItem45", &TForm3::ListBoxItem45)
  .Component("TrackBar1", &TForm3::TrackBar1)
  .Component("TrackBar2", &TForm3::TrackBar2)
  .Component("ProgressBar2", &TForm3::ProgressBar2)
  .Component("ProgressBar3", &TForm3::ProgressBar3)
  .Component("Edit1", &TForm3::Edit1)
  .Component("ComboEdit1", &TForm3::ComboEdit1)
  .Component("PopupBox1", &TForm3::PopupBox1)
  .Component("ArcDial1", &TForm3::ArcDial1)
  .Component("GroupBox1", &TForm3::GroupBox1)
  .Component("RadioButton1", &TForm3::RadioButton1)
  .Component("RadioButton2", &TForm3::RadioButton2)
  .Component("TreeView1", &TForm3::TreeView1)
  .Component("TreeViewItem1", &TForm3::TreeViewItem1)
  .Component("TreeViewItem2", &TForm3::TreeViewItem2)
  .Component("TreeViewItem3", &TForm3::TreeViewItem3)
  .Component("TreeViewItem11", &TForm3::TreeViewItem11)
  .Component("TreeViewItem12", &TForm3::TreeViewItem12)
  .Component("TreeViewItem13", &TForm3::TreeViewItem13)
  .Component("TreeViewItem14", &TForm3::TreeViewItem14)
  .Component("TreeViewItem4", &TForm3::TreeViewItem4)
  .Component("TreeViewItem5", &TForm3::TreeViewItem5)
  .Component("TreeViewItem15", &TForm3::TreeViewItem15)
  .Component("TreeViewItem16", &TForm3::TreeViewItem16)
  .Component("TreeViewItem17", &TForm3::TreeViewItem17)
  .Component("TreeViewItem18", &TForm3::TreeViewItem18)
  .Component("TreeViewItem6", &TForm3::TreeViewItem6)
  .Component("TreeViewItem7", &TForm3::TreeViewItem7)
  .Component("TreeViewItem8", &TForm3::TreeViewItem8)
  .Component("TreeViewItem9", &TForm3::TreeViewItem9)
  .Component("TreeViewItem10", &TForm3::TreeViewItem10)
  .Component("Label1", &TForm3::Label1)
  .Component("Calendar1", &TForm3::Calendar1)
  .Component("CornerButton1", &TForm3::CornerButton1)
  .Component("CheckBox2", &TForm3::CheckBox2))

TForm3* Form3 = nullptr;

// A new entry is returned on each call, but every entry works on the same guard.
TUnitEntry UnitEntry() {
  // The guard is a function-local static, so it outlives every entry returned and is shared by all
  // of them. The lambdas capture nothing and reach it through its static storage. The bench's
  // TDemoRun initialises and finalises a fresh table many times, and every round meets this one
  // guard.
  static TUnitGuard guard;
  // The guard is called with nullptr in place of a body on both sides.
  return {"Unit1", [] { guard.Initialization(nullptr); }, [] { guard.Finalization(nullptr); }};
}

} // namespace Unit1
