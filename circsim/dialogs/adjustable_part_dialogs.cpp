/*
 * Builds the property windows of three adjustable parts and registers them by part type. Each
 * window fills its fields from the part's record in FormShow and writes them back in BitBtn1Click,
 * where a failed check returns before ModalResult is set. The resistance box and the rheostat also
 * write while they are being worked: a dial press or slider move stores the new value first and
 * then calls doing(), so their BitBtn3Click has to undo those writes. The box turns ohms into six
 * digits and back through dial_digits_of and dial_sum, which must keep the same digit order.
 */
#include "circsim/dialogs/adjustable_part_dialogs.h"

#include <cmath>
#include <cstdio>

#include "circsim/model/maintenance.h"
#include "circsim/run/solve_step.h"
#include "circsim/variables/part_variables.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/sysutils.h"

namespace circsim {

namespace {

using G = DialGeometry;

// Moves a point given relative to a dial's corner into the coordinates of the whole dial picture;
// dial must be 0 to 5.
TPoint at(int dial, TPoint p) { return {G::origin[dial].x + p.x, G::origin[dial].y + p.y}; }

}  // namespace

// ---- resistance box -----------------------------------------------------------------------

std::array<int, G::DIALS> dial_digits_of(double ohms) {
  // Index 0 is the hundredths dial, so digits come off the low end first: 123.45 becomes 12345 and
  // fills 5, 4, 3, 2, 1, 0.
  std::array<int, G::DIALS> d{};
  // The limit is 9999.995 and not 10000 because rounding would carry such a value to 1000000
  // hundredths, seven digits for six dials. The negated test also catches NaN, for which every
  // comparison is false.
  if (!(ohms < 9999.995)) {  // 10000 and more, NaN: the highest the dials show
    d.fill(9);
    return d;
  }
  // A negative value would give negative remainders below, and draw_dials uses the digits as
  // indexes into the tip table.
  if (ohms < 0) return d;
  // In hundredths, rounded: the dials show the value to the nearest 0.01.
  long long h = static_cast<long long>(ohms * 100 + 0.5);
  for (int k = 0; k < G::DIALS; ++k) {
    d[static_cast<std::size_t>(k)] = static_cast<int>(h % 10);
    h /= 10;
  }
  return d;
}

double dial_sum(const std::array<int, G::DIALS>& d) {
  // Whole hundredths first, so 8999.90 is exactly the nearest double.
  long long h = 0;
  // Runs from the thousands dial down, the reverse of dial_digits_of: 5, 4, 3, 2, 1, 0 builds up
  // 1, 12, 123, 1234, 12345 and returns 123.45.
  for (int k = G::DIALS - 1; k >= 0; --k) h = h * 10 + d[static_cast<std::size_t>(k)];
  return static_cast<double>(h) / 100;
}

int dial_at(int x, int y) {
  // Scales the distance from each dial's centre by the radii, 47.5 both ways, so a point is inside
  // when the sum of squares is at most 1. The circles are 95 wide and the corners at least 116
  // apart, so they never overlap and the first hit is the only one.
  const double rx = (G::hit_br.x - G::hit_tl.x) / 2.0, ry = (G::hit_br.y - G::hit_tl.y) / 2.0;
  for (int k = 0; k < G::DIALS; ++k) {
    const double cx = G::origin[k].x + (G::hit_tl.x + G::hit_br.x) / 2.0;
    const double cy = G::origin[k].y + (G::hit_tl.y + G::hit_br.y) / 2.0;
    const double dx = (x - cx) / rx, dy = (y - cy) / ry;
    if (dx * dx + dy * dy <= 1) return k;
  }
  return -1;
}

void draw_plain_dials(TCanvas& c) {
  c.Brush->Style = bsSolid;
  c.Brush->Color = clWhite;
  c.FillRect(TRect{0, 0, 360, 240});
  c.Pen->Color = clBlack;
  c.Pen->Width = 1;
  c.Font->Color = clBlack;
  for (int k = 0; k < G::DIALS; ++k) {
    const TPoint a = at(k, G::hit_tl), b = at(k, G::hit_br);
    c.Brush->Color = clWhite;
    c.Ellipse(a.x, a.y, b.x, b.y);
    // A clear brush keeps the text from painting a background box over the circle; it goes back to
    // solid after the digits so that the next dial's circle is filled.
    c.Brush->Style = bsClear;
    for (int digit = 0; digit < 10; ++digit) {
      // The digit just outside its tip, towards the rim.
      const TPoint t = at(k, G::tip[digit]), h = at(k, G::centre);
      // Direction from hub to tip, used to push the digit two pixels further out. No tip coincides
      // with the hub, so len is never zero; a changed tip table must keep it so.
      const double dx = t.x - h.x, dy = t.y - h.y, len = std::hypot(dx, dy);
      const AnsiString s = IntToStr(digit);
      const int x = static_cast<int>(t.x + dx / len * 2) - c.TextWidth(s) / 2;
      const int y = static_cast<int>(t.y + dy / len * 2) - c.TextHeight(s) / 2;
      c.TextOut(x, y, s);
    }
    c.Brush->Style = bsSolid;
  }
}

TForm12::TForm12(TComponent* owner, World& w)
    : TPartForm(owner, w, {"Form12", "变阻箱", nullptr, 0, 0, true, true, false, 369, 375, PartTable::two_obj, 4}) {
  Image1->Visible = false;  // no part picture: the dials take the page
  // The pages as wide as the dial picture.
  PageControl1->SetBounds(4, 4, 361, 329);
  for (TPanel* page : {TabSheet1, TabSheet2}) page->SetBounds(0, 26, 361, 303);
  Edit1 = name_edit;
  dial_image = common::make_image(TabSheet1, "Image1", 0, 0, 360, 240);
  dial_image->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    Image1MouseDown(s, b, sh, x, y);
  };
  const int y = 246;
  // The name row under the dials.
  name_row.caption->SetBounds(8, y + 4, 50, 20);
  name_row.edit->SetBounds(60, y, 120, common::EDIT_HEIGHT);
  common::make_label(TabSheet1, "电阻值：", 196, y + 4);
  Label2 = common::make_label(TabSheet1, "", 256, y + 4);
  CheckBox1->SetBounds(8, y + 28, 120, 20);
  // Both copies are taken at construction: value_at_open stays fixed for BitBtn3Click, while
  // dial_value follows the dials.
  value_at_open = rec().r;
  dial_value = rec().r;
  const AnsiString path = w.editor.exe_dir + "\\obj\\Formbzx.obj";
  try {
    if (FileExists(path)) {
      // The bitmap is loaded into a local first, so a file that fails to load or has no size
      // leaves dial_picture_ empty and draw_dials falls back to the plain faces.
      auto b = std::make_unique<TBitmap>();
      b->LoadFromFile(path);
      if (b->Width() > 0 && b->Height() > 0) dial_picture_ = std::move(b);
    }
  } catch (const std::exception&) {
    dial_picture_.reset();  // plain circles stand in for the picture
  }
}

