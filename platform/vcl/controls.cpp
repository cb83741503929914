/*
 * Implements the component ownership tree and the controls that wrap toolkit widgets, with the
 * conversions of colours, fonts, keys, cursors and images between the two sides. Two trees run
 * side by side: an owner deletes its components, while a parent shows and lays out the controls
 * standing on it. AttachWidget registers a control's widget, still hidden; SetParent then puts it
 * into the parent's container, and changes of size, visibility or alignment lead back to the
 * parent's Realign. Input enters through the Dispatch methods, which offer keys to a previewing
 * form first and then to the control itself.
 */
#include "platform/vcl/controls.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QPalette>
#include <algorithm>
#include <string>
#include <string_view>

#include "platform/vcl/application.h"
#include "platform/vcl/controls_p.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/font_family_p.h"
#include "platform/vcl/forms.h"
#include "platform/win/keys.h"

// ---- TComponent -------------------------------------------------------------

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
  DestroyComponents();
  if (owner_) {
    auto& v = owner_->components_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  }
}

// Deletes the owned components, last added first. Derived destructors call it early, and a second
// call finds the list empty and does nothing.
void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    TComponent* c = components_.back();
    components_.pop_back();
    // Already taken off the list, so the component must not look for itself there: with no owner,
    // its destructor leaves this list alone.
    c->owner_ = nullptr;
    delete c;
  }
}

TComponent* TComponent::Components(int i) const {
  if (i < 0 || i >= GetComponentCount()) throw ERangeError("List index out of bounds (" + std::to_string(i) + ")");
  return components_[static_cast<std::size_t>(i)];
}

// Compares names without regard to case among the directly owned components only; the earliest
// added match wins, and null means none.
TComponent* TComponent::FindComponent(const AnsiString& name) const {
  AnsiString want = name.UpperCase();
  for (TComponent* c : components_)
    if (c->name_.UpperCase() == want) return c;
  return nullptr;
}

void TComponent::SetTextId(TTextKind kind, int id) { text_ids_[static_cast<int>(kind)] = id; }
int TComponent::TextId(TTextKind kind) const { return text_ids_[static_cast<int>(kind)]; }
std::vector<AnsiString> TComponent::GetTexts(TTextKind) const { return {}; }
void TComponent::SetTexts(TTextKind, const std::vector<AnsiString>&) {}

// ---- toolkit helpers --------------------------------------------------------

QColor ToQColor(TColor c) {
  const TColor rgb = ColorToRGB(c);  // system colours by the canvas's fixed scheme
  return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

namespace {

// The picture format the file's first bytes name, for the toolkit's reader:
// left to guess, it loads every picture plug-in it has to ask each of them,
// and a format it reads itself (BMP, PNG) it then reads without any.
// Null where the bytes name none of these (the reader guesses).
const char* PictureFormatOf(const std::string& bytes) {
  struct Signature {
    std::string_view start;
    const char* format;
  };
  // The entries that begin with zero bytes give their length: built from a plain literal, the view
  // would end at the first zero, and an empty start would match every file. A file beginning
  // "GIF89a" matches "GIF8" and gives "gif".
  static constexpr Signature kSignatures[] = {
      {"BM", "bmp"},
      {"\x89PNG", "png"},
      {"GIF8", "gif"},
      {"\xFF\xD8\xFF", "jpeg"},
      {std::string_view("\0\0\1\0", 4), "ico"},
      {std::string_view("\0\0\2\0", 4), "cur"},
  };
  for (const Signature& s : kSignatures)
    if (std::string_view(bytes).substr(0, s.start.size()) == s.start) return s.format;
  return nullptr;
}

}  // namespace

// A file that cannot be read or decoded gives a null pixmap; no standard exception leaves this
// function.
QPixmap PixmapFromFile(const AnsiString& path) {
  QPixmap picture;
  try {
    const std::string bytes = ReadFileBytes(path);
    // The array borrows the bytes without copying them, so the string has to outlive the buffer
    // and the reader.
    QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QBuffer device(&data);
    QImageReader reader(&device);
    if (const char* format = PictureFormatOf(bytes)) {
      reader.setFormat(format);
      reader.setAutoDetectImageFormat(false);
    }
    picture = QPixmap::fromImage(reader.read());
  } catch (const std::exception&) { return QPixmap(); }
  return picture;
}

// Fills the unused top byte, so 0x00123456 becomes 0xFF123456. The two rows must not overlap, as
// __restrict promises the compiler.
void OpaqueRow(const std::uint32_t* __restrict src, std::uint32_t* __restrict dst, int w) {
  for (int x = 0; x < w; ++x) dst[x] = src[x] | 0xFF000000u;
}

void ToQImage(const TBitmap& b, QImage& into, const std::uint32_t* key) {
  // Every pixel is opaque or wholly see-through (0), so the premultiplied
  // form holds the same words, and it is the one the toolkit draws and keeps
  // pixmaps in: a button's glyph was converted once more as its pixmap was made.
  const QImage::Format format = key ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
  // An image that already has the right size and format is written over in place, which spares an
  // allocation when the same image is filled repeatedly.
  if (into.width() != b.Width() || into.height() != b.Height() || into.format() != format)
    into = QImage(b.Width(), b.Height(), format);
  const int w = b.Width();
  for (int y = 0; y < b.Height(); ++y) {
    const std::uint32_t* src = b.Row(y);
    auto* dst = reinterpret_cast<std::uint32_t*>(into.scanLine(y));
    if (!key) {
      OpaqueRow(src, dst, w);
      continue;
    }
    // The top byte is masked off on both sides of the comparison, so only the colour decides
    // whether a pixel becomes see-through.
    const std::uint32_t k = *key & 0x00FFFFFFu;
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = src[x] & 0x00FFFFFFu;
      dst[x] = p == k ? 0u : (p | 0xFF000000u);
    }
  }
}

