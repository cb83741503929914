#pragma once
// Further controls: speed buttons, track bars, status and tool bars, string
// grids and bevels.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/vcl/controls.h"
#include "platform/vcl/set.h"

class TBitmap;
class TCanvas;
class TStringGridDelegate;

// FixedRows or FixedCols that leave no scrollable row or column.
class EInvalidGrid : public Exception {
public:
  using Exception::Exception;
};

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// A flat tool button. Buttons with the same non-zero GroupIndex on one parent
// latch: clicking one puts it Down and the others up; with AllowAllUp a click
// on the button that is down puts it up again.
class TSpeedButton : public TControl {
public:
  explicit TSpeedButton(TComponent* owner);
  ~TSpeedButton() override;
  AnsiString GetText() const override { return caption_; }
  void SetText(AnsiString v) override;
  int GetGroupIndex() const { return group_; }
  void SetGroupIndex(int v);
  bool GetDown() const { return down_; }
  void SetDown(bool v);
  bool GetAllowAllUp() const { return allow_all_up_; }
  void SetAllowAllUp(bool v);
  bool GetFlat() const { return flat_; }
  void SetFlat(bool v);
  TButtonLayout GetLayout() const { return layout_; }
  void SetLayout(TButtonLayout l);
  VCL_PROP(TSpeedButton, int, GroupIndex);
  VCL_PROP(TSpeedButton, bool, Down);
  VCL_PROP(TSpeedButton, bool, AllowAllUp);
  VCL_PROP(TSpeedButton, bool, Flat);
  VCL_PROP(TSpeedButton, TButtonLayout, Layout);
  // The picture shown on the button; white-free copies are not made, the
  // bottom-left pixel's colour is drawn transparent as on the original platform.
  TBitmap* const Glyph;
  // Shows the glyph again after it was drawn on or loaded.
  void GlyphChanged();
  // Latches as described above, then runs OnClick.
  void Click() override;
  // A speed button never takes the keys, unless a dialog whose commands are
  // speed buttons lets Tab reach them: then Space presses the one with the keys.
  void SetTabStop(bool v);

private:
  void ShowDown();
  AnsiString caption_;
  int group_ = 0;
  bool down_ = false, allow_all_up_ = false, flat_ = false;
  TButtonLayout layout_ = blGlyphLeft;
};

enum TTrackBarOrientation { trHorizontal, trVertical };

class TTrackBar : public TWinControl {
public:
  explicit TTrackBar(TComponent* owner);
  int GetMin() const;
  void SetMin(int v);
  int GetMax() const;
  void SetMax(int v);
  int GetPosition() const;
  void SetPosition(int v);
  int GetFrequency() const { return frequency_; }
  void SetFrequency(int v);
  TTrackBarOrientation GetOrientation() const { return orientation_; }
  void SetOrientation(TTrackBarOrientation o);
  VCL_PROP(TTrackBar, int, Min);
  VCL_PROP(TTrackBar, int, Max);
  VCL_PROP(TTrackBar, int, Position);
  VCL_PROP(TTrackBar, int, Frequency);
  VCL_PROP(TTrackBar, TTrackBarOrientation, Orientation);
  // Runs whenever Position changes, by the user or the program.
  TNotifyEvent OnChange;

private:
  int frequency_ = 1;
  TTrackBarOrientation orientation_ = trHorizontal;
};

enum TScrollBarKind { sbHorizontal, sbVertical };
// What the user did to a scroll bar: an arrow (line), the track beside the
// thumb (page), a drag of the thumb (track, then position at its release),
// Home / End (top, bottom), and the end of it all.
enum TScrollCode { scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll };
// The handler may change the position the bar is about to take.
using TScrollEvent = std::function<void(TObject* sender, TScrollCode code, int& position)>;

