// The main window's view: picking, placing, turning by mouse and keys,
// zoom, spin and the model styles.
#include <cmath>

#include "molecule/engine/templates.h"
#include "molecule/mainwindow/main_form.h"
#include "molecule/scene/builders.h"
#include "molecule/scene/manipulation.h"
#include "platform/lang/translate.h"
#include "platform/vcl/application.h"
#include "platform/win/keys.h"

namespace molecule {

namespace {

// A document may turn the view by any finite angle. From 2^22 degrees on a
// float's steps outgrow a pixel's drag (0.2 degrees), further out the keys'
// and the spins' 2 degrees, and the view would stand still: before a step,
// an angle from 2^21 on is taken within one turn, which is the same view.
void keep_turns_steppable(TSence& s) {
  for (float* r : {&s.rotX, &s.rotY, &s.rotZ}) {
    if (std::fabs(*r) < 2097152.0f) continue;
    *r = std::fmod(*r, 360.0f);
    if (*r < 0) *r += 360.0f;
  }
}

// A zoom step; where a document's zoom lies so far out that the float loses
// the step, the zoom comes to `from`, the end of the buttons' range it lies
// beyond, and goes on from there.
float zoom_step(float v, float by, float from) { return v + by == v ? from : v + by; }

}  // namespace

// ---- the view -----------------------------------------------------------------------

void TForm1::ViewMouseDown(TObject*, TMouseButton button, TShiftState, int X, int Y) {
  RedrawPending = true;
  if (button != mbLeft) {
    // Another button in the middle of a drag ends it here: the pop-up menu
    // the right button opens takes the left button's release, and the
    // pointer moved afterwards must not go on turning or carrying.
    if (RotateDragActive || BranchDragActive) ViewMouseUp(nullptr, mbLeft, TShiftState(), X, Y);
    else if (button == mbRight) pick_under_popup(X, Y);
    return;
  }
  if (!RotationAxisOn(scene)) {
    ShowRotationBar(false);
    Label3->Caption = Translate(10, "0.0°");
    Label3->Visible = false;
  }
  if (!SelectMode) View->Cursor = CURSOR_HOLD;
  RotateDragActive = !scene.objects.empty() || !scene.bitmapTexts.empty() || !scene.outlineTexts.empty();
  LastMouseX = X, LastMouseY = Y;
  if (SelectMode) {
    PickAndMark(scene, float(X), float(Y));
    BranchDragActive = false;
    const PickResult r = FindPickedAtom(*world, scene, {SpeedButton14->Down, SpeedButtonTurn->Down});
    world->SelectedAtom = r.row;
    world->SelectedMolecule = r.row >= 0 ? r.molecule : -1;
    AtomRowPicked = r.atom_picked;
    AttachArmed = r.terminal;
    if (r.release_turn) SpeedButtonTurn->Down = false;
    if (r.branch_drag) {
      RotateDragActive = false;
      BranchDragActive = true;
      DragMoleculeDigit = r.drag_digit;
    }
    if (r.rotation_started) ShowRotationBar(true);
    return;
  }
  if (PlaceBenzeneArmed || PlaceMethaneArmed) {
    float px = 0, py = 0;
    PixelToPlacement(scene, X, Y, px, py);
    const bool placed = PlaceBenzeneArmed ? PlaceBenzene(*world, px, py) : PlaceMethane(*world, px, py);
    if (!placed) return;  // ten molecules: the button stays armed
    ++ChangeCount;
    PlaceBenzeneArmed = PlaceMethaneArmed = false;
    RebuildScene();
    SaveSnapshot();
  }
}

void TForm1::ViewMouseMove(TObject*, TShiftState, int X, int Y) {
  if (BranchDragActive) DragPickedMolecule(X, Y);
  if (!RotateDragActive) return;
  keep_turns_steppable(scene);
  const float dx = float(X - LastMouseX) * 0.2f, dy = float(Y - LastMouseY) * 0.2f;
  if ((scene.rotX >= 0 && scene.rotX < 90) || (scene.rotX > 270 && scene.rotX < 360)) scene.rotY += dx;
  else scene.rotY -= dx;
  scene.rotX += dy;
  for (float* r : {&scene.rotY, &scene.rotX}) {
    if (*r > 360) *r -= 360;
    if (*r < 0) *r += 360;
  }
  LastMouseX = X, LastMouseY = Y;
  // The view's turn is part of the document.
  ++ChangeCount;
  RedrawPending = true;
}

void TForm1::ViewMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
  RedrawPending = true;
  View->Cursor = SelectMode ? crDefault : CURSOR_FLAT;
  RotateDragActive = false;
  // Only the pick now shown is marked: an end picked before (another
  // hydrogen of the row, a bond, the branch walk of a special rotation)
  // is no pick of the user's any more, so the next group replaces the end
  // on show and the next branch walk starts unvisited.
  ClearPickedSlots();
  if (SelectMode && !SpeedButtonTurn->Down) {
    const PickResult r = FindPickedAtom(*world, scene, {false, false});
    world->SelectedAtom = r.row;
    world->SelectedMolecule = r.row >= 0 ? r.molecule : -1;
  }
  if (BranchDragActive) EndMoleculeDrag();
  else ReleaseTemplateButtons();
}

