#pragma once
// The builders every dialog makes its controls with. Each takes the control's
// parent first (a form, a panel, a group box or a page), then its name (empty:
// none), its caption where it has one, and its bounds. A control belongs to the
// nearest form up its parent chain, so the form frees it and finds it by name.
// Sizes left out are the usual ones (EDIT_HEIGHT, 80 x 28 buttons, ...).
//
//   TForm7::TForm7(TComponent* owner) : TForm(owner) {
//     common::set_up_dialog(this, "Form7", "弹簧", 300, 160);
//     auto* pages = common::make_page_control(this, "PageControl1", 8, 8, 284, 110);
//     TPanel* page = pages->AddPage("TabSheet1", "物理属性");
//     common::FieldRow k = common::make_field(page, "劲度系数", "Edit1", "N/m", 8, 8, 70, 80);
//     Shape1 = common::make_swatch(page, "Shape1", 8, 40);
//     Button1 = common::make_button(this, "Button1", "确定", 120, 124);
//   }
#include <initializer_list>
#include <vector>

#include "platform/vcl/controls.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_image.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/graphics.h"

namespace common {

// Height of an edit or a drop-down list, of one row of a property page, and
// the usual step between such rows.
inline constexpr int EDIT_HEIGHT = 22;
inline constexpr int ROW_HEIGHT = 24;
inline constexpr int ROW_STEP = 30;

// A page control: tabs along the top, one page shown at a time. The pages
// are panels the dialog builds its controls on.
class PageControl : public TPanel {
public:
  PageControl(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width, int height);

  // Appends a page named `name` with the tab caption `caption`.
  TPanel* AddPage(const char* name, const char* caption);
  int PageCount() const { return static_cast<int>(pages_.size()); }
  TPanel* Page(int i) const { return pages_.at(static_cast<std::size_t>(i)); }
  int ActivePageIndex() const { return active_; }
  TPanel* ActivePage() const { return active_ >= 0 ? Page(active_) : nullptr; }
  // Shows the page; changes made by the program do not run OnChange.
  void SetActivePage(TPanel* page);
  void SetActivePageIndex(int i);
  // The tab of a page (hidden tabs hide their page from the user).
  TSpeedButton* Tab(int i) const { return tabs_.at(static_cast<std::size_t>(i)); }
  // Offered to the pages' controls: the page's inner size.
  int PageWidth() const;
  int PageHeight() const;

  // The user chose another page.
  TNotifyEvent OnChange;

private:
  void LayoutTabs();
  std::vector<TPanel*> pages_;
  std::vector<TSpeedButton*> tabs_;
  int active_ = -1;
};

// A colour swatch: a sunken rectangle whose colour is the value; the dialog
// opens the colour dialog when it is clicked. Tab reaches it, and Space
// clicks it as the mouse does, for a pupil at the keyboard.
class ColourSwatch : public TPanel {
public:
  ColourSwatch(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width, int height);
  TColor Colour() const { return GetColor(); }
  void SetColour(TColor c) { SetColor(c); }

protected:
  void DoKeyDown(unsigned short& key, TShiftState s) override;
};

// The controls of one numeric field: caption, edit, unit label.
struct FieldRow {
  TLabel* caption = nullptr;
  TEdit* edit = nullptr;
  TLabel* unit = nullptr;
  void SetVisible(bool v) const;
};

// A fixed-size dialog window centred on the screen, its client area
// width x height (the size is fixed once the border style is set, so that
// comes last).
void set_up_dialog(TForm* form, const char* name, const char* caption, int width, int height);

// The component that owns the controls built on `parent`: its nearest form,
// or the parent itself when it is on none.
TComponent* owner_of(TWinControl* parent);

TLabel* make_label(TWinControl* parent, const char* caption, int left, int top);
TEdit* make_edit(TWinControl* parent, const char* name, int left, int top, int width, int height = EDIT_HEIGHT);
// "caption  [edit]  unit" on one line of ROW_HEIGHT; the edit starts at
// left + caption_width, the captions sit 4 lower; no unit label when `unit` is empty.
FieldRow make_field(TWinControl* parent, const char* caption, const char* name, const char* unit, int left, int top,
                    int caption_width, int edit_width);
TButton* make_button(TWinControl* parent, const char* name, const char* caption, int left, int top, int width = 80,
                     int height = 28);
TSpeedButton* make_speed_button(TWinControl* parent, const char* name, const char* caption, int left, int top,
                                int width, int height);
TCheckBox* make_check(TWinControl* parent, const char* name, const char* caption, int left, int top, int width = 180,
                      int height = 20);
TRadioButton* make_radio(TWinControl* parent, const char* name, const char* caption, int left, int top, int width = 180,
                         int height = 20);
TComboBox* make_combo(TWinControl* parent, const char* name, int left, int top, int width,
                      TComboBoxStyle style = csDropDownList, int height = EDIT_HEIGHT);
// A drop-down list holding `items`, ROW_HEIGHT high.
TComboBox* make_list(TWinControl* parent, const char* name, std::initializer_list<const char*> items, int left, int top,
                     int width);
TGroupBox* make_group(TWinControl* parent, const char* name, const char* caption, int left, int top, int width,
                      int height);
TTrackBar* make_slider(TWinControl* parent, const char* name, int left, int top, int width, int min, int max,
                       int position, int height = ROW_HEIGHT + 4);
// A picture control (an arrow preview, a graph).
TImage* make_image(TWinControl* parent, const char* name, int left, int top, int width, int height);
PageControl* make_page_control(TWinControl* parent, const char* name, int left, int top, int width, int height);
// A white swatch with the hand cursor.
ColourSwatch* make_swatch(TWinControl* parent, const char* name, int left, int top, int width = 24, int height = 18);

// The keys go to the field, its text selected to be typed over (a dialog's
// field on each opening, not the button clicked the time before); nothing
// where the field is disabled.
void focus_field(TEdit* edit);

// Runs the colour dialog starting at `start`; true and the chosen colour when
// the user confirmed.
bool choose_colour(TComponent* owner, TColor start, TColor& chosen);

}  // namespace common
