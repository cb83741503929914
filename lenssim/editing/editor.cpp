#include "lenssim/editing/editor.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "lenssim/objects/factory.h"
#include "lenssim/objects/scene_reader.h"
#include "lenssim/objects/tools.h"
#include "platform/vcl/streams.h"

namespace lenssim {

namespace {

TLinkObjectUnit* node_of(LinkList& list, const DrawObjectUnit* o) {
  for (TLinkObjectUnit* n = list.Head(); n; n = n->Next)
    if (n->Object == o) return n;
  return nullptr;
}

// The smallest box, edges included, that the part's outline meets (as a
// rectangle selection meets it); false for a part that meets no rectangle.
constexpr int kFar = 1 << 26;  // beyond every stored coordinate
// How far inside the image a dragged or pasted part, and the point of it
// the pointer holds, are kept.
constexpr int kKeep = 10;

bool ExtentOf(DrawObjectUnit& o, TRect& box) {
  if (!o.HitTestRect(-kFar, -kFar, kFar, kFar)) return false;
  // The first edge at which a rectangle reaching out from it meets the part.
  auto search = [&](auto meets) {
    int lo = -kFar, hi = kFar;
    while (lo < hi) {
      const int mid = lo + (hi - lo) / 2;
      if (meets(mid)) hi = mid;
      else lo = mid + 1;
    }
    return lo;
  };
  box.Left = search([&](int x) { return o.HitTestRect(-kFar, -kFar, x, kFar); });
  box.Top = search([&](int y) { return o.HitTestRect(-kFar, -kFar, kFar, y); });
  // The last edge from which a rectangle reaching out meets it, searched
  // for mirrored.
  box.Right = -search([&](int x) { return o.HitTestRect(-x, -kFar, kFar, kFar); });
  box.Bottom = -search([&](int y) { return o.HitTestRect(-kFar, -y, kFar, kFar); });
  return true;
}

// The moves, edges included, after which each of the parts still has a piece
// on an image of the size (so that it can be taken hold of again); no move at
// all is always among them, also for a part that was off the image before.
// `each` gives every part to its argument.
template <class EachPart>
TRect ReachableMoves(int width, int height, EachPart each) {
  TRect m{-kFar, -kFar, kFar, kFar};
  each([&](DrawObjectUnit& o) {
    TRect box;
    if (!ExtentOf(o, box)) return;
    // As much of the part's box as it has, up to kKeep pixels each way.
    const int keep_x = std::min(kKeep, box.Right - box.Left + 1), keep_y = std::min(kKeep, box.Bottom - box.Top + 1);
    m.Left = std::max(m.Left, keep_x - 1 - box.Right);
    m.Right = std::min(m.Right, width - keep_x - box.Left);
    m.Top = std::max(m.Top, keep_y - 1 - box.Bottom);
    m.Bottom = std::min(m.Bottom, height - keep_y - box.Top);
  });
  return {std::min(m.Left, 0), std::min(m.Top, 0), std::max(m.Right, 0), std::max(m.Bottom, 0)};
}

}  // namespace

Editor::Editor(World& w, TCanvas* canvas) : w_(w), canvas_(canvas) {}

Editor::~Editor() = default;

void Editor::Reset() {
  RunMode = false;
  selection.clear();
  clipboard.clear();
  prototype_.reset();
  undo_.clear();
  position_ = -1;
  MousePressed = false;
  left_held_ = false;
  PressPoint = {0, 0};
}

// ---- selection ------------------------------------------------------------

bool Editor::IsSelected(const DrawObjectUnit* o) const {
  return std::find(selection.begin(), selection.end(), o) != selection.end();
}

void Editor::Select(DrawObjectUnit* o) {
  selection.clear();
  if (o) selection.push_back(o);
}

void Editor::ClearSelection() { selection.clear(); }

bool Editor::SelectInRect(int x1, int y1, int x2, int y2) {
  const int l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), b = std::max(y1, y2);
  std::vector<DrawObjectUnit*> inside;
  for (TLinkObjectUnit* n = w_.SceneList.Head(); n; n = n->Next)
    if (n->Object && n->Object->Visible && n->Object->HitTestRect(l, t, r, b)) inside.push_back(n->Object);
  if (inside.empty()) return false;
  selection = std::move(inside);
  return true;
}

// ---- clipboard ------------------------------------------------------------

bool Editor::CanCopy() const {
  return std::any_of(selection.begin(), selection.end(), [](const DrawObjectUnit* o) { return o->CanCopy; });
}

