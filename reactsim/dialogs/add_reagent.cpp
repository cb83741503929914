/*
 * Builds the six reagent pages from two tables and turns the amount typed on the active page into
 * mol, grams and millilitres. A show refills the lists from the world's reagent table and resets
 * the inputs; Add then goes through add_simple or add_solution, and both end in write. There the
 * amount goes into the selected vessel, or into the grid in target when add_yp_to_dialog is 1, so
 * target must be set before Add is used in that mode. The controls are held twice, by number in
 * the public arrays and by page in pages_, and both must point to the same objects.
 */
#include "reactsim/dialogs/add_reagent.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/lang/translate.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/sysutils.h"
#include "reactsim/model/lookups.h"
#include "reactsim/model/world.h"

namespace reactsim {

using common::make_button;
using common::make_edit;
using common::make_label;
using common::make_radio;

namespace {

// The two vessel types restricted to solids. add_solution refuses them outright, while write and
// write_to_grid test them against the state of a reagent not yet present.
constexpr int SPOON = 286;
constexpr int FILTER_PAPER = 290;
constexpr int SOLID_STATE = 1;

void say(int id, const char* def) { ShowMessage(Translate(id, def)); }

// A quotient whose divisor is 0 (a reagent without molecular weight or
// density in the database) counts 0 rather than an infinity on the bench.
double over(double a, double b) { return b == 0 ? 0 : a / b; }

// False, after its message, when the reagent would come to an amount whose
// mass or volume is not finite (amount_fits): the experiment could not be
// read back, nor the bench be given back after a run.
bool fits(const YAOPIN& y, double total_mol, double m, double v) {
  if (amount_fits(y, total_mol) && std::isfinite(m) && std::isfinite(v)) return true;
  say(246, "药品的量太大，请重新输入。");
  return false;
}

// The three numbers form the control names and also index StringGrid, Edit and SpeedButton, so
// they must stay within those arrays.
struct PageInfo {
  const char* name;
  const char* caption;
  int grid;
  int name_edit;
  int search;
};
// Rows follow TForm5::Page, because the constructor indexes them by page. The control numbers do
// not: the solution page has grid 6 and the ion page grid 5.
const PageInfo PAGE_INFO[TForm5::PAGES] = {
    {"TabSheet1", "固体", 1, 12, 1}, {"TabSheet2", "液体", 2, 13, 2}, {"TabSheet3", "气体", 3, 14, 3},
    {"TabSheet4", "溶质", 4, 15, 4}, {"TabSheet5", "溶液", 6, 17, 6}, {"TabSheet6", "离子", 5, 16, 5},
};

// The order of the rows within a page carries meaning: add_simple takes the first as mol, the
// second as grams and a third as millilitres.
struct Amount {
  int radio;
  const char* caption;
  int edit;
  const char* unit;
};
// The amount inputs of every page but the solution page.
const std::vector<Amount> AMOUNTS[TForm5::PAGES] = {
    {{1, "物质的量", 1, "mol"}, {2, "质量", 2, "g"}},
    {{3, "物质的量", 3, "mol"}, {4, "质量", 4, "g"}, {5, "体积", 5, "ml"}},
    {{6, "物质的量", 6, "mol"}, {7, "质量", 7, "g"}},
    {{8, "物质的量", 8, "mol"}, {9, "质量", 9, "g"}},
    {},
    {{10, "物质的量", 10, "mol"}, {11, "质量", 11, "g"}},
};

// The solute and solution pages list the same records; they differ in how the name is shown and
// how the amount is entered.
bool lists_state(TForm5::Page p, int state) {
  switch (p) {
    case TForm5::SOLID: return state == 1;
    case TForm5::LIQUID: return state == 2;
    case TForm5::GAS: return state == 3;
    case TForm5::SOLUTE:
    case TForm5::SOLUTION: return state == 4 || state == 6;
    case TForm5::ION: return state == 5;
    default: return false;
  }
}

// search handles the solute and solution pages itself, so the default branch serves the ion page.
const char* suffix_of(TForm5::Page p) {
  switch (p) {
    case TForm5::SOLID: return "(固体)";
    case TForm5::LIQUID: return "(液体)";
    case TForm5::GAS: return "(气体)";
    default: return "(离子)";
  }
}

}  // namespace

TForm5::TForm5(TComponent* owner, World& w) : TForm(owner), w_(w) {
  common::set_up_dialog(this, "Form5", "添加药品", 580, 380);
  PageControl1 = common::make_page_control(this, "PageControl1", 8, 8, 564, 322);
  for (int p = 0; p < PAGES; ++p) {
    const PageInfo& info = PAGE_INFO[p];
    TPanel* page = PageControl1->AddPage(info.name, info.caption);
    PageControls& pc = pages_[static_cast<std::size_t>(p)];
    auto* g = new TStringGrid(this);
    g->Name = AnsiString("StringGrid") + AnsiString(info.grid);
    g->Parent = page;
    g->SetBounds(6, 6, 306, 282);
    g->ColCount = 3;
    g->FixedCols = 1;
    g->FixedRows = 1;
    g->DefaultRowHeight = 20;
    g->SetColWidths(0, 35);
    g->SetColWidths(1, 150);
    g->SetColWidths(2, 107);
    // p is captured by value because the handler outlives the loop. Selecting a row copies its
    // name into the field that Add reads.
    g->OnSelectCell = [this, p](TObject*, int, int row, bool&) {
      pages_[static_cast<std::size_t>(p)].name->Text = pages_[static_cast<std::size_t>(p)].list->Cells(1, row);
    };
    StringGrid[static_cast<std::size_t>(info.grid)] = g;
    pc.list = g;
    make_label(page, "药品名称", 322, 10);
    const AnsiString edit_name = AnsiString("Edit") + AnsiString(info.name_edit);
    pc.name = make_edit(page, edit_name.c_str(), 322, 30, 150);
    Edit[static_cast<std::size_t>(info.name_edit)] = pc.name;
    const AnsiString button_name = AnsiString("SpeedButton") + AnsiString(info.search);
    auto* sb = common::make_speed_button(page, button_name.c_str(), "查找", 476, 29, 50, 24);
    SpeedButton[static_cast<std::size_t>(info.search)] = sb;
    const Page pg = static_cast<Page>(p);
    sb->OnClick = [this, pg](TObject*) { search(pg); };
    pc.name->OnKeyPress = [this, pg](TObject*, char& key) {
      if (key == 13) search(pg);
    };
    int top = 70;
    for (const Amount& a : AMOUNTS[p]) {
      const AnsiString rn = AnsiString("RadioButton") + AnsiString(a.radio);
      auto* r = make_radio(page, rn.c_str(), a.caption, 322, top, 120);
      r->OnClick = [this, pg](TObject*) { show_amount_fields(pg); };
      const AnsiString en = AnsiString("Edit") + AnsiString(a.edit);
      TEdit* e = make_edit(page, en.c_str(), 342, top + 22, 120);
      TLabel* u = make_label(page, a.unit, 468, top + 26);
      RadioButton[static_cast<std::size_t>(a.radio)] = r;
      Edit[static_cast<std::size_t>(a.edit)] = e;
      pc.radios.push_back(r);
      pc.fields.push_back(e);
      pc.units.push_back(u);
      top += 56;
    }
    // Gives the page a valid choice from the start: the first radio, the amount in mol.
    if (!pc.radios.empty()) pc.radios.front()->Checked = true;
    // This page has no rows in AMOUNTS; its inputs sit on two tabs instead. add_solution tells
    // them apart by index, 0 for concentration and 1 for mass fraction, so the order of the
    // AddPage calls matters.
    if (p == SOLUTION) {
      PageControl2 = common::make_page_control(page, "PageControl2", 318, 66, 240, 150);
      TPanel* by_c = PageControl2->AddPage("TabSheet7", "物质的量浓度");
      TPanel* by_w = PageControl2->AddPage("TabSheet8", "溶质的质量分数");
      Edit[19] = common::make_field(by_c, "浓度", "Edit19", "mol/L", 8, 14, 50, 90).edit;
      Edit[18] = common::make_field(by_c, "体积", "Edit18", "ml", 8, 50, 50, 90).edit;
      Edit[20] = common::make_field(by_w, "质量分数", "Edit20", "%", 8, 14, 64, 80).edit;
      Edit[21] = common::make_field(by_w, "溶液质量", "Edit21", "g", 8, 50, 64, 80).edit;
      PageControl2->SetActivePageIndex(0);
    }
  }
  PageControl1->SetActivePageIndex(0);
  BitBtn1 = make_button(this, "BitBtn1", "添加", 388, 340, 84, 30);
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2 = make_button(this, "BitBtn2", "关闭", 484, 340, 84, 30);
  BitBtn2->Cancel = true;
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
}

// Works in two passes over the table, first counting the matching records to size the grid, then
// filling it. Both passes must use the same lists_state test, or rows would be missing or left
// over.
void TForm5::fill_list(Page p) {
  TStringGrid* g = list(p);
  int rows = 0;
  for (int i = 0; i < w_.yp_count; ++i)
    if (lists_state(p, w_.yp[i].state)) ++rows;
  // One row is the header, so 5 matches give 6 rows. With no match a single blank row stays under
  // the fixed one.
  g->RowCount = std::max(rows + 1, 2);
  // Clears the first data row, which would otherwise keep an old entry when nothing matches.
  for (int c = 0; c < 3; ++c) g->Cells(c, 1) = AnsiString();
  g->Cells(1, 0) = Translate(66, "名称");
  g->Cells(2, 0) = p == SOLUTION ? Translate(132, "溶质分子量") : Translate(131, "分子量");
  DialogPort& d = *w_.ports.dialogs;
  int r = 1;
  for (int i = 0; i < w_.yp_count; ++i) {
    const YAOPIN& y = w_.yp[i];
    if (!lists_state(p, y.state)) continue;
    g->Cells(0, r) = AnsiString(r);
    // The record's own key ends in its dissolved or indicator suffix; on the solution page that is
    // replaced by the solution one. add_solution maps it back.
    g->Cells(1, r) = p == SOLUTION ? d.yp_name_to_lang(get_yp_name_part(y.yp_name)) + Translate(119, "(溶液)")
                                   : d.yp_name_to_lang(y.yp_name);
    g->Cells(2, r) = FloatToStr(y.mol_weight);
    ++r;
  }
}

void TForm5::show_amount_fields(Page p) {
  const PageControls& pc = pages_[p];
  for (std::size_t j = 0; j < pc.radios.size(); ++j) {
    const bool on = pc.radios[j]->Checked;
    pc.fields[j]->Visible = on;
    pc.units[j]->Visible = on;
  }
}

namespace {

// A decimal written with "." as the user's separator writes it.
AnsiString with_user_decimal(std::string text) {
  std::replace(text.begin(), text.end(), '.', DecimalSeparator());
  return AnsiString(text);
}

}  // namespace

// The lists are filled first, since the name fields are then taken from their current rows. Edits
// 1 to 11 are the simple pages' amounts; 12 to 17 are the names.
void TForm5::FormShow(TObject*) {
  for (int p = 0; p < PAGES; ++p) fill_list(static_cast<Page>(p));
  for (int i = 1; i <= 11; ++i) Edit[static_cast<std::size_t>(i)]->Text = "0";
  Edit[18]->Text = "0";
  Edit[21]->Text = "0";
  // The starting concentrations in the user's number format, so that they
  // read back as they stand under a decimal comma too.
  Edit[19]->Text = with_user_decimal("0.1");
  Edit[20]->Text = with_user_decimal("10.0");
  for (int p = 0; p < PAGES; ++p) {
    const Page pg = static_cast<Page>(p);
    name_field(pg)->Text = list(pg)->Cells(1, list(pg)->Row);
    show_amount_fields(pg);
  }
}

// Compares the upper-cased names over the length of the shorter one. The first pass wants the
// typed text plus exactly six bytes, which is a suffix of two GBK characters in brackets: "NaCl"
// (4) finds "NaCl(固体)" (10) before any longer name starting with NaCl. The second pass drops that
// condition and takes the first match in table order, which also serves a name typed with its
// suffix and the longer indicator suffix. Empty text matches every name, leaving the suffix to
// decide.
int TForm5::find_yp_symbol(AnsiString text, const AnsiString& suffix) const {
  // No key is looked up under the solution suffix here, so "NaCl(溶液)" becomes "NaCl(溶解)" or its
  // indicator form before the comparison.
  if (get_yp_state_part(text) == "(溶液)" && (suffix == "(溶解)" || suffix == "(指示剂)"))
    text = get_yp_name_part(text) + suffix;
  const std::string typed = text.UpperCase().str().substr(0, 199);
  const std::size_t len = typed.size();
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < w_.yp_count; ++i) {
      const AnsiString& name = w_.yp[i].yp_name;
      const std::string key = name.UpperCase().str().substr(0, 199);
      const std::size_t n = std::min(len, key.size());
      if (typed.compare(0, n, key, 0, n) != 0) continue;
      if (pass == 0 && key.size() != len + 6) continue;
      if (get_yp_state_part(name) != suffix) continue;
      return i;
    }
  }
  return -1;
}