QImage ToQImage(const TBitmap& b, const std::uint32_t* key) {
  QImage img;
  ToQImage(b, img, key);
  return img;
}

QFont ToQFont(const TFont& f) {
  QFont q(FontFamilyOnThisSystem(f.Name));
  // Set either way: a control's font would otherwise take its parent's.
  q.setHintingPreference(FaceDrawnUnhinted(q.family()) ? QFont::PreferNoHinting : QFont::PreferDefaultHinting);
  q.setBold(f.Style.Contains(fsBold));
  q.setItalic(f.Style.Contains(fsItalic));
  q.setUnderline(f.Style.Contains(fsUnderline));
  q.setStrikeOut(f.Style.Contains(fsStrikeOut));
  // A negative height is the pixel size itself, a positive one is taken at four fifths: -16 and 20
  // both give 16. Height 0 would give 0, which the toolkit does not accept, hence the minimum of
  // 1.
  q.setPixelSize(std::max(1, f.Height < 0 ? -f.Height : f.Height * 4 / 5));
  // Chinese and Latin text needs no shaping (the toolkit still shapes the
  // scripts that do): each glyph is looked up and placed at its advance,
  // without the shaping engine's pass over every text each time it is drawn
  // (no kerning between Latin letters).
  q.setStyleStrategy(QFont::PreferNoShaping);
  return q;
}

// Folds held keys and held mouse buttons into one set. ssDouble is not among them;
// DispatchDblClick adds it.
TShiftState ShiftOf(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons) {
  TShiftState s = 0;
  if (mods & Qt::ShiftModifier) s |= ssShift;
  if (mods & Qt::ControlModifier) s |= ssCtrl;
  if (mods & Qt::AltModifier) s |= ssAlt;
  if (buttons & Qt::LeftButton) s |= ssLeft;
  if (buttons & Qt::RightButton) s |= ssRight;
  if (buttons & Qt::MiddleButton) s |= ssMiddle;
  return s;
}

// Buttons other than right and middle count as the left one.
TMouseButton ButtonOf(Qt::MouseButton b) {
  switch (b) {
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    default: return mbLeft;
  }
}

// Translates a toolkit key to the virtual key code that the key handlers receive. Letters, digits
// and function keys are consecutive on both sides, so an offset converts them; the others go
// through the switch. A key without a counterpart gives 0, the same value that marks a key as used
// up in the Dispatch methods.
unsigned short VirtualKeyOf(const QKeyEvent* e) {
  const int k = e->key();
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return static_cast<unsigned short>('A' + (k - Qt::Key_A));
  if (k >= Qt::Key_0 && k <= Qt::Key_9) {
    // Digits of the number pad have codes of their own: 5 there gives VK_NUMPAD0 + 5, in the main
    // row '5'.
    if (e->modifiers() & Qt::KeypadModifier) return static_cast<unsigned short>(VK_NUMPAD0 + (k - Qt::Key_0));
    return static_cast<unsigned short>('0' + (k - Qt::Key_0));
  }
  if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return static_cast<unsigned short>(VK_F1 + (k - Qt::Key_F1));
  switch (k) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    // The toolkit reports Shift+Tab as this separate key; the program sees VK_TAB and reads Shift
    // from the shift state.
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Print: return VK_SNAPSHOT;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Help: return VK_HELP;
    case Qt::Key_Asterisk: return VK_MULTIPLY;
    case Qt::Key_Plus: return VK_ADD;
    case Qt::Key_Minus: return VK_SUBTRACT;
    case Qt::Key_Slash: return VK_DIVIDE;
    case Qt::Key_NumLock: return VK_NUMLOCK;
    case Qt::Key_ScrollLock: return VK_SCROLL;
    default: return 0;
  }
}

