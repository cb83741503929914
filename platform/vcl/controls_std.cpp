#include "platform/vcl/controls_std.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>

#include "platform/vcl/application.h"
#include "platform/vcl/controls_p.h"
#include "platform/vcl/controls_std_p.h"
#include "platform/vcl/forms.h"

namespace {

class PanelWidget : public FocusMarkedWidget<QFrame> {
public:
  using FocusMarkedWidget<QFrame>::FocusMarkedWidget;

protected:
  void paintEvent(QPaintEvent* e) override {
    QFrame::paintEvent(e);
    if (ctl_) ctl_->DispatchPaint();
    // A panel Tab reaches (a colour swatch) shows when it has the keys: a
    // dotted frame inside, dark on a light colour and light on a dark one.
    if (hasFocus()) {
      QPainter p(this);
      const QColor back = palette().color(backgroundRole());
      p.setPen(QPen(back.lightness() < 128 ? Qt::white : Qt::black, 1, Qt::DotLine));
      p.drawRect(contentsRect().adjusted(2, 2, -3, -3));
    }
  }
};

}  // namespace

// ---- TLabel -----------------------------------------------------------------

namespace {

// A label measured at the latest when it is shown.
class LabelWidget : public ControlWidget<QLabel> {
public:
  using ControlWidget<QLabel>::ControlWidget;

protected:
  void showEvent(QShowEvent* e) override {
    if (ctl_) ctl_->Impl()->Settle();
    QLabel::showEvent(e);
  }
};

}  // namespace

TLabel::TLabel(TComponent* owner) : TControl(owner) {
  auto* w = new LabelWidget(this);
  w->setTextFormat(Qt::PlainText);
  w->setMouseTracking(true);
  AttachWidget(this, w);
  SetClickOnRelease(true);
  SetBounds(0, 0, 65, 13);
}

void TLabel::SetText(AnsiString v) {
  caption_ = std::move(v);
  // '&' marks a mnemonic on labels; "&&" is a plain ampersand.
  QString t = ToQ(caption_);
  t.replace("&&", QString(QChar(1)));
  t.remove('&');
  t.replace(QChar(1), '&');
  WidgetAs<QLabel>(this)->setText(t);
  Fit();
}

// On a window not on the screen, the label is measured when its size is
// read or the window is shown: measuring loads the glyphs of the text, which
// the dialogs a program makes at start-up do not need yet.
void TLabel::Fit() {
  if (!auto_size_ || word_wrap_) return;
  FontChanged();
  auto measure = [this] {
    const QSize s = WidgetAs<QLabel>(this)->sizeHint();
    Impl()->measuring = true;
    SetBounds(GetLeft(), GetTop(), s.width(), s.height());
    Impl()->measuring = false;
  };
  if (!WidgetAs<QLabel>(this)->window()->isVisible()) {
    Impl()->measure = measure;
    return;
  }
  Impl()->measure = nullptr;
  measure();
}

void TLabel::SetAutoSize(bool v) {
  Impl()->Settle();  // the size measured so far stays when sizing stops
  auto_size_ = v;
  Fit();
}

void TLabel::SetWordWrap(bool v) {
  Impl()->Settle();
  word_wrap_ = v;
  WidgetAs<QLabel>(this)->setWordWrap(v);
}

void TLabel::SetTransparent(bool v) {
  transparent_ = v;
  WidgetAs<QLabel>(this)->setAutoFillBackground(!v);
}

void TLabel::SetAlignment(TAlignment a) {
  alignment_ = a;
  WidgetAs<QLabel>(this)->setAlignment(QtAlignOf(a) | Qt::AlignTop);
}

void TLabel::SetColor(TColor c) {
  TControl::SetColor(c);
  if (transparent_) WidgetAs<QLabel>(this)->setAutoFillBackground(false);
}

// ---- TEdit ------------------------------------------------------------------