// Puts the name found into the field and moves the list to it. When nothing is found, both stay as
// they were.
void TForm5::search(Page p) {
  TEdit* field = name_field(p);
  const AnsiString typed = field->Text;
  DialogPort& d = *w_.ports.dialogs;
  if (p == SOLUTE || p == SOLUTION) {
    const int dissolved = find_yp_symbol(typed, "(溶解)");
    const int indicator = find_yp_symbol(typed, "(指示剂)");
    if (dissolved < 0 && indicator < 0) return say(138, "在药品库中没有查找到可以对应的药品。");
    // When both forms match, the indicator is taken.
    const int found = indicator >= 0 ? indicator : dissolved;
    if (p == SOLUTE) field->Text = d.yp_name_to_lang(w_.yp[found].yp_name);
    else field->Text = get_yp_name_part(w_.yp[found].yp_name) + Translate(119, "(溶液)");
  } else {
    const int found = find_yp_symbol(typed, suffix_of(p));
    if (found < 0) return say(138, "在药品库中没有查找到可以对应的药品。");
    field->Text = d.yp_name_to_lang(w_.yp[found].yp_name);
  }
  TStringGrid* g = list(p);
  // Starts below the header; if no row shows the same text, the selection is left alone.
  for (int r = 1; r < g->RowCount; ++r)
    if (g->Cells(1, r) == field->Text()) {
      g->Row = r;
      break;
    }
}