// Only the built-in cursors are known here. Anything else gives the arrow, which is also where
// SetCursor ends for a positive number that has no registered cursor.
Qt::CursorShape CursorShapeOf(TCursor c) {
  switch (c) {
    case crNone: return Qt::BlankCursor;
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crSizeNESW: return Qt::SizeBDiagCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crUpArrow: return Qt::UpArrowCursor;
    case crHourGlass:
    case crSQLWait: return Qt::WaitCursor;
    case crAppStart: return Qt::BusyCursor;
    case crDrag:
    case crMultiDrag: return Qt::DragCopyCursor;
    case crNoDrop:
    case crNo: return Qt::ForbiddenCursor;
    case crHSplit: return Qt::SplitHCursor;
    case crVSplit: return Qt::SplitVCursor;
    case crHelp: return Qt::WhatsThisCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    case crSizeAll: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
  }
}

// Registers the control's widget and the container its children will stand in. The widget stays
// hidden until AttachToParent shows it, since a widget shown without a parent would open as a
// window of its own.
void AttachWidget(TControl* c, QWidget* w, QWidget* container) {
  TControlImpl* impl = c->Impl();
  impl->widget = w;
  impl->container = container;
  w->setVisible(false);
}

// The search for children goes through all levels but leaves out the root, which is therefore
// settled separately first.
void SettleSizes(QWidget* root) {
  if (!root) return;
  if (TControl* c = ControlOf(root)) c->Impl()->Settle();
  for (QWidget* w : root->findChildren<QWidget*>())
    if (TControl* c = ControlOf(w)) c->Impl()->Settle();
}

// ---- TControl ---------------------------------------------------------------

TControl::TControl(TComponent* owner) : TComponent(owner), Font(new TFont), impl_(std::make_unique<TControlImpl>()) {
  // The toolkit allows no widget before its application object exists, so this has to run before a
  // derived constructor makes one.
  EnsureApplication();
}

// Brings a change of Font to the widget. shown_font_ is a copy of what was last applied; it is
// needed because Font is altered in place and so cannot tell by itself whether anything changed.
// Before there is a widget nothing is recorded, so a later call still applies the font.
void TControl::FontChanged() {
  QWidget* w = impl_->widget;
  if (!w) return;
  if (shown_font_ && shown_font_->Name == Font->Name && shown_font_->Height == Font->Height &&
      shown_font_->Style == Font->Style && shown_font_->Color == Font->Color)
    return;
  if (!shown_font_) shown_font_ = std::make_unique<TFont>();
  *shown_font_ = *Font;
  // A font or colour set on a widget is handed down to every widget inside
  // it, so the controls that had taken theirs from it are looked at again.
  if (ApplyShownFont()) LookAgainAtFontsInside();
  FontApplied();
}

// Looks at controls on all levels inside this one, but only at those that have had a font applied;
// the others simply go on taking theirs from the parent.
void TControl::LookAgainAtFontsInside() {
  for (QWidget* inside : impl_->widget->findChildren<QWidget*>())
    if (TControl* c = ControlOf(inside); c && c != this && c->shown_font_) c->ApplyShownFont();
}

namespace {

constexpr QPalette::ColorGroup kFontColourGroups[] = {QPalette::Active, QPalette::Inactive};
constexpr QPalette::ColorRole kFontColourRoles[] = {QPalette::WindowText, QPalette::Text, QPalette::ButtonText};

}  // namespace

