// Activation of the moving object dialog: the slot into the working copy and
// every control, the previews and the custom variables.
#include <cmath>

#include "mechsim/dialogs/objects/angles.h"
#include "mechsim/dialogs/objects/moving_object_dialog.h"
#include "mechsim/model/names.h"
#include "mechsim/model/world.h"

namespace mechsim {

// Fills the window from one slot: edit_rec takes a copy first, then the controls are set from it
// or from the slot itself, and the previews are drawn once their settings are in place. An invalid
// slot leaves the window and the activated flag as they were.
void TForm4::activate() {
  if (!slot_valid()) return;
  const S_OBJ& o = slot();
  // 1-2: the working copy, then the window by sub-kind.
  edit_rec = o;
  Form_set_by_obj_type();
  // 3: the picture preview on the background.
  {
    TBitmap* b = Image2->Picture->Bitmap;
    b->SetSize(Image2->Width, Image2->Height);
    b->Canvas->Brush->Color = ColorToRGB(w.canvas_colour);
    b->Canvas->FillRect(Rect(0, 0, b->Width(), b->Height()));
  }
  // 4-6.
  TrackBar1->Position = static_cast<int>(std::trunc(std::fmin(std::fmax(edit_rec.anim_speed, 0.0), 20.0)));
  EnableBox->Checked = edit_rec.enable == 1;
  VisibleBox->Checked = edit_rec.visible == 1;
  Edit10->Text = o.name;
  Edit1->Text = real_text(edit_rec.m0);
  Edit2->Text = real_text(edit_rec.r);
  Edit3->Text = real_text(edit_rec.q);
  Edit4->Text = real_text(edit_rec.x0);
  Edit5->Text = real_text(edit_rec.y0);
  // The record keeps the loss and the window shows the elasticity, so a loss of 0.2 appears as
  // 0.8; ok() turns it back with the same subtraction.
  Edit27->Text = real_text(1 - edit_rec.loss);
  // 7-8: velocity and force in the form their radio buttons choose.
  const double vx = edit_rec.vx0, vy = edit_rec.vy0, fx = edit_rec.fx_ext, fy = edit_rec.fy_ext;
  // The components were read into locals above, so the texts below show the record's values,
  // whatever the switch does to the edits.
  switch_velocity(RadioButton1->Checked);
  if (RadioButton1->Checked) {
    Edit6->Text = real_text(vx);
    Edit7->Text = real_text(vy);
    Edit11->Text = AnsiString();
    Edit12->Text = AnsiString();
  } else {
    Edit6->Text = AnsiString();
    Edit7->Text = AnsiString();
    // The polar form is worked out only for display: vx 3 and vy 4 show as 5. The edits of the
    // form not in use are emptied.
    Edit11->Text = real_text(std::sqrt(vx * vx + vy * vy));
    Edit12->Text = real_text(direction_degrees(vx, vy));
  }
  switch_force(RadioButton3->Checked);
  if (RadioButton3->Checked) {
    Edit8->Text = real_text(fx);
    Edit9->Text = real_text(fy);
    Edit13->Text = AnsiString();
    Edit14->Text = AnsiString();
  } else {
    Edit8->Text = AnsiString();
    Edit9->Text = AnsiString();
    Edit13->Text = real_text(std::sqrt(fx * fx + fy * fy));
    Edit14->Text = real_text(direction_degrees(fx, fy));
  }
  // 9-10: colour and trail; a body being placed gets the proposed ones.
  if (mouse_placing() && o.sub_kind == SK_BODY) {
    ScrollBar1->Position = 100;
    ScrollBar2->Position = 255;
    ScrollBar3->Position = 100;
    CheckBox1->Checked = true;
  } else {
    ScrollBar1->Position = o.red;
    ScrollBar2->Position = o.green;
    ScrollBar3->Position = o.blue;
    CheckBox1->Checked = o.trail == 1;
  }
  // Red sits in the low byte, then green, then blue: the proposed 100, 255, 100 gives 100 + 65280
  // + 6553600 = 6618980. ok() packs the slot's colour the same way.
  Shape2->SetColour((ScrollBar1->Position & 0xFF) + 256 * (ScrollBar2->Position & 0xFF) +
                    65536 * (ScrollBar3->Position & 0xFF));
  // 11: live vectors.
  for (int i = 0; i < 17; ++i)
    if (show_vector_box[i]) show_vector_box[i]->Checked = o.vector_show[i] == 1;
  // 12: the picture page.
  if (o.pic_mode == 0) {
    PageControl1->SetActivePage(TabSheet1);
  } else if (o.pic_mode == 1) {
    PageControl1->SetActivePage(TabSheet2);
    TBitmap* slot_bitmap = w.obj_bitmaps[w.cur_index];
    TGIFImage* slot_gif = w.obj_gifs[w.cur_index];
    // The animated path needs both a GIF file name and a GIF held for this slot; with either one
    // lacking, the slot's still bitmap is used if there is one.
    if (pic_type_of_file(o.pic_name) == "gif" && slot_gif) {
      gif->Assign(slot_gif);
      preview_bitmap->Assign(gif->Frame(0));
      gif_frame = 0;
      set_gif_interval();
      RadioButton9->Visible = RadioButton8->Visible = RadioButton7->Visible = true;
      show_speed_controls(true);
    } else if (slot_bitmap) {
      preview_bitmap->Assign(slot_bitmap);
    }
    // Measured after the assignment, so the size belongs to the picture now in preview_bitmap.
    pic_w = preview_bitmap->Width();
    pic_h = preview_bitmap->Height();
    CheckBox11->Checked = o.transparent == 1;
    Shape1->SetColour(o.back_color);
    Draw_bit_image();
  }
  // 13-16: the snapshot page.
  Edit15->Text = real_text(edit_rec.flash_period);
  for (int i = 0; i < 11; ++i) flash_value_box[i]->Checked = o.flash_show[i] == 1;
  // flash_show holds the 11 value flags first and the 17 vector flags after them, so vector
  // position 4 is element 15. Positions without a box are skipped.
  for (int i = 0; i < 17; ++i)
    if (flash_vector_box[i]) flash_vector_box[i]->Checked = o.flash_show[11 + i] == 1;
  const bool carrier = o.sub_kind == SK_PLATE || o.sub_kind == SK_SLOPE;
  if (carrier)
    for (int n = 12; n <= 20; ++n) numbered_box[n]->Enabled = false;
  CheckBox2->Checked = o.flash == 1;
  // Called before boxes 37 to 45 are disabled, so for a plate or slope with snapshots on, the
  // disabling has the last word over the handler.
  CheckBox2Click();
  if (CheckBox2->Checked && carrier)
    for (int n = 37; n <= 45; ++n) numbered_box[n]->Enabled = false;
  // 17: the custom variables and the measurements of the object.
  re_set();
  // var_rec[c] is a row of du_liang_tab, or negative when the object has no such variable; a
  // negative one must not be used as an index.
  for (int c = 0; c < 16; ++c)
    custom_edit[c]->Text = var_rec[c] >= 0 ? w.du_liang_tab[var_rec[c]].var_name : AnsiString();
  // 18: GIF mode.
  RadioButton9->Checked = edit_rec.gif_mode == 0;
  RadioButton8->Checked = edit_rec.gif_mode == 1;
  RadioButton7->Checked = edit_rec.gif_mode == 2;
  // 19: previews. An existing object shows itself as the canvas draws it.
  if (mouse_placing()) {
    Draw_ball();
  } else {
    TBitmap* b = Image1->Picture->Bitmap;
    b->SetSize(Image1->Width, Image1->Height);
    b->Canvas->Brush->Color = ColorToRGB(w.canvas_colour);
    b->Canvas->FillRect(Rect(0, 0, b->Width(), b->Height()));
    // The picture is centred: 60 pixels wide in a 200 pixel preview, it starts at 100 - 30 = 70.
    // Without a slot bitmap only the background shows.
    if (TBitmap* slot_bitmap = w.obj_bitmaps[w.cur_index])
      b->Canvas->Draw(Image1->Width / 2 - slot_bitmap->Width() / 2, Image1->Height / 2 - slot_bitmap->Height() / 2,
                      slot_bitmap);
    b->Changed();
    copy_preview();
  }
  // Set last, so it marks a window whose controls have all been filled.
  activated = 1;
}

}  // namespace mechsim
