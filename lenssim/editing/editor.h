#pragma once
// The optics editor's own state beside the document: the selection, the
// clipboard, the undo history, the armed tool's prototype, the run and move
// modes and the mouse fields, and the editing operations on the world's
// scene. The window forwards its commands and mouse events here; what the
// editor asks back (a redraw, the status read-out, the drawing board) goes
// through EditorHost.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lenssim/model/draw_object_unit.h"
#include "lenssim/model/world.h"
#include "platform/vcl/graphics.h"

namespace lenssim {

class EditorHost {
public:
  virtual ~EditorHost() = default;
  // RefreshScene: the full redraw (rays too in run mode).
  virtual void refresh() {}
  // The pointer's image coordinates for the status bar.
  virtual void pointer_at(int /*x*/, int /*y*/) {}
  // The enabling of the edit and undo commands may have changed.
  virtual void edit_commands_changed() {}
  // A creation ended: the parts box shows the arrow again.
  virtual void arrow_down() {}
  // The drawing board: while it is shown the mouse goes to it.
  virtual bool board_visible() const { return false; }
  virtual void board_down(int /*x*/, int /*y*/) {}
  virtual void board_move(int /*x*/, int /*y*/) {}
  virtual void board_up(int /*x*/, int /*y*/) {}
  virtual bool board_stroking() const { return false; }
  virtual void close_board() {}
  // The drawing image takes the board's cursor when it shows another.
  virtual void take_board_cursor() {}
  // The drawing image's size: what the user can reach without panning.
  // False when there is no image (the parts may then go anywhere).
  virtual bool image_size(int& /*width*/, int& /*height*/) const { return false; }
};

enum class MouseButton { left, right, middle };

class Editor {
public:
  static constexpr int UndoLimit = 30;

  Editor(World& w, TCanvas* canvas);
  ~Editor();
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;

  void set_host(EditorHost* host) { host_ = host ? host : &null_host_; }

  // ResetDocument's part: empty selection, clipboard, undo and prototype,
  // selection mode, run mode off, mouse fields cleared.
  void Reset();

  // ---- selection ----------------------------------------------------------
  std::vector<DrawObjectUnit*> selection;
  bool IsSelected(const DrawObjectUnit* o) const;
  void Select(DrawObjectUnit* o);  // the selection becomes this object alone
  void ClearSelection();
  // Selects the visible objects lying inside the rectangle; true when any.
  bool SelectInRect(int x1, int y1, int x2, int y2);

  // ---- clipboard ------------------------------------------------------------
  std::vector<std::unique_ptr<DrawObjectUnit>> clipboard;
  TPoint CopyPoint{0, 0};
  bool CanCopy() const;
  bool CanPaste() const { return !clipboard.empty(); }
  bool CanDelete() const;
  void Copy();
  void Cut();
  // Clones of the clipboard, moved by the distance from the copy's press
  // point to the last press, appended and selected.
  void Paste();
  void Delete();

  // ---- undo -------------------------------------------------------------------
  // A snapshot of the scene after a change; the redo tail goes first, the
  // oldest entry only while the list is still full. Marks the page unsaved.
  void PushUndo();
  bool CanUndo() const { return position_ > 0; }
  bool CanRedo() const { return position_ + 1 < int(undo_.size()); }
  void Undo();
  void Redo();
  int UndoCount() const { return int(undo_.size()); }
  // The page's line width of every part reaches the states the history
  // holds too: a page setting is no step of the history, so 撤销 must not
  // bring the parts back in a width the page no longer says.
  void SetLineWidthOfHistory(int width);

  // ---- tools ------------------------------------------------------------------
  // Arms a drag tool: the next press and drag on the image creates one object.
  void ArmTool(const AnsiString& type_name, bool close_board = true);
  // Places an object of the class at once where its constructor puts it.
  void PlaceNow(const AnsiString& type_name);
  // Back to selection mode, dropping an armed prototype.
  void Arrow();
  // Esc: an armed tool is given up, also while its part is being drawn out
  // (the part so far disappears); the arrow is the tool again. Returns
  // whether there was a tool to give up.
  bool GiveUpTool();
  bool ToolArmed() const { return prototype_ != nullptr; }
  DrawObjectUnit* Prototype() const { return prototype_.get(); }
  void SetMoveMode(bool on) { MoveMode = on; }

  // ---- mouse ------------------------------------------------------------------
  void MouseDown(MouseButton b, int x, int y);
  void MouseMove(bool left_held, int x, int y);
  void MouseUp(MouseButton b, int x, int y);

  // ---- zoom, run --------------------------------------------------------------
  void Zoom(float factor);
  bool RunMode = false;
  bool MoveMode = false;
  bool MousePressed = false;
  int HitCode = 0;
  TPoint PressPoint{0, 0};
  TPoint BandCorner{0, 0};

private:
  std::vector<std::unique_ptr<DrawObjectUnit>> snapshot() const;
  void restore(const std::vector<std::unique_ptr<DrawObjectUnit>>& snap);
  // Forgets a press of the mouse on the image: its moves and release do
  // nothing more, and a part it was drawing out is given up.
  void end_press();
  void draw_band(int x1, int y1, int x2, int y2);
  void tool_down(MouseButton b, int x, int y);
  void tool_move(bool left_held, int x, int y);
  void tool_up(bool left_release, int x, int y);
  // A pan ended: the states the history holds take the same move.
  void pan_history();
  // The records of the selected objects, to tell whether a drag changed them.
  std::string selection_records() const;
  // Where the pointer may go while a press drags the selected parts whole:
  // no further than keeps a piece of every one of them on the drawing image,
  // so that none is dropped where it cannot be taken hold of again.
  void bound_drag();
  // The image, as far inside its edges as a dragged part's held point:
  // where a handle is kept when the part would otherwise leave the image.
  void bound_handle();
  std::pair<int, int> handle_move(int x, int y) const;
  std::pair<int, int> within_drag_bounds(int x, int y) const;
  // The move (dx, dy) of the pasted copies, shortened as far as it would
  // take one of them off the drawing image.
  TPoint paste_offset(int dx, int dy) const;

  World& w_;
  TCanvas* canvas_;
  EditorHost null_host_;
  EditorHost* host_ = &null_host_;
  std::unique_ptr<DrawObjectUnit> prototype_;
  std::vector<std::vector<std::unique_ptr<DrawObjectUnit>>> undo_;
  int position_ = -1;
  // A left press on the image is held (its release has not come).
  bool left_held_ = false;
  // The selection's records at the press that began a drag of it.
  std::string pressed_records_;
  // Where a pan in the move mode last moved the scene to.
  TPoint pan_to_{0, 0};
  // The pointer's bounds while a press drags (bound_drag), edges included.
  static constexpr int kUnbounded = 1 << 26;
  TRect drag_bounds_{-kUnbounded, -kUnbounded, kUnbounded, kUnbounded};
  TRect handle_bounds_{-kUnbounded, -kUnbounded, kUnbounded, kUnbounded};
};

}  // namespace lenssim
