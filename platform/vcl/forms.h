#pragma once
// Forms (top-level windows), the screen and its cursors.
//
// A program's window is a TForm subclass that builds its controls in code in
// its constructor and ends the constructor with DoCreate(), which runs
// OnCreate once (Application->CreateForm and the first Show do it too when
// the subclass did not):
//
//   class TForm2 : public TForm {
//   public:
//     explicit TForm2(TComponent* owner) : TForm(owner) {
//       Caption = "设置";
//       Edit1 = new TEdit(this); Edit1->Parent = this;
//       Button1 = new TButton(this); Button1->Parent = this; Button1->ModalResult = mrOk;
//       OnCreate = [this](TObject* s) { FormCreate(s); };
//       DoCreate();
//     }
//     TEdit* Edit1; TButton* Button1;
//     void FormCreate(TObject*);
//   };
#include <functional>
#include <vector>

#include "platform/vcl/controls.h"
#include "platform/vcl/set.h"

enum TPosition {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
// The boxes of a form's title bar: without the system menu it has no close box.
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;
enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };

using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;
using TCloseQueryEvent = std::function<void(TObject* sender, bool& can_close)>;

class TMainMenu;
class TCanvas;

class TForm : public TWinControl {
public:
  explicit TForm(TComponent* owner);
  ~TForm() override;

  int GetLeft() const override;
  void SetLeft(int v) override;
  int GetTop() const override;
  void SetTop(int v) override;
  int GetWidth() const override;
  void SetWidth(int v) override;
  int GetHeight() const override;
  void SetHeight(int v) override;
  void SetBounds(int left, int top, int width, int height) override;
  int GetClientWidth() const override;
  void SetClientWidth(int v) override;
  int GetClientHeight() const override;
  void SetClientHeight(int v) override;
  AnsiString GetText() const override;
  void SetText(AnsiString v) override;
  void SetVisible(bool v) override;
  void SetColor(TColor c) override;
  void SetParent(TWinControl* p) override;

  // A picture of the form's client area as it is drawn now (its controls
  // included); an empty bitmap when the form has no window yet. The caller
  // owns the bitmap.
  TBitmap* GetFormImage() const;

  TPosition GetPosition() const { return position_; }
  void SetPosition(TPosition p) { position_ = p; }
  TFormBorderStyle GetBorderStyle() const { return border_style_; }
  void SetBorderStyle(TFormBorderStyle b);
  TFormStyle GetFormStyle() const { return form_style_; }
  void SetFormStyle(TFormStyle s);
  TBorderIcons GetBorderIcons() const { return border_icons_; }
  void SetBorderIcons(TBorderIcons icons);
  TWindowState GetWindowState() const;
  void SetWindowState(TWindowState s);
  bool GetKeyPreview() const { return key_preview_; }
  void SetKeyPreview(bool v) { key_preview_ = v; }
  TModalResult GetModalResult() const { return modal_result_; }
  void SetModalResult(TModalResult r);
  TMainMenu* GetMenu() const { return menu_; }
  void SetMenu(TMainMenu* m);
  bool GetActive() const;
  // The control that holds the form's keys, also while another window is
  // active: the one they go to when the form is active again.
  TControl* GetActiveControl() const;

  VCL_PROP(TForm, TPosition, Position);
  VCL_PROP(TForm, TFormBorderStyle, BorderStyle);
  VCL_PROP(TForm, TFormStyle, FormStyle);
  VCL_PROP(TForm, TBorderIcons, BorderIcons);
  VCL_PROP(TForm, TWindowState, WindowState);
  VCL_PROP(TForm, bool, KeyPreview);
  VCL_PROP(TForm, TModalResult, ModalResult);
  VCL_PROP(TForm, TMainMenu*, Menu);
  VCL_RO_PROP(TForm, bool, Active);

  void Show() override;
  void Hide() override { SetVisible(false); }
  // Shows the form modally and returns its ModalResult. A modal driver
  // installed by a test takes the place of the nested loop.
  TModalResult ShowModal();
  // As the close box: OnCloseQuery, then OnClose; the main form's close ends
  // the program, a modal form's close ends ShowModal with mrCancel.
  void Close();
  bool CloseQuery();
  // Frees the form once the events in progress are done.
  void Release();
  // Runs OnCreate unless it ran already.
  void DoCreate();
  bool IsModal() const { return modal_; }

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnPaint;
  TNotifyEvent OnDestroy;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

  // Enter clicks the Default button, Esc the Cancel button; true when one did.
  bool HandleDialogKey(unsigned short key, TControl* from);
  // F10 with no key of a menu item's: the menu bar's first menu opens, for
  // the keyboard to go on with the arrows (from a window beside the main
  // window, the main window's). Whether there was such a bar.
  bool OpenMenuBarByKey();
  void DispatchPaint() override;
  // The window's close box was used; returns whether it may close.
  bool DispatchCloseRequest();
  void DispatchActivate(bool active);

protected:
  void AttachToParent() override {}

private:
  void PlaceOnShow();
  // The form whose window this one stays above: a dialog shown modally above
  // the form that opened it, a stay-on-top form above the main window only.
  TForm* StaysAbove() const;
  void TieToOwner();
  bool CloseModal();
  // When a modal form ends, the form beneath it is active again (forms.cpp).
  static void ReturnActivationTo(TForm* beneath);
  // The active window hidden, the form it belongs to is activated (forms.cpp).
  void HandActivationOn();
  TPosition position_ = poDesigned;
  TFormBorderStyle border_style_ = bsSizeable;
  TFormStyle form_style_ = fsNormal;
  TBorderIcons border_icons_ = TBorderIcons() << biSystemMenu << biMinimize << biMaximize;
  bool key_preview_ = false;
  TModalResult modal_result_ = mrNone;
  TMainMenu* menu_ = nullptr;
  bool created_ = false;
  bool placed_ = false;  // moved by the program after it was made
  bool modal_ = false;
  bool closing_ = false;
  bool shown_once_ = false;
  bool active_ = false;
  void* modal_loop_ = nullptr;
};

// A cursor made by the program (Screen->Cursors[n]); a handle lives until the
// program ends.
struct TCursorData;
using HCURSOR = TCursorData*;
// A cursor from a picture file (any format the toolkit reads), hot spot given.
// Null when the file cannot be read.
HCURSOR CreateCursorFromFile(const AnsiString& path, int hot_x, int hot_y);
// A cursor of the given standard shape.
HCURSOR StandardCursor(TCursor shape);

class TScreen {
public:
  int GetWidth() const;
  int GetHeight() const;
  VCL_RO_PROP(TScreen, int, Width);
  VCL_RO_PROP(TScreen, int, Height);
  // Cursors[n] for n > 0 are the program's own cursors.
  class CursorTable {
  public:
    HCURSOR& operator[](int index);
    HCURSOR Get(int index) const;

  private:
    std::vector<HCURSOR> slots_;
  };
  CursorTable Cursors;
  // An application-wide cursor override (crHourGlass while busy); crDefault ends it.
  TCursor GetCursor() const { return cursor_; }
  void SetCursor(TCursor c);
  VCL_PROP(TScreen, TCursor, Cursor);
  int GetFormCount() const { return static_cast<int>(forms_.size()); }
  TForm* Forms(int i) const { return forms_.at(static_cast<std::size_t>(i)); }
  VCL_RO_PROP(TScreen, int, FormCount);
  TForm* GetActiveForm() const;
  VCL_RO_PROP(TScreen, TForm*, ActiveForm);

private:
  friend class TForm;
  std::vector<TForm*> forms_;
  TCursor cursor_ = crDefault;
};

extern TScreen* Screen;
