// The list controls: combo boxes (plain and owner-drawn) and list boxes.
#include "platform/vcl/controls_std.h"

#include <algorithm>
#include <functional>
#include <utility>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include "platform/vcl/application.h"
#include "platform/vcl/controls_p.h"
#include "platform/vcl/controls_std_p.h"
#include "platform/vcl/forms.h"

// ---- TComboBox --------------------------------------------------------------

namespace {

// The list of an owner-drawn combo box: each item is the owner's picture.
class OwnerDrawnItems : public QStyledItemDelegate {
public:
  OwnerDrawnItems(TComboBox* box, QObject* parent) : QStyledItemDelegate(parent), box_(box) {}
  // The box is going: the list draws its items plainly from now on.
  void detach() { box_ = nullptr; }
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (!box_) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    const bool selected = option.state & (QStyle::State_Selected | QStyle::State_MouseOver);
    const TBitmap* b = box_->DrawItem(index.row(), option.rect.width(), selected ? unsigned{odSelected} : 0u);
    if (!b) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    painter->drawImage(option.rect.topLeft(), ToQImage(*b));
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (!box_ || !box_->OwnerDrawn()) return QStyledItemDelegate::sizeHint(option, index);
    return {std::max(1, option.rect.width()), box_->ItemHeight};
  }

private:
  TComboBox* box_;
};

// The closed box of an owner-drawn combo box shows its item as the owner
// draws it inside the box's frame.
class ComboWidget : public QComboBox {
public:
  explicit ComboWidget(TComboBox* box) : box_(box) {}
  // The box is going while its widget is still torn down.
  void detach() { box_ = nullptr; }

  // The list opens wide enough for its longest item (within the screen),
  // so that no item shows cut short; the toolkit's list is the box's width
  // and leaves out the middle of a longer text.
  void showPopup() override {
    if (box_ && !box_->OwnerDrawn() && view()) {
      const QFontMetrics metrics(view()->font());
      int widest = 0;
      for (int i = 0; i < count(); ++i) widest = std::max(widest, metrics.horizontalAdvance(itemText(i)));
      const int margins = 2 * view()->frameWidth() + 24 + view()->verticalScrollBar()->sizeHint().width();
      const int room = screen() ? screen()->availableGeometry().width() : widest + margins;
      view()->setMinimumWidth(std::min(widest + margins, room));
    }
    QComboBox::showPopup();
  }

protected:
  bool event(QEvent* e) override {
    // Shown for the first time: the box takes its style's line edit.
    if (e->type() == QEvent::Show && box_) box_->TakeStyle();
    return QComboBox::event(e);
  }
  void paintEvent(QPaintEvent* e) override {
    if (!box_ || !box_->OwnerDrawn()) {
      QComboBox::paintEvent(e);
      return;
    }
    QStylePainter p(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.currentText.clear();
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    const int index = currentIndex();
    if (index < 0 || field.isEmpty()) return;
    const TBitmap* b = box_->DrawItem(index, field.width(), odComboBoxEdit | (hasFocus() ? unsigned{odFocused} : 0u));
    if (!b) return;
    p.setClipRect(field);
    p.drawImage(field.left(), field.top() + (field.height() - b->Height()) / 2, ToQImage(*b));
  }

private:
  TComboBox* box_;
};

}  // namespace

TComboBox::TComboBox(TComponent* owner) : TWinControl(owner), Items(new TStringList) {
  auto* w = new ControlWidget<ComboWidget>(this, this);
  w->setItemDelegate(new OwnerDrawnItems(this, w));
  SetCaptionTranslatable(false);
  // The line edit of the editable styles is made when the box is first used
  // or shown (TakeStyle), once the program has chosen the style.
  AttachWidget(this, w);
  Items->SetChangeHook([this] { ShowItems(); });
  QObject::connect(w, &QComboBox::activated, [this] {
    if (syncing_) return;
    if (OnSelect) Application->Guard([&] { OnSelect(this); });
    if (OnChange) Application->Guard([&] { OnChange(this); });
    TControl::Click();
  });
  QObject::connect(w, &QComboBox::editTextChanged, [this, w] {
    if (syncing_ || !w->lineEdit() || !w->lineEdit()->hasFocus()) return;
    if (OnChange) Application->Guard([&] { OnChange(this); });
  });
  SetBounds(0, 0, 145, 21);
}