// out may already hold the refused value when this returns false, so callers must stop there.
// with_stop merely picks the wording of the message.
bool TForm5::read_number(TEdit* field, double& out, bool with_stop, bool in_mol) {
  if (!TryStrToFloat(field->Text().Trim(), out) || !std::isfinite(out)) {
    ShowMessage(with_stop ? Translate(134, "您输入的不是一个有效的实数,请重新输入。")
                          : Translate(134, "您输入的不是一个有效的实数,请重新输入"));
  } else if (out < 0) {
    // As the vessel dialog refuses them: no amount goes in below zero.
    if (in_mol) say(102, "药品的mol量不能为负数");
    else say(103, "药品的质量不能为负数");
  } else {
    return true;
  }
  field->SetFocus();
  return false;
}

void TForm5::BitBtn1Click(TObject*) {
  const int p = PageControl1->ActivePageIndex();
  if (p == SOLUTION) add_solution();
  else if (p >= 0 && p < PAGES) add_simple(static_cast<Page>(p));
}

void TForm5::BitBtn2Click(TObject*) {
  ModalResult = mrCancel;
  // Setting ModalResult ends a modal show; a form shown otherwise has to be closed directly.
  if (!IsModal()) Close();
}

// Derives the two missing quantities from the one given. For a liquid of density 0.8 and molecular
// weight 40, 100 ml gives 80 g and then 2 mol.
void TForm5::add_simple(Page p) {
  // The field shows the name in the user's language, while the table is searched by its own key.
  const int y = find_yp_index(w_, w_.ports.dialogs->yp_name_from_lang(name_field(p)->Text));
  if (y < 0) return say(100, "在药品库中没有这种药品，请检查您的输入是否正确。");
  const PageControls& pc = pages_[p];
  // j is the index of the checked radio, falling back to the last one, and picks the field to
  // read.
  std::size_t j = 0;
  while (j + 1 < pc.radios.size() && !pc.radios[j]->Checked) ++j;
  double given = 0;
  if (!read_number(pc.fields[j], given, true, j == 0)) return;
  const YAOPIN& r = w_.yp[static_cast<std::size_t>(y)];
  const double M = r.mol_weight, rho = r.density;
  double n = 0, m = 0, v = 0;
  const bool by_mol = j == 0, by_mass = j == 1;
  if (by_mol) {
    n = given;
    m = n * M;
  } else if (by_mass) {
    m = given;
    n = over(m, M);
  } else {  // the liquid's volume
    v = given;
    m = v * rho;
    n = over(m, M);
  }
  if (p == SOLID || p == LIQUID) {
    if (by_mol || by_mass) v = over(m, rho);
  } else if (p == GAS) {
    // Molar volume of 22.4 litres in millilitres: 0.5 mol gives 11200 ml.
    v = n * 22.4 * 1000;
  } else {
    // Solutes and ions are entered without a volume of their own.
    v = 0;
  }
  write(y, n, m, v, false);
}

