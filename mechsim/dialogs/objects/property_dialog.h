#pragma once
// The shape every object property dialog shares: the pages "物理属性",
// "外观属性" and "变量列表" (or the kind's own pages), the enable and visible
// boxes and the OK and Cancel buttons below them; the message boxes of the
// checks; the appearance items of the display-list entry; and the variable
// grid the editor registers from.
//
// A dialog edits slot w.cur_index of its kind's table in place and keeps
// nothing after it closes. Whether it creates or edits is given by the
// editor when it creates the dialog (DialogOpening), never read from the
// world, so a paste or a document pass always runs in edit mode.
#include <array>
#include <utility>
#include <vector>

#include "common/dialogs/dialog_controls.h"
#include "mechsim/model/records_display.h"
#include "mechsim/ports/object_dialogs.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"

namespace mechsim {

struct World;

// One row of the variable grid: the explanation's text id and default, and
// the property suffix (".x").
struct GridRowSpec {
  int id;
  const char* text;
  const char* suffix;
};

// Which controls show the display-list entry's items. Null members are items
// the kind neither shows nor writes.
struct LookControls {
  common::ColourSwatch* colour[3] = {nullptr, nullptr, nullptr};  // colour1 .. colour3
  TComboBox* style[3] = {nullptr, nullptr, nullptr};              // style1 .. style3
  TTrackBar* size = nullptr;                                      // style4 (SUB_STRUCT::size)
  bool size_inverted = false;                                     // stored as 20 - position
};

// The number formats of the dialogs: general format with at most 15
// significant digits, and the short forms with 4 and 5.
AnsiString real_text(double v);
AnsiString real_text_digits(double v, int digits);

// The four edits of a rectangular region, and the record's bounds they show.
struct RegionEdits {
  TEdit* top;
  TEdit* bottom;
  TEdit* left;
  TEdit* right;
};

// A region entered with its sides crossed is taken the right way round.
template <class R>
void order_region(R& r) {
  if (r.left > r.right) std::swap(r.left, r.right);
  if (r.bottom > r.top) std::swap(r.bottom, r.top);
}

class PropertyDialog : public TForm, public ObjectDialog {
public:
  ~PropertyDialog() override;

  // ObjectDialog.
  void FormShow() override;
  void FormActivate() override;
  void ok_click() override;
  int show_modal() override;
  bool accepted() const override { return accepted_; }
  int grid_row_count() const override;
  AnsiString grid_cell(int col, int row) const override;

  // The controls every dialog has (named as the kind's window names them).
  common::PageControl* Pages = nullptr;
  TPanel* PhysPage = nullptr;
  TPanel* LookPage = nullptr;
  TPanel* VarPage = nullptr;
  TStringGrid* StringGrid1 = nullptr;
  TCheckBox* EnableBox = nullptr;
  TCheckBox* VisibleBox = nullptr;
  TButton* OkButton = nullptr;
  TButton* CancelButton = nullptr;
  TEdit* NameEdit = nullptr;
  TColorDialog* ColorDialog1 = nullptr;

protected:
  // Builds the window: a page control over the client area with the three
  // usual pages (or none when `pages` is false, for the kind to add its own),
  // the two boxes and the two buttons along the bottom.
  PropertyDialog(World& w, const DialogOpening& opening, const char* form_name, const char* caption, int width,
                 int height, bool standard_pages = true);
  // Finishes the build: names, handlers, translation of the form's texts.
  void finish_build(const char* ok_name, const char* cancel_name, const char* enable_name, const char* visible_name);

  // Kind hooks.
  virtual void activate() = 0;
  // The OK handler proper; true when the object was written back.
  virtual bool ok() = 0;
  virtual void make_bl() = 0;
  virtual void cancel_click() {}
  virtual void form_close() {}

  bool placing() const { return opening_.cur_tool != 0; }
  bool mouse_placing() const { return opening_.mouse_placing; }
  bool on_screen() const { return GetVisible(); }

