#include "platform/vcl/controls_extra.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QSlider>
#include <QTableWidget>
#include <QToolButton>

#include "platform/vcl/application.h"
#include "platform/vcl/controls_p.h"
#include "platform/vcl/grid_cells_p.h"
#include "platform/vcl/grid_frozen_cells_p.h"

namespace {

template <class W>
W* WidgetAs(const TControl* c) {
  return static_cast<W*>(c->Impl()->widget.data());
}

}  // namespace

// ---- TSpeedButton -----------------------------------------------------------

TSpeedButton::TSpeedButton(TComponent* owner) : TControl(owner), Glyph(new TBitmap) {
  auto* w = new ControlWidget<QToolButton>(this);
  w->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // A speed button is drawn on its parent and never takes the focus: the
  // keys stay with the window, and arrows do not walk from button to button.
  w->setFocusPolicy(Qt::NoFocus);
  AttachWidget(this, w);
  QObject::connect(w, &QToolButton::clicked, [this] { Click(); });
  Glyph->OnChange = [this](TObject*) { GlyphChanged(); };
  SetBounds(0, 0, 23, 22);
}

TSpeedButton::~TSpeedButton() { delete Glyph; }

void TSpeedButton::SetTabStop(bool v) {
  if (QWidget* w = Impl()->widget) w->setFocusPolicy(v ? Qt::StrongFocus : Qt::NoFocus);
}

void TSpeedButton::SetText(AnsiString v) {
  caption_ = std::move(v);
  WidgetAs<QToolButton>(this)->setText(ToQ(caption_));
  SetLayout(layout_);
}

void TSpeedButton::GlyphChanged() {
  auto* w = WidgetAs<QToolButton>(this);
  if (Glyph->Empty()) {
    w->setIcon(QIcon());
  } else {
    // The bottom-left pixel's colour is the glyph's background.
    std::uint32_t key = Glyph->Row(Glyph->Height() - 1)[0];
    QImage img = ToQImage(*Glyph, &key);
    w->setIcon(QIcon(QPixmap::fromImage(img)));
    w->setIconSize(img.size());
  }
  SetLayout(layout_);
}

