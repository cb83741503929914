// The main window's molecule dragging ("分子拖动") and special rotation
// ("进入特殊旋转模式"): the buttons, the angle bar and its read-out, the
// steps the view's mouse handlers take for them, and 删除, which keeps off
// a molecule being carried. Both gestures move scene objects only; the
// tables are written once, when the gesture ends.
#include <algorithm>
#include <string>
#include <vector>

#include "molecule/commands/commands.h"
#include "molecule/mainwindow/main_form.h"
#include "molecule/scene/manipulation.h"
#include "platform/lang/translate.h"
#include "platform/vcl/sysutils.h"

namespace molecule {

namespace {
constexpr double kPi = 3.141592653589793;

// The objects shown picked that are the user's pick, not a turning branch.
std::vector<std::string> picked_names(const TSence& s) {
  std::vector<std::string> out;
  for (const TOGLObject& o : s.objects)
    if (o.selected && !o.inBranch) out.push_back(o.Name());
  return out;
}

void mark_picked(TSence& s, const std::vector<std::string>& names) {
  if (names.empty()) return;
  for (TOGLObject& o : s.objects)
    if (std::find(names.begin(), names.end(), o.Name()) != names.end()) o.selected = 1;
}
}  // namespace

void TForm1::BuildManipulationControls() {
  auto button = [this](const char* name, const char* caption, const char* hint, int group) {
    auto* b = new TSpeedButton(this);
    b->Name = name;
    b->Parent = ToolBar5;
    b->Caption = caption;
    b->Hint = hint;
    b->ShowHint = true;
    b->Flat = true;
    b->GroupIndex = group;
    b->AllowAllUp = true;
    b->SetBounds(0, 0, 40, 44);
    return b;
  };
  SpeedButton14 = button("SpeedButton14", "拖动", "分子拖动", 2);
  SpeedButton14->Enabled = false;  // only in picking mode
  SpeedButton14->OnClick = [this](TObject* s) { SpeedButton14Click(s); };
  SpeedButtonTurn = button("SpeedButtonTurn", "旋转", "进入特殊旋转模式", 3);
  SpeedButtonTurn->OnClick = [this](TObject* s) { SpeedButtonTurnClick(s); };

  // The angle bar and its read-out stand over the view's right edge while a
  // special rotation runs. They cover the view rather than take its width:
  // a narrower view would move the whole molecule sideways as the rotation
  // starts and back as it ends.
  RotationPanel = new TPanel(this);
  RotationPanel->Name = "RotationPanel";
  RotationPanel->Parent = this;
  RotationPanel->BevelOuter = bvNone;
  RotationPanel->Width = 44;
  RotationPanel->Color = clBtnFace;  // opaque over the view, so the read-out shows
  RotationPanel->Visible = false;

  Label3 = new TLabel(this);
  Label3->Name = "Label3";
  Label3->Parent = RotationPanel;
  Label3->Alignment = taCenter;
  Label3->Height = 20;
  Label3->Align = alTop;
  Label3->Caption = Translate(10, "0.0°");
  Label3->Visible = false;

  ScrollBar1 = new TScrollBar(this);
  ScrollBar1->Name = "ScrollBar1";
  ScrollBar1->Parent = RotationPanel;
  ScrollBar1->Kind = sbVertical;
  ScrollBar1->Min = 0;
  ScrollBar1->Max = 360;
  ScrollBar1->Align = alClient;
  ScrollBar1->Visible = false;
  ScrollBar1->Enabled = false;
  ScrollBar1->OnChange = [this](TObject* s) { ScrollBar1Change(s); };
}

void TForm1::ShowRotationBar(bool on) {
  ScrollBar1->Visible = on;
  ScrollBar1->Enabled = on;
  if (on) {
    place_rotation_bar();
    RotationPanel->BringToFront();
  }
  RotationPanel->Visible = on;
}

void TForm1::place_rotation_bar() {
  const int width = RotationPanel->Width;
  RotationPanel->SetBounds(View->Left + View->Width - width, View->Top, width, View->Height);
}

void TForm1::SpeedButton14Click(TObject*) {
  // The button latches by itself (group 2); the view's press reads it.
  RedrawPending = true;
}

void TForm1::SpeedButtonTurnClick(TObject* s) {
  ++ChangeCount;
  if (SpeedButtonTurn->Down) return;  // armed: the next bond picked turns
  StoreScenePositions();
  HideRotationBar();
  SpeedButtonTurn->Down = false;
  ScrollBar1Change(s);
}

void TForm1::HideRotationBar() {
  // The axis goes first, so that the bar's return to 0 turns nothing back.
  ClearRotationAxis(scene);
  ShowRotationBar(false);
  ScrollBar1->Position = 0;
  Label3->Caption = Translate(10, "0.0°");
  Label3->Visible = false;
}

void TForm1::EndSpecialRotation() {
  // A rotation under way turns objects of the scene that is about to go;
  // left on, its bar would count degrees and turn nothing.
  if (!ScrollBar1->Visible && !RotationAxisOn(scene)) return;
  StoreScenePositions();
  HideRotationBar();
  SpeedButtonTurn->Down = false;
  TurnAngle = 0;
  take_moved_step();
}

void TForm1::ScrollBar1Change(TObject*) {
  ++ChangeCount;
  RedrawPending = true;
  if (!RotationAxisOn(scene)) {
    // A pick made while the branch turned cleared the axis: the turn is
    // stored in a scene built afresh, where that pick is shown again, so
    // that 删除 and the group buttons act on what the user sees picked.
    const std::vector<std::string> picked = picked_names(scene);
    HideRotationBar();
    TurnAngle = 0;
    StoreScenePositions();
    mark_picked(scene, picked);
    take_moved_step();
    return;
  }
  Label3->Caption = Translate(10, "0.0°");
  Label3->Visible = true;
  // Past 360 the bar goes on from 1, below 0 from 359. Setting the position
  // runs this handler again for the new position first.
  if (TurnAngle < ScrollBar1->Position && ScrollBar1->Position == 360) ScrollBar1->Position = 1;
  if (TurnAngle > ScrollBar1->Position && ScrollBar1->Position == 0) ScrollBar1->Position = 359;
  const int position = ScrollBar1->Position;
  Label3->Caption = IntToStr(position) + Translate(42, ".0°");
  TurnBranch(scene, float((position - TurnAngle) * kPi / 180.0));
  if (position != TurnAngle) MovedSinceStep = true;
  TurnAngle = position;
}

void TForm1::DragPickedMolecule(int X, int Y) {
  // The molecule follows the pointer up to the view's edges and no further:
  // let go beyond them, it stays where the user can press on it again.
  X = std::clamp(X, 0, std::max(View->Width - 1, 0));
  Y = std::clamp(Y, 0, std::max(View->Height - 1, 0));
  // Across the view as the pointer goes, however the view is turned: along
  // the table's own axes a turned molecule would slide in depth, out of
  // sight and past the clipping planes.
  float step[3];
  PixelStepToTable(scene, float(X - LastMouseX), float(Y - LastMouseY), step);
  RotateDragActive = false;
  DragMolecule(scene, DragMoleculeDigit, step);
  if (step[0] != 0 || step[1] != 0 || step[2] != 0) MovedSinceStep = true;
  LastMouseX = X, LastMouseY = Y;
  ++ChangeCount;
  RedrawPending = true;
}

void TForm1::SpeedButton20Click(TObject*) {
  // The button is greyed while a molecule is carried; Del and the menu
  // item keep to that, or the drag would end in the air, split in two.
  if (BranchDragActive) return;
  molecule::SpeedButton20Click(*world);
  RedrawPending = true;
}

void TForm1::EndMoleculeDrag() {
  world->SelectedAtom = world->SelectedMolecule = -1;
  BranchDragActive = false;
  StoreScenePositions();
  ClearPickedSlots();
  take_moved_step();
}

void TForm1::put_down_carried_molecule() {
  if (BranchDragActive) EndMoleculeDrag();
}

// Without this step 撤消 would go back past the moves to the step before
// them, and 重做 would bring that step back without them.
void TForm1::take_moved_step() {
  if (!MovedSinceStep) return;
  MovedSinceStep = false;
  SaveSnapshot();
}

void TForm1::ClearPickedSlots() {
  for (int i = 0; i < molecules_in_use(*world); ++i)
    for (int r = 0; r < rows_in_use(world->Molecules[i].RowCount); ++r)
      for (BondSlot& sl : world->Molecules[i].Rows[r].Slots) sl.Picked = 0;
}

}  // namespace molecule
