/*
 * Moves the settings of an action button between a ButtonRequest and the controls of a dialog. The
 * order of calls is prepare_open with the request, then the show, then read_back once the dialog
 * has closed; new_button_request supplies the starting values for a new button. The answer travels
 * in `accepted`: showing clears it, accept() sets it before closing, and read_back changes nothing
 * but the request's own flag when it is false. The move and animation dialogs share SpeedBar for
 * their speed controls.
 */
#include "geomsim/dialogs/buttons/button_dialogs.h"

#include <algorithm>
#include <cmath>

#include "common/dialogs/dialog_controls.h"
#include "geomsim/commands/action_buttons.h"
#include "geomsim/commands/placed_objects.h"
#include "geomsim/dialogs/calc/calc_text.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/model/text_formats.h"
#include "geomsim/model/world.h"
#include "geomsim/ports/property_dialogs.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

using calc::tr;

namespace {

// Both conversions below share this shortened value, so its error cancels: 90 degrees is kept as
// 1.5707963 radians and comes back as 90. Changing it for one direction only would make the two
// disagree.
constexpr double kPi = 3.1415926;

}  // namespace

// Shown with the user's separator, which the field is read with.
AnsiString free_move_degrees_text(double radians) {
  // Rounding to four digits hides the noise of the conversion: 0.7853981 radians is about
  // 44.999997 degrees and shows as 45.
  AnsiString text = format_number(radians * 180 / kPi, 4);
  for (char& c : text.str())
    if (c == '.') c = DecimalSeparator();
  return text;
}
double free_move_radians(double degrees) { return degrees * kPi / 180; }

ButtonDialog::ButtonDialog(TComponent* owner) : TForm(owner) {
  // A dialog that assigns its own OnShow replaces this handler and has to clear the flag itself,
  // as TForm16 and TConnectForm do. Otherwise an OK from an earlier show would still count when
  // the window is closed by its title bar.
  OnShow = [this](TObject*) { accepted = false; };
}

// The flag is set before the window closes, so whatever runs on closing already sees the answer.
// ModalResult ends only a modal show; a window shown with Show needs Close.
void ButtonDialog::accept() {
  accepted = true;
  if (IsModal()) ModalResult = mrOk;
  else Close();
}

void ButtonDialog::cancel() {
  accepted = false;
  if (IsModal()) ModalResult = mrCancel;
  else Close();
}

// ---- TForm16: the custom button ----

TForm16::TForm16(TComponent* owner) : ButtonDialog(owner) {
  common::set_up_dialog(this, "Form16", "自定义按钮", 300, 110);
  Caption = tr(57, "自定义按钮");
  common::make_label(this, "标签内容：", 12, 16);
  Edit1 = common::make_edit(this, "Edit1", 84, 12, 200);
  BitBtn1 = common::make_button(this, "BitBtn1", "字体", 12, 66, 80);
  BitBtn2 = common::make_button(this, "BitBtn2", "确定", 110, 66, 80);
  BitBtn3 = common::make_button(this, "BitBtn3", "取消", 204, 66, 80);
  // Enter presses 确定 and Esc presses 取消, so both keys run through accept() and cancel().
  BitBtn2->Default = true;
  BitBtn3->Cancel = true;
  FontDialog1 = new TFontDialog(this);
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject*) { accept(); };
  BitBtn3->OnClick = [this](TObject*) { cancel(); };
  // The caption is typed into its field each time, not into the button
  // clicked the time before.
  OnShow = [this](TObject*) {
    // Repeated here because this handler takes the place of the one set by ButtonDialog.
    accepted = false;
    common::focus_field(Edit1);
  };
}