void TSpeedButton::SetLayout(TButtonLayout l) {
  layout_ = l;
  auto* w = WidgetAs<QToolButton>(this);
  if (caption_.IsEmpty()) w->setToolButtonStyle(Qt::ToolButtonIconOnly);
  else if (Glyph->Empty()) w->setToolButtonStyle(Qt::ToolButtonTextOnly);
  else if (l == blGlyphTop || l == blGlyphBottom) w->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  else w->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

void TSpeedButton::SetGroupIndex(int v) {
  group_ = v;
  if (!group_) down_ = false;
  ShowDown();
}

void TSpeedButton::SetDown(bool v) {
  if (group_ == 0) v = false;  // only grouped buttons latch
  if (v == down_) return;
  // Without AllowAllUp a group keeps its button down until another goes down.
  if (!v && !allow_all_up_) return;
  down_ = v;
  if (v) {
    if (TWinControl* p = GetParent())
      for (int i = 0; i < p->GetControlCount(); ++i)
        if (auto* b = dynamic_cast<TSpeedButton*>(p->Controls(i)); b && b != this && b->group_ == group_ && b->down_) {
          b->down_ = false;
          b->ShowDown();
        }
  }
  ShowDown();
}

void TSpeedButton::SetAllowAllUp(bool v) {
  allow_all_up_ = v;
  if (TWinControl* p = GetParent())
    for (int i = 0; i < p->GetControlCount(); ++i)
      if (auto* b = dynamic_cast<TSpeedButton*>(p->Controls(i)); b && b->group_ == group_) b->allow_all_up_ = v;
}

void TSpeedButton::SetFlat(bool v) {
  flat_ = v;
  WidgetAs<QToolButton>(this)->setAutoRaise(v);
}

void TSpeedButton::ShowDown() {
  auto* w = WidgetAs<QToolButton>(this);
  w->setCheckable(group_ != 0);
  w->setChecked(down_);
}

void TSpeedButton::Click() {
  if (!GetEnabled()) return;
  if (group_ != 0) {
    if (down_ && allow_all_up_) {
      down_ = false;
      ShowDown();
    } else {
      SetDown(true);
    }
  }
  ShowDown();  // the toolkit toggled its own state; ours holds
  TControl::Click();
}

// ---- TTrackBar --------------------------------------------------------------

TTrackBar::TTrackBar(TComponent* owner) : TWinControl(owner) {
  auto* w = new ControlWidget<QSlider>(this, Qt::Horizontal);
  w->setRange(0, 10);
  w->setTickPosition(QSlider::TicksBelow);
  AttachWidget(this, w);
  QObject::connect(w, &QSlider::valueChanged, [this] {
    if (OnChange) Application->Guard([&] { OnChange(this); });
  });
  SetBounds(0, 0, 150, 45);
}

int TTrackBar::GetMin() const { return WidgetAs<QSlider>(this)->minimum(); }
void TTrackBar::SetMin(int v) { WidgetAs<QSlider>(this)->setMinimum(v); }
int TTrackBar::GetMax() const { return WidgetAs<QSlider>(this)->maximum(); }
void TTrackBar::SetMax(int v) { WidgetAs<QSlider>(this)->setMaximum(v); }
int TTrackBar::GetPosition() const { return WidgetAs<QSlider>(this)->value(); }
void TTrackBar::SetPosition(int v) { WidgetAs<QSlider>(this)->setValue(v); }

// ---- TScrollBar -------------------------------------------------------------

int TScrollBar::GetMin() const { return WidgetAs<QScrollBar>(this)->minimum(); }
void TScrollBar::SetMin(int v) { WidgetAs<QScrollBar>(this)->setMinimum(v); }
int TScrollBar::GetMax() const { return WidgetAs<QScrollBar>(this)->maximum(); }
void TScrollBar::SetMax(int v) { WidgetAs<QScrollBar>(this)->setMaximum(v); }
int TScrollBar::GetPosition() const { return WidgetAs<QScrollBar>(this)->value(); }
void TScrollBar::SetPosition(int v) { WidgetAs<QScrollBar>(this)->setValue(v); }

void TScrollBar::SetKind(TScrollBarKind k) {
  kind_ = k;
  WidgetAs<QScrollBar>(this)->setOrientation(k == sbVertical ? Qt::Vertical : Qt::Horizontal);
  // Right and End go towards Max on a horizontal bar, Down and End on a
  // vertical one.
  WidgetAs<QScrollBar>(this)->setInvertedControls(k == sbVertical);
}

void TTrackBar::SetFrequency(int v) {
  frequency_ = v;
  WidgetAs<QSlider>(this)->setTickInterval(std::max(1, v));
}

void TTrackBar::SetOrientation(TTrackBarOrientation o) {
  orientation_ = o;
  WidgetAs<QSlider>(this)->setOrientation(o == trVertical ? Qt::Vertical : Qt::Horizontal);
}

// ---- TStatusBar -------------------------------------------------------------

AnsiString TStatusPanel::GetText() const { return bar_->PanelText(index_); }
void TStatusPanel::SetText(AnsiString v) { bar_->SetPanelText(index_, std::move(v)); }
int TStatusPanel::GetWidth() const { return bar_->PanelWidth(index_); }
void TStatusPanel::SetWidth(int v) { bar_->SetPanelWidth(index_, v); }

TStatusPanel* TStatusPanels::Add() {
  panels_.push_back(std::make_unique<TStatusPanel>(bar_, GetCount()));
  bar_->PanelAdded();
  return panels_.back().get();
}

void TStatusPanels::Clear() {
  panels_.clear();
  bar_->PanelsCleared();
}

TStatusPanel* TStatusPanels::ItemList::operator[](int i) const {
  if (i < 0 || i >= p_->GetCount()) throw ERangeError("List index out of bounds (" + std::to_string(i) + ")");
  return p_->panels_[static_cast<std::size_t>(i)].get();
}

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner), Panels(new TStatusPanels(this)) {
  auto* w = new ControlWidget<QFrame>(this);
  w->setFrameStyle(QFrame::NoFrame);
  AttachWidget(this, w);
  SetBounds(0, 0, 200, 19);
  SetAlign(alBottom);
}