TForm12::~TForm12() = default;

void TForm12::show_value() {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", dial_value);
  Label2->Caption = AnsiString(buf) + " " + tr(182, "欧姆");
}

void TForm12::draw_dials() {
  TCanvas& c = *dial_image->Canvas;
  // The faces go down before the pointers, which would otherwise be covered.
  if (dial_picture_) c.Draw(0, 0, dial_picture_.get());
  else draw_plain_dials(c);
  c.Pen->Width = 4;
  c.Pen->Color = clRed;
  c.Pen->Style = psSolid;
  c.Brush->Style = bsSolid;
  c.Brush->Color = clRed;
  for (int k = 0; k < G::DIALS; ++k) {
    // The digit picks the pointer's tip, so each entry of dial_digits must stay within 0 to 9.
    const TPoint t = at(k, G::tip[dial_digits[static_cast<std::size_t>(k)]]), h = at(k, G::centre);
    c.MoveTo(t.x, t.y);
    c.LineTo(h.x, h.y);
    c.Ellipse(h.x - 5, h.y - 5, h.x + 5, h.y + 5);
  }
  dial_image->Invalidate();
}

void TForm12::FormShow(TObject*) {
  // Only the digits are rounded here. With 1.234 in the record the dials show 1.23, but dial_value
  // stays 1.234, and OK without a press on the dials stores it unchanged.
  dial_digits = dial_digits_of(dial_value);
  show_value();
  CheckBox1->Checked = rec().show_label == 1;
  Edit1->Text = rec().name;
  draw_dials();
}

void TForm12::Image1MouseDown(TObject*, TMouseButton button, TShiftState, int x, int y) {
  const int step = button == mbLeft ? -1 : 1;
  const int k = dial_at(x, y);
  if (k >= 0) {
    int& d = dial_digits[static_cast<std::size_t>(k)];
    // Adding 10 keeps the left operand from going negative: 0 turned back gives 9, and 9 turned
    // forward gives 0. Nothing carries to the neighbouring dial, so 9.00 turned forward on the
    // units dial becomes 0.00.
    d = (d + step + 10) % 10;
  }
  draw_dials();
  // From here on the value is what the dials show: 1.234 with the units dial turned forward
  // becomes 2.23.
  dial_value = dial_sum(dial_digits);
  show_value();
  // The record must hold the new resistance before doing() solves the circuit with it.
  rec().r = dial_value;
  doing(w_);
}