namespace {

// A text box given the focus otherwise than by a click (its dialog opening on
// it, the program's SetFocus, Tab) selects its whole text, as the desktop's
// text boxes do, so that what is typed replaces it; a click puts the caret
// where it fell. The focus coming back with its window (after a message box
// above it) leaves the selection as it was.
// A one-line box keeps what the user pastes or drops on one line: text
// copied with its line breaks (a line of a document, a cell of a table) had
// gone into the box with them, into the names and passwords a program saves
// a line at a time, and the document no longer opened. Each inner run of
// breaks becomes a blank; breaks at the start or the end go. A text the
// program sets is kept as it is.
class OneLineInput : public QValidator {
public:
  using QValidator::QValidator;
  bool program_sets = false;

  State validate(QString& text, int& pos) const override {
    if (program_sets || (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))) return Acceptable;
    auto is_break = [](QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r'); };
    QString kept;
    int kept_pos = -1;
    for (int i = 0; i < text.size();) {
      if (i == pos) kept_pos = static_cast<int>(kept.size());
      if (!is_break(text[i])) {
        kept += text[i++];
        continue;
      }
      int end = i;
      while (end < text.size() && is_break(text[end])) ++end;
      if (!kept.isEmpty() && end < text.size()) kept += QLatin1Char(' ');
      if (pos > i && pos <= end) kept_pos = static_cast<int>(kept.size());  // after what the run left
      i = end;
    }
    if (kept_pos < 0) kept_pos = static_cast<int>(kept.size());
    text = kept;
    pos = kept_pos;
    return Acceptable;
  }
};

class EditWidget : public ControlWidget<QLineEdit> {
public:
  explicit EditWidget(TControl* ctl) : ControlWidget<QLineEdit>(ctl), one_line_(new OneLineInput(this)) {
    setValidator(one_line_);
  }
  // Sets the text as the program gives it, line breaks and all.
  void SetProgramText(const QString& text) {
    one_line_->program_sets = true;
    setText(text);
    one_line_->program_sets = false;
  }

protected:
  void focusInEvent(QFocusEvent* e) override {
    const bool back_with_window = away_with_window_ && e->reason() == Qt::ActiveWindowFocusReason;
    away_with_window_ = false;
    ControlWidget<QLineEdit>::focusInEvent(e);
    if (e->reason() != Qt::MouseFocusReason && !back_with_window) selectAll();
  }
  void focusOutEvent(QFocusEvent* e) override {
    away_with_window_ = e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
    ControlWidget<QLineEdit>::focusOutEvent(e);
  }
  // Shown again (its dialog opened once more), the box takes the focus anew.
  void showEvent(QShowEvent* e) override {
    away_with_window_ = false;
    ControlWidget<QLineEdit>::showEvent(e);
  }

private:
  OneLineInput* one_line_;
  bool away_with_window_ = false;
};

}  // namespace

TEdit::TEdit(TComponent* owner) : TWinControl(owner) {
  auto* w = new EditWidget(this);
  SetCaptionTranslatable(false);
  AttachWidget(this, w);
  QObject::connect(w, &QLineEdit::textChanged, [this] {
    if (OnChange) Application->Guard([&] { OnChange(this); });
  });
  SetBounds(0, 0, 121, 21);
}

AnsiString TEdit::GetText() const { return FromQ(WidgetAs<QLineEdit>(this)->text()); }
// A text set by the program shows from its start, as a typed one does from
// where it is typed; the same text again changes nothing (the caret stays).
void TEdit::SetText(AnsiString v) {
  auto* w = WidgetAs<QLineEdit>(this);
  const QString text = ToQ(v);
  if (w->text() == text) return;
  static_cast<EditWidget*>(w)->SetProgramText(text);
  w->setCursorPosition(0);
}
bool TEdit::GetReadOnly() const { return WidgetAs<QLineEdit>(this)->isReadOnly(); }
void TEdit::SetReadOnly(bool v) { WidgetAs<QLineEdit>(this)->setReadOnly(v); }

