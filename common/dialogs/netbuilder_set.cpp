/*
 * Builds the courseware settings dialog from a NetbuilderOptions value and turns OK into checked
 * settings for an export. The constructor puts the defaults into the controls; a later show resets
 * only `accepted`, so texts typed before stay in the edits. OK copies the texts into the public
 * fields, checks the width and then the height, and passes the form to the host's save_net before
 * closing. Until set_host names another host, that call does nothing.
 */
#include "common/dialogs/netbuilder_set.h"

#include "common/dialogs/dialog_controls.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/sysutils.h"

namespace common {

// The static host lives until the program ends, so host_ can point at it and OK calls save_net
// without a null test.
NetbuilderHost& no_netbuilder_host() {
  static NetbuilderHost host;
  return host;
}

Tnetbuilder_set::Tnetbuilder_set(TComponent* owner, NetbuilderOptions options)
    : TForm(owner), options_(std::move(options)), host_(&no_netbuilder_host()) {
  Name = "netbuilder_set";
  Caption = "网络课件设置";
  ClientWidth = 420;
  ClientHeight = options_.mode_choice == ModeChoice::shown ? 332 : 300;
  BorderStyle = bsDialog;
  Position = poScreenCenter;

  Label1 = make_label(this, "网页标题:", 12, 16);
  Edit1 = make_edit(this, "", 84, 12, 324);
  Edit1->Text = options_.title_default;
  Label2 = make_label(this, "课件简介:", 12, 46);
  Memo1 = new TMemo(this);
  Memo1->Parent = this;
  Memo1->SetBounds(84, 44, 324, 110);
  Memo1->ScrollBars = ssVertical;
  for (const char* line : options_.introduction_default) Memo1->Lines->Add(line);
  Label3 = make_label(this, "课件作者:", 12, 168);
  Edit2 = make_edit(this, "", 84, 164, 324);
  Edit2->Text = options_.author_default;

  Label4 = make_label(this, "课件尺寸:", 12, 204);
  Label5 = make_label(this, "宽度:", 84, 204);
  Edit3 = make_edit(this, "", 120, 200, 70);
  Edit3->Text = options_.width_default;
  Label6 = make_label(this, "像素", 196, 204);
  Label7 = make_label(this, "高度:", 252, 204);
  Edit4 = make_edit(this, "", 288, 200, 70);
  Edit4->Text = options_.height_default;
  Label8 = make_label(this, "像素", 364, 204);

  RadioButton1 = RadioButton2 = nullptr;
  if (options_.mode_choice != ModeChoice::none) {
    RadioButton1 = new TRadioButton(this);
    RadioButton1->Parent = this;
    RadioButton1->Caption = "全屏方式";
    RadioButton1->SetBounds(84, 236, 120, 22);
    RadioButton2 = new TRadioButton(this);
    RadioButton2->Parent = this;
    RadioButton2->Caption = "带有工具条";
    RadioButton2->SetBounds(220, 236, 120, 22);
    // Checked even when both buttons are hidden, so tool-bar mode is then the fixed choice.
    RadioButton2->Checked = true;
    const bool shown = options_.mode_choice == ModeChoice::shown;
    RadioButton1->Visible = shown;
    RadioButton2->Visible = shown;
  }

  // Follows the height chosen above: 332 − 44 = 288 below visible radio buttons, 300 − 44 = 256
  // without them.
  const int buttons_top = ClientHeight() - 44;
  BitBtn1 = new TButton(this);
  BitBtn1->Parent = this;
  BitBtn1->Caption = "确定";
  BitBtn1->Default = true;
  BitBtn1->SetBounds(224, buttons_top, 88, 30);
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2 = new TButton(this);
  BitBtn2->Parent = this;
  BitBtn2->Caption = "取消";
  BitBtn2->Cancel = true;
  BitBtn2->SetBounds(320, buttons_top, 88, 30);
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };

  OnShow = [this](TObject* s) { FormShow(s); };
  DoCreate();
}

void Tnetbuilder_set::FormShow(TObject*) { accepted = false; }

bool Tnetbuilder_set::check_size(TEdit* edit, int min, int max, const DialogText& range_message) {
  int value = 0;
  const DialogText* refusal = nullptr;
  // The range is tested only once the text is an integer. With the default limits 50 and 1024
  // pass, 49 and 1025 are refused.
  if (!TryStrToInt(edit->Text, value)) refusal = &options_.integer_message;
  else if (value < min || (max > 0 && value > max)) refusal = &range_message;
  if (!refusal) return true;
  ShowMessage(refusal->shown());
  if (edit->CanFocus()) edit->SetFocus();
  return false;
}

void Tnetbuilder_set::BitBtn1Click(TObject*) {
  // The dialog stays open unless every check passes.
  ModalResult = mrNone;
  AnsiString joined;
  for (int i = 0; i < Memo1->Lines->Count(); ++i) joined += Memo1->Lines->Strings(i);
  // Taken before the size checks, so a refused OK changes these fields too; `accepted` tells
  // whether they count.
  introduction = joined;
  title = Edit1->Text;
  author = Edit2->Text;
  if (!check_size(Edit3, options_.min_width, options_.max_width, options_.width_message)) return;
  if (!check_size(Edit4, options_.min_height, options_.max_height, options_.height_message)) return;
  // The mode is tested first because RadioButton1 is null when no choice exists.
  full_screen = options_.mode_choice == ModeChoice::shown && RadioButton1->Checked;
  accepted = true;
  host_->save_net(*this);
  ModalResult = mrOk;
  // ModalResult ends only a modal show; a modeless window has to be closed here.
  if (!IsModal()) Close();
}

void Tnetbuilder_set::BitBtn2Click(TObject*) {
  ModalResult = mrCancel;
  if (!IsModal()) Close();
}

}  // namespace common
