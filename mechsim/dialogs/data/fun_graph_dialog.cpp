/*
 * Lets the user edit one curve object with a live preview. Scales, origin, background and axis
 * colours go into the record at once so that the preview shows them, while curve colours,
 * variables and the transparency flag wait in their controls until OK. FormShow saves the backup
 * and FormActivate then fills the controls, so the backup is taken before an edit can reach the
 * record. The handlers find the record through w_.cur_index, which must therefore stay on the same
 * slot while the dialog is open. OK and Cancel both end by bringing the object's state and its
 * canvas picture to rest, each in its own way for a new and an existing object.
 */
#include "mechsim/dialogs/data/fun_graph_dialog.h"

#include "common/dialogs/canvas_events.h"
#include "common/dialogs/dialog_controls.h"
#include "mechsim/dialogs/data/field_values.h"
#include "mechsim/drawing/fun_graph.h"
#include "mechsim/model/world.h"
#include "platform/vcl/sysutils.h"

namespace mechsim {

using common::choose_colour;
using common::make_button;
using common::make_check;
using common::make_combo;
using common::make_edit;
using common::make_image;
using common::make_label;
using common::make_swatch;

using namespace data_dialogs;

TF_fun_graph::TF_fun_graph(TComponent* owner, World& w) : TForm(owner), w_(w) {
  Name = "F_fun_graph";
  Caption = "变量曲线设置";
  ClientWidth = 647;
  ClientHeight = 290;
  BorderStyle = bsDialog;
  BorderIcons = TBorderIcons();  // no system menu: closed by 确定 or 取消 only
  DoubleBuffered = true;

  Image1 = make_image(this, "Image1", 8, 8, FUN_GRAPH_PREVIEW, FUN_GRAPH_PREVIEW);
  Image1->Cursor = crHandPoint;
  // Bitmap and control have the same size, so one picture pixel is one control pixel and a drag
  // can add mouse steps to the origin unscaled.
  Image1->Picture->Bitmap->SetSize(FUN_GRAPH_PREVIEW, FUN_GRAPH_PREVIEW);
  common::bind_mouse_events(Image1, this);

  make_label(this, "横坐标比例：", 260, 12);
  Edit3 = make_edit(this, "Edit3", 340, 8, 80);
  make_label(this, "值/格", 424, 12);
  make_label(this, "纵坐标比例：", 470, 12);
  Edit4 = make_edit(this, "Edit4", 550, 8, 60);
  make_label(this, "值/格", 612, 12);
  Edit3->OnChange = [this](TObject* s) { Edit3Change(s); };
  Edit4->OnChange = [this](TObject* s) { Edit4Change(s); };

  make_label(this, "关联变量：", 260, 40);
  // One row per curve, 28 pixels apart. For j = 1 the row starts at 88, its swatch is Shape2, and
  // its lists are ComboBox3 for X and ComboBox4 for Y.
  for (int j = 0; j < 5; ++j) {
    const int top = 60 + 28 * j;
    make_label(this, (AnsiString("曲线") + AnsiString(j + 1) + "：").c_str(), 260, top + 3);
    Shape[j] = make_swatch(this, (AnsiString("Shape") + AnsiString(j + 1)).c_str(), 306, top + 2);
    // Wired to the mouse-down event, as the swatches always were.
    Shape[j]->OnMouseDown = [this, j](TObject*, TMouseButton, TShiftState, int, int) { ShapeMouseUp(j); };
    make_label(this, "X:", 338, top + 3);
    XList[j] = make_combo(this, (AnsiString("ComboBox") + AnsiString(2 * j + 1)).c_str(), 356, top, 130);
    make_label(this, "Y:", 494, top + 3);
    YList[j] = make_combo(this, (AnsiString("ComboBox") + AnsiString(2 * j + 2)).c_str(), 512, top, 130);
  }
  make_label(this, "坐标底色：", 260, 206);
  Shape6 = make_swatch(this, "Shape6", 330, 204);
  Shape6->OnMouseDown = [this](TObject* s, TMouseButton, TShiftState, int, int) { Shape6MouseDown(s); };
  CheckBox1 = make_check(this, "CheckBox1", "坐标底色透明：", 370, 204, 130);
  make_label(this, "坐标轴颜色：", 510, 206);
  Shape7 = make_swatch(this, "Shape7", 590, 204);
  Shape7->OnMouseDown = [this](TObject* s, TMouseButton, TShiftState, int, int) { Shape7MouseDown(s); };
  BitBtn1 = make_button(this, "BitBtn1", "确定", 450, 250, 88);
  BitBtn1->Default = true;
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2 = make_button(this, "BitBtn2", "取消", 546, 250, 88);
  BitBtn2->Cancel = true;
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };

  OnShow = [this](TObject* s) { FormShow(s); };
  OnActivate = [this](TObject* s) { FormActivate(s); };
  DoCreate();
}

namespace {

// Redraws a curve object's canvas picture; one never drawn gets the preview's size.
void redraw_canvas_picture(World& w, int slot) {
  TBitmap* pic = w.fun_graph_bitmaps[slot];
  if (!pic) return;
  if (pic->Empty()) pic->SetSize(FUN_GRAPH_PREVIEW, FUN_GRAPH_PREVIEW);
  draw_fun_graph_frame(w, pic, slot);
}

}  // namespace

// Looks the slot up anew at each call and gives null when cur_index lies outside the table, so
// callers test the result before they touch the record.
FUN_GRAPH* TF_fun_graph::record() const {
  const int i = w_.cur_index;
  return i >= 0 && i < FUN_GRAPH_CAP ? &w_.fun_graph_tab[i] : nullptr;
}

// Passes cur_index on without a range test; its callers have already had a non-null record().
void TF_fun_graph::draw_preview() {
  draw_fun_graph_frame(w_, Image1->Picture->Bitmap, w_.cur_index);
  Image1->Invalidate();
}

void TF_fun_graph::FormShow(TObject*) {
  // Cancel on an existing object writes this copy back, so it has to be taken before the live
  // edits start.
  if (FUN_GRAPH* g = record()) fun_graph_backup = *g;
  TCanvas* c = Image1->Picture->Bitmap->Canvas;
  c->Brush->Color = clWhite;
  // Rectangle outlines with the pen as well as filling with the brush; a white pen keeps a frame
  // from showing.
  c->Pen->Color = clWhite;
  c->Rectangle(0, 0, FUN_GRAPH_PREVIEW, FUN_GRAPH_PREVIEW);
}

void TF_fun_graph::FormActivate(TObject*) {
  FUN_GRAPH* g = record();
  if (!g) return;
  // Assigning Text fires OnChange. Without this flag scale_change would write the 15-digit text
  // back over the stored double and redraw while the other controls are still unfilled.
  filling_ = true;
  Edit3->Text = real_text(g->x_per_grid);
  Edit4->Text = real_text(g->y_per_grid);
  filling_ = false;
  for (int j = 0; j < 5; ++j) Shape[j]->Color = g->curve_colour[j];
  Shape6->Color = g->back_colour;
  Shape7->Color = g->axis_colour;
  CheckBox1->Checked = g->back_transparent != 0;
  for (int j = 0; j < 5; ++j) {
    for (TComboBox* c : {XList[j], YList[j]}) {
      c->Items->BeginUpdate();
      c->Items->Clear();
      // "NULL" takes item 0, which moves the variables up by one: table index 2 is item 3. A name
      // the table doesn't hold gives -1 from find_bl_index, and the + 1 below turns that into item
      // 0.
      c->Items->Add("NULL");
      for (int i = 0; i < w_.bl_tab.count && i < w_.bl_tab.capacity(); ++i)
        c->Items->Add(w_.bl_tab.items[static_cast<std::size_t>(i)].name);
      c->Items->EndUpdate();
      c->ItemIndex = 0;
    }
    XList[j]->ItemIndex = find_bl_index(w_.bl_tab, g->x_var[j]) + 1;
    YList[j]->ItemIndex = find_bl_index(w_.bl_tab, g->y_var[j]) + 1;
  }
  draw_preview();
  // A button press left over from before must not let the next mouse move shift the origin.
  dragging_ = false;
}

// The member pointer names the scale an edit controls, so both edits share this path. Empty text
// returns without a redraw. Text that doesn't parse is passed over silently here, because
// BitBtn1Click reads both edits again and refuses it with a message.
void TF_fun_graph::scale_change(TEdit* edit, double FUN_GRAPH::*field) {
  FUN_GRAPH* g = record();
  if (filling_ || !g) return;
  const AnsiString t = edit->Text;
  if (t.IsEmpty()) return;
  double v = 0;
  if (TryStrToFloat(t, v)) g->*field = v;  // a text still being typed keeps the previous scale
  draw_preview();
}

void TF_fun_graph::Edit3Change(TObject*) { scale_change(Edit3, &FUN_GRAPH::x_per_grid); }
void TF_fun_graph::Edit4Change(TObject*) { scale_change(Edit4, &FUN_GRAPH::y_per_grid); }

