#pragma once
// The pieces the property dialogs are built from: a page control (a row of
// tabs over stacked pages), colour swatches, and small helpers that place a
// caption, an edit and a unit label in one go.
#include <functional>
#include <vector>

#include "platform/vcl/controls.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_std.h"

namespace mechsim {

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

// A colour swatch: a filled rectangle whose colour is the value.
class ColourSwatch : public TPanel {
public:
  ColourSwatch(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width = 40,
               int height = 20);
  TColor Colour() const { return GetColor(); }
  void SetColour(TColor c) { SetColor(c); }
};

// The controls of one numeric field: caption, edit, unit label.
struct FieldRow {
  TLabel* caption = nullptr;
  TEdit* edit = nullptr;
  TLabel* unit = nullptr;
  void SetVisible(bool v) const;
};

// Small builders; every control gets its owner, parent, name and bounds.
TLabel* make_label(TComponent* owner, TWinControl* parent, const char* caption, int left, int top);
TEdit* make_edit(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width);
// "caption  [edit]  unit" on one line; the edit starts at left + caption_width.
FieldRow make_field(TComponent* owner, TWinControl* parent, const char* caption, const char* name, const char* unit,
                    int left, int top, int caption_width, int edit_width);
TGroupBox* make_group(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int left, int top,
                      int width, int height);
TComboBox* make_list(TComponent* owner, TWinControl* parent, const char* name, std::initializer_list<const char*> items,
                     int left, int top, int width);
TCheckBox* make_check(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int left, int top,
                      int width);
TRadioButton* make_radio(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int left,
                         int top, int width);
TTrackBar* make_slider(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width, int min,
                       int max, int position);
TButton* make_button(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int left, int top,
                     int width);

// Height of one row of edits, and the usual step between rows.
inline constexpr int ROW_HEIGHT = 24;
inline constexpr int ROW_STEP = 30;

}  // namespace mechsim
