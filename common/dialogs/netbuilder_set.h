#pragma once
// The courseware settings dialog ("网络课件设置"): the page title,
// introduction and author of the exported web page, the size of the viewer
// on it, and (where offered) full-screen or tool-bar mode. OK checks the size
// and hands over to the host's courseware export; the laboratories differ in
// defaults, accepted sizes, message ids and whether the mode is offered:
// NetbuilderOptions.
#include <vector>

#include "common/dialogs/dialog_text.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace common {

class Tnetbuilder_set;

// What OK hands over to. A host that exports after the dialog closes reads
// `accepted` instead.
class NetbuilderHost {
public:
  virtual ~NetbuilderHost() = default;
  virtual void save_net(Tnetbuilder_set& /*settings*/) {}
};

NetbuilderHost& no_netbuilder_host();

// The full-screen / tool-bar radio buttons: offered, present but hidden (the
// tool-bar mode always), or absent.
enum class ModeChoice { shown, hidden, none };

struct NetbuilderOptions {
  const char* title_default = "Kestavon 网络课件";
  std::vector<const char*> introduction_default{"课件简介:"};
  const char* author_default = "制作:";
  const char* width_default = "700";
  const char* height_default = "500";
  // Accepted sizes, bounds included; a maximum of 0 means no upper bound.
  int min_width = 50;
  int max_width = 1024;
  int min_height = 50;
  int max_height = 768;
  DialogText width_message{329, "课件的宽度必须大于50,而且小于1024."};
  DialogText integer_message{330, "请输入一个整数."};
  DialogText height_message{331, "课件的高度必须大于50,而且小于768."};
  ModeChoice mode_choice = ModeChoice::shown;
};

class Tnetbuilder_set : public TForm {
public:
  explicit Tnetbuilder_set(TComponent* owner, NetbuilderOptions options = {});

  void set_host(NetbuilderHost* host) { host_ = host ? host : &no_netbuilder_host(); }
  const NetbuilderOptions& options() const { return options_; }

  // ---- taken by OK, read by the export --------------------------------------
  AnsiString title;
  AnsiString introduction;  // the memo's lines joined with nothing between them
  AnsiString author;
  bool full_screen = false;
  // OK passed its checks during the last show.
  bool accepted = false;
  // The size texts exactly as typed (the page carries them unchanged).
  AnsiString width_text() const { return Edit3->Text; }
  AnsiString height_text() const { return Edit4->Text; }

  // ---- controls -----------------------------------------------------------
  TLabel* Label1;
  TEdit* Edit1;  // title
  TLabel* Label2;
  TMemo* Memo1;  // introduction
  TLabel* Label3;
  TEdit* Edit2;                // author
  TLabel* Label4;              // "课件尺寸:"
  TLabel* Label5;              // "宽度:"
  TEdit* Edit3;                // width
  TLabel* Label6;              // "像素"
  TLabel* Label7;              // "高度:"
  TEdit* Edit4;                // height
  TLabel* Label8;              // "像素"
  TRadioButton* RadioButton1;  // 全屏方式; null without a mode choice
  TRadioButton* RadioButton2;  // 带有工具条; null without a mode choice
  TButton* BitBtn1;            // 确定
  TButton* BitBtn2;            // 取消

  // ---- handlers -----------------------------------------------------------
  void FormShow(TObject* sender);
  void BitBtn1Click(TObject* sender);
  void BitBtn2Click(TObject* sender);

private:
  // The size in the edit, or a refusal with its message; true when valid.
  bool check_size(TEdit* edit, int min, int max, const DialogText& range_message);

  NetbuilderOptions options_;
  NetbuilderHost* host_;
};

}  // namespace common