// Changes the swatch only; the record, and with it the preview, gets the curve colour when OK is
// pressed.
void TF_fun_graph::ShapeMouseUp(int curve) {
  TColor c = 0;
  if (choose_colour(this, Shape[curve]->Color, c)) Shape[curve]->Color = c;
}

void TF_fun_graph::Shape6MouseDown(TObject*) {
  TColor c = 0;
  FUN_GRAPH* g = record();
  if (!g || !choose_colour(this, Shape6->Color, c)) return;
  Shape6->Color = c;
  // Written at once so that the preview can show it; for an existing object Cancel takes it back
  // through the backup.
  g->back_colour = c;
  draw_preview();
}

void TF_fun_graph::Shape7MouseDown(TObject*) {
  TColor c = 0;
  FUN_GRAPH* g = record();
  if (!g || !choose_colour(this, Shape7->Color, c)) return;
  Shape7->Color = c;
  g->axis_colour = c;
  draw_preview();
}

void TF_fun_graph::Image1MouseDown(TObject*, TMouseButton, TShiftState, int x, int y) {
  dragging_ = true;
  last_x_ = x;
  last_y_ = y;
}

// Adds only the step since the last event, then moves the reference point. From a press at (100,
// 100), a move to (110, 95) adds 10 to plot_origin_x and 5 to plot_origin_y, since the mouse's y
// counts downwards.
void TF_fun_graph::Image1MouseMove(TObject*, TShiftState, int x, int y) {
  FUN_GRAPH* g = record();
  if (!dragging_ || !g) return;
  // y_origin counts upwards from the bottom edge.
  g->plot_origin_x += x - last_x_;
  g->plot_origin_y -= y - last_y_;
  last_x_ = x;
  last_y_ = y;
  draw_preview();
}

void TF_fun_graph::Image1MouseUp(TObject*, TMouseButton, TShiftState, int, int) { dragging_ = false; }

void TF_fun_graph::BitBtn1Click(TObject*) {
  FUN_GRAPH* g = record();
  if (!g) return;
  // Both scales are read into locals before this click stores anything, so a refusal leaves the
  // dialog open without a half-written record.
  double xs = 0, ys = 0;
  if (!read_real(Edit3, xs, tr(115, "横坐标的比例必须是个实数，请输入一个实数。"))) return;
  if (!read_real(Edit4, ys, tr(116, "纵坐标的比例必须是个实数，请输入一个实数。"))) return;
  g->x_per_grid = xs;
  g->y_per_grid = ys;
  for (int j = 0; j < 5; ++j) {
    g->curve_colour[j] = Shape[j]->Color;
    // Variables are stored by name, not by list position. No selection (-1) is stored as "NULL",
    // the same text as item 0.
    g->x_var[j] = XList[j]->ItemIndex >= 0 ? XList[j]->Items->Strings(XList[j]->ItemIndex) : AnsiString("NULL");
    g->y_var[j] = YList[j]->ItemIndex >= 0 ? YList[j]->Items->Strings(YList[j]->ItemIndex) : AnsiString("NULL");
  }
  g->back_colour = Shape6->Color;
  g->axis_colour = Shape7->Color;
  g->back_transparent = CheckBox1->Checked ? 1 : 0;
  TBitmap* canvas_picture = w_.fun_graph_bitmaps[w_.cur_index];
  // A newly placed object takes over the preview as its canvas picture, size included. An existing
  // one is redrawn into its own bitmap, which keeps the size it has.
  if (w_.cur_tool == CURVE_TOOL) {
    draw_preview();  // the preview shows the record as stored
    if (canvas_picture) canvas_picture->Assign(Image1->Picture->Bitmap);
  } else {
    redraw_canvas_picture(w_, w_.cur_index);
  }
  ModalResult = mrOk;
  // ModalResult closes only a form shown modally; one shown with Show needs the explicit Close.
  if (!IsModal()) Close();
}

void TF_fun_graph::BitBtn2Click(TObject*) {
  FUN_GRAPH* g = record();
  if (g) {
    if (w_.cur_tool == CURVE_TOOL) {
      // Clearing in_use is all that frees the slot; its other fields keep their values.
      g->in_use = 0;  // the object just placed is discarded
    } else {
      *g = fun_graph_backup;
      // The canvas picture is drawn again from the restored record, so both agree after Cancel.
      redraw_canvas_picture(w_, w_.cur_index);
    }
  }
  ModalResult = mrCancel;
  if (!IsModal()) Close();
}

}  // namespace mechsim
