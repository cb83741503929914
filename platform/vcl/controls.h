#pragma once
// Components and controls: the owner tree, and the visual controls that stand
// on a toolkit widget held behind TControlImpl.
#include <functional>
#include <memory>
#include <vector>

#include "platform/vcl/ansistring.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/property.h"
#include "platform/vcl/types.h"

// Texts a form translator may replace.
enum class TTextKind { Caption, Hint, Items };

// Owns the components created with it as owner; they are freed with it.
class TComponent : public TObject {
public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* GetOwner() const { return owner_; }
  AnsiString GetName() const { return name_; }
  void SetName(AnsiString name) { name_ = std::move(name); }
  int GetTag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }
  int GetComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int i) const;
  // Searches the directly owned components.
  TComponent* FindComponent(const AnsiString& name) const;

  VCL_RO_PROP(TComponent, TComponent*, Owner);
  VCL_PROP(TComponent, AnsiString, Name);
  VCL_PROP(TComponent, int, Tag);
  VCL_RO_PROP(TComponent, int, ComponentCount);

  // Translatable texts: a component binds each kind to a numeric text id
  // (list items take consecutive ids from it). The translator reads and writes
  // the texts through the virtual pair below.
  void SetTextId(TTextKind kind, int id);
  int TextId(TTextKind kind) const;
  virtual std::vector<AnsiString> GetTexts(TTextKind kind) const;
  virtual void SetTexts(TTextKind kind, const std::vector<AnsiString>& texts);
  // The untranslated texts, captured at the first translation.
  std::vector<AnsiString>& DefaultTexts(TTextKind kind) { return text_defaults_[static_cast<int>(kind)]; }
  bool& DefaultsCaptured(TTextKind kind) { return text_captured_[static_cast<int>(kind)]; }

protected:
  // Frees the owned components, newest first.
  void DestroyComponents();

private:
  TComponent* owner_ = nullptr;
  std::vector<TComponent*> components_;
  AnsiString name_;
  int tag_ = 0;
  int text_ids_[3] = {0, 0, 0};
  std::vector<AnsiString> text_defaults_[3];
  bool text_captured_[3] = {false, false, false};
};

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// Cursor ids: negative are the standard cursors, positive index Screen->Cursors.
using TCursor = int;
enum : int {
  crDefault = 0,
  crNone = -1,
  crArrow = -2,
  crCross = -3,
  crIBeam = -4,
  crSize = -22,
  crSizeNESW = -6,
  crSizeNS = -7,
  crSizeNWSE = -8,
  crSizeWE = -9,
  crUpArrow = -10,
  crHourGlass = -11,
  crDrag = -12,
  crNoDrop = -13,
  crHSplit = -14,
  crVSplit = -15,
  crMultiDrag = -16,
  crSQLWait = -17,
  crNo = -18,
  crAppStart = -19,
  crHelp = -20,
  crHandPoint = -21,
  crSizeAll = -22,
};

// Modal results; the values equal the message-box answers IDOK ... IDNO.
using TModalResult = int;
enum : int {
  mrNone = 0,
  mrOk = 1,
  mrCancel = 2,
  mrAbort = 3,
  mrRetry = 4,
  mrIgnore = 5,
  mrYes = 6,
  mrNo = 7,
  mrAll = 8,
  mrNoToAll = 9,
  mrYesToAll = 10,
};

using TMouseWheelEvent =
    std::function<void(TObject* sender, TShiftState shift, int wheel_delta, TPoint mouse_pos, bool& handled)>;

struct TControlImpl;
class TWinControl;
class TPopupMenu;
class TForm;

class TControl : public TComponent {
public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  // The control's font; shown as the control is shown, changes at the next
  // paint (or FontChanged()).
  TFont* const Font;
  void FontChanged();