// Puts shown_font_ on the widget where it differs from what the widget would show anyway. Returns
// true when a font or palette was set, which tells FontChanged that the widgets inside may have
// been given new values.
bool TControl::ApplyShownFont() {
  QWidget* w = impl_->widget;
  bool set = false;
  // A widget takes its parent's font and colours unless it has its own:
  // one whose shown font is what it would take anyway is given none, which
  // spares handing it down to everything inside.
  const QFont font = ToQFont(*shown_font_);
  if (w->testAttribute(Qt::WA_SetFont) || w->font() != font) {
    w->setFont(font);
    set = true;
  }
  // The font's colour for the enabled control; a disabled one keeps the
  // style's greyed text.
  const QColor colour = ToQColor(shown_font_->Color);
  // A widget with a palette of its own is set again in any case, because the colours it shows now
  // do not tell what it would inherit. SetColor gives a widget such a palette. Otherwise all six
  // pairs of group and role have to match already.
  bool same = !w->testAttribute(Qt::WA_SetPalette);
  for (QPalette::ColorGroup g : kFontColourGroups)
    for (QPalette::ColorRole r : kFontColourRoles) same = same && w->palette().color(g, r) == colour;
  if (!same) {
    QPalette pal = w->palette();
    for (QPalette::ColorGroup g : kFontColourGroups)
      for (QPalette::ColorRole r : kFontColourRoles) pal.setColor(g, r, colour);
    w->setPalette(pal);
    set = true;
  }
  return set;
}

TControl::~TControl() {
  // Owned controls go first, while the widgets they stand on still exist.
  DestroyComponents();
  // Leaves the parent's list and takes the widget out of the parent's container while this control
  // is still whole; the old parent closes the gap it leaves.
  SetParent(nullptr);
  if (QWidget* w = impl_->widget) {
    // The derived parts of the control are already destroyed at this point, so the widget's link
    // is cut before the widget is deleted.
    if (auto* link = dynamic_cast<ControlLink*>(w)) link->detach();
    delete w;
  }
  delete Font;
}

// Declares w for the rest of the calling function and returns the given value when there is no
// widget. Void functions leave the argument empty. It can stand only once in a scope, because it
// declares a variable.
#define WIDGET_OR(value)      \
  QWidget* w = impl_->widget; \
  if (!w) return value

int TControl::GetLeft() const {
  WIDGET_OR(0);
  return w->x();
}
int TControl::GetTop() const {
  WIDGET_OR(0);
  return w->y();
}
int TControl::GetWidth() const {
  WIDGET_OR(0);
  // A size still waiting to be measured is worked out first, so that the caller never reads the
  // outdated one.
  impl_->Settle();
  return w->width();
}
int TControl::GetHeight() const {
  WIDGET_OR(0);
  impl_->Settle();
  return w->height();
}
// A move keeps a size that waits to be measured waiting.
void TControl::SetLeft(int v) {
  WIDGET_OR();
  // SetBounds would drop the pending measurement, so it is set aside and put back afterwards. The
  // size is read from the widget directly, because GetWidth and GetHeight would settle it now.
  std::function<void()> waiting = std::move(impl_->measure);
  SetBounds(v, GetTop(), w->width(), w->height());
  impl_->measure = std::move(waiting);
}
void TControl::SetTop(int v) {
  WIDGET_OR();
  std::function<void()> waiting = std::move(impl_->measure);
  SetBounds(GetLeft(), v, w->width(), w->height());
  impl_->measure = std::move(waiting);
}
// GetHeight settles a pending size before SetBounds discards it, so the dimension that is not
// being set keeps its measured value.
void TControl::SetWidth(int v) { SetBounds(GetLeft(), GetTop(), v, GetHeight()); }
void TControl::SetHeight(int v) { SetBounds(GetLeft(), GetTop(), GetWidth(), v); }

// The common path for moves and sizes set by the program or by a measurement. Negative sizes
// become 0. The control's own children are laid out before the parent is asked to realign.
void TControl::SetBounds(int left, int top, int width, int height) {
  WIDGET_OR();
  // A size set by the program takes the place of one waiting to be measured.
  if (!impl_->measuring) impl_->measure = nullptr;
  w->setGeometry(left, top, std::max(0, width), std::max(0, height));
  // A hidden widget gets no resize event until shown; lay its children out now.
  if (!w->isVisible())
    if (auto* self = dynamic_cast<TWinControl*>(this)) self->Realign();
  // An aligned control's new size shifts its neighbours: a taller alTop control pushes down
  // everything placed after it. Called from within the parent's own layout, Realign returns at
  // once.
  if (parent_ && align_ != alNone) parent_->Realign();
}