bool Editor::CanDelete() const {
  return std::any_of(selection.begin(), selection.end(), [](const DrawObjectUnit* o) { return o->CanDelete; });
}

void Editor::Copy() {
  if (!CanCopy()) return;
  clipboard.clear();
  for (DrawObjectUnit* o : selection)
    if (o->CanCopy)
      if (auto c = o->Clone()) clipboard.push_back(std::move(c));
  CopyPoint = PressPoint;
  host_->edit_commands_changed();
}

void Editor::Cut() {
  if (!CanCopy()) return;
  Copy();
  Delete();
}

void Editor::Paste() {
  if (clipboard.empty()) return;
  // Pasting while a press drags: the drag so far is a step of its own, and
  // the press ends, as for Delete. Otherwise the next moves would drag the
  // pasted copies from the point their originals were copied at, so that
  // they jumped away from the pointer.
  if (left_held_ && HitCode != 0 && selection_records() != pressed_records_) PushUndo();
  end_press();
  const TPoint d = paste_offset(PressPoint.x - CopyPoint.x, PressPoint.y - CopyPoint.y);
  const int dx = d.x, dy = d.y;
  selection.clear();
  for (const auto& c : clipboard)
    if (auto o = c->CloneOffset(dx, dy)) {
      o->SetCanvas(canvas_);
      selection.push_back(o.get());
      w_.SceneList.Append(o.release());
    }
  PushUndo();
  host_->refresh();
  host_->edit_commands_changed();
}

void Editor::Delete() {
  if (!CanDelete()) return;
  // Deleting what a held press drags: the drag so far is a step of its own,
  // and the press ends (its release would record the scene once more, and
  // the next Undo would seem to do nothing).
  if (left_held_ && HitCode != 0 && selection_records() != pressed_records_) PushUndo();
  end_press();
  std::vector<DrawObjectUnit*> kept;
  for (DrawObjectUnit* o : selection) {
    if (!o->CanDelete) {
      kept.push_back(o);
      continue;
    }
    if (TLinkObjectUnit* n = node_of(w_.SceneList, o)) w_.SceneList.Remove(n, true);
  }
  selection = std::move(kept);
  PushUndo();
  host_->refresh();
  host_->edit_commands_changed();
}

void Editor::end_press() {
  // A part being drawn out is given up: its tool is used up, as by a click
  // that draws nothing, and the arrow is shown as the tool again.
  if (prototype_ && MousePressed) {
    prototype_.reset();
    host_->arrow_down();
  }
  MousePressed = false;
  left_held_ = false;
  HitCode = 0;
  pressed_records_.clear();
}

TPoint Editor::paste_offset(int dx, int dy) const {
  int width = 0, height = 0;
  if (!host_->image_size(width, height)) return {dx, dy};
  const TRect m = ReachableMoves(width, height, [&](auto&& take) {
    for (const auto& c : clipboard) take(*c);
  });
  return {std::clamp(dx, m.Left, m.Right), std::clamp(dy, m.Top, m.Bottom)};
}

// ---- undo -------------------------------------------------------------------

std::vector<std::unique_ptr<DrawObjectUnit>> Editor::snapshot() const {
  std::vector<std::unique_ptr<DrawObjectUnit>> out;
  for (TLinkObjectUnit* n = w_.SceneList.Head(); n; n = n->Next)
    if (n->Object)
      if (auto c = n->Object->Clone()) out.push_back(std::move(c));
  return out;
}

void Editor::restore(const std::vector<std::unique_ptr<DrawObjectUnit>>& snap) {
  selection.clear();
  // Undo or Redo typed while the button is held ends that press: the objects
  // it took hold of are gone, and its release must not record the restored
  // scene as a change of its own (dropping the steps Redo could bring back).
  end_press();
  w_.SceneList.Clear();
  for (const auto& o : snap)
    if (auto c = o->Clone()) {
      c->SetCanvas(canvas_);
      w_.SceneList.Append(c.release());
    }
  // The axes are a page setting, which the history does not hold: the frame
  // shows as the page says now, not as it was when the snapshot was taken.
  ShowAxesAsPageSays(w_);
  TakeAxisOriginFromScene(w_);
}

void Editor::PushUndo() {
  if (position_ + 1 < int(undo_.size())) undo_.erase(undo_.begin() + (position_ + 1), undo_.end());
  if (int(undo_.size()) >= UndoLimit) undo_.erase(undo_.begin());
  undo_.push_back(snapshot());
  position_ = int(undo_.size()) - 1;
  w_.Page.Saved = false;
  host_->edit_commands_changed();
}

