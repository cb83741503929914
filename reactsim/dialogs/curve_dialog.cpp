/*
 * Edits one curve object, with its grid as a live preview. FormShow keeps a copy of the record and
 * FormActivate then fills the controls, in that order. Scales, origin, background and axis colours
 * are written to the record as they change, so that the preview shows them; series colours,
 * variable names and the transparency flag wait for OK. Cancel and the close box put the copy back
 * and draw again, because the preview has already altered the record and its picture.
 */
#include "reactsim/dialogs/curve_dialog.h"

#include "platform/lang/translate.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/sysutils.h"
#include "reactsim/model/script_tables.h"
#include "reactsim/model/world.h"

namespace reactsim {

using common::make_label;

namespace {

constexpr int PREVIEW = 240;

void say(int id, const char* def) { ShowMessage(Translate(id, def)); }

}  // namespace

// Looks the record up afresh on each call. The reference is to the live record in the world, so
// assigning through it takes effect at once.
FUN_GRAPH& TF_fun_graph::rec() { return w_.fun_graph_tab[static_cast<std::size_t>(slot_)]; }

TF_fun_graph::TF_fun_graph(TComponent* owner, World& w, int slot) : TForm(owner), w_(w), slot_(slot) {
  common::set_up_dialog(this, "F_fun_graph", "曲线对象属性", 580, 300);
  Image1 = common::make_image(this, "Image1", 8, 8, PREVIEW, PREVIEW);
  Image1->Cursor = crHandPoint;
  Image1->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int x, int y) { Image1MouseDown(x, y); };
  Image1->OnMouseMove = [this](TObject*, TShiftState, int x, int y) { Image1MouseMove(x, y); };
  Image1->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { Image1MouseUp(); };
  const int left = 260;
  Edit3 = common::make_field(this, "横坐标比例：", "Edit3", "值/格", left, 8, 84, 90).edit;
  Edit4 = common::make_field(this, "纵坐标比例：", "Edit4", "值/格", left, 36, 84, 90).edit;
  Edit3->OnChange = [this](TObject* s) { Edit3Change(s); };
  Edit4->OnChange = [this](TObject* s) { Edit4Change(s); };
  make_label(this, "关联变量：", left, 70);
  for (int i = 0; i < 5; ++i) {
    const int top = 92 + 28 * i;
    make_label(this, (AnsiString("曲线") + AnsiString(i + 1) + "：").c_str(), left, top + 4);
    const AnsiString shape = AnsiString("Shape") + AnsiString(i + 1);
    Series[static_cast<std::size_t>(i)] = common::make_swatch(this, shape.c_str(), left + 50, top + 2, 22, 18);
    // The index is captured by value, so each swatch keeps its own series number after the loop.
    Series[static_cast<std::size_t>(i)]->OnMouseDown = [this, i](TObject*, TMouseButton, TShiftState, int, int) {
      SeriesColourClick(i);
    };
    make_label(this, "X:", left + 80, top + 4);
    // Two boxes per series: series 0 gets ComboBox1 and ComboBox2, series 4 gets ComboBox9 and
    // ComboBox10.
    const AnsiString xn = AnsiString("ComboBox") + AnsiString(2 * i + 1);
    const AnsiString yn = AnsiString("ComboBox") + AnsiString(2 * i + 2);
    XBox[static_cast<std::size_t>(i)] = common::make_combo(this, xn.c_str(), left + 96, top, 90);
    make_label(this, "Y:", left + 192, top + 4);
    YBox[static_cast<std::size_t>(i)] = common::make_combo(this, yn.c_str(), left + 208, top, 90);
  }
  make_label(this, "坐标底色：", left, 238);
  Shape6 = common::make_swatch(this, "Shape6", left + 70, 236, 22, 18);
  make_label(this, "坐标轴颜色：", left + 104, 238);
  Shape7 = common::make_swatch(this, "Shape7", left + 186, 236, 22, 18);
  Shape6->OnMouseDown = [this](TObject* s, TMouseButton, TShiftState, int, int) { Shape6MouseDown(s); };
  Shape7->OnMouseDown = [this](TObject* s, TMouseButton, TShiftState, int, int) { Shape7MouseDown(s); };
  CheckBox1 = common::make_check(this, "CheckBox1", "坐标底色透明", 8, 262, 160);
  BitBtn1 = common::make_button(this, "BitBtn1", "确定", 380, 262, 84, 28);
  BitBtn2 = common::make_button(this, "BitBtn2", "取消", 480, 262, 84, 28);
  BitBtn1->Default = true;  // Enter takes OK, as in the laboratory's other dialogs
  BitBtn2->Cancel = true;
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  // FormShow goes first, so the copy is taken before the controls are loaded.
  OnShow = [this](TObject* s) {
    FormShow(s);
    FormActivate(s);
  };
  // Closed by its close box: the same as Cancel.
  OnClose = [this](TObject*, TCloseAction&) {
    // OK sets ModalResult before it calls Close, which is how its changes are kept here.
    if (ModalResult == mrOk) return;
    rec() = backup;
    draw_preview();
  };
}