void TForm12::BitBtn1Click(TObject*) {
  // A refused name returns with ModalResult untouched and nothing stored by this handler.
  if (!check_name(92)) return;
  store_name_and_flag();
  rec().r = dial_value;
  ModalResult = mrOk;
}

// Only the resistance needs restoring, since the name and the label flag are not written before
// OK.
void TForm12::BitBtn3Click(TObject*) { rec().r = value_at_open; }

// ---- sliding rheostat ---------------------------------------------------------------------

TForm7::TForm7(TComponent* owner, World& w)
    : TPartForm(owner, w,
                {"Form7", "滑动变阻器", "Sliding Rheostat1.obj", 15, 4, true, true, false, 222, 329,
                 PartTable::rheostat, 74}),
      saved_(w.hdbzq_tab[static_cast<std::size_t>(w.editor.sel_index)]) {
  // Pages tall enough for the eight rows of variables, the buttons close
  // beneath them.
  PageControl1->SetBounds(4, 74, 214, 221);
  for (TPanel* page : {TabSheet1, TabSheet2}) page->SetBounds(0, 26, 214, 195);
  StringGrid1->SetBounds(2, 0, 210, 195);
  StringGrid1->SetColWidths(0, 95);
  StringGrid1->SetColWidths(1, 95);
  BitBtn1->SetBounds(38, 298, 80, 28);
  BitBtn3->SetBounds(126, 298, 80, 28);
  Edit2 = name_edit;
  name_row.caption->SetBounds(8, 12, 56, 20);
  name_row.edit->SetBounds(70, 8, 100, common::EDIT_HEIGHT);
  Edit1 = common::make_field(TabSheet1, "总电阻:", "Edit1", "欧姆", 8, 8 + common::ROW_STEP, 62, 100).edit;
  const int y = 8 + 2 * common::ROW_STEP;
  common::make_label(TabSheet1, "滑片位置:", 8, y + 4);
  Label5 = common::make_label(TabSheet1, "(%)", 70, y + 4);
  common::make_label(TabSheet1, "%", 100, y + 4);
  TrackBar1 = common::make_slider(TabSheet1, "TrackBar1", 4, y + 24, 196, 0, 100, 50);
  TrackBar1->OnChange = [this](TObject* s) { TrackBar1Change(s); };
}

void TForm7::FormShow(TObject*) {
  const FACT_HDBZQ& h = rheostat();
  Edit1->Text = FloatToStr(h.r_total);
  Edit2->Text = h.name;
  // Placed to the nearest percent, without moving the part.
  loading_ = true;
  // Setting the position can call TrackBar1Change, which loading_ stops before it writes the
  // record or counts as a move by the user. A slider at 0.337 shows as 34, and values outside 0 to
  // 1 show at the nearer end.
  TrackBar1->Position = static_cast<int>(std::lround(std::clamp(h.slider, 0.0, 1.0) * 100));
  loading_ = false;
  Label5->Caption = IntToStr(TrackBar1->Position);
  CheckBox1->Checked = h.show_label == 1;
}

// Splits the total at the slider so that the two sides add up to it: 50 ohms at 0.3 gives 15 on
// the left and 35 on the right. The ratio must lie within 0 to 1, or one side turns negative.
void TForm7::set_slider(double ratio, double r_total) {
  FACT_HDBZQ& h = rheostat();
  h.r_total = r_total;
  h.slider = ratio;
  h.r_a = 0;
  h.r_b = 0;
  h.r_left = r_total * ratio;
  h.r_right = (1 - ratio) * r_total;
  h.state = 1;
}

void TForm7::TrackBar1Change(TObject*) {
  const int p = TrackBar1->Position;
  // The label follows each change, even while loading; the record is touched only past the next
  // test.
  Label5->Caption = IntToStr(p);
  if (loading_) return;
  slider_moved_ = true;
  // A resistance that is no positive number is not taken: the slider moves
  // over the one the part has.
  double r = 0;
  if (!read_number(Edit1->Text, r) || !(r > 0)) r = rheostat().r_total;
  set_slider(p * 0.01, r);
  doing(w_);
}