void TForm5::add_solution() {
  // A spoon or a filter paper takes no solution, neither its water: also
  // not through the vessel dialog's grid, which edits the same object.
  const bool selected = w_.sel_index >= 0 && w_.sel_index < MAX_RQ;
  // With nothing selected there is no type to test; write then refuses the vessel case by itself.
  if (selected) {
    const int type = w_.rq[w_.sel_index].type;
    if (type == SPOON || type == FILTER_PAPER) return say(101, "只可以添加固体！");
  }
  const AnsiString part = get_yp_name_part(name_field(SOLUTION)->Text);
  // The page shows one name for both kinds of record, so the dissolved key is tried first and the
  // indicator key second.
  int y = find_yp_index(w_, part + "(溶解)");
  if (y < 0) y = find_yp_index(w_, part + "(指示剂)");
  if (y < 0) return say(100, "在药品库中没有这种药品，请检查您的输入是否正确。");
  // The water is a record of the reagent table too, and its index must be valid before it is used
  // below.
  if (w_.water_yp < 0 || w_.water_yp >= w_.yp_count)
    return say(100, "在药品库中没有这种药品，请检查您的输入是否正确。");
  const YAOPIN& water = w_.yp[static_cast<std::size_t>(w_.water_yp)];
  const double M = w_.yp[static_cast<std::size_t>(y)].mol_weight;
  double n = 0, m = 0, nw = 0, mw = 0, vw = 0;
  // By concentration, the whole volume is counted as water. At a water density of 1, 100 ml of 0.1
  // mol/L gives 100 g of water and 0.001 * 100 * 0.1 = 0.01 mol of solute.
  if (PageControl2->ActivePageIndex() == 0) {
    double c = 0, v = 0;
    if (!read_number(Edit[19], c, false, true) || !read_number(Edit[18], v, true)) return;
    mw = v * water.density;
    nw = over(mw, water.mol_weight);
    vw = v;
    n = 0.001 * v * c;
    m = n * M;
  } else {
    double fraction = 0, total = 0;
    if (!read_number(Edit[20], fraction, false) || !read_number(Edit[21], total, true)) return;
    // Above 100 % the water part would go into the vessel below zero.
    if (fraction > 100) {
      say(943, "溶质的质量分数不能大于100%,请重新输入。");
      Edit[20]->SetFocus();
      return;
    }
    // By mass fraction, the total is shared out: 200 g at 10 % gives 180 g of water and 20 g of
    // solute.
    mw = total * (1 - 0.01 * fraction);
    nw = over(mw, water.mol_weight);
    vw = over(mw, water.density);
    m = total * fraction * 0.01;
    n = over(m, M);
  }
  // Both parts are checked before the water goes in.
  if (!fits(water, nw, mw, vw) || !fits(w_.yp[static_cast<std::size_t>(y)], n, m, 0)) return;
  // The water goes in first, marked as such, so that the snapshot waits for the solute. The solute
  // carries volume 0 because the water already accounts for the volume.
  write(w_.water_yp, nw, mw, vw, true);
  write(y, n, m, 0, false);
}

