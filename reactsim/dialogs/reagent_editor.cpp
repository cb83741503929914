/*
 * Edits the world's reagent table through a grid, a row of edit fields and a colour swatch. The
 * grid is a filtered copy of the table: fill_list rebuilds it after each change, and select_row
 * then copies one row into the fields. Its row numbers are not table indices, so changing and
 * deleting find their record again by name. Add, change, delete and sort act on the world at once,
 * while the database file is written only by save. Names cross between the displayed and the
 * stored language on the way in and out.
 */
#include "reactsim/dialogs/reagent_editor.h"

#include "reactsim/dialogs/name_translation.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/lang/translate.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/grid_col_sizing.h"
#include "platform/vcl/grid_row_select.h"
#include "platform/vcl/sysutils.h"
#include "reactsim/db/databases.h"
#include "reactsim/editing/clipboard.h"
#include "reactsim/model/lookups.h"
#include "reactsim/model/world.h"

namespace reactsim {

using common::make_button;
using common::make_edit;
using common::make_label;
using common::make_radio;

namespace {

// The limit applies to the key as stored, after translation back from the active language, not to
// the text as typed.
constexpr int MAX_KEY_BYTES = 99;

AnsiString tr(int id, const char* def) { return Translate(id, def); }
void say(int id, const char* def) { ShowMessage(tr(id, def)); }

// Names are typed and shown in the active language, stored in the
// database's; with the Chinese of the database active they are the same.
AnsiString from_lang(const AnsiString& name) { return yp_name_from_lang(name); }

// Filters 1 to 5 are compared with the state directly, so the order of the radio buttons must
// follow the state numbers.
bool passes(const YAOPIN& y, int filter) { return filter == 0 || y.state == filter; }

}  // namespace

// Compares only as many bytes as the shorter name has, case aside, and returns the first hit in
// table order. Typed "h2" fits both "H2O(液体)" and "H2(气体)", and the one with the lower index wins.
// A key that is itself the beginning of the typed text also matches. An empty text would match
// entry 0, so the caller turns it away first.
int find_yp_prefix(const World& w, const AnsiString& name) {
  const std::string typed = name.UpperCase().str();
  for (int i = 0; i < w.yp_count; ++i) {
    const std::string key = w.yp[i].yp_name.UpperCase().str();
    const std::size_t n = std::min(typed.size(), key.size());
    if (typed.compare(0, n, key, 0, n) == 0) return i;
  }
  return -1;
}

// Works on the text as displayed, so the suffixes are compared in the active language. Six of the
// seven suffixes known to the name translation are accepted; "(溶液)", id 119, is not among them.
bool follows_naming_rule(const AnsiString& name) {
  const AnsiString part = get_yp_state_part(name);
  const std::pair<int, const char*> suffixes[] = {{115, "(固体)"}, {116, "(液体)"},   {117, "(气体)"},
                                                  {118, "(溶解)"}, {121, "(指示剂)"}, {120, "(离子)"}};
  for (const auto& [id, def] : suffixes)
    if (part == tr(id, def)) return true;
  return false;
}

TForm_yp_edit::TForm_yp_edit(TComponent* owner, World& w) : TForm(owner), w_(w) {
  common::set_up_dialog(this, "Form_yp_edit", "药品编辑器", 640, 470);
  StringGrid1 = new TStringGrid(this);
  StringGrid1->Name = "StringGrid1";
  StringGrid1->Parent = this;
  StringGrid1->SetBounds(8, 8, 470, 350);
  StringGrid1->ColCount = 6;
  StringGrid1->FixedCols = 0;
  StringGrid1->FixedRows = 1;
  StringGrid1->SetColWidths(0, 40);
  StringGrid1->SetColWidths(1, 130);
  StringGrid1->SetColWidths(4, 100);
  // The list selects whole rows, and its columns size by their heading edges.
  SetGridRowSelect(*StringGrid1, true);
  SetGridColSizing(*StringGrid1, true);
  StringGrid1->OnSelectCell = [this](TObject* s, int c, int r, bool& ok) { StringGrid1SelectCell(s, c, r, ok); };

  const char* const filters[] = {"显示所有药品", "显示所有固体", "显示所有液体",
                                 "显示所有气体", "显示所有溶质", "显示所有离子"};
  TRadioButton** radios[] = {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4, &RadioButton5, &RadioButton6};
  // The six buttons share one handler, which learns the choice from filter() and not from the
  // sender.
  for (int i = 0; i < 6; ++i) {
    const AnsiString name = AnsiString("RadioButton") + AnsiString(i + 1);
    *radios[i] = make_radio(this, name.c_str(), filters[i], 490, 12 + 26 * i, 140);
    (*radios[i])->OnClick = [this](TObject* s) { RadioButton1Click(s); };
  }

  make_label(this, "编辑:", 8, 372);
  Edit1 = make_edit(this, "Edit1", 8, 392, 130);
  Edit2 = make_edit(this, "Edit2", 142, 392, 80);
  Edit3 = make_edit(this, "Edit3", 226, 392, 60);
  Edit4 = make_edit(this, "Edit4", 290, 392, 100);
  Shape1 = common::make_swatch(this, "Shape1", 396, 394, 40, 18);
  Shape1->SetColour(clWhite);
  Shape1->OnMouseUp = [this](TObject* s, TMouseButton, TShiftState, int, int) { Shape1MouseUp(s); };
  SpeedButton1 = common::make_speed_button(this, "SpeedButton1", "清空", 442, 390, 40, 24);
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };

