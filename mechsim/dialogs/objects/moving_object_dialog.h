#pragma once
// The moving object dialog "运动对象设置": one window for the four sub-kinds
// of s_obj_tab (moving body, slider, plate, slope). Its physical fields, the
// ball or picture appearance with previews, the live vectors, the snapshot
// settings, the variable grid and the custom variables; OK rebuilds the
// slot's picture.
//
// The dialog's parts live in separate files: the window and its small
// handlers (moving_object_dialog.cpp), the appearance and previews
// (moving_object_appearance.cpp), activation (moving_object_loading.cpp),
// OK (moving_object_ok.cpp) and the slot pictures (slot_pictures.cpp).
#include <cstdint>
#include <memory>

#include "mechsim/dialogs/objects/property_dialog.h"
#include "mechsim/model/records_objects.h"
#include "platform/gif/gif_image.h"
#include "platform/vcl/controls_image.h"
#include "platform/vcl/timer.h"

namespace mechsim {

class TForm4 : public PropertyDialog {
public:
  TForm4(World& w, const DialogOpening& opening);
  ~TForm4() override;
  static std::unique_ptr<ObjectDialog> create(World& w, const DialogOpening& opening);

  // The unshown run of Paste: activation and OK, without FormShow.
  void run_unshown() override {
    FormActivate();
    ok_click();
  }
  bool object_kept() const override;
  void discard_placing() override;

  // ---- physical page ---------------------------------------------------------
  TGroupBox *GroupBox4, *GroupBox3, *GroupBox1, *GroupBox2, *GroupBox21, *GroupBox7, *GroupBox6, *GroupBox5;
  TEdit *Edit10, *Edit1, *Edit2, *Edit3, *Edit27, *Edit4, *Edit5;
  common::FieldRow radius_row, charge_row, elasticity_row;
  TRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;
  common::FieldRow vx_row, vy_row, v_row, v_deg_row, fx_row, fy_row, f_row, f_deg_row;
  TEdit *Edit6, *Edit7, *Edit11, *Edit12, *Edit8, *Edit9, *Edit13, *Edit14;
  TImage* Image3;
  TEdit *Edit16, *Edit17, *Edit18;
  common::FieldRow resistance_row;
  TCheckBox* CheckBox3;
  TEdit *Edit19, *Edit20, *Edit21, *Edit22;
  TRadioButton *RadioButton5, *RadioButton6;
  TEdit *Edit23, *Edit24, *Edit25, *Edit26;

  // ---- appearance page -------------------------------------------------------
  common::ColourSwatch* Shape2;
  common::PageControl* PageControl1;
  TPanel *TabSheet1, *TabSheet2;
  TImage* Image1;
  TTrackBar *ScrollBar1, *ScrollBar2, *ScrollBar3;
  TImage* Image2;
  TButton *Button1, *Button2;
  TCheckBox* CheckBox11;
  common::ColourSwatch* Shape1;
  TRadioButton *RadioButton9, *RadioButton8, *RadioButton7;
  TLabel *speed_caption, *speed_slow, *speed_fast;
  TTrackBar* TrackBar1;
  TOpenPictureDialog* OpenPictureDialog1;
  TTimer* Timer1;

  // ---- pages "动态显示" and "闪照设置" -----------------------------------------
  TCheckBox* CheckBox1;  // "显示运动轨迹"
  TCheckBox* CheckBox2;  // "进行闪照处理"
  TCheckBox* CheckBox5;  // "闪照点显示时间"
  TEdit* Edit15;
  // By position in show_vectors / flash_vectors (null at 10 and 12) and in
  // the snapshot values.
  TCheckBox* show_vector_box[17] = {};
  TCheckBox* flash_vector_box[17] = {};
  TCheckBox* flash_value_box[11] = {};
  // CheckBox4 .. CheckBox45 by their number (null where no box has it).
  TCheckBox* numbered_box[46] = {};

  // ---- page "自定义变量" --------------------------------------------------------
  TEdit* custom_edit[16] = {};  // Edit28 .. Edit43, codes 100 .. 115
  TPanel* TabSheet8 = nullptr;

  // ---- state -----------------------------------------------------------------
  S_OBJ edit_rec{};
  int activated = 0;
  int mouse_x = 0, mouse_y = 0;
  int var_rec[16];
  int pic_w = 0, pic_h = 0;
  std::unique_ptr<TBitmap> preview_bitmap;
  std::unique_ptr<TGIFImage> gif;
  int gif_frame = 0;

  // ---- handlers --------------------------------------------------------------
  void Form_set_by_obj_type();
  void RadioButton1Click();
  void RadioButton2Click();
  void RadioButton3Click();
  void RadioButton4Click();
  void Edit2Change();
  void Edit10Change();
  void CheckBox2Click();
  void BitBtn3Click();
  void re_set();
  void Draw_ball();
  void Draw_bit_image();
  void ScrollBar1Change();
  void Shape2MouseUp();
  void Shape1MouseUp();
  // Loads the picture file at `path` (Button1Click after the open dialog).
  void load_picture(const AnsiString& path);
  bool room_for_picture(std::uint64_t pixels) const;
  void Button1Click();
  void Button2Click();
  void CheckBox11Click();
  void TrackBar1Change();
  void Timer1Timer();
  void Image2MouseMove(int x, int y);
  void Image2DblClick();
  void PageControl1Change();
  void Image3Click();

protected:
  void activate() override;
  bool ok() override;
  void make_bl() override;
  void cancel_click() override { BitBtn3Click(); }
  void form_close() override;

private:
  bool slot_valid() const;
  S_OBJ& slot();
  void build_physical_page();
  void build_appearance_page();
  void build_vector_pages();
  void build_custom_page();
  void show_speed_controls(bool shown);
  void copy_preview();
  void set_gif_interval();
  void switch_velocity(bool rectangular);
  void switch_force(bool rectangular);
  bool custom_variables();
  bool check_own_fields();
  void place_slider_on_support();
  void rebuild_slot_picture();
  bool slider_on_slope_ = false;
  bool discarded_ = false;
};

// The interval of the preview timer for a GIF whose first frame lasts
// `delay_ms` at speed position p: trunc(delay_ms / (p x 0.1)); 0 for p 0.
unsigned gif_interval(int delay_ms, int speed_position);

}  // namespace mechsim