void TForm16::prepare_open(const ButtonRequest& q) {
  // A new button starts with an empty field even if the request carries a caption; text left from
  // an earlier opening is overwritten.
  Edit1->Text = q.existing ? q.caption : AnsiString();
  // The field's own font carries the button's font: it is loaded here, changed by BitBtn1Click and
  // taken back in read_back, so the field also previews it.
  set_font(*Edit1->Font, q);
  // The title 按钮属性 appears only for an existing button of one of these three types; a new button
  // of the same types still gets 自定义按钮.
  const bool plain_kind = q.type == 2 || q.type == 7 || q.type == 8;
  Caption = q.existing && plain_kind ? tr(56, "按钮属性") : tr(57, "自定义按钮");
  accepted = false;
}

void TForm16::read_back(ButtonRequest& q) const {
  q.accepted = accepted;
  // Without OK the request keeps its caption and font, so the caller can go on using the old
  // values.
  if (!accepted) return;
  q.caption = Edit1->Text();
  get_font(*Edit1->Font, q);
}

void TForm16::BitBtn1Click(TObject*) {
  *FontDialog1->Font = *Edit1->Font;
  // The font dialog starts from the field's present font, and cancelling it leaves that font as it
  // was.
  if (FontDialog1->Execute()) *Edit1->Font = *FontDialog1->Font;
}

// ---- TConnectForm: the link button ----

TConnectForm::TConnectForm(TComponent* owner) : ButtonDialog(owner) {
  common::set_up_dialog(this, "ConnectForm", "链接按钮", 360, 200);
  common::make_label(this, "标签内容：", 12, 16);
  Edit3 = common::make_edit(this, "Edit3", 90, 12, 256);
  RadioButton1 = common::make_radio(this, "RadioButton1", "连接页面", 12, 48, 130);
  ComboBox1 = common::make_combo(this, "ComboBox1", 150, 46, 196);
  RadioButton2 = common::make_radio(this, "RadioButton2", "超链接", 12, 80, 130);
  Edit1 = common::make_edit(this, "Edit1", 150, 78, 196);
  RadioButton3 = common::make_radio(this, "RadioButton3", "连接自我保存文件", 12, 112, 136);
  Edit2 = common::make_edit(this, "Edit2", 150, 110, 166);
  BitBtn1 = common::make_button(this, "BitBtn1", "...", 320, 109, 26, 24);
  BitBtn2 = common::make_button(this, "BitBtn2", "确定", 150, 156, 90);
  BitBtn3 = common::make_button(this, "BitBtn3", "取消", 256, 156, 90);
  BitBtn2->Default = true;
  BitBtn3->Cancel = true;
  // The starting choice for a new button. prepare_open does not touch the radio buttons for a new
  // one, so if the form is opened again the last choice stays.
  RadioButton2->Checked = true;
  OpenDialog1 = new TOpenDialog(this);
  OpenDialog1->Filter = "AnyFile(*.*)|*.*";
  // Replaces the base handler, so the flag is cleared here before the lists are filled.
  OnShow = [this](TObject* s) {
    accepted = false;
    FormShow(s);
  };
  ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };
  Edit1->OnChange = [this](TObject* s) { Edit1Change(s); };
  Edit2->OnChange = [this](TObject* s) { Edit2Change(s); };
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject*) { accept(); };
  BitBtn3->OnClick = [this](TObject*) { cancel(); };
}

void TConnectForm::prepare_open(const ButtonRequest& q, const std::vector<AnsiString>& pages) {
  pages_ = pages;
  // Setting the fields can run their change handlers, which would write a generated caption into
  // Edit3; the flag holds them off until the fields are set.
  filling_ = true;
  // -1 means no page is selected. It stays that way for a new button, for the other two styles,
  // and when the target is not among the pages.
  preset_page_index = -1;
  if (!q.existing) {
    Edit1->Text = "";
    Edit2->Text = "";
    preset_label_text = "";
  } else {
    preset_label_text = q.caption;
    // Style 1 is a page and 2 an address; any other value is treated as a file. read_back writes
    // the same numbers.
    if (q.style == 1) {
      RadioButton1->Checked = true;
      ComboBox1->Enabled = true;
      for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i] == q.target) {
          // The first page with the target's name wins, should a name occur twice.
          preset_page_index = static_cast<int>(i);
          break;
        }
    } else if (q.style == 2) {
      RadioButton2->Checked = true;
      Edit1->Text = q.target;
    } else {
      RadioButton3->Checked = true;
      Edit2->Text = q.target;
      // Browsing starts in the folder of the file the button already points to.
      OpenDialog1->InitialDir = ExtractFilePath(q.target);
    }
  }
  filling_ = false;
  accepted = false;
}