  // A row holds the address of the member that receives the button and a pointer to the method it
  // calls, so one loop makes all the buttons.
  struct ButtonRow {
    TButton** button;
    const char* name;
    const char* caption;
    void (TForm_yp_edit::*handler)(TObject*);
    int left, top;
  };
  const ButtonRow rows[] = {
      {&BitBtn7, "BitBtn7", "名称查询", &TForm_yp_edit::BitBtn7Click, 500, 180},
      {&BitBtn4, "BitBtn4", "添加", &TForm_yp_edit::BitBtn4Click, 500, 214},
      {&BitBtn6, "BitBtn6", "删除", &TForm_yp_edit::BitBtn6Click, 500, 248},
      {&BitBtn5, "BitBtn5", "修改", &TForm_yp_edit::BitBtn5Click, 500, 282},
      {&BitBtn8, "BitBtn8", "按字母排序", &TForm_yp_edit::BitBtn8Click, 500, 316},
      {&BitBtn1, "BitBtn1", "保存", &TForm_yp_edit::BitBtn1Click, 360, 430},
      {&BitBtn3, "BitBtn3", "确定", &TForm_yp_edit::BitBtn3Click, 450, 430},
      {&BitBtn2, "BitBtn2", "取消", &TForm_yp_edit::BitBtn2Click, 540, 430},
  };
  for (const ButtonRow& b : rows) {
    *b.button = make_button(this, b.name, b.caption, b.left, b.top, 88, 28);
    // Copied into a local, because the lambda outlives both the loop variable and the table it
    // refers to.
    auto handler = b.handler;
    (*b.button)->OnClick = [this, handler](TObject* s) { (this->*handler)(s); };
  }
  // Enter starts the name search, not the confirmation, as the name field is where typing begins a
  // lookup.
  BitBtn7->Default = true;
  BitBtn2->Cancel = true;
  RadioButton1->Checked = true;
  OnShow = [this](TObject* s) { FormShow(s); };
}

AnsiString TForm_yp_edit::db_path() const { return w_.program_folder + "/res/allyp.txt"; }

// The position of the ticked button is the filter number itself; 0, the whole list, is also the
// answer when none is ticked.
int TForm_yp_edit::filter() const {
  const TRadioButton* radios[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6};
  for (int i = 0; i < 6; ++i)
    if (radios[i]->Checked) return i;
  return 0;
}

