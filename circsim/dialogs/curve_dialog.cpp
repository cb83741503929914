/*
 * Edits one record of fun_graph_tab through a working copy, `work`. FormShow copies the record
 * there and fills the controls with filling_ set; after that the handlers attached to the frame's
 * settings and the mouse drag change `work` and call Draw, which paints it into the preview. The
 * record itself is written in BitBtn2Click alone, after all five curves pass, so Cancel has
 * nothing to undo. The curves' variables and colours skip the working copy: they stay in their
 * combo boxes and swatches until OK reads them.
 */
#include "circsim/dialogs/curve_dialog.h"

#include <cmath>

#include "circsim/variables/curves.h"
#include "circsim/variables/part_variables.h"
#include "platform/vcl/sysutils.h"

namespace circsim {

namespace {

// Cuts the text at the first full-width opening parenthesis: "U1（V）" gives "U1", and a text
// without one comes back unchanged.
AnsiString no_paren(const AnsiString& s) {
  const std::string t = s.str();
  const std::size_t at = t.find("（");
  return at == std::string::npos ? s : AnsiString(t.substr(0, at).c_str());
}

}  // namespace

// The slot is taken from the selection once, here, so a later change of selection doesn't redirect
// the dialog to another record. rec() doesn't check the range; its callers do that first.
TForm_fungraph::TForm_fungraph(TComponent* owner, World& w) : TForm(owner), w_(w), slot_(w.editor.sel_index) {
  common::set_up_dialog(this, "Form_fungraph", "曲线对象属性", 498, TALL - 27);
  Image1 = common::make_image(this, "Image1", 0, 0, 240, 240);
  Image1->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    Image1MouseDown(s, b, sh, x, y);
  };
  Image1->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { Image1MouseMove(s, sh, x, y); };
  // Each curve's row: its label, colour, x box and y box.
  static const struct {
    int label, swatch, x_box, y_box;
  } rows[CURVE_PAIRS] = {
      {6, 25, 3, 24}, {54, 74, 51, 72}, {102, 121, 99, 120}, {150, 169, 147, 168}, {197, 216, 194, 216}};
  for (int j = 0; j < CURVE_PAIRS; ++j) {
    const int y = rows[j].x_box;
    common::make_label(this, ("曲线" + std::to_string(j + 1) + "：").c_str(), 248, rows[j].label);
    Curve[j] = common::make_swatch(this, "", 248, rows[j].swatch, 36, 17);
    // `j` is captured by value because the handler runs after the loop has ended. The chosen
    // colour goes to the swatch only; BitBtn2Click copies it into pair_color.
    Curve[j]->OnMouseUp = [this, j](TObject*, TMouseButton b, TShiftState, int, int) {
      TColor c = 0;
      if (b == mbLeft && common::choose_colour(this, Curve[j]->Colour(), c)) Curve[j]->SetColour(c);
    };
    common::make_label(this, "X：", 295, y + 3);
    common::make_label(this, "Y：", 295, y + 24);
    XBox[j] = common::make_combo(this, "", 316, y, 180, csDropDown, 21);
    YBox[j] = common::make_combo(this, "", 316, rows[j].y_box, 180, csDropDown, 21);
  }
  // Lines above the curve rows, beside the preview.
  static const int bevel_tops[6] = {-1, 47, 95, 143, 191, 238};
  for (int k = 0; k < 6; ++k) {
    Bevel[k] = new TBevel(this);
    Bevel[k]->Parent = this;
    Bevel[k]->Shape = bsTopLine;
    Bevel[k]->SetBounds(240, bevel_tops[k], 258, 2);
  }
  BitBtn1 = common::make_button(this, "BitBtn1", "坐标设置", 220, 247, 117, 25);
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2 = common::make_button(this, "BitBtn2", "确定", 340, 247, 75, 25);
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  BitBtn2->Default = true;
  BitBtn3 = common::make_button(this, "BitBtn3", "取消", 418, 247, 75, 25);
  BitBtn3->ModalResult = mrCancel;
  BitBtn3->Cancel = true;

