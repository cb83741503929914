#pragma once
// The standard controls: labels, edits, memos, buttons, check and radio
// buttons, radio groups, combo and list boxes, panels, group and scroll boxes.
#include <memory>

#include "platform/vcl/controls.h"
#include "platform/vcl/stringlist.h"

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

// What an owner-drawn item is drawn for: a set of these bits.
enum TOwnerDrawStateBit : unsigned { odSelected = 1, odFocused = 2, odComboBoxEdit = 4 };
using TOwnerDrawState = unsigned;
// Draws item `index` of `control` on its Canvas inside `rect`.
using TDrawItemEvent = std::function<void(TWinControl* control, int index, TRect rect, TOwnerDrawState state)>;

class TLabel : public TControl {
public:
  explicit TLabel(TComponent* owner);
  AnsiString GetText() const override { return caption_; }
  void SetText(AnsiString v) override;
  bool GetAutoSize() const { return auto_size_; }
  void SetAutoSize(bool v);
  bool GetWordWrap() const { return word_wrap_; }
  void SetWordWrap(bool v);
  bool GetTransparent() const { return transparent_; }
  void SetTransparent(bool v);
  TAlignment GetAlignment() const { return alignment_; }
  void SetAlignment(TAlignment a);
  void SetColor(TColor c) override;
  VCL_PROP(TLabel, bool, AutoSize);
  VCL_PROP(TLabel, bool, WordWrap);
  VCL_PROP(TLabel, bool, Transparent);
  VCL_PROP(TLabel, TAlignment, Alignment);

protected:
  void FontApplied() override { Fit(); }

private:
  void Fit();
  AnsiString caption_;
  bool auto_size_ = true, word_wrap_ = false, transparent_ = false;
  TAlignment alignment_ = taLeftJustify;
};

class TEdit : public TWinControl {
public:
  explicit TEdit(TComponent* owner);
  AnsiString GetText() const override;
  void SetText(AnsiString v) override;
  bool GetReadOnly() const;
  void SetReadOnly(bool v);
  int GetMaxLength() const { return max_length_; }
  void SetMaxLength(int v);
  char GetPasswordChar() const { return password_char_; }
  void SetPasswordChar(char c);
  int GetSelStart() const;
  void SetSelStart(int v);
  int GetSelLength() const;
  void SetSelLength(int v);
  VCL_PROP(TEdit, bool, ReadOnly);
  VCL_PROP(TEdit, int, MaxLength);
  VCL_PROP(TEdit, char, PasswordChar);
  VCL_PROP(TEdit, int, SelStart);
  VCL_PROP(TEdit, int, SelLength);
  void SelectAll();
  void Clear() { SetText(AnsiString()); }
  // Runs after every change of the text, by the user or the program.
  TNotifyEvent OnChange;

private:
  int max_length_ = 0;
  char password_char_ = 0;
};

class TMemo : public TWinControl {
public:
  explicit TMemo(TComponent* owner);
  ~TMemo() override;
  // The lines shown; changing them updates the memo and the user's typing
  // updates them.
  TStrings* const Lines;
  AnsiString GetText() const override { return Lines->Text(); }
  void SetText(AnsiString v) override { Lines->SetText(v); }
  bool GetReadOnly() const;
  void SetReadOnly(bool v);
  bool GetWordWrap() const { return word_wrap_; }
  void SetWordWrap(bool v);
  TScrollStyle GetScrollBars() const { return scroll_bars_; }
  void SetScrollBars(TScrollStyle s);
  VCL_PROP(TMemo, bool, ReadOnly);
  VCL_PROP(TMemo, bool, WordWrap);
  VCL_PROP(TMemo, TScrollStyle, ScrollBars);
  // Tab types a tab into the text only when the memo wants it; by default
  // it moves on to the next control, as Shift+Tab goes back.
  bool GetWantTabs() const { return want_tabs_; }
  void SetWantTabs(bool v);
  VCL_PROP(TMemo, bool, WantTabs);
  bool WantsReturn() const override { return true; }
  void Clear() { Lines->Clear(); }
  // The caret and the selection, in characters from the start of the text
  // (a line break counts one). Setting SelStart moves the caret and drops the
  // selection; setting SelText replaces the selection (or inserts at the
  // caret) and leaves the caret behind the new text.
  int GetSelStart() const;
  void SetSelStart(int v);
  int GetSelLength() const;
  void SetSelLength(int v);
  AnsiString GetSelText() const;
  void SetSelText(AnsiString v);
  VCL_PROP(TMemo, int, SelStart);
  VCL_PROP(TMemo, int, SelLength);
  VCL_PROP(TMemo, AnsiString, SelText);
  // The line the caret stands on, from 0.
  int CaretLine() const;
  TNotifyEvent OnChange;

private:
  void ShowLines();
  bool syncing_ = false;
  int shown_lines_ = 0;  // how many of Lines the text shows, once in step
  bool word_wrap_ = true, want_tabs_ = false;
  TScrollStyle scroll_bars_ = ssNone;
};

