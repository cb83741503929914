/*
 * Provides the frame the object dialogs are built on: pages, OK and Cancel, the variable list, and
 * the transfer of an object's look to and from its display-list entry. A derived constructor adds
 * its controls, registers them through name_row and set_look_controls, and ends with finish_build,
 * which wires the events. From then on the first activation calls activate(), a page change calls
 * make_bl(), and OK calls ok(), whose result decides whether closing counts as a cancel. The name
 * helpers share old_name, the name the display entry has until OK renames it.
 */
#include "mechsim/dialogs/objects/property_dialog.h"

#include "mechsim/editing/creation_steps.h"
#include "mechsim/model/display_list.h"
#include "mechsim/model/world.h"
#include "platform/lang/form_translator.h"
#include "platform/vcl/sysutils.h"

namespace mechsim {

using common::ColourSwatch;
using common::make_button;
using common::make_check;
using common::make_edit;
using common::make_label;
using common::make_list;
using common::make_page_control;
using common::make_slider;
using common::make_swatch;
using common::ROW_HEIGHT;

namespace {

constexpr int MARGIN = 8;
constexpr int BOTTOM_BAR = 44;

}  // namespace

AnsiString real_text(double v) { return FloatToStr(v); }
AnsiString real_text_digits(double v, int digits) { return FloatToStrF(v, ffGeneral, digits, 0); }

// Lays out the pages above a bottom bar. With width 460 the OK button starts at 460 - 176 - 8 - 8
// = 268 and Cancel at 364, which leaves 8 pixels between them. Without standard_pages the caller
// adds its own pages and gets no variable grid.
PropertyDialog::PropertyDialog(World& world, const DialogOpening& opening, const char* form_name, const char* caption,
                               int width, int height, bool standard_pages)
    : TForm(nullptr), w(world), opening_(opening) {
  Name = form_name;
  Caption = caption;
  ClientWidth = width;
  ClientHeight = height;
  BorderStyle = bsDialog;  // fixes the size just set
  Position = poScreenCenter;

  Pages = make_page_control(this, "PageControl1", MARGIN, MARGIN, width - 2 * MARGIN, height - BOTTOM_BAR - MARGIN);
  if (standard_pages) {
    PhysPage = Pages->AddPage("TabSheet1", "物理属性");
    LookPage = Pages->AddPage("TabSheet2", "外观属性");
    VarPage = Pages->AddPage("TabSheet3", "变量列表");
    StringGrid1 = new TStringGrid(this);
    StringGrid1->Parent = VarPage;
    StringGrid1->Name = "StringGrid1";
    StringGrid1->SetBounds(6, 6, Pages->PageWidth() - 12, Pages->PageHeight() - 12);
    StringGrid1->ColCount = 2;
    StringGrid1->FixedCols = 0;
    StringGrid1->FixedRows = 1;
    // Both columns together are 28 pixels narrower than the grid, which leaves room for its border
    // and a scroll bar.
    StringGrid1->SetColWidths(0, (Pages->PageWidth() - 40) / 2);
    StringGrid1->SetColWidths(1, (Pages->PageWidth() - 40) / 2);
  }

  const int bar = height - BOTTOM_BAR + 10;
  EnableBox = make_check(this, "CheckBox1", "有效(enable)", MARGIN + 4, bar + 2, 120, ROW_HEIGHT - 2);
  VisibleBox = make_check(this, "CheckBox2", "可见(visible)", MARGIN + 132, bar + 2, 120, ROW_HEIGHT - 2);
  OkButton = make_button(this, "BitBtn1", "确定", width - 2 * 88 - MARGIN - 8, bar, 88);
  OkButton->Default = true;
  CancelButton = make_button(this, "BitBtn2", "取消", width - 88 - MARGIN, bar, 88);
  CancelButton->Cancel = true;
  CancelButton->ModalResult = mrCancel;
  ColorDialog1 = new TColorDialog(this);
  ColorDialog1->Name = "ColorDialog1";
}

PropertyDialog::~PropertyDialog() = default;

// Call this last in the derived constructor: the translation works on the form as it stands, and
// the names given here replace the defaults set by the base constructor.
void PropertyDialog::finish_build(const char* ok_name, const char* cancel_name, const char* enable_name,
                                  const char* visible_name) {
  OkButton->Name = ok_name;
  CancelButton->Name = cancel_name;
  EnableBox->Name = enable_name;
  VisibleBox->Name = visible_name;
  OkButton->OnClick = [this](TObject*) { ok_click(); };
  CancelButton->OnClick = [this](TObject*) { handle_cancel(); };
  Pages->OnChange = [this](TObject*) { make_bl(); };
  OnShow = [this](TObject*) { FormShow(); };
  OnActivate = [this](TObject*) { FormActivate(); };
  OnClose = [this](TObject*, TCloseAction&) {
    // The close box is Cancel: a placing closed that way is given up too.
    if (!accepted_) handle_cancel();
    form_close();
  };
  DoCreate();
  lang::TranslateForm(*this);
}

void PropertyDialog::FormShow() {
  if (PhysPage) Pages->SetActivePage(PhysPage);
  // The keys start in the first field, the name, as the teacher reads the
  // dialog: not on 有效(enable) at its foot, where a Space would untick it.
  if (NameEdit && NameEdit->Visible && on_screen()) NameEdit->SetFocus();
}

void PropertyDialog::FormActivate() {
  // Activation comes again after every message box; the record is read once.
  if (activated_) return;
  // Set before the call, so an activation that arrives while activate() is running does not load
  // the record a second time.
  activated_ = true;
  activate();
  // A long number shows from its start (17.3205080756888, not its tail).
  for (int i = 0; i < ComponentCount; ++i)
    if (auto* e = dynamic_cast<TEdit*>(Components(i))) e->SelStart = 0;
}

void PropertyDialog::ok_click() {
  // Stored before Close(), because the OnClose handler reads accepted_ to tell an accepted dialog
  // from a cancelled one. When the form is not modal, OK applies the values and leaves the window
  // open.
  accepted_ = ok();
  if (!accepted_ || !IsModal()) return;
  if (ok_closes_window) Close();
  else ModalResult = mrOk;
}

int PropertyDialog::show_modal() { return ShowModal(); }

// The Cancel button reaches this twice, from its click and again from OnClose, so the flag lets
// cancel_click() run once.
void PropertyDialog::handle_cancel() {
  if (cancel_handled_) return;
  cancel_handled_ = true;
  cancel_click();
}

int PropertyDialog::grid_row_count() const { return StringGrid1 ? StringGrid1->RowCount() : 0; }

AnsiString PropertyDialog::grid_cell(int col, int row) const {
  return StringGrid1 ? StringGrid1->GetCell(col, row) : AnsiString();
}

// An id of 0 marks a text without a translation; it is shown as given.
AnsiString PropertyDialog::tr(int id, const char* def) const {
  return id != 0 ? w.ports.prompts->translate(id, def) : AnsiString(def);
}

void PropertyDialog::box(const AnsiString& text, const AnsiString& caption) const {
  ShowMessageBox(text, caption, MB_OKCANCEL);
}

void PropertyDialog::box_ok_only(const AnsiString& text, const AnsiString& caption) const {
  ShowMessageBox(text, caption, MB_OK);
}

void PropertyDialog::plain(const AnsiString& text) const { ShowMessage(text); }

bool PropertyDialog::confirm(const AnsiString& text, const AnsiString& caption) const {
  return ShowMessageBox(text, caption, MB_YESNO | MB_ICONWARNING) == IDYES;
}

void PropertyDialog::focus(TWinControl* c, TPanel* page) const {
  if (!on_screen()) return;
  if (page) Pages->SetActivePage(page);
  // A control on a hidden page cannot take the focus, hence the page switch first and the CanFocus
  // test.
  if (c && c->CanFocus()) c->SetFocus();
}

// Writes out only when the whole text is a number. Otherwise out keeps its value, the message
// quotes the typed text, and the keys return to the field.
bool PropertyDialog::parse(TEdit* e, double& out, const AnsiString& suffix, const AnsiString& caption) const {
  double v = 0;
  if (TryStrToFloat(e->Text, v)) {
    out = v;
    return true;
  }
  box(e->Text + suffix, caption);
  focus(e);
  return false;
}

// Row 0 holds the headers, so five specs make six rows. The second column joins the name now in
// the edit field to each suffix: "Q1" and ".x" give "Q1.x", even before OK has stored that name.
// It needs both the standard pages and a name field made by name_row.
void PropertyDialog::fill_grid(const std::vector<GridRowSpec>& rows, int header_id0, const char* header0,
                               int header_id1, const char* header1) {
  StringGrid1->RowCount = static_cast<int>(rows.size()) + 1;
  StringGrid1->Cells(0, 0) = tr(header_id0, header0);
  StringGrid1->Cells(1, 0) = tr(header_id1, header1);
  const AnsiString name = NameEdit->Text;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int row = static_cast<int>(r) + 1;
    StringGrid1->Cells(0, row) = tr(rows[r].id, rows[r].text);
    StringGrid1->Cells(1, row) = name + rows[r].suffix;
  }
}