  GroupBox1 = common::make_group(this, "GroupBox1", "坐标设置", 0, 277, 497, 169);
  // Makes a check box bound to one bool of `work`. `flag` is a pointer to member, so one handler
  // body serves all four boxes, and it is captured by value because the handler outlives this
  // call. While FormShow fills the controls the value is still stored, but the drawing waits for
  // the single Draw at its end.
  auto check = [this](const char* name, const char* caption, int y, bool FUN_GRAPH::*flag) {
    TCheckBox* b = common::make_check(GroupBox1, name, caption, 7, y, 110);
    b->Alignment = taLeftJustify;  // its text left of the box
    b->OnClick = [this, b, flag](TObject*) {
      work.*flag = b->Checked;
      if (!filling_) Draw();
    };
    return b;
  };
  CheckBox1 = check("CheckBox1", "绘制坐标轴", 23, &FUN_GRAPH::show_axes);
  CheckBox2 = check("CheckBox2", "绘制大坐标", 51, &FUN_GRAPH::show_major);
  CheckBox3 = check("CheckBox3", "绘制细坐标", 78, &FUN_GRAPH::show_minor);
  CheckBox4 = check("CheckBox4", "绘制标尺文本", 105, &FUN_GRAPH::show_labels);
  common::make_label(GroupBox1, "横坐标比例：", 132, 24);
  Edit1 = common::make_edit(GroupBox1, "Edit1", 222, 20, 65, 21);
  Edit1->OnChange = [this](TObject*) { scale_change(Edit1, work.x_scale); };
  common::make_label(GroupBox1, "纵坐标比例：", 133, 52);
  Edit2 = common::make_edit(GroupBox1, "Edit2", 222, 48, 65, 21);
  Edit2->OnChange = [this](TObject*) { scale_change(Edit2, work.y_scale); };
  // The same idea for a colour field. The swatch and `work` change together, and neither changes
  // when choose_colour answers false.
  auto swatch = [this](const char* caption, int label_y, int y, TColor FUN_GRAPH::*field) {
    common::make_label(GroupBox1, caption, 133, label_y);
    common::ColourSwatch* s = common::make_swatch(GroupBox1, "", 222, y, 65, 21);
    s->OnMouseUp = [this, s, field](TObject*, TMouseButton b, TShiftState, int, int) {
      TColor c = 0;
      if (b != mbLeft || !common::choose_colour(this, s->Colour(), c)) return;
      s->SetColour(c);
      work.*field = c;
      Draw();
    };
    return s;
  };
  Shape1 = swatch("坐标背景色：", 80, 75, &FUN_GRAPH::back_color);
  Shape2 = swatch("坐标轴颜色：", 107, 103, &FUN_GRAPH::axis_color);
  Shape3 = swatch("标尺文本颜色：", 136, 130, &FUN_GRAPH::label_color);
  common::make_label(GroupBox1, "大坐标绘制样式：", 316, 24);
  ComboBox1 = common::make_list(GroupBox1, "ComboBox1", {"标尺", "网格"}, 419, 20, 65);
  ComboBox1->OnChange = [this](TObject*) {
    // An index of 0 or -1 (nothing selected) counts as 标尺, the rule BitBtn2Click also uses when it
    // stores the style.
    work.major_style = ComboBox1->ItemIndex > 0 ? "网格" : "标尺";
    if (!filling_) Draw();
  };
  common::make_label(GroupBox1, "细坐标绘制样式：", 316, 52);
  ComboBox2 = common::make_list(GroupBox1, "ComboBox2", {"标尺", "网格"}, 419, 48, 65);
  ComboBox2->OnChange = [this](TObject*) {
    work.minor_style = ComboBox2->ItemIndex > 0 ? "网格" : "标尺";
    if (!filling_) Draw();
  };
  common::make_label(GroupBox1, "坐标宽度：", 316, 80);
  Edit3 = common::make_edit(GroupBox1, "Edit3", 419, 75, 65, 21);
  // A text that isn't an integer, an empty box included, is replaced by the last accepted width.
  Edit3->OnChange = [this](TObject*) {
    int v = 0;
    if (TryStrToInt(Edit3->GetText().Trim(), v)) {
      work.axis_width = v;
    } else if (!filling_) {
      Edit3->Text = IntToStr(work.axis_width);
      return;
    }
    if (!filling_) Draw();
  };
  CheckBox5 = common::make_check(GroupBox1, "CheckBox5", "坐标底色透明", 315, 105, 141, 17);
  CheckBox5->Alignment = taLeftJustify;
  // The lines between the group's three columns.
  for (int k = 0; k < 2; ++k) {
    // These take Bevel[6] and Bevel[7]; the loop above used 0 to 5.
    Bevel[6 + k] = new TBevel(this);
    Bevel[6 + k]->Parent = GroupBox1;
    Bevel[6 + k]->Shape = bsLeftLine;
    Bevel[6 + k]->SetBounds(k == 0 ? 126 : 310, 8, 2, 155);
  }
  OnShow = [this](TObject* s) { FormShow(s); };
}