// Counts the matching reagents first, because the grid must have its size before the cells are
// written: three matches give 4 rows with the titles. The number in column 0 is the place in the
// filtered list, counted from 1. It equals the table index plus one only when the filter is 0.
void TForm_yp_edit::fill_list() {
  const int f = filter();
  int rows = 0;
  for (int i = 0; i < w_.yp_count; ++i) rows += passes(w_.yp[i], f) ? 1 : 0;
  TStringGrid* g = StringGrid1;
  g->RowCount = std::max(rows + 1, 2);
  // With nothing listed, this is what leaves row 1 blank, and select_row then copies empty texts
  // into the fields.
  for (int r = 0; r < g->RowCount; ++r)
    for (int c = 0; c < 6; ++c) g->Cells(c, r) = "";
  const std::pair<int, const char*> titles[] = {{146, "序号"},   {147, "药品名称"},    {148, "分子量"},
                                                {149, "化合价"}, {150, "20℃时溶解度"}, {151, "颜色值"}};
  for (int c = 0; c < 6; ++c) g->Cells(c, 0) = tr(titles[c].first, titles[c].second);
  int r = 1;
  for (int i = 0; i < w_.yp_count; ++i) {
    const YAOPIN& y = w_.yp[i];
    if (!passes(y, f)) continue;
    g->Cells(0, r) = AnsiString(r);
    g->Cells(1, r) = w_.ports.dialogs->yp_name_to_lang(y.yp_name);
    g->Cells(2, r) = FloatToStr(y.mol_weight);
    g->Cells(3, r) = FloatToStr(y.valence);
    g->Cells(4, r) = FloatToStr(y.solubility);
    g->Cells(5, r) = AnsiString(static_cast<int>(y.colour));
    ++r;
  }
  // A grid keeps one row under its titles; with nothing listed it is blank.
  if (rows == 0) g->RowCount = 2;
}

void TForm_yp_edit::copy_row(int row) {
  Edit1->Text = StringGrid1->Cells(1, row);
  Edit2->Text = StringGrid1->Cells(2, row);
  Edit3->Text = StringGrid1->Cells(3, row);
  Edit4->Text = StringGrid1->Cells(4, row);
  const AnsiString colour = StringGrid1->Cells(5, row);
  int c = 0;
  // The blank row has no colour text and shows white, as does a text that is not a whole number.
  Shape1->SetColour(!colour.IsEmpty() && TryStrToInt(colour, c) ? static_cast<TColor>(c) : clWhite);
}

// The row is forced into 1 to RowCount - 1, so a caller may pass one that a shorter list no longer
// has. The explicit copy refreshes the fields even when the row number stays the same and only its
// contents have changed.
void TForm_yp_edit::select_row(int row) {
  if (row < 1) row = 1;
  if (row >= StringGrid1->RowCount) row = StringGrid1->RowCount - 1;
  StringGrid1->Row = row;
  copy_row(row);
}

void TForm_yp_edit::FormShow(TObject*) {
  // db_path is built from the program folder, so it must be filled in before anything is saved.
  if (w_.program_folder.IsEmpty()) w_.program_folder = ProgramFolder();
  RadioButton1->Checked = true;
  fill_list();
  select_row(1);
}

// The unnamed bool is left as it came, so this handler refuses no cell. The title row is not
// copied into the fields.
void TForm_yp_edit::StringGrid1SelectCell(TObject*, int, int row, bool&) {
  if (row >= 1 && row < StringGrid1->RowCount) copy_row(row);
}

void TForm_yp_edit::Shape1MouseUp(TObject*) {
  TColor chosen = Shape1->Colour();
  if (common::choose_colour(this, Shape1->Colour(), chosen)) Shape1->SetColour(chosen);
}

void TForm_yp_edit::SpeedButton1Click(TObject*) {
  Edit1->Text = Edit2->Text = Edit3->Text = Edit4->Text = "";
  Shape1->SetColour(clWhite);
}

void TForm_yp_edit::RadioButton1Click(TObject*) {
  fill_list();
  select_row(1);
}

void TForm_yp_edit::BitBtn7Click(TObject*) {
  if (Edit1->Text().IsEmpty()) return;
  const int found = find_yp_prefix(w_, from_lang(Edit1->Text));
  if (found < 0) return say(167, "没有查找到此种药品。");
  // find_yp_prefix returns a table index, and only the full list shows entry n in row n + 1: index
  // 4 is row 5. Hence the filter is reset and the list rebuilt before the row is selected.
  RadioButton1->Checked = true;
  fill_list();
  select_row(found + 1);
}