void TForm7::BitBtn1Click(TObject*) {
  double r = 0;
  if (!take(
          Edit1, Edit1->Text, [](double v) { return v > 0; }, 129, "请输入一个正实数！", r))
    return;
  // Both checks come before the first write here, so refused input changes nothing in the record.
  if (!check_name_from(rheostat().name, 124)) return;
  // Needs the old name to find the variables, so it must run before the record takes the new one.
  rename_part_variables(w_, rheostat().name, Edit2->Text);
  rheostat().name = Edit2->Text;
  // The track bar shows whole percents: left alone, it keeps the slider
  // where the part has it (a document may hold it between two), and with
  // the resistance as it was too the part is left as it is.
  if (slider_moved_ || r != rheostat().r_total)
    set_slider(slider_moved_ ? TrackBar1->Position * 0.01 : rheostat().slider, r);
  rheostat().show_label = CheckBox1->Checked ? 1 : 0;
  ModalResult = mrOk;
}

void TForm7::BitBtn3Click(TObject*) {
  // The record as at opening; the slot's wires and ids are the same.
  rheostat() = saved_;
  // Runs after the copy because set_slider puts state to 1; only the restored record carries the 0
  // again.
  if (saved_.state == 0) compact_hdbzq(w_);
}

// Fills the variable table from the name being edited, not the stored one: with "R1" in the box
// the first row reads "R1.lu", even before OK.
void TForm7::PageControl1Change(TObject*) {
  static const struct {
    int id;
    const char* text;
    const char* suffix;
  } rows[] = {{147, "左电压", ".lu"}, {148, "左电流", ".li"}, {149, "左电阻", ".lr"},   {150, "右电压", ".ru"},
              {151, "右电流", ".ri"}, {152, "右电阻", ".rr"}, {153, "总消耗功率", ".p"}};
  // One heading row plus the seven entries of rows; a new entry needs this count raised too.
  StringGrid1->RowCount = 8;
  StringGrid1->Cells(0, 0) = tr(139, "变量说明");
  StringGrid1->Cells(1, 0) = tr(140, "变量名");
  int row = 1;
  for (const auto& r : rows) {
    StringGrid1->Cells(0, row) = tr(r.id, r.text);
    StringGrid1->Cells(1, row) = Edit2->Text + r.suffix;
    ++row;
  }
}

// ---- relay ----------------------------------------------------------------------------------

TForm22::TForm22(TComponent* owner, World& w)
    : TPartForm(owner, w,
                {"Form22", "电磁继电器", "jdq_k.obj", 60, 16, false, false, false, 199, 213, PartTable::relay}) {
  // The relay's dialog has no pages: its one page offers no tab and its
  // fields stand right under the picture.
  PageControl1->Tab(0)->Visible = false;
  PageControl1->SetBounds(4, 78, 191, 92);
  TabSheet1->SetBounds(0, 0, 191, 92);
  TabSheet1->SetBevelOuter(bvNone);
  Edit1 = common::make_field(TabSheet1, "线圈电阻：", "Edit1", "（欧姆）", 4, 4, 64, 64).edit;
  Edit2 = common::make_field(TabSheet1, "吸合电流：", "Edit2", "（安培）", 4, 32, 64, 64).edit;
  CheckBox1->SetBounds(4, 62, 100, 20);
}

void TForm22::FormShow(TObject*) {
  Edit1->Text = FloatToStr(relay().coil_r);
  Edit2->Text = FloatToStr(relay().pull_in);
  CheckBox1->Checked = relay().show_label == 1;
}

void TForm22::BitBtn1Click(TObject*) {
  // Also false for NaN. Both numbers are taken into locals before either is stored, so a bad
  // current does not leave a new coil resistance behind.
  auto positive = [](double v) { return v > 0; };
  double coil = 0, amps = 0;
  if (!take(Edit1, Edit1->Text, positive, 103, "电磁线圈的电阻必须是正实数。", coil)) return;
  if (!take(Edit2, Edit2->Text, positive, 104, "吸合电流必须是正实数。", amps)) return;
  relay().coil_r = coil;
  relay().pull_in = amps;
  relay().show_label = CheckBox1->Checked ? 1 : 0;
  ModalResult = mrOk;
}

void register_adjustable_part_dialogs(PartDialogRegistry& r) {
  // Each type must be paired with the form that reads that type's table, since the forms index
  // their table by slot without checking the type.
  r.add(T_RES_BOX, part_dialog_factory<TForm12>());
  r.add(T_RHEOSTAT, part_dialog_factory<TForm7>());
  r.add(T_RELAY, part_dialog_factory<TForm22>());
}

}  // namespace circsim
