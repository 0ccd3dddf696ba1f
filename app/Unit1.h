#pragma once
// Unit Unit1: the demo window. TForm3 is a plain form whose 62 published fields name its
// controls; it has no code of its own. Everything it shows comes from its stored definition
// (the resource TFORM3, compiled from app/Form3.txt) and the active style sheet.

#include "platform/fmx/Form.h"
#include "platform/rtl/UnitTable.h"

namespace Fmx {
class TArcDial;
class TButton;
class TCalendar;
class TCheckBox;
class TComboEdit;
class TCornerButton;
class TEdit;
class TGroupBox;
class TLabel;
class TListBox;
class TListBoxGroupHeader;
class TListBoxItem;
class TPopupBox;
class TProgressBar;
class TRadioButton;
class TSpeedButton;
class TSwitch;
class TToolBar;
class TTrackBar;
class TTreeView;
class TTreeViewItem;
} // namespace Fmx

namespace Unit1 {

class TForm3 : public Fmx::TForm {
  FMX_CLASS(TForm3, Fmx::TForm)
public:
  explicit TForm3(Fmx::TComponent* owner) : TForm(owner) {}

  // Set by the reader as it creates each control; owned through the window's tree.
  Fmx::TButton* Button1 = nullptr;
  Fmx::TCheckBox* CheckBox1 = nullptr;
  Fmx::TToolBar* ToolBar4 = nullptr;
  Fmx::TSpeedButton* SpeedButton12 = nullptr;
  Fmx::TSpeedButton* SpeedButton13 = nullptr;
  Fmx::TSpeedButton* SpeedButton4 = nullptr;
  Fmx::TSpeedButton* SpeedButton10 = nullptr;
  Fmx::TSpeedButton* SpeedButton71 = nullptr;
  Fmx::TSpeedButton* SpeedButton66 = nullptr;
  Fmx::TSpeedButton* SpeedButton67 = nullptr;
  Fmx::TSpeedButton* SpeedButton8 = nullptr;
  Fmx::TSpeedButton* SpeedButton9 = nullptr;
  Fmx::TSpeedButton* SpeedButton68 = nullptr;
  Fmx::TSpeedButton* SpeedButton69 = nullptr;
  Fmx::TSpeedButton* SpeedButton70 = nullptr;
  Fmx::TButton* Button10 = nullptr;
  Fmx::TButton* Button9 = nullptr;
  Fmx::TListBox* ListBox4 = nullptr;
  Fmx::TListBoxGroupHeader* ListBoxGroupHeader5 = nullptr;
  Fmx::TListBoxItem* ListBoxItem8 = nullptr;
  Fmx::TListBoxItem* ListBoxItem9 = nullptr;
  Fmx::TSpeedButton* SpeedButton14 = nullptr;
  Fmx::TListBoxGroupHeader* ListBoxGroupHeader6 = nullptr;
  Fmx::TListBoxItem* ListBoxItem10 = nullptr;
  Fmx::TListBoxItem* ListBoxItem11 = nullptr;
  Fmx::TListBoxItem* ListBoxItem44 = nullptr;
  Fmx::TSwitch* Switch6 = nullptr;
  Fmx::TListBoxItem* ListBoxItem45 = nullptr;
  Fmx::TTrackBar* TrackBar1 = nullptr;
  Fmx::TTrackBar* TrackBar2 = nullptr;
  Fmx::TProgressBar* ProgressBar2 = nullptr;
  Fmx::TProgressBar* ProgressBar3 = nullptr;
  Fmx::TEdit* Edit1 = nullptr;
  Fmx::TComboEdit* ComboEdit1 = nullptr;
  Fmx::TPopupBox* PopupBox1 = nullptr;
  Fmx::TArcDial* ArcDial1 = nullptr;
  Fmx::TGroupBox* GroupBox1 = nullptr;
  Fmx::TRadioButton* RadioButton1 = nullptr;
  Fmx::TRadioButton* RadioButton2 = nullptr;
  Fmx::TTreeView* TreeView1 = nullptr;
  Fmx::TTreeViewItem* TreeViewItem1 = nullptr;
  Fmx::TTreeViewItem* TreeViewItem2 = nullptr;
  Fmx::TTreeViewItem* TreeViewItem3 = nullptr;
  Fmx::TTreeViewItem* TreeViewItem11 = nullptr;
  Fmx::TTreeViewItem* TreeViewItem12 = nullptr;
  Fmx::TTreeViewItem* TreeViewItem13 = nullptr;
  Fmx::TTreeViewItem* TreeViewItem14 = nullptr;
  Fmx::TTreeViewItem* TreeViewItem4 = nullptr;
  Fmx::TTreeViewItem* TreeViewItem5 = nullptr;
  Fmx::TTreeViewItem* TreeViewItem15 = nullptr;
  Fmx::TTreeViewItem* TreeViewItem16 = nullptr;
  Fmx::TTreeViewItem* TreeViewItem17 = nullptr;
  Fmx::TTreeViewItem* TreeViewItem18 = nullptr;
  Fmx::TTreeViewItem* TreeViewItem6 = nullptr;
  Fmx::TTreeViewItem* TreeViewItem7 = nullptr;
  Fmx::TTreeViewItem* TreeViewItem8 = nullptr;
  Fmx::TTreeViewItem* TreeViewItem9 = nullptr;
  Fmx::TTreeViewItem* TreeViewItem10 = nullptr;
  Fmx::TLabel* Label1 = nullptr;
  Fmx::TCalendar* Calendar1 = nullptr;
  Fmx::TCornerButton* CornerButton1 = nullptr;
  Fmx::TCheckBox* CheckBox2 = nullptr;
};

// The window, once the application has created it; owned by Application.
extern TForm3* Form3;

// The unit's entry of the unit table: no initialisation and no finalisation body.
Fmx::TUnitEntry UnitEntry();

} // namespace Unit1