// The pop-up's commands (删除, 连接) take the pick: in picking mode a right
// click on an atom, an end or a bond picks it first, as the left button
// would, so the command acts on what the pointer was on and not on an
// earlier pick elsewhere. A right click beside the molecules keeps the pick,
// and so does one while a special rotation is armed or under way, whose
// turn a new pick would drop.
void TForm1::pick_under_popup(int X, int Y) {
  if (!SelectMode || SpeedButtonTurn->Down || RotationAxisOn(scene)) return;
  if (PickObject(scene, float(X), float(Y)) < 0) return;
  PickAndMark(scene, float(X), float(Y));
  ClearPickedSlots();
  const PickResult r = FindPickedAtom(*world, scene);
  world->SelectedAtom = r.row;
  world->SelectedMolecule = r.row >= 0 ? r.molecule : -1;
  AtomRowPicked = r.atom_picked;
  AttachArmed = r.terminal;
  RedrawPending = true;
}

void TForm1::ReleaseTemplateButtons() {
  for (TSpeedButton* b : {SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6, SpeedButton7,
                          SpeedButton8, SpeedButton21, SpeedButton22, SpeedButton23, SpeedButton24, SpeedButton26})
    b->Down = false;
}

void TForm1::FormKeyDown(TObject* s, unsigned short& key, TShiftState) {
  switch (key) {
    case 'A': SpeedButton10Click(s); return;
    case 'S': SpeedButton15Click(s); return;
    case VK_SPACE: SpeedButton1Click(s); return;
    case VK_ESCAPE:
      // A template chosen by mistake is given up before it places anything;
      // its button comes up at the next frame.
      if (PlaceMethaneArmed || PlaceBenzeneArmed) {
        PlaceMethaneArmed = PlaceBenzeneArmed = false;
        RedrawPending = true;
      }
      return;
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT:
      // In the model box the arrows choose a style, and only that.
      if (GetActiveControl() == ComboBox1) return;
      break;
    default: return;
  }
  keep_turns_steppable(scene);
  const float step = scene.rotStep;
  const bool upright = (scene.rotX >= 0 && scene.rotX < 90) || (scene.rotX > 270 && scene.rotX < 360);
  switch (key) {
    case VK_UP: scene.rotX -= step; break;
    case VK_DOWN: scene.rotX += step; break;
    case VK_LEFT: scene.rotY += upright ? -step : step; break;
    case VK_RIGHT: scene.rotY += upright ? step : -step; break;
    default: return;
  }
  ++ChangeCount;
  for (float* r : {&scene.rotY, &scene.rotX}) {
    if (*r > 360) *r -= 360;
    if (*r < 0) *r += 360;
  }
  RedrawPending = true;
}