TStatusBar::~TStatusBar() { delete Panels; }

void TStatusBar::PanelAdded() {
  texts_.emplace_back();
  widths_.push_back(50);
  auto* label = new QLabel(WidgetAs<QFrame>(this));
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->show();
  Layout();
}

void TStatusBar::PanelsCleared() {
  texts_.clear();
  widths_.clear();
  for (QLabel* l : WidgetAs<QFrame>(this)->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) delete l;
  Layout();
}

void TStatusBar::SetPanelText(int i, AnsiString v) {
  texts_.at(static_cast<std::size_t>(i)) = std::move(v);
  Layout();
}

void TStatusBar::SetPanelWidth(int i, int w) {
  widths_.at(static_cast<std::size_t>(i)) = w;
  Layout();
}

void TStatusBar::SetSimplePanel(bool v) {
  simple_ = v;
  Layout();
}

void TStatusBar::SetSimpleText(AnsiString v) {
  simple_text_ = std::move(v);
  Layout();
}

void TStatusBar::Layout() {
  auto* w = WidgetAs<QFrame>(this);
  const QList<QLabel*> labels = w->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
  int x = 0;
  for (int i = 0; i < labels.size(); ++i) {
    QLabel* l = labels[i];
    if (simple_) {
      l->setVisible(i == 0);
      l->setText(ToQ(simple_text_));
      l->setGeometry(0, 0, w->width(), w->height());
      continue;
    }
    l->setVisible(true);
    l->setText(ToQ(texts_[static_cast<std::size_t>(i)]));
    // The last panel takes the rest of the bar.
    const int width = i + 1 == labels.size() ? std::max(widths_[static_cast<std::size_t>(i)], w->width() - x)
                                             : widths_[static_cast<std::size_t>(i)];
    l->setGeometry(x, 0, width, w->height());
    x += width;
  }
}

void TStatusBar::DispatchResize() {
  Layout();
  TWinControl::DispatchResize();
}

std::vector<AnsiString> TStatusBar::GetTexts(TTextKind kind) const {
  if (kind == TTextKind::Caption) return {};
  return TWinControl::GetTexts(kind);
}

void TStatusBar::SetTexts(TTextKind kind, const std::vector<AnsiString>& texts) {
  if (kind != TTextKind::Caption) TWinControl::SetTexts(kind, texts);
}

// ---- TToolBar ---------------------------------------------------------------

TToolBar::TToolBar(TComponent* owner) : TWinControl(owner) {
  auto* w = new ControlWidget<QFrame>(this);
  AttachWidget(this, w);
  SetBounds(0, 0, 200, 29);
  SetAlign(alTop);
}

void TToolBar::Arrange() {
  int x = 0;
  for (int i = 0; i < GetControlCount(); ++i) {
    TControl* c = Controls(i);
    if (!c->GetVisible()) continue;
    c->SetBounds(x, 0, c->GetWidth(), c->GetHeight());
    x += c->GetWidth();
  }
}

void TToolBar::DispatchResize() {
  Arrange();
  TWinControl::DispatchResize();
}

// ---- TStringGrid ------------------------------------------------------------

namespace {

class GridWidget : public ControlWidget<QTableWidget> {
public:
  explicit GridWidget(TStringGrid* g) : ControlWidget<QTableWidget>(g), grid_(g) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A text longer than its cell is cut at the cell's edge, as the desktop
    // grid draws it, not ended with "...".
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    frozen_ = new FrozenGridCells(
        this, [this] { return grid_ ? grid_->FixedRows : 0; }, [this] { return grid_ ? grid_->FixedCols : 0; });
  }
  // The grid control goes before its widget.
  void Detach() { grid_ = nullptr; }

