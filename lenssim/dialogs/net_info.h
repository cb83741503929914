#pragma once
// The courseware settings ("网络课件设置"): page title, introduction, author
// and the page's path. Created once, so the entries stay from one export to
// the next; `accepted` is set by 确定 only and cleared at every show, so a
// close by the title bar counts as a cancel.
#include "platform/vcl/controls_std.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"

namespace lenssim {

class TNetInfo : public TForm {
public:
  explicit TNetInfo(TComponent* owner);

  bool accepted = false;
  TEdit* Edit1;  // title
  TMemo* Memo;   // introduction
  TEdit* Edit2;  // author
  TEdit* FileName;
  TButton *Button1, *Button2, *Button3;

  void FormShow(TObject* sender);
  void Button1Click(TObject* sender);
  void Button2Click(TObject* sender);
  void Button3Click(TObject* sender);
};

}  // namespace lenssim