bool TForm_yp_edit::check_fields_filled() {
  // The comma operator shows the message and then makes false the value returned.
  if (Edit1->Text().IsEmpty()) return say(152, "请输入药品名称"), false;
  if (Edit2->Text().IsEmpty()) return say(153, "请输入分子量"), false;
  if (Edit3->Text().IsEmpty()) return say(154, "请输入化合价"), false;
  if (Edit4->Text().IsEmpty()) return say(155, "请输入此药品在20℃时的溶解度。没有溶解度的药品请输入0"), false;
  return true;
}

namespace {

// The values of the edit row, each read before anything is changed.
struct TypedReagent {
  AnsiString key, title;
  double weight = 0, solubility = 0;
  int valence = 0;
};

// Reads the three numbers; false after the message of the first that fails.
bool read_numbers(TEdit* weight, TEdit* valence, TEdit* solubility, TypedReagent& t, bool ranges) {
  if (!TryStrToFloat(weight->Text().Trim(), t.weight)) {
    say(160, "分子量必须是个实数。");
    weight->SetFocus();
    return false;
  }
  // `ranges` adds the limits on weight and valence. That both are numbers, and that the solubility
  // is finite and not negative, is tested in either case.
  if (ranges && t.weight <= 0) {
    say(159, "分子量必须大于零。");
    weight->SetFocus();
    return false;
  }
  if (!TryStrToInt(valence->Text().Trim(), t.valence)) {
    say(162, "化合价必须是个整数。");
    valence->SetFocus();
    return false;
  }
  if (ranges && (t.valence > 7 || t.valence < -7)) {
    say(161, "化合价的绝对值必须小于等于7。");
    valence->SetFocus();
    return false;
  }
  // A solubility the database file cannot hold (below 0, not finite) is
  // refused here, so that what the editor saves reads back whole.
  if (!TryStrToFloat(solubility->Text().Trim(), t.solubility) || !std::isfinite(t.solubility) || t.solubility < 0) {
    ShowMessage("\"" + solubility->Text() + "\" " + Translate(243, "不是有效的数值。"));
    solubility->SetFocus();
    return false;
  }
  return true;
}

bool name_acceptable(TEdit* name) {
  // The suffix is judged on the text as displayed, the length further down on its stored form.
  if (!follows_naming_rule(name->Text)) {
    say(156, "您输入的药品名称不符合Melkaron的命名规范，请重新输入");
    name->SetFocus();
    return false;
  }
  // The database holds a name of at most 99 bytes: the message says so, as
  // the name itself follows the rule.
  if (from_lang(name->Text()).Length() > MAX_KEY_BYTES) {
    say(248, "您输入的药品名称太长：最多99个字节（一个汉字占2个字节），请重新输入。");
    name->SetFocus();
    return false;
  }
  return true;
}

void fill_names(TypedReagent& t, const AnsiString& typed) {
  // The key is the whole name in the database's form, while the title keeps the suffix as it was
  // typed.
  t.key = from_lang(typed);
  t.title = from_lang(get_yp_name_part(typed)) + get_yp_state_part(typed);
}

}  // namespace