  // A cell brought into sight stands clear of the heading rows and columns,
  // which stay over the top and left of the cells once those have scrolled
  // away: scrolled to the top, a row chosen above the view lay under them.
  void scrollTo(const QModelIndex& index, ScrollHint hint) override {
    ControlWidget<QTableWidget>::scrollTo(index, hint);
    if (!grid_ || !index.isValid()) return;
    const int fixed_rows = grid_->FixedRows, fixed_cols = grid_->FixedCols;
    int top = 0, left = 0;
    for (int r = 0; r < fixed_rows && r < rowCount(); ++r) top += rowHeight(r);
    for (int c = 0; c < fixed_cols && c < columnCount(); ++c) left += columnWidth(c);
    QScrollBar* v = verticalScrollBar();
    if (index.row() >= fixed_rows)
      while (v->value() > v->minimum() && visualRect(index).top() < top) v->setValue(v->value() - 1);
    QScrollBar* h = horizontalScrollBar();
    if (index.column() >= fixed_cols)
      while (h->value() > h->minimum() && visualRect(index).left() < left) h->setValue(h->value() - 1);
  }

protected:
  // A grid never jumps to the row whose text begins with the letters typed:
  // a key is the current cell's (a read-only cell's editor lets printable
  // keys through to the grid, which would have moved on to another row and
  // had the next key overwrite it).
  void keyboardSearch(const QString&) override {}
  // A click on the current cell opens its editor at once, as on a cell not
  // yet current, where the toolkit would wait out the double-click time and
  // take the keys typed meanwhile for a search.
  void mousePressEvent(QMouseEvent* e) override {
    const QModelIndex at = indexAt(e->position().toPoint());
    clicked_current_ = e->button() == Qt::LeftButton && at.isValid() && at == currentIndex() && state() != EditingState;
    ControlWidget<QTableWidget>::mousePressEvent(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    ControlWidget<QTableWidget>::mouseReleaseEvent(e);
    const QModelIndex at = indexAt(e->position().toPoint());
    // The editor a value list keeps shown may be open on it by now: then
    // there is nothing to open, and nothing to say of it.
    if (clicked_current_ && at == currentIndex() && editTriggers() != NoEditTriggers && state() != EditingState)
      edit(at, AllEditTriggers, nullptr);
    clicked_current_ = false;
  }

  // A grid that always shows its editor opens it on the current cell as it
  // takes the focus; a cell that has one already, or none to open, is left
  // as it is without a word.
  void focusInEvent(QFocusEvent* e) override {
    ControlWidget<QTableWidget>::focusInEvent(e);
    if (grid_ && grid_->AlwaysShowEditor && editTriggers() != NoEditTriggers && state() != EditingState &&
        currentIndex().isValid())
      edit(currentIndex(), AllEditTriggers, nullptr);
  }
  void resizeEvent(QResizeEvent* e) override {
    ControlWidget<QTableWidget>::resizeEvent(e);
    frozen_->Follow();
  }
  void rowsInserted(const QModelIndex& parent, int start, int end) override {
    ControlWidget<QTableWidget>::rowsInserted(parent, start, end);
    frozen_->Follow();
  }

private:
  TStringGrid* grid_;
  FrozenGridCells* frozen_;
  bool clicked_current_ = false;
};

// Every way into a cell's editor but the delayed one after a click on the
// current cell, which the grid opens itself.
constexpr QAbstractItemView::EditTriggers EDITING_TRIGGERS =
    QAbstractItemView::AllEditTriggers & ~QAbstractItemView::EditTriggers(QAbstractItemView::SelectedClicked);

}  // namespace

TStringGrid::TStringGrid(TComponent* owner) : TWinControl(owner) {
  auto* w = new GridWidget(this);
  AttachWidget(this, w);
  SetCaptionTranslatable(false);
  w->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab leaves the grid for the next field; the arrow keys move between cells.
  w->setTabKeyNavigation(false);
  w->setItemDelegate(new TStringGridDelegate(this, w));
  QObject::connect(w, &QTableWidget::currentCellChanged, [this, w](int row, int col, int prev_row, int prev_col) {
    if (syncing_ || row < 0 || col < 0) return;
    // The widget takes a current cell of its own when it is first focused
    // (the top left one, a fixed cell): the grid stays on its cell, and the
    // cell it already stands on is no new selection.
    if (row < fixed_rows_ || col < fixed_cols_) {
      syncing_ = true;
      w->setCurrentCell(row_, col_);
      syncing_ = false;
      return;
    }
    if (row == row_ && col == col_) return;
    if (!DispatchSelectCell(col, row)) {
      syncing_ = true;
      w->setCurrentCell(prev_row, prev_col);
      syncing_ = false;
    }
  });
  QObject::connect(w, &QTableWidget::itemChanged, [this](QTableWidgetItem* item) {
    if (syncing_) return;
    DispatchEdited(item->column(), item->row(), FromQ(item->text()));
  });
  Shape();
  SetBounds(0, 0, 320, 120);
}

