#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>

#include "platform/vcl/application.h"
#include "platform/vcl/controls_p.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/grid_cells_p.h"
#include "platform/win/keys.h"

namespace {

TColor FromQColor(const QColor& c) { return TColor((c.blue() << 16) | (c.green() << 8) | c.red()); }

QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); }

// Shows what was painted on the grid's canvas outside the cells' drawing, on
// top of the cells and of an open in-place editor; the mouse passes through.
class GridOverlay : public QWidget {
public:
  GridOverlay(QWidget* viewport, TStringGrid::Surface* s) : QWidget(viewport), s_(s) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(viewport->rect());
    viewport->installEventFilter(this);
    show();
  }

protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::ChildAdded) raise();  // above a new editor
    if (e->type() == QEvent::Resize) setGeometry(static_cast<QWidget*>(o)->rect());
    return false;
  }
  void paintEvent(QPaintEvent*) override {
    if (s_->outside.isEmpty() || s_->bitmap.Empty()) return;
    QPainter p(this);
    p.setClipRegion(s_->outside);
    p.drawImage(0, 0, ToQImage(s_->shown));
  }

private:
  TStringGrid::Surface* s_;
};

QTableWidget* TableOf(const TStringGrid* g) { return static_cast<QTableWidget*>(g->Impl()->widget.data()); }

}  // namespace

TStringGrid::Surface::Surface(TStringGrid* g) : grid(g) {
  bitmap.Canvas->Recorder = this;
  QTableWidget* t = TableOf(g);
  overlay = new GridOverlay(t->viewport(), this);
  bitmap.Canvas->OnChange = [this](TObject*) {
    if (in_cell || pending.isEmpty()) return;
    const QRect r = pending & QRect(0, 0, bitmap.Width(), bitmap.Height());
    pending = QRect();
    for (int y = r.top(); y <= r.bottom(); ++y)
      std::copy(bitmap.Row(y) + r.left(), bitmap.Row(y) + r.right() + 1, shown.Row(y) + r.left());
    outside += r;
    if (overlay) overlay->update(r);
  };
  // Scrolling moves the cells under the overlay: what was painted goes.
  auto drop = [this] {
    outside = QRegion();
    if (overlay) overlay->update();
  };
  QObject::connect(t->verticalScrollBar(), &QScrollBar::valueChanged, overlay, drop);
  QObject::connect(t->horizontalScrollBar(), &QScrollBar::valueChanged, overlay, drop);
  Fit();
}

TStringGrid::Surface::~Surface() {
  bitmap.Canvas->Recorder = nullptr;
  bitmap.Canvas->OnChange = nullptr;
  delete overlay.data();
}

void TStringGrid::Surface::Fit() {
  const QSize size = TableOf(grid)->viewport()->size();
  if (bitmap.Width() == size.width() && bitmap.Height() == size.height()) return;
  bitmap.SetSize(size.width(), size.height());
  shown.SetSize(size.width(), size.height());
  outside = QRegion();
}

void TStringGrid::Surface::Forget(const QRect& r) {
  if (!outside.intersects(r)) return;
  outside -= r;
  if (overlay) overlay->update(r);
}

void TStringGrid::Surface::Record(const TCanvas& canvas, const CanvasCall& call) {
  if (in_cell) return;
  QRect r;
  if (call.kind == CanvasCall::Text && !call.points.empty()) {
    const TPoint e = canvas.TextExtent(call.text);
    r = QRect(call.points[0].x, call.points[0].y, e.x + 1, e.y + 1);
  } else if (!call.points.empty()) {
    int l = call.points[0].x, t = call.points[0].y;
    int rt = l, b = t;
    for (const TPoint& p : call.points) {
      l = std::min(l, p.x);
      t = std::min(t, p.y);
      rt = std::max(rt, p.x);
      b = std::max(b, p.y);
    }
    r = QRect(QPoint(l, t), QPoint(rt, b));
  } else {
    r = ToQRect(call.box).normalized();
  }
  const int pen = call.kind == CanvasCall::FillRect ? 0 : std::max(1, canvas.Pen->Width);
  pending |= r.adjusted(-pen, -pen, pen, pen);
}

// ---- the cells' drawing -------------------------------------------------------

TStringGridDelegate::TStringGridDelegate(TStringGrid* grid, QTableWidget* table)
    : QStyledItemDelegate(table), grid_(grid), table_(table) {}

void TStringGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  TStringGrid::Surface* s = grid_ ? grid_->surface_.get() : nullptr;
  if (!grid_ || !grid_->OnDrawCell) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  grid_->GetCanvas();
  s = grid_->surface_.get();
  s->Fit();
  const QRect r = option.rect & QRect(0, 0, s->bitmap.Width(), s->bitmap.Height());
  if (r.isEmpty()) return;
  const int col = index.column(), row = index.row();
  const bool current = col == grid_->col_ && row == grid_->row_;
  const bool fixed = col < grid_->fixed_cols_ || row < grid_->fixed_rows_;
  QColor back = option.palette.color(QPalette::Base);
  const QVariant brush = index.data(Qt::BackgroundRole);
  if (brush.canConvert<QBrush>() && qvariant_cast<QBrush>(brush).style() != Qt::NoBrush)
    back = qvariant_cast<QBrush>(brush).color();
  if (option.state & QStyle::State_Selected) back = option.palette.color(QPalette::Highlight);

  // The grid's own drawing of the cell, then the handler's on top of it.
  QImage cell(r.size(), QImage::Format_RGB32);
  cell.fill(back);
  {
    QPainter p(&cell);
    QStyleOptionViewItem o = option;
    o.rect = option.rect.translated(-r.topLeft());
    QStyledItemDelegate::paint(&p, o, index);
  }
  for (int y = 0; y < r.height(); ++y) {
    const auto* src = reinterpret_cast<const std::uint32_t*>(cell.constScanLine(y));
    std::uint32_t* dst = s->bitmap.Row(r.top() + y) + r.left();
    for (int x = 0; x < r.width(); ++x) dst[x] = src[x] & 0x00FFFFFFu;
  }
  TCanvas* c = s->bitmap.Canvas;
  c->Brush->Style = bsSolid;
  c->Brush->Color = FromQColor(back);
  c->Pen->Style = psSolid;
  c->Pen->Color = clBlack;
  c->Pen->Width = 1;
  c->Font->Assign(*grid_->Font);
  c->SetClipRect(TRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1));
  TGridDrawState state;
  if (fixed) state << gdFixed;
  if (current && !fixed) {
    state << gdSelected;
    if (table_->hasFocus()) state << gdFocused;
  }
  const TRect rect(option.rect.left(), option.rect.top(), option.rect.right() + 1, option.rect.bottom() + 1);
  TStringGrid* g = grid_;
  s->in_cell = true;
  Application->Guard([&] { g->OnDrawCell(g, col, row, rect, state); });
  s->in_cell = false;
  c->ClearClipRect();
  painter->drawImage(r.topLeft(), ToQImage(s->bitmap), r);
}

// ---- the in-place editors -------------------------------------------------------

QWidget* TStringGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
  QWidget* w = makeEditor(parent, option, index);
  open_ = w;
  return w;
}

QWidget* TStringGridDelegate::makeEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
  if (!grid_) return nullptr;
  const TCellEditStyle style = grid_->CellEditStyle(index.column(), index.row());
  auto* self = const_cast<TStringGridDelegate*>(this);
  // A read-only list offers its choices all the same: it only refuses typing.
  if (style.kind == TCellEditStyle::PickList) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("PickList"));
    for (const AnsiString& p : style.picks) box->addItem(ToQ(p));
    QObject::connect(box, &QComboBox::activated, self, [self, box] { emit self->commitData(box); });
    return box;
  }
  if (style.kind == TCellEditStyle::Ellipsis) {
    // Read-only, the cell's own drawing shows through beside the button.
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("EllipsisEditor"));
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (style.read_only) {
      layout->addStretch();
    } else {
      auto* line = new QLineEdit(box);
      line->setFrame(false);
      layout->addWidget(line);
      box->setFocusProxy(line);
      QObject::connect(line, &QLineEdit::textEdited, self, [self, box] { emit self->commitData(box); });
    }
    auto* button = new QToolButton(box);
    button->setObjectName(QStringLiteral("EditButton"));
    button->setText(QStringLiteral("..."));
    button->setFixedWidth(16);
    button->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(button);
    const QPersistentModelIndex at(index);
    // The button usually opens a modal dialog. Its activation takes the focus
    // from the editor, which the view then closes and frees in the dialog's
    // own event loop: the editor is only touched again when it is still there.
    // The value reaches the cell through the grid either way.
    const QPointer<QWidget> alive(box);
    QObject::connect(button, &QToolButton::clicked, self, [self, alive, at] {
      if (!self->grid_ || !at.isValid() || !alive) return;
      emit self->commitData(alive.data());
      TStringGrid* g = self->grid_;
      const int col = at.column(), row = at.row();
      Application->Guard([&] { g->EditButtonPressed(col, row); });
      if (alive && self->grid_ && at.isValid()) self->setEditorData(alive.data(), at);
    });
    return box;
  }
  auto* line = new QLineEdit(parent);
  line->setFrame(false);
  line->setReadOnly(style.read_only);
  QObject::connect(line, &QLineEdit::textEdited, self, [self, line] { emit self->commitData(line); });
  return line;
}

namespace {

// The next widget Tab reaches from the table in its window's focus chain
// (forward, or back for Shift+Tab), the table's own editors aside.
QWidget* NextFieldAfter(QWidget* table, bool forward) {
  QWidget* w = table;
  for (;;) {
    w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
    if (!w || w == table) return nullptr;
    if (table->isAncestorOf(w) || w->window() != table->window()) continue;
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(table->window()) && w->isEnabled()) return w;
  }
}

}  // namespace