void TForm_yp_edit::BitBtn4Click(TObject*) {
  TypedReagent t;
  // Each field is judged before the next one is looked at, so the messages follow the order of the
  // fields: a bad weight is reported before an empty valence.
  if (Edit1->Text().IsEmpty()) return say(152, "请输入药品名称");
  if (Edit2->Text().IsEmpty()) return say(153, "请输入分子量");
  if (!TryStrToFloat(Edit2->Text().Trim(), t.weight)) {
    say(160, "分子量必须是个实数。");
    return Edit2->SetFocus();
  }
  if (t.weight <= 0) {
    say(159, "分子量必须大于零。");
    return Edit2->SetFocus();
  }
  if (Edit3->Text().IsEmpty()) return say(154, "请输入化合价");
  if (!TryStrToInt(Edit3->Text().Trim(), t.valence)) {
    say(162, "化合价必须是个整数。");
    return Edit3->SetFocus();
  }
  if (t.valence > 7 || t.valence < -7) {
    say(161, "化合价的绝对值必须小于等于7。");
    return Edit3->SetFocus();
  }
  if (Edit4->Text().IsEmpty()) return say(155, "请输入此药品在20℃时的溶解度。没有溶解度的药品请输入0");
  // Reads the weight and the valence once more, and now the solubility too. From here on t holds
  // all three numbers.
  if (!read_numbers(Edit2, Edit3, Edit4, t, true)) return;
  if (!name_acceptable(Edit1)) return;
  // Keys must stay unique, because changing and deleting find their record by name.
  if (find_yp_index(w_, from_lang(Edit1->Text)) >= 0) {
    say(157, "您输入的药品名称与药品库中的药品名称有重复，请检查输入是否正确。");
    return Edit1->SetFocus();
  }
  // The last test before the table is touched; with yp_count at MAX_YP the append below would
  // write past its end.
  if (w_.yp_count >= MAX_YP) return ShowMessage(Translate(244, "药品库已满，不能再添加药品。"));
  fill_names(t, Edit1->Text);
  YAOPIN y;
  y.yp_text = t.title;
  y.yp_name = t.key;
  y.mol_weight = t.weight;
  y.valence = t.valence;
  y.solubility = t.solubility;
  y.colour = Shape1->Colour();
  std::vector<AnsiString> bad;
  // Names gathered in `bad` only bring a message; the reagent is added all the same.
  normalise_yp(y, &bad);
  if (!bad.empty()) say(145, "药品名称输入错误");
  w_.yp[w_.yp_count++] = y;
  resolve_all_keys(w_);
  fill_list();
  // A new record goes to the end of the table, so it is the last row whenever the filter lets it
  // through. Otherwise the last listed row is selected.
  select_row(StringGrid1->RowCount - 1);
  Repaint();
  say(163, "添加完成。");
}

void TForm_yp_edit::BitBtn5Click(TObject* sender) {
  if (!check_fields_filled()) return;
  if (!name_acceptable(Edit1)) return;
  const int row = StringGrid1->Row;
  // The grid still shows the name the record has now, while the edit field may already hold the
  // new one. The old name finds the record, the new one replaces it.
  const AnsiString old_name = StringGrid1->Cells(1, row);
  // An unchanged name is not looked up, as the record would be taken for a duplicate of itself.
  if (Edit1->Text != old_name && find_yp_index(w_, from_lang(Edit1->Text)) >= 0) {
    say(157, "您输入的药品名称与药品库中的药品名称有重复，请检查输入是否正确。");
    return Edit1->SetFocus();
  }
  const int index = old_name.IsEmpty() ? -1 : find_yp_index(w_, from_lang(old_name));
  // Without a record behind the row, as on the blank row of an empty list, the change becomes an
  // Add, with all of its tests.
  if (index < 0) return BitBtn4Click(sender);
  // Every field is read before the record changes.
  TypedReagent t;
  if (!read_numbers(Edit2, Edit3, Edit4, t, false)) return;
  // A molecular weight not above zero is refused as Add refuses it: the
  // database file cannot hold it (the reagent would be left out when the file
  // is read next), and every amount given by mass would divide by it.
  if (t.weight <= 0) {
    say(159, "分子量必须大于零。");
    return Edit2->SetFocus();
  }
  // Nor may a vessel's amount of the reagent come to a mass or volume that
  // is not finite: the experiment's text could not hold it.
  YAOPIN weighed = w_.yp[index];
  // The new weight is tried on a copy, so a refusal in the loop below leaves the table as it was.
  weighed.mol_weight = t.weight;
  for (int v = 0; v < w_.rq_count; ++v) {
    const RONGQI& r = w_.rq[v];
    for (int k = 0; k < r.yp_count; ++k)
      if (r.yp[k] == index && !amount_fits(weighed, r.mol[k])) {
        say(247, "分子量太大，容器中这种药品的质量超出了范围。");
        return Edit2->SetFocus();
      }
  }
  fill_names(t, Edit1->Text);
  // Assigned member by member, so whatever else the record holds keeps its value.
  YAOPIN& y = w_.yp[index];
  y.yp_text = t.title;
  y.yp_name = t.key;
  y.mol_weight = t.weight;
  y.valence = t.valence;
  y.solubility = t.solubility;
  y.colour = Shape1->Colour();
  resolve_all_keys(w_);
  fill_list();
  select_row(row);
  Repaint();
  say(158, "修改完成。");
}