TComboBox::~TComboBox() {
  // The widget outlives this part of the control while the control is torn
  // down; it must not ask the box how to draw any more.
  if (auto* w = WidgetAs<QComboBox>(this)) {
    if (auto* combo = dynamic_cast<ComboWidget*>(w)) combo->detach();
    if (auto* items = dynamic_cast<OwnerDrawnItems*>(w->itemDelegate())) items->detach();
  }
  delete Items;
}

void TComboBox::TakeStyle() const {
  auto* w = WidgetAs<QComboBox>(this);
  if (style_taken_ || !w) return;
  style_taken_ = syncing_ = true;
  w->setEditable(style_ == csDropDown || style_ == csSimple);
  if (w->isEditable()) w->setInsertPolicy(QComboBox::NoInsert);
  syncing_ = false;
}

void TComboBox::ShowItems() {
  TakeStyle();
  auto* w = WidgetAs<QComboBox>(this);
  syncing_ = true;
  const QString text = w->currentText();
  const int index = w->currentIndex();
  QStringList added;
  if (LinesAddedAfter(
          *Items, w->count(), [w](int i) { return w->itemText(i); }, added)) {
    w->addItems(added);
  } else {
    w->clear();
    w->addItems(QtLinesOf(*Items));
  }
  w->setCurrentIndex(index < w->count() ? index : -1);
  if (w->isEditable()) w->setEditText(index >= 0 && index < w->count() ? w->itemText(index) : text);
  syncing_ = false;
}

AnsiString TComboBox::GetText() const {
  TakeStyle();
  return FromQ(WidgetAs<QComboBox>(this)->currentText());
}

void TComboBox::SetText(AnsiString v) {
  TakeStyle();
  auto* w = WidgetAs<QComboBox>(this);
  syncing_ = true;
  const QString t = ToQ(v);
  if (w->isEditable()) {
    w->setCurrentIndex(w->findText(t, Qt::MatchFixedString));
    w->setEditText(t);
  } else {
    // A drop-down list can only show one of its items.
    w->setCurrentIndex(w->findText(t, Qt::MatchFixedString));
  }
  syncing_ = false;
}

int TComboBox::GetItemIndex() const {
  TakeStyle();
  auto* w = WidgetAs<QComboBox>(this);
  const int i = w->currentIndex();
  // An edited text that is no longer the item's text selects nothing.
  if (i >= 0 && w->isEditable() && w->currentText() != w->itemText(i)) return -1;
  return i;
}

void TComboBox::SetItemIndex(int i) {
  TakeStyle();
  auto* w = WidgetAs<QComboBox>(this);
  syncing_ = true;
  w->setCurrentIndex(i >= 0 && i < w->count() ? i : -1);
  if (w->isEditable() && i < 0) w->setEditText(QString());
  syncing_ = false;
}

void TComboBox::SetStyle(TComboBoxStyle s) {
  style_ = s;
  // A box already in use changes to the new style now.
  if (style_taken_) {
    style_taken_ = false;
    TakeStyle();
  }
  WidgetAs<QComboBox>(this)->update();
}

void TComboBox::SetItemHeight(int h) {
  item_height_ = std::max(1, h);
  WidgetAs<QComboBox>(this)->update();
}

TCanvas* TComboBox::GetCanvas() const {
  if (!item_surface_) const_cast<TComboBox*>(this)->item_surface_ = std::make_unique<TBitmap>(1, 1);
  return item_surface_->Canvas;
}

const TBitmap* TComboBox::DrawItem(int index, int width, TOwnerDrawState state) {
  if (!OwnerDrawn() || !OnDrawItem || index < 0 || index >= Items->Count()) return nullptr;
  TCanvas* c = GetCanvas();
  item_surface_->SetSize(std::max(1, width), item_height_);
  const bool selected = state & odSelected;
  c->Brush->Style = bsSolid;
  c->Brush->Color = selected ? clHighlight : clWindow;
  c->Font->Color = selected ? clHighlightText : clWindowText;
  c->Pen->Color = c->Font->Color;
  const TRect r{0, 0, item_surface_->Width(), item_surface_->Height()};
  c->FillRect(r);
  Application->Guard([&] { OnDrawItem(this, index, r, state); });
  return item_surface_.get();
}

void TComboBox::SetDropDownCount(int n) {
  drop_down_count_ = n;
  WidgetAs<QComboBox>(this)->setMaxVisibleItems(std::max(1, n));
}

void TComboBox::Clear() {
  Items->Clear();
  SetText(AnsiString());
}