// Takes the number typed into `e` over into `value`, one of the scales in `work`. Infinity and NaN
// are refused just like text that is no number. During FormShow's filling a failing text is
// ignored and the box is left alone.
void TForm_fungraph::scale_change(TEdit* e, double& value) {
  double v = 0;
  if (TryStrToFloat(e->GetText().Trim(), v) && std::isfinite(v)) {
    value = v;
  } else if (!filling_) {
    e->Text = FloatToStr(value);  // the previous value again
    return;
  }
  if (!filling_) Draw();
}

void TForm_fungraph::FormShow(TObject*) {
  if (slot_ < 0 || slot_ >= FUN_GRAPH_CAP) return;
  // Set before the first control is touched: assigning a control can run its handler, which would
  // otherwise redraw a half-filled dialog for each value.
  filling_ = true;
  ClientHeight = TALL - 27;
  GroupBox1->Visible = true;
  drag_active = false;
  // Copied here so that the handlers start from this record, and once more below because they may
  // have replaced exact values with ones read back from the controls, such as a scale shortened by
  // FloatToStr.
  work = rec();
  const FUN_GRAPH& g = rec();
  CheckBox1->Checked = g.show_axes;
  CheckBox2->Checked = g.show_major;
  CheckBox3->Checked = g.show_minor;
  CheckBox4->Checked = g.show_labels;
  Edit1->Text = FloatToStr(g.x_scale);
  Edit2->Text = FloatToStr(g.y_scale);
  Shape1->SetColour(g.back_color);
  Shape2->SetColour(g.axis_color);
  Shape3->SetColour(g.label_color);
  // Both spellings of the ruler style are recognised; any other text selects 网格.
  auto ruler = [](const AnsiString& s) { return s == "标尺" || s == "Ruler"; };
  ComboBox1->ItemIndex = ruler(g.major_style) ? 0 : 1;
  ComboBox2->ItemIndex = ruler(g.minor_style) ? 0 : 1;
  Edit3->Text = IntToStr(g.axis_width);
  CheckBox5->Checked = g.transparent != 0;
  work = g;  // the handlers above ran on the settled values
  for (int j = 0; j < CURVE_PAIRS; ++j) {
    // Row 0 is "NULL", so variable k of bl_tab stands at row k + 1. A lookup that gives 2 selects
    // row 3, and one that gives -1 lands on "NULL".
    for (TComboBox* box : {XBox[j], YBox[j]}) {
      box->Items->Clear();
      box->Items->Add("NULL");
      for (int k = 0; k < w_.bl_tab.count; ++k) box->Items->Add(w_.bl_tab.items[static_cast<std::size_t>(k)].name);
    }
    XBox[j]->ItemIndex = find_variable(w_, g.x_name[j]) + 1;
    YBox[j]->ItemIndex = find_variable(w_, g.y_name[j]) + 1;
    Curve[j]->SetColour(g.pair_color[j]);
  }
  filling_ = false;
  Draw();
}

// Renders `work` at the size of the curve object's own bitmap when there is one, else at 240 x
// 240, and copies the result unscaled to the preview's top left corner.
void TForm_fungraph::Draw() {
  int W = 240, H = 240;
  if (slot_ >= 0 && slot_ < FUN_GRAPH_CAP) {
    const OwnedBitmap& own = w_.fun_graph_bmp[static_cast<std::size_t>(slot_)];
    if (own && !own->Empty()) W = own->Width(), H = own->Height();
  }
  TBitmap b(W, H);
  draw_frame_of(w_, work, b, false);
  Image1->Canvas->Draw(0, 0, &b);
  Image1->Invalidate();
}

// The group's visibility is the only record of which state the dialog is in. The tall client
// height, 474 - 27 = 447, holds the group that ends at 446; the short one, 302 - 27 = 275, ends
// just below the buttons at 272.
void TForm_fungraph::BitBtn1Click(TObject*) {
  const bool tall = GroupBox1->Visible;
  GroupBox1->Visible = !tall;
  ClientHeight = (tall ? SHORT : TALL) - 27;
}