// A stand-alone scroll bar. OnChange runs at every change of Position, by the
// user or the program, also when the handler itself sets a new position.
class TScrollBar : public TWinControl {
public:
  explicit TScrollBar(TComponent* owner);
  int GetMin() const;
  void SetMin(int v);
  int GetMax() const;
  void SetMax(int v);
  int GetPosition() const;
  void SetPosition(int v);
  TScrollBarKind GetKind() const { return kind_; }
  void SetKind(TScrollBarKind k);
  VCL_PROP(TScrollBar, int, Min);
  VCL_PROP(TScrollBar, int, Max);
  VCL_PROP(TScrollBar, int, Position);
  VCL_PROP(TScrollBar, TScrollBarKind, Kind);
  TNotifyEvent OnChange;

  // The steps of an arrow and of a click beside the thumb (1 and 1 at first).
  int GetSmallChange() const;
  void SetSmallChange(int v);
  int GetLargeChange() const;
  void SetLargeChange(int v);
  VCL_PROP(TScrollBar, int, SmallChange);
  VCL_PROP(TScrollBar, int, LargeChange);
  // Sets the range and then the position, kept inside it.
  void SetParams(int position, int min, int max);
  // Runs for every move the user makes, before Position takes it.
  TScrollEvent OnScroll;

private:
  TScrollBarKind kind_ = sbHorizontal;
  void WireScroll();
};

class TStatusBar;

class TStatusPanel {
public:
  TStatusPanel(TStatusBar* bar, int index) : bar_(bar), index_(index) {}
  AnsiString GetText() const;
  void SetText(AnsiString v);
  int GetWidth() const;
  void SetWidth(int v);
  VCL_PROP(TStatusPanel, AnsiString, Text);
  VCL_PROP(TStatusPanel, int, Width);

private:
  TStatusBar* bar_;
  int index_;
};

class TStatusPanels {
public:
  explicit TStatusPanels(TStatusBar* bar) : bar_(bar), Items(this) {}
  TStatusPanel* Add();
  void Clear();
  int GetCount() const { return static_cast<int>(panels_.size()); }
  VCL_RO_PROP(TStatusPanels, int, Count);
  // Panels->Items[i]->Text = "...".
  class ItemList {
  public:
    explicit ItemList(TStatusPanels* p) : p_(p) {}
    TStatusPanel* operator[](int i) const;

  private:
    TStatusPanels* p_;
  };

private:
  friend class TStatusBar;
  TStatusBar* bar_;
  std::vector<std::unique_ptr<TStatusPanel>> panels_;

public:
  const ItemList Items;
};

// A status line at the bottom of its form (Align alBottom) with panels of
// given widths; SimplePanel shows SimpleText across the whole bar.
class TStatusBar : public TWinControl {
public:
  explicit TStatusBar(TComponent* owner);
  ~TStatusBar() override;
  TStatusPanels* const Panels;
  bool GetSimplePanel() const { return simple_; }
  void SetSimplePanel(bool v);
  AnsiString GetSimpleText() const { return simple_text_; }
  void SetSimpleText(AnsiString v);
  VCL_PROP(TStatusBar, bool, SimplePanel);
  VCL_PROP(TStatusBar, AnsiString, SimpleText);
  std::vector<AnsiString> GetTexts(TTextKind kind) const override;
  void SetTexts(TTextKind kind, const std::vector<AnsiString>& texts) override;

  // Used by the panels.
  AnsiString PanelText(int i) const { return texts_.at(static_cast<std::size_t>(i)); }
  void SetPanelText(int i, AnsiString v);
  int PanelWidth(int i) const { return widths_.at(static_cast<std::size_t>(i)); }
  void SetPanelWidth(int i, int w);
  void PanelAdded();
  void PanelsCleared();
  // The last panel keeps reaching the bar's right end as the bar is resized.
  void DispatchResize() override;

private:
  void Layout();
  std::vector<AnsiString> texts_;
  std::vector<int> widths_;
  bool simple_ = false;
  AnsiString simple_text_;
};