bool TForm5::write(int y, double n, double m, double v, bool water) {
  // The grid has no volume column, so v is dropped in this mode.
  if (w_.add_yp_to_dialog == 1) return write_to_grid(y, n, m, water);
  if (w_.sel_index < 0 || w_.sel_index >= MAX_RQ) return false;
  RONGQI& r = w_.rq[w_.sel_index];
  const YAOPIN& yp = w_.yp[static_cast<std::size_t>(y)];
  bool changed = false;
  const int slot = find_yp_slot(w_, w_.sel_index, y);
  // Tests the amount the slot would reach, not just the part added, and does so before anything is
  // changed.
  if (!fits(yp, (slot >= 0 ? r.mol[slot] : 0) + n, m, v)) return false;
  // A reagent already present is merged into its slot, which needs no free slot and no solid test.
  if (slot >= 0) {
    r.mol[slot] += n;
    r.mass[slot] += m;
    r.volume[slot] += v;
    changed = true;
  } else if (r.yp_count >= MAX_YP_SLOTS) {
    say(137, "容器中的药品已满。");
  } else if (water || (r.type != SPOON && r.type != FILTER_PAPER) || yp.state == SOLID_STATE) {
    // The old count is the index of the new slot. The test against MAX_YP_SLOTS above keeps it
    // inside the arrays.
    const int k = r.yp_count++;
    r.yp[k] = y;
    r.mol[k] = n;
    r.mass[k] = m;
    r.volume[k] = v;
    changed = true;
  } else {
    say(101, "只可以添加固体！");
  }
  if (changed) w_.ports.bench->prepar(w_);
  // What was added is a change of the experiment, which New, Open and
  // closing ask to save; while running, Stop gives back the bench of before.
  if (changed && w_.run_state == RUN_STOPPED) w_.document_modified = 1;
  // Skipped for the water, so a solution is recorded once, after its solute. It does not depend on
  // changed: water that went in is recorded even if the solute then found the vessel full.
  if (!water && w_.run_state == RUN_STOPPED) w_.ports.bench->save_to_list(w_);
  return changed;
}