  virtual int GetLeft() const;
  virtual void SetLeft(int v);
  virtual int GetTop() const;
  virtual void SetTop(int v);
  virtual int GetWidth() const;
  virtual void SetWidth(int v);
  virtual int GetHeight() const;
  virtual void SetHeight(int v);
  virtual void SetBounds(int left, int top, int width, int height);
  virtual int GetClientWidth() const;
  virtual void SetClientWidth(int v);
  virtual int GetClientHeight() const;
  virtual void SetClientHeight(int v);
  TRect GetClientRect() const { return Rect(0, 0, GetClientWidth(), GetClientHeight()); }
  TRect GetBoundsRect() const;

  virtual bool GetVisible() const { return visible_; }
  virtual void SetVisible(bool v);
  bool GetEnabled() const { return enabled_; }
  virtual void SetEnabled(bool v);
  // Caption and Text are the same window text.
  virtual AnsiString GetText() const;
  virtual void SetText(AnsiString v);
  AnsiString GetCaption() const { return GetText(); }
  void SetCaption(AnsiString v) { SetText(std::move(v)); }
  AnsiString GetHint() const { return hint_; }
  void SetHint(AnsiString v);
  bool GetShowHint() const { return show_hint_; }
  void SetShowHint(bool v) { show_hint_ = v; }
  TColor GetColor() const { return color_; }
  virtual void SetColor(TColor c);
  TWinControl* GetParent() const { return parent_; }
  virtual void SetParent(TWinControl* p);
  TAlign GetAlign() const { return align_; }
  void SetAlign(TAlign a);
  TCursor GetCursor() const { return cursor_; }
  void SetCursor(TCursor c);
  TPopupMenu* GetPopupMenu() const { return popup_; }
  void SetPopupMenu(TPopupMenu* m) { popup_ = m; }

  VCL_PROP(TControl, int, Left);
  VCL_PROP(TControl, int, Top);
  VCL_PROP(TControl, int, Width);
  VCL_PROP(TControl, int, Height);
  VCL_PROP(TControl, int, ClientWidth);
  VCL_PROP(TControl, int, ClientHeight);
  VCL_RO_PROP(TControl, TRect, ClientRect);
  VCL_RO_PROP(TControl, TRect, BoundsRect);
  VCL_PROP(TControl, bool, Visible);
  VCL_PROP(TControl, bool, Enabled);
  VCL_PROP(TControl, AnsiString, Caption);
  VCL_PROP(TControl, AnsiString, Text);
  VCL_PROP(TControl, AnsiString, Hint);
  VCL_PROP(TControl, bool, ShowHint);
  VCL_PROP(TControl, TColor, Color);
  VCL_PROP(TControl, TWinControl*, Parent);
  VCL_PROP(TControl, TAlign, Align);
  VCL_PROP(TControl, TCursor, Cursor);
  VCL_PROP(TControl, TPopupMenu*, PopupMenu);

  virtual void Show() { SetVisible(true); }
  virtual void Hide() { SetVisible(false); }
  void Invalidate();
  void Repaint();
  void Refresh() { Repaint(); }
  void Update();
  void BringToFront();
  void SendToBack();
  TPoint ClientToScreen(TPoint p) const;
  TPoint ScreenToClient(TPoint p) const;
  // The form this control stands on (itself for a form), or null.
  TForm* GetParentForm() const;

  std::vector<AnsiString> GetTexts(TTextKind kind) const override;
  void SetTexts(TTextKind kind, const std::vector<AnsiString>& texts) override;

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TMouseWheelEvent OnMouseWheel;
  TNotifyEvent OnResize;

  // Entry points of the toolkit adapter; they run the events above.
  void DispatchMouseDown(TMouseButton b, TShiftState s, int x, int y);
  void DispatchMouseMove(TShiftState s, int x, int y);
  void DispatchMouseUp(TMouseButton b, TShiftState s, int x, int y);
  void DispatchDblClick(TMouseButton b, TShiftState s, int x, int y);
  bool DispatchMouseWheel(TShiftState s, int delta, TPoint pos);
  // Returns false when a handler consumed the key (set it to 0).
  bool DispatchKeyDown(unsigned short& key, TShiftState s);
  bool DispatchKeyUp(unsigned short& key, TShiftState s);
  bool DispatchKeyPress(char& key);
  virtual void DispatchResize();
  virtual void DispatchPaint() {}