// A bar along the top of its form (Align alTop) that lines its controls up
// from left to right in the order they were put on it.
class TToolBar : public TWinControl {
public:
  explicit TToolBar(TComponent* owner);
  int GetButtonWidth() const { return button_width_; }
  void SetButtonWidth(int v) { button_width_ = v; }
  int GetButtonHeight() const { return button_height_; }
  void SetButtonHeight(int v) { button_height_ = v; }
  bool GetFlat() const { return flat_; }
  void SetFlat(bool v) { flat_ = v; }
  bool GetShowCaptions() const { return show_captions_; }
  void SetShowCaptions(bool v) { show_captions_ = v; }
  VCL_PROP(TToolBar, int, ButtonWidth);
  VCL_PROP(TToolBar, int, ButtonHeight);
  VCL_PROP(TToolBar, bool, Flat);
  VCL_PROP(TToolBar, bool, ShowCaptions);
  // Lines the controls up again (after one was added, shown or resized).
  void Arrange();
  void Realign() override { Arrange(); }
  void DispatchResize() override;

private:
  int button_width_ = 23, button_height_ = 22;
  bool flat_ = true, show_captions_ = false;
};

enum TGridOption {
  goFixedVertLine,
  goFixedHorzLine,
  goVertLine,
  goHorzLine,
  goRangeSelect,
  goDrawFocusSelected,
  goRowSizing,
  goColSizing,
  goRowMoving,
  goColMoving,
  goEditing,
  goTabs,
  goRowSelect,
  goAlwaysShowEditor,
  goThumbTracking
};

using TSelectCellEvent = std::function<void(TObject* sender, int col, int row, bool& can_select)>;

// How a cell is being drawn: the current cell is selected, and focused too
// while the grid has the focus; heading cells are fixed.
enum TGridDrawStateItem { gdSelected, gdFocused, gdFixed };
using TGridDrawState = TSet<TGridDrawStateItem>;
using TDrawCellEvent = std::function<void(TObject* sender, int col, int row, TRect rect, TGridDrawState state)>;

// The in-place editor a cell gets when editing starts: a line of text, a
// line with an ellipsis button at its right end (read-only: the button alone
// over the drawn cell), or a list to pick from.
struct TCellEditStyle {
  enum Kind { Text, Ellipsis, PickList };
  Kind kind = Text;
  bool read_only = false;
  std::vector<AnsiString> picks;
};

// A grid of text cells; the first FixedRows rows and FixedCols columns are
// headings. Cells(col, row) reads and writes a cell.
class TStringGrid : public TWinControl {
public:
  explicit TStringGrid(TComponent* owner);
  ~TStringGrid() override;
  int GetColCount() const { return cols_; }
  void SetColCount(int n);
  int GetRowCount() const { return rows_; }
  void SetRowCount(int n);
  int GetFixedRows() const { return fixed_rows_; }
  void SetFixedRows(int n);
  int GetFixedCols() const { return fixed_cols_; }
  void SetFixedCols(int n);
  int GetCol() const { return col_; }
  void SetCol(int c);
  int GetRow() const { return row_; }
  void SetRow(int r);
  int GetDefaultColWidth() const { return default_col_width_; }
  void SetDefaultColWidth(int w);
  int GetDefaultRowHeight() const { return default_row_height_; }
  void SetDefaultRowHeight(int h);
  bool GetEditing() const { return editing_; }
  void SetEditing(bool v);  // goEditing
  // goAlwaysShowEditor: the current cell's editor opens as the grid takes the
  // focus and stays open when the focus goes elsewhere.
  bool GetAlwaysShowEditor() const { return always_show_editor_; }
  void SetAlwaysShowEditor(bool v) { always_show_editor_ = v; }
  VCL_PROP(TStringGrid, int, ColCount);
  VCL_PROP(TStringGrid, int, RowCount);
  VCL_PROP(TStringGrid, int, FixedRows);
  VCL_PROP(TStringGrid, int, FixedCols);
  VCL_PROP(TStringGrid, int, Col);
  VCL_PROP(TStringGrid, int, Row);
  VCL_PROP(TStringGrid, int, DefaultColWidth);
  VCL_PROP(TStringGrid, int, DefaultRowHeight);
  VCL_PROP(TStringGrid, bool, Editing);
  VCL_PROP(TStringGrid, bool, AlwaysShowEditor);