void TEdit::SetMaxLength(int v) {
  max_length_ = v;
  WidgetAs<QLineEdit>(this)->setMaxLength(v > 0 ? v : 32767);
}

void TEdit::SetPasswordChar(char c) {
  password_char_ = c;
  WidgetAs<QLineEdit>(this)->setEchoMode(c ? QLineEdit::Password : QLineEdit::Normal);
}

int TEdit::GetSelStart() const {
  auto* w = WidgetAs<QLineEdit>(this);
  return w->hasSelectedText() ? w->selectionStart() : w->cursorPosition();
}
void TEdit::SetSelStart(int v) { WidgetAs<QLineEdit>(this)->setCursorPosition(v); }
int TEdit::GetSelLength() const { return static_cast<int>(WidgetAs<QLineEdit>(this)->selectedText().size()); }
void TEdit::SetSelLength(int v) { WidgetAs<QLineEdit>(this)->setSelection(GetSelStart(), v); }
void TEdit::SelectAll() { WidgetAs<QLineEdit>(this)->selectAll(); }

// ---- TMemo ------------------------------------------------------------------

namespace {

// The toolkit's own insertion of pasted or dropped data reads the first of
// the data's formats without asking whether there is one: Ctrl+V in a memo
// with a clipboard that holds nothing (emptied by a program, or owned by no
// program at all) ended the program. Data of no format inserts nothing.
class MemoWidget : public ControlWidget<QPlainTextEdit> {
public:
  using ControlWidget<QPlainTextEdit>::ControlWidget;

protected:
  bool canInsertFromMimeData(const QMimeData* source) const override {
    return source && !source->formats().isEmpty() && ControlWidget<QPlainTextEdit>::canInsertFromMimeData(source);
  }
  void insertFromMimeData(const QMimeData* source) override {
    if (source && !source->formats().isEmpty()) ControlWidget<QPlainTextEdit>::insertFromMimeData(source);
  }
};

}  // namespace

TMemo::TMemo(TComponent* owner) : TWinControl(owner), Lines(new TStringList) {
  auto* w = new MemoWidget(this);
  w->setTabChangesFocus(true);
  SetCaptionTranslatable(false);
  AttachWidget(this, w);
  Lines->SetChangeHook([this] {
    if (!syncing_) ShowLines();
  });
  QObject::connect(w, &QPlainTextEdit::textChanged, [this, w] {
    if (syncing_) return;
    syncing_ = true;
    Lines->SetText(FromQ(w->toPlainText()));
    Lines->TakeKeptLines();  // the lines and the text are in step again
    shown_lines_ = Lines->Count();
    syncing_ = false;
    if (OnChange) Application->Guard([&] { OnChange(this); });
  });
  // A left press and release in the text is a click, as on a label.
  SetClickOnRelease(true);
  SetBounds(0, 0, 185, 89);
}

TMemo::~TMemo() { delete Lines; }

void TMemo::ShowLines() {
  auto* w = WidgetAs<QPlainTextEdit>(this);
  const int kept = Lines->TakeKeptLines();
  const int count = Lines->Count();
  syncing_ = true;
  // Lines added after those shown (a log growing a line at a time) are added
  // to the text; anything else shows the whole text again, which would make
  // a long log's every new line cost as much as all the lines before it.
  if (kept > 0 && kept == shown_lines_ && count > kept) {
    QStringList added;
    added.reserve(count - kept);
    for (int i = kept; i < count; ++i) added << ToQ(Lines->Strings(i));
    w->appendPlainText(added.join('\n'));
  } else {
    w->setPlainText(QtLinesOf(*Lines).join('\n'));
  }
  shown_lines_ = count;
  syncing_ = false;
  if (OnChange) Application->Guard([&] { OnChange(this); });
}

