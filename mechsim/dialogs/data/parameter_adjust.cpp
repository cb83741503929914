/*
 * Lists the objects of a chosen kind by name and opens the property dialog for the one picked.
 * Choosing a kind refills the name list from the world's tables, and choosing a name enables the
 * adjust button. That button translates the two list positions into w.sel_kind and w.cur_index,
 * then calls the main window. All of this rests on two matches: kind rows follow the order of
 * ROWS, and name positions equal table slots.
 */
#include "mechsim/dialogs/data/parameter_adjust.h"

#include "common/dialogs/dialog_controls.h"
#include "mechsim/dialogs/data/field_values.h"
#include "mechsim/editing/editing_state.h"
#include "mechsim/model/world.h"

namespace mechsim {

using common::make_button;
using common::make_label;
using common::set_up_dialog;

using namespace data_dialogs;

namespace {

// One row of the kind list: the text shown and the value stored in sel_kind when an object of that
// kind is opened.
struct KindRow {
  const char* text;
  int code;
};
// The position in this table is the row in ListBox1 and also the case number in fill_names, so a
// row inserted or moved here needs the same change there. The codes do not follow the row order:
// row 1 has code 51 and row 7 has code 12.
const KindRow ROWS[ADJUST_KIND_COUNT] = {{"运动对象、滑块、平板、斜面", 1},
                                         {"辅助点", 51},
                                         {"点电荷", 2},
                                         {"匀强电场", 3},
                                         {"匀强磁场", 5},
                                         {"万有引力", 6},
                                         {"阻尼介质", 7},
                                         {"悬挂弹簧", 12},
                                         {"连接弹簧", 13},
                                         {"悬挂细绳", 16},
                                         {"连接细绳", 17},
                                         {"悬挂刚杆", 18},
                                         {"连接刚杆", 19},
                                         {"直线轨道", 14},
                                         {"圆弧轨道", 15},
                                         {"钉子", 20},
                                         {"滑轮", 21}};

// Names of a small kind up to its first empty name.
void add_names(TStrings* out, const AnsiString (&names)[KIND_CAP]) {
  for (int i = 0; i < KIND_CAP && !names[i].IsEmpty(); ++i) out->Add(names[i]);
}

// Each table is read from slot 0 and the reading stops at the first unused slot. Skipping a gap
// instead would shift the later names, and a list position would no longer be the slot that
// BitBtn1Click stores in cur_index.
void fill_names(World& w, int row, TStrings* out) {
  switch (row) {
    case 0:
      for (int i = 0; i < S_OBJ_CAP && w.s_obj_tab[i].sub_kind != SK_EMPTY; ++i) out->Add(w.s_obj_tab[i].name);
      break;
    case 1:
      for (int i = 0; i < GU_DING_DIAN_CAP && w.gu_ding_dian_tab[i].in_use != 0; ++i)
        out->Add(w.gu_ding_dian_tab[i].name);
      break;
    case 2: add_names(out, w.e_names); break;
    case 3: add_names(out, w.ea_names); break;
    case 4: add_names(out, w.ba_names); break;
    case 5: add_names(out, w.m_names); break;
    case 6: add_names(out, w.z_names); break;
    case 7: add_names(out, w.th_names); break;
    case 8: add_names(out, w.e_th_names); break;
    case 9: add_names(out, w.sh_names); break;
    case 10: add_names(out, w.e_sh_names); break;
    case 11: add_names(out, w.gan_names); break;
    case 12: add_names(out, w.e_gan_names); break;
    case 13: add_names(out, w.tb_names); break;
    case 14: add_names(out, w.ct_names); break;
    case 15:
      for (int i = 0; i < DING_ZI_CAP && w.ding_zi_tab[i].used != 0; ++i) out->Add(w.ding_zi_tab[i].name);
      break;
    case 16:
      for (int i = 0; i < HUA_LUN_CAP && w.hua_lun_tab[i].used != 0; ++i) out->Add(w.hua_lun_tab[i].name);
      break;
    // Also reached with row -1, when no kind is selected; the list then stays empty.
    default: break;
  }
}

}  // namespace

// Gives 0 for a row outside the table; row 1, for example, gives 51.
int TForm32::kind_code(int row) { return row >= 0 && row < ADJUST_KIND_COUNT ? ROWS[row].code : 0; }

TForm32::TForm32(TComponent* owner, World& w, EditingState& ed) : TForm(owner), w_(w), ed_(ed) {
  set_up_dialog(this, "Form32", "调整参数", 440, 330);
  Position = poDesigned;  // centred on the window that opens it
  make_label(this, "对象类型:", 8, 8);
  ListBox1 = new TListBox(this);
  ListBox1->Name = "ListBox1";
  ListBox1->Parent = this;
  ListBox1->SetBounds(8, 28, 200, 250);
  ListBox1->Color = clSilver;
  for (const KindRow& r : ROWS) ListBox1->Items->Add(r.text);
  ListBox1->OnClick = [this](TObject* s) { ListBox1Click(s); };
  make_label(this, "对象名称:", 220, 8);
  // The items must stay in the order they were added, since their index is used as the table slot;
  // sorting this list would open the wrong object.
  ListBox2 = new TListBox(this);
  ListBox2->Name = "ListBox2";
  ListBox2->Parent = this;
  ListBox2->SetBounds(220, 28, 210, 250);
  ListBox2->Color = TColor(12042207);
  ListBox2->OnClick = [this](TObject* s) { ListBox2Click(s); };
  ListBox2->OnDblClick = [this](TObject* s) { ListBox2DblClick(s); };
  Label4 = make_label(this, "", 8, 290);
  BitBtn1 = make_button(this, "BitBtn1", "调整", 250, 292, 84);
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  // Enter on the object chosen with the arrows adjusts it, as the button does
  // (the button is off, so Enter does nothing, until an object is chosen).
  BitBtn1->Default = true;
  BitBtn2 = make_button(this, "BitBtn2", "关闭", 346, 292, 84);
  BitBtn2->Cancel = true;
  BitBtn2->ModalResult = mrCancel;
  OnActivate = [this](TObject* s) { FormActivate(s); };
  DoCreate();
}

void TForm32::FormActivate(TObject*) {
  Label4->Caption = "";
  ListBox1->ItemIndex = 0;
  // Setting ItemIndex from code does not raise OnClick, so the handler is called directly to fill
  // the names of the first kind.
  ListBox1Click(nullptr);
}

void TForm32::ListBox1Click(TObject*) {
  ListBox2->Items->BeginUpdate();
  ListBox2->Items->Clear();
  fill_names(w_, ListBox1->ItemIndex, ListBox2->Items);
  ListBox2->Items->EndUpdate();
  // Refilling drops the chosen name, so the button stays off until a new one is picked.
  BitBtn1->Enabled = false;
}

void TForm32::ListBox2Click(TObject*) {
  const int i = ListBox2->ItemIndex;
  const int row = ListBox1->ItemIndex;
  if (i < 0 || row < 0) {
    BitBtn1->Enabled = false;
    return;
  }
  Label4->Caption = AnsiString("选择:") + ROWS[row].text + "中的" + ListBox2->Items->Strings(i);
  BitBtn1->Enabled = true;
}

// Runs the click handler first so that the label and the button match the choice, then adjusts as
// the button would.
void TForm32::ListBox2DblClick(TObject* s) {
  if (ListBox2->ItemIndex < 0) {
    BitBtn1->Enabled = false;
    return;
  }
  ListBox2Click(s);
  BitBtn1Click(s);
}

void TForm32::BitBtn1Click(TObject*) {
  const int i = ListBox2->ItemIndex;
  const int row = ListBox1->ItemIndex;
  // Tested again here because the double-click handler calls this method directly, without going
  // through the button's enabled state.
  if (i < 0 || row < 0) return;
  // open_properties takes no arguments, so the choice travels through shared state that must be
  // set before the call. Picking the third name under row 7 sets cur_index to 2 and sel_kind to
  // 12.
  ed_.creating = 0;
  w_.cur_index = i;
  w_.sel_kind = ROWS[row].code;
  w_.ports.main_window->open_properties();
  // This also returns the list to the first kind and turns the button off, so each further
  // adjustment starts with a fresh choice.
  FormActivate(nullptr);  // names may have changed
}

}  // namespace mechsim