// The widget outlives this object while the control is freed and can still
// report a cell change (focus leaves it); nothing of the grid may answer then.
TStringGrid::~TStringGrid() {
  surface_.reset();
  if (QWidget* w = Impl() ? Impl()->widget.data() : nullptr) {
    if (auto* g = dynamic_cast<GridWidget*>(w)) g->Detach();
    QObject::disconnect(w, nullptr, nullptr, nullptr);
    if (auto* d = dynamic_cast<TStringGridDelegate*>(static_cast<QTableWidget*>(w)->itemDelegate())) d->Detach();
  }
}

void TStringGrid::Shape() {
  auto* w = WidgetAs<QTableWidget>(this);
  syncing_ = true;
  w->setColumnCount(cols_);
  w->setRowCount(rows_);
  for (int c = 0; c < cols_; ++c)
    if (w->columnWidth(c) == 0 || c >= w->columnCount()) w->setColumnWidth(c, default_col_width_);
  for (int r = 0; r < rows_; ++r) w->setRowHeight(r, default_row_height_);
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < cols_; ++c) ShowCell(c, r);
  syncing_ = false;
}

void TStringGrid::ShowCell(int col, int row) {
  auto* w = WidgetAs<QTableWidget>(this);
  if (col >= cols_ || row >= rows_) return;
  QTableWidgetItem* item = w->item(row, col);
  if (!item) {
    item = new QTableWidgetItem;
    w->setItem(row, col, item);
  }
  const bool fixed = col < fixed_cols_ || row < fixed_rows_;
  Qt::ItemFlags flags = Qt::ItemIsEnabled;
  if (!fixed) flags |= Qt::ItemIsSelectable;
  if (CellEditable(col, row)) flags |= Qt::ItemIsEditable;
  item->setFlags(flags);
  item->setBackground(fixed ? QBrush(ToQColor(clBtnFace)) : QBrush());
  auto it = cells_.find({col, row});
  item->setText(it == cells_.end() ? QString() : ToQ(it->second));
  if (surface_) surface_->Forget(w->visualItemRect(item));
}

void TStringGrid::SetColCount(int n) {
  n = std::max(1, n);
  for (auto it = cells_.begin(); it != cells_.end();) it = it->first.first >= n ? cells_.erase(it) : std::next(it);
  const bool changed = n != cols_;
  cols_ = n;
  if (fixed_cols_ >= cols_) fixed_cols_ = cols_ - 1;
  if (changed) CloseEditor();
  Shape();
  if (changed) Resized();
}

void TStringGrid::SetRowCount(int n) {
  n = std::max(1, n);
  for (auto it = cells_.begin(); it != cells_.end();) it = it->first.second >= n ? cells_.erase(it) : std::next(it);
  const bool changed = n != rows_;
  rows_ = n;
  if (fixed_rows_ >= rows_) fixed_rows_ = rows_ - 1;
  if (changed) CloseEditor();
  Shape();
  if (changed) Resized();
}

// A current cell the grid no longer has moves to its last row or column, told
// to OnSelectCell as a move by Row or Col is (it cannot stay outside, so a
// refusal keeps nothing), and the toolkit's current cell follows, so that a
// click on any remaining cell is a move again. The grid is drawn anew, so
// what was painted on its canvas outside the cells' drawing goes.
void TStringGrid::Resized() {
  if (surface_) surface_->Forget(surface_->outside.boundingRect());
  const int col = std::clamp(col_, std::min(fixed_cols_, cols_ - 1), cols_ - 1);
  const int row = std::clamp(row_, std::min(fixed_rows_, rows_ - 1), rows_ - 1);
  if (col != col_ || row != row_) DispatchSelectCell(col, row);
  col_ = col;
  row_ = row;
  syncing_ = true;
  WidgetAs<QTableWidget>(this)->setCurrentCell(row_, col_);
  syncing_ = false;
}