  AnsiString GetCell(int col, int row) const;
  void SetCell(int col, int row, AnsiString text);
  class CellRef {
  public:
    CellRef(TStringGrid* g, int c, int r) : g_(g), c_(c), r_(r) {}
    operator AnsiString() const { return g_->GetCell(c_, r_); }
    AnsiString get() const { return g_->GetCell(c_, r_); }
    CellRef& operator=(const AnsiString& v) {
      g_->SetCell(c_, r_, v);
      return *this;
    }
    CellRef& operator=(const CellRef& o) { return *this = o.get(); }

  private:
    TStringGrid* g_;
    int c_, r_;
  };
  // StringGrid1->Cells(1, 2) = "x";  AnsiString s = StringGrid1->Cells(1, 2);
  CellRef Cells(int col, int row) { return CellRef(this, col, row); }
  AnsiString Cells(int col, int row) const { return GetCell(col, row); }
  int ColWidths(int col) const;
  void SetColWidths(int col, int w);

  // Asked before the current cell moves (by the user or Col/Row); a handler
  // that clears can_select keeps the current cell.
  TSelectCellEvent OnSelectCell;
  // The user edited a cell's text.
  std::function<void(TObject* sender, int col, int row, const AnsiString& value)> OnSetEditText;

  // The toolkit's current cell moved to (col, row); returns whether it may.
  bool DispatchSelectCell(int col, int row);
  void DispatchEdited(int col, int row, const AnsiString& text);

  // Called after the grid has drawn a cell, with the cell's rectangle in
  // the grid's client coordinates; what the handler paints on Canvas inside
  // the rectangle is shown in the cell.
  TDrawCellEvent OnDrawCell;
  // The grid's drawing surface, in client coordinates. During OnDrawCell it
  // holds the cell as the grid drew it, with the brush set to the cell's
  // background and the font to the grid's. Shapes, fills and text painted on
  // it at other times (from a timer, say) show over the cells and their
  // in-place editor until those cells are drawn again.
  TCanvas* GetCanvas() const;
  VCL_RO_PROP(TStringGrid, TCanvas*, Canvas);
  // The cell's rectangle in client coordinates (grid lines excluded); empty
  // when the cell is scrolled out of view.
  TRect CellRect(int col, int row) const;
  // Draws the cell again (the grid's drawing, then OnDrawCell).
  void InvalidateCell(int col, int row);
  // Opens the current cell's in-place editor as a click on it would.
  void ShowEditor();
  // Width of the area the cells are shown in (scroll bars excluded).
  int CellsAreaWidth() const;
  // The toolkit's side of Canvas (grid_cells_p.h).
  struct Surface;

protected:
  // Whether the user may open an editor on the cell (goEditing, not fixed).
  virtual bool CellEditable(int col, int row) const;
  virtual TCellEditStyle CellEditStyle(int col, int row) const;
  // The cell's text changed in its editor (Cells already holds it).
  virtual void CellEdited(int /*col*/, int /*row*/, const AnsiString& /*text*/) {}
  // The ellipsis button of the cell's editor was pressed.
  virtual void EditButtonPressed(int /*col*/, int /*row*/) {}
  // Shows the cells' texts and editing flags again (after CellEditable changed).
  void Shape();
  // Closes the open in-place editor without taking its text: the program
  // fills the cells anew.
  void CloseEditor();

private:
  friend class TStringGridDelegate;
  void ShowCell(int col, int row);
  // A row or column count changed: the current cell stays inside the grid.
  void Resized();
  mutable std::unique_ptr<Surface> surface_;
  int cols_ = 5, rows_ = 5, fixed_rows_ = 1, fixed_cols_ = 1;
  int col_ = 1, row_ = 1;
  int default_col_width_ = 64, default_row_height_ = 24;
  bool editing_ = false;
  bool always_show_editor_ = false;
  bool syncing_ = false;
  std::map<std::pair<int, int>, AnsiString> cells_;
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

// A line or frame that separates groups of controls.
class TBevel : public TControl {
public:
  explicit TBevel(TComponent* owner);
  TBevelShape GetShape() const { return shape_; }
  void SetShape(TBevelShape s);
  VCL_PROP(TBevel, TBevelShape, Shape);

private:
  TBevelShape shape_ = bsBox;
};
