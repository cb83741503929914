#pragma once
// TTextForm "文字标签" (a plain text label's text and font), TForm24
// "背景设置" (the page's background and axis colours, by hand or by one of
// three schemes) and TForm25 "交流与反馈方式", whose contact entries come
// from feedback.ini beside the program (none by default, then shown
// unlinked); an entry is opened only by the platform's opener, after the
// user confirms, and only as an http(s) page or a "mailto:" address.
#include <vector>

#include "platform/vcl/controls_std.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"

namespace common {
class ColourSwatch;
}

namespace geomsim {

struct TextLabelRequest;

class TTextForm : public TForm {
public:
  explicit TTextForm(TComponent* owner);
  TMemo* Memo1;
  TFontDialog* FontDialog1;
  TListBox* ListBox1;                    // the symbols, hidden
  TButton *Button1, *Button2, *Button3;  // 确定, 取消, 字体
  int accepted = 0;

  void prepare_open(const TextLabelRequest& q);
  void read_back(TextLabelRequest& q) const;
  void Button3Click(TObject*);
  // Puts the symbol of the list's item at the caret, over the selection.
  void ListBox1Click(TObject*);

private:
  bool existing_ = false;
};

class TForm24 : public TForm {
public:
  explicit TForm24(TComponent* owner);
  common::ColourSwatch *background, *axes;
  TComboBox* ComboBox1;  // the schemes
  TButton *Button1, *Button2;
  int accepted = 0;

  void ComboBox1Change(TObject*);
  // A press on a swatch: the colour picker, preset with its colour.
  void pick(common::ColourSwatch* swatch);
};

// One contact entry of the feedback box.
struct FeedbackEntry {
  AnsiString caption, value;
  AnsiString target;  // what the opener is handed; empty: not a link
};

// The entries of feedback.ini: [feedback] chat, mail, forum (each a
// caption|value pair), group. Values that are no http(s) page (chat,
// forum) or no address (mail, given "mailto:") stay unlinked.
std::vector<FeedbackEntry> read_feedback_entries(const AnsiString& ini_path, AnsiString& group);

class TForm25 : public TForm {
public:
  explicit TForm25(TComponent* owner);
  std::vector<FeedbackEntry> entries;
  std::vector<TLabel*> values;
  TLabel* group_label;
  TLabel* welcome_label;
  TButton* Button1;  // 关闭

  // Reads the entries of the ini file and lays them out.
  void load(const AnsiString& ini_path);
  // A press on entry i: after the user's yes, the platform's opener.
  // True when the target was handed on.
  bool open_entry(std::size_t i);
  // Stacks the entries, the group line, the welcome and the button.
  void arrange();
};

}  // namespace geomsim