void TForm1::SpeedButton1Click(TObject*) {
  PlaceMethaneArmed = PlaceBenzeneArmed = false;
  if (!SelectMode) {
    SelectMode = true;
    View->Cursor = crDefault;
    SpinX = SpinY = SpinZ = false;
    if (Timer1->Enabled) N65Click(nullptr);
  } else {
    SelectMode = false;
    View->Cursor = CURSOR_FLAT;
    for (TOGLObject& o : scene.objects) o.selected = 0;
    ClearPickedSlots();
    world->SelectedAtom = world->SelectedMolecule = -1;
    if (ScrollBar1->Visible) {  // leaving picking mode ends a special rotation
      StoreScenePositions();
      HideRotationBar();
    }
  }
  SpeedButton1->Down = SelectMode;
  RedrawPending = true;
}

void TForm1::SpeedButton10Click(TObject*) {
  ++ChangeCount;
  PlaceMethaneArmed = PlaceBenzeneArmed = false;
  if (scene.scaleX >= 5) {
    SpeedButton10->Enabled = false;
  } else {
    for (float* v : {&scene.scaleX, &scene.scaleY, &scene.scaleZ}) *v = zoom_step(*v, 0.05f, 0.1f);
    SpeedButton15->Enabled = true;
  }
  RedrawPending = true;
}

void TForm1::SpeedButton15Click(TObject*) {
  ++ChangeCount;
  PlaceMethaneArmed = PlaceBenzeneArmed = false;
  if (scene.scaleX > 0.1f) {
    for (float* v : {&scene.scaleX, &scene.scaleY, &scene.scaleZ}) *v = zoom_step(*v, -0.05f, 5);
    SpeedButton10->Enabled = true;
  } else {
    SpeedButton15->Enabled = false;
  }
  RedrawPending = true;
}

void TForm1::spin(int axis) {
  EndSpecialRotation();  // picking mode ends, and with it a turn under way
  PlaceMethaneArmed = PlaceBenzeneArmed = false;
  // Each spin begins where the view stands, also when it takes over from
  // another: 停止 goes back there and keeps what the one before turned.
  // That turn stays, as one by the keys or the mouse does: a change of the
  // document, which 新建, 打开 and closing ask about.
  if (Timer1->Enabled && turned_since_spin_began()) ++ChangeCount;
  settings.SpinStartRot[0] = scene.rotX, settings.SpinStartRot[1] = scene.rotY, settings.SpinStartRot[2] = scene.rotZ;
  Timer1->Enabled = true;
  SelectMode = false;
  SpeedButton1->Down = false;
  SpinX = axis == 0, SpinY = axis == 1, SpinZ = axis == 2;
}

void TForm1::spin_from_here() {
  if (!Timer1->Enabled) return;
  settings.SpinStartRot[0] = scene.rotX, settings.SpinStartRot[1] = scene.rotY, settings.SpinStartRot[2] = scene.rotZ;
}

void TForm1::stop_spin_where_it_stands() {
  if (!Timer1->Enabled) return;
  Timer1->Enabled = false;
  if (turned_since_spin_began()) ++ChangeCount;
}

bool TForm1::turned_since_spin_began() const {
  return scene.rotX != settings.SpinStartRot[0] || scene.rotY != settings.SpinStartRot[1] ||
         scene.rotZ != settings.SpinStartRot[2];
}

void TForm1::N65Click(TObject*) {
  if (!Timer1->Enabled) return;
  Timer1->Enabled = false;
  scene.rotX = settings.SpinStartRot[0], scene.rotY = settings.SpinStartRot[1], scene.rotZ = settings.SpinStartRot[2];
  RedrawPending = true;
}