void PropertyDialog::load_look(const AnsiString& name) {
  const SUB_STRUCT* e = sub_struct_of(w, name);
  if (!e) return;  // every caller appends the entry first; nothing to show without one
  EnableBox->Checked = e->enable != 0;
  VisibleBox->Checked = e->visible != 0;
  const TColor colours[3] = {e->colour1, e->colour2, e->colour3};
  const int styles[3] = {e->style1, e->style2, e->style3};
  for (int i = 0; i < 3; ++i) {
    if (look.colour[i]) look.colour[i]->SetColour(colours[i]);
    if (look.style[i]) look.style[i]->ItemIndex = styles[i];
  }
  // An inverted slider runs the other way over its range of 0 to 20: size 5 shows at position 15,
  // and store_look turns 15 back into 5.
  if (look.size) look.size->Position = look.size_inverted ? 20 - e->size : e->size;
}

// Counterpart of load_look. A look field without a control keeps its value in the entry, so a
// dialog may offer fewer than three colours or styles.
void PropertyDialog::store_look(const AnsiString& name) {
  SUB_STRUCT* e = sub_struct_of(w, name);
  if (!e) return;
  e->enable = EnableBox->Checked ? 1 : 0;
  e->visible = VisibleBox->Checked ? 1 : 0;
  TColor* colours[3] = {&e->colour1, &e->colour2, &e->colour3};
  std::int32_t* styles[3] = {&e->style1, &e->style2, &e->style3};
  for (int i = 0; i < 3; ++i) {
    if (look.colour[i]) *colours[i] = look.colour[i]->Colour();
    if (look.style[i]) *styles[i] = look.style[i]->ItemIndex;
  }
  if (look.size) e->size = look.size_inverted ? 20 - look.size->Position : look.size->Position;
}

