/*
 * Lets the user choose how field lines and equipotentials are drawn, and stores the choice in the
 * world's settings. The base class makes the buttons, the colour picking and the background start;
 * each derived constructor adds its own controls and then calls finish, which wires the events.
 * Showing the form loads the settings if they were stored before, and OK stores every control,
 * starts the background picture if asked and closes the form. Cancel closes it without touching
 * the world.
 */
#include "mechsim/dialogs/objects/field_drawing_settings.h"

#include "mechsim/model/world.h"
#include "platform/lang/form_translator.h"

namespace mechsim {

using common::make_button;
using common::make_check;
using common::make_label;
using common::make_list;
using common::make_slider;
using common::make_swatch;
using common::ROW_HEIGHT;

// Makes just the parts common to both forms. Shape1, ComboBox2 and CheckBox1 are still unset when
// this returns; the derived constructor has to create them.
FieldDrawingDialog::FieldDrawingDialog(World& world, TBitmap* background, const char* form_name, const char* caption)
    : TForm(nullptr), w(world), background_(background) {
  Name = form_name;
  Caption = caption;
  ClientWidth = 400;
  ClientHeight = 270;
  BorderStyle = bsDialog;
  Position = poScreenCenter;
  ColorDialog1 = new TColorDialog(this);
  BitBtn2 = make_button(this, "BitBtn2", "确定", 196, 226, 88);
  BitBtn2->Default = true;
  BitBtn3 = make_button(this, "BitBtn3", "取消", 296, 226, 88);
  BitBtn3->Cancel = true;
  BitBtn3->ModalResult = mrCancel;
}

// Must be the last call of a derived constructor: it uses Shape1 at once, and TranslateForm should
// find the controls already in place. The handlers call virtual methods, but only once an event
// fires, so they reach the derived class.
void FieldDrawingDialog::finish() {
  Shape1->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { Shape1MouseUp(); };
  BitBtn2->OnClick = [this](TObject*) { BitBtn2Click(); };
  OnShow = [this](TObject*) { FormShow(); };
  DoCreate();
  lang::TranslateForm(*this);
}

void FieldDrawingDialog::Shape1MouseUp() {
  // Not preset: the dialog proposes the colour chosen last in it.
  if (ColorDialog1->Execute()) Shape1->SetColour(ColorDialog1->Color);
}

// Works on the current state of CheckBox1. The picture is filled only in mode 0; in another mode
// it is left alone, so ticking the box again does not wipe what has been drawn on it.
void FieldDrawingDialog::start_background() {
  if (!CheckBox1->Checked) return;
  if (w.back_pic_mode == 0) {
    if (background_) {
      TCanvas& c = *background_->Canvas;
      // ColorToRGB turns a system colour constant into a plain RGB value before it is used for
      // painting.
      const TColor colour = ColorToRGB(w.canvas_colour);
      c.Pen->Color = colour;
      c.Brush->Style = bsSolid;
      c.Brush->Color = colour;
      c.FillRect(Rect(0, 0, background_->Width(), background_->Height()));
    }
    w.back_pic_mode = 1;
  }
}

namespace {

// Takes the top of the control beside it and sets the text 4 pixels lower: row 16 puts the label
// at 20.
void row_label(TForm* f, const char* text, int top) { make_label(f, text, 16, top + 4); }

}  // namespace

TForm42::TForm42(World& world, TBitmap* background)
    : FieldDrawingDialog(world, background, "Form42", "电力线绘制设置") {
  row_label(this, "电力线颜色：", 16);
  Shape1 = make_swatch(this, "Shape1", 130, 16, 60, 22);
  Shape1->SetColour(RGB(128, 255, 255));
  row_label(this, "疏密程度：", 54);
  make_label(this, "疏", 130, 60);
  TrackBar1 = make_slider(this, "TrackBar1", 150, 52, 200, 0, 20, 10);
  make_label(this, "密", 356, 60);
  row_label(this, "电力线宽度：", 98);
  ComboBox1 = make_list(this, "ComboBox1", {"细线", "粗线2", "粗线3"}, 130, 98, 120);
  row_label(this, "更新方式：", 134);
  ComboBox2 = make_list(this, "ComboBox2", {"只绘制一次", "变化时更新"}, 130, 134, 120);
  row_label(this, "设置为底图：", 170);
  CheckBox1 = make_check(this, "CheckBox1", "", 130, 172, 24, ROW_HEIGHT - 2);
  finish();
}

// Until settings have been stored once, only the two lists are set here; colour, density and the
// tick keep what the constructor gave them. The stored width and update values are list indices,
// so reordering the list entries would change the meaning of stored settings.
void TForm42::FormShow() {
  const FIELD_LINE_SETTINGS& s = w.field_line_settings;
  if (s.field_line_given == 0) {
    ComboBox1->ItemIndex = 1;
    ComboBox2->ItemIndex = 0;
    return;
  }
  Shape1->SetColour(s.field_line_color);
  TrackBar1->Position = s.field_line_density;
  ComboBox1->ItemIndex = s.field_line_width;
  ComboBox2->ItemIndex = s.field_line_update;
  CheckBox1->Checked = s.field_line_to_background != 0;
}

// Marks the settings as given, which makes the next FormShow load them. ModalResult is set here
// rather than on the button, so the form closes after everything is stored.
void TForm42::BitBtn2Click() {
  FIELD_LINE_SETTINGS& s = w.field_line_settings;
  s.field_line_given = 1;
  s.field_line_color = Shape1->Colour();
  s.field_line_density = TrackBar1->Position;
  s.field_line_width = ComboBox1->ItemIndex;
  s.field_line_update = ComboBox2->ItemIndex;
  s.field_line_to_background = CheckBox1->Checked ? 1 : 0;
  start_background();
  ModalResult = mrOk;
}

TForm40::TForm40(World& world, TBitmap* background)
    : FieldDrawingDialog(world, background, "Form40", "等势面绘制设置") {
  row_label(this, "等势面颜色：", 16);
  Shape1 = make_swatch(this, "Shape1", 130, 16, 60, 22);
  Shape1->SetColour(clWhite);
  row_label(this, "等势面宽度：", 54);
  make_label(this, "薄", 130, 60);
  TrackBar1 = make_slider(this, "TrackBar1", 150, 52, 200, 0, 20, 16);
  make_label(this, "厚", 356, 60);
  row_label(this, "透明程度：", 94);
  make_label(this, "透明", 116, 100);
  TrackBar2 = make_slider(this, "TrackBar2", 150, 92, 200, 0, 20, 16);
  make_label(this, "不透明", 356, 100);
  row_label(this, "更新方式：", 134);
  ComboBox2 = make_list(this, "ComboBox2", {"只绘制一次", "变化时更新"}, 130, 134, 120);
  row_label(this, "设置为底图：", 170);
  CheckBox1 = make_check(this, "CheckBox1", "", 130, 172, 24, ROW_HEIGHT - 2);
  finish();
}

// Same scheme as TForm42: with nothing stored yet, the sliders, colour and tick stay as
// constructed and the update list is set to its first entry.
void TForm40::FormShow() {
  const EQUIPOTENTIAL_SETTINGS& s = w.equipotential_settings;
  if (s.equipot_given == 0) {
    ComboBox2->ItemIndex = 0;
    return;
  }
  Shape1->SetColour(s.equipot_color);
  TrackBar1->Position = s.equipot_band;
  TrackBar2->Position = s.equipot_opacity;
  ComboBox2->ItemIndex = s.equipot_update;
  CheckBox1->Checked = s.equipot_to_background != 0;
}

// Band and opacity are stored as raw slider positions, which FormShow puts back unchanged.
void TForm40::BitBtn2Click() {
  EQUIPOTENTIAL_SETTINGS& s = w.equipotential_settings;
  s.equipot_given = 1;
  s.equipot_color = Shape1->Colour();
  s.equipot_band = TrackBar1->Position;
  s.equipot_opacity = TrackBar2->Position;
  s.equipot_update = ComboBox2->ItemIndex;
  s.equipot_to_background = CheckBox1->Checked ? 1 : 0;
  start_background();
  ModalResult = mrOk;
}

}  // namespace mechsim
