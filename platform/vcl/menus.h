#pragma once
// Menus: the main menu bar, pop-up menus and their items.
#include <vector>

#include "platform/vcl/controls.h"
#include "platform/vcl/graphics.h"

struct TMenuItemImpl;
class TMenu;

class TMenuItem : public TComponent {
public:
  explicit TMenuItem(TComponent* owner);
  ~TMenuItem() override;

  // "&File" gives Alt+F; "-" is a separator.
  AnsiString GetCaption() const { return caption_; }
  void SetCaption(AnsiString v);
  AnsiString GetHint() const { return hint_; }
  void SetHint(AnsiString v);
  TShortCut GetShortCut() const { return shortcut_; }
  void SetShortCut(TShortCut v);
  bool GetEnabled() const { return enabled_; }
  void SetEnabled(bool v);
  bool GetVisible() const { return visible_; }
  void SetVisible(bool v);
  // Checking a radio item unchecks the radio items of its group among its siblings.
  bool GetChecked() const { return checked_; }
  void SetChecked(bool v);
  bool GetRadioItem() const { return radio_; }
  void SetRadioItem(bool v);
  bool GetAutoCheck() const { return auto_check_; }
  void SetAutoCheck(bool v) { auto_check_ = v; }
  int GetGroupIndex() const { return group_; }
  void SetGroupIndex(int v) { group_ = v; }
  int GetCount() const { return static_cast<int>(items_.size()); }
  TMenuItem* GetParent() const { return parent_; }
  int GetMenuIndex() const;

  VCL_PROP(TMenuItem, AnsiString, Caption);
  VCL_PROP(TMenuItem, AnsiString, Hint);
  VCL_PROP(TMenuItem, TShortCut, ShortCut);
  VCL_PROP(TMenuItem, bool, Enabled);
  VCL_PROP(TMenuItem, bool, Visible);
  VCL_PROP(TMenuItem, bool, Checked);
  VCL_PROP(TMenuItem, bool, RadioItem);
  VCL_PROP(TMenuItem, bool, AutoCheck);
  VCL_PROP(TMenuItem, int, GroupIndex);
  VCL_RO_PROP(TMenuItem, int, Count);
  VCL_RO_PROP(TMenuItem, TMenuItem*, Parent);
  VCL_RO_PROP(TMenuItem, int, MenuIndex);

  TMenuItem* Items(int i) const;
  TMenuItem* operator[](int i) const { return Items(i); }
  void Add(TMenuItem* item);
  void Insert(int index, TMenuItem* item);
  // Takes the item out without freeing it.
  void Remove(TMenuItem* item);
  // Frees the sub-item at index.
  void Delete(int index);
  void Clear();
  bool IsLine() const { return caption_ == "-"; }

  // As a user's choice: AutoCheck toggles, then OnClick runs.
  virtual void Click();
  // As a user's choice through the menus (or the item's shortcut): the
  // opening handler (Click) of each menu above the item runs first, top
  // down, as when the user opens them, then the item when it is still
  // enabled and visible. Returns whether the item ran.
  bool ChooseFromMenu();
  TNotifyEvent OnClick;
  // The picture shown beside the caption; the bottom-left pixel's colour
  // is its background (drawn clear). Empty: no picture.
  TBitmap* const Bitmap;

  std::vector<AnsiString> GetTexts(TTextKind kind) const override;
  void SetTexts(TTextKind kind, const std::vector<AnsiString>& texts) override;

  TMenuItemImpl* Impl() const { return impl_.get(); }

private:
  friend class TMenu;
  friend class TPopupMenu;
  void Attach(TMenuItem* item, int index);
  // Puts the items' actions in the sub-menu, once (when it first opens).
  void FillSubmenu();
  void BitmapChanged();
  void ShowText();
  std::unique_ptr<TMenuItemImpl> impl_;
  std::vector<TMenuItem*> items_;
  TMenuItem* parent_ = nullptr;
  AnsiString caption_, hint_;
  TShortCut shortcut_ = 0;
  bool enabled_ = true, visible_ = true, checked_ = false, radio_ = false, auto_check_ = false;
  int group_ = 0;
};

class TMenu : public TComponent {
public:
  explicit TMenu(TComponent* owner);
  ~TMenu() override;
  // The root item; its sub-items are the menu's items.
  TMenuItem* GetItems() const { return items_; }
  VCL_RO_PROP(TMenu, TMenuItem*, Items);
  // The first visible item (under visible sub-menus) with this shortcut,
  // enabled or not: its menus' opening handlers may enable it.
  TMenuItem* FindShortCut(TShortCut s) const;
  // Chooses the item of the shortcut (ChooseFromMenu); false when there is
  // none or it stayed disabled, and the key goes on to the control.
  bool IsShortCut(TShortCut s);

protected:
  TMenuItem* items_;
};

// The menu bar of a form (Form->Menu = MainMenu1, or the first one created
// with the form as owner).
class TMainMenu : public TMenu {
public:
  explicit TMainMenu(TComponent* owner);
};

class TPopupMenu : public TMenu {
public:
  explicit TPopupMenu(TComponent* owner);
  // Runs OnPopup and shows the menu at a screen point; returns at once, the
  // chosen item's OnClick runs later from the message loop.
  void Popup(int x, int y);
  TComponent* GetPopupComponent() const { return popup_component_; }
  void SetPopupComponent(TComponent* c) { popup_component_ = c; }
  bool GetAutoPopup() const { return auto_popup_; }
  void SetAutoPopup(bool v) { auto_popup_ = v; }
  VCL_PROP(TPopupMenu, TComponent*, PopupComponent);
  VCL_PROP(TPopupMenu, bool, AutoPopup);
  TNotifyEvent OnPopup;
  // How many times the menu was popped up, and where last (screen pixels).
  int PopupCount() const { return popup_count_; }
  TPoint LastPopupPoint() const { return last_point_; }

private:
  TComponent* popup_component_ = nullptr;
  bool auto_popup_ = true;
  int popup_count_ = 0;
  TPoint last_point_;
};

// Creates a menu item with the given caption and click handler under `parent`.
TMenuItem* NewItem(TMenuItem* parent, const AnsiString& caption, TNotifyEvent on_click = {}, TShortCut shortcut = 0,
                   const AnsiString& name = AnsiString());