int TMemo::CaretLine() const { return WidgetAs<QPlainTextEdit>(this)->textCursor().blockNumber(); }
int TMemo::GetSelStart() const { return WidgetAs<QPlainTextEdit>(this)->textCursor().selectionStart(); }
void TMemo::SetSelStart(int v) {
  auto* w = WidgetAs<QPlainTextEdit>(this);
  QTextCursor c = w->textCursor();
  c.setPosition(std::clamp(v, 0, static_cast<int>(w->document()->characterCount()) - 1));
  w->setTextCursor(c);
}
int TMemo::GetSelLength() const {
  const QTextCursor c = WidgetAs<QPlainTextEdit>(this)->textCursor();
  return c.selectionEnd() - c.selectionStart();
}
void TMemo::SetSelLength(int v) {
  auto* w = WidgetAs<QPlainTextEdit>(this);
  QTextCursor c = w->textCursor();
  const int start = c.selectionStart();
  const int end = std::clamp(start + v, start, static_cast<int>(w->document()->characterCount()) - 1);
  c.setPosition(start);
  c.setPosition(end, QTextCursor::KeepAnchor);
  w->setTextCursor(c);
}
AnsiString TMemo::GetSelText() const {
  QString t = WidgetAs<QPlainTextEdit>(this)->textCursor().selectedText();
  t.replace(QChar::ParagraphSeparator, QChar('\n'));
  return FromQ(t);
}
void TMemo::SetSelText(AnsiString v) {
  auto* w = WidgetAs<QPlainTextEdit>(this);
  QTextCursor c = w->textCursor();
  c.insertText(ToQ(v));
  w->setTextCursor(c);
}

bool TMemo::GetReadOnly() const { return WidgetAs<QPlainTextEdit>(this)->isReadOnly(); }
void TMemo::SetReadOnly(bool v) { WidgetAs<QPlainTextEdit>(this)->setReadOnly(v); }

