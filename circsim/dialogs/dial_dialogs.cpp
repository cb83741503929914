/*
 * Holds three windows around the dial meters. TForm39 lets the user pick one of two terminal
 * arrangements and leaves the answer in `choice`. TForm40 edits a meter record whose p2 selects
 * one of three dial faces, repainting the face from a kept blank picture whenever the selection
 * changes, and writes the record only after its checks pass. TForm42 is a viewer that stays open
 * beside the circuit: open_for_selection ties it to a meter's id, and each later draw finds that
 * meter again and paints the needle from the solved values.
 */
#include "circsim/dialogs/dial_dialogs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "circsim/render/renderer.h"
#include "circsim/variables/part_variables.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/keys.h"

namespace circsim {

namespace {

// Loads a picture from the obj folder under exe_dir. A missing file, a load that throws a standard
// exception and a picture of no width all answer false, so the caller can go on without it.
bool load_obj(const World& w, const char* file, TBitmap& b) {
  const AnsiString path = w.editor.exe_dir + "\\obj\\" + file;
  try {
    if (!FileExists(path)) return false;
    b.LoadFromFile(path);
    return b.Width() > 0;
  } catch (const std::exception&) { return false; }
}

// `src` made `dw` x `dh` pixels (no larger than it), each the average of
// the source pixels its area covers, weighted by how much of each it covers.
// No column or row of the picture is dropped, so a scale's thin ticks and the
// terminals' figures ("0.6", "3") stay whole; an area of one colour keeps it
// exactly, so the white around the picture stays the glyph's background.
void shrink_picture(const TBitmap& src, TBitmap& dst, int dw, int dh) {
  const int sw = src.Width(), sh = src.Height();
  dst.SetPixelFormat(pf32bit);
  dst.SetSize(dw, dh);
  // Source pixels per target pixel, at least 1 in each direction under the size rule above.
  const double sx = double(sw) / dw, sy = double(sh) / dh;
  for (int y = 0; y < dh; ++y) {
    const double y0 = y * sy, y1 = (y + 1) * sy;
    std::uint32_t* out = dst.Row(y);
    for (int x = 0; x < dw; ++x) {
      const double x0 = x * sx, x1 = (x + 1) * sx;
      double sum[3] = {0, 0, 0}, area = 0;
      // Walks the source pixels that the target pixel touches. With sx = 2.5, column 1 covers 2.5
      // to 5: source column 2 counts half, columns 3 and 4 count fully. The bounds sh and sw stop
      // a rounding error in y1 or x1 from reading past the picture.
      for (int j = static_cast<int>(y0); j < sh && j < y1; ++j) {
        const double wy = std::min<double>(j + 1, y1) - std::max<double>(j, y0);
        const std::uint32_t* row = src.Row(j);
        for (int i = static_cast<int>(x0); i < sw && i < x1; ++i) {
          const double part = wy * (std::min<double>(i + 1, x1) - std::max<double>(i, x0));
          for (int c = 0; c < 3; ++c) sum[c] += part * ((row[i] >> (8 * c)) & 0xFF);
          area += part;
        }
      }
      // The top byte is set to opaque, as only the three colour bytes were averaged. Dividing by
      // the summed area instead of sx * sy keeps the weights adding up to one at the edges too.
      std::uint32_t px = 0xFF000000u;
      for (int c = 0; c < 3; ++c) px |= std::uint32_t(std::lround(sum[c] / area)) << (8 * c);
      out[x] = px;
    }
  }
}

}  // namespace

// ---- arrangement picker -----------------------------------------------------------------

// The tallest glyph that leaves a picker button room for its caption.
constexpr int GLYPH_HEIGHT = 90;

// The buttons answer crosswise: SpeedButton1 gives choice 2 and SpeedButton2 gives choice 1.
// FormShow assigns the pictures in the same crossed order, so the two places must change together.
TForm39::TForm39(TComponent* owner, World& w) : TForm(owner), w_(w) {
  common::set_up_dialog(this, "Form39", "选择表盘类型", 264, 154);
  TGroupBox* g = common::make_group(this, "GroupBox1", "类型", 0, 0, 264, 154);
  SpeedButton1 = common::make_speed_button(g, "SpeedButton1", "接线柱正向", 1, 14, 130, 120);
  SpeedButton2 = common::make_speed_button(g, "SpeedButton2", "接线柱反向", 131, 14, 130, 120);
  SpeedButton1->Flat = SpeedButton2->Flat = true;
  SpeedButton1->Layout = blGlyphTop;
  SpeedButton2->Layout = blGlyphTop;
  SpeedButton1->OnClick = [this](TObject*) {
    choice = 2;
    ModalResult = mrOk;
  };
  SpeedButton2->OnClick = [this](TObject*) {
    choice = 1;
    ModalResult = mrOk;
  };
  OnShow = [this](TObject* s) { FormShow(s); };
  // Esc leaves the picker as its close box does, the choice as it stands.
  KeyPreview = true;
  // Clearing the key marks it as handled, so the focused control doesn't act on it as well.
  OnKeyDown = [this](TObject*, unsigned short& key, TShiftState) {
    if (key != VK_ESCAPE) return;
    key = 0;
    ModalResult = mrCancel;
  };
}

void TForm39::FormShow(TObject*) {
  // Reset at each show. A cancelled picker therefore still holds 1, and only the modal result
  // tells a cancel from a pick.
  choice = 1;
  // The two arrangements are the part's own pictures.
  const char* files[2] = {nullptr, nullptr};
  // meter_type has to be set before the form is shown. A type not listed here leaves both names
  // null and both buttons without a picture.
  switch (meter_type) {
    case T_VOLTMETER: files[0] = "Voltmeter00.obj", files[1] = "Voltmeter01.obj"; break;
    case T_AMMETER: files[0] = "Ammeter00.obj", files[1] = "Ammeter01.obj"; break;
    case T_DUAL_VOLTMETER: files[0] = "3_15vdyb.obj", files[1] = "3_15vdyb2.obj"; break;
    case T_DUAL_AMMETER: files[0] = "06_3adlb.obj", files[1] = "06_3adlb2.obj"; break;
    case T_GALVANOMETER: files[0] = "Galvanometer1.obj", files[1] = "Galvanometer2.obj"; break;
    default: break;
  }
  // Each button shows what it places: SpeedButton1 the second arrangement,
  // SpeedButton2 the first.
  TSpeedButton* buttons[2] = {SpeedButton2, SpeedButton1};
  for (int k = 0; k < 2; ++k) {
    TBitmap& glyph = *buttons[k]->Glyph;
    // Emptied first, so a failed load doesn't leave the picture of an earlier show on the button.
    glyph.SetSize(0, 0);
    TBitmap picture;
    if (files[k] && load_obj(w_, files[k], picture)) {
      // Drawn smaller when needed, so that the caption fits under it.
      const int most = GLYPH_HEIGHT;
      // The width shrinks in the same ratio as the height: a picture of 120 x 180 becomes 120 * 90
      // / 180 = 60 wide and 90 high.
      if (picture.Height() <= most) glyph.Assign(&picture);
      else shrink_picture(picture, glyph, picture.Width() * most / picture.Height(), most);
    }
    buttons[k]->GlyphChanged();
  }
}

// ---- microammeter -----------------------------------------------------------------------

TForm40::TForm40(TComponent* owner, World& w)
    : TPartForm(owner, w,
                {"Form40", "微安表", "haoanbiao.obj", 83, 5, false, true, false, 297, 318, PartTable::two_obj, 115}) {
  // Edit3 is another pointer to the inherited name box, not a second control.
  Edit3 = name_edit;
  name_row.caption->SetBounds(8, 8, 50, 20);
  name_row.edit->SetBounds(60, 4, 120, common::EDIT_HEIGHT);
  const int y = 30;
  RadioButton1 = common::make_radio(TabSheet1, "RadioButton1", "使用 微安表盘", 8, y + 2, 120);
  RadioButton2 = common::make_radio(TabSheet1, "RadioButton2", "使用 伏特表盘", 8, y + 26, 120);
  RadioButton3 = common::make_radio(TabSheet1, "RadioButton3", "使用 欧姆表盘", 8, y + 50, 120);
  row1_ = common::make_field(TabSheet1, "内阻:", "Edit1", "欧姆", 130, y, 40, 80);
  row2_ = common::make_field(TabSheet1, "内阻:", "Edit2", "欧姆", 130, y + 24, 40, 80);
  Edit1 = row1_.edit;
  Edit2 = row2_.edit;
  BitBtn2 = common::make_button(TabSheet1, "BitBtn2", "使用默认值", 8, y + 72, 100, 24);
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  // Checked before the handlers are attached, so building the form doesn't run choose_dial; the
  // first call comes from FormShow.
  RadioButton1->Checked = true;
  RadioButton1->OnClick = [this](TObject*) { choose_dial(1, !filling_); };
  RadioButton2->OnClick = [this](TObject*) { choose_dial(2, !filling_); };
  RadioButton3->OnClick = [this](TObject*) { choose_dial(3, !filling_); };
  CheckBox1->Visible = false;
}

// Switches the form to face `mode`, which must be 1 to 3 because it indexes the name table. It
// shows the resistance row of that face (face 3 has none) and refills its box from the record, so
// an unsaved entry there is replaced. With `propose_name` it also suggests a new name.
void TForm40::choose_dial(int mode, bool propose_name) {
  row1_.SetVisible(mode == 1);
  row2_.SetVisible(mode == 2);
  if (mode == 1) Edit1->Text = FloatToStr(rec().r);
  if (mode == 2) Edit2->Text = FloatToStr(rec().r);
  if (propose_name) {
    static const struct {
      int id;
      const char* text;
    } base[] = {{197, "微安表"}, {235, "毫伏表"}, {236, "微安表"}};
    const AnsiString word = tr(base[mode - 1].id, base[mode - 1].text);
    // Counts up from 1 until a name is free: with 毫伏表1 and 毫伏表2 taken, the box gets 毫伏表3. The name
    // is only proposed; the record changes on OK.
    for (int n = 1;; ++n) {
      const AnsiString candidate = word + IntToStr(n);
      if (!part_name_in_use(w_, candidate, PartTable::two_obj, slot_)) {
        Edit3->Text = candidate;
        break;
      }
    }
  }
  // Set before redraw, which picks its figures, unit and needle by it.
  dial_mode = mode;
  redraw();
}

// Keeps a copy of the empty dial before the first choose_dial paints on it. Without a loaded
// picture blank_ stays null and redraw does nothing.
void TForm40::FormShow(TObject*) {
  if (Image1->Picture->Bitmap->Width() > 0) {
    blank_ = std::make_unique<TBitmap>();
    blank_->Assign(Image1->Picture->Bitmap);
  }
  const double stored = rec().p2;
  // p2 is a floating-point field, so it is rounded to the nearest face: 1.9999 gives 2. A
  // non-finite value is caught first, because converting it to int is undefined; it counts as face
  // 1, as do values outside 1 to 3.
  const int m = std::isfinite(stored) ? static_cast<int>(stored + 0.5) : 1;
  // Checking a button can run its OnClick. With filling_ set that call proposes no name, and the
  // stored one is put into the box at the end.
  filling_ = true;
  TRadioButton* button = m == 2 ? RadioButton2 : m == 3 ? RadioButton3 : RadioButton1;
  button->Checked = true;
  choose_dial(m == 2 || m == 3 ? m : 1, false);
  filling_ = false;
  Edit3->Text = rec().name;
}

// Fills both boxes, the hidden one too, but writes nothing to the record. Choosing another face
// afterwards loads that face's box from the record again.
void TForm40::BitBtn2Click(TObject*) {
  Edit1->Text = "100";
  Edit2->Text = "1000000000000";
}

void TForm40::BitBtn1Click(TObject*) {
  // These values stand for face 3, which has no field to read. The other two faces replace r with
  // the typed number and set emf to 0.
  double r = 22.523, emf = 1;
  int mode = 3;
  if (RadioButton1->Checked || RadioButton2->Checked) {
    mode = RadioButton1->Checked ? 1 : 2;
    TEdit* box = mode == 1 ? Edit1 : Edit2;
    if (!read_number(box->Text, r)) {
      refuse(box, 127, "内阻的阻值必须是一个实数.");
      return;
    }
    // Written as a negation so that NaN is refused along with zero and negative numbers.
    if (!(r > 0)) {
      refuse(box, 126, "内阻的阻值必须大于零.");
      return;
    }
    emf = 0;
  }
  if (!check_name_from(rec().name, 124)) return;  // nothing is written before this
  rec().r = r;
  rec().emf = emf;
  rec().p2 = mode;
  // Must run while the record still holds the old name, which it needs to find the variables to
  // rename.
  rename_part_variables(w_, rec().name, Edit3->Text);
  rec().name = Edit3->Text;
  ModalResult = mrOk;
}

void TForm40::redraw() {
  if (!blank_) return;
  TBitmap& b = *Image1->Picture->Bitmap;
  // Starts from the blank dial each time; otherwise the figures and needle of the previous face
  // would remain under the new ones.
  b.Assign(blank_.get());
  TCanvas& c = *b.Canvas;
  struct Text {
    const char* s;
    int x, y;
  };
  static const Text scales[3][4] = {
      {{"0", 91, 33}, {"100", 119, 12}, {"200", 156, 12}, {"300", 187, 33}},
      {{"0", 91, 33}, {"10", 120, 12}, {"20", 157, 12}, {"30", 188, 33}},
      {{"500", 88, 33}, {"40", 120, 12}, {"10", 158, 12}, {"0", 187, 33}},
  };
  if (dial_mode < 1 || dial_mode > 3) return;
  // The positions in this function are dialog coordinates, and subtracting the corner turns them
  // into picture coordinates: the "0" at (91, 33) is painted at (8, 28).
  const int ox = 83, oy = 5;  // the picture's corner in the dialog
  c.Brush->Style = bsClear;
  c.Font->Name = "Arial";
  c.Font->Color = clBlack;
  c.Font->SetSize(6);
  c.Font->Style = TFontStyles() << fsBold;  // the dial font is bold
  for (const Text& t : scales[dial_mode - 1]) c.TextOut(t.x - ox, t.y - oy, t.s);
  c.Font->SetSize(16);
  // The Greek units in a font of their own, as tall as the unit font's "A".
  const int h = c.TextHeight("A");
  const AnsiString face = c.Font->Name;
  if (dial_mode == 1) text_out_w(c, 131 - ox, 43 - oy, u"\u03bcA", 2, h, 700, clBlack, TRANSPARENT, clBlack, face);
  if (dial_mode == 2) c.TextOut(130 - ox, 43 - oy, "mV");
  if (dial_mode == 3) text_out_w(c, 134 - ox, 43 - oy, u"\u03a9", 1, h, 700, clBlack, TRANSPARENT, clBlack, face);
  c.Pen->Color = clRed;
  c.Pen->Width = 1;
  c.MoveTo(142 - ox, 75 - oy);
  // The needle rests at the zero of the scale, which is at the right end on face 3 and at the left
  // end on the others.
  if (dial_mode == 3) c.LineTo(189 - ox, 41 - oy);
  else c.LineTo(94 - ox, 40 - oy);
  Image1->Invalidate();
}

// ---- dial viewer ------------------------------------------------------------------------

bool viewer_needle_angle(const World& w, int type, int slot, double& degrees) {
  // Angles run from 150 degrees at the left end to 30 at the right. A dual meter spans 3 units
  // over these 120 degrees, so 1.5 gives 150 - 60 = 90, straight up. A failed lookup answers false
  // and leaves `degrees` untouched.
  double a = 0;
  if (type == T_DUAL_VOLTMETER || type == T_DUAL_AMMETER) {
    if (slot < 0 || slot >= METER_CAP) return false;
    const auto& tab = type == T_DUAL_VOLTMETER ? w.fact_3_15vbiao_tab : w.fact_06_3abiao_tab;
    const FACT_3_15VBIAO& m = tab[static_cast<std::size_t>(slot)];
    // As the canvas reads them: the voltmeter across its link, the ammeter's
    // current through R1 from the second terminal's potential.
    if (type == T_DUAL_VOLTMETER) a = 150 - (m.v_link - m.v_com) / 3 * 120;
    else a = 150 - (m.r1 != 0 ? (m.v_r2 - m.v_com) / m.r1 : 0) / 3 * 120;
  } else if (type == T_GALVANOMETER) {
    if (slot < 0 || slot >= TWO_OBJ_CAP) return false;
    const FACT_TWO_OBJ& g = w.fact_two_obj_tab[static_cast<std::size_t>(slot)];
    // Rests at 90 and swings both ways. With p2 = 1, a current of 0.0001 gives 110 degrees, and
    // the clamp below is reached at 0.0003 either way.
    a = 90 + g.i * g.p2 * 200000;
  } else {
    return false;
  }
  if (!(a <= 150)) a = 150;  // NaN too
  if (a < 30) a = 30;
  degrees = a;
  return true;
}

// Paints the empty face: 31 ticks, 4 degrees apart, from 150 down to 30 degrees, longest at each
// tenth and of middle length at each fifth. The centre (218, 273) is also where TForm42::draw
// starts the needle, so the two must stay equal.
void draw_blank_dial(TBitmap& b) {
  b.SetSize(435, 274);
  TCanvas& c = *b.Canvas;
  c.Brush->Style = bsSolid;
  c.Brush->Color = RGB(250, 250, 242);
  c.FillRect(TRect{0, 0, 435, 274});
  c.Pen->Color = RGB(60, 60, 60);
  c.Pen->Width = 2;
  c.Brush->Style = bsClear;
  c.Rectangle(1, 1, 434, 273);
  const double cx = 218, cy = 273;
  for (int k = 0; k <= 30; ++k) {
    const double t = (150 - 4.0 * k) * std::numbers::pi / 180;
    const double r0 = k % 10 == 0 ? 190 : k % 5 == 0 ? 198 : 204, r1 = 214;
    c.Pen->Width = k % 5 == 0 ? 2 : 1;
    // The sine is subtracted because y grows downwards on the canvas.
    c.MoveTo(static_cast<int>(cx + r0 * std::cos(t)), static_cast<int>(cy - r0 * std::sin(t)));
    c.LineTo(static_cast<int>(cx + r1 * std::cos(t)), static_cast<int>(cy - r1 * std::sin(t)));
  }
  c.Pen->Width = 1;
  // The box is a circle of radius 214 around that same centre, so the arc joins the outer ends of
  // the ticks. It runs from the right point to the left one over the top.
  c.Arc(4, 59, 432, 487, 404, 166, 32, 166);
}

TForm42::TForm42(TComponent* owner) : TForm(owner) {
  common::set_up_dialog(this, "Form42", "查看指针表盘", 434, 273);
  FormStyle = fsStayOnTop;
  Image1 = common::make_image(this, "Image1", 0, 0, 435, 274);
  draw_blank_dial(*Image1->Picture->Bitmap);
  // Entry 0 is a filler, so that the index matches Label[1] to Label[10].
  static const TPoint at[11] = {{0, 0},     {19, 135},  {200, 149}, {67, 192},  {136, 38}, {289, 38},
                                {402, 135}, {151, 120}, {251, 120}, {344, 192}, {212, 27}};
  for (int k = 1; k <= 10; ++k) {
    Label[k] = common::make_label(this, "", at[k].x, at[k].y);
    Label[k]->Transparent = true;
    Label[k]->Font->Name = "Arial";
    Label[k]->Font->Height = k == 2 ? -56 : -24;
    Label[k]->Font->Style = TFontStyles() << fsBold;
  }
  Label[0] = nullptr;
  // Closing by the user clears the flag as well, after which draw returns at once.
  OnClose = [this](TObject*, TCloseAction&) { open_ = false; };
}

// Looks the meter up by its id and refreshes viewer_index with the slot where it now stands. The
// scan ends at the first slot whose state is 0, so it relies on the used slots standing together
// at the front of the table.
bool TForm42::find_meter(const World& w) {
  // The meter is known by an id of its own, so a slot moved by compaction
  // is found again; a deleted meter is found nowhere.
  if (viewer_type == T_GALVANOMETER) {
    for (int k = 0; k < TWO_OBJ_CAP && w.fact_two_obj_tab[k].state != 0; ++k)
      if (w.fact_two_obj_tab[k].id == meter_id_ && w.fact_two_obj_tab[k].type == T_GALVANOMETER) {
        viewer_index = k;
        return true;
      }
    return false;
  }
  const auto& tab = viewer_type == T_DUAL_VOLTMETER ? w.fact_3_15vbiao_tab : w.fact_06_3abiao_tab;
  for (int k = 0; k < METER_CAP && tab[k].state != 0; ++k)
    if (tab[k].t_com.id == meter_id_) {
      viewer_index = k;
      return true;
    }
  return false;
}

// Ties the viewer to the selected meter. A viewer already open is closed first, even when the new
// selection has no dial to show.
void TForm42::open_for_selection(World& w) {
  if (open_) close_viewer();
  const int type = w.editor.sel_type, slot = w.editor.sel_index;
  if (type != T_DUAL_VOLTMETER && type != T_DUAL_AMMETER && type != T_GALVANOMETER) return;
  viewer_type = type;
  viewer_index = slot;
  if (type == T_GALVANOMETER) {
    if (slot < 0 || slot >= TWO_OBJ_CAP) return;
    meter_id_ = w.fact_two_obj_tab[static_cast<std::size_t>(slot)].id;
  } else {
    if (slot < 0 || slot >= METER_CAP) return;
    const auto& tab = type == T_DUAL_VOLTMETER ? w.fact_3_15vbiao_tab : w.fact_06_3abiao_tab;
    meter_id_ = tab[static_cast<std::size_t>(slot)].t_com.id;
  }
  static const char* texts[3][10] = {
      {"0", "V", "0", "5", "10", "15", "1", "2", "3", ""},
      {"0", "A", "0", "1", "2", "3", "0.2", "0.4", "0.6", ""},
      {"-", "G", "-", "", "", "+", "", "", "+", "0"},
  };
  const int row = type == T_DUAL_VOLTMETER ? 0 : type == T_DUAL_AMMETER ? 1 : 2;
  for (int k = 1; k <= 10; ++k) Label[k]->Caption = texts[row][k - 1];
  // Has to be set before draw, which does nothing while the viewer counts as closed.
  open_ = true;
  Show();
  draw(w);
}

void TForm42::close_viewer() {
  if (!open_) return;
  open_ = false;
  Hide();
}

// The meter is looked up first because its slot may have changed since the last call. The face is
// then repainted whole, which removes the old needle.
void TForm42::draw(World& w) {
  if (!open_) return;
  if (!find_meter(w)) {
    close_viewer();  // its meter was deleted
    return;
  }
  TBitmap& b = *Image1->Picture->Bitmap;
  draw_blank_dial(b);
  if (!viewer_needle_angle(w, viewer_type, viewer_index, needle)) return;
  const double t = needle * std::numbers::pi / 180;
  TCanvas& c = *b.Canvas;
  c.Pen->Color = clRed;
  c.Pen->Width = 1;
  c.MoveTo(218, 273);
  // The needle is 230 long, a little beyond the ticks: at 90 degrees it ends at (218, 43).
  c.LineTo(218 + static_cast<int>(230 * std::cos(t)), 273 - static_cast<int>(230 * std::sin(t)));
  Image1->Invalidate();
}

// Only TForm40 is registered as a property dialog; the picker and the viewer are not reached
// through this registry entry.
void register_dial_dialogs(PartDialogRegistry& r) { r.add(T_MILLIAMMETER, part_dialog_factory<TForm40>()); }

}  // namespace circsim