void TF_fun_graph::FormShow(TObject*) {
  backup = rec();
  TCanvas& c = *Image1->Canvas;
  c.Rectangle(0, 0, PREVIEW, PREVIEW);
}

void TF_fun_graph::FormActivate(TObject*) {
  // Filling the scale fields can fire their OnChange. The flag makes those handlers return, so
  // loading neither writes the record nor draws; one preview follows at the end.
  loading_ = true;
  const FUN_GRAPH& g = rec();
  Edit3->Text = FloatToStr(g.x_scale);
  Edit4->Text = FloatToStr(g.y_scale);
  for (int i = 0; i < 5; ++i) Series[static_cast<std::size_t>(i)]->SetColour(static_cast<TColor>(g.series_colour[i]));
  Shape6->SetColour(static_cast<TColor>(g.back_colour));
  Shape7->SetColour(static_cast<TColor>(g.grid_colour));
  CheckBox1->Checked = g.transparent_back != 0;
  auto fill = [this](TComboBox* box, const AnsiString& name) {
    box->Items->Clear();
    // Entry 0 stands for no variable, so variable k is entry k + 1.
    box->Items->Add(Translate(53, "数值0"));
    for (int k = 0; k < w_.bl_tab.count; ++k) box->Items->Add(w_.bl_tab.items[static_cast<std::size_t>(k)].name);
    const int at = find_variable(w_.bl_tab, name);
    // A stored name that is no longer among the live variables falls back to entry 0. A variable
    // at index 2 selects entry 3.
    box->ItemIndex = at >= 0 && at < w_.bl_tab.count ? at + 1 : 0;
  };
  for (int i = 0; i < 5; ++i) {
    fill(XBox[static_cast<std::size_t>(i)], g.x_bl[static_cast<std::size_t>(i)]);
    fill(YBox[static_cast<std::size_t>(i)], g.y_bl[static_cast<std::size_t>(i)]);
  }
  loading_ = false;
  draw_preview();
}

void TF_fun_graph::draw_preview() {
  // The grid is drawn first and the slot's bitmap copied afterwards, so the image shows the record
  // as it is now. Without a bitmap the image keeps its former picture.
  w_.ports.render->draw_fun_graph_grid(w_, slot_);
  const auto& pic = w_.bitmap[static_cast<std::size_t>(slot_)];
  if (pic) Image1->Picture->Bitmap->Assign(pic.get());
  Image1->Repaint();
}

void TF_fun_graph::SeriesColourClick(int series) {
  TColor chosen{};
  common::ColourSwatch* s = Series[static_cast<std::size_t>(series)];
  // No redraw here: the colour goes into the record on OK, unlike the background and axis colours
  // below.
  if (common::choose_colour(this, s->Colour(), chosen)) s->SetColour(chosen);
}

void TF_fun_graph::Shape6MouseDown(TObject*) {
  TColor chosen{};
  if (!common::choose_colour(this, Shape6->Colour(), chosen)) return;
  Shape6->SetColour(chosen);
  // Written before drawing, since the grid is drawn from the record and not from the swatch.
  rec().back_colour = static_cast<Colour>(chosen);
  draw_preview();
}