bool TStringGridDelegate::eventFilter(QObject* editor, QEvent* event) {
  // A grid that always shows its editor keeps it as the focus leaves; what
  // was typed is taken all the same. An editor the view has just closed loses
  // the focus as it is hidden: that one is the view's no more.
  if (event->type() == QEvent::FocusOut && grid_ && grid_->AlwaysShowEditor && editor == open_.data()) {
    if (!EditorOpen()) return false;
    emit commitData(static_cast<QWidget*>(editor));
    return false;
  }
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && grid_) {
      // Esc closes the cell's editor, then goes on to the form: its Cancel
      // button closes a dialog, as from any other control.
      const bool taken = QStyledItemDelegate::eventFilter(editor, event);
      if (TForm* form = grid_->GetParentForm()) return form->HandleDialogKey(VK_ESCAPE, grid_) || taken;
      return taken;
    }
    // Ctrl+Enter presses the row's "...", the keyboard's way to its dialog.
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && (key->modifiers() & Qt::ControlModifier)) {
      if (auto* button = static_cast<QWidget*>(editor)->findChild<QToolButton*>(QStringLiteral("EditButton"))) {
        button->click();
        return true;
      }
    }
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && grid_) {
      // Tab takes what was typed and leaves the grid for the next field of
      // the form (Shift+Tab the one before), as from an edit box; the arrow
      // keys move between the cells.
      auto* w = static_cast<QWidget*>(editor);
      emit commitData(w);
      if (!grid_->AlwaysShowEditor) emit closeEditor(w, QAbstractItemDelegate::NoHint);
      const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
      if (QWidget* next = NextFieldAfter(table_, !back))
        next->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
      return true;
    }
    auto* box = qobject_cast<QComboBox*>(editor);
    const bool up_down = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
    if (box && up_down && !(key->modifiers() & Qt::AltModifier) && !(box->view() && box->view()->isVisible())) {
      QKeyEvent moved(QEvent::KeyPress, key->key(), key->modifiers() & ~Qt::KeypadModifier);
      QCoreApplication::sendEvent(table_, &moved);
      return true;
    }
  }
  return QStyledItemDelegate::eventFilter(editor, event);
}

void TStringGridDelegate::CloseOpenEditor() {
  // An editor the view has closed is hidden until the toolkit frees it: it is
  // the view's no more, and told of again it only draws a warning.
  if (EditorOpen()) emit closeEditor(open_.data(), QAbstractItemDelegate::NoHint);
}

void TStringGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  const QString text = index.data(Qt::DisplayRole).toString();
  if (auto* box = qobject_cast<QComboBox*>(editor)) {
    box->setCurrentIndex(box->findText(text));
    return;
  }
  auto* line = qobject_cast<QLineEdit*>(editor);
  if (!line) line = editor->findChild<QLineEdit*>();
  if (line && line->text() != text) line->setText(text);
}

void TStringGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  QString text;
  if (auto* box = qobject_cast<QComboBox*>(editor)) {
    if (box->currentIndex() < 0) return;
    text = box->currentText();
  } else {
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line) line = editor->findChild<QLineEdit*>();
    if (!line || line->isReadOnly()) return;
    text = line->text();
  }
  if (model->data(index, Qt::DisplayRole).toString() != text) model->setData(index, text, Qt::EditRole);
}

void TStringGridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                               const QModelIndex&) const {
  editor->setGeometry(option.rect);
}

// ---- TStringGrid's side -----------------------------------------------------------

TCanvas* TStringGrid::GetCanvas() const {
  if (!surface_) surface_ = std::make_unique<Surface>(const_cast<TStringGrid*>(this));
  surface_->Fit();
  return surface_->bitmap.Canvas;
}

TRect TStringGrid::CellRect(int col, int row) const {
  QTableWidget* t = TableOf(this);
  if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return TRect();
  const QRect r = t->visualRect(t->model()->index(row, col));
  if ((r & t->viewport()->rect()).isEmpty()) return TRect();
  return TRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

void TStringGrid::InvalidateCell(int col, int row) {
  QTableWidget* t = TableOf(this);
  if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return;
  const QRect r = t->visualRect(t->model()->index(row, col));
  if (surface_) surface_->Forget(r);
  t->viewport()->update(r);
}

void TStringGrid::ShowEditor() {
  QTableWidget* t = TableOf(this);
  const QModelIndex at = t->model()->index(row_, col_);
  auto* d = dynamic_cast<TStringGridDelegate*>(t->itemDelegate());
  if (d && d->EditorOpen()) return;
  if (at.isValid() && (t->model()->flags(at) & Qt::ItemIsEditable)) t->edit(at);
}

void TStringGrid::CloseEditor() {
  if (auto* d = dynamic_cast<TStringGridDelegate*>(TableOf(this)->itemDelegate())) d->CloseOpenEditor();
}

int TStringGrid::CellsAreaWidth() const { return TableOf(this)->viewport()->width(); }

bool TStringGrid::CellEditable(int col, int row) const { return editing_ && col >= fixed_cols_ && row >= fixed_rows_; }

TCellEditStyle TStringGrid::CellEditStyle(int, int) const { return TCellEditStyle{}; }