class TButton : public TWinControl {
public:
  explicit TButton(TComponent* owner);
  AnsiString GetText() const override;
  void SetText(AnsiString v) override;
  TModalResult GetModalResult() const { return modal_result_; }
  void SetModalResult(TModalResult r) { modal_result_ = r; }
  // Enter on the form clicks the Default button, Esc the Cancel button.
  bool GetDefault() const { return default_; }
  void SetDefault(bool v);
  bool GetCancel() const { return cancel_; }
  void SetCancel(bool v) { cancel_ = v; }
  VCL_PROP(TButton, TModalResult, ModalResult);
  VCL_PROP(TButton, bool, Default);
  VCL_PROP(TButton, bool, Cancel);
  // Sets the form's ModalResult to the button's (so OnClick may still undo
  // it), then runs OnClick.
  void Click() override;

private:
  TModalResult modal_result_ = mrNone;
  bool default_ = false, cancel_ = false;
};

class TCheckBox : public TWinControl {
public:
  explicit TCheckBox(TComponent* owner);
  AnsiString GetText() const override;
  void SetText(AnsiString v) override;
  // A change of Checked, by the user or the program, runs OnClick.
  bool GetChecked() const;
  void SetChecked(bool v);
  TCheckBoxState GetState() const;
  void SetState(TCheckBoxState s);
  // taRightJustify (the default): the caption right of the box;
  // taLeftJustify: the caption left of it, the box at the control's right.
  TAlignment GetAlignment() const { return alignment_; }
  void SetAlignment(TAlignment a);
  VCL_PROP(TCheckBox, bool, Checked);
  VCL_PROP(TCheckBox, TCheckBoxState, State);
  VCL_PROP(TCheckBox, TAlignment, Alignment);

private:
  TAlignment alignment_ = taRightJustify;
};

class TRadioButton : public TWinControl {
public:
  explicit TRadioButton(TComponent* owner);
  AnsiString GetText() const override;
  void SetText(AnsiString v) override;
  // Radio buttons on one parent exclude each other; becoming checked runs OnClick.
  bool GetChecked() const;
  void SetChecked(bool v);
  VCL_PROP(TRadioButton, bool, Checked);
};

class TGroupBox : public TWinControl {
public:
  explicit TGroupBox(TComponent* owner);
  AnsiString GetText() const override;
  void SetText(AnsiString v) override;
};

class TRadioGroup : public TWinControl {
public:
  explicit TRadioGroup(TComponent* owner);
  ~TRadioGroup() override;
  TStrings* const Items;
  AnsiString GetText() const override;
  void SetText(AnsiString v) override;
  // -1 when none is chosen; a change runs OnClick.
  int GetItemIndex() const { return item_index_; }
  void SetItemIndex(int i);
  int GetColumns() const { return columns_; }
  void SetColumns(int n);
  VCL_PROP(TRadioGroup, int, ItemIndex);
  VCL_PROP(TRadioGroup, int, Columns);
  std::vector<AnsiString> GetTexts(TTextKind kind) const override;
  void SetTexts(TTextKind kind, const std::vector<AnsiString>& texts) override;

private:
  void Rebuild();
  int item_index_ = -1;
  int columns_ = 1;
};

class TComboBox : public TWinControl {
public:
  explicit TComboBox(TComponent* owner);
  ~TComboBox() override;
  TStrings* const Items;
  AnsiString GetText() const override;
  void SetText(AnsiString v) override;
  int GetItemIndex() const;
  void SetItemIndex(int i);
  TComboBoxStyle GetStyle() const { return style_; }
  void SetStyle(TComboBoxStyle s);
  int GetDropDownCount() const { return drop_down_count_; }
  void SetDropDownCount(int n);
  VCL_PROP(TComboBox, int, ItemIndex);
  VCL_PROP(TComboBox, TComboBoxStyle, Style);
  VCL_PROP(TComboBox, int, DropDownCount);
  void Clear();
  std::vector<AnsiString> GetTexts(TTextKind kind) const override;
  void SetTexts(TTextKind kind, const std::vector<AnsiString>& texts) override;
  // The user picked or typed (not run for the program's own changes).
  TNotifyEvent OnChange;
  TNotifyEvent OnSelect;