  TControlImpl* Impl() const { return impl_.get(); }

  // Runs OnClick as a user click would.
  virtual void Click();
  // True where Enter belongs to the control (a memo) rather than the form.
  virtual bool WantsReturn() const { return false; }

protected:
  virtual void DoKeyDown(unsigned short& key, TShiftState s);
  virtual void DoKeyUp(unsigned short& key, TShiftState s);
  virtual void DoKeyPress(char& key);
  // The parent's container widget changed; a form overrides to stay top-level.
  virtual void AttachToParent();
  // Plain surfaces (panels, images, paint boxes) click on a left release.
  void SetClickOnRelease(bool v) { click_on_release_ = v; }
  // Called after a new font was given to the widget (labels re-fit).
  virtual void FontApplied() {}
  // Edits hold the user's text, not a caption to translate.
  void SetCaptionTranslatable(bool v) { caption_translatable_ = v; }

private:
  friend class TWinControl;
  std::unique_ptr<TControlImpl> impl_;
  TWinControl* parent_ = nullptr;
  bool visible_ = true;
  bool enabled_ = true;
  bool show_hint_ = false;
  AnsiString hint_;
  TColor color_ = clBtnFace;
  TAlign align_ = alNone;
  TCursor cursor_ = crDefault;
  TPopupMenu* popup_ = nullptr;
  bool click_on_release_ = false;
  bool pressed_for_click_ = false;
  bool caption_translatable_ = true;
  std::unique_ptr<TFont> shown_font_;
  // Gives the widget the shown font and its colour where it would not take
  // them from its parent; true when it set either.
  bool ApplyShownFont();
  // Gives the controls inside whose font has been shown theirs again.
  void LookAgainAtFontsInside();
};

class TWinControl : public TControl {
public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  int GetControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int i) const;
  VCL_RO_PROP(TWinControl, int, ControlCount);

  void SetFocus();
  bool Focused() const;
  bool CanFocus() const;
  bool GetDoubleBuffered() const { return double_buffered_; }
  void SetDoubleBuffered(bool v) { double_buffered_ = v; }  // the toolkit always buffers
  VCL_PROP(TWinControl, bool, DoubleBuffered);
  int GetTabOrder() const { return tab_order_; }
  void SetTabOrder(int v) { tab_order_ = v; }
  VCL_PROP(TWinControl, int, TabOrder);
  // Whether Tab reaches the control (a click still gives it the keys where
  // it takes them from a click).
  bool GetTabStop() const;
  void SetTabStop(bool v);
  VCL_PROP(TWinControl, bool, TabStop);

  // Lays the aligned child controls out in the client area.
  virtual void Realign();
  void DispatchResize() override;

  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;

protected:
  void DoKeyDown(unsigned short& key, TShiftState s) override;
  void DoKeyUp(unsigned short& key, TShiftState s) override;
  void DoKeyPress(char& key) override;

private:
  friend class TControl;
  std::vector<TControl*> controls_;
  bool double_buffered_ = false;
  int tab_order_ = 0;
  bool realigning_ = false;
};

// A shortcut: a virtual key with scShift / scCtrl / scAlt.
using TShortCut = unsigned short;
enum : unsigned short { scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000, scNone = 0 };
inline TShortCut ShortCut(unsigned short key, TShiftState shift) {
  return static_cast<TShortCut>(key | ((shift & ssShift) ? scShift : 0) | ((shift & ssCtrl) ? scCtrl : 0) |
                                ((shift & ssAlt) ? scAlt : 0));
}
// "Ctrl+C", "Del", "F5", "Shift+Ctrl+Z"; 0 for text it does not know.
TShortCut TextToShortCut(const AnsiString& text);