void TStringGrid::SetFixedRows(int n) {
  // At least one row stays scrollable, as on the original platform.
  if (n < 0 || n >= rows_) throw EInvalidGrid("Fixed row count must be less than row count");
  fixed_rows_ = n;
  Shape();
}

void TStringGrid::SetFixedCols(int n) {
  if (n < 0 || n >= cols_) throw EInvalidGrid("Fixed column count must be less than column count");
  fixed_cols_ = n;
  Shape();
}

void TStringGrid::SetCol(int c) {
  if (c < fixed_cols_ || c >= cols_ || c == col_) return;
  if (!DispatchSelectCell(c, row_)) return;
  syncing_ = true;
  WidgetAs<QTableWidget>(this)->setCurrentCell(row_, col_);
  syncing_ = false;
}

void TStringGrid::SetRow(int r) {
  if (r < fixed_rows_ || r >= rows_ || r == row_) return;
  if (!DispatchSelectCell(col_, r)) return;
  syncing_ = true;
  WidgetAs<QTableWidget>(this)->setCurrentCell(row_, col_);
  syncing_ = false;
}

bool TStringGrid::DispatchSelectCell(int col, int row) {
  bool can = true;
  if (OnSelectCell) Application->Guard([&] { OnSelectCell(this, col, row, can); });
  if (can) {
    col_ = col;
    row_ = row;
  }
  return can;
}

void TStringGrid::DispatchEdited(int col, int row, const AnsiString& text) {
  cells_[{col, row}] = text;
  CellEdited(col, row, text);
  if (OnSetEditText) Application->Guard([&] { OnSetEditText(this, col, row, text); });
}

void TStringGrid::SetDefaultColWidth(int w) {
  default_col_width_ = w;
  auto* t = WidgetAs<QTableWidget>(this);
  for (int c = 0; c < cols_; ++c) t->setColumnWidth(c, w);
}

void TStringGrid::SetDefaultRowHeight(int h) {
  default_row_height_ = h;
  Shape();
}

void TStringGrid::SetEditing(bool v) {
  editing_ = v;
  WidgetAs<QTableWidget>(this)->setEditTriggers(v ? EDITING_TRIGGERS : QAbstractItemView::NoEditTriggers);
  Shape();
}

AnsiString TStringGrid::GetCell(int col, int row) const {
  auto it = cells_.find({col, row});
  return it == cells_.end() ? AnsiString() : it->second;
}

void TStringGrid::SetCell(int col, int row, AnsiString text) {
  if (text.IsEmpty()) cells_.erase({col, row});
  else cells_[{col, row}] = text;
  syncing_ = true;
  ShowCell(col, row);
  syncing_ = false;
}

int TStringGrid::ColWidths(int col) const { return WidgetAs<QTableWidget>(this)->columnWidth(col); }
void TStringGrid::SetColWidths(int col, int w) { WidgetAs<QTableWidget>(this)->setColumnWidth(col, w); }

// ---- TBevel -----------------------------------------------------------------

TBevel::TBevel(TComponent* owner) : TControl(owner) {
  auto* w = new ControlWidget<QFrame>(this);
  w->setFrameStyle(QFrame::Box | QFrame::Sunken);
  AttachWidget(this, w);
  SetBounds(0, 0, 50, 50);
}

void TBevel::SetShape(TBevelShape s) {
  shape_ = s;
  auto* w = WidgetAs<QFrame>(this);
  switch (s) {
    case bsLeftLine:
    case bsRightLine: w->setFrameStyle(QFrame::VLine | QFrame::Sunken); break;
    case bsTopLine:
    case bsBottomLine: w->setFrameStyle(QFrame::HLine | QFrame::Sunken); break;
    case bsSpacer: w->setFrameStyle(QFrame::NoFrame); break;
    default: w->setFrameStyle(QFrame::Box | QFrame::Sunken); break;
  }
}