// Null is allowed for any control the dialog lacks; the pointers are only borrowed here for
// load_look and store_look.
void PropertyDialog::set_look_controls(std::array<ColourSwatch*, 3> colours, std::array<TComboBox*, 3> styles,
                                       TTrackBar* size, bool size_inverted) {
  for (int i = 0; i < 3; ++i) {
    look.colour[i] = colours[i];
    look.style[i] = styles[i];
  }
  look.size = size;
  look.size_inverted = size_inverted;
}

bool PropertyDialog::name_given(TEdit* e, const AnsiString& caption, const char* empty_text) const {
  if (!e->Text().IsEmpty()) return true;
  box(tr(198, empty_text), caption);
  focus(e);
  return false;
}

bool PropertyDialog::name_free(TEdit* e, const AnsiString& slot_name, const AnsiString& caption,
                               const char* taken_text) const {
  if (!name_taken(e->Text, slot_name)) return true;
  box(tr(296, taken_text), caption);
  focus(e);
  return false;
}

// The colour dialog is shared by the swatches, so without preset it opens on the colour it last
// held. Cancelling it leaves the swatch unchanged.
void PropertyDialog::pick_colour(ColourSwatch* s, bool preset) {
  if (preset) ColorDialog1->Color = s->Colour();
  if (ColorDialog1->Execute()) s->SetColour(ColorDialog1->Color);
}

