#include "lenssim/dialogs/net_info.h"

#include "platform/vcl/fileutils.h"

namespace lenssim {

namespace {
TLabel* label(TForm* f, const char* text, int y) {
  auto* l = new TLabel(f);
  l->Parent = f;
  l->Caption = text;
  l->SetBounds(12, y + 3, 70, 18);
  return l;
}
}  // namespace

TNetInfo::TNetInfo(TComponent* owner) : TForm(owner) {
  Name = "NetInfo";
  Caption = "网络课件设置";
  BorderStyle = bsDialog;
  Position = poMainFormCenter;
  ClientWidth = 420;
  ClientHeight = 300;
  label(this, "网页标题:", 12);
  Edit1 = new TEdit(this);
  Edit1->Parent = this;
  Edit1->SetBounds(90, 12, 316, 22);
  Edit1->Text = "Kestavon 网络课件";
  label(this, "课件简介:", 44);
  Memo = new TMemo(this);
  Memo->Parent = this;
  Memo->SetBounds(90, 44, 316, 120);
  Memo->Text = "Kestavon 网络课件";
  label(this, "课件作者:", 174);
  Edit2 = new TEdit(this);
  Edit2->Parent = this;
  Edit2->SetBounds(90, 174, 316, 22);
  Edit2->Text = "教师";
  label(this, "保存路径:", 206);
  FileName = new TEdit(this);
  FileName->Parent = this;
  FileName->SetBounds(90, 206, 280, 22);
  FileName->ReadOnly = true;
  // A page the user may write: in the home folder.
  FileName->Text = HomeFolder() + "test.htm";
  Button3 = new TButton(this);
  Button3->Parent = this;
  Button3->Caption = "...";
  Button3->SetBounds(376, 206, 30, 22);
  Button1 = new TButton(this);
  Button1->Parent = this;
  Button1->Caption = "确定";
  Button1->SetBounds(130, 256, 75, 25);
  Button2 = new TButton(this);
  Button2->Parent = this;
  Button2->Caption = "取消";
  Button2->SetBounds(220, 256, 75, 25);
  // Enter confirms the settings as 确定 does, Esc leaves them as 取消 does.
  Button1->Default = true;
  Button2->Cancel = true;
  Button1->OnClick = [this](TObject* s) { Button1Click(s); };
  Button2->OnClick = [this](TObject* s) { Button2Click(s); };
  Button3->OnClick = [this](TObject* s) { Button3Click(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
}

void TNetInfo::FormShow(TObject*) { accepted = false; }

void TNetInfo::Button1Click(TObject*) {
  accepted = true;
  ModalResult = mrOk;
}

void TNetInfo::Button2Click(TObject*) {
  accepted = false;
  ModalResult = mrCancel;
}

void TNetInfo::Button3Click(TObject*) {
  TSaveDialog dialog(this);
  dialog.DefaultExt = "htm";
  dialog.Filter = "网络课件(*.html)|*.html;*.htm";
  // It opens where the page now goes, and a page chosen there that exists
  // (another lesson's, a web site's) is replaced only when the user agrees.
  dialog.FileName = FileName->Text;
  dialog.Options << ofOverwritePrompt;
  if (dialog.Execute()) FileName->Text = dialog.FileName;
}

}  // namespace lenssim