// Runs at each show with what prepare_open stored. The list is emptied first so that pages do not
// pile up, and the index is set after the items because it refers to one of them.
void TConnectForm::FormShow(TObject*) {
  filling_ = true;
  ComboBox1->Items->Clear();
  for (const AnsiString& p : pages_) ComboBox1->Items->Add(p);
  ComboBox1->ItemIndex = preset_page_index;
  // The stored caption goes in while filling_ is still set, so a caption the user once wrote by
  // hand is not replaced by a generated one.
  Edit3->Text = preset_label_text;
  filling_ = false;
}

void TConnectForm::ComboBox1Change(TObject*) {
  if (filling_) return;
  // Picking a page named P2 gives "跳至:P2" when the default text is used. It overwrites whatever
  // the caption held, so a caption of one's own has to be typed after the target is chosen.
  Edit3->Text = tr(568, "跳至") + ":" + ComboBox1->Text();
}

void TConnectForm::Edit1Change(TObject*) {
  if (filling_) return;
  Edit3->Text = tr(38, "链接") + ":" + Edit1->Text();
}

void TConnectForm::Edit2Change(TObject*) {
  if (filling_) return;
  Edit3->Text = tr(38, "链接") + ":" + Edit2->Text();
}

void TConnectForm::BitBtn1Click(TObject*) {
  // The new text goes through Edit2Change, so the caption follows the picked file.
  if (OpenDialog1->Execute()) Edit2->Text = OpenDialog1->FileName;
}

void TConnectForm::read_back(ButtonRequest& q) const {
  q.accepted = accepted;
  if (!accepted) return;
  // The radio buttons alone decide which field becomes the target; text in the other two is
  // ignored. A page is the fallback when neither of the tested buttons is checked.
  if (RadioButton3->Checked) {
    q.style = 3;
    q.target = Edit2->Text();
  } else if (RadioButton2->Checked) {
    q.style = 2;
    q.target = Edit1->Text();
  } else {
    q.style = 1;
    q.target = ComboBox1->Text();
  }
  q.caption = Edit3->Text();
}

// ---- the speed bar ----

void SpeedBar::make(TForm* form, int top) {
  common::make_label(form, "速度:", 12, top + 2);
  value = common::make_label(form, "50", 56, top + 2);
  common::make_label(form, "慢", 84, top + 2);
  bar = new TScrollBar(form);
  bar->Parent = form;
  bar->Name = "ScrollBar1";
  bar->SetBounds(104, top, 160, 18);
  // The range is set before the position, which a scroll bar keeps within it.
  bar->Min = 1;
  bar->Max = 100;
  bar->Position = 50;
  common::make_label(form, "快", 270, top + 2);
  // The handler holds the address of this SpeedBar, so the object must not be copied or moved
  // after make(). As a member of its dialog it lives as long as the form.
  bar->OnChange = [this](TObject*) { changed(); };
  // The handler was attached after the position was set, so the number and the hint are filled by
  // hand once.
  changed();
}

void SpeedBar::changed() {
  const AnsiString text = IntToStr(bar->Position);
  value->Caption = text;
  bar->Hint = text;
}

void SpeedBar::set(int position) {
  // A speed out of range is pulled to the nearest end: 0 becomes 1 and 250 becomes 100.
  bar->Position = std::clamp(position, 1, 100);
  // Called directly as well, since setting the position the bar already has need not raise
  // OnChange.
  changed();
}

// ---- TDotMoveForm: the move button ----