void PropertyDialog::wire_swatch(ColourSwatch* s) {
  s->OnMouseUp = [this, s](TObject*, TMouseButton, TShiftState, int, int) { pick_colour(s); };
}

// Rows are 36 pixels apart and columns 210: row 2, column 1 puts the label at x = 226 and the
// swatch at x = 330, y = 88. look_list uses the same grid, so a swatch and a list can share a row.
ColourSwatch* PropertyDialog::look_swatch(TWinControl* page, const char* caption, const char* name, int row,
                                          int column) {
  const int x = 16 + column * 210, y = 16 + 36 * row;
  make_label(page, caption, x, y + 3);
  auto* s = make_swatch(page, name, x + 104, y, 60, 22);
  wire_swatch(s);
  return s;
}

TComboBox* PropertyDialog::look_list(TWinControl* page, const char* caption, const char* name,
                                     std::initializer_list<const char*> items, int row, int column) {
  const int x = 16 + column * 210, y = 16 + 36 * row;
  make_label(page, caption, x, y + 4);
  return make_list(page, name, items, x + 104, y, 96);
}

TTrackBar* PropertyDialog::look_slider(TWinControl* page, const char* caption, const char* name, const char* left_end,
                                       const char* right_end, int row, int position) {
  const int y = 16 + 36 * row;
  make_label(page, caption, 16, y + 5);
  make_label(page, left_end, 120, y + 5);
  // The range 0 to 20 must match the 20 used for inverted sizes in load_look and store_look.
  TTrackBar* t = make_slider(page, name, 140, y, 220, 0, 20, position);
  make_label(page, right_end, 366, y + 5);
  return t;
}

TEdit* PropertyDialog::name_row(TWinControl* page, const char* caption, const char* name, int left, int top) {
  make_label(page, caption, left, top + 4);
  // Remembered because the focus on showing, the variable list and the name helpers all work on
  // NameEdit.
  NameEdit = make_edit(page, name, left + 60, top, 180, ROW_HEIGHT);
  return NameEdit;
}

bool PropertyDialog::name_taken(const AnsiString& name, const AnsiString& slot_name) const {
  // A moving object has no display entry, but its name is taken all the
  // same: its variables (运动对象1.enable) would share it.
  if (name != old_name && creation::name_taken_in_s_obj(w, name, -1)) return true;
  const int i = find_sub_struct(w, name);
  if (i < 0) return false;
  if (!placing()) return name != slot_name;
  // While placing, the object's own entry is the last in the list, so a match there is no clash.
  // With 5 entries a match at index 4 is free and one at index 2 is taken.
  return i != w.sub_struct_count - 1;
}

void PropertyDialog::activate_name(AnsiString& slot_name) {
  NameEdit->Text = slot_name;
  load_look(slot_name);
  old_name = slot_name;
  // While placing, the slot stays nameless until OK. The look must be loaded and old_name saved
  // before this, since slot_name refers to the stored name itself.
  if (placing()) slot_name = AnsiString();
}

void PropertyDialog::write_name_and_look(AnsiString& slot_name) {
  const AnsiString name = NameEdit->Text;
  // The entry is still listed under old_name; it is renamed first so that store_look can find it
  // by the new name.
  rename_sub_struct(w, old_name, name);
  slot_name = name;
  store_look(name);
}

// Removes the entry of an abandoned placing, but only if the last one bears this name, so another
// object's entry is never dropped. Kind and name are cleared before del_empty_sub_struct runs, as
// that call is given no index.
void PropertyDialog::drop_placing_entry(const AnsiString& name) {
  if (w.sub_struct_count <= 0) return;
  SUB_STRUCT* last = w.sub_struct_list[w.sub_struct_count - 1];
  if (!last || last->name != name) return;
  last->kind = 0;
  last->name = AnsiString();
  del_empty_sub_struct(w);
}

}  // namespace mechsim