std::vector<AnsiString> TComboBox::GetTexts(TTextKind kind) const {
  return kind == TTextKind::Items ? LinesOf(*Items) : TWinControl::GetTexts(kind);
}

void TComboBox::SetTexts(TTextKind kind, const std::vector<AnsiString>& texts) {
  if (kind == TTextKind::Items) ReplaceLines(*Items, texts);
  else if (kind == TTextKind::Hint) TWinControl::SetTexts(kind, texts);
}

// ---- TListBox ---------------------------------------------------------------

namespace {

// A list whose entry chosen with the keys (arrows, Home, End, a letter, or
// Space on the entry the focus first lands on, which the toolkit marks
// without choosing) is told of as a click is: the user chose it.
class ListBoxWidget : public ControlWidget<QListWidget> {
public:
  using ControlWidget<QListWidget>::ControlWidget;
  std::function<void()> chosen_by_key;

protected:
  void keyPressEvent(QKeyEvent* e) override {
    const auto chosen = [this] { return std::pair(currentRow(), currentItem() && currentItem()->isSelected()); };
    const auto before = chosen();
    ControlWidget<QListWidget>::keyPressEvent(e);
    if (ctl_ && chosen() != before && chosen_by_key) chosen_by_key();
  }
};

}  // namespace

TListBox::TListBox(TComponent* owner) : TWinControl(owner), Items(new TStringList) {
  auto* w = new ListBoxWidget(this);
  w->chosen_by_key = [this] {
    if (!syncing_) TControl::Click();
  };
  SetCaptionTranslatable(false);
  AttachWidget(this, w);
  Items->SetChangeHook([this] { ShowItems(); });
  QObject::connect(w, &QListWidget::itemClicked, [this] {
    if (!syncing_) TControl::Click();
  });
  SetBounds(0, 0, 121, 97);
}

TListBox::~TListBox() { delete Items; }

void TListBox::ShowItems() {
  auto* w = WidgetAs<QListWidget>(this);
  syncing_ = true;
  // Lines that all went at once take the chosen line with them.
  const bool replaced = Items->TakeReplaced();
  const int index = replaced ? -1 : w->currentRow();
  QStringList added;
  // A list of several chosen lines shows them anew, unchosen, at every change.
  if (!replaced && !multi_select_ &&
      LinesAddedAfter(
          *Items, w->count(), [w](int i) { return w->item(i)->text(); }, added)) {
    w->addItems(added);
  } else {
    w->clear();
    w->addItems(QtLinesOf(*Items));
  }
  if (index < w->count()) w->setCurrentRow(index);
  if (index < 0) w->clearSelection();
  syncing_ = false;
}

int TListBox::GetItemIndex() const { return WidgetAs<QListWidget>(this)->currentRow(); }

void TListBox::SetItemIndex(int i) {
  auto* w = WidgetAs<QListWidget>(this);
  syncing_ = true;
  w->setCurrentRow(i >= 0 && i < w->count() ? i : -1);
  if (i < 0) w->clearSelection();
  syncing_ = false;
}

void TListBox::SetMultiSelect(bool v) {
  multi_select_ = v;
  WidgetAs<QListWidget>(this)->setSelectionMode(v ? QAbstractItemView::ExtendedSelection
                                                  : QAbstractItemView::SingleSelection);
}

int TListBox::GetSelCount() const {
  if (!multi_select_) return -1;  // as the original platform answers for single selection
  return static_cast<int>(WidgetAs<QListWidget>(this)->selectedItems().size());
}

bool TListBox::Selected(int i) const {
  auto* item = WidgetAs<QListWidget>(this)->item(i);
  if (!item) throw ERangeError("List index out of bounds (" + std::to_string(i) + ")");
  return item->isSelected();
}

void TListBox::SetSelected(int i, bool v) {
  auto* item = WidgetAs<QListWidget>(this)->item(i);
  if (!item) throw ERangeError("List index out of bounds (" + std::to_string(i) + ")");
  item->setSelected(v);
}

std::vector<AnsiString> TListBox::GetTexts(TTextKind kind) const {
  return kind == TTextKind::Items ? LinesOf(*Items) : TWinControl::GetTexts(kind);
}

void TListBox::SetTexts(TTextKind kind, const std::vector<AnsiString>& texts) {
  if (kind == TTextKind::Items) ReplaceLines(*Items, texts);
  else if (kind == TTextKind::Hint) TWinControl::SetTexts(kind, texts);
}