void TF_fun_graph::Shape7MouseDown(TObject*) {
  TColor chosen{};
  if (!common::choose_colour(this, Shape7->Colour(), chosen)) return;
  Shape7->SetColour(chosen);
  rec().grid_colour = static_cast<Colour>(chosen);
  draw_preview();
}

void TF_fun_graph::Edit3Change(TObject*) {
  if (loading_) return;
  double v = 0;
  // Text that is not a number, such as a lone "-" while typing, leaves the last scale in force.
  // BitBtn1Click is where such text is reported.
  if (!Edit3->Text().IsEmpty() && TryStrToFloat(Edit3->Text(), v)) rec().x_scale = v;
  draw_preview();
}

void TF_fun_graph::Edit4Change(TObject*) {
  if (loading_) return;
  double v = 0;
  if (!Edit4->Text().IsEmpty() && TryStrToFloat(Edit4->Text(), v)) rec().y_scale = v;
  draw_preview();
}

void TF_fun_graph::Image1MouseDown(int x, int y) {
  // Remembers where the drag starts; moves are measured from here.
  dragging_ = true;
  last_x_ = x;
  last_y_ = y;
}

void TF_fun_graph::Image1MouseMove(int x, int y) {
  if (!dragging_) return;
  FUN_GRAPH& g = rec();
  // Adds just the step since the last move, so the last point has to follow each time. Screen y
  // grows downwards, hence the minus: from (100, 100) to (110, 95) the origin gains 10 in x and 5
  // in y.
  g.x_origin += x - last_x_;
  g.y_origin -= y - last_y_;
  last_x_ = x;
  last_y_ = y;
  draw_preview();
}

void TF_fun_graph::Image1MouseUp() { dragging_ = false; }

void TF_fun_graph::BitBtn1Click(TObject*) {
  double xs = 0, ys = 0;
  // Both scales are checked before anything is stored below. Each refusal puts the focus on the
  // field at fault and leaves the dialog open.
  if (!TryStrToFloat(Edit3->Text(), xs)) {
    say(85, "横坐标的比例必须是个实数，请输入一个实数。");
    Edit3->SetFocus();
    return;
  }
  // Zero is a valid number to the parser, so it needs its own test. Negative scales pass.
  if (xs == 0) {
    say(84, "横坐标的比例不能为0，请重新输入。");
    Edit3->SetFocus();
    return;
  }
  if (!TryStrToFloat(Edit4->Text(), ys)) {
    say(87, "纵坐标的比例必须是个实数，请输入一个实数。");
    Edit4->SetFocus();
    return;
  }
  if (ys == 0) {
    say(86, "纵坐标的比例不能为0，请重新输入。");
    Edit4->SetFocus();
    return;
  }
  FUN_GRAPH& g = rec();
  g.x_scale = xs;
  g.y_scale = ys;
  // The series colours reach the record here for the first time.
  for (int i = 0; i < 5; ++i) g.series_colour[i] = static_cast<Colour>(Series[static_cast<std::size_t>(i)]->Colour());
  g.back_colour = static_cast<Colour>(Shape6->Colour());
  g.grid_colour = static_cast<Colour>(Shape7->Colour());
  for (int i = 0; i < 5; ++i) {
    // The name is stored, not the list position, so the link does not depend on the order of the
    // variables. With entry 0 chosen its caption is stored.
    g.x_bl[static_cast<std::size_t>(i)] = XBox[static_cast<std::size_t>(i)]->Text;
    g.y_bl[static_cast<std::size_t>(i)] = YBox[static_cast<std::size_t>(i)]->Text;
  }
  g.transparent_back = CheckBox1->Checked ? 1 : 0;
  // The curve's picture is the preview: a fresh grid.
  draw_preview();
  // Set before Close, as the close handler would otherwise restore the copy.
  ModalResult = mrOk;
  if (!IsModal()) Close();
}

void TF_fun_graph::BitBtn2Click(TObject*) {
  // Restores before drawing, so the object's picture returns to the old settings together with its
  // record.
  rec() = backup;
  draw_preview();
  ModalResult = mrCancel;
  if (!IsModal()) Close();
}

}  // namespace reactsim
