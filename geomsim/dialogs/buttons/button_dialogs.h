#pragma once
// The five dialogs of the action buttons: TForm16 custom (caption and
// font), TConnectForm link (a page, an address or a file), TDotMoveForm
// move and TDongHuanForm animation (a speed bar 1 … 100) and TForm20 free
// move (speed, acceleration, angle in degrees, checked on OK). Each is
// filled from a ButtonRequest and read back into it; a request is accepted
// only by the OK of its own showing.
#include <vector>

#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"

namespace geomsim {

struct ButtonRequest;

// Shared by the five: `accepted` is cleared by every show.
class ButtonDialog : public TForm {
public:
  explicit ButtonDialog(TComponent* owner);
  bool accepted = false;

protected:
  void accept();
  void cancel();
};

class TForm16 : public ButtonDialog {
public:
  explicit TForm16(TComponent* owner);
  TEdit* Edit1;
  TButton *BitBtn1, *BitBtn2, *BitBtn3;  // 字体, 确定, 取消
  TFontDialog* FontDialog1;

  void prepare_open(const ButtonRequest& q);
  void read_back(ButtonRequest& q) const;
  void BitBtn1Click(TObject*);
};

class TConnectForm : public ButtonDialog {
public:
  explicit TConnectForm(TComponent* owner);
  TEdit *Edit1, *Edit2, *Edit3;  // address, file, caption
  TRadioButton *RadioButton1, *RadioButton2, *RadioButton3;
  TComboBox* ComboBox1;                  // the other pages
  TButton *BitBtn1, *BitBtn2, *BitBtn3;  // browse, 确定, 取消
  TOpenDialog* OpenDialog1;
  int preset_page_index = -1;
  AnsiString preset_label_text;

  // The names of the pages the list offers (every page but the current).
  void prepare_open(const ButtonRequest& q, const std::vector<AnsiString>& pages);
  void read_back(ButtonRequest& q) const;
  void FormShow(TObject*);
  void ComboBox1Change(TObject*);
  void Edit1Change(TObject*);
  void Edit2Change(TObject*);
  void BitBtn1Click(TObject*);

private:
  std::vector<AnsiString> pages_;
  bool filling_ = false;  // the show's own presets do not rewrite the caption
};

// The speed bar and its number, shared by the move and animation dialogs.
struct SpeedBar {
  TScrollBar* bar = nullptr;
  TLabel* value = nullptr;
  void make(TForm* form, int top);
  void changed();
  void set(int position);
};

class TDotMoveForm : public ButtonDialog {
public:
  explicit TDotMoveForm(TComponent* owner);
  TEdit* Edit1;
  SpeedBar speed;
  TScrollBar* ScrollBar1;
  TLabel* Label5;
  TButton *BitBtn1, *BitBtn2;

  void prepare_open(const ButtonRequest& q);
  void read_back(ButtonRequest& q) const;
};

class TDongHuanForm : public ButtonDialog {
public:
  explicit TDongHuanForm(TComponent* owner);
  TEdit* Edit1;
  SpeedBar speed;
  TScrollBar* ScrollBar1;
  TLabel* Label5;
  TCheckBox* CheckBox1;  // 反向
  TComboBox* ComboBox1;  // 一次, 单向, 双向
  TButton *BitBtn1, *BitBtn2;

  void prepare_open(const ButtonRequest& q);
  void read_back(ButtonRequest& q) const;
};

class TForm20 : public ButtonDialog {
public:
  explicit TForm20(TComponent* owner);
  TEdit *Edit4, *Edit1, *Edit2, *Edit3;  // caption, speed, acceleration, angle (degrees)
  TButton *BitBtn1, *BitBtn2;

  void prepare_open(const ButtonRequest& q);
  void read_back(ButtonRequest& q) const;
  void BitBtn1Click(TObject*);
};

// The angle of a free-move button in degrees as the dialog shows it (four
// significant digits) and back in radians, both over 3.1415926.
AnsiString free_move_degrees_text(double radians);
double free_move_radians(double degrees);

}  // namespace geomsim

namespace geomsim {

class World;

// The request for a new button of `type` on w's selection: the move and
// animation captions of the button commands with the speed bar at 5 (the
// animation to and fro), the free move's 64 "自由移动" and the first
// selected object's name, the others empty.
ButtonRequest new_button_request(const World& w, int type);

}  // namespace geomsim