void TForm_fungraph::Image1MouseDown(TObject*, TMouseButton, TShiftState, int x, int y) {
  drag_active = true;
  drag_x = x;
  drag_y = y;
}

// Adds only the step since the last event, then moves the reference point. A press at x = 100
// followed by moves to 105 and 112 adds 5 and 7, so 12 in all. The test of ssLeft ends the drag
// once the button is up.
void TForm_fungraph::Image1MouseMove(TObject*, TShiftState shift, int x, int y) {
  if (!drag_active || !(shift & ssLeft)) return;
  work.origin_dx += static_cast<float>(x - drag_x);
  work.origin_dy += static_cast<float>(y - drag_y);
  drag_x = x;
  drag_y = y;
  Draw();
}

void TForm_fungraph::BitBtn2Click(TObject*) {
  if (slot_ < 0 || slot_ >= FUN_GRAPH_CAP) return;
  // Every curve first: both sides unbound, or both a variable of the table.
  AnsiString xs[CURVE_PAIRS], ys[CURVE_PAIRS];
  for (int j = 0; j < CURVE_PAIRS; ++j) {
    // A text with a remark in full-width parentheses names what stands
    // before them; each side is cut by its own.
    xs[j] = no_paren(XBox[j]->Text);
    ys[j] = no_paren(YBox[j]->Text);
    // A side that is neither unbound nor found in the table, such as a mistyped name, has both
    // flags false, so its curve is refused whatever the other side holds.
    const bool x_none = is_no_variable(xs[j]), y_none = is_no_variable(ys[j]);
    const bool x_var = !x_none && find_variable(w_, xs[j]) >= 0, y_var = !y_none && find_variable(w_, ys[j]) >= 0;
    if (!((x_none && y_none) || (x_var && y_var))) {
      static const char* texts[CURVE_PAIRS] = {
          "曲线1的横坐标与纵坐标没有都关联变量！", "曲线2的横坐标与纵坐标没有都关联变量！",
          "曲线3的横坐标与纵坐标没有都关联变量！", "曲线4的横坐标与纵坐标没有都关联变量！",
          "曲线5的横坐标与纵坐标没有都关联变量！"};
      // The message number follows the curve: 130 for the first, 132 for the third, 134 for the
      // fifth.
      w_.ports.prompts->message_box(w_.ports.prompts->translate(130 + j, texts[j]));
      refused_field = XBox[j];
      XBox[j]->SetFocus();
      return;
    }
  }
  double xs_scale = work.x_scale, ys_scale = work.y_scale;
  int width = work.axis_width;
  // The fallback is assigned again after a failed parse, so the result doesn't depend on what the
  // parse leaves in its output.
  if (!TryStrToFloat(Edit1->GetText().Trim(), xs_scale)) xs_scale = work.x_scale;
  if (!TryStrToFloat(Edit2->GetText().Trim(), ys_scale)) ys_scale = work.y_scale;
  if (!TryStrToInt(Edit3->GetText().Trim(), width)) width = work.axis_width;
  // Nothing below can refuse, so the record is written as a whole. The names stored are the cut
  // ones that were checked above, not the texts of the boxes.
  FUN_GRAPH& g = rec();
  g.origin_dx = work.origin_dx;
  g.origin_dy = work.origin_dy;
  g.show_axes = CheckBox1->Checked;
  g.show_major = CheckBox2->Checked;
  g.show_minor = CheckBox3->Checked;
  g.show_labels = CheckBox4->Checked;
  g.x_scale = xs_scale;
  g.y_scale = ys_scale;
  g.back_color = Shape1->Colour();
  g.axis_color = Shape2->Colour();
  g.label_color = Shape3->Colour();
  g.major_style = ComboBox1->ItemIndex > 0 ? "网格" : "标尺";
  g.minor_style = ComboBox2->ItemIndex > 0 ? "网格" : "标尺";
  g.axis_width = width;
  g.transparent = CheckBox5->Checked ? 1 : 0;
  for (int j = 0; j < CURVE_PAIRS; ++j) {
    g.pair_color[j] = Curve[j]->Colour();
    g.x_name[j] = xs[j];
    g.y_name[j] = ys[j];
  }
  ModalResult = mrOk;
}

}  // namespace circsim