bool TForm5::write_to_grid(int y, double n, double m, bool water) {
  TStringGrid* g = target.grid;
  if (!g) return false;
  const YAOPIN& yp = w_.yp[static_cast<std::size_t>(y)];
  const AnsiString shown = w_.ports.dialogs->yp_name_to_lang(yp.yp_name);
  // r stops at the reagent's row, at the first row without a name, or one past the end. Names are
  // compared as displayed, in the user's language.
  int r = 1;
  while (r < g->RowCount && !g->Cells(1, r).get().IsEmpty() && g->Cells(1, r) != shown) ++r;
  const bool listed = r < g->RowCount && g->Cells(1, r) == shown;
  if (!fits(yp, (listed ? StrToFloatDef(g->Cells(2, r), 0) : 0) + n, m, 0)) return false;
  // Adds to the existing row, reading an unreadable cell as 0. The dialog's own fields in target
  // are not refreshed on this path.
  if (listed) {
    g->Cells(2, r) = FloatToStr(StrToFloatDef(g->Cells(2, r), 0) + n);
    g->Cells(3, r) = FloatToStr(StrToFloatDef(g->Cells(3, r), 0) + m);
    return true;
  }
  // Without a selected vessel the type counts as 0, which lifts the solids-only rule.
  const int type = w_.sel_index >= 0 && w_.sel_index < MAX_RQ ? w_.rq[w_.sel_index].type : 0;
  if (!water && (type == SPOON || type == FILTER_PAPER) && yp.state != SOLID_STATE) {
    say(101, "只可以添加固体！");
    return false;
  }
  // A blank last row is reused rather than extended: a grid with its header and one empty row
  // takes the first reagent in row 1.
  if (!g->Cells(1, g->RowCount - 1).get().IsEmpty()) {
    // The vessel holds at most MAX_YP_SLOTS reagents: one grid row each.
    if (g->RowCount - 1 >= MAX_YP_SLOTS) {
      say(137, "容器中的药品已满。");
      return false;
    }
    g->RowCount = g->RowCount + 1;
  }
  const int last = g->RowCount - 1;
  g->Cells(0, last) = AnsiString(last);
  g->Cells(1, last) = shown;
  g->Cells(2, last) = FloatToStr(n);
  g->Cells(3, last) = FloatToStr(m);
  g->Row = std::min(r, last);
  // The three fields are optional; a null one is skipped.
  if (target.name) target.name->Text = g->Cells(1, last);
  if (target.mol) target.mol->Text = g->Cells(2, last);
  if (target.mass) target.mass->Text = g->Cells(3, last);
  return true;
}

}  // namespace reactsim