void Editor::SetLineWidthOfHistory(int width) {
  for (auto& snap : undo_)
    for (auto& o : snap) o->LineWidth = width;
}

void Editor::Undo() {
  if (!CanUndo()) return;
  --position_;
  restore(undo_[std::size_t(position_)]);
  w_.Page.Saved = false;
  host_->refresh();
  host_->edit_commands_changed();
}

void Editor::Redo() {
  if (!CanRedo()) return;
  ++position_;
  restore(undo_[std::size_t(position_)]);
  w_.Page.Saved = false;
  host_->refresh();
  host_->edit_commands_changed();
}

// ---- tools ------------------------------------------------------------------

void Editor::ArmTool(const AnsiString& type_name, bool close_board) {
  prototype_ = CreateObjectByName(type_name, canvas_, w_);
  MoveMode = false;
  if (close_board) host_->close_board();
}

void Editor::PlaceNow(const AnsiString& type_name) {
  selection.clear();
  auto o = CreateObjectByName(type_name, canvas_, w_);
  prototype_.reset();
  if (!o) return;
  selection.push_back(o.get());
  w_.SceneList.Append(o.release());
  MoveMode = false;
  host_->close_board();
  PushUndo();
  host_->refresh();
}

void Editor::Arrow() {
  prototype_.reset();
  MoveMode = false;
  host_->close_board();
}

bool Editor::GiveUpTool() {
  if (!prototype_) return false;
  // A press that draws the part out ends here: its release makes nothing.
  end_press();
  prototype_.reset();
  host_->arrow_down();
  host_->refresh();
  host_->edit_commands_changed();
  return true;
}

// ---- mouse ------------------------------------------------------------------