TDotMoveForm::TDotMoveForm(TComponent* owner) : ButtonDialog(owner) {
  common::set_up_dialog(this, "DotMoveForm", "移动按钮", 300, 130);
  common::make_label(this, "标签名称：", 12, 16);
  Edit1 = common::make_edit(this, "Edit1", 84, 12, 200);
  speed.make(this, 48);
  // These are second names for the controls make() has just created, not further controls; before
  // make() the pointers in `speed` are null.
  ScrollBar1 = speed.bar;
  Label5 = speed.value;
  BitBtn1 = common::make_button(this, "BitBtn1", "确定", 100, 88, 80);
  BitBtn2 = common::make_button(this, "BitBtn2", "取消", 200, 88, 80);
  BitBtn1->Default = true;
  BitBtn2->Cancel = true;
  BitBtn1->OnClick = [this](TObject*) { accept(); };
  BitBtn2->OnClick = [this](TObject*) { cancel(); };
}

void TDotMoveForm::prepare_open(const ButtonRequest& q) {
  // The caption is taken for new buttons too, because new_button_request has already composed one.
  Edit1->Text = q.caption;
  speed.set(q.speed);
  accepted = false;
}

void TDotMoveForm::read_back(ButtonRequest& q) const {
  q.accepted = accepted;
  if (!accepted) return;
  q.caption = Edit1->Text();
  q.speed = ScrollBar1->Position;
}

// ---- TDongHuanForm: the animation button ----

TDongHuanForm::TDongHuanForm(TComponent* owner) : ButtonDialog(owner) {
  common::set_up_dialog(this, "DongHuanForm", "动画按钮", 300, 166);
  common::make_label(this, "标签内容：", 12, 16);
  Edit1 = common::make_edit(this, "Edit1", 84, 12, 200);
  speed.make(this, 48);
  ScrollBar1 = speed.bar;
  Label5 = speed.value;
  CheckBox1 = common::make_check(this, "CheckBox1", "反向", 12, 84, 80);
  common::make_label(this, "方式:", 110, 86);
  // The order of the entries fixes the stored style, which is the index plus one. Moving an entry
  // would change the meaning of styles already saved.
  ComboBox1 = common::make_list(this, "ComboBox1", {"一次", "单向", "双向"}, 150, 82, 134);
  ComboBox1->ItemIndex = 2;
  BitBtn1 = common::make_button(this, "BitBtn1", "确定", 100, 124, 80);
  BitBtn2 = common::make_button(this, "BitBtn2", "取消", 200, 124, 80);
  BitBtn1->Default = true;
  BitBtn2->Cancel = true;
  BitBtn1->OnClick = [this](TObject*) { accept(); };
  BitBtn2->OnClick = [this](TObject*) { cancel(); };
}

void TDongHuanForm::prepare_open(const ButtonRequest& q) {
  Edit1->Text = q.caption;
  speed.set(q.speed);
  // A new button leaves the tick as it stands, ignoring the request's value.
  if (q.existing) CheckBox1->Checked = q.reversed;
  // Styles 1 to 3 select entries 0 to 2, and anything else falls back to 双向. Style 2 selects entry
  // 1, and read_back turns that into 2 again.
  ComboBox1->ItemIndex = q.style >= 1 && q.style <= 3 ? q.style - 1 : 2;
  accepted = false;
}

void TDongHuanForm::read_back(ButtonRequest& q) const {
  q.accepted = accepted;
  if (!accepted) return;
  q.caption = Edit1->Text();
  q.speed = ScrollBar1->Position;
  q.style = ComboBox1->ItemIndex + 1;
  q.reversed = CheckBox1->Checked;
}

// ---- TForm20: the free-move button ----