void TMemo::SetWordWrap(bool v) {
  word_wrap_ = v;
  WidgetAs<QPlainTextEdit>(this)->setLineWrapMode(v ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::SetWantTabs(bool v) {
  want_tabs_ = v;
  WidgetAs<QPlainTextEdit>(this)->setTabChangesFocus(!v);
}

void TMemo::SetScrollBars(TScrollStyle s) {
  scroll_bars_ = s;
  auto* w = WidgetAs<QPlainTextEdit>(this);
  w->setHorizontalScrollBarPolicy(s == ssHorizontal || s == ssBoth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
  w->setVerticalScrollBarPolicy(s == ssVertical || s == ssBoth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
}

// ---- TButton ----------------------------------------------------------------

TButton::TButton(TComponent* owner) : TWinControl(owner) {
  auto* w = new ControlWidget<QPushButton>(this);
  w->setAutoDefault(false);
  AttachWidget(this, w);
  QObject::connect(w, &QPushButton::clicked, [this] { Click(); });
  SetBounds(0, 0, 75, 25);
}

AnsiString TButton::GetText() const { return FromQ(WidgetAs<QPushButton>(this)->text()); }
void TButton::SetText(AnsiString v) { WidgetAs<QPushButton>(this)->setText(ToQ(v)); }

void TButton::SetDefault(bool v) {
  default_ = v;
  WidgetAs<QPushButton>(this)->setDefault(v);
}

void TButton::Click() {
  if (!GetEnabled()) return;
  if (TForm* f = GetParentForm()) {
    if (modal_result_ != mrNone) f->SetModalResult(modal_result_);
  }
  TControl::Click();
}

// ---- TCheckBox, TRadioButton, TGroupBox -------------------------------------

namespace {

// A check box as the original platform has it: a click anywhere on the
// control toggles it, and with its text left-justified the text starts at the
// control's left edge and the box stands at its right one.
class CheckBoxWidget : public ControlWidget<QCheckBox> {
public:
  using ControlWidget::ControlWidget;
  void SetBoxOnTheRight(bool v) {
    box_on_the_right_ = v;
    update();
  }

protected:
  bool hitButton(const QPoint& p) const override { return rect().contains(p); }
  void paintEvent(QPaintEvent* e) override {
    if (!box_on_the_right_) {
      ControlWidget::paintEvent(e);
      return;
    }
    QPainter p(this);
    QStyleOptionButton o;
    initStyleOption(&o);
    const QRect box = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &o, this);
    const int gap = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &o, this);
    QStyleOptionButton indicator = o;
    indicator.rect = QRect(width() - box.width(), box.top(), box.width(), box.height());
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &indicator, &p, this);
    QStyleOptionButton label = o;
    label.rect = QRect(0, 0, std::max(0, width() - box.width() - gap), height());
    style()->drawControl(QStyle::CE_CheckBoxLabel, &label, &p, this);
    if (hasFocus() && !text().isEmpty()) {
      QStyleOptionFocusRect focus;
      focus.initFrom(this);
      focus.rect = style()->itemTextRect(fontMetrics(), label.rect, Qt::AlignLeft | Qt::AlignVCenter, true, text());
      style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
  }

private:
  bool box_on_the_right_ = false;
};

}  // namespace

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner) {
  auto* w = new CheckBoxWidget(this);
  AttachWidget(this, w);
  QObject::connect(w, &QCheckBox::stateChanged, [this] { TControl::Click(); });
  SetBounds(0, 0, 97, 17);
}

AnsiString TCheckBox::GetText() const { return FromQ(WidgetAs<QCheckBox>(this)->text()); }
void TCheckBox::SetText(AnsiString v) { WidgetAs<QCheckBox>(this)->setText(ToQ(v)); }
bool TCheckBox::GetChecked() const { return WidgetAs<QCheckBox>(this)->checkState() == Qt::Checked; }
void TCheckBox::SetChecked(bool v) { WidgetAs<QCheckBox>(this)->setCheckState(v ? Qt::Checked : Qt::Unchecked); }

void TCheckBox::SetAlignment(TAlignment a) {
  alignment_ = a;
  if (auto* w = dynamic_cast<CheckBoxWidget*>(Impl()->widget.data())) w->SetBoxOnTheRight(a == taLeftJustify);
}

TCheckBoxState TCheckBox::GetState() const {
  switch (WidgetAs<QCheckBox>(this)->checkState()) {
    case Qt::Checked: return cbChecked;
    case Qt::PartiallyChecked: return cbGrayed;
    default: return cbUnchecked;
  }
}

void TCheckBox::SetState(TCheckBoxState s) {
  auto* w = WidgetAs<QCheckBox>(this);
  if (s == cbGrayed) w->setTristate(true);
  w->setCheckState(s == cbChecked ? Qt::Checked : s == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
}

namespace {

// Tab reaches a set of options at the chosen one, as on the desktop: the
// others of the same box take the keys by a click or the arrows only. A set
// with nothing chosen keeps each option a tab stop, so that Tab still
// reaches it.
void FollowChosenOption(QWidget* box) {
  if (!box) return;
  const auto options = box->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
  bool chosen = false;
  for (const QRadioButton* r : options) chosen = chosen || (r->isChecked() && r->autoExclusive());
  for (QRadioButton* r : options) {
    if (!r->autoExclusive()) continue;
    r->setFocusPolicy(!chosen || r->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

// An option put into a box takes its place in the box's set.
class OptionWidget : public ControlWidget<QRadioButton> {
public:
  using ControlWidget<QRadioButton>::ControlWidget;

protected:
  bool event(QEvent* e) override {
    const bool done = ControlWidget<QRadioButton>::event(e);
    if (e->type() == QEvent::ParentChange) FollowChosenOption(parentWidget());
    return done;
  }
};

}  // namespace

TRadioButton::TRadioButton(TComponent* owner) : TWinControl(owner) {
  auto* w = new OptionWidget(this);
  AttachWidget(this, w);
  QObject::connect(w, &QRadioButton::toggled, [this, w](bool on) {
    FollowChosenOption(w->parentWidget());
    if (on) TControl::Click();
  });
  SetBounds(0, 0, 113, 17);
}

AnsiString TRadioButton::GetText() const { return FromQ(WidgetAs<QRadioButton>(this)->text()); }
void TRadioButton::SetText(AnsiString v) { WidgetAs<QRadioButton>(this)->setText(ToQ(v)); }
bool TRadioButton::GetChecked() const { return WidgetAs<QRadioButton>(this)->isChecked(); }

void TRadioButton::SetChecked(bool v) {
  auto* w = WidgetAs<QRadioButton>(this);
  if (v) {
    w->setChecked(true);
    return;
  }
  // An exclusive radio button cannot be unchecked on its own.
  w->setAutoExclusive(false);
  w->setChecked(false);
  w->setAutoExclusive(true);
}

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner) {
  AttachWidget(this, new ControlWidget<QGroupBox>(this));
  SetBounds(0, 0, 185, 105);
}

AnsiString TGroupBox::GetText() const { return FromQ(WidgetAs<QGroupBox>(this)->title()); }
void TGroupBox::SetText(AnsiString v) { WidgetAs<QGroupBox>(this)->setTitle(ToQ(v)); }

// ---- TRadioGroup ------------------------------------------------------------

TRadioGroup::TRadioGroup(TComponent* owner) : TWinControl(owner), Items(new TStringList) {
  auto* w = new ControlWidget<QGroupBox>(this);
  new QGridLayout(w);
  AttachWidget(this, w);
  Items->SetChangeHook([this] { Rebuild(); });
  SetBounds(0, 0, 185, 105);
}

TRadioGroup::~TRadioGroup() { delete Items; }

AnsiString TRadioGroup::GetText() const { return FromQ(WidgetAs<QGroupBox>(this)->title()); }
void TRadioGroup::SetText(AnsiString v) { WidgetAs<QGroupBox>(this)->setTitle(ToQ(v)); }

void TRadioGroup::Rebuild() {
  auto* w = WidgetAs<QGroupBox>(this);
  auto* grid = static_cast<QGridLayout*>(w->layout());
  while (QLayoutItem* it = grid->takeAt(0)) {
    delete it->widget();
    delete it;
  }
  if (item_index_ >= Items->Count()) item_index_ = -1;
  const int n = Items->Count();
  const int cols = std::max(1, columns_);
  const int rows = (n + cols - 1) / cols;
  for (int i = 0; i < n; ++i) {
    auto* b = new QRadioButton(ToQ(Items->Strings(i)), w);
    b->setChecked(i == item_index_);
    QObject::connect(b, &QRadioButton::toggled, [this, i](bool on) {
      if (on && i != item_index_) SetItemIndex(i);
    });
    grid->addWidget(b, rows ? i % rows : 0, rows ? i / rows : 0);
  }
}

void TRadioGroup::SetItemIndex(int i) {
  if (i < -1 || i >= Items->Count()) i = -1;
  if (i == item_index_) return;
  item_index_ = i;
  auto* grid = WidgetAs<QGroupBox>(this)->layout();
  for (int k = 0; k < grid->count(); ++k) {
    auto* b = static_cast<QRadioButton*>(grid->itemAt(k)->widget());
    const QSignalBlocker block(b);
    b->setAutoExclusive(false);
    b->setChecked(k == i);
    b->setAutoExclusive(true);
  }
  TControl::Click();
}

void TRadioGroup::SetColumns(int n) {
  columns_ = std::max(1, n);
  Rebuild();
}

std::vector<AnsiString> TRadioGroup::GetTexts(TTextKind kind) const {
  return kind == TTextKind::Items ? LinesOf(*Items) : TWinControl::GetTexts(kind);
}

void TRadioGroup::SetTexts(TTextKind kind, const std::vector<AnsiString>& texts) {
  if (kind == TTextKind::Items) ReplaceLines(*Items, texts);
  else TWinControl::SetTexts(kind, texts);
}

// ---- TPanel -----------------------------------------------------------------

TPanel::TPanel(TComponent* owner) : TWinControl(owner) {
  auto* w = new PanelWidget(this);
  w->setMouseTracking(true);
  w->setFrameStyle(QFrame::Panel | QFrame::Raised);
  AttachWidget(this, w);
  SetClickOnRelease(true);
  SetBounds(0, 0, 185, 41);
}

void TPanel::SetText(AnsiString v) {
  caption_ = std::move(v);
  Invalidate();
}

void TPanel::SetBevelOuter(TBevelCut b) {
  bevel_outer_ = b;
  auto* w = WidgetAs<QFrame>(this);
  switch (b) {
    case bvNone: w->setFrameStyle(QFrame::NoFrame); break;
    case bvLowered: w->setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
    default: w->setFrameStyle(QFrame::Panel | QFrame::Raised); break;
  }
}

void TPanel::SetAlignment(TAlignment a) {
  alignment_ = a;
  Invalidate();
}

void TPanel::DispatchPaint() {
  if (!caption_.IsEmpty()) {
    auto* w = WidgetAs<QFrame>(this);
    QPainter p(w);
    p.drawText(w->contentsRect(), static_cast<int>(QtAlignOf(alignment_) | Qt::AlignVCenter), ToQ(caption_));
  }
  if (OnPaint) Application->Guard([&] { OnPaint(this); });
}

// ---- TScrollBox -------------------------------------------------------------

TScrollBox::TScrollBox(TComponent* owner) : TWinControl(owner) {
  auto* w = new ControlWidget<QScrollArea>(this);
  auto* content = new QWidget;
  w->setWidget(content);
  w->setWidgetResizable(false);
  AttachWidget(this, w, content);
  SetBounds(0, 0, 185, 41);
}

void TScrollBox::UpdateScrollRange() {
  auto* w = WidgetAs<QScrollArea>(this);
  QWidget* content = w->widget();
  int right = 0, bottom = 0;
  for (int i = 0; i < GetControlCount(); ++i) {
    TControl* c = Controls(i);
    if (!c->GetVisible() || c->GetAlign() != alNone) continue;
    right = std::max(right, c->GetLeft() + c->GetWidth());
    bottom = std::max(bottom, c->GetTop() + c->GetHeight());
  }
  // What fits the box without scroll bars needs none: the area is the room
  // inside the frame, whether or not bars show now (else bars shown once
  // would keep themselves, the area they narrowed being too small).
  const QSize room = w->contentsRect().size();
  if (right <= room.width() && bottom <= room.height()) {
    content->resize(room);
    return;
  }
  content->resize(std::max(right, w->viewport()->width()), std::max(bottom, w->viewport()->height()));
}

int TScrollBox::GetClientWidth() const { return WidgetAs<QScrollArea>(this)->viewport()->width(); }
int TScrollBox::GetClientHeight() const { return WidgetAs<QScrollArea>(this)->viewport()->height(); }

void TScrollBox::DispatchResize() {
  UpdateScrollRange();
  TWinControl::DispatchResize();
}

int TScrollBox::GetHorzPosition() const { return WidgetAs<QScrollArea>(this)->horizontalScrollBar()->value(); }
void TScrollBox::SetHorzPosition(int v) { WidgetAs<QScrollArea>(this)->horizontalScrollBar()->setValue(v); }
int TScrollBox::GetVertPosition() const { return WidgetAs<QScrollArea>(this)->verticalScrollBar()->value(); }
void TScrollBox::SetVertPosition(int v) { WidgetAs<QScrollArea>(this)->verticalScrollBar()->setValue(v); }