int TControl::GetClientWidth() const { return GetWidth(); }
int TControl::GetClientHeight() const { return GetHeight(); }
void TControl::SetClientWidth(int v) { SetWidth(v); }
void TControl::SetClientHeight(int v) { SetHeight(v); }
TRect TControl::GetBoundsRect() const {
  return Rect(GetLeft(), GetTop(), GetLeft() + GetWidth(), GetTop() + GetHeight());
}

// The wish is kept in visible_ even without a parent, and AttachToParent applies it later. The
// widget's own state could not serve, as it also reads hidden while a surrounding window is
// hidden. The parent realigns because hidden controls take up no room.
void TControl::SetVisible(bool v) {
  visible_ = v;
  QWidget* w = impl_->widget;
  if (w && parent_) w->setVisible(v);
  if (parent_) parent_->Realign();
}

void TControl::SetEnabled(bool v) {
  enabled_ = v;
  if (QWidget* w = impl_->widget) w->setEnabled(v);
}

AnsiString TControl::GetText() const {
  WIDGET_OR(AnsiString());
  return FromQ(w->windowTitle());
}

void TControl::SetText(AnsiString v) {
  WIDGET_OR();
  w->setWindowTitle(ToQ(v));
}

void TControl::SetHint(AnsiString v) {
  hint_ = std::move(v);
  if (QWidget* w = impl_->widget) {
    AnsiString shown = hint_;
    // Positions count from 1 and 0 means no bar. For "Open|Opens a file" the bar is at 5, so the
    // first 4 characters, "Open", are shown; hint_ keeps the whole text.
    int bar = shown.Pos("|");  // "short|long": the tool tip shows the short part
    if (bar) shown = shown.SubString(1, bar - 1);
    w->setToolTip(ToQ(shown));
  }
}

// Sets both background roles, since entry fields paint with Base and other widgets with Window.
// The widget has its own palette from then on, which ApplyShownFont takes into account.
void TControl::SetColor(TColor c) {
  color_ = c;
  if (QWidget* w = impl_->widget) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, ToQColor(c));
    pal.setColor(QPalette::Base, ToQColor(c));
    // Disabled, the text is the system's grey text, readable on a face of
    // the control's own colour: the toolkit's paler grey vanished on silver.
    const QColor gray_text = ToQColor(clGrayText);
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
      pal.setColor(QPalette::Disabled, role, gray_text);
    w->setPalette(pal);
    // Without this a child widget lets its parent's background show through instead of filling
    // itself with the colour.
    w->setAutoFillBackground(true);
  }
}

// Moves the control from one parent's list and container to another's; null only takes it out.
// Ownership does not change. Both parents realign, the old one after the control has left its list
// and the new one once the widget is in place.
void TControl::SetParent(TWinControl* p) {
  if (p == parent_) return;
  if (parent_) {
    auto& v = parent_->controls_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    TWinControl* old = parent_;
    parent_ = nullptr;
    if (QWidget* w = impl_->widget) {
      w->hide();
      w->setParent(nullptr);
    }
    old->Realign();
  }
  parent_ = p;
  if (p) {
    p->controls_.push_back(this);
    AttachToParent();
    // What it and the controls inside it take from their parents may differ
    // under the new one.
    if (impl_->widget) {
      if (shown_font_) ApplyShownFont();
      LookAgainAtFontsInside();
    }
    p->Realign();
  }
}

void TControl::AttachToParent() {
  QWidget* w = impl_->widget;
  if (!w || !parent_) return;
  // Changing a widget's parent moves it to the corner and hides it, so its geometry is saved
  // before and both geometry and visibility are set again afterwards.
  QRect g = w->geometry();
  w->setParent(parent_->Impl()->Container());
  w->setGeometry(g);
  w->setVisible(visible_);
}

void TControl::SetAlign(TAlign a) {
  align_ = a;
  if (parent_) parent_->Realign();
}

void TControl::SetCursor(TCursor c) {
  cursor_ = c;
  QWidget* w = impl_->widget;
  if (!w) return;
  // Positive numbers are looked up among the cursors registered with the screen; one that is not
  // found falls through to the built-in shapes below.
  if (c > 0) {
    HCURSOR h = Screen->Cursors.Get(c);
    if (h) {
      w->setCursor(CursorOfHandle(h));
      return;
    }
  }
  // Unsetting lets the widget take its parent's cursor again, which setting the arrow would
  // prevent.
  if (c == crDefault) w->unsetCursor();
  else w->setCursor(QCursor(CursorShapeOf(c)));
}