void TForm_yp_edit::BitBtn6Click(TObject*) {
  if (ShowMessageBox(tr(164, "您确定要删除这个药品吗?"), tr(23, "提示"), MB_OKCANCEL) != IDOK) return;
  // The name comes from the grid and not from the edit field, which may have been typed over since
  // the row was selected.
  const int index = find_yp_index(w_, from_lang(StringGrid1->Cells(1, StringGrid1->Row)));
  if (index < 0) return;
  // The vessels let go of the reagent first, so that none refers to it,
  // and the variables bound to its amounts go with it.
  for (int v = 0; v < w_.rq_count; ++v) {
    RONGQI& r = w_.rq[v];
    for (int k = 0; k < r.yp_count; ++k) {
      if (r.yp[k] != index) continue;
      // The slot is emptied, not closed up, so the vessel's other slots keep their numbers and the
      // loop can go on.
      r.yp[k] = NO_YP;
      drop_slot_variables(w_, r, k);
    }
  }
  // Builds the table anew without the deleted entry. With index 2 out of 5, entries 3 and 4 move
  // to places 2 and 3 and count ends at 4. As indices shift, the result goes in through
  // install_yp_table together with its count.
  auto table = std::make_unique<YpTable>();
  int count = 0;
  for (int i = 0; i < w_.yp_count; ++i)
    if (i != index) (*table)[static_cast<std::size_t>(count++)] = w_.yp[i];
  install_yp_table(w_, *table, count);
  fill_list();
  // When the last row was the one deleted, the selection falls back to the new last row, or to the
  // blank row 1 when nothing is left.
  select_row(std::min<int>(StringGrid1->Row, StringGrid1->RowCount - 1));
  Repaint();
  say(166, "删除完成。");
}

void TForm_yp_edit::BitBtn8Click(TObject*) {
  auto table = std::make_unique<YpTable>();
  const int count = w_.yp_count;
  // The sort works on a copy, and the world's table is replaced only when the order is final. Keys
  // are compared as unsigned bytes, so names that begin with a Chinese character come after those
  // that begin with an ASCII letter.
  for (int i = 0; i < count; ++i) (*table)[static_cast<std::size_t>(i)] = w_.yp[i];
  // The exchange sort of the table by key, case aside.
  for (int i = 0; i < count; ++i)
    for (int j = i; j < count; ++j)
      if ((*table)[i].yp_name.UpperCase().str() > (*table)[j].yp_name.UpperCase().str())
        std::swap((*table)[i], (*table)[j]);
  install_yp_table(w_, *table, count);
  say(168, "排序完成。");
  fill_list();
  select_row(1);
}

// Asks only when the file no longer agrees with the stamp; any answer but Yes counts as a refusal.
bool may_write_database(const AnsiString& path, uint64_t stamp) {
  if (!db_file_changed(path, stamp)) return true;
  return ShowMessageBox(tr(943, "另一个窗口在此之后保存过这个文件：") + path +
                            tr(944, "\r\n现在保存会覆盖它保存的内容。仍然保存吗？"),
                        tr(23, "提示"), MB_YESNO) == IDYES;
}

// `report` governs only the message of success, while errors are shown either way. False means
// that the user declined to overwrite the file or that writing failed.
bool TForm_yp_edit::save(bool report) {
  if (!may_write_database(db_path(), w_.yp_db_stamp)) return false;
  AnsiString error;
  std::vector<AnsiString> bad;
  if (!save_yp_db(w_, db_path(), error, &bad)) {
    ShowMessage(error);
    return false;
  }
  // The file has been written by now; the names listed in `bad` bring a message but do not make
  // the save fail.
  if (!bad.empty()) say(145, "药品名称输入错误");
  if (report) say(169, "保存完成。");
  return true;
}

void TForm_yp_edit::BitBtn1Click(TObject*) { save(true); }

void TForm_yp_edit::BitBtn3Click(TObject*) {
  // After a refused or failed save the dialog stays open, so the user can try again or cancel.
  if (!save(false)) return;
  ModalResult = mrOk;
  // ModalResult ends a modal form; one shown without a modal loop has to be closed explicitly.
  if (!IsModal()) Close();
}

void TForm_yp_edit::BitBtn2Click(TObject*) {
  ModalResult = mrCancel;
  if (!IsModal()) Close();
}

}  // namespace reactsim