void TForm1::N62Click(TObject*) {
  EndSpecialRotation();  // picking mode ends, and with it a turn under way
  // The view's turn and zoom are the document's: giving up those it holds
  // is a change, which 新建, 打开 and closing ask about. Under a spin the
  // document's turn is the one the spin began at (停止 comes back to it),
  // not the spin's turn so far.
  const bool spinning = Timer1->Enabled;
  const float turn[3] = {spinning ? settings.SpinStartRot[0] : scene.rotX,
                         spinning ? settings.SpinStartRot[1] : scene.rotY,
                         spinning ? settings.SpinStartRot[2] : scene.rotZ};
  if (turn[0] != 0 || turn[1] != 0 || turn[2] != 0 || scene.scaleX != 1 || scene.scaleY != 1 || scene.scaleZ != 1)
    ++ChangeCount;
  scene.rotX = scene.rotY = scene.rotZ = 0;
  scene.scaleX = scene.scaleY = scene.scaleZ = 1;
  spin_from_here();
  // Back at the first scale, both ways of zooming are open again.
  SpeedButton10->Enabled = true;
  SpeedButton15->Enabled = true;
  SpeedButton1->Down = false;
  SpeedButton14->Down = false;
  SelectMode = false;
  RedrawPending = true;
}

void TForm1::Timer1Timer(TObject*) {
  keep_turns_steppable(scene);
  const bool upright = (scene.rotX >= 0 && scene.rotX < 90) || (scene.rotX > 270 && scene.rotX < 360);
  if (SpinX) scene.rotX -= scene.rotStep;
  if (SpinY) scene.rotY += upright ? -scene.rotStep : scene.rotStep;
  if (SpinZ) scene.rotZ -= scene.rotStep;
  for (float* r : {&scene.rotY, &scene.rotX}) {
    if (*r > 360) *r -= 360;
    if (*r < 0) *r += 360;
  }
  RedrawPending = true;
}

void TForm1::ComboBox1Change(TObject*) {
  set_model_style(ComboBox1->ItemIndex);
  RedrawPending = true;
}

void TForm1::set_model_style(int i) {
  static const struct {
    uint8_t style, type, labels3d;
  } styles[] = {{STYLE_BALL_STICK, 1, 0}, {STYLE_BALL_STICK, 0, 0}, {STYLE_SPACE_FILL, 1, 0},
                {STYLE_CHARACTERS, 1, 1}, {STYLE_CHARACTERS, 1, 0}, {STYLE_FRAME, 1, 0}};
  if (i < 0 || i >= 6) return;
  const TCursor previous = Screen->Cursor;
  Screen->Cursor = crHourGlass;
  settings.ModelStyle = styles[i].style;
  if (styles[i].style == STYLE_BALL_STICK) settings.BallStickType = styles[i].type;
  if (styles[i].style == STYLE_CHARACTERS) settings.Labels3D = styles[i].labels3d;
  for (int k = 0; k < 6; ++k) StyleItems[k]->Checked = k == i;
  if (ComboBox1->ItemIndex != i) ComboBox1->ItemIndex = i;
  // The keys reach the view again, not the model box.
  SetFocus();
  // The style is the teacher's way of showing, not the document's: the
  // document stays as saved.
  // The rebuild takes the turning branch away: a rotation under way ends,
  // its turn stored, rather than leaving a bar that turns nothing.
  EndSpecialRotation();
  RebuildScene();
  Screen->Cursor = previous;
}

namespace {
const float kLineWidths[7] = {1, 2, 3, 4, 5, 8, 10};  // the items of 线宽
}  // namespace

void TForm1::set_line_width(int i) {
  if (i < 0 || i >= 7) return;
  // The width is kept in the document: another one is a change to save.
  if (settings.LineWidth != kLineWidths[i]) ++ChangeCount;
  settings.LineWidth = kLineWidths[i];
  tick_line_width();
  const TCursor previous = Screen->Cursor;
  Screen->Cursor = crHourGlass;
  EndSpecialRotation();
  RebuildScene();
  Screen->Cursor = previous;
}

// The item of the width the lines are drawn with; none for a width a
// document brought that the menu does not offer.
void TForm1::tick_line_width() {
  for (int k = 0; k < 7; ++k) WidthItems[k]->Checked = kLineWidths[k] == settings.LineWidth;
}

}  // namespace molecule