TForm20::TForm20(TComponent* owner) : ButtonDialog(owner) {
  common::set_up_dialog(this, "Form20", "自由移动", 260, 176);
  common::make_label(this, "标签：", 12, 16);
  Edit4 = common::make_edit(this, "Edit4", 84, 12, 160);
  common::make_label(this, "速度：", 12, 46);
  Edit1 = common::make_edit(this, "Edit1", 84, 42, 160);
  common::make_label(this, "加速度：", 12, 76);
  Edit2 = common::make_edit(this, "Edit2", 84, 72, 160);
  common::make_label(this, "角度：", 12, 106);
  Edit3 = common::make_edit(this, "Edit3", 84, 102, 160);
  // Starting values for a new button; prepare_open overwrites them only for an existing one.
  Edit1->Text = "1";
  Edit2->Text = "0";
  Edit3->Text = "0";
  BitBtn1 = common::make_button(this, "BitBtn1", "确定", 60, 138, 80);
  BitBtn2 = common::make_button(this, "BitBtn2", "取消", 160, 138, 80);
  BitBtn1->Default = true;
  BitBtn2->Cancel = true;
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject*) { cancel(); };
}

void TForm20::prepare_open(const ButtonRequest& q) {
  Edit4->Text = q.caption;
  if (q.existing) {
    // Speed and acceleration travel as text, so an entry such as 1.50 keeps its spelling; only the
    // angle is converted.
    Edit1->Text = q.speed_text;
    Edit2->Text = q.acc_text;
    Edit3->Text = free_move_degrees_text(q.angle);
  }
  accepted = false;
}

// Checks the fields from top to bottom and stops at the first bad one. Returning before accept()
// keeps the dialog open with the cursor in that field.
void TForm20::BitBtn1Click(TObject*) {
  int speed = 0;
  double number = 0;
  // The speed has to be a whole number, so 1.5 is refused here, while acceleration and angle may
  // have decimals.
  if (!TryStrToInt(Edit1->Text().Trim(), speed)) {
    ShowMessage(tr(106, "你输入的速度不是数字类型，请重新输入！"));
    Edit1->SetFocus();
    return;
  }
  // The value itself is dropped, as read_back reads the text again; the finite test refuses
  // infinity and NaN should the conversion let them through.
  if (!TryStrToFloat(Edit2->Text().Trim(), number) || !std::isfinite(number)) {
    ShowMessage(tr(107, "你输入的加速度不是数字类型，请重新输入！"));
    Edit2->SetFocus();
    return;
  }
  if (!TryStrToFloat(Edit3->Text().Trim(), number) || !std::isfinite(number)) {
    ShowMessage(tr(108, "你输入的角度不是数字类型，请重新输入！"));
    Edit3->SetFocus();
    return;
  }
  accept();
}

void TForm20::read_back(ButtonRequest& q) const {
  q.accepted = accepted;
  if (!accepted) return;
  q.caption = Edit4->Text();
  q.speed_text = Edit1->Text().Trim();
  q.acc_text = Edit2->Text().Trim();
  double degrees = 0;
  // The result needs no test: `accepted` is set only after BitBtn1Click has converted this same
  // text. An entry of 90 is stored as 1.5707963.
  TryStrToFloat(Edit3->Text().Trim(), degrees);
  q.angle = free_move_radians(degrees);
}

ButtonRequest new_button_request(const World& w, int type) {
  ButtonRequest q;
  q.type = type;
  switch (type) {
    case 3:
      q.caption = move_caption(w);
      // Replaces the 50 that SpeedBar::make sets, once prepare_open passes it to the bar.
      q.speed = 5;
      break;
    case 4:
      // The test keeps an empty selection from being indexed; the caption then ends after the
      // blank. With an object A selected it is "自由移动 A" by default.
      q.caption = tr(64, "自由移动") + " " + (w.selected_list.empty() ? AnsiString() : w.selected_list[0]->name);
      break;
    case 5:
      q.caption = animation_caption(w);
      q.speed = 5;
      // Selects the third entry, 双向, in the animation dialog.
      q.style = 3;
      break;
    default: break;
  }
  return q;
}

}  // namespace geomsim