  // Text through the main window's translation; id 0 shows the text as it is.
  AnsiString tr(int id, const char* def) const;
  // Message boxes: OK and Cancel (answer unused), OK only, plain (the
  // platform's simple box), and the Yes / No warning; true for Yes.
  void box(const AnsiString& text, const AnsiString& caption) const;
  void box_ok_only(const AnsiString& text, const AnsiString& caption) const;
  void plain(const AnsiString& text) const;
  bool confirm(const AnsiString& text, const AnsiString& caption) const;
  // Makes `page` active and focuses `c`, while the dialog is on screen.
  void focus(TWinControl* c, TPanel* page) const;
  void focus(TWinControl* c) const { focus(c, PhysPage); }
  // Parses the edit's text as a real number (the user's decimal separator);
  // on failure shows text + suffix, focuses the edit and returns false.
  bool parse(TEdit* e, double& out, const AnsiString& suffix, const AnsiString& caption) const;
  // The record's region into its edits, and back (parsed top, bottom, left,
  // right, stopping at the first refusal).
  template <class R>
  void show_region(const RegionEdits& e, const R& r) const {
    e.top->Text = real_text(r.top);
    e.bottom->Text = real_text(r.bottom);
    e.left->Text = real_text(r.left);
    e.right->Text = real_text(r.right);
  }
  template <class R>
  bool parse_region(const RegionEdits& e, R& r, const AnsiString& suffix, const AnsiString& caption) const {
    return parse(e.top, r.top, suffix, caption) && parse(e.bottom, r.bottom, suffix, caption) &&
           parse(e.left, r.left, suffix, caption) && parse(e.right, r.right, suffix, caption);
  }

  // Header (ids 218, 219) and one row per entry of `rows`, column 1 being the name
  // edit's text followed by the suffix.
  void fill_grid(const std::vector<GridRowSpec>& rows, int header_id0 = 218, const char* header0 = "变量说明",
                 int header_id1 = 219, const char* header1 = "变量名");

  // The display-list entry named `name` into the controls, and back.
  void load_look(const AnsiString& name);
  void store_look(const AnsiString& name);
  // Which controls show the entry's items (look): colours and styles 1 to 3
  // (null for an item the kind does not show) and the size slider.
  void set_look_controls(std::array<common::ColourSwatch*, 3> colours, std::array<TComboBox*, 3> styles,
                         TTrackBar* size = nullptr, bool size_inverted = false);
  // Colour picking on a swatch: the colour dialog, preset to the swatch.
  void pick_colour(common::ColourSwatch* s, bool preset = true);
  // Hooks a swatch's mouse release to pick_colour.
  void wire_swatch(common::ColourSwatch* s);

  // The frame's name rules. Empty is tested by the caller; taken applies the
  // uniqueness rule of the mode: an existing object may keep its name; a new
  // one may keep the name of its own entry, the last one.
  bool name_taken(const AnsiString& name, const AnsiString& slot_name) const;
  // The name checks of OK on the name edit `e`: an empty name (text 198) and
  // a name another object has (text 296). Each refusal shows its message,
  // focuses the edit and returns false.
  bool name_given(TEdit* e, const AnsiString& caption, const char* empty_text = "请输入对象名称。") const;
  bool name_free(TEdit* e, const AnsiString& slot_name, const AnsiString& caption,
                 const char* taken_text = NAME_TAKEN_TEXT) const;
  bool name_accepted(TEdit* e, const AnsiString& slot_name, const AnsiString& caption,
                     const char* taken_text = NAME_TAKEN_TEXT) const {
    return name_given(e, caption) && name_free(e, slot_name, caption, taken_text);
  }
  static constexpr const char* NAME_TAKEN_TEXT = "您输入的对象名称与以有的对象名称重复，请重新输入。";

  // Frame activation steps 3 to 6 for a kind with a names array: name edit,
  // appearance, old name, and the emptied slot name while placing.
  void activate_name(AnsiString& slot_name);
  // Write-back of name and appearance: entries named old_name renamed, the
  // slot's name set, the appearance stored into the entry.
  void write_name_and_look(AnsiString& slot_name);
  // Removes the newest display-list entry when it is the object's (a
  // cancelled placing).
  void drop_placing_entry(const AnsiString& name);

  // Rows of the appearance page: caption at the left, control after it;
  // row r lies at 16 + 36 r.
  common::ColourSwatch* look_swatch(TWinControl* page, const char* caption, const char* name, int row, int column = 0);
  TComboBox* look_list(TWinControl* page, const char* caption, const char* name,
                       std::initializer_list<const char*> items, int row, int column = 0);
  TTrackBar* look_slider(TWinControl* page, const char* caption, const char* name, const char* left_end,
                         const char* right_end, int row, int position = 0);
  // The name row at the top of a physical page.
  TEdit* name_row(TWinControl* page, const char* caption, const char* name, int left = 16, int top = 14);

  World& w;
  AnsiString old_name;
  LookControls look;
  // A successful OK closes the window instead of setting the modal result
  // OK (the nail and pulley dialogs: their callers go by the record).
  bool ok_closes_window = false;

private:
  // Cancel, by its button or by closing the window without OK, once.
  void handle_cancel();
  DialogOpening opening_;
  bool activated_ = false;
  bool accepted_ = false;
  bool cancel_handled_ = false;
};

}  // namespace mechsim