// Only schedules painting, so several calls in a row can end in one paint. Repaint and Update
// below paint before they return.
void TControl::Invalidate() {
  if (QWidget* w = impl_->widget) w->update();
}
void TControl::Repaint() {
  if (QWidget* w = impl_->widget) w->repaint();
}
void TControl::Update() {
  if (QWidget* w = impl_->widget) w->repaint();
}
// Changes only the stacking of the widgets. The order in controls_, which decides the layout among
// controls of equal alignment, stays as it is.
void TControl::BringToFront() {
  if (QWidget* w = impl_->widget) w->raise();
}
void TControl::SendToBack() {
  if (QWidget* w = impl_->widget) w->lower();
}

TPoint TControl::ClientToScreen(TPoint p) const {
  QWidget* w = impl_->widget;
  if (!w) return p;
  QPoint g = w->mapToGlobal(QPoint(p.x, p.y));
  return TPoint{g.x(), g.y()};
}

TPoint TControl::ScreenToClient(TPoint p) const {
  QWidget* w = impl_->widget;
  if (!w) return p;
  QPoint l = w->mapFromGlobal(QPoint(p.x, p.y));
  return TPoint{l.x(), l.y()};
}

// The search begins with the control itself, so a form returns itself; the key methods therefore
// check form != this, or a previewing form would handle its own keys twice. Null when no form is
// above.
TForm* TControl::GetParentForm() const {
  const TControl* c = this;
  while (c) {
    if (auto* f = dynamic_cast<TForm*>(const_cast<TControl*>(c))) return f;
    c = c->parent_;
  }
  return nullptr;
}

// A caption marked as not translatable is reported as no texts at all, and SetTexts ignores one in
// the same way.
std::vector<AnsiString> TControl::GetTexts(TTextKind kind) const {
  if (kind == TTextKind::Caption)
    return caption_translatable_ ? std::vector<AnsiString>{GetCaption()} : std::vector<AnsiString>{};
  if (kind == TTextKind::Hint) return {hint_};
  return {};
}

void TControl::SetTexts(TTextKind kind, const std::vector<AnsiString>& texts) {
  if (texts.empty()) return;
  if (kind == TTextKind::Caption && caption_translatable_) SetCaption(texts[0]);
  else if (kind == TTextKind::Hint) SetHint(texts[0]);
}

void TControl::Click() {
  if (OnClick) Application->Guard([&] { OnClick(this); });
}

void TControl::DispatchMouseDown(TMouseButton b, TShiftState s, int x, int y) {
  // Every press sets this anew, so pressing another button before the left one is released cancels
  // the click. The second press of a double click carries ssDouble and does not count either.
  pressed_for_click_ = b == mbLeft && !(s & ssDouble);
  if (OnMouseDown) Application->Guard([&] { OnMouseDown(this, b, s, x, y); });
}

void TControl::DispatchMouseMove(TShiftState s, int x, int y) {
  if (OnMouseMove) Application->Guard([&] { OnMouseMove(this, s, x, y); });
}

void TControl::DispatchMouseUp(TMouseButton b, TShiftState s, int x, int y) {
  if (OnMouseUp) Application->Guard([&] { OnMouseUp(this, b, s, x, y); });
  // A plain surface clicks on the release of a left press inside it; the
  // release that ends a double click does not click again.
  const bool inside = x >= 0 && y >= 0 && x < GetWidth() && y < GetHeight();
  // The bounds exclude the far edge: in a control 20 wide, x from 0 to 19 is inside. The click
  // comes after the program's OnMouseUp.
  if (click_on_release_ && b == mbLeft && pressed_for_click_ && inside) Click();
  if (b == mbLeft) pressed_for_click_ = false;
}

void TControl::DispatchDblClick(TMouseButton b, TShiftState s, int x, int y) {
  // The order of the original platform: the double click, then the second press.
  if (OnDblClick && b == mbLeft) Application->Guard([&] { OnDblClick(this); });
  DispatchMouseDown(b, s | ssDouble, x, y);
}

// Returns true only when a handler ran and marked the turn as handled; without a handler it is
// false.
bool TControl::DispatchMouseWheel(TShiftState s, int delta, TPoint pos) {
  if (!OnMouseWheel) return false;
  bool handled = false;
  Application->Guard([&] { OnMouseWheel(this, s, delta, pos, handled); });
  return handled;
}