  // Owner-drawn items (styles csOwnerDrawFixed and csOwnerDrawVariable):
  // every item of the list, and the item the closed box shows, is drawn by
  // OnDrawItem on Canvas, a surface of the item's size whose brush (window
  // or highlight colour) and font are set as the item's state asks; the
  // rectangle passed starts at (0, 0). Items are ItemHeight pixels high.
  TDrawItemEvent OnDrawItem;
  int GetItemHeight() const { return item_height_; }
  void SetItemHeight(int h);
  VCL_PROP(TComboBox, int, ItemHeight);
  TCanvas* GetCanvas() const;
  VCL_RO_PROP(TComboBox, TCanvas*, Canvas);
  bool OwnerDrawn() const { return style_ == csOwnerDrawFixed || style_ == csOwnerDrawVariable; }
  // Item `index` as the owner draws it, `width` pixels wide: the surface
  // after OnDrawItem ran; null when the box is not owner-drawn, has no
  // handler or the index is not an item's.
  const TBitmap* DrawItem(int index, int width, TOwnerDrawState state);
  // Makes the widget editable as the style asks: at the first use or show,
  // so that a drop-down list never makes a line edit to throw away.
  void TakeStyle() const;

private:
  void ShowItems();
  mutable bool syncing_ = false;
  mutable bool style_taken_ = false;
  TComboBoxStyle style_ = csDropDown;
  int drop_down_count_ = 8;
  int item_height_ = 16;
  std::unique_ptr<TBitmap> item_surface_;
};

class TListBox : public TWinControl {
public:
  explicit TListBox(TComponent* owner);
  ~TListBox() override;
  TStrings* const Items;
  int GetItemIndex() const;
  void SetItemIndex(int i);
  bool GetMultiSelect() const { return multi_select_; }
  void SetMultiSelect(bool v);
  int GetSelCount() const;
  VCL_PROP(TListBox, int, ItemIndex);
  VCL_PROP(TListBox, bool, MultiSelect);
  VCL_RO_PROP(TListBox, int, SelCount);
  bool Selected(int i) const;
  void SetSelected(int i, bool v);
  void Clear() { Items->Clear(); }
  std::vector<AnsiString> GetTexts(TTextKind kind) const override;
  void SetTexts(TTextKind kind, const std::vector<AnsiString>& texts) override;

private:
  void ShowItems();
  bool syncing_ = false;
  bool multi_select_ = false;
};

class TPanel : public TWinControl {
public:
  explicit TPanel(TComponent* owner);
  AnsiString GetText() const override { return caption_; }
  void SetText(AnsiString v) override;
  TBevelCut GetBevelOuter() const { return bevel_outer_; }
  void SetBevelOuter(TBevelCut b);
  TBevelCut GetBevelInner() const { return bevel_inner_; }
  void SetBevelInner(TBevelCut b) { bevel_inner_ = b; }
  TAlignment GetAlignment() const { return alignment_; }
  void SetAlignment(TAlignment a);
  VCL_PROP(TPanel, TBevelCut, BevelOuter);
  VCL_PROP(TPanel, TBevelCut, BevelInner);
  VCL_PROP(TPanel, TAlignment, Alignment);
  void DispatchPaint() override;
  TNotifyEvent OnPaint;

private:
  AnsiString caption_;
  TBevelCut bevel_outer_ = bvRaised, bevel_inner_ = bvNone;
  TAlignment alignment_ = taCenter;
};

class TScrollBox : public TWinControl {
public:
  explicit TScrollBox(TComponent* owner);
  // Makes the scrolled area cover every child control.
  void UpdateScrollRange();
  // The visible part of the scrolled area: inside the frame, without the
  // scroll bars that show.
  int GetClientWidth() const override;
  int GetClientHeight() const override;
  // Scroll position of the scrolled area.
  int GetHorzPosition() const;
  void SetHorzPosition(int v);
  int GetVertPosition() const;
  void SetVertPosition(int v);
  VCL_PROP(TScrollBox, int, HorzPosition);
  VCL_PROP(TScrollBox, int, VertPosition);
  void DispatchResize() override;
};
