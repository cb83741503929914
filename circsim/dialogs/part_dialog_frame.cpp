/*
 * Supplies what the part property dialogs have in common: the header picture, the pages with the
 * variable list, the buttons, and the checks of names and numbers. The constructor builds the
 * controls and wires their events; showing the form then orders the tab stops, loads the picture
 * and calls FormShow to fill the boxes. OK handlers test input through take, check_name and
 * refuse, and set ModalResult to mrOk when done, because closing with another result runs
 * BitBtn3Click. open_part_properties creates the dialog for the selected part and runs it.
 */
#include "circsim/dialogs/part_dialog_frame.h"

#include <cmath>

#include "circsim/run/solve_step.h"
#include "circsim/variables/part_variables.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/sysutils.h"

namespace circsim {

namespace {

template <class Tab, class InUse>
bool bears(const Tab& tab, int cap, const AnsiString& name, bool own, int own_slot, InUse in_use) {
  // Stops at the first unused entry, so used entries must stand together at the front of the
  // table; one behind a gap would not be seen. The part's own slot is passed over, which lets it
  // keep its name.
  for (int k = 0; k < cap && in_use(tab[static_cast<std::size_t>(k)]); ++k)
    if (!(own && k == own_slot) && tab[static_cast<std::size_t>(k)].name == name) return true;
  return false;
}

// Placed again on its parent, a control comes last when Tab moves on.
void to_end_of_tab_order(TControl* c) {
  // The parent is remembered first, because clearing c->Parent would lose it.
  TWinControl* parent = c->Parent;
  c->Parent = nullptr;
  c->Parent = parent;
}

}  // namespace

// Names must be unique across all six tables. The own slot is skipped in the table given by own
// and nowhere else, since the same slot number in another table is a different part.
bool part_name_in_use(const World& w, const AnsiString& name, PartTable own, int own_slot) {
  auto used = [](const auto& r) { return r.state != 0; };
  return bears(w.fact_two_obj_tab, TWO_OBJ_CAP, name, own == PartTable::two_obj, own_slot, used) ||
         bears(w.ddszkg_tab, DDSZKG_CAP, name, own == PartTable::double_switch, own_slot, used) ||
         bears(w.dcjdq_tab, DCJDQ_CAP, name, own == PartTable::relay, own_slot, used) ||
         bears(w.hdbzq_tab, HDBZQ_CAP, name, own == PartTable::rheostat, own_slot, used) ||
         bears(w.fact_3_15vbiao_tab, METER_CAP, name, own == PartTable::volt_meter, own_slot, used) ||
         bears(w.fact_06_3abiao_tab, METER_CAP, name, own == PartTable::amp_meter, own_slot, used);
}

// Accepts blanks around the number but refuses infinities and NaN. On failure out keeps its old
// value.
bool read_number(const AnsiString& text, double& out) {
  double v = 0;
  if (!TryStrToFloat(text.Trim(), v) || !std::isfinite(v)) return false;
  out = v;
  return true;
}

TPartForm::TPartForm(TComponent* owner, World& w, PartFormLayout layout)
    : TForm(owner), w_(w), slot_(w.editor.sel_index), layout_(layout) {
  common::set_up_dialog(this, layout.name, layout.caption, layout.width, layout.height);
  Image1 = common::make_image(this, "Image1", layout.picture_x, layout.picture_y, layout.width - 2 * layout.picture_x,
                              90 - layout.picture_y);
  // The 48 pixels kept free under the pages hold the two buttons, which start 38 above the bottom
  // edge.
  const int page_top = layout.page_top, page_h = layout.height - page_top - 48;
  PageControl1 = common::make_page_control(this, "PageControl1", 8, page_top, layout.width - 16, page_h);
  TabSheet1 = PageControl1->AddPage("TabSheet1", "基本属性");
  TabSheet2 = nullptr;
  if (layout.with_name) {
    TabSheet2 = PageControl1->AddPage("TabSheet2", "变量列表");
    name_row = common::make_field(TabSheet1, "名称：", "", "", 8, 8, 110, 120);
    name_edit = name_row.edit;
    StringGrid1 = new TStringGrid(this);
    StringGrid1->Parent = TabSheet2;
    StringGrid1->SetBounds(8, 8, layout.width - 40, 4 * 24 + 6);
    StringGrid1->ColCount = 2;
    StringGrid1->RowCount = 4;
    StringGrid1->FixedRows = 1;
    StringGrid1->FixedCols = 1;
    StringGrid1->DefaultRowHeight = 24;
    StringGrid1->SetColWidths(0, 120);
    StringGrid1->SetColWidths(1, layout.width - 168);
    PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
  }
  CheckBox1 = common::make_check(TabSheet1, "CheckBox1", "显示参数", 8, page_h - 60, 120);
  CheckBox1->Alignment = taLeftJustify;  // its text left of the box
  BitBtn1 = common::make_button(this, "BitBtn1", "确定", layout.width - 184, layout.height - 38, 80, 28);
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn1->Default = true;  // Enter in a box confirms as OK does
  BitBtn3 = common::make_button(this, "BitBtn3", "取消", layout.width - 96, layout.height - 38, 80, 28);
  BitBtn3->ModalResult = mrCancel;
  BitBtn3->Cancel = true;
  // Sets cancelled_ first, so that OnClose does not run BitBtn3Click a second time for the same
  // cancel.
  BitBtn3->OnClick = [this](TObject* s) {
    cancelled_ = true;
    BitBtn3Click(s);
  };
  // The close box leaves as 取消 does: a dialog that changed its part while
  // open (the resistance box's dials, the rheostat's slider) puts it back.
  OnClose = [this](TObject* s, TCloseAction&) {
    if (ModalResult != mrOk && !cancelled_) BitBtn3Click(s);
  };
  // Filled once, when shown: a repaint or an activation keeps what is typed.
  OnShow = [this](TObject* s) {
    // Tab runs through the dialog's own boxes before the check box and
    // the buttons, which the frame made first.
    for (TControl* c :
         {static_cast<TControl*>(CheckBox1), static_cast<TControl*>(BitBtn1), static_cast<TControl*>(BitBtn3)})
      to_end_of_tab_order(c);
    PageControl1->SetActivePageIndex(0);
    // The picture is loaded before FormShow, so a dialog that draws its own header there is not
    // painted over.
    FormPaint(s);
    FormShow(s);
  };
}

// Row 0 is the place of the name box, so in dialogs with a name the other fields start at row 1.
TEdit* TPartForm::field(const char* caption, const char* unit, int row) {
  return common::make_field(TabSheet1, caption, "", unit, 8, 8 + row * common::ROW_STEP, 110, 120).edit;
}

// Builds the names from the text in the box, so a name typed but not yet stored shows here: "A"
// gives A.u, A.i and A.p. Dialogs without a name have no grid and leave at once.
void TPartForm::PageControl1Change(TObject*) {
  if (!StringGrid1 || !name_edit) return;
  const AnsiString n = name_edit->Text;
  StringGrid1->Cells(0, 0) = tr(139, "变量说明");
  StringGrid1->Cells(1, 0) = tr(140, "变量名");
  StringGrid1->Cells(0, 1) = tr(136, "电压");
  StringGrid1->Cells(1, 1) = n + ".u";
  StringGrid1->Cells(0, 2) = tr(137, "电流");
  StringGrid1->Cells(1, 2) = n + ".i";
  StringGrid1->Cells(0, 3) = layout_.output_power ? tr(141, "输出功率") : tr(138, "消耗功率");
  StringGrid1->Cells(1, 3) = n + ".p";
}

void TPartForm::FormPaint(TObject*) {
  if (painted_ || !layout_.picture) return;
  // Set before the load is tried, so a missing or unreadable file is not tried again.
  painted_ = true;
  const AnsiString path = w_.editor.exe_dir + "\\obj\\" + layout_.picture;
  try {
    if (!FileExists(path)) return;
    Image1->Picture->LoadFromFile(path);
  } catch (const std::exception&) {
    return;  // the dialog works without its picture
  }
  Image1->AutoSize = true;
  // A needle starting at x1 >= 0 is drawn into the bitmap itself; the check for an empty bitmap
  // keeps the canvas from being used without pixels.
  if (needle_.x1 >= 0 && !Image1->Picture->Bitmap->Empty()) {
    TCanvas* c = Image1->Picture->Bitmap->Canvas;
    c->Pen->Mode = pmCopy;
    c->Pen->Style = psSolid;
    c->Pen->Width = 1;
    c->Pen->Color = clRed;
    c->MoveTo(needle_.x1, needle_.y1);
    c->LineTo(needle_.x2, needle_.y2);
  }
  if (layout_.picture_transparent) {
    Image1->Transparent = true;
    Image1->Picture->Bitmap->SetTransparent(true);
    Image1->Picture->Bitmap->SetTransparentColor(clWhite);
  }
}

// Shows the first page before setting the focus, since the boxes stand there and a control on a
// hidden page cannot take it. The result is false in every case, so a check can return it
// directly.
bool TPartForm::refuse(TWinControl* focus, int id, const char* text) {
  w_.ports.prompts->message_box(tr(id, text));
  PageControl1->SetActivePageIndex(0);
  refused_field = focus;
  if (focus) focus->SetFocus();
  return false;
}

// Uses one message for text that is no number and for a number that ok turns down. out is written
// on success alone, so callers can collect values before storing them.
bool TPartForm::take(TWinControl* box, const AnsiString& text, bool (*ok)(double), int id, const char* message,
                     double& out) {
  double v = 0;
  if (!read_number(text, v) || !ok(v)) return refuse(box, id, message);
  out = v;
  return true;
}

bool TPartForm::check_name(int id) { return check_name_from(rec().name, id); }

// Refuses a name borne by another part, and also one for which rename_collides reports a clash
// when the variables move from the old name to the new.
bool TPartForm::check_name_from(const AnsiString& old_name, int id) {
  const AnsiString n = name_edit->Text;
  if (part_name_in_use(w_, n, layout_.table, slot_) || rename_collides(w_, old_name, n))
    return refuse(name_edit, id, "对象名称已存在！");
  return true;
}

void TPartForm::store_name_and_flag() {
  if (name_edit) {
    // Needs the old name, so it runs before the record is overwritten. Call this after check_name,
    // as nothing is tested here.
    rename_part_variables(w_, rec().name, name_edit->Text);
    rec().name = name_edit->Text;
  }
  rec().show_label = CheckBox1->Checked ? 1 : 0;
}

bool open_part_properties(World& w) {
  const EditorState& ed = w.editor;
  if (ed.sel_index < 0) return false;  // nothing selected
  std::unique_ptr<PartDialog> d = w.ports.part_dialogs->create(ed.sel_type, w);
  if (!d) return false;
  d->show_modal();
  // The dialog is destroyed before doing(w) runs. The way it was closed is not looked at, so doing
  // also follows a cancel, and true means that a dialog was shown, not that something changed.
  d.reset();
  doing(w);
  return true;
}

}  // namespace circsim