// Offers a key in turn to the previewing form, to this control, to the form's dialog keys and, for
// a bare F10, to the menu bar. A handler that sets key to 0 ends the chain. False means the key is
// used up, true that nothing here took it.
bool TControl::DispatchKeyDown(unsigned short& key, TShiftState s) {
  TForm* form = GetParentForm();
  if (form && form != this && form->GetKeyPreview()) {
    static_cast<TControl*>(form)->DoKeyDown(key, s);
    if (key == 0) return false;
  }
  DoKeyDown(key, s);
  if (key == 0) return false;
  if (form && form->HandleDialogKey(key, this)) return false;
  if (key == VK_F10 && s == 0 && form && form->OpenMenuBarByKey()) return false;
  return true;
}

// The same order of form and control as for a press, but dialog keys and the menu bar act on the
// press alone and are not asked here.
bool TControl::DispatchKeyUp(unsigned short& key, TShiftState s) {
  TForm* form = GetParentForm();
  if (form && form != this && form->GetKeyPreview()) {
    static_cast<TControl*>(form)->DoKeyUp(key, s);
    if (key == 0) return false;
  }
  DoKeyUp(key, s);
  return key != 0;
}

bool TControl::DispatchKeyPress(char& key) {
  TForm* form = GetParentForm();
  if (form && form != this && form->GetKeyPreview()) {
    static_cast<TControl*>(form)->DoKeyPress(key);
    if (key == 0) return false;
  }
  DoKeyPress(key);
  return key != 0;
}

void TControl::DispatchResize() {
  if (OnResize) Application->Guard([&] { OnResize(this); });
}

void TControl::DoKeyDown(unsigned short&, TShiftState) {}
void TControl::DoKeyUp(unsigned short&, TShiftState) {}
void TControl::DoKeyPress(char&) {}

// ---- TWinControl ------------------------------------------------------------

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
  // Has to happen in this destructor: an owned control that also stands here takes itself off
  // controls_ as it is deleted, and that list is gone by the time the base destructor runs. The
  // loop below ends because SetParent(nullptr) removes each control from the list.
  DestroyComponents();
  // Controls that stand here but belong to another owner are let go, so that
  // their widgets are not freed with this one.
  while (!controls_.empty()) controls_.back()->SetParent(nullptr);
}

TControl* TWinControl::Controls(int i) const {
  if (i < 0 || i >= GetControlCount()) throw ERangeError("List index out of bounds (" + std::to_string(i) + ")");
  return controls_[static_cast<std::size_t>(i)];
}

namespace {
int program_focus_choices = 0;
}  // namespace

// Grows with each SetFocus call, even on a control without a widget. Comparing two readings shows
// whether the program chose a focus in between.
int ProgramFocusChoices() { return program_focus_choices; }