void Editor::draw_band(int x1, int y1, int x2, int y2) {
  TPen* p = canvas_->Pen;
  p->Mode = pmXor;
  p->Color = TColor(0xFF7F7F);
  p->Style = psDot;
  p->Width = 1;
  canvas_->Brush->Style = bsClear;
  canvas_->Rectangle(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
  p->Mode = pmCopy;
  p->Style = psSolid;
  canvas_->Brush->Style = bsSolid;
}

void Editor::tool_down(MouseButton b, int x, int y) {
  if (b == MouseButton::left) {
    selection.clear();
    MousePressed = true;
    prototype_->BeginCreate(x, y);
  }
  PressPoint = {x, y};
}

void Editor::tool_move(bool left_held, int x, int y) {
  if (left_held && MousePressed) {
    prototype_->DragCreate(x, y);
    host_->refresh();
  }
  host_->pointer_at(x, y);
}

void Editor::tool_up(bool left_release, int x, int y) {
  if (left_release && MousePressed) {
    MousePressed = false;
    if (x == PressPoint.x && y == PressPoint.y && prototype_->TypeName != "PointLampHouse") {
      // A click without a drag makes nothing and uses the tool up. Its press
      // emptied the selection: the redraw and the buttons below show that,
      // and the arrow, or the old handles and an enabled 删除 would stay
      // with nothing selected.
      prototype_.reset();
    } else {
      DrawObjectUnit* o = prototype_.release();
      w_.SceneList.Append(o);
      selection.assign(1, o);
      o->EndCreate(x, y);
      PushUndo();
    }
  }
  host_->arrow_down();
  host_->refresh();
  host_->edit_commands_changed();
}

void Editor::MouseDown(MouseButton b, int x, int y) {
  if (host_->board_visible()) {
    if (b == MouseButton::left) host_->board_down(x, y);
    return;
  }
  // Another button pressed while the left one drags ends the drag here, as
  // letting go would: the pop-up menu the right button opens takes the left
  // button's release, and the drag would be missing from the history.
  if (b != MouseButton::left && left_held_) MouseUp(MouseButton::left, x, y);
  if (b == MouseButton::left) left_held_ = true;
  if (prototype_) return tool_down(b, x, y);
  MousePressed = true;
  HitCode = 0;
  for (DrawObjectUnit* o : selection)
    if ((HitCode = o->HitTest(x, y)) != 0) {
      if (selection.size() > 1) HitCode = 2;
      break;
    }
  if (HitCode == 0)
    for (TLinkObjectUnit* n = w_.SceneList.Head(); n; n = n->Next)
      // A hidden object (the coordinate frame with its axes off) is not picked.
      if (n->Object && n->Object->Visible && (HitCode = n->Object->HitTest(x, y)) != 0) {
        Select(n->Object);
        break;
      }
  if (HitCode == 0 && b == MouseButton::left) ClearSelection();
  for (TLinkObjectUnit* n = w_.SceneList.Head(); n; n = n->Next)
    if (n->Object) n->Object->SetMousePoint(float(x), float(y));
  pressed_records_ = HitCode != 0 ? selection_records() : std::string();
  PressPoint = {x, y};
  BandCorner = {x, y};
  pan_to_ = {x, y};
  // Whole parts dragged are kept where they can be taken hold of again. A
  // handle dragged away leaves the rest of its part where it was, as long as
  // some of the part stays on the image (see handle_move).
  drag_bounds_ = {-kUnbounded, -kUnbounded, kUnbounded, kUnbounded};
  handle_bounds_ = drag_bounds_;
  if (HitCode == 2 && b == MouseButton::left) bound_drag();
  if (HitCode == 1 && b == MouseButton::left) bound_handle();
  host_->refresh();
  host_->edit_commands_changed();
}

void Editor::pan_history() {
  if (pan_to_.x == PressPoint.x && pan_to_.y == PressPoint.y) return;
  // A pan is no step of the history: every state the history holds moves as
  // the scene's parts did (pressed where none was hit, then dragged), so
  // 撤销 then takes back the step it names where the parts are shown.
  constexpr int nowhere = -1000000;
  for (auto& snap : undo_)
    for (auto& o : snap) {
      o->HitTest(nowhere, nowhere);
      o->SetMousePoint(float(PressPoint.x), float(PressPoint.y));
      o->Move(2, pan_to_.x, pan_to_.y);
    }
}

void Editor::bound_drag() {
  int width = 0, height = 0;
  if (!host_->image_size(width, height)) return;
  const TRect m = ReachableMoves(width, height, [&](auto&& take) {
    for (DrawObjectUnit* o : selection) take(*o);
  });
  drag_bounds_ = {PressPoint.x + m.Left, PressPoint.y + m.Top, PressPoint.x + m.Right, PressPoint.y + m.Bottom};
  // The point the pointer holds stays on the image too, where a press takes
  // the part again (a slanted part's box may reach the image where the part
  // does not).
  drag_bounds_.Left = std::max(drag_bounds_.Left, std::min(kKeep, PressPoint.x));
  drag_bounds_.Top = std::max(drag_bounds_.Top, std::min(kKeep, PressPoint.y));
  drag_bounds_.Right = std::min(drag_bounds_.Right, std::max(width - 1 - kKeep, PressPoint.x));
  drag_bounds_.Bottom = std::min(drag_bounds_.Bottom, std::max(height - 1 - kKeep, PressPoint.y));
}

void Editor::bound_handle() {
  int width = 0, height = 0;
  if (!host_->image_size(width, height)) return;
  handle_bounds_ = {std::min(kKeep, PressPoint.x), std::min(kKeep, PressPoint.y),
                    std::max(width - 1 - kKeep, PressPoint.x), std::max(height - 1 - kKeep, PressPoint.y)};
}

std::pair<int, int> Editor::handle_move(int x, int y) const {
  const TRect& b = handle_bounds_;
  if (selection.size() != 1 || (x >= b.Left && x <= b.Right && y >= b.Top && y <= b.Bottom)) return {x, y};
  // Past the edge: the handle goes there only if the part, so reshaped,
  // still has a piece on the image. The ends of an arc swing the whole arc
  // about its centre, and a lens or mirror let go past the edge was gone.
  std::unique_ptr<DrawObjectUnit> trial = selection.front()->Clone();
  if (!trial) return {x, y};
  trial->Move(1, x, y);
  if (trial->HitTestRect(b.Left, b.Top, b.Right, b.Bottom)) return {x, y};
  return {std::clamp(x, b.Left, b.Right), std::clamp(y, b.Top, b.Bottom)};
}

std::pair<int, int> Editor::within_drag_bounds(int x, int y) const {
  return {std::clamp(x, drag_bounds_.Left, drag_bounds_.Right), std::clamp(y, drag_bounds_.Top, drag_bounds_.Bottom)};
}

std::string Editor::selection_records() const {
  TMemoryStream s;
  for (DrawObjectUnit* o : selection) o->SaveShapeToStream(s);
  const std::vector<char>& bytes = s.Bytes();
  return std::string(bytes.begin(), bytes.end());
}

void Editor::MouseMove(bool left_held, int x, int y) {
  if (host_->board_visible()) {
    if (left_held) {
      host_->board_move(x, y);
      if (host_->board_stroking()) host_->refresh();
    }
    host_->take_board_cursor();
    return;
  }
  // A move without the left button: its release went elsewhere (to the
  // window a double click opened), so no other button ends that press.
  if (!left_held) left_held_ = false;
  if (prototype_) return tool_move(left_held, x, y);
  if (left_held && MousePressed && HitCode != 0) {
    std::tie(x, y) = HitCode == 1 ? handle_move(x, y) : within_drag_bounds(x, y);
    for (DrawObjectUnit* o : selection) o->Move(HitCode, x, y);
    host_->refresh();
  } else if (left_held && MousePressed) {
    if (MoveMode) {
      for (TLinkObjectUnit* n = w_.SceneList.Head(); n; n = n->Next)
        if (n->Object) n->Object->Move(2, x, y);
      pan_to_ = {x, y};
      host_->refresh();
    } else {
      draw_band(PressPoint.x, PressPoint.y, BandCorner.x, BandCorner.y);
      draw_band(PressPoint.x, PressPoint.y, x, y);
      BandCorner = {x, y};
    }
  }
  host_->pointer_at(x, y);
}

void Editor::MouseUp(MouseButton b, int x, int y) {
  if (host_->board_visible()) {
    if (b == MouseButton::left) host_->board_up(x, y);
    if (host_->board_stroking()) host_->refresh();
    return;
  }
  const bool left_release = b == MouseButton::left && left_held_;
  if (b == MouseButton::left) left_held_ = false;
  if (prototype_) return tool_up(left_release, x, y);
  if (left_release && MousePressed) {
    const bool moved = x != PressPoint.x && y != PressPoint.y;
    if (HitCode != 0) {
      // Any drag that changed the objects is recorded, also one straight
      // along one axis: otherwise Undo would step over it and lose it.
      if (selection_records() != pressed_records_) PushUndo();
    } else {
      if (MoveMode) pan_history();
      if (moved) {
        // The last band is drawn again (erasing it) before the redraw; a pan
        // selects what then lies in the rectangle it swept.
        if (!MoveMode) draw_band(PressPoint.x, PressPoint.y, BandCorner.x, BandCorner.y);
        if (SelectInRect(PressPoint.x, PressPoint.y, x, y)) HitCode = 100;
      }
    }
  }
  HitCode = 0;
  MousePressed = false;
  host_->refresh();
  host_->edit_commands_changed();
}

// ---- zoom ---------------------------------------------------------------------

namespace {

// Whether a document holding the parts scaled by the factor could be opened
// again: the scaled copies are written as the document writer writes them
// and read back record by record, in a world of their own, so nothing of the
// parts changes. `each` gives every part to its argument.
template <class EachPart>
bool ScaledPartsReadBack(World& w, TCanvas* canvas, float factor, EachPart each) {
  TMemoryStream s;
  w.Page.SaveToStream(w, s);
  each([&](const DrawObjectUnit& o) {
    std::unique_ptr<DrawObjectUnit> c = o.Clone();
    if (!c) return;
    c->Scale(float(w.AxisOrigin.x), float(w.AxisOrigin.y), factor);
    c->SaveToStream(s);
  });
  World scratch;
  TNewPage page;
  const std::vector<char>& bytes = s.Bytes();
  return ReadSceneRecords(scratch, canvas, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), page)
      .error.IsEmpty();
}

}  // namespace

void Editor::Zoom(float factor) {
  // Enlarging stops where a document could no longer hold the scene (an
  // object wider than any canvas, a coordinate beyond what the reader takes):
  // what is shown can always be saved and opened again. That holds for every
  // state the history can bring back too: a zoom is no step of its own, so
  // it changes the view of each of them, and 撤销 then takes back the step
  // it names at the size shown, not the zoom with it.
  const float cx = float(w_.AxisOrigin.x), cy = float(w_.AxisOrigin.y);
  auto scene = [&](auto&& take) {
    for (TLinkObjectUnit* n = w_.SceneList.Head(); n; n = n->Next)
      if (n->Object) take(*n->Object);
  };
  bool fits = ScaledPartsReadBack(w_, canvas_, factor, scene);
  for (std::size_t i = 0; fits && i < undo_.size(); ++i)
    fits = ScaledPartsReadBack(w_, canvas_, factor, [&](auto&& take) {
      for (const auto& o : undo_[i]) take(*o);
    });
  if (fits) {
    scene([&](DrawObjectUnit& o) { o.Scale(cx, cy, factor); });
    for (auto& snap : undo_)
      for (auto& o : snap) o->Scale(cx, cy, factor);
  }
  host_->refresh();
}

}  // namespace lenssim