void TWinControl::SetFocus() {
  ++program_focus_choices;
  if (QWidget* w = Impl()->widget) w->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const {
  QWidget* w = Impl()->widget;
  return w && w->hasFocus();
}

// A widget counts as visible only when everything around it is shown too, so a control on a hidden
// form cannot take the focus.
bool TWinControl::CanFocus() const {
  QWidget* w = Impl()->widget;
  return w && w->isVisible() && w->isEnabled();
}

bool TWinControl::GetTabStop() const {
  QWidget* w = Impl()->widget;
  return w && (w->focusPolicy() & Qt::TabFocus);
}

void TWinControl::SetTabStop(bool v) {
  QWidget* w = Impl()->widget;
  if (!w) return;
  // Turning the stop on gives focus by Tab and by click. Turning it off removes only the Tab part:
  // a widget that took focus by click still does.
  if (v) w->setFocusPolicy(Qt::StrongFocus);
  else w->setFocusPolicy(w->focusPolicy() & Qt::ClickFocus ? Qt::ClickFocus : Qt::NoFocus);
}

// Gives each aligned, visible control its strip of the container and shrinks the free rectangle l,
// t, r, b accordingly. In a box of 200 by 100, an alTop control 20 high, an alBottom one 10 high
// and an alLeft one 50 wide leave alClient the place (50, 20) with size 150 by 70.
void TWinControl::Realign() {
  // Reading a child's size below can settle a measurement, whose SetBounds calls back here; the
  // flag stops that from starting a second layout inside the first.
  if (realigning_) return;
  QWidget* box = Impl()->Container();
  if (!box) return;
  realigning_ = true;
  int l = 0, t = 0, r = box->width(), b = box->height();
  auto place = [](TControl* c, int x, int y, int w, int h) {
    QWidget* cw = c->Impl()->widget;
    if (!cw) return;
    cw->setGeometry(x, y, std::max(0, w), std::max(0, h));
    // Hidden widgets get no resize event; their children are laid out here.
    if (auto* wc = dynamic_cast<TWinControl*>(c); wc && !cw->isVisible()) wc->Realign();
  };
  // The passes fix the priority: top and bottom strips take the full width before left and right
  // share the height between them. Within one pass the order is that in which the controls joined
  // the parent. Each alClient control gets the whole rest, so several of them overlap.
  for (TAlign pass : {alTop, alBottom, alLeft, alRight, alClient}) {
    for (TControl* c : controls_) {
      if (c->align_ != pass || !c->visible_) continue;
      const int h = c->GetHeight(), w = c->GetWidth();
      switch (pass) {
        case alTop:
          place(c, l, t, r - l, h);
          t += h;
          break;
        case alBottom:
          place(c, l, b - h, r - l, h);
          b -= h;
          break;
        case alLeft:
          place(c, l, t, w, b - t);
          l += w;
          break;
        case alRight:
          place(c, r - w, t, w, b - t);
          r -= w;
          break;
        default: place(c, l, t, r - l, b - t); break;
      }
    }
  }
  realigning_ = false;
}

void TWinControl::DispatchResize() {
  // The children are placed first, so the program's OnResize already finds them at their new
  // positions.
  Realign();
  TControl::DispatchResize();
}

void TWinControl::DoKeyDown(unsigned short& key, TShiftState s) {
  if (OnKeyDown) Application->Guard([&] { OnKeyDown(this, key, s); });
}

void TWinControl::DoKeyUp(unsigned short& key, TShiftState s) {
  if (OnKeyUp) Application->Guard([&] { OnKeyUp(this, key, s); });
}

void TWinControl::DoKeyPress(char& key) {
  if (OnKeyPress) Application->Guard([&] { OnKeyPress(this, key); });
}

// ---- shortcuts --------------------------------------------------------------

TShortCut TextToShortCut(const AnsiString& text) {
  // Turns a text such as "Ctrl+Shift+F5" into a key code with modifier bits. Upper case makes the
  // spelling free; unknown key names give 0, even after valid modifiers.
  std::string s = text.UpperCase().str();
  unsigned short mods = 0;
  // Strips one leading modifier per round, in whatever order they come; a repeated one merely sets
  // its bit again. "CTRL+SHIFT+F5" ends as "F5" with scCtrl and scShift set.
  for (;;) {
    if (s.rfind("CTRL+", 0) == 0) {
      mods |= scCtrl;
      s.erase(0, 5);
    } else if (s.rfind("SHIFT+", 0) == 0) {
      mods |= scShift;
      s.erase(0, 6);
    } else if (s.rfind("ALT+", 0) == 0) {
      mods |= scAlt;
      s.erase(0, 4);
    } else break;
  }
  unsigned short key = 0;
  // A single letter or digit is its own key code, so a lone "F" is the letter and only a longer
  // text is tried as a function key.
  if (s.size() == 1 && ((s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= '0' && s[0] <= '9')))
    key = static_cast<unsigned char>(s[0]);
  else if (s.size() >= 2 && s[0] == 'F' && std::all_of(s.begin() + 1, s.end(), ::isdigit)) {
    int n = std::stoi(s.substr(1));
    // For "F5", n is 5 and the key VK_F1 + 4. F0 and F13 lie outside the range and leave key at 0.
    if (n >= 1 && n <= 12) key = static_cast<unsigned short>(VK_F1 + n - 1);
  } else {
    static const std::pair<const char*, unsigned short> names[] = {
        {"DEL", VK_DELETE},   {"DELETE", VK_DELETE}, {"INS", VK_INSERT}, {"INSERT", VK_INSERT}, {"ESC", VK_ESCAPE},
        {"ENTER", VK_RETURN}, {"SPACE", VK_SPACE},   {"TAB", VK_TAB},    {"BKSP", VK_BACK},     {"HOME", VK_HOME},
        {"END", VK_END},      {"PGUP", VK_PRIOR},    {"PGDN", VK_NEXT},  {"LEFT", VK_LEFT},     {"RIGHT", VK_RIGHT},
        {"UP", VK_UP},        {"DOWN", VK_DOWN}};
    for (auto& [name, vk] : names)
      if (s == name) key = vk;
  }
  return key ? static_cast<TShortCut>(key | mods) : 0;
}
